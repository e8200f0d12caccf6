// The signatory file and the claim signature form without widgets: the add with its allocated code,
// the edit, the delete, the choice of the current signatory, and the prints of the form.
#pragma once

#include <QList>
#include <QString>

#include <array>

namespace db {
class Connection;
}

namespace masterfiles::signatories {

/// Adds a signatory under the next code (the highest plus one; 1 for the first), allocated in the
/// add's transaction; answers the code. Name and capacity are stored trimmed.
int add(db::Connection& c, const QString& name, const QString& capacity, bool transmittal);
/// The change stamp of the signatory `code` as stored now; -1 when there is no such signatory.
int stamp(db::Connection& c, int code);
/// Writes name and capacity (trimmed) and the two flags over the signatory `code`, in one transaction
/// that first checks the signatory's change stamp against `opened` (stamp() when the edit began): a
/// save of another administrator since then, or the signatory's removal, is refused with
/// database::stamps::RecordChangedError, nothing written.
void edit(db::Connection& c, const QString& name, const QString& capacity, int code, bool active, bool transmittal,
          int opened, const QString& user);
/// Deletes the signatory of the code (the list's text, trimmed).
void remove(db::Connection& c, const QString& code);
/// Makes the signatory of the code the only current one, and the claims library's signatory the
/// name and capacity (trimmed).
void choose(db::Connection& c, const QString& code, const QString& name, const QString& capacity);

/// The places of the fee doctors on each print of the claim signature form: one print per three
/// doctors, at least one; print k holds places 3k-2 to 3k.
QList<std::array<int, 3>> prints(int doctors);

}  // namespace masterfiles::signatories
