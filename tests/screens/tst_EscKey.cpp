// Esc on every screen of the program: the screens whose own description gives Esc a job close on it
// (through their close question, answered Yes here) or click their cancel button; every other screen
// stays open and keeps what was typed. Each screen is shown as it stands before its loading, Esc
// pressed where the focus is.
#include "Components.h"
#include "Connection.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>

namespace {

// The screens whose Esc closes them (a cancel button that Esc clicks closes them too). Every other
// registered screen does nothing on Esc. The main window closes on Esc through its own question, which
// ends the program (tests/mainwindow, tst_MainWindow).
// clang-format off
const char* const kEscCloses[] = {
    // re-validation and passwords: closed unanswered
    "frmTransaction_UserValidation", "frmPassword", "frmDeletePassword",
    // the generic search: Valid false
    "frmSearcher",
    // the entry screens, through their closing question
    "frmEntryACR", "frmEntry", "frmOldEntry", "frmDirect",
    // the computation screens, through "Are you sure to exit this window?"
    "frmMedComputationACR", "frmMedComputationOPACR", "frmMedComputationNew", "frmMedComputationOPNew",
    "frmMedComputation", "frmMedComputationOP",
    // Claim Form 2 page chooser
    "frmForm2",
    // transmittals: the two report windows through "Are sure to close Transmittal Report windows?"
    "frmTransmittalReport", "frmTransmittalTBDots", "frmTransmittalNumEntry",
    // payments
    "frmPaymentList", "frmPayment", "frmPaymentBatchEntry", "frmReason", "frmORList", "frmMedPaymentByPatient",
    // master files
    "frmRVS", "frmRVSSearch", "frmBuildFilesNew", "frmBuildFiles", "frmHospInfo", "frmEntrySignatory", "frmSignatory",
    // report dialogs
    "frmReportOthers", "frmReportLog", "frmReportLogNew", "frmReportLogOthers", "frmReport", "frmReportWPatienttype",
    "frmReportLogZUH", "frmDailyReport",
    "frmReportByYear", "frmReportAllYear", "frmReportNew", "frmReportByYearNew", "frmReportMonthMember",
    "frmReportRangeWithDoc", "frmReportOR", "frmReportOthersNew", "frmReportFinancial", "frmReportCompany",
    "frmReportPatientType",
    // the components' windows: Esc clicks their "&Cancel"
    "frmICDSearch", "frmCodeSearch", "frmDoctorSearch", "frmEmployerList", "frmMemberSearch", "frmRVSLookup",
    "frmZipSearch", "frmMemberCheck",
};
// clang-format on

const char kMainWindow[] = "frmMedicare";

QSet<QString> escCloses() {
    QSet<QString> names;
    for (const char* n : kEscCloses) names.insert(QString::fromLatin1(n));
    return names;
}

/// Where Esc lands: the control that has the focus once the window is active, else the window.
QWidget* focusOf(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    if (f && w->isAncestorOf(f)) return f;
    f = w->focusWidget();
    return f && w->isAncestorOf(f) ? f : w;
}

}  // namespace

class tst_EscKey : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        QVERIFY(screenstest::logInToTheDemo());
        screenstest::registerEveryScreen();  // the fixture's messages answer every question Yes
    }
    void cleanup() { ui::screens().reset(); }

    // The table names registered screens only.
    void theTableNamesScreensThatExist() {
        const QStringList names = ui::screens().registeredNames();
        for (const QString& name : escCloses()) QVERIFY2(names.contains(name), qPrintable(name));
    }

    void everyScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closes");
        fixture::resetProgram();
        screenstest::registerEveryScreen();
        const QStringList names = ui::screens().registeredNames();
        QVERIFY(names.size() > 100);
        const QSet<QString> closing = escCloses();
        for (const QString& name : names)
            if (name != QLatin1String(kMainWindow)) QTest::newRow(qPrintable(name)) << name << closing.contains(name);
        ui::screens().reset();
    }
    void everyScreen() {
        QFETCH(QString, name);
        QFETCH(bool, closes);
        auto* w = qobject_cast<ui::Screen*>(ui::screens().screen(name));
        QVERIFY2(w, "a screen of the host");
        w->show();
        QApplication::processEvents();
        QWidget* target = focusOf(w);
        auto* box = qobject_cast<QLineEdit*>(target);
        const bool typing = box && !box->isReadOnly() && box->isEnabled();
        if (typing) QTest::keyClicks(box, QStringLiteral("12"));
        const QString typed = typing ? box->text() : QString();
        QTest::keyClick(target, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY2(w->isVisible() != closes,
                 qPrintable(QStringLiteral("Esc on %1 (focus on %2) %3")
                                .arg(name, target->objectName(), w->isVisible() ? "left it open" : "closed it")));
        if (typing && !closes) QCOMPARE(box->text(), typed);
        w->hide();
    }
};

PHIC_TEST(tst_EscKey)
#include "tst_EscKey.moc"
