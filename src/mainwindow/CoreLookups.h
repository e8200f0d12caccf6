// The core lookups the main window uses, by their names in the lookup module and mdlMembers.
// Stand-ins until the core lookups library is part of the program: then this header includes
// modLookup.h and mdlMembers.h and CoreLookups.cpp goes.
#pragma once

#include <QString>
#include <QStringList>

namespace modLookup {
/// One audit row: user, remark, server time, claim key ('' when none).
void InsertUserLog(const QString& user, const QString& remark, const QString& idNum);
/// "LAST , FIRST" of an employee of the password master ("" when none).
QString GetEmployeeName(const QString& employeeCode);
/// True when the claim's row says it is filed.
bool IsClaimFiled(const QString& key);
/// The claim's transmittal tag date "mm/dd/yyyy" ("" when not tagged).
QString GetTransmittalTagDate(const QString& key);
/// True when the admission is charged to more than one account.
bool IsMultipleAccount(const QString& key);
}  // namespace modLookup

namespace mdlMembers {
/// The admission's package name ("" when none).
QString GetPatientPackage(const QString& idNum);
/// True when the claim has its Claim Form 1 row.
bool HasForm1(const QString& idNum);
}  // namespace mdlMembers
