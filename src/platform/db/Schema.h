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
/// Creating the database and each step take the schema lock (Transaction::SchemaChange), and what
/// is to be done is read again under it, so two workstations starting at once both succeed, one
/// after the other. Each step, its version row and the marks are one commit.
/// Answers the number of steps applied.
int upgrade(Connection& c, const QList<UpgradeStep>& steps);

/// Runs a script of statements ended by ';' at the end of a line; "--" lines are comments.
/// The DDL tokens of the dialect (@ID@, @TS@) are replaced first.
void runScript(Connection& c, const QString& script, const QString& caller);

/// The text of a resource file (":/schema/001_foundation.sql").
QString resourceText(const QString& path);

}  // namespace schema
}  // namespace db
