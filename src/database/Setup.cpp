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
        scriptStep(30, QStringLiteral("claim store"), QStringLiteral(":/schema/030_claim_store.sql")),
        scriptStep(40, QStringLiteral("component libraries"), QStringLiteral(":/schema/040_component_libraries.sql")),
        scriptStep(70, QStringLiteral("menu catalogue"), QStringLiteral(":/schema/070_menu_catalogue.sql")),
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
    for (const char* file : {":/seed/demo.sql", ":/seed/components.sql"})
        db::schema::runScript(c, db::schema::resourceText(QLatin1String(file)), QStringLiteral("demo data"));
    t.commit();
}

}  // namespace database
