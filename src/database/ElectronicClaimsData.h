// The electronic claims file's data: its number, the order of a user's selection, the columns of a claim row.
#pragma once

#include "Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <unordered_map>

namespace db {
class Connection;
}

namespace database::eclaims {

/// The hospital's six-digit code with the insurer's electronic claims service (setting
/// "eclaims/hospitalCode", default "408213").
QString hospitalCode();
/// Sets the hospital code of the electronic claims files, unless the installation set one already.
void useHospitalCodeUnlessSet(const QString& code);

/// The number of a transmittal of a date: the hospital code, the date's year (two digits), month and
/// day (two digits each), then the transmittal number as stored ("408213" "14" "03" "05" "123").
QString numberOf(const QDateTime& transDate, const QString& transmittalNum);

/// The ORDER BY of a column holding transmittal numbers, so that a selection is read in one order:
/// by number ("9" before "10"), numbers that are not all digits by their text.
QString transmittalOrder(const QString& column);

/// The file number of the user's selection for a transmittal date: numberOf() the first staged
/// transmittal (transmittalOrder) and the date of its first claim that carries that date; "1" when
/// nothing is staged or that transmittal's claims carry another date. A null `transDate` takes the
/// first claim of that transmittal whatever its date.
QString fileNumber(db::Connection& c, const QString& user, const QDate& transDate);

/// The columns of a claim row of the file (MedicRep_PatientXML_NEW and _ALL), in their order: the
/// envelope's, the claim's key, then those of the claim, Claim Form 1, Claim Form 2 and the cataract
/// pre-authorisation, each read by name.
const QStringList& claimColumns();

/// Reads cells by column name without looking the name up again for every cell: a name (a literal,
/// known by its address) is found once per list of columns. The reader keeps the list it found a
/// name in (a shared copy, so its address stays that list's), and finds the name again for a result
/// of other columns: one reader may serve results of different shapes. An unknown column or row
/// raises DbError as Recordset::at does.
class CellReader {
public:
    QVariant at(const db::Recordset& rs, int row, const char* column);

private:
    struct Position {
        QStringList columns;
        int index = -1;
    };
    std::unordered_map<const char*, Position> positions_;
};

}  // namespace database::eclaims
