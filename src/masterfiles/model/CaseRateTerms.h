// The terms and conditions of a case-rate code without widgets: the entry rule, and the add, update and
// delete of a term, each with its audit row in one transaction.
#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace masterfiles::terms {

/// The number of an option's text: "Above" 1, "Below" 2, "Only" 3, "All" 4, any other text 0.
int termsNumber(const QString& option);
/// The word of a terms number ("" for another number).
QString optionText(int terms);

/// A term as typed: the option text, the age and hours boxes (untrimmed), the "Active" tick.
struct Entry {
    QString option, age, hours;
    bool active = false;
};

/// The entry rule, on the texts as typed: hours, option and age all filled, or hours filled with the
/// option "All" and no age.
bool accepted(const Entry& e);
/// An age or hours that is not a whole number (blanks read as empty, stored 0): the message that
/// refuses it, else nullopt.
std::optional<QString> numberProblem(const Entry& e);

/// Adds the term as the code's next number (the highest plus one; 1 for the first), taken in the
/// insert's allocation transaction, with its audit row; answers the number.
int add(db::Connection& c, const QString& code, const Entry& e, const QString& user);
/// The change stamp of term `termNum` of the code as stored now; -1 when there is no such term.
int stamp(db::Connection& c, const QString& code, int termNum);
/// Writes the entry over term `termNum` of the code, with its audit row; false when no such term. The
/// term's change stamp must still be `opened` (stamp() when the term was shown): a save of another
/// administrator since then is refused with database::stamps::RecordChangedError, nothing written.
bool update(db::Connection& c, const QString& code, int termNum, const Entry& e, int opened, const QString& user);
/// Deletes term `termNum` (the grid's text) of the code, with its audit row; false when no such term.
bool remove(db::Connection& c, const QString& code, const QString& termNum, const QString& user);

}  // namespace masterfiles::terms
