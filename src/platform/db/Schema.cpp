// Schema versions and script running.
#include "Schema.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QFile>
#include <QSet>

namespace db::schema {

namespace {
void ensureVersionTable(Connection& c) {
    // the eight databases are schemas of one database on a server; SQLite attached them at opening
    if (!c.dialect().isSQLite())
        for (const QString& name : databaseNames())
            c.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + name, {}, QStringLiteral("schema.version"));
    c.execute(c.dialect().ddl(QStringLiteral(
                  "CREATE TABLE IF NOT EXISTS Medicare.tbAppSchemaVersion (Version INTEGER NOT NULL PRIMARY KEY, "
                  "Name VARCHAR(100), AppliedAt @TS@)")),
              {}, QStringLiteral("schema.version"));
}
}  // namespace

int version(Connection& c) {
    ensureVersionTable(c);
    const Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(MAX(Version), 0) AS v FROM Medicare.tbAppSchemaVersion"), {},
                QStringLiteral("schema.version"));
    return rs.integer(QStringLiteral("v"));
}

int upgrade(Connection& c, const QList<UpgradeStep>& steps) {
    ensureVersionTable(c);
    // every step is recorded on its own, so a step numbered below one already applied (work of
    // another area landing later) still runs
    const Recordset rs = c.query(QStringLiteral("SELECT Version FROM Medicare.tbAppSchemaVersion"), {},
                                 QStringLiteral("schema.upgrade"));
    QSet<int> applied;
    for (int r = 0; r < rs.rowCount(); ++r) applied.insert(rs.at(r, 0).toInt());
    QSet<int> known;
    for (const UpgradeStep& s : steps) known.insert(s.number);
    for (int v : applied)
        if (!known.contains(v))
            throw DbError(QStringLiteral("The database holds schema step %1, which this program does not know: it was "
                                         "made by a newer program. Please install the newer program.")
                              .arg(v));
    QList<UpgradeStep> todo;
    for (const UpgradeStep& s : steps)
        if (!applied.contains(s.number)) todo << s;
    std::sort(todo.begin(), todo.end(), [](const UpgradeStep& a, const UpgradeStep& b) { return a.number < b.number; });
    for (const UpgradeStep& s : todo) {
        Transaction t(c, QStringLiteral("schema step %1 %2").arg(s.number).arg(s.name));
        s.apply(c);
        c.execute(QStringLiteral("INSERT INTO Medicare.tbAppSchemaVersion (Version, Name, AppliedAt) VALUES (?, ?, ") +
                      c.dialect().serverNow() + QStringLiteral(")"),
                  {s.number, s.name}, QStringLiteral("schema.upgrade"));
        t.commit();
    }
    // a step may have changed what a kept statement reads (PostgreSQL refuses to run a kept
    // "SELECT *" whose table gained a column)
    if (!todo.isEmpty()) c.clearStatementCache();
    return int(todo.size());
}

void runScript(Connection& c, const QString& script, const QString& caller) {
    QString statement;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("--")) || (line.isEmpty() && statement.isEmpty())) continue;
        statement += raw + QLatin1Char('\n');
        if (line.endsWith(QLatin1Char(';'))) {
            statement = statement.trimmed();
            statement.chop(1);
            c.execute(c.dialect().ddl(statement), {}, caller);
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty()) c.execute(c.dialect().ddl(statement.trimmed()), {}, caller);
}

QString resourceText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Missing schema resource %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

}  // namespace db::schema
