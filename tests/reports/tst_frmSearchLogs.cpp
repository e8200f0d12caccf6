// The patient log search: a search per keystroke with the typed text bound, the log of the claim
// double-clicked, and report 93 for the admission number shown.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "Procedures.h"
#include "ReportsFixture.h"
#include "ScreenHost.h"
#include "TestMain.h"
#include "frmSearchLogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// The screen's controls, found by their object names.
QCheckBox* chkByCode(const QObject* w) { return child::of<QCheckBox>(w, "chkByCode"); }
ListGrid* flxPatList(const QObject* w) { return child::of<ListGrid>(w, "flxPatList"); }
QLabel* lblHospNum(const QObject* w) { return child::of<QLabel>(w, "lblHospNum"); }
QLabel* lblIDNum(const QObject* w) { return child::of<QLabel>(w, "lblIDNum"); }
QLabel* lblName(const QObject* w) { return child::of<QLabel>(w, "lblName"); }
QPlainTextEdit* txtLogs(const QObject* w) { return child::of<QPlainTextEdit>(w, "txtLogs"); }
QLineEdit* txtSearch(const QObject* w) { return child::of<QLineEdit>(w, "txtSearch"); }
}  // namespace

namespace database::procedures {
void registerReportLogs(db::ProcedureRegistry& r);  // the procedures file's registration
}

namespace {

void claim(const QString& idNum, const QString& hospNum, const QString& last, const QString& first) {
    fixture::insert("Patient_Data.tbMaster", {{"HospNum", hospNum}, {"LastName", last}, {"FirstName", first}});
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", idNum},
                                               {"HospNum", hospNum},
                                               {"AdmDate", QDateTime(QDate(2026, 12, 1), QTime(9, 0))},
                                               {"DcrDate", QDateTime(QDate(2026, 12, 4), QTime(10, 0))}});
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", idNum}, {"HospNum", hospNum}});
}

void logRow(const QString& idNum, const QDateTime& when, const QString& remark) {
    fixture::insert("Medicare.tbMedLogs",
                    {{"UserID", "CLERK"}, {"Remarks", remark}, {"LoginPeriod", when}, {"IDNum", idNum}});
}

}  // namespace

class tst_frmSearchLogs : public QObject {
    Q_OBJECT
private:
    QList<QVariantList> searches_;  // the arguments of every search statement run
    db::ProcedureRegistry real_;
    frmSearchLogs* w_ = nullptr;

    void type(const QString& text) { QTest::keyClicks(txtSearch(w_), text); }

private slots:
    void initTestCase() { database::procedures::registerReportLogs(real_); }

    void init() {
        reportsfixture::start();
        claim("2612000101", "H1", "CRUZ", "ANA");
        claim("2612000102", "H2", "O'BRIEN", "JOHN");
        claim("2612000103", "H3", "CRUZADO", "BEN");
        logRow("2612000101", QDateTime(QDate(2026, 12, 4), QTime(14, 5)), "Print Claim Form 2");
        logRow("2612000101", QDateTime(QDate(2026, 12, 2), QTime(8, 0)), "Open PhilHealth Data Entry");
        logRow("2612000102", QDateTime(QDate(2026, 12, 3), QTime(8, 0)), "Not this one");
        searches_.clear();
        db::ProcedureRegistry::instance().add("Medic_LoadPatients", [this](db::Connection& c, const db::ProcArgs& a) {
            searches_ << a.values();
            return real_.call(c, "Medic_LoadPatients", a.values());
        });
        w_ = static_cast<frmSearchLogs*>(ui::screens().open("frmSearchLogs"));
        QVERIFY(w_);
    }
    void cleanup() { database::procedures::registerReportLogs(db::ProcedureRegistry::instance()); }

    // The opening searches once with the empty text by name, and finds nothing.
    void openingSearchesTheEmptyText() {
        QCOMPARE(searches_, (QList<QVariantList>{{"", "Name"}}));
        QCOMPARE(flxPatList(w_)->Rows(), 1);
        QVERIFY(lblIDNum(w_)->text().isEmpty());
        QVERIFY(!chkByCode(w_)->isChecked());
    }

    // Five letters typed run the search five times, each with the text so far.
    void oneSearchPerKeystroke() {
        searches_.clear();
        type("CRUZA");
        QCOMPARE(searches_.size(), 5);
        QCOMPARE(searches_.at(2), (QVariantList{"CRU", "Name"}));
        QCOMPARE(flxPatList(w_)->Rows(), 2);
        QCOMPARE(flxPatList(w_)->TextMatrix(1, 1), QString("2612000103"));
        QCOMPARE(flxPatList(w_)->ColWidthTwips(0), 0);
    }

    // Ticking "By Adm No." alone does not search; the next keystroke searches by admission number.
    void byAdmissionNumber() {
        searches_.clear();
        chkByCode(w_)->setChecked(true);
        QVERIFY(searches_.isEmpty());
        type("2612000102");
        QCOMPARE(searches_.last(), (QVariantList{"2612000102", "Code"}));
        QCOMPARE(flxPatList(w_)->Rows(), 2);
        QCOMPARE(flxPatList(w_)->TextMatrix(1, 2), QString("O'BRIEN, JOHN"));
    }

    // A quote in the text is a character of the name searched, bound as typed.
    void aQuoteIsSearchedAsTyped() {
        type("O'BR");
        QCOMPARE(flxPatList(w_)->Rows(), 2);
        QCOMPARE(flxPatList(w_)->TextMatrix(1, 1), QString("2612000102"));
    }

    // A double click shows the claim's log, oldest first; a search without result then empties the
    // grid and keeps the patient shown; a row whose number is blank changes nothing.
    void logOfTheClaimDoubleClicked() {
        type("CRUZ");
        QCOMPARE(flxPatList(w_)->Rows(), 3);
        flxPatList(w_)->setRow(1);
        emit flxPatList(w_)->rowDoubleClicked(flxPatList(w_)->Row());
        QCOMPARE(lblIDNum(w_)->text(), QString("2612000101"));
        QCOMPARE(lblHospNum(w_)->text(), QString("H1"));
        QCOMPARE(lblName(w_)->text(), QString("CRUZ, ANA"));
        const QStringList lines = txtLogs(w_)->toPlainText().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith("12/02/2026 08:00:00 AM  CLERK  Open PhilHealth Data Entry"));
        QVERIFY(lines.at(1).endsWith("Print Claim Form 2"));

        type("X");
        QCOMPARE(flxPatList(w_)->Rows(), 1);
        QCOMPARE(lblIDNum(w_)->text(), QString("2612000101"));
        QVERIFY(txtLogs(w_)->toPlainText().contains("Print Claim Form 2"));

        txtSearch(w_)->setText("O'");
        flxPatList(w_)->setTextMatrix(1, 1, " ");
        flxPatList(w_)->setRow(1);
        emit flxPatList(w_)->rowDoubleClicked(flxPatList(w_)->Row());
        QCOMPARE(lblIDNum(w_)->text(), QString("2612000101"));
    }

    // "&Print" asks the first viewer for report 93 with the admission number shown, empty before any.
    void printsReport93() {
        ui::screens().clearRequests();
        child::press(w_, "cmdPrint");
        QCOMPARE(ui::screens().requests().last().name, QString("frmView"));
        QCOMPARE(ui::screens().requests().last().properties,
                 (QVariantMap{{"WhatReport", 93}, {"ReportType", 1}, {"IdNum", QString()}}));
        w_->ShowPatientLogs("2612000102");
        child::press(w_, "cmdPrint");
        QCOMPARE(ui::screens().requests().last().properties.value("IdNum"), QVariant("2612000102"));
    }

    // Each opening starts again from an empty search and empty patient fields.
    void reopeningStartsEmpty() {
        type("CRUZ");
        w_->ShowPatientLogs("2612000101");
        chkByCode(w_)->setChecked(true);
        ui::screens().open("frmSearchLogs");
        QVERIFY(txtSearch(w_)->text().isEmpty());
        QVERIFY(!chkByCode(w_)->isChecked());
        QCOMPARE(flxPatList(w_)->Rows(), 1);
        QVERIFY(lblName(w_)->text().isEmpty());
        QVERIFY(txtLogs(w_)->toPlainText().isEmpty());
    }

    // A key that names no claim answers no row: the window keeps what it shows.
    void unknownClaimKeepsTheFields() {
        w_->ShowPatientLogs("2612000103");
        w_->ShowPatientLogs("9999999999");
        QCOMPARE(lblIDNum(w_)->text(), QString("2612000103"));
        QVERIFY(txtLogs(w_)->toPlainText().isEmpty());
    }
};

PHIC_TEST(tst_frmSearchLogs)
#include "tst_frmSearchLogs.moc"
