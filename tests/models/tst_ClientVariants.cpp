// The option factories of transmittals, printing, payments, the main window, the reports, the master
// files and the member records: each client code gives the variants the system names for it, and
// only those. A row lists the options that differ from the defaults (another hospital's), in the
// order the options declare them ("!name" for a default that is switched off).
#include "ClientOptions.h"
#include "Fixture.h"
#include "Globals.h"
#include "MainWindowOptions.h"
#include "MasterfilesOptions.h"
#include "MembersOptions.h"
#include "PaymentsOptions.h"
#include "PrintingOptions.h"
#include "ReportsOptions.h"
#include "TestMain.h"
#include "TransmittalOptions.h"

#include <QTest>

namespace {

/// The names of the options of `o` that differ from `d`, the options' defaults.
class Differences {
public:
    // A switched-on option is written by its name and a switched-off one with "!" in front, so the
    // text shows the direction of the difference. Equal values leave no trace, which makes an
    // empty text mean "all defaults".
    void flag(const char* name, bool value, bool byDefault) {
        if (value != byDefault)
            names_ << (value ? QString::fromLatin1(name) : QStringLiteral("!") + QLatin1String(name));
    }
    // For options that are no flags. The caller supplies the text because an enum has none of its
    // own, and T only needs a != operator. The text is built by the caller even when the values
    // turn out equal.
    template <class T>
    void value(const char* name, const T& v, const T& byDefault, const QString& shown) {
        if (v != byDefault) names_ << QString::fromLatin1(name) + QLatin1Char('=') + shown;
    }
    // The names stand in the order of the calls, since nothing sorts them. The expected texts
    // depend on that order, so moving a line in a describe function breaks rows whose options
    // change places.
    QString text() const { return names_.join(QLatin1Char(' ')); }

private:
    QStringList names_;
};

// Needs locals named o, d and diff at the place of use. The field's own name becomes the text, so
// renaming an option also means changing the expected rows that mention it.
#define FLAG(field) diff.flag(#field, o.field, d.field)

// Compares field by field against default-constructed options. A field without a line here is not
// compared, so a new option needs its own line before the table can notice that a client switches
// it.
QString describe(const transmittal::TransmittalOptions& o) {
    using namespace transmittal;
    const TransmittalOptions d;
    Differences diff;
    // Both names occur in the table as differences, so the default is a third value. It needs no
    // text, because value() drops equal options. A further counter kind would be shown as
    // ByPaymentKind until it gets a branch of its own.
    diff.value("counter", o.counter, d.counter,
               o.counter == NumberCounter::Sequence ? QStringLiteral("Sequence") : QStringLiteral("ByPaymentKind"));
    // As with the counter, the default is neither of the two named formats and so does not appear
    // in the text.
    diff.value("numberFormat", o.numberFormat, d.numberFormat,
               o.numberFormat == NumberFormat::YearAndNext ? QStringLiteral("YearAndNext")
                                                           : QStringLiteral("ShortYearAndNext"));
    FLAG(emptyCounterGoesOn);
    FLAG(dayWithManyNumbersMarksOnly);
    FLAG(caseTypes);
    FLAG(memberCategories);
    FLAG(hemoVoluntary);
    FLAG(stagedListByTypeAndTracking);
    FLAG(firstTenStaged);
    FLAG(allTherapyKinds);
    FLAG(patientViewsChooseOther);
    FLAG(therapyAcrossMemberTypes);
    FLAG(letterNamesTherapy);
    FLAG(forTransmittalList);
    FLAG(picksStagedOnListClose);
    FLAG(picksCheckCaseTypeGroup);
    FLAG(claimDetailColumns);
    FLAG(receivedDateOnTransmitted);
    FLAG(qualityObjectiveTrail);
    return diff.text();
}

// Shared by the two stay options of the printing table. The switch has no default branch, so a
// compiler can warn when a new stay is added without a name here.
QString stayName(printing::PartsStay s) {
    using printing::PartsStay;
    switch (s) {
        case PartsStay::ConfinementAsAccount:
            return QStringLiteral("ConfinementAsAccount");
        case PartsStay::Account:
            return QStringLiteral("Account");
        case PartsStay::ConfinementOnly:
            return QStringLiteral("ConfinementOnly");
        case PartsStay::AccountAndBenefits:
            return QStringLiteral("AccountAndBenefits");
        // None leaves the switch and gets its name from the last return, which also gives the
        // function a result on every path.
        case PartsStay::None:
            break;
    }
    return QStringLiteral("None");
}

QString describe(const printing::PrintingOptions& o) {
    using namespace printing;
    const PrintingOptions d;
    Differences diff;
    FLAG(olderSheet);
    FLAG(secondSheetAndParts);
    FLAG(patientClaimColumns);
    FLAG(packageBlock);
    FLAG(payServiceBlock);
    // Indexed by the enumerator's integer value, so this list has to follow the order of the enum.
    // The first entry is empty, and value() also returns an empty text for an index past the end,
    // so a new kind without an entry would show as a bare "totalCharges=".
    static const QStringList totals{
        QString(), QStringLiteral("LessMaternityPackage"), QStringLiteral("LessOutsideWithCashMedicines"),
        QStringLiteral("PackagePlusDoctorsActual"), QStringLiteral("PackagePlusDoctorsBilled")};
    diff.value("totalCharges", o.totalCharges, d.totalCharges, totals.value(int(o.totalCharges)));
    FLAG(infantAgeZero);
    FLAG(visitDaysZero);
    FLAG(membershipBeforeForms);
    FLAG(seeAttachedServices);
    FLAG(physicianDatesPerformed);
    FLAG(physicianFeeCaptions);
    FLAG(pageNumberOne);
    FLAG(partFive);
    FLAG(part2And3Stay);
    FLAG(form3And4Always);
    FLAG(olderPart2And3WithoutPackage);
    FLAG(partialPart2And3Signatory);
    FLAG(oldPart3And4Stay);
    // The partial parts and the viewer are set independently: KAJEL changes only the viewer's
    // stay, while ZUH and YV change both. Each therefore has its own entry in the text.
    diff.value("partialPartsStay", o.partialPartsStay, d.partialPartsStay, stayName(o.partialPartsStay));
    diff.value("viewerPartsStay", o.viewerPartsStay, d.viewerPartsStay, stayName(o.viewerPartsStay));
    FLAG(cashMedicinesOnParts);
    FLAG(preparerName);
    FLAG(slashedKindFourOnPart2);
    FLAG(letterByCaseType);
    FLAG(letterPatientType);
    FLAG(letterTrackingNumber);
    FLAG(letterTransmittalNumber);
    FLAG(refiledLetterFile);
    FLAG(letterWithHospitalBillFiles);
    FLAG(logbookWorkRows);
    FLAG(summaryLogbookWorkRows);
    FLAG(exportsReport5Type4);
    FLAG(exportsPaymentRegisterByDate);
    FLAG(exportsMonthlyReport);
    return diff.text();
}

QString describe(const payments::PaymentsOptions& o) {
    using namespace payments;
    const PaymentsOptions d;
    Differences diff;
    // Lists are joined with commas because the blank already separates the options: two ids read
    // as "receiptRevenueIds=MU,PM".
    diff.value("receiptRevenueIds", o.receiptRevenueIds, d.receiptRevenueIds, o.receiptRevenueIds.join(','));
    diff.value("receiptPayers", o.receiptPayers, d.receiptPayers, o.receiptPayers.join(','));
    FLAG(remainingWithAllowances);
    diff.value("receiptAmountFormat", o.receiptAmountFormat, d.receiptAmountFormat, o.receiptAmountFormat);
    FLAG(receiptPickersAsDesigned);
    FLAG(receiptListByVoucherAndDate);
    FLAG(receiptListAllReceipts);
    FLAG(paymentSummaryReport);
    FLAG(withholdingTax);
    FLAG(taxFollowsAmounts);
    FLAG(dateOfClaimShown);
    // Rows below show both named choices as differences, so the default is again a third value
    // without a text here.
    diff.value("hospitalClaimShown", o.hospitalClaimShown, d.hospitalClaimShown,
               o.hospitalClaimShown == HospitalClaimShown::SavedOrPackageRate
                   ? QStringLiteral("SavedOrPackageRate")
                   : QStringLiteral("SavedOrMultipliedPackages"));
    FLAG(individualSaveAudited);
    FLAG(editWritesTax);
    FLAG(paymentStaysOpenAfterSave);
    FLAG(doctorPaymentsCloseOnSave);
    return diff.text();
}

// This set holds flags only, so no enum needs naming and every line goes through FLAG.
QString describe(const mainwindow::MainWindowOptions& o) {
    const mainwindow::MainWindowOptions d;
    Differences diff;
    FLAG(dataEntryOnEveryList);
    FLAG(computeWithoutForm1);
    FLAG(yearlyConfinementLimit);
    FLAG(emergencyVisitsAsConfinements);
    FLAG(directFilerPayments);
    FLAG(newPartsOnSecondViewer);
    FLAG(olderBlankPartFive);
    FLAG(rightsEditorByPassword);
    FLAG(slashingMenu);
    FLAG(creditMemoPrint);
    return diff.text();
}

/// The three small factories side by side: reports, master files, member records.
QString describeSmall(const QString& client) {
    // Takes the client code instead of a set of options, because it asks three factories and
    // gathers their differences in one text. The order is reports, master files, member records.
    Differences diff;
    const reports::ReportsOptions r = reports::reportsOptions(client);
    diff.value("monthlySummarySigner", r.monthlySummarySigner, reports::ReportsOptions{}.monthlySummarySigner,
               r.monthlySummarySigner);
    // The default is given as a plain false for this flag and the next, not read from a
    // default-constructed set. If either default changes, the literal here has to change with it.
    diff.flag("equipmentCompensableFlag", masterfiles::masterfilesOptions(client).equipmentCompensableFlag, false);
    diff.flag("qualityObjectiveTrail", members::membersOptions(client).qualityObjectiveTrail, false);
    return diff.text();
}

#undef FLAG

}  // namespace

// Five table tests pass a client code to the factories and compare the whole description, so an
// option too many fails just as one too few does. The last test leaves the argument out and checks
// that the options follow the code in the program's globals.
class tst_ClientVariants : public QObject {
    Q_OBJECT
private slots:
    // installationOptionsFollowTheClientCode leaves its client code in the globals, so the next
    // test must not start from there.
    void init() { fixture::resetProgram(); }

    void transmittalTable_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        // A code that no factory names stands for any other hospital. The empty expectation says
        // that its options equal the defaults in every field described.
        QTest::newRow("another hospital") << "TEST"
                                          << "";
        QTest::newRow("no client code") << ""
                                        << "";
        // The same letters in capitals have a row of their own just below, with four options. In
        // lower case they must match nothing, so no factory may fold the case of the code.
        QTest::newRow("codes compare exactly") << "ravo"
                                               << "";
        QTest::newRow("RAVO") << "RAVO"
                              << "caseTypes hemoVoluntary stagedListByTypeAndTracking picksStagedOnListClose";
        QTest::newRow("PEL") << "PEL"
                             << "caseTypes firstTenStaged picksCheckCaseTypeGroup";
        // The two literals are joined by the compiler, so the blank at the end of the first one is
        // needed to keep the option names apart. The same holds for the other split rows.
        QTest::newRow("TANOK") << "TANOK"
                               << "counter=Sequence numberFormat=YearAndNext therapyAcrossMemberTypes "
                                  "letterNamesTherapy";
        // The counter is the one of TANOK but the number format is not, so the two options have to
        // stay separate. TIRB below changes its counter and keeps the default format.
        QTest::newRow("TUVO") << "TUVO"
                              << "counter=Sequence numberFormat=ShortYearAndNext emptyCounterGoesOn";
        QTest::newRow("TIRB") << "TIRB"
                              << "counter=ByPaymentKind firstTenStaged";
        // This option is on by default and the client switches it off, hence the "!". Without the
        // mark the row would claim the opposite.
        QTest::newRow("KAJEL") << "KAJEL"
                               << "!dayWithManyNumbersMarksOnly";
        QTest::newRow("ZUH") << "ZUH"
                             << "memberCategories";
        QTest::newRow("XEB") << "XEB"
                             << "allTherapyKinds patientViewsChooseOther receivedDateOnTransmitted "
                                "qualityObjectiveTrail";
        QTest::newRow("YUNE") << "YUNE"
                              << "!forTransmittalList";
        QTest::newRow("DORV") << "DORV"
                              << "claimDetailColumns";
    }
    // The code is passed as an argument, so the rows do not touch the installation's own client
    // code and can run in any order.
    void transmittalTable() {
        QFETCH(QString, client);
        QFETCH(QString, expected);
        QCOMPARE(describe(transmittal::transmittalOptions(client)), expected);
    }

    void printingTable_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        QTest::newRow("another hospital") << "TEST"
                                          << "";
        // Several of these options are shared with other clients, such as packageBlock with VULK
        // and letterTransmittalNumber with KAJEL, TIRB and DORV. Changing a shared condition in
        // the factory therefore shows up in more than one row.
        QTest::newRow("TUVO") << "TUVO"
                              << "olderSheet secondSheetAndParts !patientClaimColumns packageBlock "
                                 "totalCharges=PackagePlusDoctorsActual !pageNumberOne "
                                 "olderPart2And3WithoutPackage partialPart2And3Signatory slashedKindFourOnPart2 "
                                 "letterTransmittalNumber";
        QTest::newRow("VULK") << "VULK"
                              << "packageBlock";
        QTest::newRow("RAVO") << "RAVO"
                              << "payServiceBlock part2And3Stay viewerPartsStay=ConfinementOnly letterByCaseType";
        QTest::newRow("XEB") << "XEB"
                             << "totalCharges=LessOutsideWithCashMedicines seeAttachedServices physicianDatesPerformed "
                                "!pageNumberOne cashMedicinesOnParts";
        // Both stays are Account here, while part2And3Stay and oldPart3And4Stay are flags of their
        // own. The text keeps the order of describe, so partialPartsStay comes before
        // viewerPartsStay.
        QTest::newRow("ZUH") << "ZUH"
                             << "visitDaysZero physicianFeeCaptions !pageNumberOne part2And3Stay "
                                "oldPart3And4Stay partialPartsStay=Account viewerPartsStay=Account letterPatientType "
                                "logbookWorkRows exportsPaymentRegisterByDate";
        QTest::newRow("YV") << "YV"
                            << "part2And3Stay form3And4Always partialPartsStay=ConfinementAsAccount "
                               "viewerPartsStay=ConfinementAsAccount";
        // Two defaults are switched off in this row, and the way of totalling is the one TUVO
        // uses. FOY in the next row has the variant with the doctors' billed amounts instead.
        QTest::newRow("TANOK") << "TANOK"
                               << "totalCharges=PackagePlusDoctorsActual !membershipBeforeForms !partFive "
                                  "exportsReport5Type4";
        QTest::newRow("FOY") << "FOY"
                             << "totalCharges=PackagePlusDoctorsBilled letterPatientType";
        QTest::newRow("FARNEB") << "FARNEB"
                                << "totalCharges=LessMaternityPackage";
        QTest::newRow("QOFA") << "QOFA"
                              << "infantAgeZero";
        QTest::newRow("KAJEL") << "KAJEL"
                               << "viewerPartsStay=Account letterTransmittalNumber logbookWorkRows";
        // Only the viewer's stay changes; the partial parts keep their default. A factory that set
        // both together would fail on this row.
        QTest::newRow("HIVO") << "HIVO"
                              << "viewerPartsStay=AccountAndBenefits";
        QTest::newRow("TIRB") << "TIRB"
                              << "preparerName letterTransmittalNumber";
        QTest::newRow("PEL") << "PEL"
                             << "letterPatientType letterTrackingNumber letterWithHospitalBillFiles "
                                "exportsMonthlyReport";
        QTest::newRow("JOT") << "JOT"
                             << "refiledLetterFile logbookWorkRows summaryLogbookWorkRows";
        QTest::newRow("DORV") << "DORV"
                              << "letterTransmittalNumber";
    }
    // A failing row shows both full texts, so the option that is missing or too many can be read
    // from the message without a debugger.
    void printingTable() {
        QFETCH(QString, client);
        QFETCH(QString, expected);
        QCOMPARE(describe(printing::printingOptions(client)), expected);
    }

    void paymentsTable_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        QTest::newRow("another hospital") << "TEST"
                                          << "";
        // A single payer is written without a comma, two revenue ids with one. BELNIQ in the next
        // row replaces the payers too, but keeps the default ids.
        QTest::newRow("ZEH") << "ZEH"
                             << "receiptRevenueIds=MU,PM receiptPayers=CASH paymentStaysOpenAfterSave "
                                "doctorPaymentsCloseOnSave";
        QTest::newRow("BELNIQ") << "BELNIQ"
                                << "receiptPayers=P12";
        QTest::newRow("RAVO") << "RAVO"
                              << "paymentSummaryReport";
        // The format itself contains commas. That does no harm, because the description is
        // compared as a whole and not split up again.
        QTest::newRow("WAM") << "WAM"
                             << "remainingWithAllowances receiptAmountFormat=###,###,#00.00";
        // One row with all three kinds of change: options switched on, a default switched off and
        // an enum value. hospitalClaimShown differs here from the value that ZUH and TANOK have
        // below.
        QTest::newRow("FOY") << "FOY"
                             << "receiptPickersAsDesigned hospitalClaimShown=SavedOrMultipliedPackages "
                                "!individualSaveAudited editWritesTax";
        QTest::newRow("ZOPAR") << "ZOPAR"
                               << "receiptListByVoucherAndDate";
        QTest::newRow("ZUH") << "ZUH"
                             << "receiptListAllReceipts hospitalClaimShown=SavedOrPackageRate";
        QTest::newRow("TANOK") << "TANOK"
                               << "hospitalClaimShown=SavedOrPackageRate";
        // Only the tax option itself is off. taxFollowsAmounts and editWritesTax are options of
        // their own and stay at their defaults for this client.
        QTest::newRow("TIRB") << "TIRB"
                              << "!withholdingTax";
        QTest::newRow("YV") << "YV"
                            << "taxFollowsAmounts !dateOfClaimShown";
    }
    void paymentsTable() {
        QFETCH(QString, client);
        QFETCH(QString, expected);
        QCOMPARE(describe(payments::paymentsOptions(client)), expected);
    }

    void mainWindowTable_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        QTest::newRow("another hospital") << "TEST"
                                          << "";
        QTest::newRow("YV") << "YV"
                            << "dataEntryOnEveryList";
        QTest::newRow("PEL") << "PEL"
                             << "computeWithoutForm1";
        QTest::newRow("ZEH") << "ZEH"
                             << "yearlyConfinementLimit";
        // rightsEditorByPassword is shared by RAVO, TUVO, WAM and BELNIQ, each with a row here, so
        // dropping one of these codes from the factory's condition is noticed.
        QTest::newRow("RAVO") << "RAVO"
                              << "emergencyVisitsAsConfinements rightsEditorByPassword creditMemoPrint";
        QTest::newRow("ZUH") << "ZUH"
                             << "directFilerPayments";
        QTest::newRow("TIRB") << "TIRB"
                              << "newPartsOnSecondViewer";
        // A default that is on and gets switched off, the only such case in this table.
        QTest::newRow("TANOK") << "TANOK"
                               << "!olderBlankPartFive";
        QTest::newRow("TUVO") << "TUVO"
                              << "rightsEditorByPassword slashingMenu";
        QTest::newRow("WAM") << "WAM"
                             << "rightsEditorByPassword";
        QTest::newRow("BELNIQ") << "BELNIQ"
                                << "rightsEditorByPassword";
    }
    void mainWindowTable() {
        QFETCH(QString, client);
        QFETCH(QString, expected);
        QCOMPARE(describe(mainwindow::mainWindowOptions(client)), expected);
    }

    void smallTables_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        QTest::newRow("another hospital") << "TEST"
                                          << "";
        // The value holds a blank and ends in a colon, and it has to match to the letter. The
        // monthly summary's signer is the only option of the three small sets that is a text.
        QTest::newRow("DORV") << "DORV"
                              << "monthlySummarySigner=Hospital Administrator:";
        // The two flags come from different factories: the first from the master files, the second
        // from the member records. The transmittal options have a qualityObjectiveTrail too, and
        // XEB's row in that table checks it separately.
        QTest::newRow("XEB") << "XEB"
                             << "equipmentCompensableFlag qualityObjectiveTrail";
    }
    void smallTables() {
        QFETCH(QString, client);
        QFETCH(QString, expected);
        QCOMPARE(describeSmall(client), expected);
    }

    // The installation's options follow the client code: made once, made again when it changes.
    void installationOptionsFollowTheClientCode() {
        // The code has to be set before the first call without an argument, because that call
        // makes the options from whatever code is current.
        g().ClientName = QStringLiteral("RAVO");
        const transmittal::TransmittalOptions* first = &transmittal::transmittalOptions();
        QVERIFY(first->hemoVoluntary);
        // The same address on a second call shows that the options are kept and not built anew
        // each time. The pointer is not used once the code has changed, since the object behind it
        // may then be replaced.
        QCOMPARE(&transmittal::transmittalOptions(), first);
        g().ClientName = QStringLiteral("PEL");
        // hemoVoluntary belongs to RAVO and picksCheckCaseTypeGroup to PEL, so the two checks
        // together show that the old options are gone and the new ones have come.
        QVERIFY(!transmittal::transmittalOptions().hemoVoluntary);
        QVERIFY(transmittal::transmittalOptions().picksCheckCaseTypeGroup);
        QVERIFY(!payments::paymentsOptions().paymentSummaryReport);
        // Going back to the first code has to work as well as leaving it. The payments options are
        // asked under both codes too, so their set has to follow the change on its own and not
        // only the transmittal one.
        g().ClientName = QStringLiteral("RAVO");
        QVERIFY(payments::paymentsOptions().paymentSummaryReport);
        QVERIFY(transmittal::transmittalOptions().hemoVoluntary);
    }
};

PHIC_TEST(tst_ClientVariants)
#include "tst_ClientVariants.moc"
