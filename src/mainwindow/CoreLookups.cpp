// Stand-ins of the core lookups the main window uses (see CoreLookups.h).
#include "CoreLookups.h"

#include "Connection.h"
#include "Formats.h"
#include "Lookup.h"
#include "Procedures.h"

namespace modLookup {

// Answers small questions about claims and employees with one read each, and writes the audit
// rows, all through the database layer and without keeping any state. Keys and other values are
// bound as parameters; only the server's time expression is joined into the SQL, because it is
// code of the database's dialect and not a value. A null claim key is logged as an empty string.
void InsertUserLog(const QString& user, const QString& remark, const QString& idNum) {
    db::Connection& c = db::shared();
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) VALUES (?, ?, ") +
                  c.dialect().serverNow() + QStringLiteral(", ?)"),
              {user, remark, idNum.isNull() ? QStringLiteral("") : idNum}, QStringLiteral("InsertUserLog"));
}

QString GetEmployeeName(const QString& employeeCode) {
    // COALESCE keeps one missing name from making the whole joined text null: a row with only the
    // last name CRUZ gives "CRUZ , ".
    return db::lookupText(QStringLiteral("SELECT COALESCE(LastName, '') || ' , ' || COALESCE(FirstName, '') AS EmployeeName "
                                         "FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
                          {employeeCode}, QStringLiteral("EmployeeName"));
}

bool IsClaimFiled(const QString& key) {
    return db::lookupFlag(QStringLiteral("SELECT COALESCE(isFiled, 0) AS isFiled FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
                          QStringLiteral("isFiled"));
}

QString GetTransmittalTagDate(const QString& key) {
    const QVariant v = db::lookup(QStringLiteral("SELECT TransDate FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
                                  QStringLiteral("TransDate"));
    // A null value is caught before the conversion, so an untagged claim gives an empty text.
    return v.isNull() ? QString() : dates::text(db::Recordset::toDateTime(v));
}

bool IsMultipleAccount(const QString& key) {
    // The procedure is called only where it is registered; without it every admission counts as
    // having a single account.
    if (!db::ProcedureRegistry::instance().has(QStringLiteral("Fn_isMultipleAcct"))) return false;
    return db::lookupProc(QStringLiteral("Fn_isMultipleAcct"), {key}, QStringLiteral("isMultipleAcct"), 0).toInt() != 0;
}

}  // namespace modLookup

namespace mdlMembers {

QString GetPatientPackage(const QString&) { return {}; }

bool HasForm1(const QString& idNum) {
    return db::lookupExists(QStringLiteral("SELECT IDNum FROM Medicare.tbMedForm1 WHERE IDNum = ?"), {idNum});
}

}  // namespace mdlMembers
