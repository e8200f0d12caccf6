// Schema versions and script running.
#include "Schema.h"

#include "Connection.h"
#include "DbError.h"
#include "Transaction.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QUuid>
#include <algorithm>

namespace db::schema {

namespace {
const QString kCaller = QStringLiteral("schema.files");
const QString kMarkTable = QStringLiteral("tbAppDatabaseFile");
const QString kVersionTable = QStringLiteral("tbAppSchemaVersion");

const QString kInstallation = QStringLiteral("InstallationId");

/// The mark's column of a database's commit generation ("GenPatient_Data").
QString generationColumn(const QString& database) { return QStringLiteral("Gen") + database; }

/// The columns a mark carries since commit generations: the installation id and one generation per database.
QStringList generationColumns() {
    QStringList columns{kInstallation};
    for (const QString& name : databaseNames()) columns << generationColumn(name);
    return columns;
}

/// What start-up finds of one of the eight databases.
struct FileState {
    QString name;
    int tables = 0;                   // tables of the database (the mark among them)
    bool marked = false;              // holds its mark
    QString markedAs;                 // the database its mark names
    int steps = 0;                    // the schema steps its mark counts
    bool hasGenerations = false;      // the mark carries the installation id and the generations
    bool carriesGenerations = false;  // the mark has the generation columns (see marksCarryGenerations())
    QString installation;             // the installation its mark names
    QHash<QString, int> generations;  // per database: its own generation, or what this file knows of it
};

/// Each database's number of tables and whether it holds the mark table and the version table (by
/// lower-case name), from the catalogues read in one statement.
struct Catalogue {
    int tables = 0;
    bool marked = false;
    bool versions = false;
};
QHash<QString, Catalogue> readCatalogues(Connection& c) {
    QHash<QString, Catalogue> found;
    const Recordset rs = c.query(c.dialect().tableCountsAndNamedQuery(), {kMarkTable, kVersionTable}, kCaller);
    const int db = rs.columnIndex(QStringLiteral("db")), n = rs.columnIndex(QStringLiteral("n")),
              named = rs.columnIndex(QStringLiteral("named")), named2 = rs.columnIndex(QStringLiteral("named2"));
    for (int r = 0; r < rs.rowCount(); ++r)
        found.insert(Recordset::toText(rs.at(r, db)),
                     {rs.at(r, n).toInt(), rs.at(r, named).toInt() > 0, rs.at(r, named2).toInt() > 0});
    return found;
}

FileState readFile(Connection& c, const QString& name, const Catalogue& catalogue) {
    FileState f;
    f.name = name;
    f.tables = catalogue.tables;
    if (f.tables > 0 && catalogue.marked) {
        const Recordset rs = c.query(QStringLiteral("SELECT * FROM %1.%2").arg(name, kMarkTable), {}, kCaller);
        f.marked = !rs.isEmpty();
        f.markedAs = rs.text(QStringLiteral("DatabaseName")).trimmed();
        f.steps = rs.integer(QStringLiteral("Steps"));
        f.carriesGenerations = rs.columnIndex(generationColumn(QStringLiteral("REPORTS"))) >= 0;
        f.hasGenerations = f.marked && f.carriesGenerations && rs.columnIndex(kInstallation) >= 0;
        if (f.hasGenerations) {
            f.installation = rs.text(kInstallation).trimmed();
            for (const QString& other : databaseNames()) f.generations[other] = rs.integer(generationColumn(other));
        }
    }
    return f;
}

/// Files of another installation, and files older than another file knows them to be (see upgrade()).
QStringList generationProblems(Connection& c, const QList<FileState>& files) {
    QStringList problems;
    // the installation: the id most files carry (Medicare's among equals)
    QHash<QString, int> votes;
    for (const FileState& f : files) ++votes[f.installation];
    QString installation = files.first().installation;
    for (auto it = votes.cbegin(); it != votes.cend(); ++it)
        if (it.value() > votes.value(installation)) installation = it.key();
    for (const FileState& f : files) {
        if (f.installation != installation) {
            problems << c.location(f.name) +
                            QStringLiteral(
                                " is of another installation of the program (its mark is not the other "
                                "files' installation)");
            continue;
        }
        const int own = f.generations.value(f.name);
        for (const FileState& other : files)
            if (other.name != f.name && other.installation == installation && other.generations.value(f.name) > own) {
                problems << c.location(f.name) +
                                QStringLiteral(
                                    " is older than the other files (a save that wrote it together with "
                                    "%1 is missing from it)")
                                    .arg(other.name);
                break;
            }
    }
    return problems;
}

enum class Files { Agree, New, Unmarked };

/// What the files' check found: how the files stand, and of Medicare whether it holds the schema
/// versions and whether its mark carries commit generations.
struct FilesFound {
    Files state = Files::New;
    bool versions = false;
    bool generations = false;
};

[[noreturn]] void refuse(const QStringList& problems) {
    throw DbError(QStringLiteral("The database files do not agree: %1. Nothing was changed. Put back the file "
                                 "from the backup taken with the others, or move all the database files "
                                 "aside to start a new database.")
                      .arg(problems.join(QStringLiteral("; "))),
                  {}, {}, kCaller);
}

/// Reads the eight databases and answers whether they agree; refuses (DbError naming each file that
/// differs) a database whose files do not. Every database holds its mark, one row of
/// tbAppDatabaseFile: its own name and the number of schema steps applied, which each step raises
/// in the same commit in all eight. A file that is new or empty while others hold data, a file of
/// another database, or one restored alone from an older backup differs from the others.
FilesFound checkFiles(Connection& c) {
    QList<FileState> files;
    const QHash<QString, Catalogue> catalogues = readCatalogues(c);
    for (const QString& name : databaseNames()) files << readFile(c, name, catalogues.value(name.toLower()));
    const bool versions = catalogues.value(QStringLiteral("medicare")).versions;
    bool anyTables = false, anyMarked = false, allTables = true;
    int steps = 0;
    for (const FileState& f : files) {
        anyTables = anyTables || f.tables > 0;
        anyMarked = anyMarked || f.marked;
        allTables = allTables && f.tables > 0;
        if (f.marked) steps = qMax(steps, f.steps);
    }
    if (!anyTables) return {Files::New};
    QStringList problems;
    if (!anyMarked) {
        // a database made before the marks: every file holds tables, Medicare its schema versions
        if (allTables && versions) return {Files::Unmarked, true};
        for (const FileState& f : files)
            if (f.tables == 0 || (f.name == QLatin1String("Medicare") && !versions))
                problems << c.location(f.name) + QStringLiteral(" is new or empty while the other files hold data");
        if (problems.isEmpty())
            problems << c.location(QStringLiteral("Medicare")) + QStringLiteral(" holds no schema versions");
        refuse(problems);
    }
    for (const FileState& f : files) {
        if (f.tables == 0)
            problems << c.location(f.name) + QStringLiteral(" is new or empty while the other files hold data");
        else if (!f.marked)
            problems << c.location(f.name) +
                            QStringLiteral(" does not belong with the other files (it has no mark of this database)");
        else if (f.markedAs.compare(f.name, Qt::CaseInsensitive) != 0)
            problems << c.location(f.name) + QStringLiteral(" holds the database %1").arg(f.markedAs);
        else if (f.steps != steps)
            problems << c.location(f.name) +
                            QStringLiteral(" is older than the other files (%1 schema steps where they have %2)")
                                .arg(f.steps)
                                .arg(steps);
    }
    if (!problems.isEmpty()) refuse(problems);
    // the marks of a database from before commit generations get them in their schema step
    if (std::all_of(files.cbegin(), files.cend(), [](const FileState& f) { return f.hasGenerations; }))
        problems = generationProblems(c, files);
    if (!problems.isEmpty()) refuse(problems);
    const auto medicare = std::find_if(files.cbegin(), files.cend(),
                                       [](const FileState& f) { return f.name == QLatin1String("Medicare"); });
    return {Files::Agree, versions, medicare != files.cend() && medicare->carriesGenerations};
}

/// Gives a new database its schemas (PostgreSQL), its version table and the eight marks; a database
/// from before the marks gets its marks. Runs under the schema lock.
void markFiles(Connection& c, Files state) {
    if (state == Files::New) {
        // the eight databases are schemas of one database on a server; SQLite attached them at opening
        if (!c.dialect().isSQLite())
            for (const QString& name : databaseNames())
                c.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + name, {}, kCaller);
        c.execute(c.dialect().ddl(QStringLiteral("CREATE TABLE Medicare.%1 (Version INTEGER NOT NULL PRIMARY KEY, "
                                                 "Name VARCHAR(100), AppliedAt @TS@)")
                                      .arg(kVersionTable)),
                  {}, kCaller);
    }
    const QString installation = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QStringList generations;
    for (const QString& other : databaseNames())
        generations << generationColumn(other) + QStringLiteral(" INTEGER NOT NULL DEFAULT 0");
    for (const QString& name : databaseNames()) {
        c.execute(QStringLiteral("CREATE TABLE %1.%2 (DatabaseName VARCHAR(20) NOT NULL PRIMARY KEY, Steps INTEGER NOT "
                                 "NULL, %3 VARCHAR(40), %4)")
                      .arg(name, kMarkTable, kInstallation, generations.join(QStringLiteral(", "))),
                  {}, kCaller);
        c.execute(QStringLiteral("INSERT INTO %1.%2 (DatabaseName, Steps, %3) VALUES (?, 0, ?)")
                      .arg(name, kMarkTable, kInstallation),
                  {name, installation}, kCaller);
    }
}

/// True when the marks carry commit generations (Medicare's mark tells: a step gives all eight at once).
bool marksCarryGenerations(Connection& c) {
    if (!c.tableExists(QStringLiteral("Medicare"), kMarkTable)) return false;
    const Recordset rs = c.query(QStringLiteral("SELECT * FROM Medicare.%1 WHERE 1 = 0").arg(kMarkTable), {}, kCaller);
    return rs.columnIndex(generationColumn(QStringLiteral("REPORTS"))) >= 0;
}

/// The steps recorded in the version table, which is there.
QSet<int> readAppliedSteps(Connection& c) {
    QSet<int> applied;
    const Recordset rs = c.query(QStringLiteral("SELECT Version FROM Medicare.tbAppSchemaVersion"), {},
                                 QStringLiteral("schema.upgrade"));
    for (int r = 0; r < rs.rowCount(); ++r) applied.insert(rs.at(r, 0).toInt());
    return applied;
}

QSet<int> appliedSteps(Connection& c) {
    if (!c.tableExists(QStringLiteral("Medicare"), kVersionTable)) return {};
    return readAppliedSteps(c);
}

/// The steps the database does not have yet, in number order; refuses a database holding a step
/// this program does not know. `versions`: whether Medicare holds the version table.
QList<UpgradeStep> pendingSteps(Connection& c, const QList<UpgradeStep>& steps, bool versions) {
    // every step is recorded on its own, so a step numbered below one already applied (work of
    // another area landing later) still runs
    const QSet<int> applied = versions ? readAppliedSteps(c) : QSet<int>();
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
    return todo;
}
}  // namespace

int version(Connection& c) {
    if (!c.tableExists(QStringLiteral("Medicare"), kVersionTable)) return 0;
    const Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(MAX(Version), 0) AS v FROM Medicare.tbAppSchemaVersion"), {},
                QStringLiteral("schema.version"));
    return rs.integer(QStringLiteral("v"));
}

int upgrade(Connection& c, const QList<UpgradeStep>& steps) {
    // Everything is read under the schema lock: another workstation may be making the same database,
    // and reads outside it could see one file before its commit and another after.
    QList<UpgradeStep> todo;
    FilesFound found;
    {
        Transaction t(c, kCaller, Transaction::SchemaChange);
        found = checkFiles(c);
        const Files state = found.state;
        if (state != Files::Agree) markFiles(c, state);
        // a new database has its version table now, one from before the marks had it
        todo = pendingSteps(c, steps, state != Files::Agree || found.versions);
        // files that agree are only read: the lock is let go without a commit, which on SQLite would make
        // and sync a super-journal across the files (the main database is a file) for nothing written
        if (state == Files::Agree)
            t.rollback();
        else
            t.commit();
    }
    int applied = 0;
    for (const UpgradeStep& s : todo) {
        // each step, its version row and the eight marks are one commit (on SQLite one across the files)
        Transaction t(c, QStringLiteral("schema step %1 %2").arg(s.number).arg(s.name), Transaction::SchemaChange);
        if (!appliedSteps(c).contains(s.number)) {  // else another workstation applied it while this one waited
            s.apply(c);
            c.execute(
                QStringLiteral("INSERT INTO Medicare.tbAppSchemaVersion (Version, Name, AppliedAt) VALUES (?, ?, ") +
                    c.dialect().serverNow() + QStringLiteral(")"),
                {s.number, s.name}, QStringLiteral("schema.upgrade"));
            for (const QString& name : databaseNames())
                c.execute(QStringLiteral("UPDATE %1.%2 SET Steps = Steps + 1").arg(name, kMarkTable), {},
                          QStringLiteral("schema.upgrade"));
            ++applied;
        }
        t.commit();
        // a step may have changed what a kept statement reads (PostgreSQL refuses to run a kept
        // "SELECT *" whose table gained a column)
        c.clearStatementCache();
    }
    // files that agreed and took no step: their marks were read above
    c.setCommitGenerations(found.state == Files::Agree && applied == 0 ? found.generations : marksCarryGenerations(c));
    return applied;
}

void addFileGenerations(Connection& c) {
    const QString caller = QStringLiteral("schema file generations");
    QString installation;
    QHash<QString, QStringList> missing;
    for (const QString& name : databaseNames()) {
        const Recordset rs = c.query(QStringLiteral("SELECT * FROM %1.%2").arg(name, kMarkTable), {}, caller);
        for (const QString& column : generationColumns())
            if (rs.columnIndex(column) < 0) missing[name] << column;
        if (rs.columnIndex(kInstallation) >= 0 && installation.isEmpty())
            installation = rs.text(kInstallation).trimmed();
    }
    if (installation.isEmpty()) installation = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (const QString& name : databaseNames()) {
        for (const QString& column : missing.value(name))
            c.execute(QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3 %4")
                          .arg(name, kMarkTable, column,
                               column == kInstallation ? QStringLiteral("VARCHAR(40)")
                                                       : QStringLiteral("INTEGER NOT NULL DEFAULT 0")),
                      {}, caller);
        c.execute(
            QStringLiteral("UPDATE %1.%2 SET %3 = ? WHERE %3 IS NULL OR %3 = ''").arg(name, kMarkTable, kInstallation),
            {installation}, caller);
    }
}

void raiseGenerations(Connection& c, const QStringList& databases, const QString& caller) {
    // one generation above the highest of the databases written (each is write-locked by this commit on
    // SQLite; on a server a commit beside it may take the same one, which the CASE below keeps apart
    // from lowering anything)
    QStringList own;
    for (const QString& d : databases)
        own << QStringLiteral("SELECT %1 AS g FROM %2.%3").arg(generationColumn(d), d, kMarkTable);
    const int next =
        c.query(QStringLiteral("SELECT MAX(g) AS n FROM (%1) x").arg(own.join(QStringLiteral(" UNION ALL "))), {},
                caller)
            .integer(QStringLiteral("n")) +
        1;
    QStringList sets;
    QVariantList values;
    for (const QString& d : databases) {
        sets << QStringLiteral("%1 = CASE WHEN %1 < ? THEN ? ELSE %1 END").arg(generationColumn(d));
        values << next << next;
    }
    for (const QString& d : databases)
        c.execute(QStringLiteral("UPDATE %1.%2 SET %3").arg(d, kMarkTable, sets.join(QStringLiteral(", "))), values,
                  caller);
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
