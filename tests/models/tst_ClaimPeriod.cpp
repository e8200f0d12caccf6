// The claim's period and the dated rules, on the days around each implementation date, and the
// choosers that ask them: the entry screen, the computation screen and the Claim Form 2 file.
#include "ClaimPeriod.h"
#include "Fixture.h"
#include "Formats.h"
#include "Globals.h"
#include "TestMain.h"

#include <QTest>

using claimperiod::Period;

// A QTest column stores its cells by meta type, so both types are declared before addColumn and
// QFETCH use them. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(claimperiod::Period)
Q_DECLARE_METATYPE(claimperiod::Dates)

namespace {
// forms from 01/01/2010, all case rates from 01/01/2014, benefits from 06/01/2012, PBEF from
// 01/01/2015, the case-rate terms from 01/01/2016
const QDate kForms(2010, 1, 1), kAcr(2014, 1, 1), kBenefits(2012, 6, 1), kPbef(2015, 1, 1), kTerms(2016, 1, 1);
// The fields are filled by position and are all dates, so a changed field order in Dates would
// swap rules without a compile error. The order is not by time: the benefits date of 2012 stands
// after the all-case-rates date of 2014.
const claimperiod::Dates kDates{kForms, kAcr, kBenefits, kPbef, kTerms};
// This is the first day of the dated rates, not the last day of the first schedule: 04/04/2009 is
// still FirstSchedule and 04/05/2009 is DatedRates. It is not among the Dates handed over, so the
// rule keeps this day itself and it has to agree with the value here.
const QDate kScheduleEnd(2009, 4, 5);
}  // namespace

// The rules are tested first, then the choosers built on them. Around a boundary the rows take the
// day before and the day itself, which tells "on or after" from "after". Apart from
// settingsAreTheGlobals, the tests pass their dates as arguments, so the outcome depends neither
// on the settings nor on today's date.
class tst_ClaimPeriod : public QObject {
    Q_OBJECT
private slots:
    // settingsAreTheGlobals writes implementation dates into the program's globals and does not
    // put them back, so each test begins with a reset.
    void init() { fixture::resetProgram(); }

    void periodOf_data() {
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<claimperiod::Dates>("dates");
        QTest::addColumn<Period>("period");
        // An invalid QDate sorts before every valid one, so a claim without an admission date
        // falls into the earliest period instead of failing.
        QTest::newRow("no admission date") << QDate() << kDates << Period::FirstSchedule;
        QTest::newRow("the day before the first schedule's end")
            << kScheduleEnd.addDays(-1) << kDates << Period::FirstSchedule;
        QTest::newRow("the first schedule's end") << kScheduleEnd << kDates << Period::DatedRates;
        QTest::newRow("the day before the forms") << kForms.addDays(-1) << kDates << Period::DatedRates;
        QTest::newRow("the forms' date") << kForms << kDates << Period::NewForms;
        QTest::newRow("the day before all case rates") << kAcr.addDays(-1) << kDates << Period::NewForms;
        QTest::newRow("the all-case-rates date") << kAcr << kDates << Period::AllCaseRates;
        // the demo hospital's forms begin with the dated rates
        const claimperiod::Dates formsAtScheduleEnd{kScheduleEnd, kAcr, {}, {}, {}};
        // With the forms starting on the schedule's end no day is left for DatedRates: 04/04/2009
        // is FirstSchedule and the next day is already NewForms. The empty dates in this set
        // belong to rules that periodOf is not asked about here.
        QTest::newRow("forms at the schedule's end, the day before")
            << kScheduleEnd.addDays(-1) << formsAtScheduleEnd << Period::FirstSchedule;
        QTest::newRow("forms at the schedule's end, the day of")
            << kScheduleEnd << formsAtScheduleEnd << Period::NewForms;
        // dates out of their order: the all-case-rates date is reached first
        const claimperiod::Dates formsAfterAcr{kAcr.addYears(1), kAcr, {}, {}, {}};
        // The all-case-rates date has to be tested before the forms' date. On 01/01/2014, with
        // forms only from 01/01/2015, testing the forms first would miss AllCaseRates.
        QTest::newRow("forms after all case rates") << kAcr << formsAfterAcr << Period::AllCaseRates;
        // settings without dates: every dated admission has reached them, the first schedule stays
        QTest::newRow("no settings, the first schedule")
            << QDate(2008, 1, 1) << claimperiod::Dates{} << Period::FirstSchedule;
        // Unset dates count as reached, because an invalid QDate lies before any real day. The
        // schedule's end is fixed and not a setting, which is why 2008 in the row above still
        // gives FirstSchedule.
        QTest::newRow("no settings, later") << kScheduleEnd << claimperiod::Dates{} << Period::AllCaseRates;
    }
    void periodOf() {
        QFETCH(QDate, admitted);
        QFETCH(claimperiod::Dates, dates);
        QFETCH(Period, period);
        QCOMPARE(claimperiod::periodOf(admitted, dates), period);
    }

    // the settings of the program's globals are the rule's dates
    void settingsAreTheGlobals() {
        // Only the two dates that periodOf needs are set. The calls below leave out the Dates
        // argument, so they have to find these values in the globals; the pair of days around kAcr
        // shows that the setting really moves the boundary.
        g().FormsImplementationDate = kForms;
        g().ACRFormsImplementationDate = kAcr;
        QCOMPARE(claimperiod::periodOf(kAcr.addDays(-1)), Period::NewForms);
        QCOMPARE(claimperiod::periodOf(kAcr), Period::AllCaseRates);
    }

    // `rule` is the key under which datedRules finds the function, so one table covers six
    // functions of the same signature.
    void datedRules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<claimperiod::Dates>("dates");
        QTest::addColumn<bool>("holds");
        const claimperiod::Dates none{};
        QTest::newRow("new forms: the day before") << "newForms" << kForms.addDays(-1) << kDates << false;
        QTest::newRow("new forms: the day of") << "newForms" << kForms << kDates << true;
        QTest::newRow("new forms: all case rates") << "newForms" << kAcr << kDates << true;
        QTest::newRow("new forms: no date") << "newForms" << QDate() << kDates << false;
        // newForms looks at the forms' date alone. For this same pair periodOf answers
        // AllCaseRates, yet the forms begin a year later, so the rule does not hold. Deriving it
        // from the period would give the wrong answer here.
        QTest::newRow("new forms: before a forms' date later than all case rates")
            << "newForms" << kAcr << claimperiod::Dates{kAcr.addYears(1), kAcr, {}, {}, {}} << false;
        QTest::newRow("all case rates: the day before") << "allCaseRates" << kAcr.addDays(-1) << kDates << false;
        QTest::newRow("all case rates: the day of") << "allCaseRates" << kAcr << kDates << true;
        // This rule is strict: 01/01/2014 itself does not count, 01/02/2014 does. allCaseRates in
        // the row above already holds on the day itself, so the two cannot stand in for each
        // other.
        QTest::newRow("after the first day: the day of") << "afterFirstDay" << kAcr << kDates << false;
        QTest::newRow("after the first day: the day after") << "afterFirstDay" << kAcr.addDays(1) << kDates << true;
        QTest::newRow("benefits: the day of") << "benefits" << kBenefits << kDates << false;
        QTest::newRow("benefits: the day after") << "benefits" << kBenefits.addDays(1) << kDates << true;
        QTest::newRow("benefits: no admission date") << "benefits" << QDate() << kDates << false;
        // A missing benefits date lies before every admission, so the rule holds. A missing PBEF
        // date three rows down gives the opposite answer, so the two rules must not be folded into
        // one shared comparison.
        QTest::newRow("benefits: no benefits date") << "benefits" << kBenefits << none << true;
        QTest::newRow("PBEF: the day before") << "pbef" << kPbef.addDays(-1) << kDates << false;
        QTest::newRow("PBEF: the day of") << "pbef" << kPbef << kDates << true;
        QTest::newRow("PBEF: no PBEF date") << "pbef" << kPbef << none << false;
        QTest::newRow("case-rate terms: the day before") << "terms" << kTerms.addDays(-1) << kDates << false;
        QTest::newRow("case-rate terms: the day of") << "terms" << kTerms << kDates << true;
        QTest::newRow("case-rate terms: no admission date") << "terms" << QDate() << kDates << false;
    }
    void datedRules() {
        QFETCH(QString, rule);
        QFETCH(QDate, day);
        QFETCH(claimperiod::Dates, dates);
        QFETCH(bool, holds);
        // All six functions take the day and the dates, so plain function pointers are enough.
        const QHash<QString, bool (*)(const QDate&, const claimperiod::Dates&)> rules{
            {"newForms", claimperiod::newForms},
            {"allCaseRates", claimperiod::allCaseRates},
            {"afterFirstDay", claimperiod::allCaseRatesAfterFirstDay},
            {"benefits", claimperiod::afterBenefitsDate},
            {"pbef", claimperiod::pbefDateReached},
            {"terms", claimperiod::caseRateTermsDateReached}};
        // value() gives a null pointer for a name that is not in the table, and calling it would
        // crash the test. A new row's rule therefore has to match a key exactly.
        QCOMPARE(rules.value(rule)(day, dates), holds);
    }

    // FirstSchedule and DatedRates share frmOldEntry; the screen changes only at the forms' date
    // and again at the all-case-rates date.
    void entryScreen_data() {
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QString>("screen");
        QTest::newRow("first schedule") << kScheduleEnd.addDays(-1) << "frmOldEntry";
        QTest::newRow("the day before the forms") << kForms.addDays(-1) << "frmOldEntry";
        QTest::newRow("the forms' date") << kForms << "frmEntry";
        QTest::newRow("the day before all case rates") << kAcr.addDays(-1) << "frmEntry";
        QTest::newRow("the all-case-rates date") << kAcr << "frmEntryACR";
    }
    void entryScreen() {
        QFETCH(QDate, admitted);
        QFETCH(QString, screen);
        QCOMPARE(claimperiod::entryScreen(claimperiod::periodOf(admitted, kDates)), screen);
    }

    // The screens by the date rule, and the same screens by the rule the command once applied: the dates
    // written "yyyy/mm/dd" and compared as texts (no date giving the empty text).
    void computationScreen_data() {
        // The out-patient flag picks the OP form of the same period. DatedRates and NewForms share
        // one pair of screens, so the forms' date, a boundary for the entry screen, changes
        // nothing here.
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<bool>("outPatient");
        QTest::addColumn<QString>("screen");
        QTest::newRow("no admission date") << QDate() << false << "frmMedComputation";
        QTest::newRow("the day before the schedule's end") << kScheduleEnd.addDays(-1) << false << "frmMedComputation";
        QTest::newRow("the day before the schedule's end, out-patient")
            << kScheduleEnd.addDays(-1) << true << "frmMedComputationOP";
        QTest::newRow("the schedule's end") << kScheduleEnd << false << "frmMedComputationNew";
        QTest::newRow("the schedule's end, out-patient") << kScheduleEnd << true << "frmMedComputationOPNew";
        QTest::newRow("the forms' date") << kForms << false << "frmMedComputationNew";
        QTest::newRow("the day before all case rates") << kAcr.addDays(-1) << true << "frmMedComputationOPNew";
        QTest::newRow("the all-case-rates date") << kAcr << false << "frmMedComputationACR";
        QTest::newRow("the all-case-rates date, out-patient") << kAcr << true << "frmMedComputationOPACR";
    }
    void computationScreen() {
        QFETCH(QDate, admitted);
        QFETCH(bool, outPatient);
        QFETCH(QString, screen);
        QCOMPARE(claimperiod::computationScreen(claimperiod::periodOf(admitted, kDates), outPatient), screen);
        // Year, month and day in fixed width sort as text in the order of the dates, for example
        // "2009/04/04" before "2009/04/05". The empty text of a missing date sorts first and so
        // lands in FirstSchedule, as the invalid date does in periodOf.
        const QString text = dates::compareText(admitted);
        // This older rule has no NewForms: for 01/01/2010 it says DatedRates where periodOf says
        // NewForms. Both lead to the same screen, so the screens are compared and not the periods.
        const Period byText = text < dates::compareText(kScheduleEnd) ? Period::FirstSchedule
                              : text < dates::compareText(kAcr)       ? Period::DatedRates
                                                                      : Period::AllCaseRates;
        QCOMPARE(claimperiod::computationScreen(byText, outPatient), screen);
    }

    void claimForm2File_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QDate>("admitted");
        QTest::addColumn<QDate>("server");
        QTest::addColumn<QString>("file");
        // A fixed day later than all the implementation dates, so in rows using it the admission
        // date alone decides.
        const QDate now(2024, 6, 3);
        QTest::newRow("3, admitted the day before the forms")
            << 3 << kForms.addDays(-1) << now << "NewClaimWithICD.rpt";
        QTest::newRow("3, admitted on the forms' date") << 3 << kForms << now << "NewClaimForm2.rpt";
        QTest::newRow("3, the day before all case rates") << 3 << kAcr.addDays(-1) << now << "NewClaimForm2.rpt";
        QTest::newRow("3, the all-case-rates date") << 3 << kAcr << now << "NewClaimForm2ACR.rpt";
        QTest::newRow("3, no admission date") << 3 << QDate() << now << "NewClaimWithICD.rpt";
        // The server's date can hold the new layouts back: the admission is in 2014, but with the
        // server at 12/31/2009 the older file is chosen.
        QTest::newRow("3, the server the day before the forms")
            << 3 << kAcr << kForms.addDays(-1) << "NewClaimWithICD.rpt";
        // The server's date is held against the forms' date only. Once that is reached the
        // admission picks the layout, so the ACR file comes out although the server's date is
        // before all case rates.
        QTest::newRow("3, the server on the forms' date") << 3 << kAcr << kForms << "NewClaimForm2ACR.rpt";
        QTest::newRow("4, admitted the day before the forms")
            << 4 << kForms.addDays(-1) << now << "NewClaimWithICD_PrePrinted.rpt";
        QTest::newRow("4, admitted on the forms' date") << 4 << kForms << now << "NewClaimForm2_Preprinted.rpt";
        // The pre-printed format has no file of its own for all case rates; it keeps the one of
        // the new forms. Format 3 changes on this same day.
        QTest::newRow("4, the all-case-rates date") << 4 << kAcr << now << "NewClaimForm2_Preprinted.rpt";
        QTest::newRow("4, the server the day before the forms")
            << 4 << kForms << kForms.addDays(-1) << "NewClaimWithICD_PrePrinted.rpt";
        QTest::newRow("5, admitted the day before the forms")
            << 5 << kForms.addDays(-1) << now << "NewClaimMaternity.rpt";
        // The maternity layouts exist only before the forms' date. From then on format 5 uses the
        // files of format 3, and format 6 in the rows below those of format 4.
        QTest::newRow("5, the all-case-rates date") << 5 << kAcr << now << "NewClaimForm2ACR.rpt";
        QTest::newRow("6, the server the day before the forms")
            << 6 << kAcr << kForms.addDays(-1) << "NewClaimMaternity_Preprinted.rpt";
        QTest::newRow("6, admitted on the forms' date") << 6 << kForms << now << "NewClaimForm2_Preprinted.rpt";
        // Both dates are invalid on purpose: format 8 has a single file and must not depend on
        // them. A format without a layout, such as 0 below, gives an empty name.
        QTest::newRow("8, whatever the dates") << 8 << QDate() << QDate() << "NewClaimTBDotsPreprinted.rpt";
        QTest::newRow("0, no layout") << 0 << kAcr << now << "";
    }
    void claimForm2File() {
        QFETCH(int, format);
        QFETCH(QDate, admitted);
        QFETCH(QDate, server);
        QFETCH(QString, file);
        QCOMPARE(claimperiod::claimForm2File(format, admitted, server, kDates), file);
    }
};

PHIC_TEST(tst_ClaimPeriod)
#include "tst_ClaimPeriod.moc"
