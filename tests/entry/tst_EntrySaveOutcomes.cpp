// What a save or a print of the all-case-rates entry screen leaves behind: ZUH's transmittal category by
// the member type the save hands over, the member type list showing the type the claim now holds, and a
// failed print's message with the status caption as the failure left it.
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Errors.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

QString patientColumn(const QString& column, const QString& key) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(%1, '') AS v FROM Medicare.tbMedPatient WHERE IDNum = ?").arg(column), {key});
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text(QStringLiteral("v")).trimmed();
}

/// The stored claim "1001" of member type `type` (1 SSS, 2 GSIS …), opened with every field the checks
/// ask for filled.
frmEntryACR* openStored(const QString& type) {
    const QString key = entryclaims::storedInPatient();
    db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET MemberType = ? WHERE IDNum = ?"),
                         {type, key});
    fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                    {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
    return qobject_cast<frmEntryACR*>(entryclaims::openFilledAllCaseRates(key));
}

}  // namespace

class tst_EntrySaveOutcomes : public QObject {
    Q_OBJECT
    int prints_ = 0;

private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        // the supervisor's re-validation (core) as a window that opens and closes: the test sets UserValidated
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
        prints_ = 0;
        core::claimForm2Values() = {};
        core::claimForm2Printing().PrintClaimForm2 = [this](const QString&, int, bool) { ++prints_; };
    }
    void cleanup() { core::claimForm2Printing() = {}; }

    // ZUH: the category follows the member type chosen and handed over by this save, not the one the
    // claim held before it.
    void transmittalCategoryByTheTypeHandedOver_data() {
        QTest::addColumn<QString>("stored");  // member type code before the save
        QTest::addColumn<int>("chosen");      // cmbType's entry
        QTest::addColumn<int>("option");      // optOptions
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("category");
        QTest::newRow("SSS to GSIS, the third option") << "1" << 1 << 2 << "Indigent"
                                                       << "I";
        QTest::newRow("GSIS to SSS, the third option") << "2" << 0 << 2 << "Self Employed"
                                                       << "S";
        QTest::newRow("SSS to GSIS, Pensioner") << "1" << 1 << 1 << "Indigent"
                                                << "P";
        QTest::newRow("SSS to OWWA, the third option") << "1" << 2 << 2 << "Indigent"
                                                       << "";
    }
    void transmittalCategoryByTheTypeHandedOver() {
        QFETCH(QString, stored);
        QFETCH(int, chosen);
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(QString, category);
        g().ClientName = QStringLiteral("ZUH");
        frmEntryACR* w = openStored(stored);
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(chosen);
        if (chosen < 2) QCOMPARE(child::of<QRadioButton>(w, "optOptions", 2)->text(), caption);
        child::of<QRadioButton>(w, "optOptions", option)->setChecked(true);
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(patientColumn(QStringLiteral("MemberType"), QStringLiteral("1001")), QString::number(chosen + 1));
        QCOMPARE(patientColumn(QStringLiteral("TransMemberType"), QStringLiteral("1001")), category);
    }

    // After the print (the screen stays open) the member type list shows the type the claim now holds:
    // a claim printed with no type chosen holds "0", shown as the first type.
    void memberTypeListShowsTheTypeNowStored() {
        g().ClientName = QStringLiteral("ZUH");
        frmEntryACR* w = openStored(QStringLiteral("2"));
        auto* type = child::of<QComboBox>(w, "cmbType");
        QCOMPARE(type->currentText(), QString("GSIS"));
        type->setCurrentIndex(-1);
        child::press(w, "cmdPrintClaim");
        QVERIFY2(w->EntrySaved && prints_ == 1, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(patientColumn(QStringLiteral("MemberType"), QStringLiteral("1001")), QString("0"));
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(type->currentText(), QString("SSS"));
        // the list's click ran: the transmittal frame follows the type shown
        QCOMPARE(child::of<QGroupBox>(w, "fraTrans")->title(), QString("SSS - Transmittal Category"));
        QCOMPARE(child::of<QRadioButton>(w, "optOptions", 2)->text(), QString("Self Employed"));
        w->close();
    }

    // A print that fails: the error's text with OK, no title and no icon; the status caption keeps what it
    // showed when the print failed.
    void failedPrintShowsTheErrorAndKeepsTheStatus() {
        frmEntryACR* w = openStored(QStringLiteral("1"));
        core::claimForm2Printing().PrintClaimForm2 = [](const QString&, int, bool) {
            throw AppError(QStringLiteral("The printer is not ready."));
        };
        child::press(w, "cmdPrintClaim");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown[0].text, QString("The printer is not ready."));
        QCOMPARE(scripted::recorder().shown[0].title, QString());
        QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::None);
        QCOMPARE(child::of<QLabel>(w, "lblStatus")->text(), QString("Generating Form II..."));
        QVERIFY(w->EntrySaved);  // the saves before the print stay
        w->close();
    }
};

PHIC_TEST(tst_EntrySaveOutcomes)
#include "tst_EntrySaveOutcomes.moc"
