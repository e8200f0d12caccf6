// The demo hospital holds what the program's own writers would have saved: every entered claim has the
// admitting diagnosis its entry screen cannot save without, every claim with a Claim Form 1 has the
// patient's relationship to the member that Claim Form 1 saves with it, and every computation names
// the user who saved it. Each is read through the screen that writes it, saving again as the clerk does.
#include "Child.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Connection.h"
#include "Globals.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "mdlMembers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList column(const QString& sql) {
    const db::Recordset rs = db::shared().query(sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) out << rs.at(r, 0).toString().trimmed();
    return out;
}

/// The admitting diagnosis box of an entry screen (a line on some, a page of text on others).
QString admittingDiagnosisShown(QWidget* entry) {
    if (auto* line = entry->findChild<QLineEdit*>(QStringLiteral("txtAdmDx"))) return line->text();
    if (auto* text = entry->findChild<QPlainTextEdit*>(QStringLiteral("txtAdmDx"))) return text->toPlainText();
    return QStringLiteral("<no box>");
}

}  // namespace

class tst_DemoRecords : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
    }
    void cleanup() { road::tearDown(); }

    // Every entered claim opened on the entry screen of its period shows its admitting diagnosis, and Save
    // saves it (the claim row names the clerk who saved it): the entry screens save no claim without one.
    void everyEnteredClaimSavesOnItsEntryScreen_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"0806000101", "080700201B", "1003000102", "100600201B", "2609000101", "2610000104",
                                "261200201B", "2612000105D"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void everyEnteredClaimSavesOnItsEntryScreen() {
        QFETCH(QString, key);
        const QString screen = claimkey::isDirectFiling(key)
                                   ? QStringLiteral("frmDirect")
                                   : claimperiod::entryScreen(claimperiod::periodOf(mdlMembers::GetAdmissionDate(key)));
        QString shown;
        ui::screens().script(screen, [&shown](QWidget* e) {
            QApplication::processEvents();
            shown = admittingDiagnosisShown(e);
            child::of<QPushButton>(e, "cmdSave")->click();
        });
        ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
        const db::Recordset claim = db::shared().query(
            QStringLiteral("SELECT AdmDiagnosis, ChangedBy FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key});
        QVERIFY2(!claim.text("AdmDiagnosis").trimmed().isEmpty(), qPrintable(screen));
        QCOMPARE(shown.trimmed(), claim.text("AdmDiagnosis").trimmed());
        QCOMPARE(claim.text("ChangedBy"), QString("ADMIN"));
    }

    // Every claim with a Claim Form 1 opened on Claim Form 1 shows the patient's relationship to the
    // member ticked (every demo patient is the member: "SELF"), so its Save goes past the relationship
    // check and saves the form: "Form 1 entry has been successfully saved.." and its audit row.
    void everyClaimForm1SavesWithItsRelationship_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"0806000101", "080700201B", "1003000102", "100600201B", "2609000101", "2610000104",
                                "2612000101", "2612000102"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void everyClaimForm1SavesWithItsRelationship() {
        QFETCH(QString, key);
        g().Form1SelectionKey = key;
        g().Form1SelectedIDNum = key;
        QWidget* form = ui::screens().open(QStringLiteral("frmForm1Entry"), {}, ui::Modality::Modeless);
        QVERIFY(form);
        QApplication::processEvents();
        QVERIFY(child::of<QRadioButton>(form, "optRelative0")->isChecked());  // SELF
        child::of<QPushButton>(form, "cmdCheckMDR")->click();
        QCOMPARE(road::shown(), QString("Form 1 entry has been successfully saved.."));
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM Medicare.tbMedLogs WHERE IDNum = '%1' AND remarks = "
                                       "'Adm#: %1 - Click Save Claim Form 1'")
                            .arg(key)),
                 QStringList{"1"});
        form->close();
    }

    // Every demo computation names the user who saved it, an employee of the hospital.
    void everyComputationNamesItsUser() {
        QCOMPARE(
            column(QStringLiteral("SELECT a.IDNum FROM Medicare.tbMedActual a LEFT JOIN Password.tbPasswordMaster u "
                                  "ON u.EmployeeID = a.UserID WHERE u.EmployeeID IS NULL")),
            QStringList());
        QCOMPARE(
            column(QStringLiteral("SELECT d.IDNum FROM Medicare.tbMedActualDoctor d LEFT JOIN "
                                  "Password.tbPasswordMaster u ON u.EmployeeID = d.UserID WHERE u.EmployeeID IS NULL")),
            QStringList());
    }
};

PHIC_TEST(tst_DemoRecords)
#include "tst_DemoRecords.moc"
