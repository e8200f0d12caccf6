// The database of the program: its schema steps, its procedures and the demo data.
#pragma once

#include "Schema.h"

namespace db {
class Connection;
class ProcedureRegistry;
}  // namespace db

namespace database {

/// A schema step written as a script: its number, name and resource. The script's file name gives the
/// number and the name: src/database/schema/080_claim_entry.sql is step 80, "claim entry".
struct ScriptStep {
    int number;
    QString name;
    QString resource;
};
/// The steps of upgradeSteps() that are scripts: every ":/schema/NNN_name.sql", in number order.
QList<ScriptStep> scriptSteps();
/// Every schema step of the program, in number order: the scripts and the steps written in C++.
QList<db::UpgradeStep> upgradeSteps();
/// Registers every stored procedure of the program (once per run).
void registerProcedures();
/// Registers every stored procedure of the program into `registry`.
void registerProcedures(db::ProcedureRegistry& registry);
/// Brings the database to the program's schema and registers the procedures.
void prepare(db::Connection& c);
/// Loads the demo hospital into an empty database (scripts/run's first start).
void loadDemoData(db::Connection& c);
/// True when the database holds no hospital settings yet.
bool isEmpty(db::Connection& c);

/// Raises db::DbError when the database does not answer a statement.
void checkAnswers(db::Connection& c, const QString& caller);

}  // namespace database
