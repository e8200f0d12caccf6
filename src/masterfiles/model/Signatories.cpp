// The signatory file and the claim signature form's prints.
#include "Signatories.h"

#include "ClaimStore.h"
#include "Connection.h"
#include "Dialect.h"
#include "RecordStamp.h"
#include "SettingsData.h"
#include "Stores.h"
#include "Transaction.h"

#include <algorithm>

namespace masterfiles::signatories {

// Keeps the signatory file through stored procedures and works out the prints of the signature
// form. Adding and editing each run in a transaction, which holds the new code's allocation or the
// stamp check together with the write. An edit takes two steps: stamp() when it begins, then
// edit() with that answer as `opened`. Removing and choosing are single procedure calls with no
// stamp check.
int add(db::Connection& c, const QString& name, const QString& capacity, bool transmittal) {
    const QString caller = QStringLiteral("frmEntrySignatory.cmdSave_Click");
    db::Transaction t(c, caller, db::Transaction::Allocation);
    const int code = database::settings::nextSignatoryCode(c, caller);
    c.call(QStringLiteral("Medic_SignatoryAdd"),
           {name.trimmed(), capacity.trimmed(), code, transmittal ? QStringLiteral("1") : QStringLiteral("0")});
    t.commit();
    return code;
}

namespace {
database::stamps::Record signatoryRow(int code) { return database::settings::signatoryRecord(code); }
}  // namespace

int stamp(db::Connection& c, int code) {
    return database::stamps::read(c, signatoryRow(code), QStringLiteral("frmEntrySignatory.Form_Load"));
}

void edit(db::Connection& c, const QString& name, const QString& capacity, int code, bool active, bool transmittal,
          int opened, const QString& user) {
    const QString caller = QStringLiteral("frmEntrySignatory.cmdSave_Click");
    // Check and write share this transaction; when the check throws, neither the procedure nor the
    // commit is reached.
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // a signatory removed meanwhile is refused too: there is nothing left to edit
    database::stamps::check(c, signatoryRow(code), std::max(opened, 0), user, caller);
    // The values go by position, the two flags as the texts "1" and "0" and the code as a number.
    c.call(QStringLiteral("Medic_SignatoryEdit"),
           {name.trimmed(), capacity.trimmed(), code, active ? QStringLiteral("1") : QStringLiteral("0"),
            transmittal ? QStringLiteral("1") : QStringLiteral("0")});
    t.commit();
}

void remove(db::Connection& c, const QString& code) {
    c.call(QStringLiteral("Medic_SignatoryDelete"), {code.trimmed()});
}

// The database is changed first, so an exception from the call leaves the claims library's record
// with the previous signatory.
void choose(db::Connection& c, const QString& code, const QString& name, const QString& capacity) {
    c.call(QStringLiteral("Medic_SignatoryUpdate"), {code.trimmed()});
    comp::ClaimSignatoryRecord& current = ClaimLibrary().ClaimSignatory();
    current.setSignatoryName(name.trimmed());
    current.setSignatoryCapacity(capacity.trimmed());
}

QList<std::array<int, 3>> prints(int doctors) {
    // Adding 2 before the whole division rounds up: 3 doctors give 5 / 3 = 1 print and 4 give 6 /
    // 3 = 2. No doctors give 0, which max() raises to one print.
    const int count = std::max(1, (doctors + 2) / 3);
    QList<std::array<int, 3>> out;
    // Places count from 1 and each print is filled to three, so with 4 doctors the second print
    // holds 4, 5 and 6 although 5 and 6 have no doctor.
    for (int k = 1; k <= count; ++k) out.append({3 * k - 2, 3 * k - 1, 3 * k});
    return out;
}

}  // namespace masterfiles::signatories
