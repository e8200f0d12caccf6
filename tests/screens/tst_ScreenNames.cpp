// Every screen name the program opens, and whether a screen of that name is built. Opening a name
// that is not built says "This window is not available." and opens nothing (tests/platform,
// tst_ScreenHost). The names not built are the screens still to come: when one is built, turn its
// row to true; a name the program starts to open gets a row.
#include "Components.h"
#include "ComputationScreens.h"
#include "EntryScreens.h"
#include "EveryScreen.h"
#include "MasterfilesScreens.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "TestMain.h"
#include "TransmittalScreens.h"
#include "frmMedicare.h"
#include "frmView.h"

#include <QTest>
#include <cstdio>

namespace {

struct OpenedName {
    const char* name;
    bool built;
};

// clang-format off
const OpenedName kOpened[] = {
    // the main window and its commands
    {"frmMedicare", true},
    {"frmStandBy", true},
    {"frmDirect", true},
    {"frmForm1Entry", true},
    {"ClaimForm5", true},
    {"frmCF4Entry", true},
    {"frmMaternity", true},
    {"frmSlashingInfo", true},
    {"frmPaymentList", true},
    {"frmReason", true},
    // the payment list's
    {"frmPayment", true},
    // the payment entry's
    {"frmSearchOR", true},
    {"frmDoctorListPatient", true},
    {"frmDeletePassword", true},
    {"frmDenied", true},
    {"frmEntryACR", true},
    {"frmEntry", true},
    {"frmOldEntry", true},
    {"frmMedComputation", true},
    {"frmMedComputationOP", true},
    {"frmMedComputationNew", true},
    {"frmMedComputationOPNew", true},
    {"frmMedComputationACR", true},
    {"frmMedComputationOPACR", true},
    {"frmCancellation", true},
    {"frmPHICReceived", true},
    {"frmViewTransmittal", true},
    {"frmDeferredClaims", true},
    {"frmPurging", true},
    {"frmDeleteMember", true},
    {"frmPettyCash", true},
    {"frmPaymentBatchEntry", true},
    {"frmContinuousPrint", true},
    {"frmFiledClaimsPrint", true},
    {"frmMemberAccount", true},
    {"frmPatientAccount", true},
    {"frmDiagnosis", true},
    {"frmBatchUpdateDeniedClaims", true},
    {"frmReport", true},
    {"frmTransmittalReport", true},
    {"frmTransmittalTBDots", true},
    {"frmMandatory", true},
    {"frmBuildCaseRate", true},
    {"frmBuildFiles", true},
    {"frmBuildFilesNew", true},
    {"frmBuildFileLogs", true},
    {"frmBuildFilePHICDoc", true},
    {"frmSignatory", true},
    {"frmEntrySignatory", true},
    {"frmVwCompenseMed", true},
    {"frmSearchLogs", true},
    {"frmHospInfo", true},
    {"frmRecompute", true},
    {"frmReportList", true},
    {"frmLookUp", true},
    {"frmRVS", true},
    {"frmPassword", true},
    {"frmUserSetting", true},
    {"frmPatientResults", true},
    {"frmRTHList", true},
    {"frmNearlyElapsedClaims", true},
    {"frmLoadSignatory", true},
    {"frmSignatoryList", true},
    {"frmReportOthers", true},
    {"frmReportRange", true},
    {"frmClaimForm3", true},
    // the master files' own dialogs
    {"frmCaserateTerms", true},
    {"frmRVSSearch", true},
    // the reports window's targets
    {"frmReportOthersNew", true},
    {"frmReportWPatienttype", true},
    {"frmReportDate", true},
    {"frmReportByYear", true},
    {"frmReportAllYear", true},
    {"frmReportRangeWithDoc", true},
    {"frmReportByMonth", true},
    {"frmReportCompany", true},
    {"frmDailyReport", true},
    {"frmReportPatientType", true},
    {"frmReportNew", true},
    {"frmReportByYearNew", true},
    {"frmReportMonthMember", true},
    {"frmReportFinancial", true},
    {"frmReportLog", true},
    {"frmReportLogOthers", true},
    {"frmReportLogNew", true},
    {"frmReportLogZUH", true},
    {"frmOREntry", true},
    {"frmORList", true},
    {"frmMedPaymentByPatient", true},
    {"frmMonthlySummary", true},
    {"frmGenerateQO", true},
    // the report viewers
    {"frmView", true},
    {"frmView2", true},
    {"frmView3", true},
    {"frmViewForm2", true},
    {"frmForm2", true},
    {"frmMedSOAFooter", true},
    // the entry screen's dialogs
    {"frmMedType", true},
    {"frmProcedures", true},
    {"frmDoctorServices", true},
    {"frmDoctorsFee", true},
    {"frmTransaction_UserValidation", true},
    // the computation screens' dialogs
    {"frmBenefitList", true},
    {"frmListOtherHospital", true},
    {"frmPHICAmountNew", true},
    {"frmManualComputation", true},
    {"frmSlashing", true},
    {"frmNewSlashing", true},
    {"frmSlashingNew", true},
    // the slashing screen's
    {"frmOverMedication", true},
    // the transmittal window's
    {"frmForTransmittal", true},
    {"frmXML", true},
    {"frmTransmittalByBatch", true},
    // lists and searches
    {"frmListPatients", true},
    {"frmSearcher", true},
    {"frmMemberCheck", true},
    {"frmDoctorSearch", true},
    {"frmZipSearch", true},
    {"frmMemberSearch", true},
    {"frmEmployerList", true},
    {"frmICDSearch", true},
    {"frmCodeSearch", true},
    {"frmRVSLookup", true},
};
// clang-format on

}  // namespace

// The program's screens registered as main() registers them, in a process of its own (the
// registrations stay for the life of a process); prints each name of the table with 1 when it is
// registered, 0 when not.
PHIC_TEST_CHILD(registeredScreens) {
    screenstest::registerEveryScreen();
    for (const OpenedName& n : kOpened)
        std::printf("%s %d\n", n.name, ui::screens().isRegistered(QLatin1String(n.name)) ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

class tst_ScreenNames : public QObject {
    Q_OBJECT

    QHash<QString, bool> registered_;

private slots:
    void initTestCase() {
        const testing::ChildResult r = testing::runChild(QStringLiteral("registeredScreens"), {});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            registered_.insert(parts.value(0), parts.value(1) == QLatin1String("1"));
        }
    }

    void everyNameTheProgramOpens_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("built");
        for (const OpenedName& n : kOpened) QTest::newRow(n.name) << QString::fromLatin1(n.name) << n.built;
    }
    void everyNameTheProgramOpens() {
        QFETCH(QString, name);
        QFETCH(bool, built);
        QVERIFY2(registered_.contains(name), "the child did not answer for this name");
        QCOMPARE(registered_.value(name), built);
    }
};

PHIC_TEST(tst_ScreenNames)

#include "tst_ScreenNames.moc"
