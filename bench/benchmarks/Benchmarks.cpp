// Every row of the table, in its order: each program path registered beside its floor, the plain
// statement(s) returning the same rows through the same Qt SQL driver on the same connection. The rows
// themselves are in the files of their areas: ListBenchmarks.cpp, StartupBenchmarks.cpp,
// WindowBenchmarks.cpp, ClaimBenchmarks.cpp, PrintingBenchmarks.cpp, EntryBenchmarks.cpp,
// ComputationBenchmarks.cpp, TransmittalBenchmarks.cpp, PaymentBenchmarks.cpp, ReportBenchmarks.cpp and
// ReportDialogBenchmarks.cpp; how a row runs is in Runner.cpp, what the files share in BenchKit.h.
#include "Benchmarks.h"
#include "BenchKit.h"
#include "ClaimBenchmarks.h"
#include "ComputationBenchmarks.h"
#include "EntryBenchmarks.h"
#include "ListBenchmarks.h"
#include "PaymentBenchmarks.h"
#include "PrintingBenchmarks.h"
#include "ReportBenchmarks.h"
#include "StartupBenchmarks.h"
#include "TransmittalBenchmarks.h"
#include "WindowBenchmarks.h"

#include "ListLoad.h"

namespace bench {

namespace {

// Indexed by the tab number of registerBenchmarks' loop, and used only in the rows' titles. Entry
// i must name the same list as entry i of kListKeys, since the same number also goes to loadList
// and floorList. A swap in one array alone would still compile and put one list's times under
// another's title.
const char* const kListNames[] = {"In-Patient", "Out-Patient", "Discharge", "Computed", "Posted"};

// The stems of the list rows' keys, in the order of kListNames. The loop adds a suffix to each, so
// tab 2 gives "discharge.default", "discharge.default.first", "discharge.name" and "discharge.id".
// Both arrays are read as Latin-1 text.
const char* const kListKeys[] = {"inpatient", "outpatient", "discharge", "computed", "posted"};

}  // namespace

// The order of the calls is the order of the rows, so a new row goes where the table should show
// it. In each call to timed the program's side comes before the floor's. Both are plain Steps, so
// nothing but their place tells them apart, and an exchange would compile and reverse the
// comparison. `config` applies to each side by itself: with a budget of 120 seconds, a side taking
// 50 seconds a repetition has spent 150 after its third and runs no fourth, even if five are asked
// for.
void registerBenchmarks(const RunConfig& config) {
    timed({QStringLiteral("startup"), QStringLiteral("start-up to the main window with its checks"), Measure::Time},
          programStartup, floorStartup, config);

    // The one row here that does not go through timed, because its sides answer megabytes and not
    // seconds. It takes no `config` either: each side runs once, so repetitions, minimum time and
    // budget have no part in it.
    const Operation memoryOp{QStringLiteral("posted.memory"),
                             QStringLiteral("peak memory of the largest list: Posted, default filters"),
                             Measure::Memory};
    // The row is declared by hand because registerMemorySide is given only a key, with no title or
    // measure. The two sides below pass this same key, which ties them to the row.
    Results::instance().declare(memoryOp);
    // The flag tells the sides apart: false is the floor, true the program. Each answers the
    // growth of a peak, and a peak does not fall when memory is freed, so whatever ran earlier in
    // the same process can hide part of what a later side needs. This pair stands before the list
    // rows, and the floor before the program; moving either can change the figures.
    registerMemorySide(memoryOp.key, false, floorPostedMemory);
    registerMemorySide(memoryOp.key, true, programPostedMemory);

    // Five is the length of both arrays above, so a further list needs an entry in each and a
    // higher bound. Tabs 0 and 1 give three rows each and tabs 2 to 4 give four, 18 in all.
    for (int tab = 0; tab < 5; ++tab) {
        const QString key = QLatin1String(kListKeys[tab]), list = QLatin1String(kListNames[tab]);
        // The steps capture `tab` by value because they outlive this turn of the loop; a reference
        // would dangle by the time they run. The program's side gets only a text, empty here,
        // while the floor is also told the kind of search.
        timed(
            {key + QStringLiteral(".default"), list + QStringLiteral(" list, default filters"), Measure::Time},
            [tab] { return loadList(tab, {}); }, [tab] { return floorList(tab, Search::None, {}); }, config);
        // Only Discharge, Computed and Posted have a row for their first screenful. The program's
        // side asks for it with the third argument, the floor with a row limit taken from the
        // program's own page size, so the two keep to one size if that changes.
        if (tab >= 2)
            timed(
                {key + QStringLiteral(".default.first"),
                 list + QStringLiteral(" list, default filters: the first screenful"), Measure::Time},
                [tab] { return loadList(tab, {}, true); },
                [tab] { return floorList(tab, Search::None, {}, db::ListLoad::pageSize()); }, config);
        // The searched text stands three times, in the title and in each side. All three must
        // change together, or the sides would read different rows under a title that fits neither.
        timed(
            {key + QStringLiteral(".name"), list + QStringLiteral(" list, name search \"DELA\""), Measure::Time},
            [tab] { return loadList(tab, QStringLiteral("DELA")); },
            [tab] { return floorList(tab, Search::Name, QStringLiteral("DELA")); }, config);
        // idSearch is called inside each step, so the value is looked up when the step runs and
        // not while the rows are registered. Both sides pass the same tab to it. Only tab 2 has
        // another title, because its search is by hospital number.
        timed(
            {key + QStringLiteral(".id"),
             list + (tab == 2 ? QStringLiteral(" list, hospital number search") : QStringLiteral(" list, ID search")),
             Measure::Time},
            [tab] { return loadList(tab, idSearch(tab)); }, [tab] { return floorList(tab, Search::Id, idSearch(tab)); },
            config);
    }

    timed({QStringLiteral("rights.load"), QStringLiteral("rights editor: open, an employee's rights"), Measure::Time},
          programRights, floorRights, config);
    // The measure is left out here, so the row takes the default of Operation, where its
    // neighbours name Measure::Time.
    timed({QStringLiteral("reports.open"),
           QStringLiteral("reports and logbooks window: opened again, both rights tables read and applied")},
          programReportList, floorReportList, config);
    timed({QStringLiteral("rvs.open"), QStringLiteral("relative value scale window: open, the whole scale as a tree"),
           Measure::Time},
          programRelativeValueScale, floorRelativeValueScale, config);
    timed({QStringLiteral("classification.typing"),
           QStringLiteral(
               "classification window: the largest centre's list under Auto Search, a word typed letter by letter"),
           Measure::Time},
          programClassification, floorClassification, config);
    // Both sides take their claim from the one counter in nextKey, which the save row below also
    // moves on, so they walk the same cycle of up to 64 claims but not in step: after three
    // program runs the floor starts at the fourth key. The floor's first run also compares its
    // reads with the program's on every fourth claim, 16 of 64, before its clock starts. That
    // check looks for this row's key, so a new key belongs in floorOpen too.
    timed({QStringLiteral("claim.open"), QStringLiteral("claim store: open one claim"), Measure::Time}, programOpen,
          floorOpen, config);
    // Opening the claim is set-up and stays outside the clock; only the save is timed, in a
    // transaction that is then rolled back. The floor's update holds only while the change stamp
    // is the one it read: a claim opened at 4 is written as 5 and is back at 4 after the rollback,
    // so later runs find the same row.
    timed({QStringLiteral("claim.save"), QStringLiteral("claim store: save one claim"), Measure::Time}, programSave,
          floorSave, config);
    timed({QStringLiteral("cf2.fill"), QStringLiteral("Claim Form 2: fill one claim's fields"), Measure::Time},
          programClaimForm2, floorClaimForm2, config);
    timed({QStringLiteral("cf2.pdf"), QStringLiteral("Claim Form 2: one claim filled and rendered to a PDF file"),
           Measure::Time},
          programClaimForm2Pdf, floorClaimForm2Pdf, config);
    // The rows that open a window stop their clocks only after its first paint, on both sides, so
    // they time building and drawing as well as reading. A window not painted within ten seconds
    // fails the row with an error.
    timed({QStringLiteral("entry.open"), QStringLiteral("claim entry screen: open a stored claim"), Measure::Time},
          programEntryOpen, floorEntryOpen, config);
    timed({QStringLiteral("entry.newformat"), QStringLiteral("new-format claim entry screen: open a stored claim"),
           Measure::Time},
          programEntryNewFormatOpen, floorEntryNewFormatOpen, config);
    timed({QStringLiteral("entry.oldformat"), QStringLiteral("old-format claim entry screen: open a stored claim"),
           Measure::Time},
          programEntryOldFormatOpen, floorEntryOldFormatOpen, config);
    timed({QStringLiteral("entry.direct"),
           QStringLiteral("direct-filing claim entry screen: open a stored direct filing and save it"), Measure::Time},
          programDirectOpenSave, floorDirectOpenSave, config);
    // The 300 lines here and the 2,000 of the next row are only words in the titles. The claims
    // are chosen by the functions, so a change there has to be carried over to these texts.
    timed({QStringLiteral("entry.longbill"),
           QStringLiteral("claim entry screen: open a stored claim with 300 charge lines"), Measure::Time},
          programEntryOpenLongBill, floorEntryOpenLongBill, config);
    timed({QStringLiteral("slashing.list"),
           QStringLiteral("slashing screen: open the item list of a claim with 2,000 charge lines"), Measure::Time},
          programSlashingList, floorSlashingList, config);
    timed({QStringLiteral("entry.member"), QStringLiteral("claim entry screen: a member found by the number typed"),
           Measure::Time},
          programMemberLookup, floorMemberLookup, config);
    timed({QStringLiteral("form1.typing"),
           QStringLiteral("Claim Form 1 entry: a member number typed, both lists reloaded at each keystroke"),
           Measure::Time},
          programForm1Typing, floorForm1Typing, config);
    timed({QStringLiteral("transmittal.list"), QStringLiteral("Transmittal Report: the claims transmitted on a date"),
           Measure::Time},
          programTransmittedList, floorTransmittedList, config);
    // A Step takes no argument, so a function shared by several rows is wrapped in a lambda that
    // fixes it. Here false is the month and true the year, and both sides must get the same value.
    timed(
        {QStringLiteral("claimstatus.list"), QStringLiteral("claim status list: the claims transmitted in a month"),
         Measure::Time},
        [] { return programClaimStatus(false); }, [] { return floorClaimStatus(false); }, config);
    timed(
        {QStringLiteral("claimstatus.year"), QStringLiteral("claim status list: the claims transmitted in a year"),
         Measure::Time},
        [] { return programClaimStatus(true); }, [] { return floorClaimStatus(true); }, config);
    // The empty text is a case of its own: as the title says, it lists the claims computed today,
    // not every claim. The next row runs the same two functions with a name.
    timed(
        {QStringLiteral("batchprint.default"),
         QStringLiteral("batch printing of Parts III and IV: the list, empty search (computed today)"), Measure::Time},
        [] { return programBatchPrintList({}); }, [] { return floorBatchPrintList({}); }, config);
    timed(
        {QStringLiteral("batchprint.name"),
         QStringLiteral("batch printing of Parts III and IV: the list, name search \"DELA\""), Measure::Time},
        [] { return programBatchPrintList(QStringLiteral("DELA")); },
        [] { return floorBatchPrintList(QStringLiteral("DELA")); }, config);
    timed({QStringLiteral("transmittal.batch"),
           QStringLiteral("Transmittal by Batch: the numbers of a date and the claims of the first and without one"),
           Measure::Time},
          programBatchLists, floorBatchLists, config);
    timed({QStringLiteral("transmittal.ready"),
           QStringLiteral("List of claims for transmittal: the claims of a member type ready"), Measure::Time},
          programReadyClaims, floorReadyClaims, config);
    // One pair of functions serves this row and the out-patient one, told apart by the constant.
    // The dated-rate rows have their own pair and their own constants, and the first schedule's
    // rows a separate pair for each screen.
    timed(
        {QStringLiteral("computation.price"),
         QStringLiteral("computation screen: open an admission, price a case rate"), Measure::Time},
        [] { return programComputation(kInPatient); }, [] { return floorComputation(kInPatient); }, config);
    timed(
        {QStringLiteral("computation.op.price"),
         QStringLiteral("out-patient computation screen: open a visit, price a case rate"), Measure::Time},
        [] { return programComputation(kOutPatient); }, [] { return floorComputation(kOutPatient); }, config);
    timed(
        {QStringLiteral("computation.dated.price"),
         QStringLiteral("dated-rate computation screen: open an admission, price its limits"), Measure::Time},
        [] { return programDatedComputation(kDatedInPatient); }, [] { return floorDatedComputation(kDatedInPatient); },
        config);
    timed(
        {QStringLiteral("computation.dated.op.price"),
         QStringLiteral("dated-rate out-patient computation screen: open a visit, price its limits"), Measure::Time},
        [] { return programDatedComputation(kDatedOutPatient); },
        [] { return floorDatedComputation(kDatedOutPatient); }, config);
    timed({QStringLiteral("computation.first.price"),
           QStringLiteral("first schedule's computation screen: open an admission, price its limits"), Measure::Time},
          programFirstComputation, floorFirstComputation, config);
    timed({QStringLiteral("computation.first.op.price"),
           QStringLiteral("first schedule's visit screen: open a visit, price its limits"), Measure::Time},
          programFirstVisitComputation, floorFirstVisitComputation, config);
    timed({QStringLiteral("eclaims.date"),
           QStringLiteral("electronic claims file of the busiest transmittal date (the backlog day)"), Measure::Time},
          programClaimsFile, floorClaimsFile, config);
    timed({QStringLiteral("report.untransmitted"),
           QStringLiteral("report 70: a year's untransmitted claims, opened and laid out"), Measure::Time},
          programUntransmittedReport, floorUntransmittedReport, config);
    timed({QStringLiteral("report.withoutpayments"),
           QStringLiteral("second viewer's report 28: every transmitted claim without a payment, opened and laid out"),
           Measure::Time},
          programClaimsWithoutPayments, floorClaimsWithoutPayments, config);
    // The in-patient, out-patient and first-schedule saves share one pair of functions, chosen by
    // the constant, so a change to either function moves several rows at once.
    timed(
        {QStringLiteral("computation.save"), QStringLiteral("computation screen: save an admission's computation"),
         Measure::Time},
        [] { return programComputationSave(kInPatient); }, [] { return floorComputationSave(kInPatient); }, config);
    timed(
        {QStringLiteral("computation.op.save"),
         QStringLiteral("out-patient computation screen: save a visit's computation"), Measure::Time},
        [] { return programComputationSave(kOutPatient); }, [] { return floorComputationSave(kOutPatient); }, config);
    timed(
        {QStringLiteral("computation.first.save"),
         QStringLiteral("first schedule's computation screen: save an admission's computation"), Measure::Time},
        [] { return programComputationSave(kFirstInPatient); }, [] { return floorComputationSave(kFirstInPatient); },
        config);
    // The sides are not named alike here: the program has its own function for the dated-rate
    // screen, while the floor is the in-patient save's, with the same constant. A change to that
    // floor therefore moves this row and "computation.save" together.
    timed(
        {QStringLiteral("computation.dated.save"),
         QStringLiteral("dated-rate computation screen: save an admission's computation"), Measure::Time},
        programDatedComputationSave, [] { return floorComputationSave(kInPatient); }, config);
    // The empty text gives the opening list of the first 100 case rates; the next row runs the
    // same functions with a description to search for.
    timed(
        {QStringLiteral("caserates.list"), QStringLiteral("case-rate search: open, the first 100 case rates"),
         Measure::Time},
        [] { return programCaseRateSearch({}); }, [] { return floorCaseRateSearch({}); }, config);
    timed(
        {QStringLiteral("caserates.search"), QStringLiteral("case-rate search: open, search descriptions \"DENGUE\""),
         Measure::Time},
        [] { return programCaseRateSearch(QStringLiteral("DENGUE")); },
        [] { return floorCaseRateSearch(QStringLiteral("DENGUE")); }, config);
    timed({QStringLiteral("payments.list"),
           QStringLiteral("payment list: open a paid claim (payments, hospital claim, status)"), Measure::Time},
          programPaymentList, floorPaymentList, config);
    timed({QStringLiteral("payments.receipt"),
           QStringLiteral("payment entry: a receipt accepted (the cashier's look-up, what it already paid)"),
           Measure::Time},
          programReceiptAccepted, floorReceiptAccepted, config);
    timed({QStringLiteral("payments.receipts.month"),
           QStringLiteral("receipt search: the insurer's receipts of a month"), Measure::Time},
          programReceiptSearch, floorReceiptSearch, config);
    // The flag runs the other way from the claim status rows: false is every receipt and true
    // narrows the list to a month, where there true was the longer period.
    timed(
        {QStringLiteral("payments.orlist.all"),
         QStringLiteral("payment register's receipt list: every receipt, every member type"), Measure::Time},
        [] { return programReceiptList(false); }, [] { return floorReceiptList(false); }, config);
    timed(
        {QStringLiteral("payments.orlist.month"),
         QStringLiteral("payment register's receipt list: the receipts of a month, every member type"), Measure::Time},
        [] { return programReceiptList(true); }, [] { return floorReceiptList(true); }, config);
    // No flag is passed, so the year is settled inside the two functions. They have to agree on
    // it, as nothing here holds them to the same period.
    timed({QStringLiteral("payments.bypatient.year"),
           QStringLiteral("payments by patient: the under-paid claims of a year, every member type"), Measure::Time},
          programPaymentsByPatient, floorPaymentsByPatient, config);
    timed({QStringLiteral("purging.list.year"), QStringLiteral("purging: the claims paid in full discharged in a year"),
           Measure::Time},
          programPurgeList, floorPurgeList, config);
    // As with the long bills, the 50 claims are stated only in the title, while the receipt is
    // picked inside the functions.
    timed({QStringLiteral("payments.batch.ok"),
           QStringLiteral("batch payment entry: OK on a receipt that paid 50 claims"), Measure::Time},
          programBatchReceipt, floorBatchReceipt, config);
    timed({QStringLiteral("report.logbook"),
           QStringLiteral("report 25: PhilHealth logbook of last month (rows written, laid out)"), Measure::Time},
          programLogBook, floorLogBook, config);
    timed({QStringLiteral("mandatory.generate"),
           QStringLiteral("mandatory monthly report: opened, last month's sections generated (Search)"), Measure::Time},
          programMandatoryGenerate, floorMandatoryGenerate, config);
    // The search and the loading of a member are two rows, so a slow pick list does not hide in
    // the time of the claims. "SANTOS" is only text here; the name searched is set inside the
    // functions.
    timed({QStringLiteral("memberaccount.search"),
           QStringLiteral("member account: search a common last name \"SANTOS\" (the pick list)"), Measure::Time},
          programMemberAccountSearch, floorMemberAccountSearch, config);
    timed({QStringLiteral("memberaccount.load"),
           QStringLiteral("member account: a member's claims and days since the start date"), Measure::Time},
          programMemberAccountLoad, floorMemberAccountLoad, config);
    timed({QStringLiteral("reports.underpaid.companies"),
           QStringLiteral("underpayment summary: the companies with an under-paid claim (the list at opening)"),
           Measure::Time},
          programUnderpaidCompanies, floorUnderpaidCompanies, config);
    // Called last, so the report dialogs' rows follow all those above. They get the same `config`,
    // and so the same repetitions and budget.
    registerReportDialogBenchmarks(config);
}

}  // namespace bench
