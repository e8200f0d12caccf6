// The code tables: relative values (Medicare.tbMedRVS), ICD codes (tbIcdDiagMain), zip codes (tbcoZipCode), member
// types (tbMedType) and the other small lookups. The statements that read and write them, as named functions with typed
// arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QVector>
#include <utility>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::codes {

/// The description of an ICD code (Build_File.tbIcdDiagMain, codes compared trimmed and in capitals);
/// '' for an unknown code.
QString icdDescription(db::Connection& c, const QString& code, const QString& caller);

/// The hospital's sections of a revenue (Build_File.tbCoSection): number and name, by number.
QVector<std::pair<QString, QString>> sections(db::Connection& c, const QString& revenueId, const QString& caller);

}  // namespace database::codes
