// The direct-filing entry screen: its rules (the direct-filing key, the treatment dates, the waiver's
// values, the form numbers), new filings saved under keys of their own, the TB-DOTS flag, the save of
// an existing claim under its change stamp, the waiver and Claim Form 2 prints.
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmDirect.h"
#include "frmDirectRules.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

frmDirect* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), key}});
    auto* w = qobject_cast<frmDirect*>(ui::screens().screen(QStringLiteral("frmDirect")));
    scripted::recorder().clear();
    return w;
}

db::Recordset patientRow(const QString& key) {
    return db::shared().query(QStringLiteral("SELECT * FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key});
}

QStringList directKeys() {
    const db::Recordset rs = db::shared().query(QStringLiteral(
        "SELECT IDNum FROM Medicare.tbMedPatient WHERE IDNum LIKE 'DF%' OR IDNum = 'NEW' ORDER BY IDNum"));
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.at(r, 0).toString();
    return out;
}

struct PrintRequest {
    QString key;
    int form = 0;
};

}  // namespace

class tst_DirectFiling : public QObject {
    Q_OBJECT
    QList<PrintRequest> prints;

private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::clerkSession();
        g().ClientName = QStringLiteral("TEST");
        prints.clear();
        core::claimForm2Values() = {};
        core::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int form, bool) {
            prints << PrintRequest{key, form};
        };
    }
    void cleanup() { core::claimForm2Printing() = {}; }

    // ---------------------------------------------------------------- the rules

    void directIdnum_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("direct");
        QTest::newRow("admission number") << "12345"
                                          << "12345D";
        QTest::newRow("already a direct filing") << "777D"
                                                 << "777D";
        QTest::newRow("small d") << "12d"
                                 << "12dD";
        QTest::newRow("visit") << " 2001B "
                               << "2001BD";
    }
    void directIdnum() {
        QFETCH(QString, key);
        QFETCH(QString, direct);
        QCOMPARE(entry::directIdnum(key), direct);
    }

    void treatmentDatesText_data() {
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QString>("text");
        const QDate a(2024, 1, 5), b(2024, 1, 12), c(2024, 1, 19);
        QTest::newRow("none") << QList<QDate>{} << "";
        QTest::newRow("one") << QList<QDate>{a} << "01/05/2024";
        QTest::newRow("two") << QList<QDate>{a, b} << "01/05 & 01/12/2024";
        QTest::newRow("three") << QList<QDate>{a, b, c} << "01/05, 01/12 & 01/19/2024";
        QTest::newRow("list order, a date twice") << QList<QDate>{c, a, a} << "01/19, 01/05 & 01/05/2024";
    }
    void treatmentDatesText() {
        QFETCH(QList<QDate>, dates);
        QFETCH(QString, text);
        QCOMPARE(direct::treatmentDatesText(dates), text);
    }

    void waiverAmount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("amount");
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("a lone point") << "." << true << 0.0;
        QTest::newRow("amount") << "1500.50" << true << 1500.5;
        QTest::newRow("no number") << "12a" << false << 0.0;
    }
    void waiverAmount() {
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, amount);
        const auto a = direct::waiverAmount(typed);
        QCOMPARE(a.has_value(), read);
        if (read) QCOMPARE(*a, amount);
    }

    void waiverViewerValues() {
        direct::WaiverPrint p;
        p.idNum = QStringLiteral("DF000001D");
        p.treatmentDates = {QDate(2024, 1, 5), QDate(2024, 1, 12)};
        p.admitted = QDate(2024, 1, 5);
        p.discharged = QDate(2024, 1, 9);
        p.amount = 250;
        p.refNum = QStringLiteral(" OR-7 ");
        // a confinement: the period, whatever the dates list holds; the number of dates still counts
        QVariantMap m = direct::waiverViewerProperties(p);
        QCOMPARE(m.value("WhatReport").toInt(), 14);
        QCOMPARE(m.value("ReportType").toInt(), 1);
        QCOMPARE(m.value("WaiverType").toString(), QString("CO"));
        QCOMPARE(m.value("TransDate").toString(), QString("01/05/2024 - 01/09/2024"));
        QCOMPARE(m.value("Session").toString(), QString("2"));
        QCOMPARE(m.value("isSingleOR").toBool(), true);
        QCOMPARE(m.value("AmountVariousOR").toDouble(), 250.0);
        QCOMPARE(m.value("RefNum").toString(), QString("OR-7"));
        QVERIFY(!m.contains("ExamNameVarious"));
        // other out-patient treatment: the examinations and the treatment dates
        p.kind = 3;
        p.singleOR = false;
        p.examinations = QStringLiteral("CT SCAN");
        m = direct::waiverViewerProperties(p);
        QCOMPARE(m.value("ReportType").toInt(), 4);
        QCOMPARE(m.value("WaiverType").toString(), QString("OPD"));
        QCOMPARE(m.value("ExamNameVarious").toString(), QString("CT SCAN"));
        QCOMPARE(m.value("TransDate").toString(), QString("01/05 & 01/12/2024"));
        QCOMPARE(m.value("isSingleOR").toBool(), false);
    }

    // ---------------------------------------------------------------- opening

    void newRecord() {
        frmDirect* w = open(QStringLiteral("NEW"));
        QCOMPARE(w->txtPatInfo[0]->text(), QString(" NEW"));
        QCOMPARE(w->txtPatInfo[1]->text(), QString(" NEW"));
        QVERIFY(!w->txtPatInfo[0]->isEnabled());
        QVERIFY(!w->txtPatInfo[1]->isEnabled());
        QCOMPARE(w->dtpAdm->date(), QDate::currentDate());
        QVERIFY(!w->stMed->isTabVisible(frmDirect::kWaiverTab));
        QVERIFY(w->optTBDotsNo->isChecked());
        QVERIFY(directKeys().isEmpty());  // opening makes no record
        // the diagnosis grid: five rows of 100 characters; ten doctor rows
        QCOMPARE(w->geDx->RowCount(), 6);
        QCOMPARE(w->geDoctors->RowCount(), 11);
        QCOMPARE(w->geDoctors->CellText(2, 0), QString("Surgeon 1 "));
        QCOMPARE(w->geDoctors->CellText(7, 0), QString("Surgeon 3"));
        QCOMPARE(w->geDoctors->CellText(10, 0), QString("Anesthesiologist 4"));
    }

    void keysThatAreNotNew_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("small letters") << "new";
        QTest::newRow("leading blank") << " NEW";
    }
    void keysThatAreNotNew() {
        QFETCH(QString, key);
        frmDirect* w = open(key);
        QVERIFY(w->stMed->isTabVisible(frmDirect::kWaiverTab));
        QCOMPARE(w->txtPatInfo[0]->text(), QString(" NEW"));  // the new-record display of the loader
    }

    void emptyMemberTypeListOpens() {
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedType"));
        frmDirect* w = open(QStringLiteral("NEW"));
        QCOMPARE(w->cmbType->count(), 0);
        QCOMPARE(w->txtPatInfo[0]->text(), QString(" NEW"));
    }

    void storedClaimLoads() {
        const QString key = entryclaims::storedInPatient();
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET directFreason = NULL WHERE IDNum = ?"),
                             {key});
        frmDirect* w = open(key);
        QCOMPARE(w->txtPatInfo[0]->text().trimmed(), key);
        QCOMPARE(w->txtPatInfo[2]->text(), QString("DELA CRUZ1"));
        QCOMPARE(w->txtDirectReason->toPlainText(), QString());
        QVERIFY(w->stMed->isTabVisible(frmDirect::kWaiverTab));
        // the row exists: the TB DOTS tab is hidden, "No" chosen
        QVERIFY(!w->stMed->isTabVisible(frmDirect::kTBDotsTab));
        QVERIFY(w->optTBDotsNo->isChecked());
    }

    /// The header's options as the save reads them (the family's codes; the screen has no admitting
    /// type, so none is handed over), the hospital number trimmed.
    void headerValues_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("relationship");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("caseType");
        QTest::addColumn<bool>("ptb");
        QTest::addColumn<QString>("codes");  // sex, relationship, condition, case
        QTest::newRow("male self discharged A") << 0 << 0 << 0 << 0 << false << "M||D|O";
        QTest::newRow("female spouse expired B PTB") << 1 << 1 << 1 << 1 << true << "F|S|E|I";
        QTest::newRow("child C") << 0 << 2 << 0 << 2 << false << "M|C|D|C";
        QTest::newRow("parent D") << 1 << 3 << 1 << 3 << false << "F|P|E|D";
    }
    void headerValues() {
        QFETCH(int, sex);
        QFETCH(int, relationship);
        QFETCH(int, condition);
        QFETCH(int, caseType);
        QFETCH(bool, ptb);
        QFETCH(QString, codes);
        frmDirect* w = open(entryclaims::storedInPatient());
        (sex == 0 ? w->optPatMale : w->optPatFemale)->setChecked(true);
        w->optRel[size_t(relationship)]->setChecked(true);
        w->optCondition[size_t(condition)]->setChecked(true);
        w->optCase[size_t(caseType)]->setChecked(true);
        (ptb ? w->optPTBYes : w->optPTBNo)->setChecked(true);
        w->txtPatInfo[1]->setText(QStringLiteral(" 12345 "));
        const entry::EntryValues v = w->formValues();
        QCOMPARE(QStringList({v.sex, v.relationship, v.condition, v.caseCode}).join('|'), codes);
        QCOMPARE(v.ptb, ptb);
        QCOMPARE(v.hospitalNumber, QString("12345"));
        QCOMPARE(v.admittingTypeCode, QString());
        QCOMPARE(frmDirect::GetCaseString(v.caseCode), QString("ABCD").mid(caseType, 1));
        w->EntrySaved = true;
        w->close();
    }

    // ---------------------------------------------------------------- saving

    void newFilingsGetKeysOfTheirOwn() {
        QStringList saved;
        for (const char* name : {"REYES", "SANTOS"}) {
            frmDirect* w = open(QStringLiteral("NEW"));
            w->txtPatInfo[2]->setText(QLatin1String(name));
            w->cmdSave_Click();
            QVERIFY(w->EntrySaved);
            QVERIFY(!w->isVisible());
            saved << w->IdNum();
        }
        QCOMPARE(directKeys(), saved);
        QCOMPARE(saved.size(), 2);
        QVERIFY(saved[0] != saved[1]);
        for (const QString& key : saved) {
            QVERIFY(key.endsWith('D'));
            QCOMPARE(patientRow(key).text("DirectIdnum"), key);
        }
        QCOMPARE(patientRow(saved[0]).text("LastName"), QString("REYES"));
        QCOMPARE(patientRow(saved[1]).text("LastName"), QString("SANTOS"));
        QVERIFY(patientRow("NEW").isEmpty());
    }

    void newFilingTakesNothingOfTheClaimOpenedBefore() {
        const QString stored = entryclaims::storedInPatient();
        open(stored);
        QVERIFY(ClaimLibrary().ClaimDiagnoses().ClaimDiagnosisList().Count() > 0);
        frmDirect* w = open(QStringLiteral("NEW"));
        w->txtPatInfo[2]->setText(QStringLiteral("REYES"));
        w->cmdSave_Click();
        const db::Recordset rs = db::shared().query(
            QStringLiteral(
                "SELECT COUNT(*) AS n FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND COALESCE(Diagnosis, '') <> ''"),
            {w->IdNum()});
        QCOMPARE(rs.integer("n"), 0);
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedDoctors WHERE IDNum = ? AND "
                                           "COALESCE(DocCode, '') <> ''"),
                            {w->IdNum()})
                     .integer("n"),
                 0);
    }

    void tbDotsFlag_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void tbDotsFlag() {
        QFETCH(bool, yes);
        frmDirect* w = open(QStringLiteral("NEW"));
        (yes ? w->optTBDotsYes : w->optTBDotsNo)->click();
        QVERIFY(!w->stMed->isTabVisible(frmDirect::kTBDotsTab));
        w->cmdSave_Click();
        const QString key = w->IdNum();
        QCOMPARE(patientRow(key).integer("isTBDotsPatient"), yes ? 1 : 0);
        w = open(key);
        QCOMPARE(w->optTBDotsYes->isChecked(), yes);
        QVERIFY(!w->stMed->isTabVisible(frmDirect::kTBDotsTab));
    }

    void existingClaimSavesItsColumns() {
        const QString key = entryclaims::storedInPatient();
        g().IsAllowEditPatientDays = true;
        frmDirect* w = open(key);
        w->txtDirectReason->setPlainText(QStringLiteral("  ABROAD  "));
        w->txtDays->setText(QStringLiteral("6"));
        w->cmdSave_Click();
        QVERIFY(w->EntrySaved);
        const db::Recordset row = patientRow(key);
        QCOMPARE(row.text("directFreason"), QString("ABROAD"));
        QCOMPARE(row.text("DirectIdnum"), key + "D");
        QCOMPARE(row.integer("PatientDays"), 6);
        QCOMPARE(w->IdNum(), key);
    }

    void anotherWorkstationsSaveComesFirst() {
        const QString key = entryclaims::storedInPatient();
        frmDirect* w = open(key);
        w->show();
        w->txtDirectReason->setPlainText(QStringLiteral("MINE"));
        // another clerk saved the claim meanwhile
        db::shared().execute(
            QStringLiteral(
                "UPDATE Medicare.tbMedPatient SET ChangeStamp = COALESCE(ChangeStamp, 0) + 5 WHERE IDNum = ?"),
            {key});
        w->cmdSave_Click();
        QVERIFY(!w->EntrySaved);
        QVERIFY(w->isVisible());
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(patientRow(key).text("directFreason"), QString());
        w->EntrySaved = true;
        w->close();
    }

    // ---------------------------------------------------------------- prints

    void claimForm2Forms_data() {
        QTest::addColumn<bool>("prePrinted");
        QTest::addColumn<bool>("tbDots");
        QTest::addColumn<int>("form");
        QTest::newRow("printed") << false << false << 3;
        QTest::newRow("pre-printed") << true << false << 4;
        QTest::newRow("printed TB-DOTS") << false << true << 7;
        QTest::newRow("pre-printed TB-DOTS") << true << true << 8;
    }
    void claimForm2Forms() {
        QFETCH(bool, prePrinted);
        QFETCH(bool, tbDots);
        QFETCH(int, form);
        const QString key = entryclaims::storedInPatient();
        // an earlier print of another claim left diagnoses on rows 6 to 20
        for (auto& row : core::claimForm2Values().DiagnosisRowFields) row = {"OTHER", "X00", "", "", "", ""};
        frmDirect* w = open(key);
        w->cmdPrintClaim_Click();
        (prePrinted ? w->OptPrint[0] : w->OptPrint[1])->setChecked(true);
        (tbDots ? w->optTBDotsYes : w->optTBDotsNo)->setChecked(true);
        w->lstTransDates->addItem(direct::treatmentDateItem(QDate(2024, 1, 5)));
        w->cmdPrint_Click();
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].key, key);
        QCOMPARE(prints[0].form, form);
        const core::ClaimForm2Values& cf2 = core::claimForm2Values();
        QCOMPARE(cf2.PayToText, QString("Pay to the Doctor"));
        QCOMPARE(cf2.PayServiceText, QString("Pay"));
        QCOMPARE(cf2.TransDatesText, QString("01/05/2024"));
        for (size_t r = 5; r < 20; ++r) QCOMPARE(cf2.DiagnosisRowFields[r][0], QString());
        QVERIFY(w->EntrySaved);
        QVERIFY(!w->fraPrint->isHidden());
        QCOMPARE(patientRow(key).integer("isTBDotsPatient"), tbDots ? 1 : 0);
        QCOMPARE(
            db::shared()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedPrintRegister WHERE IDNum = ?"), {key})
                .integer("n"),
            1);
    }

    void newFilingPrintsUnderItsKey() {
        frmDirect* w = open(QStringLiteral("NEW"));
        w->cmdPrint_Click();
        const QStringList keys = directKeys();
        QCOMPARE(keys.size(), 1);
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].key, keys[0]);
        QCOMPARE(w->IdNum(), keys[0]);
        // a second print saves the same claim again
        w->cmdPrint_Click();
        QCOMPARE(directKeys(), keys);
    }

    void waiverPrint() {
        const QString key = entryclaims::storedInPatient();
        frmDirect* w = open(key);
        w->cmdWaiver_Click();
        QVERIFY(!w->fraWaiver->isHidden());
        w->txtAmount->setText(QStringLiteral("."));
        w->txtORNumber->setText(QStringLiteral("OR-1"));
        ui::screens().clearRequests();
        w->cmdPrintWaiver_Click();
        const QList<ui::ScreenRequest>& requests = ui::screens().requests();
        QCOMPARE(requests.size(), 1);
        const QVariantMap& p = requests[0].properties;
        QCOMPARE(requests[0].name, QString("frmView3"));
        QCOMPARE(p.value("WhatReport").toInt(), 14);
        QCOMPARE(p.value("ReportType").toInt(), 1);
        QCOMPARE(p.value("WaiverType").toString(), QString("CO"));
        QCOMPARE(p.value("IdNum").toString(), key);
        QCOMPARE(p.value("AmountVariousOR").toDouble(), 0.0);
        QCOMPARE(p.value("TransDate").toString(), QString("03/01/2024 - 03/05/2024"));
        QVERIFY(!w->EntrySaved);  // the waiver leaves the screen open, its saved flag as it was
    }

    void waiverAmountThatIsNoNumberIsRefused() {
        frmDirect* w = open(entryclaims::storedInPatient());
        w->txtAmount->setValidator(nullptr);
        w->txtAmount->setText(QStringLiteral("1.2.3"));
        ui::screens().clearRequests();
        w->cmdPrintWaiver_Click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Please enter the waiver amount as a number."});
        QVERIFY(ui::screens().requests().isEmpty());
    }

    void treatmentDatesListAndDelete() {
        frmDirect* w = open(entryclaims::storedInPatient());
        w->optWaiver[1]->click();
        QVERIFY(!w->lstTransDates->isHidden() || !w->isVisible());
        for (int day : {5, 12, 19}) {
            w->dtTransaction->setDate(QDate(2024, 1, day));
            w->addTreatmentDate();
        }
        w->lstTransDates->item(0)->setCheckState(Qt::Checked);
        w->lstTransDates->item(2)->setCheckState(Qt::Checked);
        w->cmdDelete_Click();
        QCOMPARE(w->treatmentDates(), QList<QDate>{QDate(2024, 1, 12)});
    }
};

PHIC_TEST(tst_DirectFiling)
#include "tst_DirectFiling.moc"
