// The change stamp of a master record that two administrators can edit at once (the hospital
// information, a signatory, a case rate, a term, a doctor's accreditation): read when the record is
// opened, checked under the lock and raised by the save.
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

/// The text of a save refused because another save of `what` ("Claim 1001", "The hospital information")
/// came after it was opened, naming who (code and name) and when as far as the row tells, or saying that
/// it was removed meanwhile; `yours` names what the user typed ("changes", "entries"), `reopen` what to
/// open again ("the claim", "it").
QString refusalText(const QString& what, const QString& yours, const QString& reopen, const QString& by,
                    const QString& name, const QDateTime& at, bool removed);

/// A save refused because another save of the record came after it was opened (or the record was
/// removed meanwhile). message() is the text to show; nothing was written.
class RecordChangedError : public db::DbError {
public:
    RecordChangedError(const QString& what, const QString& changedBy, const QString& changedByName,
                       const QDateTime& changedAt, bool removed);
    QString message() const override { return QString::fromStdString(this->what()); }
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
