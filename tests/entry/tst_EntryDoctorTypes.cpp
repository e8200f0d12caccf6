// The all-case-rates entry screen's doctors keep their type through the screen: a claim saved, opened
// again, saved again and opened again shows every doctor under the specialization of the type it was
// stored with, and the claim keeps each type and rank ("S2", "PD2" …) for Claim Form 2 and the doctor
// classes, whatever the doctor master calls the doctor's specialization.
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorClasses.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmEntryACR.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

frmEntryACR* openFilled(const QString& key) {
    return qobject_cast<frmEntryACR*>(entryclaims::openFilledAllCaseRates(key));
}

/// The specialization grid's doctors as "code specialization", in grid order.
QStringList shown(const frmEntryACR* w) {
    const GridEntry* g = child::of<GridEntry>(w, "geDoctorsNew");
    QStringList out;
    for (int r = 1; r < g->RowCount(); ++r)
        if (!g->CellText(r, 1).isEmpty()) out << g->CellText(r, 1) + QLatin1Char(' ') + g->CellText(r, 0);
    return out;
}

/// The claim's doctors as "code type", by code.
QStringList stored(const QString& key) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT DocCode, DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? ORDER BY DocCode"), {key});
    QStringList out;
    for (const QVariantList& r : rs.rows()) out << r[0].toString() + QLatin1Char(' ') + r[1].toString();
    return out;
}

void master(const QString& code, const QString& specialization) {
    fixture::insert(QStringLiteral("Build_File.tbcoDoctor"),
                    {{QStringLiteral("DoctorID"), code},
                     {QStringLiteral("DoctorName"), QStringLiteral("DR. ") + code},
                     {QStringLiteral("Specialization"), specialization}});
}

void claimDoctor(const QString& key, const QString& code, const QString& type, int order) {
    fixture::insert(QStringLiteral("Medicare.tbMedDoctors"), {{QStringLiteral("IDNum"), key},
                                                              {QStringLiteral("DocCode"), code},
                                                              {QStringLiteral("DocType"), type},
                                                              {QStringLiteral("OrderNum"), order},
                                                              {QStringLiteral("ActualPF"), 1000}});
}

}  // namespace

class tst_EntryDoctorTypes : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
        core::claimForm2Printing().PrintClaimForm2 = [](const QString&, int, bool) {};
    }
    void cleanup() { core::claimForm2Printing() = {}; }

    void typesSurviveSavingAndOpeningAgain() {
        // the store's claim: D11 P, D21 P2, D31 S2, D41 A; beside them a first surgeon and the kinds the
        // store does not hold, one of them ranked; the master names specializations in its own words
        const QString key = entryclaims::storedInPatient();
        fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                        {{QStringLiteral("IDNum"), key}, {QStringLiteral("AdmDiagnosis"), QStringLiteral("OLD")}});
        master(QStringLiteral("D31"), QStringLiteral("SURGERY"));
        master(QStringLiteral("D41"), QStringLiteral("ANESTHESIOLOGY"));
        master(QStringLiteral("D51"), QStringLiteral("SURGERY"));
        master(QStringLiteral("D61"), QStringLiteral("CARDIOLOGY"));
        master(QStringLiteral("D71"), QStringLiteral("OB-GYNE"));
        master(QStringLiteral("D81"), QStringLiteral("PEDIATRICS"));
        master(QStringLiteral("D91"), QStringLiteral("GENERAL"));
        claimDoctor(key, QStringLiteral("D51"), QStringLiteral("S"), 20);
        claimDoctor(key, QStringLiteral("D61"), QStringLiteral("C"), 21);
        claimDoctor(key, QStringLiteral("D71"), QStringLiteral("OB"), 22);
        claimDoctor(key, QStringLiteral("D81"), QStringLiteral("PD2"), 23);
        claimDoctor(key, QStringLiteral("D91"), QStringLiteral("R"), 24);
        const QStringList types{"D11 P", "D21 P2", "D31 S2", "D41 A", "D51 S", "D61 C", "D71 OB", "D81 PD2", "D91 R"};
        QCOMPARE(stored(key), types);

        for (int round = 1; round <= 2; ++round) {
            frmEntryACR* w = openFilled(key);
            QStringList seen = shown(w);
            seen.sort();
            QCOMPARE(seen, QStringList({"D11 Physician", "D21 Physician", "D31 Surgeon", "D41 Anesthesiologist",
                                        "D51 Surgeon", "D61 Cardiologist", "D71 Obstetrician", "D81 Pediatrician",
                                        "D91 Referral"}));
            child::press(w, "cmdSave");
            QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(QLatin1Char('\n'))));
            QCOMPARE(stored(key), types);
        }

        // what Claim Form 2 reads: the store's surgeons and anesthesiologists, the doctor classes
        comp::ClaimStore& store = ClaimLibrary();
        QVERIFY(store.OpenClaim(key));
        QStringList surgeons;
        for (int n = 1; n <= store.ClaimDoctors().ClaimSurgeons().Count(); ++n)
            surgeons << store.ClaimDoctors().ClaimSurgeons().Item(n).ClaimDoctorCode();
        surgeons.sort();
        QCOMPARE(surgeons, QStringList({"D31", "D51"}));
        QCOMPARE(store.ClaimDoctors().ClaimAnesthesiologists().Count(), 1);
        QCOMPARE(store.ClaimDoctors().ClaimAnesthesiologists().Item(1).ClaimDoctorCode(), QString("D41"));
        clsAnesthesiologist::shared().setIdNum(key);
        QVERIFY(clsAnesthesiologist::shared().LoadAnesInfo());
        QCOMPARE(clsAnesthesiologist::shared().DocCode(1), QString("D41"));
        clsCardiologist::shared().setIdNum(key);
        QVERIFY(clsCardiologist::shared().LoadCardioInfo());
        QCOMPARE(clsCardiologist::shared().DocCode(1), QString("D61"));
    }

    // A new claim's proposed doctors come with the specialization of the type the computation gave
    // them, and the first save stores that type.
    void proposedDoctorsKeepTheComputedType() {
        const QString key = entryclaims::newInPatient();
        master(QStringLiteral("D31"), QStringLiteral("SURGERY"));
        master(QStringLiteral("D41"), QStringLiteral("ANESTHESIOLOGY"));
        entryclaims::computedDoctor(key, QStringLiteral("D31"), QStringLiteral("S"));
        entryclaims::computedDoctor(key, QStringLiteral("D41"), QStringLiteral("A"));
        frmEntryACR* w = openFilled(key);
        QStringList seen = shown(w);
        seen.sort();
        QCOMPARE(seen, QStringList({"D31 Surgeon", "D41 Anesthesiologist"}));
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(QLatin1Char('\n'))));
        const QStringList all = stored(key);
        QVERIFY2(all.contains("D31 S") && all.contains("D41 A"), qPrintable(all.join(QLatin1Char(','))));
    }
};

PHIC_TEST(tst_EntryDoctorTypes)
#include "tst_EntryDoctorTypes.moc"
