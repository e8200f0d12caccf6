// A claim's surgeon and anesthesiologist taken through the all-case-rates entry screen (saved, opened
// again, saved again, opened again) are still the ones Claim Form 2 names in its doctor boxes, whatever
// the doctor master calls their specialization.
#include "Child.h"
#include "ClaimForm2Fields.h"
#include "ClaimForm2Print.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Report.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// The helper's result is cast to the concrete screen because the test reads EntrySaved, which a
// plain widget does not have; the cast gives null for a screen of another class.
frmEntryACR* openFilled(const QString& key) {
    return qobject_cast<frmEntryACR*>(entryclaims::openFilledAllCaseRates(key));
}

}  // namespace

class tst_DoctorTypesOnClaimForm2 : public QObject {
    Q_OBJECT
private slots:
    // The order matters: the program is reset before anything is set up, and employee E01 is
    // stored before the login that names it.
    void init() {
        fixture::resetProgram();
        screenstest::registerEveryScreen();
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
        g().AppPath = QStringLiteral(PHIC_SOURCE_DIR);  // the program folder holds Reports/
    }
    // Qt Test calls this even when a failed check has left the test early, so the reset is not
    // skipped.
    void cleanup() { ui::screens().reset(); }

    void surgeonAndAnesthesiologistStayOnTheForm() {
        // the claim's second surgeon D31 ("S2") and its anesthesiologist D41 ("A")
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                        {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
        // Both doctors get the same specialization, so D41's master row disagrees with its role on
        // the claim. If the role were taken from the master, D41 would turn up among the surgeons.
        for (const char* code : {"D31", "D41"})
            fixture::insert(QStringLiteral("Build_File.tbcoDoctor"),
                            {{QStringLiteral("DoctorID"), QLatin1String(code)},
                             {QStringLiteral("DoctorName"), QStringLiteral("DR. ") + QLatin1String(code)},
                             {QStringLiteral("Specialization"), QStringLiteral("SURGERY")}});
        // The first round saves the claim as the fixture stored it; the second loads and saves
        // what the screen itself wrote, so a doctor's type lost on either way shows up.
        for (int round = 1; round <= 2; ++round) {
            frmEntryACR* w = openFilled(key);
            child::press(w, "cmdSave");
            QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(QLatin1Char('\n'))));
        }
        openFilled(key);  // opened once more: the store's claim as the form reads it

        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(key));
        g().CurrentIDNum = key;
        report::Report& r = printing::openClaimFormReport(QStringLiteral("NewClaimForm2ACR.rpt"));
        // These numbers are positions in the claim's lists, counted from 1: surgeon 2 is D31 and
        // anesthesiologist 1 is D41, the same items compared below.
        printing::cf2::FillCF2SurgeonFields(r, 2);
        printing::cf2::FillCF2AnesthesiologistFields(r, 1);
        const auto name = [&](printing::cf2::field::Field block) {
            return r.parameter(printing::cf2::field::at(block, printing::cf2::field::DoctorName)).value().toString();
        };
        // A failed check returns from the test, so Item(2) is not asked of a shorter list.
        QVERIFY(store.ClaimDoctors().ClaimSurgeons().Count() >= 2);
        QCOMPARE(store.ClaimDoctors().ClaimSurgeons().Item(2).ClaimDoctorCode(), QString("D31"));
        QCOMPARE(name(printing::cf2::field::SurgeonBlock),
                 store.ClaimDoctors().ClaimSurgeons().Item(2).ClaimDoctorName());
        // The comparison above would also pass if form and store both held "n/a", so that value is
        // ruled out separately.
        QVERIFY(name(printing::cf2::field::SurgeonBlock) != QLatin1String("n/a"));
        QCOMPARE(store.ClaimDoctors().ClaimAnesthesiologists().Item(1).ClaimDoctorCode(), QString("D41"));
        QCOMPARE(name(printing::cf2::field::AnesthesiologistBlock),
                 store.ClaimDoctors().ClaimAnesthesiologists().Item(1).ClaimDoctorName());
        QVERIFY(name(printing::cf2::field::AnesthesiologistBlock) != QLatin1String("n/a"));
    }
};

PHIC_TEST(tst_DoctorTypesOnClaimForm2)
#include "tst_DoctorTypesOnClaimForm2.moc"
