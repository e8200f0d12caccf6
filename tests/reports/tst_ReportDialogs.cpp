// The report dialogs: each report type's plan (statements in order, target window and number, properties,
// clearing) as a table, and the dialogs run through the host against the database: work rows present
// while the viewer is open and gone after it, a failure that ends the click without a message, the
// items whose viewer has no report, the follow-on payment window, the description box, the previous
// month's check and the starting number. Their procedures' work rows: tst_ReportWorkRows.cpp.
#include "Child.h"
#include "Connection.h"
#include "DialogPlans.h"
#include "Fixture.h"
#include "Globals.h"
#include "Procedures.h"
#include "ReportsFixture.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "UserSetting.h"
#include "frmReport.h"
#include "frmReportList.h"
#include "frmReportLog.h"
#include "frmReportOthers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

namespace {
// The screen's controls, found by their object names.
QRadioButton* OptAll(const QObject* w) { return child::of<QRadioButton>(w, "OptAll"); }
QCheckBox* chkViewAll(const QObject* w) { return child::of<QCheckBox>(w, "chkViewAll"); }
QGroupBox* fraType(const QObject* w) { return child::of<QGroupBox>(w, "fraType"); }
QGroupBox* frmDescription(const QObject* w) { return child::of<QGroupBox>(w, "frmDescription"); }
QGroupBox* frmRefnum(const QObject* w) { return child::of<QGroupBox>(w, "frmRefnum"); }
QPlainTextEdit* txtDescription(const QObject* w) { return child::of<QPlainTextEdit>(w, "txtDescription"); }
QLineEdit* txtNumber(const QObject* w) { return child::of<QLineEdit>(w, "txtNumber"); }
QLineEdit* txtPrevious(const QObject* w) { return child::of<QLineEdit>(w, "txtPrevious"); }
}  // namespace

namespace database::procedures {
// These two registration functions are declared here by hand, so name, namespace and parameter
// must match their definitions exactly. A mismatch still compiles and shows up only when the
// program is linked.
void registerReportWorkRows(db::ProcedureRegistry& r);
void registerPaymentStatus(db::ProcedureRegistry& r);
}  // namespace database::procedures

using namespace reports;

namespace {

// The fixed period that the plan tests hand to the plan functions. Both days lie in March 2024, so
// texts made from the end date read "March 2024".
const QDate S(2024, 3, 1), E(2024, 3, 15);

// Joins the arguments' text with commas in the order they are passed. A list of start, end and
// user gives "03/01/2024,03/15/2024,U1"; an empty list gives an empty text.
QString args(const QVariantList& values) {
    QStringList out;
    for (const QVariant& v : values) out << v.toString();
    return out.join(QLatin1Char(','));
}

// Keeps the statements in the order in which the plan holds them, so a comparison of the text also
// checks that order. No statements give an empty text, which is why a plan without preparation
// reads "prep:|".
QString statements(const QList<Statement>& list) {
    QStringList out;
    for (const Statement& s : list) out << s.procedure + QLatin1Char('(') + args(s.args) + QLatin1Char(')');
    return out.join(QLatin1Char(';'));
}

/// "target number|name=value;...|prep:...|clear:...|hourglass or default"; "none" for an empty plan.
QString describe(const ReportPlan& p) {
    // An empty plan gets a word of its own; otherwise it would read like a plan with a blank
    // target and the number 0.
    if (p.isEmpty()) return QStringLiteral("none");
    QStringList props;
    // The properties come out in key order, capitals before small letters. The expected texts must
    // follow that order: EndDate before StartDate, and intPatientType or strtype after both.
    // WhatReport is left out because it stands next to the target.
    for (auto it = p.properties.begin(); it != p.properties.end(); ++it)
        if (it.key() != QLatin1String("WhatReport")) props << it.key() + QLatin1Char('=') + it.value().toString();
    // A plan that sets no WhatReport shows the number 0, because an invalid value converts to 0;
    // "frmStatusofClaims 0" comes about this way. The six texts go in with one call of arg(), so a
    // percent sign inside a value is not taken for a placeholder.
    return QStringLiteral("%1 %2|%3|prep:%4|clear:%5|%6")
        .arg(p.target, QString::number(p.properties.value(QStringLiteral("WhatReport")).toInt()),
             props.join(QLatin1Char(';')), statements(p.prepare), statements(p.clear),
             p.hourglass ? QStringLiteral("hourglass") : QStringLiteral("default"));
}

// The period as describe() prints it: in key order, so the end date stands first.
const QString kPeriod = QStringLiteral("EndDate=03/15/2024;StartDate=03/01/2024");

// Adds a claim's patient row: admitted at 8:00 three days before the discharge day and discharged
// at 10:00. The hospital number is the id with an "H" in front.
void claim(const QString& id, const QDate& discharged, double claimed,
           const QString& memberType = QStringLiteral("1")) {
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", id},
                                              {"HospNum", "H" + id},
                                              {"LastName", "PATIENT"},
                                              {"FirstName", id},
                                              {"MemberType", memberType},
                                              {"AdmDate", QDateTime(discharged.addDays(-3), QTime(8, 0))},
                                              {"DcrDate", QDateTime(discharged, QTime(10, 0))}});
    // The whole claimed amount goes into one field, the room and board. With an amount of 0 or
    // less there is no row in this table, and the claim consists of its patient row.
    if (claimed > 0) fixture::insert("Medicare.tbMedActual", {{"IDNum", id}, {"MedRoomBoard", claimed}});
}

// Returns the first column of the result, one trimmed text per row, and an empty list when there
// are no rows. The values are bound to the question marks of the statement.
QStringList column(const QString& sql, const QVariantList& values = {}) {
    const db::Recordset rs = db::shared().query(sql, values);
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << rs.at(i, 0).toString().trimmed();
    return out;
}

// The number of work rows a user has in a table. The table's name is put into the statement's
// text, since a name cannot be bound as a value; the user is bound. An empty result would count as
// 0.
int count(const QString& table, const QString& user) {
    return column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UserID = ?").arg(table), {user}).value(0).toInt();
}

/// A stand-in viewer: a screen the host can show and a test can script.
void standInViewer(const QString& name) {
    // The factory holds its own copy of the name, because it runs later, when the host makes the
    // screen, and the caller's text may be gone by then.
    ui::screens().registerScreen(name, [name] {
        auto* s = new ui::Screen;
        s->setObjectName(name);
        return s;
    });
}

}  // namespace

// Two kinds of tests stand side by side. The plan tests call the plan functions directly and
// compare the text from describe(), so they need no dialog. The others open the real dialogs
// through the host and read what was asked for from its list of requests and from the recorder of
// messages. Qt Test runs init() before each test and before each row of a table, so a row cannot
// build on the one before it.
class tst_ReportDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reportsfixture::start();
        database::procedures::registerReportWorkRows(db::ProcedureRegistry::instance());
        database::procedures::registerPaymentStatus(db::ProcedureRegistry::instance());
        // These four names are the targets that the plans below open. The dialogs themselves are
        // not replaced; they are the ones under test.
        for (const char* v : {"frmView", "frmView2", "frmView3", "frmStatusofClaims"}) standInViewer(QLatin1String(v));
    }

    // ---- the description ----

    void description_data() {
        // The answer is one text that holds the description, a dash and the report's name, in that
        // order. The row's expected name and text are the two parts.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("split") << "Claims of the period-Claims Report"
                               << "Claims Report"
                               << "Claims of the period";
        // The cut is at the first dash, so later dashes belong to the name: "A-B-N" gives the text
        // "A" and the name "B-N", not "A-B" and "N".
        QTest::newRow("first dash") << "A-B-N"
                                    << "B-N"
                                    << "A";
        // Without a dash nothing is lost: the whole answer is the text, and the name falls back to
        // "Report Name".
        QTest::newRow("no dash") << "The whole text"
                                 << "Report Name"
                                 << "The whole text";
        // "0" has no dash either, yet it must not come out as the text "0". It stands for a
        // missing row and leaves the text empty, like an empty answer.
        QTest::newRow("no row") << "0"
                                << "Report Name"
                                << "";
        QTest::newRow("empty") << ""
                               << "Report Name"
                               << "";
    }
    void description() {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The parentheses keep the comma inside the braces from being read as a separator of the
        // macro's arguments.
        QCOMPARE(splitDescription(answer), (Description{name, text}));
    }

    // ---- the general dialog ----

    void others_data() {
        // The rows differ in the report type alone; others() gives each of them the same inputs.
        // With the loops below, the table covers the types 0 to 52, of which 0, 33 and 52 have an
        // empty plan.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        const QString p = kPeriod;
        // The preparation takes start, end and user, while the clearing takes the user alone. The
        // viewer also gets the user, so it can pick out that user's rows.
        QTest::newRow("1 prepares and clears") << 1
                                               << "frmView2 31|" + p +
                                                      ";UserID=U1|prep:MedicRep_DailyMedicare(03/01/2024,03/15/"
                                                      "2024,U1)|clear:MedicRep_DeleteDailyMedicare(U1)"
                                                      "|hourglass";
        // The same viewer, number and properties as type 1, but with no statement before or after
        // it.
        QTest::newRow("2") << 2 << "frmView2 31|" + p + ";UserID=U1|prep:|clear:|hourglass";
        // Type 4 fills its rows with another procedure than type 1 but clears them with the same
        // one.
        QTest::newRow("4 prepares the actual rows")
            << 4
            << "frmView 12|" + p +
                   ";UserID=U1|prep:MedicRep_DailyMedicareActual(03/01/2024,03/15/2024,U1)|clear:"
                   "MedicRep_DeleteDailyMedicare(U1)|hourglass";
        QTest::newRow("6 patient type") << 6 << "frmView 16|" + p + ";intPatientType=3|prep:|clear:|hourglass";
        // The claim status window has no report number, hence the 0, and it opens with the pointer
        // left at the default.
        QTest::newRow("12 claim status") << 12 << "frmStatusofClaims 0|" + p + "|prep:|clear:|default";
        // The types 13, 15, 16 and 17 share report 49 and differ in two properties. ReportType 1
        // goes with the caption of untransmitted claims and 2 with that of unprinted ones. Title
        // is 1 for the types 13 and 15 and 2 for 16 and 17.
        QTest::newRow("13") << 13
                            << "frmView 49|CaptionName=UNTRANSMITTED CLAIMS;EndDate=03/15/2024;ReportType=1;"
                               "StartDate=03/01/2024;Title=1|prep:|clear:|hourglass";
        QTest::newRow("16") << 16
                            << "frmView 49|CaptionName=UNPRINTED CLAIMS;EndDate=03/15/2024;ReportType=2;"
                               "StartDate=03/01/2024;Title=2|prep:|clear:|hourglass";
        // Month carries the end date in full, not a month's name. The types 21, 22 and 23 hand on
        // ReportType 1, 2 and 3.
        QTest::newRow("21 month") << 21
                                  << "frmView 68|EndDate=03/15/2024;Month=03/15/2024;ReportType=1;StartDate=03/01/"
                                     "2024|prep:|clear:|hourglass";
        QTest::newRow("25 pointer left alone")
            << 25 << "frmView 70|EndDate=03/15/2024;ReportType=2;StartDate=03/01/2024|prep:|clear:|default";
        QTest::newRow("29 always hemodialysis")
            << 29
            << "frmView2 19|EndDate=03/15/2024;IdNum=2403000101;StartDate=03/01/2024;Title=HEMODIALYSIS "
               "REPORTS;strtype=1|prep:|clear:|hourglass";
        // This type hands on the period alone, like those of the loop below, but it leaves the
        // pointer at the default and so needs a row of its own.
        QTest::newRow("32") << 32 << "frmView3 1|" + p + "|prep:|clear:|default";
        QTest::newRow("33 nothing") << 33 << "none";
        QTest::newRow("37") << 37 << "frmView3 5|" + p + "|prep:|clear:|hourglass";
        QTest::newRow("39 member index")
            << 39 << "frmView3 7|EndDate=03/15/2024;ReportType=3;StartDate=03/01/2024|prep:|clear:|hourglass";
        QTest::newRow("43")
            << 43 << "frmView3 20|EndDate=03/15/2024;PatientType=5;StartDate=03/01/2024|prep:|clear:|hourglass";
        // The types 44 and 45 open the same report with different member type values. This one
        // sends the place in the list counted from one: index 2 becomes 3.
        QTest::newRow("44 position") << 44
                                     << "frmView 74|" + p +
                                            ";strMedicareType=3;strPatientType=A|prep:|clear:|hourglass";
        // Here the member type's code goes out unchanged, so the code 2 stays 2. With the same
        // inputs, the 3 of type 44 and the 2 of this row tell the two sources apart.
        QTest::newRow("45 name code") << 45
                                      << "frmView 74|" + p +
                                             ";strMedicareType=2;strPatientType=A|prep:|clear:|hourglass";
        // The number is entered as "  PKG-01 " in the inputs and must arrive without its blanks.
        // The types 48 and 49 hand on no period at all.
        QTest::newRow("48 refnum trimmed")
            << 48 << "frmView2 35|ReportType=0;mvarPackageRefnum=PKG-01|prep:|clear:|hourglass";
        QTest::newRow("50")
            << 50 << "frmView2 37|EndDate=03/15/2024;ReportType=0;StartDate=03/01/2024|prep:|clear:|hourglass";
        QTest::newRow("51") << 51 << "frmView 79|" + p + ";UserID=U1|prep:|clear:|hourglass";
        // The rows that hand on the period alone.
        const struct {
            // A report type and its viewer with the report number, written as describe() prints
            // them.
            int type;
            const char* target;
        } periodOnly[] = {{3, "frmView 9"},    {5, "frmView 13"},   {8, "frmView 28"},   {9, "frmView 32"},
                          {10, "frmView 33"},  {11, "frmView 36"},  {19, "frmView 59"},  {20, "frmView 63"},
                          {26, "frmView 71"},  {27, "frmView2 12"}, {30, "frmView2 20"}, {31, "frmView2 21"},
                          {34, "frmView3 2"},  {35, "frmView3 3"},  {36, "frmView3 4"},  {41, "frmView3 10"},
                          {42, "frmView2 32"}, {46, "frmView2 33"}, {47, "frmView2 34"}};
        // Each row is named after its type number, so a failure names the type. Apart from the
        // target the expected text is the same: the period, no statements, the hourglass.
        for (const auto& r : periodOnly)
            QTest::addRow("%d", r.type) << r.type << QLatin1String(r.target) + "|" + p + "|prep:|clear:|hourglass";
        QTest::newRow("7") << 7 << "frmView 19|" + p + ";intPatientType=3|prep:|clear:|hourglass";
        QTest::newRow("14") << 14 << "frmView 47|" + p + ";Title=UNTAGGED CLAIMS|prep:|clear:|hourglass";
        QTest::newRow("15") << 15
                            << "frmView 49|CaptionName=UNPRINTED CLAIMS;EndDate=03/15/2024;ReportType=2;"
                               "StartDate=03/01/2024;Title=1|prep:|clear:|hourglass";
        QTest::newRow("17") << 17
                            << "frmView 49|CaptionName=UNTRANSMITTED CLAIMS;EndDate=03/15/2024;ReportType=1;"
                               "StartDate=03/01/2024;Title=2|prep:|clear:|hourglass";
        QTest::newRow("18") << 18
                            << "frmView 50|EndDate=03/15/2024;ReportType=3;StartDate=03/01/2024|prep:|clear:|hourglass";
        // ReportType is the type less 20, so 22 gives 2 and 23 gives 3.
        for (int type : {22, 23})
            QTest::addRow("%d", type) << type
                                      << QStringLiteral(
                                             "frmView 68|EndDate=03/15/2024;Month=03/15/2024;ReportType=%1;"
                                             "StartDate=03/01/2024|prep:|clear:|hourglass")
                                             .arg(type - 20);
        QTest::newRow("24") << 24
                            << "frmView 70|EndDate=03/15/2024;ReportType=1;StartDate=03/01/2024|prep:|clear:|default";
        QTest::newRow("28") << 28 << "frmView2 5|" + p + ";Title=UNRECEIVED CLAIMS|prep:|clear:|hourglass";
        // Here the report number is the type less 32: 38 opens report 6 and 40 opens report 8.
        // Type 39, with report 7, stands above.
        for (int type : {38, 40})
            QTest::addRow("%d", type) << type
                                      << QStringLiteral(
                                             "frmView3 %1|EndDate=03/15/2024;ReportType=3;StartDate=03/01/2024|"
                                             "prep:|clear:|hourglass")
                                             .arg(type - 32);
        QTest::newRow("49") << 49 << "frmView2 36|ReportType=0;mvarPackageRefnum=PKG-01|prep:|clear:|hourglass";
        // The types just outside the range on either side must give an empty plan, not fall into a
        // neighbour's.
        QTest::newRow("0 nothing") << 0 << "none";
        QTest::newRow("52 nothing") << 52 << "none";
    }
    // The inputs are filled completely whatever the type, so an expected text also shows what a
    // plan leaves out: type 3, for example, gets a user and a patient type and hands on neither.
    void others() {
        QFETCH(int, type);
        QFETCH(QString, expected);
        others::Inputs in;
        in.reportType = type;
        in.start = S;
        in.end = E;
        in.user = QStringLiteral("U1");
        in.patientTypeNumber = 3;
        in.patientClass = QStringLiteral("A");
        in.memberTypeIndex = 2;
        in.memberTypeCode = 2;
        in.idNum = QStringLiteral("2403000101");
        in.patientType = 5;
        // The blanks are there for the types 48 and 49, whose expected texts hold the number
        // without them.
        in.refnum = QStringLiteral("  PKG-01 ");
        QCOMPARE(describe(others::plan(in)), expected);
    }

    void othersInputs() {
        QCOMPARE(others::memberTypeCode(QStringLiteral("GSIS"), 0), 2);
        QCOMPARE(others::memberTypeCode(QStringLiteral("SELF-EMPLOYED"), 0), 7);
        // The second argument is the code held so far. A name that is not known returns it, so
        // "PRIVATE" with 5 stays 5, while "GSIS" gives 2 whatever was held.
        QCOMPARE(others::memberTypeCode(QStringLiteral("PRIVATE"), 5), 5);  // no match keeps the code
        // The number is the list index plus one, so 3 gives 4. An index of -1, nothing chosen,
        // would come to 0 by that rule but gives 1 like the first entry.
        QCOMPARE(others::patientTypeNumber(-1), 1);
        QCOMPARE(others::patientTypeNumber(3), 4);
        QCOMPARE(others::caption(13), QStringLiteral("Patients With Medicare Claims"));
        // A type without a caption of its own gives a null text, not a default caption.
        QCOMPARE(others::caption(7), QString());
    }

    // ---- the logbooks ----

    void logbook_data() {
        // The dialog is given as a number and turned into a logbook::Kind by a cast. The rows of 0
        // expect report 7, that of 1 report 34, and those of 2 the reports 25 and 26.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("part2");
        QTest::addColumn<QString>("expected");
        // The blank after the equals sign belongs to the value: monthText() starts its text with
        // one.
        const QString month = QStringLiteral("Month= March 2024;");
        // The order matters: the user's old rows go first and the new ones come after, since a
        // deletion after the filling would take the new rows too. Nothing is cleared once the
        // viewer has closed, so the rows stay until the next run.
        QTest::newRow("laboratory: clear, then fill")
            << 0 << 1 << false
            << "frmView 7|EndDate=03/15/2024;" + month +
                   "ReportType=1;StartCount=007;StartDate=03/01/2024|prep:MedicRep_DeleteLabLogBook(U1);"
                   "MedicRep_LabLogBook(03/01/2024,03/15/2024,U1)|clear:|hourglass";
        QTest::newRow("x-ray")
            << 0 << 2 << false
            << "frmView 7|EndDate=03/15/2024;" + month +
                   "ReportType=2;StartCount=007;StartDate=03/01/2024|prep:MedicRep_DeleteXrayLogBook(U1);"
                   "MedicRep_XrayLogBook(03/01/2024,03/15/2024,U1)|clear:|hourglass";
        // Type 3 has a single statement, with no separate deletion before it, and its procedure is
        // named with the database and owner in front.
        QTest::newRow("operating room: one statement")
            << 0 << 3 << false
            << "frmView 7|EndDate=03/15/2024;" + month +
                   "ReportType=3;StartCount=007;StartDate=03/01/2024|prep:Medicare.dbo.MedicRep_OrLogBook(03/01/2024,"
                   "03/15/2024,U1)|clear:|hourglass";
        QTest::newRow("log kind 4 nothing") << 0 << 4 << false << "none";
        QTest::newRow("emergency room")
            << 1 << 2 << false
            << "frmView 34|EndDate=03/15/2024;" + month +
                   "ReportType=2;StartCount=007;StartDate=03/01/2024|prep:|clear:|hourglass";
        // The rows of dialog 2 hand on a signatory and no Month.
        QTest::newRow("insurer detailed") << 2 << 1 << false
                                          << "frmView 25|EndDate=03/15/2024;ReportType=1;Signatory=DR. REYES;"
                                             "StartCount=007;StartDate=03/01/2024|prep:|clear:|hourglass";
        // With the second part wanted, the summary opens report 26 instead of 25 and adds
        // PreviousMonth. ReportType goes out as 0, although the dialog's own type is 2.
        QTest::newRow("insurer summary part 2")
            << 2 << 2 << true
            << "frmView 26|EndDate=03/15/2024;PreviousMonth=12;ReportType=0;Signatory=DR. REYES;StartCount=007;"
               "StartDate=03/01/2024|prep:|clear:|hourglass";
    }
    void logbook() {
        QFETCH(int, dialog);
        QFETCH(int, type);
        QFETCH(bool, part2);
        QFETCH(QString, expected);
        logbook::Inputs in;
        // The cast ties the table to the values of the enumerators: a change of their order would
        // send the rows to other dialogs' plans.
        in.dialog = logbook::Kind(dialog);
        in.reportType = type;
        in.start = S;
        in.end = E;
        in.user = QStringLiteral("U1");
        // The number passes through startCount() first, and "007" comes back with its zeros, which
        // the expected texts hold as well.
        in.startNumber = logbook::startCount(QStringLiteral("007"));
        in.part2 = part2;
        in.previousMonth = 12;
        in.signatory = QStringLiteral("DR. REYES");
        QCOMPARE(describe(logbook::plan(in)), expected);
    }

    // A text of zeros or blanks, or an empty one, becomes "1", whatever its length. Another number
    // stays the text it was, with its leading zeros. The 20 digits are more than a signed 64-bit
    // number can hold, so the value must not pass through one.
    void logbookNumbers() {
        for (const char* zero : {"", "0", "000", " ", "00000000000000000000000"})
            QCOMPARE(logbook::startCount(QLatin1String(zero)), QStringLiteral("1"));
        QCOMPARE(logbook::startCount(QStringLiteral("007")), QStringLiteral("007"));
        QCOMPARE(logbook::startCount(QStringLiteral("12345678901234567890")), QStringLiteral("12345678901234567890"));
        // The day does not matter: 2 March gives the same text as any other day of that month,
        // with the blank in front.
        QCOMPARE(logbook::monthText(QDate(2024, 3, 2)), QStringLiteral(" March 2024"));  // the end date alone
    }

    // ---- the logbook dialog of ZUH and the daily dialog ----

    void numberedLogAndDaily() {
        // An empty starting number and a page count of letters both go out as 0. This differs from
        // the logbooks above, where an empty starting number becomes "1".
        QCOMPARE(
            describe(numberedlog::plan(1, S, E, QString(), QStringLiteral("abc"), true)),
            "frmView 34|EndDate=03/15/2024;PageCount=0;ReportType=3;StartCount=0;StartDate=03/01/2024|prep:|clear:|"
            "hourglass");
        // The starting number is passed on as typed, so the blank in front of " 12" survives and
        // stands after the equals sign in the expected text.
        QCOMPARE(describe(numberedlog::plan(2, S, E, QStringLiteral(" 12"), QStringLiteral("3"), false)),
                 "frmView 69|EndDate=03/15/2024;PageCount=3;ReportType=2;RevenueID=LB;StartCount= 12;StartDate=03/01/"
                 "2024|prep:|clear:|hourglass");
        // Type 4 drops both counts: the "5" given here appears nowhere in the plan.
        QCOMPARE(
            describe(numberedlog::plan(4, S, E, QStringLiteral("5"), QString(), true)),
            QStringLiteral("frmView2 36|EndDate=03/15/2024;ReportType=4;StartDate=03/01/2024|prep:|clear:|hourglass"));
        QCOMPARE(numberedlog::caption(2, false), QStringLiteral("Lab LogBook Out Patient"));
        QCOMPARE(describe(daily::plan(6, S, QStringLiteral("U1"))),
                 QStringLiteral("frmView 94|StartDate=03/01/2024|prep:|clear:|hourglass"));
        // Type 4 clears the user's rows after the viewer but prepares none. It opens report 12,
        // the same one as type 4 of the general dialog.
        QCOMPARE(
            describe(daily::plan(4, S, QStringLiteral("U1"))),
            QStringLiteral("frmView 12|StartDate=03/01/2024;UserID=U1|prep:|clear:MedicRep_DeleteDailyMedicare(U1)|"
                           "hourglass"));
        QCOMPARE(describe(daily::plan(1, S, QStringLiteral("U1"))),
                 QStringLiteral("frmView3 23|StartDate=03/01/2024;UserID=U1|prep:|clear:|hourglass"));
        // A type without a report in this dialog gives an empty plan.
        QCOMPARE(describe(daily::plan(2, S, QStringLiteral("U1"))), QStringLiteral("none"));
    }

    // ---- the payment status and aging dialog ----

    void status_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("updated");
        QTest::addColumn<bool>("viewAll");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("expected");
        // The places stand for the agency, the member type sent to the viewer, the report type,
        // the preparation and the clearing. The member type appears a second time inside the
        // preparation, and the rows below show that the two can differ.
        const QString first =
            "frmView 5|Agency=%1;Category=2;EndDate=03/15/2024;MedicType=%2;PatientName=I;ReportType=%3;"
            "StartDate=03/01/2024|prep:%4|clear:%5|hourglass";
        const QString clear = "MedicRep_DeleteUnderPaid(U1)";
        // The inputs choose index 1 of the member types, which becomes the code 2 for both the
        // procedure and the viewer.
        QTest::newRow("1 plain") << 1 << false << false << "WAM"
                                 << first.arg("GSIS", "2", "1", "MedicRep_GetUnderPaid(03/01/2024,03/15/2024,2,U1)",
                                              clear);
        // With all types wanted at this client, the viewer gets 0 while the procedure still gets
        // the code 2.
        QTest::newRow("1 all at FOY: member code to the procedure, 0 to the viewer")
            << 1 << false << true << "FOY"
            << first.arg("ALL", "0", "1", "MedicRep_GetUnderPaidAll(03/01/2024,03/15/2024,2,U1)", clear);
        // The same choice at another client: the agency reads ALL, but the viewer keeps the code
        // 2.
        QTest::newRow("1 all elsewhere: the code to the viewer")
            << 1 << false << true << "WAM"
            << first.arg("ALL", "2", "1", "MedicRep_GetUnderPaidAll(03/01/2024,03/15/2024,2,U1)", clear);
        // Here it is the other way round from the row at FOY: the procedure gets 0 and the viewer
        // the code 2.
        QTest::newRow("2 updated all: 0 for every type")
            << 2 << true << true << "WAM"
            << first.arg("ALL", "2", "2", "MedicRep_GetOverPaidUpdated(03/01/2024,03/15/2024,0,U1)", clear);
        // This client has a viewer and number of its own for type 4. The statements are built as
        // elsewhere, and the row after this one shows the usual target.
        QTest::newRow("4 at TANOK: third viewer")
            << 4 << false << true << "TANOK"
            << "frmView3 21|Agency=ALL;Category=2;EndDate=03/15/2024;MedicType=2;PatientName=I;ReportType=4;"
               "StartDate=03/01/2024|prep:MedicRep_GetUnPaidAll(03/01/2024,03/15/2024,2,U1)|clear:" +
                   clear + "|hourglass";
        QTest::newRow("4 at WAM") << 4 << false << false << "WAM"
                                  << first.arg("GSIS", "2", "4", "MedicRep_GetUnPaid(03/01/2024,03/15/2024,2,U1)",
                                               clear);
        // Nothing is prepared for type 5, yet the user's rows are cleared afterwards. Type 6 does
        // neither, so the two must not be merged.
        QTest::newRow("5 no rows, cleared") << 5 << false << false << "WAM" << first.arg("GSIS", "2", "5", "", clear);
        QTest::newRow("6 not cleared") << 6 << false << false << "WAM" << first.arg("GSIS", "2", "6", "", "");
        // At this client the types 14 and 15 have reports of their own in the second viewer,
        // without Category and PatientName. At WAM the same types go to report 5 of the first
        // viewer, which itemsWithoutAReportOpenTheirDialog() checks through the menu.
        QTest::newRow("14 at ZUH")
            << 14 << false << false << "ZUH"
            << "frmView2 8|Agency=GSIS;EndDate=03/15/2024;MedicType=2;ReportType=14;StartDate=03/"
               "01/2024|prep:|clear:|hourglass";
        // With all types wanted the viewer gets 0 here, unlike type 1 at WAM, which keeps the
        // code.
        QTest::newRow("15 at ZUH, all")
            << 15 << false << true << "ZUH"
            << "frmView2 9|Agency=ALL;EndDate=03/15/2024;MedicType=0;ReportType=15;StartDate="
               "03/01/2024|prep:|clear:|hourglass";
        // This plan hands on no ReportType, unlike the other rows of the table.
        QTest::newRow("16 everywhere, never cleared")
            << 16 << false << false << "FOY"
            << "frmView2 17|Agency=GSIS;EndDate=03/15/2024;MedicType=2;StartDate=03/01/2024|prep:|clear:|hourglass";
        QTest::newRow("20 at RAVO")
            << 20 << false << false << "RAVO"
            << "frmView2 25|Agency=GSIS;EndDate=03/15/2024;MedicType=2;ReportType=20;StartDate=03/"
               "01/2024|prep:|clear:|hourglass";
        // Type 21 prepares nothing but still clears the user's rows, whereas the types 14 to 20 of
        // this table clear nothing.
        QTest::newRow("21 at ZEH, cleared")
            << 21 << false << false << "ZEH"
            << "frmView2 4|Agency=GSIS;EndDate=03/15/2024;MedicType=2;ReportType=21;StartDate=03/01/2024|prep:|clear:" +
                   clear + "|hourglass";
    }
    void status() {
        QFETCH(int, type);
        QFETCH(bool, updated);
        QFETCH(bool, viewAll);
        QFETCH(QString, client);
        QFETCH(QString, expected);
        status::Inputs in;
        in.reportType = type;
        in.isUpdated = updated;
        in.viewAll = viewAll;
        in.memberTypeIndex = 1;
        in.memberTypeName = QStringLiteral("GSIS");
        in.patientType = QStringLiteral("I");
        in.start = S;
        in.end = E;
        in.user = QStringLiteral("U1");
        // The client is an input of the plan, so a row can try any client without touching the
        // program's global settings.
        in.client = client;
        QCOMPARE(describe(status::plan(in)), expected);
    }

    // ---- the payment status by patient type dialog ----

    void byType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("updated");
        QTest::addColumn<bool>("viewAll");
        QTest::addColumn<int>("patient");
        QTest::addColumn<QString>("expected");
        // The places stand for the report type, the index of the patient type, sent as Title, and
        // the preparation. The clearing is empty in this template: the dialog leaves its work rows
        // behind.
        const QString view =
            "frmView 54|EndDate=03/15/2024;MedicType=GSIS;ReportType=%1;StartDate=03/01/2024;Title=%2|"
            "prep:%3|clear:|hourglass";
        // With all member types wanted, the procedure's third argument is the patient type counted
        // from one: index 0 gives 1. There is no fifth argument.
        QTest::newRow("5 all BOTH") << "5" << false << true << 0
                                    << view.arg("5", "0",
                                                "MedicRep_GetPaymentUnderPaidAll(03/01/2024,03/15/2024,1,U1)");
        // For a single member type the third argument is the member code, 2, and the patient type
        // follows the user as a fifth: index 2 gives 3.
        QTest::newRow("9 one type") << "9" << false << false << 2
                                    << view.arg(
                                           "9", "2",
                                           "MedicRep_GetPaymentOverPaidByIndividual(03/01/2024,03/15/2024,2,U1,3)");
        QTest::newRow("13 all") << "13" << false << true << 3
                                << view.arg("13", "3",
                                            "MedicRep_GetPaymentFullyPaidAllByCompany(03/01/2024,03/15/2024,4,U1)");
        // A patient type that is not in the list has the index -1. It goes out as Title -1 and,
        // plus one, as 0 to the procedure.
        QTest::newRow("typed patient type of no entry")
            << "7" << false << false << -1
            << view.arg("7", "-1", "MedicRep_GetPaymentFullyPaid(03/01/2024,03/15/2024,2,U1,0)");
        // The report types are numbered differently from those of the status dialog:
        // MedicRep_GetUnderPaidAll belongs to type 2 here and to type 1 there. It also takes the
        // member code, not the patient type, even with all types wanted.
        QTest::newRow("2 all keeps the member code")
            << "2" << false << true << 0 << view.arg("2", "0", "MedicRep_GetUnderPaidAll(03/01/2024,03/15/2024,2,U1)");
        // The same procedure as type 2 of the status dialog, updated, with all types wanted. That
        // dialog passes 0 as the member type, this one keeps the code 2.
        QTest::newRow("4 updated") << "4" << true << true << 0
                                   << view.arg("4", "0", "MedicRep_GetOverPaidUpdated(03/01/2024,03/15/2024,2,U1)");
        // The viewer still opens; it is the preparation that is missing.
        QTest::newRow("6 updated runs nothing") << "6" << true << false << 0 << view.arg("6", "0", "");
        QTest::newRow("14 runs nothing") << "14" << false << false << 0 << view.arg("14", "0", "");
    }
    void byType() {
        QFETCH(QString, type);
        QFETCH(bool, updated);
        QFETCH(bool, viewAll);
        QFETCH(int, patient);
        QFETCH(QString, expected);
        bytype::Inputs in;
        in.reportType = type;
        in.isUpdated = updated;
        in.viewAll = viewAll;
        in.memberTypeIndex = 1;
        // The blank at the end is there on purpose: the expected texts have MedicType=GSIS without
        // it.
        in.memberTypeText = QStringLiteral("GSIS ");
        in.patientTypeIndex = patient;
        in.start = S;
        in.end = E;
        in.user = QStringLiteral("U1");
        QCOMPARE(describe(bytype::plan(in)), expected);
    }

    // ---- the dialogs through the host ----

    void dailyDeductionsRowsLiveWhileTheViewerIsOpen() {
        // The test sets no dates, so the claim has to fall into the period with which the dialog
        // opens. A discharge today does; a fixed date would not stay in it.
        claim(QStringLiteral("2403000101"), QDate::currentDate(), 1500);
        // Neither a count of 0 nor 1, so a viewer that never opened can be told from one that
        // found no rows.
        int whileOpen = -1;
        // The script runs while the viewer is shown, between the preparation and the clearing.
        // This is the one moment at which the rows can be counted.
        ui::screens().script(QStringLiteral("frmView"), [&](QWidget*) {
            whileOpen = count(QStringLiteral("REPORTS.rpt_DailyMedicare"), "CLERK");
        });
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 4}});
        auto* w = static_cast<frmReportOthers*>(ui::screens().screen(QStringLiteral("frmReportOthers")));
        ui::screens().script(QStringLiteral("frmReportOthers"), [](QWidget*) {});
        QCOMPARE(w->windowTitle(), QStringLiteral("Daily Medicare Deductions"));
        child::press(w, "cmdGenerate_1");
        QCOMPARE(whileOpen, 1);
        QCOMPARE(count(QStringLiteral("REPORTS.rpt_DailyMedicare"), "CLERK"), 0);
        // The request is the viewer's, as it was the last screen asked for. Its values repeat the
        // plan's for type 4, now with the user who is logged on.
        const ui::ScreenRequest& r = ui::screens().requests().last();
        QCOMPARE(r.name, QStringLiteral("frmView"));
        QCOMPARE(r.properties.value("WhatReport").toInt(), 12);
        QCOMPARE(r.properties.value("UserID").toString(), QStringLiteral("CLERK"));
    }

    // The general dialog and the payment status dialog: an error that reaches Generate ends the click at
    // once, without a message; no later step runs, the clearing of the user's rows neither. The dialog
    // stays open.
    void aFailureEndsTheClickWithoutAMessage_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("clearing");
        // The failing procedure has to be the one with which the type's plan prepares its rows;
        // otherwise the click would go through to the viewer.
        QTest::newRow("general dialog, daily deductions") << "frmReportOthers" << 4 << "MedicRep_DailyMedicareActual"
                                                          << "MedicRep_DeleteDailyMedicare";
        QTest::newRow("payment status, under-paid claims") << "frmReport" << 1 << "MedicRep_GetUnderPaid"
                                                           << "MedicRep_DeleteUnderPaid";
    }
    void aFailureEndsTheClickWithoutAMessage() {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(QString, failing);
        QFETCH(QString, clearing);
        QStringList cleared;
        // The return type is written out because the body only throws, and the compiler would
        // otherwise take the function to return nothing.
        db::ProcedureRegistry::instance().add(failing, [](db::Connection&, const db::ProcArgs&) -> db::Recordset {
            throw std::runtime_error("the server went away");
        });
        // Stands in for the clearing and notes the user it is called for. It refers to a local
        // list, so it must be out of the registry before this function returns.
        db::ProcedureRegistry::instance().add(clearing, [&](db::Connection&, const db::ProcArgs& a) {
            cleared << a.text(0);
            return db::noRows();
        });
        bool stays = false;
        // The script runs while the dialog is shown, which is when its visibility can be read.
        // Dropping the requests first removes the dialog's own opening, so whatever is left after
        // the click is a viewer. A failed check in here leaves the script alone, not the test
        // function.
        ui::screens().script(dialog, [&](QWidget* w) {
            ui::screens().clearRequests();
            child::press(w, dialog == QLatin1String("frmReport") ? "cmdGenerate" : "cmdGenerate_1");
            stays = w->isVisible();
            QVERIFY(ui::screens().requests().isEmpty());  // no viewer after the failure
        });
        scripted::recorder().clear();
        ui::screens().open(dialog, {{"ReportType", type}});
        // The script refers to locals of this function and must not be run by a later opening of
        // the dialog.
        ui::screens().unscript(dialog);
        QCOMPARE(cleared, QStringList());
        QVERIFY(scripted::recorder().shown.isEmpty());
        QVERIFY(stays);
        QCOMPARE(QApplication::overrideCursor(), nullptr);  // the pointer back to the default
        database::procedures::registerReportWorkRows(db::ProcedureRegistry::instance());
        database::procedures::registerPaymentStatus(db::ProcedureRegistry::instance());
    }

    // A viewer that fails to open after the rows were prepared: the click ends there, the rows stay until
    // the user's next preparation.
    void aViewerThatFailsLeavesTheRows() {
        // Stays empty as long as the clearing does not run. The preparation is the real procedure
        // here; the failure comes one step later than in the test above.
        QStringList cleared;
        db::ProcedureRegistry::instance().add(QStringLiteral("MedicRep_DeleteDailyMedicare"),
                                              [&](db::Connection&, const db::ProcArgs& a) {
                                                  cleared << a.text(0);
                                                  return db::noRows();
                                              });
        // The error is thrown while the viewer is being shown, so it comes out of the dialog's
        // step that opens the viewer.
        ui::screens().script(QStringLiteral("frmView"),
                             [](QWidget*) { throw std::runtime_error("the viewer could not be made"); });
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 4}});
        scripted::recorder().clear();
        child::press(ui::screens().screen(QStringLiteral("frmReportOthers")), "cmdGenerate_1");
        ui::screens().unscript(QStringLiteral("frmView"));
        QCOMPARE(cleared, QStringList());
        QVERIFY(scripted::recorder().shown.isEmpty());
        database::procedures::registerReportWorkRows(db::ProcedureRegistry::instance());
    }

    // Type 12 hands over to another window, and the dialog closes. This is checked inside the
    // script, straight after the click, to show that the click itself closed it.
    void claimStatusClosesTheDialog() {
        ui::screens().script(QStringLiteral("frmReportOthers"), [](QWidget* w) {
            child::press(w, "cmdGenerate_1");
            QVERIFY(!w->isVisible());
        });
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 12}});
        QCOMPARE(ui::screens().requests().last().name, QStringLiteral("frmStatusofClaims"));
    }

    void descriptionBox() {
        g().IsAllowShowReportDescription = true;
        // The name has a dash of its own and must appear whole in the frame's title. A cut at the
        // last dash would leave "Report".
        fixture::insert("Medicare.tbReportsDescription",
                        {{"ReportID", 98}, {"Name", "Licensing-Report"}, {"Description", "Doctors and services"}});
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 9}, {"DescriptionType", 98}});
        auto* w = static_cast<frmReportOthers*>(ui::screens().screen(QStringLiteral("frmReportOthers")));
        QCOMPARE(frmDescription(w)->title(), QStringLiteral("Licensing-Report"));
        QCOMPARE(txtDescription(w)->toPlainText(), QStringLiteral("Doctors and services"));
        // The host gives the same dialog again, so the pointer stays good and the controls still
        // hold what the first opening left in them.
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 7}});  // no DescriptionType: kept
        QCOMPARE(frmDescription(w)->title(), QStringLiteral("Licensing-Report"));
        // No row has this number, so the box falls back to the name "Report Name" and an empty
        // text instead of keeping the earlier description.
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 7}, {"DescriptionType", 5}});
        QCOMPARE(frmDescription(w)->title(), QStringLiteral("Report Name"));  // no row
        QCOMPARE(txtDescription(w)->toPlainText(), QString());
    }

    void callerSettingsOverTheLoad() {
        ui::screens().open(
            QStringLiteral("frmReportOthers"),
            {{"ReportType", 48}, {"ShownControls", QStringList{"frmRefnum"}}, {"Caption", "Package by Refnum"}});
        auto* w = static_cast<frmReportOthers*>(ui::screens().screen(QStringLiteral("frmReportOthers")));
        // isHidden() tells the control's own state. isVisible() would also be false whenever the
        // dialog itself is not on the screen.
        QVERIFY(!frmRefnum(w)->isHidden());
        QCOMPARE(w->windowTitle(), QStringLiteral("Package by Refnum"));
        // The second opening passes an empty list and an empty caption. What the first caller set
        // must not linger: the frame is hidden again and the type's own caption comes back.
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 45},
                                                               {"ShownControls", QStringList()},
                                                               {"Caption", QString()},
                                                               {"HiddenControls", QStringList{"fraType", "optAll"}}});
        QVERIFY(frmRefnum(w)->isHidden());
        QVERIFY(fraType(w)->isHidden());
        QVERIFY(OptAll(w)->isHidden());  // a name matched whatever its case
        QCOMPARE(w->windowTitle(), QStringLiteral("Medicare Logbook"));
    }

    // The Type frame holds, besides the three options, a list of "INPATIENT" and "ER/ HEMO" that hides
    // with the frame.
    void theTypeFrameHoldsAList() {
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 4}});
        auto* w = static_cast<frmReportOthers*>(ui::screens().screen(QStringLiteral("frmReportOthers")));
        // The search starts at the frame, not at the dialog, so it also proves that the list lies
        // inside the frame.
        auto* list = child::of<QComboBox>(fraType(w), "cmbPatientType");
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        QCOMPARE(items, (QStringList{"INPATIENT", "ER/ HEMO"}));
        QVERIFY(list->isVisibleTo(w));
        ui::screens().open(QStringLiteral("frmReportOthers"), {{"ReportType", 9}});
        // isVisibleTo() takes the parents up to the dialog into account. The list counts as not
        // visible because its frame is hidden, even if nobody hid the list itself.
        QVERIFY(!list->isVisibleTo(w));
    }

    // "Monthly Transmittal List" hides the frame alone: IN, OUT and ALL stay to choose the patient class.
    void monthlyTransmittalListClass_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("letter");
        QTest::newRow("IN") << QStringList{"optOptIn"} << "A";
        QTest::newRow("OUT") << QStringList{"optOut"} << "B";
        // IN is clicked first so that the "C" must come from the click on ALL and not from a
        // choice the dialog may open with.
        QTest::newRow("IN, then ALL") << QStringList{"optOptIn", "OptAll"} << "C";
    }
    void monthlyTransmittalListClass() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, letter);
        QAction* item = reportsfixture::open()->menuItem(QStringLiteral("mnuMonthlyTransmittalList"));
        QVERIFY(item);
        UserSetting::setEnabled(item, true);
        QStringList shown;
        bool frameHidden = false;
        ui::screens().script(QStringLiteral("frmReportOthers"), [&](QWidget* w) {
            frameHidden = fraType(w)->isHidden();
            for (const char* name : {"optOptIn", "optOut", "OptAll"})
                if (child::of<QRadioButton>(w, name)->isVisible()) shown << QLatin1String(name);
            // Clicks a button only when it can be seen, as a user would. Were the buttons hidden
            // with the frame, the choice would not be made and the letter would show it.
            for (const QString& name : clicks)
                if (child::of<QRadioButton>(w, name)->isVisible()) child::of<QRadioButton>(w, name)->click();
            child::press(w, "cmdGenerate_1");
        });
        ui::screens().clearRequests();
        item->trigger();
        ui::screens().unscript(QStringLiteral("frmReportOthers"));
        QVERIFY(frameHidden);
        QCOMPARE(shown, (QStringList{"optOptIn", "optOut", "OptAll"}));
        const ui::ScreenRequest& viewer = ui::screens().requests().last();
        QCOMPARE(viewer.name, QStringLiteral("frmView"));
        QCOMPARE(viewer.properties.value("WhatReport").toInt(), 74);
        QCOMPARE(viewer.properties.value("strPatientType").toString(), letter);
    }

    // The items whose viewer has no report for them open their dialog like every item, and Generate asks
    // the viewer as the dialog does everywhere: the daily summary the third viewer's report 23, payment
    // collection and claims in progress (at a client outside the six) the first viewer's report 5.
    void itemsWithoutAReportOpenTheirDialog_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("generate");
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<int>("number");
        // 0 means that the row makes no check of ReportType.
        QTest::addColumn<int>("reportType");
        QTest::newRow("Daily Summary Of Philhealth Claims") << "mnuDailySummOfPhicClaims"
                                                            << "frmDailyReport"
                                                            << "Medicare Deductions/Claims"
                                                            << "cmdGenerate_1"
                                                            << "frmView3" << 23 << 0;
        // The type 14 goes to report 5 because of the client set in the test; the status table
        // shows the same type at ZUH going to another viewer.
        QTest::newRow("Payment Collection Received") << "mnuPaymentCollection"
                                                     << "frmReport"
                                                     << "PhilHealth Reports"
                                                     << "cmdGenerate"
                                                     << "frmView" << 5 << 14;
        QTest::newRow("Claims in Progress Report") << "mnuBackLog"
                                                   << "frmReport"
                                                   << "Claims in Progress Report"
                                                   << "cmdGenerate"
                                                   << "frmView" << 5 << 15;
    }
    void itemsWithoutAReportOpenTheirDialog() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QString, generate);
        QFETCH(QString, viewer);
        QFETCH(int, number);
        QFETCH(int, reportType);
        // The client decides which viewer the types 14 and 15 reach, so it is set before the list
        // is opened.
        g().ClientName = QStringLiteral("WAM");
        reportsfixture::everythingAllowed();
        frmReportList* list = reportsfixture::open();
        QVERIFY(list->isReachable(item));
        QString shownCaption;
        ui::screens().script(dialog, [&](QWidget* w) {
            shownCaption = w->windowTitle();
            child::press(w, generate);
        });
        // From here on two requests are expected, the dialog's and then the viewer's. A third one,
        // or a missing viewer, fails the check of the size.
        ui::screens().clearRequests();
        list->menuItem(item)->trigger();
        ui::screens().unscript(dialog);
        QCOMPARE(shownCaption, caption);
        const auto& requests = ui::screens().requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.first().name, dialog);
        const ui::ScreenRequest& r = requests.last();
        QCOMPARE(r.name, viewer);
        QCOMPARE(r.properties.value("WhatReport").toInt(), number);
        if (reportType) QCOMPARE(r.properties.value("ReportType").toInt(), reportType);
        if (viewer == QLatin1String("frmView3"))
            QCOMPARE(r.properties.value("UserID").toString(), QStringLiteral("CLERK"));
    }

    void paymentListOffersThePaymentWindow() {
        // The answer has to wait in the queue before the dialog opens, because the question comes
        // up during the click, inside open().
        scripted::recorder().answers.enqueue(true);
        ui::screens().script(QStringLiteral("frmReportWPatienttype"), [](QWidget* w) {
            auto* d = static_cast<frmReportWPatienttype*>(w);
            chkViewAll(d)->setChecked(true);
            child::press(d, "cmdGenerate");
        });
        ui::screens().open(QStringLiteral("frmReportWPatienttype"), {{"ReportType", "5"}, {"isUpdated", false}});
        // The payment window is asked for after the viewer, so the viewer is the request before
        // the last.
        const auto& requests = ui::screens().requests();
        QCOMPARE(requests.at(requests.size() - 2).name, QStringLiteral("frmView"));
        QCOMPARE(requests.at(requests.size() - 2).properties.value("WhatReport").toInt(), 54);
        QCOMPARE(scripted::recorder().asked.first().text,
                 QStringLiteral("Do you want to print Individual Medicare Payment on this category?"));
        QCOMPARE(scripted::recorder().asked.first().title, QString());  // no title
        QCOMPARE(scripted::recorder().asked.first().icon, ui::Icon::None);
        const ui::ScreenRequest& pay = requests.last();
        QCOMPARE(pay.name, QStringLiteral("frmMedPaymentByPatient"));
        // The payment window has its own numbers: the dialog's type 5 arrives as "1". PatientType
        // is the list index as text, "0" for the first entry.
        QCOMPARE(pay.properties.value("ReportType").toString(), QStringLiteral("1"));
        QCOMPARE(pay.properties.value("ViewAll").toBool(), true);
        QCOMPARE(pay.properties.value("PatientType").toString(), QStringLiteral("0"));
        QVERIFY(!ui::screens().screen(QStringLiteral("frmReportWPatienttype"))->isVisible());
    }

    // The summary's PreviousMonth is the numeric value of the box rounded to a whole number: any text
    // passes without a message; only a value the count cannot hold is refused.
    void previousMonthIsTheNumericValue_data() {
        QTest::addColumn<QString>("typed");
        // The mark lies outside -32768 to 32767, so it cannot be mistaken for a value that is
        // sent.
        QTest::addColumn<int>("sent");  // -99999: refused
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("blanks around") << " 7 " << 7;
        // Reading stops at the first character that does not belong to a number: "12 pts" gives
        // 12, and "1,234" further down gives 1, since the comma ends it.
        QTest::newRow("a word after") << "12 pts" << 12;
        QTest::newRow("negative") << "-3" << -3;
        // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up
        // would give 3 for the first.
        QTest::newRow("a half to even") << "2.5" << 2;
        QTest::newRow("a half to even, up") << "3.5" << 4;
        QTest::newRow("grouped") << "1,234" << 1;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("smallest") << "-32768" << -32768;
        QTest::newRow("too large") << "32768" << -99999;
        QTest::newRow("too small") << "-99999999999" << -99999;
    }
    void previousMonthIsTheNumericValue() {
        QFETCH(QString, typed);
        QFETCH(int, sent);
        ui::screens().open(QStringLiteral("frmReportLogOthers"), {{"ReportType", 2}});
        auto* w = static_cast<LogbookDialog*>(ui::screens().screen(QStringLiteral("frmReportLogOthers")));
        QCOMPARE(txtPrevious(w)->text(), QStringLiteral("0"));
        // The text is set directly, not typed, so what counts here is how Generate reads the box,
        // not what its keys accept.
        txtPrevious(w)->setText(typed);
        ui::screens().clearRequests();
        scripted::recorder().clear();
        child::press(w, "cmdGenerate_0");
        if (sent == -99999) {
            QVERIFY(ui::screens().requests().isEmpty());
            QCOMPARE(scripted::recorder().shown.last().text,
                     QStringLiteral("The number of patients from the previous month must lie between -32768 and "
                                    "32767."));
            // There was no viewer in this case, so the checks of its request do not apply.
            return;
        }
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(ui::screens().requests().last().name, QStringLiteral("frmView"));
        QCOMPARE(ui::screens().requests().last().properties.value("PreviousMonth").toInt(), sent);
    }

    void startingNumberTakesDigitsOnly() {
        ui::screens().open(QStringLiteral("frmReportLog"), {{"ReportType", 3}});
        auto* w = static_cast<LogbookDialog*>(ui::screens().screen(QStringLiteral("frmReportLog")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Operating Logbook"));
        QCOMPARE(txtNumber(w)->text(), QStringLiteral("1"));
        txtNumber(w)->clear();
        // Real key presses are needed, since the text must go through the box's input check. Of
        // "a-.0x07" the digits 0, 0 and 7 remain, Backspace takes the 7, and the last key puts it
        // back: "007".
        QTest::keyClicks(txtNumber(w), QStringLiteral("a-.0x07"));
        QTest::keyClick(txtNumber(w), Qt::Key_Backspace);
        QTest::keyClicks(txtNumber(w), QStringLiteral("7"));
        QCOMPARE(txtNumber(w)->text(), QStringLiteral("007"));
    }

    // The starting number is passed on whatever its size: only a value of 0 becomes "1".
    void aStartingNumberOfAnySizeIsPassedOn_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // Already above the largest signed 64-bit number, 9223372036854775807; the 40 digits fit
        // no built-in integer type. Both must arrive digit for digit.
        const QString nineteen = QStringLiteral("9999999999999999999");
        const QString forty = QStringLiteral("9876543210987654321098765432109876543210");
        QTest::newRow("laboratory, 19 digits") << "frmReportLog" << 1 << nineteen << nineteen;
        QTest::newRow("laboratory, 40 digits") << "frmReportLog" << 1 << forty << forty;
        QTest::newRow("admission, 20 digits with zeros first") << "frmReportLogNew" << 1 << "00012345678901234567890"
                                                               << "00012345678901234567890";
        QTest::newRow("insurer, 25 digits") << "frmReportLogOthers" << 1 << "1000000000000000000000000"
                                            << "1000000000000000000000000";
        // The one case that is changed: the value is 0 however many zeros are typed.
        QTest::newRow("laboratory, 25 zeros") << "frmReportLog" << 1 << QString(25, QLatin1Char('0')) << "1";
    }
    void aStartingNumberOfAnySizeIsPassedOn() {
        QFETCH(QString, dialog);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        ui::screens().script(dialog, [&](QWidget* w) {
            txtNumber(w)->clear();
            QTest::keyClicks(txtNumber(w), typed);
            // The box must have taken all the digits before the click; a length limit would show
            // here and not as a wrong value at the viewer.
            QCOMPARE(txtNumber(w)->text(), typed);
            child::press(w, dialog == QLatin1String("frmReportLogOthers") ? "cmdGenerate_0" : "cmdGenerate");
            QCOMPARE(txtNumber(w)->text(), sent);  // the box corrected as the viewer receives it
        });
        ui::screens().clearRequests();
        ui::screens().open(dialog, {{"ReportType", type}});
        ui::screens().unscript(dialog);
        const ui::ScreenRequest& r = ui::screens().requests().last();
        QCOMPARE(r.name, QStringLiteral("frmView"));
        // Compared as text, because a number would lose the leading zeros and could not hold the
        // longer values.
        QCOMPARE(r.properties.value("StartCount").toString(), sent);
    }
};

// The include below brings in the generated meta-object code. It is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
PHIC_TEST(tst_ReportDialogs)
#include "tst_ReportDialogs.moc"
