// The case-rate master file without widgets: the list, the search, one case rate, the look-ups of a
// new code, the save's checks, the insert with the next number and the update, each with its audit row.
#pragma once

#include "Money.h"
#include "Recordset.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace masterfiles::caserates {

/// The values of the entry frame as the clerk typed them. Amounts and percentages stay text until
/// checks() has accepted them; the three choices are unset until one is chosen.
struct Entry {
    QString code;  // the Code box, untrimmed
    QString description, total, pf, hci;
    QString totalPercentage, pfPercentage, hciPercentage;
    QString caseRateCode;
    std::optional<bool> active, surgical, allowSlashing;
    bool allowSecondCR = false, acr = false, canMultiple = false, allowFirstCR = false, allowBothCR = false,
         zBenefit = false;
};

/// One stored case rate, as the screen shows it.
struct Shown {
    bool found = false;
    Entry entry;               // amounts as plain decimal text ("1500.5"), HCI and percentages as stored
    bool termsActive = false;  // the status of the code's first term (StatusTerms)
    int stamp = -1;            // the row's change stamp as read
};

/// The first problem of an entry: the message, whether it is a stop (else information), the field.
struct Failure {
    QString message;
    bool stop = false;
    QString field;  // the object name of the box to focus ("" none)
};

/// The whole table by description: Code, Description, HCIAmount (Amount − PF), PF, PackageID.
db::Recordset list(db::Connection& c);
/// The case rates whose code (byCode) or description begins with `text` (not trimmed); a "%" or "_"
/// typed in it is the database's wildcard. Columns as list().
db::Recordset search(db::Connection& c, const QString& text, bool byCode);
/// The case rate of that code and number, with the status of its code's first term.
Shown load(db::Connection& c, const QString& code, const QString& packageId);
/// True when a case rate with that code (trimmed) exists.
bool codeExists(db::Connection& c, const QString& code);

/// A code found in a list: its code and description.
struct Found {
    QString code, description;
};
/// The ICD-10 code (trimmed) in the hospital's list; nullopt when it is not there.
std::optional<Found> icdCode(db::Connection& c, const QString& code);
/// The code (trimmed) in the relative value scale; nullopt when it is not there.
std::optional<Found> rvsCode(db::Connection& c, const QString& code);

/// The checks of Save, in order: a code, the details, then every amount and percentage a number.
std::optional<Failure> checks(const Entry& e);

/// Inserts the entry as a new case rate with the next number (the largest plus one, 1 for an empty
/// table), taken in the insert's allocation transaction, and its audit row "Added New Case Rate: <code>";
/// answers the number. A number another workstation took meanwhile is tried again, never stored twice.
/// The entry must have passed checks().
QString insert(db::Connection& c, const Entry& e, const QString& user);
/// Writes the entry over the case rate of that code and number (the list row's), with its audit row
/// "Case Rate: <code><number> has been updated.", in one transaction, first checking the row's change
/// stamp against `opened` (Shown::stamp): a save of another administrator since then is refused with
/// database::stamps::RecordChangedError, nothing written. Answers false, writing nothing, when no
/// such case rate is stored any more. The entry must have passed checks().
bool update(db::Connection& c, const Entry& e, const QString& code, const QString& packageId, int opened,
            const QString& user);

}  // namespace masterfiles::caserates
