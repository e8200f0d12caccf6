// Builders of the main window's test data: patients, admissions, visits, computed and posted claims.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

class frmMedicare;

namespace mainfixture {

/// The server's date at midnight (what the lists and checks compare with).
QDateTime today();

/// A patient of the hospital master.
void patient(const QString& hospNum, const QString& lastName, const QString& firstName,
             const QString& sex = QStringLiteral("M"));
/// An admission (in-patient key); no discharge date while confined.
void admission(const QString& idNum, const QString& hospNum, const QDateTime& admitted,
               const QDateTime& discharged = {});
/// An out-patient visit ("B" key).
void visit(const QString& idNum, const QString& hospNum, const QDateTime& registered);
/// A saved computation of a claim, computed by `user` at `when`.
void computed(const QString& idNum, const QString& user, const QDateTime& when);
/// A claim row (tbMedPatient) with extra columns.
void posted(const QString& idNum, const QVariantMap& columns = {});
void form1(const QString& idNum);
void creditMemo(const QString& idNum);
void right(const QString& employee, const QString& menuId, int status);

/// A hospital of `client`, the settings loaded, an employee "CLERK" logged in, and the main window
/// registered; answers the window (loaded at this call).
frmMedicare* window(const QString& client = QStringLiteral("TEST"), const QVariantMap& settings = {});

/// One timeout of the window's timer of that name, as its interval elapsing runs it.
void tick(frmMedicare* w, const char* timer);

}  // namespace mainfixture
