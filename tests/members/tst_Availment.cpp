// The availment history: the core's table of differences and warnings, the member account's searches
// and day count, the patient account's 90-day limit from the patient's own visits, its persisting
// hospital number and its print.
#include "AccountScreens.h"
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Scripted.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace form1fixture;
using availment::Kind;

namespace {

// A discharged confinement of `days` days admitted on `admitted`, with its claim row and, when a member
// is given, its Claim Form 1 row.
void confinementOf(const QString& key, const QString& hospNum, const QDate& admitted, int days,
                   const QString& memberNumber = {}) {
    fixture::insert("Patient_Data.tbPatient", {{"IDNum", key},
                                               {"HospNum", hospNum},
                                               {"AdmDate", QDateTime(admitted, QTime(9, 0))},
                                               {"DcrDate", QDateTime(admitted.addDays(days), QTime(10, 0))}});
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", key},
                                              {"HospNum", hospNum},
                                              {"AdmDate", QDateTime(admitted, QTime(9, 0))},
                                              {"DcrDate", QDateTime(admitted.addDays(days), QTime(10, 0))}});
    if (!memberNumber.isEmpty()) form1Row(key, memberNumber);
}

void patient(const QString& hospNum, const QString& lastName) {
    fixture::insert("Patient_Data.tbMaster", {{"HospNum", hospNum}, {"LastName", lastName}, {"FirstName", "ANA"}});
}

template <class W>
W* open(const QString& name, const QVariantMap& properties = {}) {
    return qobject_cast<W*>(ui::screens().open(name, properties, ui::Modality::Modeless));
}

QStringList column(ListGrid* g, int c) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
    return out;
}

}  // namespace

class tst_Availment : public QObject {
    Q_OBJECT
private slots:
    void init() {
        start();
        scripted::recorder().clear();
    }
    void cleanup() { ui::screens().reset(); }

    void warnings_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("hemodialysis");
        QTest::addColumn<QString>("expected");
        const QString member = "Warning:Member already consumed the maximum of 45 days since 03/01/2024.";
        QTest::newRow("member 44") << int(Kind::Member) << 44 << false << "";
        QTest::newRow("member 45") << int(Kind::Member) << 45 << false << member;
        QTest::newRow("member 45, hemodialysis does not count") << int(Kind::Member) << 45 << true << member;
        QTest::newRow("patient 45") << int(Kind::Patient) << 45 << false
                                    << "Warning:Patient already consumed the maximum of 45 days since 03/01/2024.";
        QTest::newRow("patient on hemodialysis 60") << int(Kind::Patient) << 60 << true << "";
        QTest::newRow("patient on hemodialysis 90")
            << int(Kind::Patient) << 90 << true
            << "Warning:Patient already consumed the maximum of 90 days since 03/01/2024.";
    }
    void warnings() {
        QFETCH(int, kind);
        QFETCH(int, days);
        QFETCH(bool, hemodialysis);
        QFETCH(QString, expected);
        QCOMPARE(availment::warning(Kind(kind), days, hemodialysis, "03/01/2024"), expected);
    }

    void twins() {
        QCOMPARE(availment::searchCode(0), QString("1"));
        QCOMPARE(availment::searchCode(1), QString("2"));
        QCOMPARE(availment::searchCode(2), QString("3"));
        QCOMPARE(availment::searchCode(-1), QString("3"));
        QCOMPARE(availment::initialStart(Kind::Member, QDate(2026, 5, 4)), QDate(2012, 9, 26));
        QCOMPARE(availment::initialStart(Kind::Patient, QDate(2026, 5, 4)), QDate(2026, 1, 1));
        QCOMPARE(availment::twin(Kind::Member).searchEntries.last(), QString("Member #"));
        QCOMPARE(availment::twin(Kind::Patient).searchEntries.last(), QString("Hospital #"));
        QCOMPARE(availment::twin(Kind::Patient).widths[5], 0);  // the diagnosis, loaded and hidden
    }

    void memberSearchesAndTheDayCount() {
        for (auto [number, last] :
             {std::pair{"01-1", "DELA CRUZ"}, std::pair{"01-2", "DELA PAZ"}, std::pair{"01-3", "DELA ROSA"}})
            member(number, last);
        confinementOf("2024101", "H-101", QDate(2024, 2, 1), 30, "01-2");
        confinementOf("2024102", "H-101", QDate(2024, 5, 1), 14, "01-2");
        auto* w = open<frmMemberAccount>("frmMemberAccount");
        QCOMPARE(child::of<QComboBox>(w, "cmbSearch")->currentText(), QString("Last Name"));
        QCOMPARE(child::of<QDateEdit>(w, "dtpStartDate")->date(), QDate(2012, 9, 26));
        // three matches: the pick list, the account list untouched
        child::of<QLineEdit>(w, "txtSearch")->setText("DELA");
        child::press(w, "cmdSearch");
        QVERIFY(child::of<ListGrid>(w, "grdSearch")->isVisibleTo(w));
        QCOMPARE(child::of<ListGrid>(w, "grdSearch")->Rows() - 1, 3);
        // a two-column grid without a heading row: the text shown, then the key in a column of width 0
        QVERIFY(child::of<ListGrid>(w, "grdSearch")->horizontalHeader()->isHidden());
        QCOMPARE(child::of<ListGrid>(w, "grdSearch")->Cols(), 2);
        QCOMPARE(child::of<ListGrid>(w, "grdSearch")->ColWidthTwips(1), 0);
        // directly under the search box and as wide
        QCOMPARE(child::of<ListGrid>(w, "grdSearch")->geometry().left(),
                 child::of<QLineEdit>(w, "txtSearch")->geometry().left());
        QCOMPARE(child::of<ListGrid>(w, "grdSearch")->width(), child::of<QLineEdit>(w, "txtSearch")->width());
        QCOMPARE(column(child::of<ListGrid>(w, "grdMemberAccountList"), 0).join(QString()), QString());
        // a pick loads the account: 44 days, no message
        emit child::of<ListGrid>(w, "grdSearch")->rowDoubleClicked(2);
        QVERIFY(!child::of<ListGrid>(w, "grdSearch")->isVisibleTo(w));
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch")->text(), QString("DELA PAZ, MARIA REYES - 01-2"));
        QCOMPARE(column(child::of<ListGrid>(w, "grdMemberAccountList"), 0), QStringList({"2024102", "2024101"}));
        QCOMPARE(child::of<QLabel>(w, "lblTotal")->text(), QString("44"));
        QVERIFY(scripted::recorder().shown.isEmpty());
        // one more day: the warning names the last row's admission date
        confinementOf("2024103", "H-101", QDate(2024, 6, 1), 1, "01-2");
        child::of<QComboBox>(w, "cmbSearch")->setCurrentIndex(2);
        child::of<QLineEdit>(w, "txtSearch")->setText("012");
        child::press(w, "cmdSearch");
        QVERIFY(!child::of<ListGrid>(w, "grdSearch")->isVisibleTo(w));
        QCOMPARE(child::of<QLabel>(w, "lblTotal")->text(), QString("45"));
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown[0].text,
                 QString("Warning:Member already consumed the maximum of 45 days since 02/01/2024."));
        QCOMPARE(scripted::recorder().shown[0].title, QString("Warning"));
        // by admission number; a member without claims keeps the rows and shows its own count
        form1Row("2024199", "01-3");
        child::of<QComboBox>(w, "cmbSearch")->setCurrentIndex(1);
        child::of<QLineEdit>(w, "txtSearch")->setText("2024199");
        child::press(w, "cmdSearch");
        QCOMPARE(child::of<QLabel>(w, "lblTotal")->text(), QString("0"));
        QCOMPARE(column(child::of<ListGrid>(w, "grdMemberAccountList"), 0).size(), 3);
        // opened again: the fixed start date whatever was chosen
        child::of<QDateEdit>(w, "dtpStartDate")->setDate(QDate(2024, 1, 1));
        w->unload();
        open<frmMemberAccount>("frmMemberAccount");
        QCOMPARE(child::of<QDateEdit>(w, "dtpStartDate")->date(), QDate(2012, 9, 26));
    }

    void patientLimitFromItsOwnVisits() {
        const int year = QDate::currentDate().year();
        patient("H-50", "GOMEZ");
        patient("H-51", "GOMEZ-LIM");
        confinementOf("5001", "H-50", QDate(year, 1, 2), 60);
        confinementOf("5101", "H-51", QDate(year, 1, 2), 45);
        // a hemodialysis visit of H-50 only; an unrelated current claim does not decide
        fixture::insert("Patient_Data.tbOutPatient", {{"IDNum", "50B"}, {"HospNum", "H-50"}, {"isHemodialysis", 1}});
        g().CurrentIDNum = "5101";
        auto* w = open<frmPatientAccount>("frmPatientAccount", {{"HospNum", "H-50"}});
        QCOMPARE(child::of<QComboBox>(w, "cmbSearch")->currentText(), QString("Hospital #"));
        QCOMPARE(child::of<QDateEdit>(w, "dtpStartDate")->date(), QDate(year, 1, 1));
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch")->text(), QString("H-50"));
        QCOMPARE(child::of<QLabel>(w, "lblTotal")->text(), QString("60"));
        QVERIFY(scripted::recorder().shown.isEmpty());  // 60 of 90
        confinementOf("5002", "H-50", QDate(year, 3, 2), 30);
        child::press(w, "cmdSearch");  // "H-50" by hospital number
        QCOMPARE(child::of<QLabel>(w, "lblTotal")->text(), QString("90"));
        QCOMPARE(scripted::recorder().shown.last().text,
                 QString("Warning:Patient already consumed the maximum of 90 days since %1.")
                     .arg(QDate(year, 1, 2).addDays(60).toString("MM/dd/yyyy")));
        // without a hemodialysis visit the limit is 45
        scripted::recorder().clear();
        child::of<QComboBox>(w, "cmbSearch")->setCurrentIndex(0);
        child::of<QLineEdit>(w, "txtSearch")->setText("GOMEZ-");
        child::press(w, "cmdSearch");
        QCOMPARE(w->currentHospNum(), QString("H-51"));
        QVERIFY(scripted::recorder().shown.last().text.startsWith(
            "Warning:Patient already consumed the maximum of 45 days since "));
        // a search that finds two leaves the current hospital number and empties the list
        child::of<QLineEdit>(w, "txtSearch")->setText("GOMEZ");
        child::press(w, "cmdSearch");
        QCOMPARE(w->currentHospNum(), QString("H-51"));
        QVERIFY(column(child::of<ListGrid>(w, "grdPatientAccountList"), 0).join(QString()).isEmpty());
        // print: the start date and the current hospital number
        ui::screens().clearRequests();
        child::press(w, "cmdPrint");
        QCOMPARE(ui::screens().requests().size(), 1);
        const ui::ScreenRequest& r = ui::screens().requests()[0];
        QCOMPARE(r.name, QString("frmView3"));
        QCOMPARE(r.properties.value("WhatReport").toInt(), 15);
        QCOMPARE(r.properties.value("StartDate").toString(), QString("01/01/%1").arg(year));
        QCOMPARE(r.properties.value("HospNum").toString(), QString("H-51"));
        // opened again from the menu: the last hospital number given
        w->unload();
        open<frmPatientAccount>("frmPatientAccount");
        QCOMPARE(child::of<QLineEdit>(w, "txtSearch")->text(), QString("H-50"));
        QCOMPARE(w->currentHospNum(), QString("H-50"));
    }
};

PHIC_TEST(tst_Availment)
#include "tst_Availment.moc"
