// Schema versions: numbered upgrade steps, each in its own transaction.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace db {

class Connection;

/// One numbered step of the schema. Steps run in number order, each in its own transaction,
/// and the database records every step applied.
struct UpgradeStep {
    int number;
    QString name;
    std::function<void(Connection&)> apply;
};

namespace schema {

/// The highest step applied to the database (0 for a new one).
int version(Connection& c);

/// Applies the steps the database does not have yet, in number order (each step is recorded, so a
/// lower-numbered step added later still runs). A database holding a step this program does not
/// know is refused with DbError (it was made by a newer program).
/// First the eight databases are checked against each other: each holds a mark (its name and the
/// number of steps applied, raised in every step's commit in all eight), and a database whose files
/// disagree (one new or empty while the others hold data, one of another database, one older than
/// the others) is refused with a DbError naming each such file; nothing is created over data.
/// The marks also carry the installation id (made with the database, the same in all eight) and commit
/// generations: each mark holds a generation for every database, its own the generation of its last
/// commit that wrote it together with others, the others' what it learnt of theirs in such commits.
/// A file of another installation, or one whose generation is below what another file knows of it
/// (restored alone from a backup taken before such a save), is refused by name.
/// Creating the database and each step take the schema lock (Transaction::SchemaChange), and what
/// is to be done is read again under it, so two workstations starting at once both succeed, one
/// after the other. Each step, its version row and the marks are one commit.
/// Answers the number of steps applied.
int upgrade(Connection& c, const QList<UpgradeStep>& steps);

/// The schema step that gives the marks of a database made before them their installation id and
/// commit generations (the columns added to each mark, its rows kept; one new id for the installation,
/// every generation 0). Marks made since carry them from the start, for which it does nothing.
void addFileGenerations(Connection& c);

/// Raises the commit generations of the marks of `databases` (two or more of databaseNames(), all
/// written by the open transaction) to one new generation, one above the highest of theirs, and lets
/// each of them know it of the others. Transaction::commit calls it before COMMIT.
void raiseGenerations(Connection& c, const QStringList& databases, const QString& caller);

/// Runs a script of statements ended by ';' at the end of a line; "--" lines are comments.
/// The DDL tokens of the dialect (@ID@, @TS@) are replaced first.
void runScript(Connection& c, const QString& script, const QString& caller);

/// The text of a resource file (":/schema/001_foundation.sql").
QString resourceText(const QString& path);

}  // namespace schema
}  // namespace db
