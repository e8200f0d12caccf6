// Builders of the main window's test data.
#include "MainFixture.h"

#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "ScreenHost.h"
#include "Screens.h"
#include "Settings.h"
#include "frmMedicare.h"

#include <QTimer>

namespace mainfixture {

// Writes the rows the main window reads and brings the window up ready for use. Patients,
// admissions, visits and claims are tied together only by the hospital number and claim key the
// caller passes, so the same values must be repeated from one builder to the next. The window
// builder sets up hospital, employee, login, settings and screens in that order before it answers
// the window.
QDateTime today() { return QDateTime(db::shared().serverTime().date(), QTime(0, 0)); }

void patient(const QString& hospNum, const QString& lastName, const QString& firstName, const QString& sex) {
    fixture::insert(QStringLiteral("Patient_Data.tbMaster"),
                    {{QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("LastName"), lastName},
                     {QStringLiteral("FirstName"), firstName},
                     {QStringLiteral("MiddleName"), QString()},
                     {QStringLiteral("Sex"), sex},
                     {QStringLiteral("BirthDate"), QDateTime(QDate(1980, 1, 2), QTime(0, 0))}});
}

// An invalid `discharged`, the default, is stored as a null of date-time type, which marks the
// patient as still confined. The account number comes from the key: 12000001 gives A-12000001.
void admission(const QString& idNum, const QString& hospNum, const QDateTime& admitted, const QDateTime& discharged) {
    fixture::insert(QStringLiteral("Patient_Data.tbPatient"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("AdmDate"), admitted},
                     {QStringLiteral("DcrDate"),
                      discharged.isValid() ? QVariant(discharged) : QVariant(QMetaType(QMetaType::QDateTime))},
                     {QStringLiteral("AccountNum"), QStringLiteral("A-") + idNum}});
}

// The visit ends 3600 seconds after registration, so one registered at 9:00 is discharged at 10:00
// and counts as a confinement of one hour.
void visit(const QString& idNum, const QString& hospNum, const QDateTime& registered) {
    fixture::insert(QStringLiteral("Patient_Data.tbOutPatient"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("AdmDate"), registered},
                     {QStringLiteral("DcrDate"), registered.addSecs(3600)}});
}

// Writes two rows under one key: the amounts, 1000.0 and 500.5, and the log entry that carries
// `when`. The amounts row holds the user but no date.
void computed(const QString& idNum, const QString& user, const QDateTime& when) {
    fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{QStringLiteral("IDNum"), idNum},
                                                             {QStringLiteral("UserID"), user},
                                                             {QStringLiteral("MedRoomBoard"), 1000.0},
                                                             {QStringLiteral("MedDrug"), 500.5}});
    fixture::insert(QStringLiteral("Medicare.tbMedComputedLog"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("UserID"), user},
                     {QStringLiteral("Remarks"), QStringLiteral("computed")},
                     {QStringLiteral("LogDate"), when}});
}

void posted(const QString& idNum, const QVariantMap& columns) {
    QVariantMap row = columns;
    // Set after the copy, so the `idNum` argument wins over an IDNum in the caller's columns.
    row[QStringLiteral("IDNum")] = idNum;
    fixture::insert(QStringLiteral("Medicare.tbMedPatient"), row);
}

void form1(const QString& idNum) {
    fixture::insert(QStringLiteral("Medicare.tbMedForm1"),
                    {{QStringLiteral("IDNum"), idNum}, {QStringLiteral("MemberNumber"), QStringLiteral("0101")}});
}

void creditMemo(const QString& idNum) {
    fixture::insert(QStringLiteral("Medicare.tbMedCM"),
                    {{QStringLiteral("IDNum"), idNum}, {QStringLiteral("CMNumber"), QStringLiteral("CM-1")}});
}

void right(const QString& employee, const QString& menuId, int status) {
    fixture::insert(QStringLiteral("Medicare.tbMedUserSetting"), {{QStringLiteral("EmployeeID"), employee},
                                                                  {QStringLiteral("MenuID"), menuId},
                                                                  {QStringLiteral("Status"), status}});
}

frmMedicare* window(const QString& client, const QVariantMap& settings) {
    fixture::hospital(client, settings);
    fixture::employee(QStringLiteral("CLERK"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"),
                      QStringLiteral("S"), QStringLiteral("CRUZ"), QStringLiteral("ANA"));
    // The employee has to exist before this login, which uses the same name and password.
    fixture::login(QStringLiteral("CLERK"), QStringLiteral("pw"));
    settings::LoadAll();
    core::registerScreens();
    mainwindow::registerScreens();
    // The cast is not checked at run time; it relies on the registration just above having put a
    // frmMedicare under this name.
    return static_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare")));
}

void tick(frmMedicare* w, const char* timer) {
    // Fires the timer's signal without waiting for its interval, whether or not the timer is
    // running. The direct call emits it in place, so slots connected directly have finished when
    // this returns.
    QMetaObject::invokeMethod(child::of<QTimer>(w, QLatin1String(timer)), "timeout", Qt::DirectConnection);
}

}  // namespace mainfixture
