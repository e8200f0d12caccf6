// The change stamp of a master record that two administrators can edit at once (the hospital
// information, a signatory, a case rate, a term, a doctor's accreditation): read when the record is
// opened, checked under the lock and raised by the save. And the one refusal of a save whose record
// another workstation saved meanwhile, for every stamped record.
#pragma once

#include "DbError.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace database::stamps {

/// A stamped row: its table, the condition that names it (with `?` for each key) and its keys
/// (bound), and how a message names it ("The hospital information", "Case rate A09 (1001)").
struct Record {
    QString table;
    QString where;
    QVariantList keys;
    QString what;
};

/// A kind of record as the refusal of its save names it: the record ("Claim 1001", "The hospital
/// information", "Payment 1 of claim 1001"), what the user typed ("changes", "entries"), what to open
/// again ("it", "the claim"), and whether the screen keeps what was typed (the claim, Claim Form 1 and
/// the master records do, and the text asks to save again after opening; a payment's asks only to open
/// it again).
struct RecordKind {
    QString what;
    QString yours = QStringLiteral("changes");
    QString reopen = QStringLiteral("it");
    bool keepsEntries = true;
};

/// The text of a save refused because another save of the record came after it was opened, naming who
/// (code and name) and when as far as the row tells, or saying that it was removed meanwhile.
QString refusalText(const RecordKind& kind, const QString& by, const QString& name, const QDateTime& at, bool removed);

/// A save refused because another save of the record came after it was opened (or the record was
/// removed meanwhile): the one refusal of every stamped record (a claim, its Claim Form 1, a payment,
/// a master record). message() is the text to show; nothing was written. `caller` names the save.
class RecordChangedError : public db::DbError {
public:
    RecordChangedError(const RecordKind& kind, const QString& changedBy, const QString& changedByName,
                       const QDateTime& changedAt, bool removed, const QString& caller = {});
    QString message() const override { return QString::fromStdString(this->what()); }
    /// The employee code of the save that came in between ("" when the row does not tell).
    QString changedBy() const { return changedBy_; }
    QDateTime changedAt() const { return changedAt_; }

private:
    QString changedBy_;
    QDateTime changedAt_;
};

/// The record's stamp as stored now (0 for a row no save touched yet); -1 when the row is not there.
int read(db::Connection& c, const Record& r, const QString& caller);

/// The stamp check of a save: run first in the save's transaction (an Allocation one, so that SQLite
/// holds the write lock; PostgreSQL locks the row). When the row's stamp is still `opened` (read() when
/// the record was opened), writes the stamp plus one with `user` and the server's time and answers
/// it; a row stored neither then nor now answers -1 and stamps nothing. Otherwise raises
/// RecordChangedError naming who saved the record and when, having written nothing.
int check(db::Connection& c, const Record& r, int opened, const QString& user, const QString& caller);

}  // namespace database::stamps
