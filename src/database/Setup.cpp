// Schema steps, procedure registration and demo data.
#include "Setup.h"

#include "Connection.h"
#include "Procedures.h"
#include "Transaction.h"
#include "procedures/Registration.h"

namespace database {

namespace {
db::UpgradeStep scriptStep(int number, const QString& name, const QString& resource) {
    return {number, name, [resource, name](db::Connection& c) {
                db::schema::runScript(c, db::schema::resourceText(resource), QStringLiteral("schema ") + name);
            }};
}
}  // namespace

QList<db::UpgradeStep> upgradeSteps() {
    return {
        scriptStep(1, QStringLiteral("baseline"), QStringLiteral(":/schema/001_baseline.sql")),
        scriptStep(10, QStringLiteral("core lookups"), QStringLiteral(":/schema/010_core_lookups.sql")),
    };
}

void registerProcedures() {
    static bool done = false;
    if (done) return;
    done = true;
    procedures::registerAll(db::ProcedureRegistry::instance());
}

void prepare(db::Connection& c) {
    db::schema::upgrade(c, upgradeSteps());
    registerProcedures();
}

bool isEmpty(db::Connection& c) {
    return c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedHospital"), {}, QStringLiteral("database.isEmpty"))
               .integer(QStringLiteral("n")) == 0;
}

void loadDemoData(db::Connection& c) {
    db::Transaction t(c, QStringLiteral("database.loadDemoData"));
    db::schema::runScript(c, db::schema::resourceText(QStringLiteral(":/seed/demo.sql")), QStringLiteral("demo data"));
    t.commit();
}

}  // namespace database
