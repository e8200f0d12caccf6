// Change stamps of master records, and the refusal of a save of any stamped record.
#include "RecordStamp.h"

#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"

namespace database::stamps {

// The removed case returns before who and when are looked at, so check can pass both empty for it.
// For a change the sentence is put together from fragments: code "E12" with name "Cruz" reads "by
// Cruz (E12)", the code without a name "by E12".
QString refusalText(const RecordKind& kind, const QString& by, const QString& name, const QDateTime& at, bool removed) {
    if (removed)
        return kind.keepsEntries
                   ? QStringLiteral("%1 was not saved: it was removed on another workstation after you opened it.")
                         .arg(kind.what)
                   : QStringLiteral("%1 is no longer there; nothing was changed.").arg(kind.what);
    // This wording stands when the row tells no employee code; a name without a code is not used.
    QString who = QStringLiteral("on another workstation");
    if (!by.trimmed().isEmpty())
        who = name.trimmed().isEmpty() ? QStringLiteral("by %1").arg(by.trimmed())
                                       : QStringLiteral("by %1 (%2)").arg(name.trimmed(), by.trimmed());
    // The leading blank belongs to this fragment, so that an invalid time drops out of "%2%3"
    // without leaving a gap in the sentence.
    const QString when =
        at.isValid() ? QStringLiteral(" on %1 at %2").arg(dates::text(at), dates::timeText(at)) : QString();
    if (!kind.keepsEntries)
        return QStringLiteral(
                   "%1 was changed %2%3, after you opened it. Your %4 were not saved, so that they do not overwrite "
                   "that change; open %5 again.")
            .arg(kind.what, who, when, kind.yours, kind.reopen);
    // All values go into one arg call, which replaces the places in a single pass; a percent sign
    // inside a name or record text is therefore not taken for a place.
    return QStringLiteral(
               "%1 was saved %2%3, after you opened it. Your %4 were not saved, so that they do not overwrite "
               "that save; what you entered is kept. Open %5 again to see the other changes, then save yours.")
        .arg(kind.what, who, when, kind.yours, kind.reopen);
}

RecordChangedError::RecordChangedError(const RecordKind& kind, const QString& changedBy, const QString& changedByName,
                                       const QDateTime& changedAt, bool removed, const QString& caller)
    : db::DbError(refusalText(kind, changedBy, changedByName, changedAt, removed), {}, {}, caller),
      changedBy_(changedBy.trimmed()),
      changedAt_(changedAt) {}

// Takes no lock: the answer is the number to hand to check later as `opened`. A Null stamp reads
// as 0, which keeps an unstamped row apart from a missing one (-1).
int read(db::Connection& c, const Record& r, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp FROM %1 WHERE %2").arg(r.table, r.where),
                r.keys, caller);
    return rs.isEmpty() ? -1 : rs.integer(QStringLiteral("ChangeStamp"));
}

// With 3 opened and 3 stored, this writes 4 and answers 4; a second save still holding 3 then
// finds 4 and is refused. The lock must last until the caller's own writes are committed, or two
// saves could both read 3 and pass.
int check(db::Connection& c, const Record& r, int opened, const QString& user, const QString& caller) {
    // the row, locked: its stamp and the server's time of the save
    const db::Recordset row =
        c.query(QStringLiteral("SELECT COALESCE(ChangeStamp, 0) AS ChangeStamp, %1 AS SavedAt FROM %2 WHERE %3%4")
                    .arg(c.dialect().serverNow(), r.table, r.where, c.dialect().forUpdate()),
                r.keys, caller);
    // An `opened` of 0 or more proves the row existed then, so its absence now means a removal.
    if (row.isEmpty()) {
        if (opened >= 0) throw RecordChangedError({r.what}, {}, {}, {}, true, caller);
        return -1;
    }
    const int stamp = row.integer(QStringLiteral("ChangeStamp"));
    // Any difference refuses, not only a higher stamp: a record opened as missing (-1) whose row
    // now exists with stamp 0 is refused too.
    if (stamp != opened) {
        // who saved it and when, as the row tells, and that employee's name
        const db::Recordset saved = c.query(
            QStringLiteral("SELECT ChangedBy, ChangedAt FROM %1 WHERE %2").arg(r.table, r.where), r.keys, caller);
        const QString by = saved.text(QStringLiteral("ChangedBy")).trimmed();
        const db::Recordset name =
            c.query(QStringLiteral("SELECT %1 AS UserName FROM Password.tbPasswordMaster WHERE EmployeeID = ?")
                        .arg(personname::displaySql(QStringLiteral("LastName"), QStringLiteral("FirstName"))),
                    {by}, caller);
        // Giving only the record's name leaves the other RecordKind members at their defaults, so
        // the refusal uses the text that says the entries are kept.
        throw RecordChangedError({r.what}, by, name.isEmpty() ? QString() : name.text(QStringLiteral("UserName")),
                                 saved.dateTime(QStringLiteral("ChangedAt")), false, caller);
    }
    // The three SET values come first and the keys last, in the order of the placeholders. The
    // time is the one the locked read took from the server, not the workstation's clock.
    QVariantList values{stamp + 1, user.trimmed(), row.dateTime(QStringLiteral("SavedAt"))};
    values << r.keys;
    c.execute(
        QStringLiteral("UPDATE %1 SET ChangeStamp = ?, ChangedBy = ?, ChangedAt = ? WHERE %2").arg(r.table, r.where),
        values, caller);
    return stamp + 1;
}

}  // namespace database::stamps
