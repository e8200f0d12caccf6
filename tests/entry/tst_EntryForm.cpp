// The claim entry form without widgets (entry::EntryForm): its checks in their order, the steps of a
// save and a print, and what each value of a save writes, as tables of cases, one row each.
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryForm.h"
#include "Fixture.h"
#include "Globals.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QTest>

#include <functional>

using entry::EntryForm;
using entry::EntryOptions;
using entry::EntryValues;
using entry::Step;

namespace {

/// A change made to the values (and the options) of a form before it is checked or saved.
using Change = std::function<void(EntryValues&, EntryOptions&)>;

/// The values of the stored in-patient claim 1001 with every field the checks ask for.
EntryValues validValues() {
    // Baseline that passes both checks() and checksAfterValidation(), so a row that changes one
    // field can fail only for that field. A new required field has to be filled here too, or
    // otherwise unrelated rows start to fail.
    EntryValues v;
    // Key and admission number are the same claim that the SQL of the save cases looks up as IDNum
    // = '1001'. Changing it here means changing those queries too.
    v.key = v.admissionNumber = QStringLiteral("1001");
    v.hospitalNumber = QStringLiteral("H-1");
    v.lastName = QStringLiteral("DELA CRUZ1");
    v.firstName = QStringLiteral("JUAN1");
    v.admitted = QDateTime(QDate(2024, 3, 1), QTime(8, 30));
    v.dischargeDate = QDate(2024, 3, 5);
    v.dischargeTime = QTime(14, 45);
    v.sex = QStringLiteral("M");
    v.caseCode = QStringLiteral("O");
    // Agrees with the dates above: 1 March to 5 March is 4 days. It is text, as typed, which lets
    // cases try "", blanks or "4.5".
    v.confinementDays = QStringLiteral("4");
    v.memberNumber = QStringLiteral("01-050000001-1");
    // Index into the list on the next line, so 0 hands over SSS. The transmittal category case
    // relies on this: it expects "S" although the stored claim holds another type.
    v.memberTypeIndex = 0;
    v.memberTypeNames = {QStringLiteral("SSS"), QStringLiteral("GSIS")};
    v.memberSex = QStringLiteral("M");
    v.admittingTypeCode = QStringLiteral("S");
    v.admittingTypeDescription = QStringLiteral("SSS MEMBER");
    v.admittingDiagnosis = QStringLiteral("FEVER");
    entry::DiagnosisRow first;
    first.diagnosis = QStringLiteral("PNEUMONIA");
    first.icdCode = QStringLiteral("J18.9");
    // Row 1 is a complete diagnosis and row 2 is left empty. The "all filled" case passes with
    // this, so an empty row after the first is no failure.
    v.diagnoses = {first, {}};
    v.fixedDoctors.resize(16);
    v.pbefAnswered = true;
    return v;
}

// Gives the first column of the first row as text. A missing row and a NULL get their own markers,
// so that neither can pass for an empty string: a case that expects "" fails if the record is
// gone, and one that expects "<null>" fails if a blank was written.
QString text(const QString& sql) {
    const db::Recordset rs = db::shared().query(sql);
    return rs.isEmpty()                       ? QStringLiteral("<no row>")
           : rs.isNull(rs.columns().value(0)) ? QStringLiteral("<null>")
                                              : rs.text(rs.columns().value(0));
}

}  // namespace

// Lets QTest carry a std::function in a data column: addColumn<Change>() and QFETCH(Change, ...)
// go through QVariant, which needs the type known to the meta-type system. The macro has to stand
// at global scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(Change)

class tst_EntryForm : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function and again before each data row, so no row sees the
    // globals or records of the row before. The reset comes first because everything after it
    // builds on the fresh state, and the employee has to exist before the login.
    void init() {
        fixture::resetProgram();
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
    }

    // ---------------------------------------------------------------- load

    void loadReadsTheStoredValues() {
        const QString key = entryclaims::storedInPatient();
        // Only Claim Form 1 is added here; the member and employer checked below come with the
        // stored claim. The form number gives load() a source for the member number that differs
        // from the typed one.
        fixture::insert(
            QStringLiteral("Medicare.tbMedForm1"),
            {{QStringLiteral("IDNum"), key}, {QStringLiteral("MemberNumber"), QStringLiteral("01-050000001-1")}});
        EntryForm form;
        // A value that load() has to replace. Without it the test could not tell a number that was
        // read from one that was merely left alone.
        form.values.memberNumber = QStringLiteral("TYPED");
        form.load(key);
        QVERIFY(form.hasForm1 && form.hasMember && form.hasTags);
        QCOMPARE(form.values.memberNumber, QString("01-050000001-1"));  // Claim Form 1's, not the one given
        QCOMPARE(form.values.memberLastName, QString("DELA CRUZ1"));
        QCOMPARE(form.values.employerNumber, QString("20-000001-3"));
        QVERIFY(!form.filed && !form.transmitted && !form.values.refiled);
    }

    // The counterpart of the test above: with no record to read from, load() leaves the typed
    // member number in place, raises none of the flags checked here and leaves the remarks empty
    // instead of failing.
    void loadOfAnUnknownClaimKeepsTheGivenMemberNumber() {
        EntryForm form;
        form.values.memberNumber = QStringLiteral("01-000000000-0");
        form.load(QStringLiteral("9999"));
        QVERIFY(!form.hasForm1 && !form.hasMember && !form.hasEmployer && !form.hasCaseRateCodes && !form.hasTags);
        QCOMPARE(form.values.memberNumber, QString("01-000000000-0"));
        QCOMPARE(form.values.footerRemarks, QString());
    }

    // ---------------------------------------------------------------- Claim Form 2 layout

    void printMaternityByScreen_data() {
        // Each row is one call of form2Layout(). The columns "before" and "after" are the
        // maternity flag going in and coming out, since the call both returns a layout and updates
        // that flag.
        QTest::addColumn<bool>("newFormat");
        QTest::addColumn<bool>("prePrinted");
        QTest::addColumn<int>("variant");  // 0 "#1", 1 "#2", 2 "#3", -1 none chosen
        QTest::addColumn<bool>("ticked");  // "Maternity Care Package"
        QTest::addColumn<bool>("before");  // IsMaternityPackage of an earlier print
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("after");
        // "#1" sets it on every screen
        QTest::newRow("all-case-rates pre-printed #1 package") << false << true << 0 << true << false << 6 << true;
        // With "#1" the tick alone decides the flag, whatever it was before: here it goes from
        // true to false. The tick also picks the layout: 5 printed or 6 pre-printed with the
        // package, 3 printed or 4 pre-printed without it.
        QTest::newRow("all-case-rates printed #1") << false << false << 0 << false << true << 3 << false;
        QTest::newRow("new format printed #1 package") << true << false << 0 << true << false << 5 << true;
        QTest::newRow("new format pre-printed #1") << true << true << 0 << false << true << 4 << false;
        // "#2" and "#3": the all-case-rates screen clears an earlier print's value
        QTest::newRow("all-case-rates pre-printed #2") << false << true << 1 << true << true << 9 << false;
        QTest::newRow("all-case-rates printed #3") << false << false << 2 << false << true << 12 << false;
        // No variant chosen falls to the same layout as a pre-printed "#3", 11, and the flag is
        // cleared as for "#2" and "#3" on this screen.
        QTest::newRow("all-case-rates no variant") << false << true << -1 << false << true << 11 << false;
        // the new-format screen keeps it
        QTest::newRow("new format pre-printed #2 after a package") << true << true << 1 << false << true << 9 << true;
        QTest::newRow("new format printed #2 after a package") << true << false << 1 << false << true << 10 << true;
        // The reverse of the rows that keep a true: the flag was false and the package is ticked,
        // yet it stays false. The screen keeps the old value, whichever it is, and does not take
        // over the tick.
        QTest::newRow("new format printed #3, none before") << true << false << 2 << true << false << 12 << false;
        QTest::newRow("new format pre-printed #3 after a package") << true << true << 2 << false << true << 11 << true;
    }
    void printMaternityByScreen() {
        QFETCH(bool, newFormat);
        QFETCH(bool, prePrinted);
        QFETCH(int, variant);
        QFETCH(bool, ticked);
        QFETCH(bool, before);
        QFETCH(int, layout);
        QFETCH(bool, after);
        const EntryOptions options = newFormat ? EntryOptions::newFormat() : EntryOptions::allCaseRates();
        // A changeable copy, because form2Layout() takes the flag by reference and writes its
        // result there. The layout is compared first since that line makes the call; the flag has
        // its new value only afterwards.
        bool maternity = before;
        QCOMPARE(entry::form2Layout(options, prePrinted, variant, ticked, maternity), layout);
        QCOMPARE(maternity, after);
    }

    // ---------------------------------------------------------------- checks

    void checks_data() {
        // A row expects a failure when it names a message or a focus. Rows with both empty must
        // pass all checks, so an empty message alone does not mean success.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("message");  // "" none
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("tab");
        const QString type = "Admitting Medicare/PhilHealth Type is required. It must not be blank or Non-PHIC.";
        const QString hci = "Referred HCI Informations are required.";
        const QString dx =
            "Final Diagnosis can't be blank and please indicate the complete details as per CF2 Guidelines.";
        // Most cases expect no move of the focus, so focus and tab default to "" and -1, the
        // values a failure carries when it only shows a message and marks a label.
        const auto row = [](const char* name, Change c, const QString& message, const QString& mark,
                            const QString& focus = {},
                            int tab = -1) { QTest::newRow(name) << c << message << mark << focus << tab; };
        row(
            "all filled", [](EntryValues&, EntryOptions&) {}, "", "");
        // A silent failure: there is no message and no mark, but the save is still held back and
        // the focus goes to the empty field on tab 0.
        row(
            "focus-only client: empty code",
            [](EntryValues& v, EntryOptions& o) { o.admittingTypeByFocusOnly = true, v.admittingTypeCode.clear(); }, "",
            "", "txtMedCode", 0);
        row(
            "focus-only client: empty description",
            [](EntryValues& v, EntryOptions& o) {
                o.admittingTypeByFocusOnly = true;
                v.admittingTypeDescription.clear();
            },
            "", "", "txtMedDescription", 0);
        // The same empty description as in the row before, but without admittingTypeByFocusOnly.
        // Only the option makes the description required.
        row(
            "other clients: an empty description passes",
            [](EntryValues& v, EntryOptions&) { v.admittingTypeDescription.clear(); }, "", "");
        row(
            "non-PHIC type", [](EntryValues& v, EntryOptions&) { v.admittingTypeCode = "NN"; }, type, "Frame1");
        // The comparison with "NN" is case-sensitive: the upper-case code is refused in the row
        // above, the lower-case one gets through.
        row(
            "lower-case nn passes", [](EntryValues& v, EntryOptions&) { v.admittingTypeCode = "nn"; }, "", "");
        // Wiping all values breaks many checks at once, yet one failure is reported. That it is
        // the admitting type fixes that check ahead of the others that the wiped values would
        // fail.
        row(
            "first failing check wins", [](EntryValues& v, EntryOptions&) { v = EntryValues(); }, type, "Frame1");
        row(
            "referred without accreditation code", [](EntryValues& v, EntryOptions&) { v.referred = true; },
            "Referred IHCP Accreditation Code is required.", "Label31");
        row(
            "referred with the code",
            [](EntryValues& v, EntryOptions&) {
                v.referred = true;
                v.referredAccreditationCode = "H123";
            },
            "", "");
        // Disposition 5 is the transferred patient, the same number that the save cases expect to
        // be stored as "T". It makes the referring HCI, its address and the reason required.
        row(
            "transferred, no referring HCI", [](EntryValues& v, EntryOptions&) { v.disposition = 5; }, hci,
            "lblMember4");
        // The HCI and its address are filled so that only the reason can fail, and two blanks
        // count as empty. The message is shared by these fields; the mark tells which one is
        // meant, lblMember10 here against lblMember4 above.
        row(
            "transferred, blank reason",
            [](EntryValues& v, EntryOptions&) {
                v.disposition = 5;
                v.referringHCI = "HCI";
                v.referringHCIAddress = "CEBU";
                v.referralReason = "  ";
            },
            hci, "lblMember10");
        row(
            "member number of blanks", [](EntryValues& v, EntryOptions&) { v.memberNumber = "   "; },
            "Philhealth Number is required.", "lblMemNum");
        row(
            "empty diagnosis row 1", [](EntryValues& v, EntryOptions&) { v.diagnoses[0] = {}; }, dx, "fraDx0");
        // The diagnosis text is still there, so this shows that text without an ICD code does not
        // complete row 1.
        row(
            "diagnosis without its code", [](EntryValues& v, EntryOptions&) { v.diagnoses[0].icdCode.clear(); }, dx,
            "fraDx0");
        // Row 1 may hold a procedure in place of a diagnosis. The diagnosis is emptied first, so
        // the row passes on the RVS code, the procedure, its date and a laterality mark alone.
        // Index 3 is the mark for "none", which counts as an answer.
        row(
            "complete procedure row 1",
            [](EntryValues& v, EntryOptions&) {
                v.diagnoses[0] = {};
                v.diagnoses[0].rvsCode = "47562";
                v.diagnoses[0].relatedProcedures = "LAP CHOLE";
                v.diagnoses[0].operationDate = "03/02/2024";
                v.diagnoses[0].laterality[3] = "X";
            },
            "", "");
        // The case above less its laterality mark. That one missing part makes the row incomplete
        // again, with the same message as an empty row.
        row(
            "procedure row 1 without laterality",
            [](EntryValues& v, EntryOptions&) {
                v.diagnoses[0] = {};
                v.diagnoses[0].rvsCode = "47562";
                v.diagnoses[0].relatedProcedures = "LAP CHOLE";
                v.diagnoses[0].operationDate = "03/02/2024";
            },
            dx, "fraDx0");
        row(
            "TB DOTS without the card", [](EntryValues& v, EntryOptions&) { v.tbDotsPhase = "I"; },
            "NTP Card No. is required!", "Label21");
        // Like the focus-only cases, this holds back the command without a message, and the tab
        // number tells the screen which page to bring up before it can set the focus.
        row(
            "no admitting diagnosis: the focus on tab 1",
            [](EntryValues& v, EntryOptions&) { v.admittingDiagnosis.clear(); }, "", "", "txtAdmDx", 1);
    }
    void checks() {
        QFETCH(Change, change);
        QFETCH(QString, message);
        QFETCH(QString, mark);
        QFETCH(QString, focus);
        QFETCH(int, tab);
        EntryOptions options = EntryOptions::allCaseRates();
        // The change runs on copies before the form exists, because the options are handed to the
        // constructor. A change made to them after that point would not reach the form.
        EntryValues values = validValues();
        change(values, options);
        EntryForm form(options);
        form.values = values;
        const std::optional<entry::Failure> failure = form.checks(entry::Command::Save);
        // Checked in both directions: an unexpected failure is caught as well as a missing one.
        // The early return below then keeps passing rows from reading an empty optional.
        QCOMPARE(failure.has_value(), !message.isEmpty() || !focus.isEmpty());
        if (!failure) return;
        QCOMPARE(failure->message, message);
        QCOMPARE(failure->mark, mark);
        QCOMPARE(failure->focus, focus);
        QCOMPARE(failure->tab, tab);
    }

    void checksAfterValidation_data() {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("pbefOn");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("message");
        QTest::newRow("days and PBEF given") << false << "4" << true << true << "";
        // PBEF is off in the rows about the days, so that the message can come only from the
        // confinement days.
        QTest::newRow("save: no days") << false << "" << false << true
                                       << "Unable to save. Please check (Confinement Days)!";
        QTest::newRow("save: days of blanks")
            << false << "   " << false << true << "Unable to save. Please check (Confinement Days)!";
        // The same empty days that stop a save do not stop a print; the days are asked for by
        // Command::Save only.
        QTest::newRow("print: no days asked") << true << "" << false << true << "";
        QTest::newRow("save: no PBEF answer")
            << false << "4" << true << false << "Unable to save. PBEF field is required!";
        QTest::newRow("print: no PBEF answer")
            << true << "4" << true << false << "Unable to print. PBEF field is required!";
        QTest::newRow("PBEF off: no answer needed") << false << "4" << false << false << "";
        // Days and PBEF answer are both missing, and the message about the days is expected, which
        // fixes the order of the two checks.
        QTest::newRow("save: the days before the PBEF")
            << false << "" << true << false << "Unable to save. Please check (Confinement Days)!";
    }
    void checksAfterValidation() {
        QFETCH(bool, print);
        QFETCH(QString, days);
        QFETCH(bool, pbefOn);
        QFETCH(bool, answered);
        QFETCH(QString, message);
        g().EnablePBEF = pbefOn;
        // The date is the same for each row and lies before the March 2024 stay of validValues(),
        // so EnablePBEF and the answer are what tells the rows apart.
        g().isPBEFImplementationDate = QDate(2024, 1, 1);
        EntryForm form;
        form.values = validValues();
        form.values.confinementDays = days;
        form.values.pbefAnswered = answered;
        const auto failure = form.checksAfterValidation(print ? entry::Command::Print : entry::Command::Save);
        QCOMPARE(failure ? failure->message : QString(), message);
        // The message is compared before this, so a row that expects none but gets a failure has
        // already stopped. What is left to check is that these failures are flagged as titled.
        if (failure) QVERIFY(failure->titled);
    }

    void rowsPastTheSavedOnes() {
        EntryForm form;
        // The list counts from 0 and the reported rows from 1. Index 19 is row 20, still saved in
        // full. Row 21 holds only a diagnosis and is not reported, row 22 has a laterality mark
        // and is, and the lone blank in row 24 does not count as a date. So only "22" comes back.
        form.values.diagnoses.resize(24);
        form.values.diagnoses[19].rvsCode = "1";  // row 20 is saved in full
        form.values.diagnoses[20].diagnosis = "ONLY A DIAGNOSIS";
        form.values.diagnoses[21].laterality[0] = "X";
        form.values.diagnoses[23].operationDate = " ";
        QCOMPARE(form.rowsNotSavedInFull(), QStringList{"22"});
    }

    void lateralityCodes_data() {
        QTest::addColumn<int>("marked");  // -1 none
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("code");
        QTest::newRow("left") << 0 << "X"
                              << "L";
        QTest::newRow("right") << 1 << "X"
                               << "R";
        QTest::newRow("both") << 2 << "X"
                              << "B";
        QTest::newRow("none") << 3 << "X"
                              << "N";
        QTest::newRow("a small x is no mark") << 1 << "x"
                                              << "";
        QTest::newRow("nothing marked") << -1 << ""
                                        << "";
    }
    void lateralityCodes() {
        QFETCH(int, marked);
        QFETCH(QString, mark);
        QFETCH(QString, code);
        entry::DiagnosisRow row;
        // The guard keeps -1 away from the cast: as size_t it would become a huge index far
        // outside the array.
        if (marked >= 0) row.laterality[size_t(marked)] = mark;
        QCOMPARE(row.lateralityCode(), code);
    }

    // ---------------------------------------------------------------- the steps

    void stepsInOrder() {
        const QVector<Step>& save = EntryForm::steps(entry::Command::Save);
        const QVector<Step>& print = EntryForm::steps(entry::Command::Print);
        // the hand-over and the store's save first, then the screen's own procedures
        QCOMPARE(save.mid(0, 7),
                 (QVector<Step>{Step::HandOver, Step::StoreClaim, Step::Diagnoses, Step::ConfinementInfo, Step::Doctors,
                                Step::Consent, Step::FooterRemarks}));
        // The category comes after everything else of the save. The count below, 7 + 22 + 1 = 30,
        // is the fixed start, the procedures between and this last step, so adding or dropping a
        // step has to be matched here.
        QCOMPARE(save.last(), Step::TransmittalCategory);
        QCOMPARE(save.size(), 7 + 22 + 1);
        // the print leaves out the trail, the member's sex by number, the change audit and the category
        for (Step s : {Step::QualityObjective, Step::MemberSexByNumber, Step::AuditUpdated, Step::TransmittalCategory})
            QVERIFY(!print.contains(s));
        // Only the relative order is fixed for these pairs, so other print steps may stand between
        // them.
        QVERIFY(print.indexOf(Step::RegisterPrint) < print.indexOf(Step::FooterRemarks));
        QVERIFY(print.indexOf(Step::PatientDays) < print.indexOf(Step::MarkPrinted));
        QCOMPARE(print.last(), Step::AuditPrint);
    }

    // ---------------------------------------------------------------- saves

    void saveWrites_data() {
        // Each row changes the values, saves, and then reads back one value with its own SQL. The
        // change and the expected value differ from the baseline where a case is about a typed
        // field, so an unsaved field shows up.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("value");
        const auto row = [](const char* name, Change c, const QString& sql, const QString& value) {
            QTest::newRow(name) << c << sql << value;
        };
        const auto none = [](EntryValues&, EntryOptions&) {};
        // The %1 is filled by arg() with a column or a whole expression, such as two columns
        // joined by '/'.
        const QString patient = "SELECT %1 FROM Medicare.tbMedPatient WHERE IDNum = '1001'";
        const QString info = "SELECT %1 FROM Medicare.tbMedConfinementInfo WHERE IDNum = '1001'";
        const QString actual = "SELECT %1 FROM Medicare.tbMedActual WHERE IDNum = '1001'";
        row(
            "illness code and RVS trimmed", [](EntryValues& v, EntryOptions&) { v.illnessCode = " J18 "; },
            patient.arg("IllnessCode"), "J18");
        row(
            "refiled", [](EntryValues& v, EntryOptions&) { v.refiled = true; }, patient.arg("TagRefiled"), "1");
        row(
            "footer remarks trimmed", [](EntryValues& v, EntryOptions&) { v.footerRemarks = "  SEEN "; },
            patient.arg("FooterRemarks"), "SEEN");
        row(
            "consent relationship and reason",
            [](EntryValues& v, EntryOptions&) {
                v.consentRelationship = "I";
                v.consentReason = "I";
            },
            patient.arg("AprRelCode || '/' || AprReasonCode"), "I/I");
        // The dashes are removed on both sides of the comparison: 01-050000001-1 is looked for as
        // 010500000011, so the case holds however the member's number is stored.
        row(
            "the member's sex by the number without dashes", [](EntryValues& v, EntryOptions&) { v.memberSex = "F"; },
            "SELECT Sex FROM Medicare.tbMedMember WHERE REPLACE(MemberNumber, '-', '') = '010500000011'", "F");
        row(
            "the patient's PIN without dashes", [](EntryValues& v, EntryOptions&) { v.patientPin = "12-3456-7"; },
            "SELECT Own_PHICMemberNumber FROM Patient_Data.tbMaster WHERE HospNum = 'H-1'", "1234567");
        row("the member number used by the admission", none,
            "SELECT Used_PHICMemberNumber FROM Patient_Data.tbPatient WHERE IDNum = '1001'", "010500000011");
        row(
            "admitting diagnosis trimmed", [](EntryValues& v, EntryOptions&) { v.admittingDiagnosis = "  COUGH "; },
            "SELECT AdmDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = '1001'", "COUGH");
        // One mark set out of three, at index 1, gives "AHC"; the positions of the marks matter,
        // not just their number.
        row(
            "paid-by marks", [](EntryValues& v, EntryOptions&) { v.paidBy[1] = true; }, actual.arg("PaidBy"), "AHC");
        // Text left empty has to arrive as the number 0. A NULL would be read as "<null>" by
        // text() and fail the case.
        row("an empty outside purchase is 0", none, actual.arg("DrugsOutside"), "0");
        row(
            "outside purchases with thousands", [](EntryValues& v, EntryOptions&) { v.outsideLab = "1,234.50"; },
            actual.arg("LabOutside"), "1234.5");
        row(
            "the case code on the computation", [](EntryValues& v, EntryOptions&) { v.caseCode = "C"; },
            actual.arg("CaseType"), "C");
        row(
            "transferred", [](EntryValues& v, EntryOptions&) { v.disposition = 5; }, info.arg("PatientDisposition"),
            "T");
        // With nothing chosen, -1, the save writes the same "T" as for disposition 5 in the case
        // above.
        row(
            "no disposition is transferred", [](EntryValues& v, EntryOptions&) { v.disposition = -1; },
            info.arg("PatientDisposition"), "T");
        row(
            "improved", [](EntryValues& v, EntryOptions&) { v.disposition = 0; }, info.arg("PatientDisposition"), "I");
        // One letter for each mark, in order. Only index 2 is set here and gives "ABH"; the
        // read-back test sets index 0 as well and gets "EBH". An unset mark still writes a letter,
        // so the text keeps its length.
        row(
            "newborn care letters", [](EntryValues& v, EntryOptions&) { v.newbornCare[2] = true; },
            info.arg("NewbornCarePackge"), "ABH");
        row(
            "hearing results", [](EntryValues& v, EntryOptions&) { v.rightEar = "R"; },
            info.arg("NewbornHearingScreeningTestRightEar"), "R");
        // Midnight of 1 January 1900 stands for a picker without a date. It has to be stored as
        // NULL, not as a day in 1900.
        row(
            "an empty picker is no date",
            [](EntryValues& v, EntryOptions&) { v.animalBiteDates[0] = QDateTime(QDate(1900, 1, 1), QTime(0, 0)); },
            info.arg("ABPackageDayZero"), "<null>");
        // The first entry of the list is stored as DiagID 1, and the mark at index 1 becomes "R",
        // as in lateralityCodes().
        row(
            "laterality of row 1", [](EntryValues& v, EntryOptions&) { v.diagnoses[0].laterality[1] = "X"; },
            "SELECT Laterality FROM Medicare.tbMedDiagnosis WHERE IDNum = '1001' AND DiagID = 1", "R");
        // Two things are needed: the option switches the step on, and transmittalOption gives the
        // letter. A chosen option is taken ahead of the member type, as the next case shows by
        // leaving it out and getting "S".
        row(
            "transmittal category: the option chosen",
            [](EntryValues& v, EntryOptions& o) {
                o.transmittalCategory = true;
                v.transmittalOption = "P";
            },
            patient.arg("COALESCE(TransMemberType, '')"), "P");
        // the claim holds GSIS; SSS is handed over
        row(
            "transmittal category: the member type handed over",
            [](EntryValues&, EntryOptions& o) { o.transmittalCategory = true; },
            patient.arg("COALESCE(TransMemberType, '')"), "S");
        // COALESCE makes a NULL and an empty text the same here, since either means that no
        // category was written.
        row("no transmittal category without the option", none, patient.arg("COALESCE(TransMemberType, '')"), "");
        // text() reads only the first row, so ORDER BY LogID makes this the oldest log entry: the
        // update has to be the first one written.
        row("the audit row", none, "SELECT Remarks FROM Medicare.tbMedLogs ORDER BY LogID",
            "Data Entry: Updated 1001 Data");
    }
    void saveWrites() {
        QFETCH(Change, change);
        QFETCH(QString, sql);
        QFETCH(QString, value);
        const QString key = entryclaims::storedInPatient();
        // A history with a different diagnosis is laid down first, so "COUGH" in the result can
        // come only from the save.
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                        {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
        // The saves in these tests run on a claim that has been opened first; the step is checked
        // on its own so that a failed opening is not mistaken for a failed save.
        QVERIFY(ClaimLibrary().OpenClaim(key));
        EntryOptions options = EntryOptions::allCaseRates();
        EntryValues values = validValues();
        change(values, options);
        EntryForm form(options);
        form.values = values;
        // The caller owns the transaction. save() works inside it, and the commit below is left to
        // the caller, who can then keep or drop all steps together.
        db::Transaction t(db::shared(), QStringLiteral("tst_EntryForm"), db::Transaction::Allocation);
        form.save(t);
        t.commit();
        QVERIFY(form.storeSaved());
        QVERIFY(form.notices().isEmpty());
        QCOMPARE(text(sql), value);
    }

    // What a save writes of the confinement information and the consent, the loads read back.
    void aSaveIsReadBackByTheLoads() {
        const QString key = entryclaims::storedInPatient();
        QVERIFY(ClaimLibrary().OpenClaim(key));
        EntryForm form;
        // A reference into the form, so the lines below change what save() will write. Fields not
        // named here keep the values of validValues().
        EntryValues& v = form.values = validValues();
        v.referred = true;
        v.referredAccreditationCode = QStringLiteral("H-77");
        v.disposition = 2;
        v.privateAccommodation = true;
        v.procedures[8] = true;
        v.procedureDates[8] = QStringLiteral("03/02/2024");
        v.essentialNewbornCare[4] = true;
        v.tbDotsPhase = QStringLiteral("M");
        v.ntpCardNumber = QStringLiteral("NTP-1");
        v.newbornCare = {true, false, true};
        v.rightEar = QStringLiteral("P");
        v.animalBiteDates[1] = QDateTime(QDate(2024, 3, 3), QTime(0, 0));
        v.paidBy = {true, false, true};
        v.outsideDrugs = QStringLiteral("1,250.50");
        v.consentSigned = QDateTime(QDate(2024, 3, 4), QTime(9, 15));
        v.consentRelationship = QStringLiteral("O");
        v.consentRelationshipText = QStringLiteral("NEPHEW");
        v.consentReason = QStringLiteral("I");
        {
            // The block ends the transaction before anything is loaded, so the values below are
            // read from committed data.
            db::Transaction t(db::shared(), QStringLiteral("tst_EntryForm"), db::Transaction::Allocation);
            form.save(t);
            t.commit();
        }
        // A new form, so that what is compared below comes from the loads and cannot be left over
        // from the form that was saved.
        EntryForm back;
        back.loadConfinementInfo(key);
        back.loadConsent(key);
        QVERIFY(back.hasConfinementInfo && back.hasComputation && back.hasConsent);
        const EntryValues& b = back.values;
        QVERIFY(b.referred && !b.notReferred);
        QCOMPARE(b.referredAccreditationCode, QString("H-77"));
        QCOMPARE(b.disposition, 2);
        QVERIFY(b.privateAccommodation);
        QVERIFY(b.procedures[8] && !b.procedures[0]);
        QCOMPARE(b.procedureDates[8], QString("03/02/2024"));
        QVERIFY(b.essentialNewbornCare[4] && !b.essentialNewbornCare[3]);
        QCOMPARE(b.tbDotsPhase, QString("M"));
        // The stored letters are kept as text and also turned back into marks: "EBH" has to give
        // true, false, true on the next line.
        QCOMPARE(b.newbornPackage, QString("EBH"));
        QCOMPARE(b.newbornCare, (std::array<bool, 3>{true, false, true}));
        QCOMPARE(b.rightEar, QString("P"));
        QCOMPARE(b.animalBiteDates[1].date(), QDate(2024, 3, 3));
        // A picker that was never filled comes back as an invalid date, not as some default day.
        QVERIFY(!b.animalBiteDates[0].isValid());
        QCOMPARE(b.paidBy, (std::array<bool, 3>{true, false, true}));
        // Amounts pass through a number, so they return in its plain form: "1,250.50" was typed
        // and "1250.5" comes back. The lab amount below was left empty and comes back as "0".
        QCOMPARE(b.outsideDrugs, QString("1250.5"));
        QCOMPARE(b.outsideLab, QString("0"));
        QCOMPARE(b.consentSigned, QDateTime(QDate(2024, 3, 4), QTime(9, 15)));
        QCOMPARE(b.consentRelationship, QString("O"));
        QCOMPARE(b.consentRelationshipText, QString("NEPHEW"));
        QCOMPARE(b.consentReason, QString("I"));
    }

    // A failing step stops the save; the caller's rollback leaves nothing of it.
    void aFailingStepRaises() {
        const QString key = entryclaims::storedInPatient();
        QVERIFY(ClaimLibrary().OpenClaim(key));
        EntryForm form;
        form.values = validValues();
        form.values.illnessCode = QStringLiteral("J18");  // written before the days
        // Not a whole number of days, which makes a later step raise. The illness code above is
        // already written by then, so the test has something to see undone.
        form.values.confinementDays = QStringLiteral("4.5");
        // Switches on the editing of the patient's days, so that the bad value is put to use
        // during this save.
        g().IsAllowEditPatientDays = true;
        {
            db::Transaction t(db::shared(), QStringLiteral("tst_EntryForm"), db::Transaction::Allocation);
            // The transaction is left without a commit when the block ends, and that is what takes
            // back the steps already done.
            QVERIFY_THROWS_EXCEPTION(std::exception, form.save(t));
        }
        // Tells that the store's own save had gone through before the failing step. It is the
        // form's memory of the run and stays true after the rollback, so it does not prove that
        // anything is in the database.
        QVERIFY(form.storeSaved());
        // An empty text proves two things: "J18" is gone, and the claim's row is still there,
        // since a missing row would be read as "<no row>".
        QCOMPARE(text("SELECT COALESCE(IllnessCode, '') FROM Medicare.tbMedPatient WHERE IDNum = '1001'"), QString());
    }
};

// The moc output is included below because a class with Q_OBJECT that is declared in a .cpp file
// needs its generated code in the same file.
PHIC_TEST(tst_EntryForm)
#include "tst_EntryForm.moc"
