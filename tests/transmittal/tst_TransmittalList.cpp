// The transmittal letter window (its letter between two refreshes of the clerk's letter rows) and the
// transmittal number prompt (OK, Enter, Esc).
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "Lookup.h"
#include "Scripted.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "frmTransmittalList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The screens' controls, found by their object names.
namespace {
QPushButton* btnOK(const QObject* w) { return child::of<QPushButton>(w, "btnOK"); }
QLineEdit* txtTransmittalNum(const QObject* w) { return child::of<QLineEdit>(w, "txtTransmittalNum"); }
}  // namespace

class tst_TransmittalList : public QObject {
    Q_OBJECT

    std::shared_ptr<db::Connection> connection_;

private slots:
    // Qt Test calls this before each test function and before each data row, so prompt() passes
    // through it four times.
    void init() {
        connection_ = fixture::resetProgram();
        transmittal::registerScreens();
        g().ClientName = "TEST";
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        // The letter test depends on this row: MedType "1" selects it, "SSS" ends up in the
        // expected title and "REGIONAL OFFICE" in the expected Address1.
        fixture::insert("Medicare.tbMedType",
                        {{"Code", 1}, {"Name", "SSS"}, {"Address1", "REGIONAL OFFICE"}, {"Address2", "CEBU CITY"}});
    }

    // Checks the letter through the properties of the last recorded screen request, not through
    // anything drawn on the screen.
    void printShowsTheMemberTypesLetter() {
        // a reprint row of the clerk on the date: each refresh takes it away
        fixture::insert("Medicare.tbMedTransmittal", {{"IDNum", "1001"},
                                                      {"UserID", "E01"},
                                                      {"isReprint", 1},
                                                      {"TransDate", QDateTime(QDate(2024, 5, 31), QTime(0, 0))}});
        // Modeless, so that open() returns while the window is still up and the test can press its
        // Print button.
        auto* w = static_cast<frmTransmittalList*>(ui::screens().open(
            "frmTransmittalList", {{"MedType", "1"}, {"TransDate", "05/31/2024"}}, ui::Modality::Modeless));
        child::press(w, "cmdPrint");
        const QVariantMap p = ui::screens().requests().last().properties;
        QCOMPARE(ui::screens().requests().last().name, QString("frmView"));
        QCOMPARE(p.value("WhatReport").toInt(), 3);
        QCOMPARE(p.value("StartCount").toString(), QString("0"));
        QCOMPARE(p.value("Title").toString(), QString("Transmittal Letter (SSS Members)"));
        QCOMPARE(p.value("Address1").toString(), QString("REGIONAL OFFICE"));
        QCOMPARE(p.value("DateSigned").toString(), QString("05/31/2024"));
        QCOMPARE(p.value("UserID").toString(), QString("E01"));
        // The count has no WHERE clause, so it fails on the reprint row surviving and equally on
        // printing leaving a row of its own.
        QCOMPARE(db::lookupInt("SELECT COUNT(*) AS n FROM Medicare.tbMedTransmittal", {}, "n"), 0);
    }

    // the window's public InsertTransmittal records a claim in the transmittal of the date
    void insertTransmittalRecordsTheClaim() {
        // The number 0042 is not among the arguments of the call below; the recorded row can only
        // get it from this claim.
        fixture::insert("Medicare.tbMedPatient", {{"IDNum", "1001"}, {"TransmittalNum", "0042"}});
        auto* w = static_cast<frmTransmittalList*>(ui::screens().screen("frmTransmittalList"));
        // invokeMethod finds the method by name at run time and returns false when the name or
        // argument types do not match, so a changed signature fails here and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(w, "InsertTransmittal", Q_ARG(QString, "1001"), Q_ARG(QString, "E01"),
                                          Q_ARG(QString, "05/31/2024"), Q_ARG(bool, false), Q_ARG(int, 3)));
        const db::Recordset rs = db::shared().query(
            "SELECT TransmittalNum, UserID, isRefiled, BatchKind, TransDate FROM Medicare.tbMedTransmittal WHERE IDNum "
            "= "
            "'1001'");
        QCOMPARE(rs.rowCount(), 1);
        // Compared as text because the leading zeros are part of the number.
        QCOMPARE(rs.text("TransmittalNum"), QString("0042"));
        QCOMPARE(rs.text("UserID"), QString("E01"));
        QCOMPARE(rs.integer("isRefiled"), 0);
        QCOMPARE(rs.integer("BatchKind"), 3);
        QCOMPARE(rs.date("TransDate"), QDate(2024, 5, 31));
    }

    // Qt Test pairs this table with prompt() by the _data suffix; the column names must stay the
    // same as the QFETCH names there.
    void prompt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");  // 0 the OK button
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK") << "  0042 " << 0 << "0042";
        QTest::newRow("Enter") << "0043" << int(Qt::Key_Return) << "0043";
        // Esc drops what was typed: 0044 goes in, an empty answer comes out.
        QTest::newRow("Esc") << "0044" << int(Qt::Key_Escape) << "";
        QTest::newRow("OK on blanks") << "   " << 0 << "";
    }
    void prompt() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, answer);
        // Scripted before open() so that it is in place when the prompt comes up. The lambda
        // captures the row's values by reference, so it has to run before prompt() returns.
        ui::screens().script("frmTransmittalNumEntry", [&](QWidget* s) {
            auto* w = static_cast<frmTransmittalNumEntry*>(s);
            QCOMPARE(w->TransmittalNum(), QString());
            txtTransmittalNum(w)->setText(typed);
            // Enter is sent to the edit box, where a clerk would be typing, and Esc to the window
            // itself.
            if (key == 0)
                btnOK(w)->click();
            else
                QTest::keyClick(key == Qt::Key_Escape ? static_cast<QWidget*>(w) : txtTransmittalNum(w), Qt::Key(key));
        });
        ui::screens().open("frmTransmittalNumEntry");
        // Read by screen name after the prompt is done. QString compares null and empty as equal,
        // so either one satisfies the rows that expect "".
        QCOMPARE(ui::screens().property("frmTransmittalNumEntry", "TransmittalNum").toString(), answer);
    }
};

PHIC_TEST(tst_TransmittalList)
#include "tst_TransmittalList.moc"
