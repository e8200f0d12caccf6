// Schema steps, procedure registration and demo data.
#include "Setup.h"

#include "ColumnWidths.h"
#include "Connection.h"
#include "NumberSearch.h"
#include "Procedures.h"
#include "Transaction.h"
#include "procedures/Registration.h"

#include <algorithm>

namespace database {

namespace {
db::UpgradeStep runScriptStep(const ScriptStep& s) {
    return {s.number, s.name, [resource = s.resource, name = s.name](db::Connection& c) {
                runSchemaScript(c, db::schema::resourceText(resource), QStringLiteral("schema ") + name);
            }};
}

// Step 41: the company name of a company account gets one width. Step 40 created the table with
// VARCHAR(100); databases whose step 10 ran first have it from there with VARCHAR(150).
void widenCompanyAccount(db::Connection& c) {
    for (const QString& statement : c.dialect().widenColumn(QStringLiteral("Patient_Data.tbCompanyAccount"),
                                                            QStringLiteral("Company"), QStringLiteral("VARCHAR(150)")))
        c.execute(statement, {}, QStringLiteral("schema company account width"));
}

// Step 32: a member or an employer is found by its number written with or without dashes
// (`REPLACE(MemberNumber, '-', '') = REPLACE(?, '-', '')`); an index of that same expression lets both
// engines find the row at once instead of reading every member. The database keeps the indexed value
// at each write, whoever writes, and the stored number keeps the spelling it was entered with.
void indexNumbersWithoutDashes(db::Connection& c) {
    const QString caller = QStringLiteral("schema numbers without dashes");
    c.execute(c.dialect().createIndex(QStringLiteral("Medicare.tbMedMember"), QStringLiteral("ixMedMemberDigits"),
                                      {QStringLiteral("REPLACE(MemberNumber, '-', '')")}),
              {}, caller);
    c.execute(c.dialect().createIndex(QStringLiteral("Medicare.tbMedEmployer"), QStringLiteral("ixMedEmployerDigits"),
                                      {QStringLiteral("REPLACE(EmployerNum, '-', '')")}),
              {}, caller);
}

// Step 61: what every opening of a computation reads by key. The days a member has used this year
// are counted over the Claim Form 1 rows of the member's number without dashes (the same expression
// index as step 32), and the user's charge work rows of the claim are replaced.
void indexComputationOpening(db::Connection& c) {
    const QString caller = QStringLiteral("schema computation opening");
    c.execute(c.dialect().createIndex(QStringLiteral("Medicare.tbMedForm1"), QStringLiteral("ixMedForm1MemberDigits"),
                                      {QStringLiteral("REPLACE(MemberNumber, '-', '')")}),
              {}, caller);
    c.execute(c.dialect().createIndex(QStringLiteral("REPORTS.rpt_ChargeWork"), QStringLiteral("ixChargeWorkClaimUser"),
                                      {QStringLiteral("IDNum"), QStringLiteral("UserID")}),
              {}, caller);
}

// Step 62: the lists' name searches read the last names' ranges (db::lastNameKey) of the patients and
// of the claims kept without a patient; the claims of a patient's out-patient visits are reached by the
// hospital number.
void indexLastNames(db::Connection& c) {
    const QString caller = QStringLiteral("schema last name indexes");
    const db::Dialect& d = c.dialect();
    c.execute(d.createIndex(QStringLiteral("Patient_Data.tbMaster"), QStringLiteral("ixMasterLastName"),
                            {db::lastNameKey(d, QStringLiteral("LastName"))}),
              {}, caller);
    c.execute(d.createIndex(QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("ixMedPatientLastName"),
                            {db::lastNameKey(d, QStringLiteral("LastName"))}),
              {}, caller);
    c.execute(d.createIndex(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("ixOutPatientHospNum"), {QStringLiteral("HospNum")}),
              {}, caller);
}

// Step 131: the one row of the transmittal counters, when the table has none: no sequence given yet,
// the server's year, and 1 as the next number of every counter that holds the next number.
void seedTransmittalCounter(db::Connection& c) {
    const QString caller = QStringLiteral("schema transmittal counter");
    if (c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedIndexNumber"), {}, caller).integer(QStringLiteral("n")) > 0) return;
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedIndexNumber (Sequence, YearNow, TransNum, RefiledNum, RefiledDeniedNum, "
                             "TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate) VALUES (0, ?, 1, 1, 1, 1, 1, 1, 1)"),
              {c.serverTime(caller).date().year()}, caller);
}
}  // namespace

QList<ScriptStep> scriptSteps() {
    return {
        {1, QStringLiteral("baseline"), QStringLiteral(":/schema/001_baseline.sql")},
        {5, QStringLiteral("person name widths"), QStringLiteral(":/schema/005_person_name_widths.sql")},
        {10, QStringLiteral("core lookups"), QStringLiteral(":/schema/010_core_lookups.sql")},
        {30, QStringLiteral("claim store"), QStringLiteral(":/schema/030_claim_store.sql")},
        {31, QStringLiteral("claim change stamp"), QStringLiteral(":/schema/031_claim_change_stamp.sql")},
        {40, QStringLiteral("component libraries"), QStringLiteral(":/schema/040_component_libraries.sql")},
        {45, QStringLiteral("login refusals"), QStringLiteral(":/schema/045_login_refusals.sql")},
        {60, QStringLiteral("list indexes"), QStringLiteral(":/schema/060_list_indexes.sql")},
        {70, QStringLiteral("menu catalogue"), QStringLiteral(":/schema/070_menu_catalogue.sql")},
        {80, QStringLiteral("claim entry"), QStringLiteral(":/schema/080_entry.sql")},
        {85, QStringLiteral("claim entry save"), QStringLiteral(":/schema/085_entry_save.sql")},
        {90, QStringLiteral("doctor dialogs"), QStringLiteral(":/schema/090_doctor_dialogs.sql")},
        {110, QStringLiteral("computation change stamp"), QStringLiteral(":/schema/110_computation_change_stamp.sql")},
        {118, QStringLiteral("computation notices index"), QStringLiteral(":/schema/118_computation_notices.sql")},
        {130, QStringLiteral("transmittal staging and lists"), QStringLiteral(":/schema/130_transmittal.sql")},
        {140, QStringLiteral("electronic claims indexes"), QStringLiteral(":/schema/140_electronic_claims.sql")},
        {150, QStringLiteral("growth indexes"), QStringLiteral(":/schema/150_growth_indexes.sql")},
        {210, QStringLiteral("master files"), QStringLiteral(":/schema/210_master_files.sql")},
        {211, QStringLiteral("charge-item classification"), QStringLiteral(":/schema/211_classification.sql")},
    };
}

QList<db::UpgradeStep> upgradeSteps() {
    QList<db::UpgradeStep> steps;
    for (const ScriptStep& s : scriptSteps()) steps << runScriptStep(s);
    // the marks of the eight databases get their installation id and commit generations (db::schema)
    steps << db::UpgradeStep{6, QStringLiteral("file generations"), db::schema::addFileGenerations};
    steps << db::UpgradeStep{32, QStringLiteral("member and employer numbers without dashes"),
                             indexNumbersWithoutDashes};
    steps << db::UpgradeStep{41, QStringLiteral("company account width"), widenCompanyAccount};
    steps << db::UpgradeStep{61, QStringLiteral("computation opening indexes"), indexComputationOpening};
    steps << db::UpgradeStep{62, QStringLiteral("last name indexes"), indexLastNames};
    steps << db::UpgradeStep{131, QStringLiteral("transmittal counter row"), seedTransmittalCounter};
    std::sort(steps.begin(), steps.end(),
              [](const db::UpgradeStep& a, const db::UpgradeStep& b) { return a.number < b.number; });
    return steps;
}

void registerProcedures() {
    static bool done = false;
    if (done) return;
    done = true;
    registerProcedures(db::ProcedureRegistry::instance());
}

void registerProcedures(db::ProcedureRegistry& registry) { procedures::registerAll(registry); }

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
