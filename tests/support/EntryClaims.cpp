// Builders of the four kinds of claims the all-case-rates entry screen opens.
#include "EntryClaims.h"

#include "Child.h"
#include "ClaimStore.h"
#include "Claims.h"
#include "ComponentData.h"
#include "Components.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"

#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>

namespace entryclaims {

// Builds the rows and stored claims that tests of the entry screen start from, then opens and
// fills the screen. The stored builders open a claim in ClaimLibrary(), fill it and save it, while
// the new ones write only the patient, the stay or visit and related rows. Each of the four
// answers its key, which can go to openFilledAllCaseRates(). Keys and patient numbers are fixed
// and differ between the builders, so all four can share one database.
void clerkSession() {
    comp::registerScreens();
    memberTypes();
    fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
    // The employee row has to exist by now, because fixture::login throws a DbError when the
    // sign-in is refused.
    fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
    g().ClientName = QStringLiteral("TEST");
}

void memberTypes() {
    int code = 1;
    // Codes follow the order of this list, so a name put in the middle shifts the codes of all the
    // names after it.
    for (const char* name : {"SSS", "GSIS", "OWWA", "INDIGENT", "SPONSORED"})
        fixture::memberType(code++, QLatin1String(name));
}

QString storedInPatient() {
    const QString key = QStringLiteral("1001");
    fixture::patient(QStringLiteral("H-1"), QStringLiteral("DELA CRUZ1"), QStringLiteral("JUAN1"));
    fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2024, 3, 1), QTime(8, 30)),
                       QDateTime(QDate(2024, 3, 5), QTime(14, 45)));
    comp::ClaimStore& store = ClaimLibrary();
    store.OpenClaim(key);
    claims::fillClaim(store, key, 1);
    auto m = [](double pesos) { return Money::fromDouble(pesos); };
    // The amounts all differ, so a value shown in the wrong place stands out in a comparison, and
    // the last one is negative.
    store.ClaimComputation().SavedComputation().SaveComputation(
        key, QStringLiteral("H-1"), m(1234.5), m(2), m(3), m(4), m(5), m(6), m(7), m(8), m(9), m(10), m(11), m(-12),
        QStringLiteral("E01"), 1, 1, 0, QStringLiteral("47562"));
    store.SaveClaim();
    return key;
}

QString storedOutPatient() {
    const QString key = QStringLiteral("2001B");
    fixture::patient(QStringLiteral("H-2"), QStringLiteral("DELA CRUZ2"), QStringLiteral("JUAN2"));
    fixture::visit(key, QStringLiteral("H-2"), QDateTime(QDate(2024, 3, 2), QTime(8, 30)));
    comp::ClaimStore& store = ClaimLibrary();
    store.OpenClaim(key);
    claims::fillClaim(store, key, 2);
    store.SaveClaim();
    return key;
}

QString newInPatient(const QString& condition) {
    const QString key = QStringLiteral("1002");
    fixture::patient(QStringLiteral("P-2"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("LUZ"),
                     QStringLiteral("F"));
    fixture::doctor(QStringLiteral("DOC-A"), QStringLiteral("DR. ATTENDING"));
    fixture::admission(key, QStringLiteral("P-2"), QDateTime(QDate(2024, 4, 10), QTime(9, 15)),
                       QDateTime(QDate(2024, 4, 13), QTime(10, 0)), condition, QStringLiteral("DOC-A"));
    // The spaces are part of the data. Splitting the final diagnosis at the semicolons gives
    // "PNEUMONIA", " ASTHMA " and " GERD", so a reader that does not trim shows the extra spaces.
    fixture::insert(QStringLiteral("Patient_Data.tbPatientHistory"),
                    {{QStringLiteral("IDNum"), key},
                     {QStringLiteral("AdmDiagnosis"), QStringLiteral("  COUGH  ")},
                     {QStringLiteral("FinalDiagnosis"), QStringLiteral("PNEUMONIA; ASTHMA ; GERD")}});
    return key;
}

QString newOutPatient() {
    const QString key = QStringLiteral("2002B");
    // The empty argument fills the place where newInPatient passes LUZ, so that "M" lands in the
    // same place as its "F".
    fixture::patient(QStringLiteral("P-3"), QStringLiteral("REYES"), QStringLiteral("JOSE"), QString(),
                     QStringLiteral("M"));
    fixture::visit(key, QStringLiteral("P-3"), QDateTime(QDate(2024, 5, 20), QTime(13, 5)));
    return key;
}

void computedDoctor(const QString& idNum, const QString& code, const QString& type) {
    fixture::insert(
        QStringLiteral("Medicare.tbMedActualDoctor"),
        {{QStringLiteral("IDNum"), idNum}, {QStringLiteral("DoctorID"), code}, {QStringLiteral("DocType"), type}});
}

// Finds the controls by object name and sets them from code. QLineEdit::setText emits textChanged
// but not textEdited, so handlers tied to typing alone do not run.
void fillSaveChecks(QWidget* w) {
    child::of<QLineEdit>(w, "txtMedCode")->setText(QStringLiteral("S"));
    child::of<QLineEdit>(w, "txtMedDescription")->setText(QStringLiteral("SSS MEMBER"));
    child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral("01-050000001-1"));
    // Row 1 takes the description in column 1 and the code in column 2.
    child::of<GridEntry>(w, "geDx")->setCellText(1, 1, QStringLiteral("PNEUMONIA"));
    child::of<GridEntry>(w, "geDx")->setCellText(1, 2, QStringLiteral("J18.9"));
    child::of<QLineEdit>(w, "txtAdmDx")->setText(QStringLiteral("FEVER"));
    child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("4"));
}

QWidget* openFilledAllCaseRates(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
    QWidget* w = ui::screens().screen(QStringLiteral("frmEntryACR"));
    fillSaveChecks(w);
    child::of<QRadioButton>(w, "optDisposition", 0)->setChecked(true);  // improved: no referral asked
    // Done last, so messages raised while opening and filling are dropped and a test sees only
    // what its own steps cause. It empties the queued answers too, so a test must queue its
    // answers after this call.
    scripted::recorder().clear();
    return w;
}

}  // namespace entryclaims
