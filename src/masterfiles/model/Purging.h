// Purging of claims without widgets: the categories, the list, the purge mark and the purge of the
// marked rows of a list.
#pragma once

#include "Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace masterfiles::purging {

/// A category of the list and the number the list procedure takes for it.
struct Category {
    const char* text;
    int purgeType;
};
/// The five categories in the order the screen lists them.
const QList<Category>& categories();

/// The list's heading ("Marked", "ADM #", ...; the blanks set the widths), its first column empty.
QString heading();

/// The claims of a category discharged in a period whose patient's name starts with `lastName`
/// (every claim for an empty one): the mark, the claim key, the hospital number, the name and the
/// confinement, in that order.
db::Recordset load(db::Connection& c, const QDate& start, const QDate& end, int purgeType, const QString& lastName);

/// Tags (or untags) a claim for purging in the database, with the employee who did it. False when no
/// claim has that key (an empty row of the list): nothing was written.
bool tag(db::Connection& c, const QString& key, bool tagged, const QString& employee);

/// A row of the list as the purge reads it: its mark cell and its claim key.
struct ListedClaim {
    QString mark;
    QString key;
};
/// Purges, in list order, every listed claim whose mark is exactly "*", through `purge` (which answers
/// whether it purged); answers how many were purged.
int purgeMarked(const QList<ListedClaim>& rows, const std::function<bool(const QString&)>& purge);

/// Whether the employee may print the deleted-claims logbook (setting "purging/reportEmployees": codes
/// separated by commas, default "7315").
bool mayPrintReport(const QString& employeeCode);

}  // namespace masterfiles::purging
