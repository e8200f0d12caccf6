// The availment history of a member or a patient, without widgets: the one core of frmMemberAccount and
// frmPatientAccount, with the table of what differs between the two, the searches, the account, the
// day count and its warning.
#pragma once

#include "Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace availment {

enum class Kind { Member, Patient };

/// What differs between the two screens.
struct Twin {
    QString caption;
    QStringList searchEntries;  // the three entries of "search by"
    int initialChoice;          // the entry chosen at opening
    QString searchProcedure, accountProcedure;
    QString headerFormat;
    QList<int> widths;  // twips, one per column of the account list
    int warningColumn;  // the account list's column whose last row the warning names
    bool printable;     // a Print command (the patient account)
};
const Twin& twin(Kind kind);

/// The search-by code of the chosen entry: "1" the first, "2" the second, "3" any other.
QString searchCode(int choice);

/// The yearly limit of days: 45, or 90 for a patient with a hemodialysis visit.
int limit(Kind kind, bool hemodialysis);
/// The warning for a day count ("" below the limit): the kind's text, the date the account list's last
/// row names, and ".".
QString warning(Kind kind, int days, bool hemodialysis, const QString& lastRowDate);

/// The start date a screen opens with: the member account's fixed 26 September 2012, the patient
/// account's 1 January of `today`'s year.
QDate initialStart(Kind kind, const QDate& today);

// ---- the database (the start date goes as a date value) ----

/// The matches of a search (column 0 the text shown, column 1 the key).
db::Recordset search(Kind kind, const QString& text, const QString& code);
/// The account of a key from the start date.
db::Recordset account(Kind kind, const QString& key, const QDate& start);
/// The days consumed since the start date.
int dayCount(Kind kind, const QString& key, const QDate& start);
/// Whether the patient of a hospital number has a hemodialysis visit (decides the 90-day limit).
bool hasHemodialysisVisit(const QString& hospNum);

/// What one account load gives the screen.
struct Load {
    db::Recordset rows;  // empty: the list stays as it was
    int days = 0;
    QString warning;  // "" for none
};
/// Runs the account, the day count and the limit for a key.
Load load(Kind kind, const QString& key, const QDate& start, const QString& lastRowDateIfNoRows = {});

}  // namespace availment
