// The monthly summary of activities and the transmittal quality objective: the month's figures and
// their question, the sums, the hand-over to report 35; the months of a quality-objective generation,
// its refusal, its rows and its undoing on a failure; the reasons dialog.
#include "Child.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Globals.h"
#include "MonthlySummary.h"
#include "Procedures.h"
#include "QualityObjective.h"
#include "ReportsScreens.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "Setup.h"
#include "TestMain.h"
#include "clsSummary.h"
#include "frmGenerateQO.h"
#include "frmMonthlySummary.h"
#include "frmReasonsQualityObj.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QLabel* Label8(const QObject* w) { return child::of<QLabel>(w, "Label8"); }
QPushButton* cmdExit(const QObject* w) { return child::of<QPushButton>(w, "cmdExit"); }
QPushButton* cmdGenerate(const QObject* w) { return child::of<QPushButton>(w, "cmdGenerate"); }
QPushButton* cmdPrint(const QObject* w) { return child::of<QPushButton>(w, "cmdPrint"); }
QDateEdit* dtDate(const QObject* w) { return child::of<QDateEdit>(w, "dtDate"); }
QDateEdit* dtpEndDate(const QObject* w) { return child::of<QDateEdit>(w, "dtpEndDate"); }
QDateEdit* dtpStartDate(const QObject* w) { return child::of<QDateEdit>(w, "dtpStartDate"); }
QProgressBar* pb1(const QObject* w) { return child::of<QProgressBar>(w, "pb1"); }
QPlainTextEdit* txtAdditionalDoc(const QObject* w) { return child::of<QPlainTextEdit>(w, "txtAdditionalDoc"); }
QLineEdit* txtAdmitted(const QObject* w) { return child::of<QLineEdit>(w, "txtAdmitted"); }
QPlainTextEdit* txtClericalErrors(const QObject* w) { return child::of<QPlainTextEdit>(w, "txtClericalErrors"); }
QLineEdit* txtDirector(const QObject* w) { return child::of<QLineEdit>(w, "txtDirector"); }
QLineEdit* txtDischaged(const QObject* w) { return child::of<QLineEdit>(w, "txtDischaged"); }
QLineEdit* txtNHIP(const QObject* w) { return child::of<QLineEdit>(w, "txtNHIP"); }
QLineEdit* txtPrevMo(const QObject* w) { return child::of<QLineEdit>(w, "txtPrevMo"); }
QLineEdit* txtRemaining(const QObject* w) { return child::of<QLineEdit>(w, "txtRemaining"); }
QLineEdit* txtTotalDischaged(const QObject* w) { return child::of<QLineEdit>(w, "txtTotalDischaged"); }
}  // namespace

namespace {

template <class T>
T* screen(const char* name) {
    auto* w = static_cast<T*>(ui::screens().screen(QLatin1String(name)));
    w->loadScreen();
    return w;
}

QDateTime at(int y, int m, int d, int h = 9) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

void admission(const QString& key, const QDateTime& admitted, const QDateTime& discharged, bool claim) {
    QVariantMap row{{"IDNum", key}, {"AdmDate", admitted}};
    if (discharged.isValid()) row.insert("DcrDate", discharged);
    fixture::insert("Patient_Data.tbPatient", row);
    if (claim)
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                                  {"LastName", "CRUZ"},
                                                  {"FirstName", "ANA"},
                                                  {"AdmDate", admitted},
                                                  {"DcrDate", discharged}});
}

int qoRows() { return db::shared().query("SELECT COUNT(*) FROM Medicare.tbmedQO").at(0, 0).toInt(); }

/// Presses Generate of the monthly summary: true when it finished ("Finished Processing..." its one message).
bool generated(const QObject* w) {
    const qsizetype before = scripted::recorder().shown.size();
    child::press(w, "cmdGenerate");
    return scripted::recorder().shown.size() == before + 1 &&
           scripted::recorder().shown.last().text == QLatin1String("Finished Processing...");
}

}  // namespace

class tst_MonthlyActivities : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        reports::registerScreens();
    }
    void cleanup() { database::registerProcedures(db::ProcedureRegistry::instance()); }

    // The months of the start's year from its month number to the end's: the years and the days play
    // no part; none when the end's month number is below the start's.
    void monthsOfAGeneration_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("months");
        QTest::newRow("one month") << QDate(2011, 9, 3) << QDate(2011, 9, 30) << QStringList{"09/01/2011"};
        QTest::newRow("three months") << QDate(2011, 2, 15) << QDate(2011, 4, 3)
                                      << QStringList{"02/01/2011", "03/01/2011", "04/01/2011"};
        QTest::newRow("end day before the start day")
            << QDate(2011, 2, 15) << QDate(2011, 2, 3) << QStringList{"02/01/2011"};
        QTest::newRow("end month before the start month") << QDate(2011, 4, 3) << QDate(2011, 2, 15) << QStringList{};
        QTest::newRow("across a year") << QDate(2010, 11, 10) << QDate(2011, 2, 10) << QStringList{};
        QTest::newRow("the end's year ignored")
            << QDate(2010, 3, 1) << QDate(2011, 5, 31) << QStringList{"03/01/2010", "04/01/2010", "05/01/2010"};
        QTest::newRow("months 10 to 12") << QDate(2011, 10, 1) << QDate(2011, 12, 1)
                                         << QStringList{"10/01/2011", "11/01/2011", "12/01/2011"};
    }
    void monthsOfAGeneration() {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, months);
        QStringList got;
        for (const QDate& m : qualityobjective::months(start, end)) got << qualityobjective::monthArgument(m);
        QCOMPARE(got, months);
    }

    // GENERATE checks nothing: a start day after the end day in one month makes that month's call; it
    // regenerates the table month by month, then the bar runs from 0 to 10000, and a failure in a later
    // month leaves the rows of the last generation.
    void generateQualityObjective() {
        admission("1", at(2011, 2, 1), at(2011, 2, 10), true);
        admission("2", at(2011, 3, 1), at(2011, 3, 5), true);
        admission("3", at(2011, 6, 1), at(2011, 6, 5), true);
        auto* w = screen<frmGenerateQO>("frmGenerateQO");
        QCOMPARE(w->windowTitle(), QString("Form1"));
        dtpStartDate(w)->setDate(QDate(2011, 2, 15));
        dtpEndDate(w)->setDate(QDate(2011, 2, 3));
        scripted::recorder().clear();
        child::press(w, "cmdGenerate");
        QVERIFY(scripted::recorder().shown.isEmpty());
        QCOMPARE(w->generatedMonths(), QStringList({"02/01/2011"}));
        QCOMPARE(qoRows(), 1);

        dtpStartDate(w)->setDate(QDate(2011, 2, 15));
        dtpEndDate(w)->setDate(QDate(2011, 4, 3));
        QList<int> steps;
        connect(pb1(w), &QProgressBar::valueChanged, this, [&](int v) { steps << v; });
        child::press(w, "cmdGenerate");
        QCOMPARE(w->generatedMonths(), QStringList({"02/01/2011", "03/01/2011", "04/01/2011"}));
        QCOMPARE(pb1(w)->minimum(), 0);
        QCOMPARE(pb1(w)->maximum(), 10000);
        // after the months, the bar from 0 to 10000, one step at a time
        QCOMPARE(steps.size(), 10001);
        QCOMPARE(steps.first(), 0);
        QCOMPARE(steps.last(), 10000);
        QVERIFY(pb1(w)->isHidden());
        QCOMPARE(qoRows(), 2);
        const db::Recordset rs = db::shared().query("SELECT IDNum, PatientName FROM Medicare.tbmedQO ORDER BY IDNum");
        QCOMPARE(rs.text("PatientName"), QString("CRUZ, ANA"));

        auto original = std::make_shared<db::ProcedureRegistry>();
        database::registerProcedures(*original);
        db::ProcedureRegistry::instance().add(
            "MedicRep_GenerateQualityObjective", [original](db::Connection& c, const db::ProcArgs& a) {
                if (a.text(0) == "06/01/2011") throw db::DbError("injected");
                return original->call(c, "MedicRep_GenerateQualityObjective", a.values());
            });
        dtpEndDate(w)->setDate(QDate(2011, 6, 30));
        child::press(w, "cmdGenerate");
        QVERIFY(scripted::recorder().shown.last().text.contains("injected"));
        QCOMPARE(w->generatedMonths(), QStringList({"02/01/2011", "03/01/2011", "04/01/2011"}));
        QCOMPARE(qoRows(), 2);

        child::press(w, "cmdPrint");
        QCOMPARE(ui::screens().requests().last().name, QString("frmView"));
        QCOMPARE(ui::screens().requests().last().properties, (QVariantMap{{"WhatReport", 51}}));
    }

    // The figures of a month: admitted, discharged with and without a claim, remaining at its end and at
    // its beginning; a month generated before asks, No reads the stored figures unchanged.
    void monthlySummaryGeneration() {
        admission("1", at(2010, 5, 20), QDateTime(), false);     // carried over, still in
        admission("2", at(2010, 5, 25), at(2010, 6, 3), true);   // carried over, discharged
        admission("3", at(2010, 6, 2), at(2010, 6, 9), true);    // discharged with a claim
        admission("4", at(2010, 6, 4), at(2010, 6, 6), false);   // discharged without
        admission("5", at(2010, 6, 28), at(2010, 7, 2), false);  // forwarded
        auto* w = screen<frmMonthlySummary>("frmMonthlySummary");
        QCOMPARE(Label8(w)->text(), QString("Medical Director:"));
        dtDate(w)->setDate(QDate(2010, 6, 15));
        QVERIFY(!cmdPrint(w)->isEnabled());
        QCOMPARE(txtNHIP(w)->text(), QString("0"));
        QVERIFY(generated(w));
        QVERIFY(scripted::recorder().asked.isEmpty());
        QCOMPARE(txtPrevMo(w)->text(), QString("2"));
        QCOMPARE(txtAdmitted(w)->text(), QString("3"));
        QCOMPARE(txtNHIP(w)->text(), QString("2"));
        QCOMPARE(txtDischaged(w)->text(), QString("1"));
        QCOMPARE(txtTotalDischaged(w)->text(), QString("3"));
        QCOMPARE(txtRemaining(w)->text(), QString("2"));
        QVERIFY(cmdPrint(w)->isEnabled() && cmdGenerate(w)->isEnabled() && cmdExit(w)->isEnabled());

        // a discharge added since: No reads the record as stored, Yes counts it
        admission("6", at(2010, 6, 10), at(2010, 6, 11), false);
        scripted::recorder().answers.enqueue(false);
        QVERIFY(generated(w));
        QCOMPARE(scripted::recorder().asked.last().text,
                 QString("A previous record has already been generated for 06/15/2010. Do you want to generate a "
                         "new record?"));
        QCOMPARE(txtDischaged(w)->text(), QString("1"));
        scripted::recorder().answers.enqueue(true);
        QVERIFY(generated(w));
        QCOMPARE(txtDischaged(w)->text(), QString("2"));
        QCOMPARE(txtTotalDischaged(w)->text(), QString("4"));

        // another day of the month is another month: no question
        dtDate(w)->setDate(QDate(2010, 6, 16));
        QCOMPARE(txtAdmitted(w)->text(), QString("0"));
        const int asked = int(scripted::recorder().asked.size());
        QVERIFY(generated(w));
        QCOMPARE(int(scripted::recorder().asked.size()), asked);
    }

    // Enter in the previous month's box: remaining = admitted + previous − total discharged; a box that
    // holds no whole number is named and changes nothing. Print hands the boxes to report 35.
    void carryOverAndPrint() {
        auto* w = screen<frmMonthlySummary>("frmMonthlySummary");
        dtDate(w)->setDate(QDate(2010, 6, 15));
        txtAdmitted(w)->setText("30");
        txtTotalDischaged(w)->setText("25");
        txtPrevMo(w)->setText("12");
        txtRemaining(w)->setText("0");
        QTest::keyClick(txtPrevMo(w), Qt::Key_Return);
        QCOMPARE(txtRemaining(w)->text(), QString("17"));
        txtPrevMo(w)->setText("12a");
        QTest::keyClick(txtPrevMo(w), Qt::Key_Return);
        QCOMPARE(txtRemaining(w)->text(), QString("17"));
        QVERIFY(scripted::recorder().shown.last().text.startsWith(
            "Number of Patients Remaining Forwarded From Previous month: please enter a whole number"));
        txtPrevMo(w)->setText("12");
        txtDirector(w)->setText("DR. JOSE RIZAL");
        child::press(w, "cmdPrint");
        QCOMPARE(ui::screens().requests().last().properties, (QVariantMap{{"WhatReport", 35}}));
        const clsSummary& s = clsSummary::shared();
        QCOMPARE(s.Month, monthlysummary::printedMonth(QDate(2010, 6, 15)));
        QCOMPARE(s.Remaining, QString("17"));
        QCOMPARE(s.Admitted, QString("30"));
        QCOMPARE(s.Director, QString("DR. JOSE RIZAL"));
        QCOMPARE(s.TotalDischarges, QString("25"));
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Philippines));
        QCOMPARE(monthlysummary::printedMonth(QDate(2010, 6, 15)), QString("JUNE 2010"));
        QLocale::setDefault(before);
    }

    void directorLabelOfTheClient() {
        fixture::hospital("DORV");
        g().ClientName = "DORV";
        auto* w = screen<frmMonthlySummary>("frmMonthlySummary");
        QCOMPARE(Label8(w)->text(), QString("Hospital Administrator:"));
    }

    void reasonsDialogKeepsItsTextsFromTheLastOK() {
        auto* w = screen<frmReasonsQualityObj>("frmReasonsQualityObj");
        txtClericalErrors(w)->setPlainText("WRONG NAME");
        txtAdditionalDoc(w)->setPlainText("MARRIAGE CONTRACT");
        child::press(w, "cmdOK");
        QCOMPARE(w->ClericalError(), QString("WRONG NAME"));
        QCOMPARE(w->property("AdditionalDocuments").toString(), QString("MARRIAGE CONTRACT"));
        w->loadScreen();
        QVERIFY(txtClericalErrors(w)->toPlainText().isEmpty());
        txtClericalErrors(w)->setPlainText("UNSAVED");
        w->close();
        QCOMPARE(w->ClericalError(), QString("WRONG NAME"));
    }
};

PHIC_TEST(tst_MonthlyActivities)

#include "tst_MonthlyActivities.moc"
