// Schema steps, procedure registration and demo data.
#include "Setup.h"

#include "ColumnWidths.h"
#include "Connection.h"
#include "ElectronicClaimsData.h"
#include "NumberSearch.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Transaction.h"
#include "procedures/Registration.h"

#include <QDir>
#include <QRegularExpression>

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
    c.execute(d.createIndex(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("ixOutPatientHospNum"),
                            {QStringLiteral("HospNum")}),
              {}, caller);
}

// Step 166: the member account's search by last name reads the members' last names' ranges
// (db::lastNameKey), as the lists' name searches do.
void indexMemberLastNames(db::Connection& c) {
    c.execute(c.dialect().createIndex(QStringLiteral("Medicare.tbMedMember"), QStringLiteral("ixMedMemberLastName"),
                                      {db::lastNameKey(c.dialect(), QStringLiteral("LastName"))}),
              {}, QStringLiteral("schema member last name index"));
}

// An index of `table` in the order of its rows' shown name (personname::displaySql of its LastName,
// FirstName and MiddleName), then `key`.
void indexShownName(db::Connection& c, const QString& table, const QString& index, const QString& key) {
    const QString name =
        personname::displaySql(QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"));
    c.execute(c.dialect().createIndex(table, index, {QLatin1Char('(') + name + QLatin1Char(')'), key}), {},
              QStringLiteral("schema ") + index);
}

// Step 232: the patients in the order of their shown name (the Discharge list's order: the name, then the
// hospital number), so that the list's first page is read from the index's first entries instead of
// sorting every patient of the hospital.
void indexShownNames(db::Connection& c) {
    indexShownName(c, QStringLiteral("Patient_Data.tbMaster"), QStringLiteral("ixMasterShownName"),
                   QStringLiteral("HospNum"));
}

// Step 233: the claims in the order of their own shown name, then their key (the Posted list's order for
// the claims without a patient on file): the list's first page reads only the claims up to the name of
// its patients' last row. PostgreSQL's alone: SQLite, which keeps no statistics of its indexes here,
// took the index for its whole reads of the claims and read them three times slower.
void indexClaimShownNames(db::Connection& c) {
    if (c.dialect().isSQLite()) return;
    indexShownName(c, QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("ixMedPatientShownName"),
                   QStringLiteral("IDNum"));
}

// Step 131: the one row of the transmittal counters, when the table has none: no sequence given yet,
// the server's year, and 1 as the next number of every counter that holds the next number.
void seedTransmittalCounter(db::Connection& c) {
    const QString caller = QStringLiteral("schema transmittal counter");
    if (c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedIndexNumber"), {}, caller)
            .integer(QStringLiteral("n")) > 0)
        return;
    c.execute(
        QStringLiteral(
            "INSERT INTO Medicare.tbMedIndexNumber (Sequence, YearNow, TransNum, RefiledNum, RefiledDeniedNum, "
            "TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate) VALUES (0, ?, 1, 1, 1, 1, 1, 1, 1)"),
        {c.serverTime(caller).date().year()}, caller);
}
// Payments: the over-payment entry adds one allocation of a claim's refund at each save, so the
// allocations are keyed by the claim and the allocation's number (the claim alone kept one row, which
// each save replaced); the rows kept become each claim's allocation 1. The table is rebuilt under
// its own name, which no script may create a second time.
void keyPettyCashByAllocation(db::Connection& c) {
    const QString caller = QStringLiteral("schema petty-cash allocations");
    c.execute(QStringLiteral("ALTER TABLE Medicare.tbmedpettycash RENAME TO tbmedpettycash_byclaim"), {}, caller);
    c.execute(c.dialect().ddl(QStringLiteral(
                  "CREATE TABLE Medicare.tbmedpettycash (IDNum VARCHAR(20) NOT NULL, AllocationNo INTEGER NOT NULL, "
                  "ORNumber VARCHAR(30), DatePaid @TS@, paymentfor VARCHAR(100), Entry VARCHAR(50), "
                  "RefundAmount NUMERIC(14,2), Payment NUMERIC(14,2), PatientName VARCHAR(150), UserID VARCHAR(20), "
                  "PRIMARY KEY (IDNum, AllocationNo))")),
              {}, caller);
    c.execute(
        QStringLiteral("INSERT INTO Medicare.tbmedpettycash (IDNum, AllocationNo, ORNumber, DatePaid, paymentfor, "
                       "Entry, RefundAmount, Payment, PatientName, UserID) SELECT IDNum, 1, ORNumber, DatePaid, "
                       "paymentfor, Entry, RefundAmount, Payment, PatientName, UserID "
                       "FROM Medicare.tbmedpettycash_byclaim"),
        {}, caller);
    c.execute(QStringLiteral("DROP TABLE Medicare.tbmedpettycash_byclaim"), {}, caller);
}
}  // namespace

QList<ScriptStep> scriptSteps() {
    // every script of the schema folder is a step: "080_claim_entry.sql" is step 80, "claim entry"
    static const QRegularExpression fileName(QStringLiteral("^(\\d+)_(\\w+)\\.sql$"));
    QList<ScriptStep> steps;
    for (const QString& file : QDir(QStringLiteral(":/schema")).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = fileName.match(file);
        if (!m.hasMatch()) continue;  // no step (tst_Database names it)
        steps.append({m.captured(1).toInt(), m.captured(2).replace(QLatin1Char('_'), QLatin1Char(' ')),
                      QStringLiteral(":/schema/") + file});
    }
    std::sort(steps.begin(), steps.end(), [](const ScriptStep& a, const ScriptStep& b) { return a.number < b.number; });
    return steps;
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
    steps << db::UpgradeStep{166, QStringLiteral("member last name index"), indexMemberLastNames};
    steps << db::UpgradeStep{155, QStringLiteral("payments petty cash allocations"), keyPettyCashByAllocation};
    steps << db::UpgradeStep{232, QStringLiteral("patients by shown name"), indexShownNames};
    steps << db::UpgradeStep{233, QStringLiteral("claims by shown name"), indexClaimShownNames};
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
    return c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedHospital"), {},
                   QStringLiteral("database.isEmpty"))
               .integer(QStringLiteral("n")) == 0;
}

void loadDemoData(db::Connection& c) {
    db::Transaction t(c, QStringLiteral("database.loadDemoData"));
    for (const char* file : {":/seed/demo.sql", ":/seed/components.sql"})
        db::schema::runScript(c, db::schema::resourceText(QLatin1String(file)), QStringLiteral("demo data"));
    t.commit();
    // the demo hospital files its electronic claims under its own insurer code, not the built-in one
    eclaims::useHospitalCodeUnlessSet(
        c.query(QStringLiteral("SELECT HospitalCode FROM Medicare.tbMedHospital"), {}, QStringLiteral("demo data"))
            .text(QStringLiteral("HospitalCode")));
}

void checkAnswers(db::Connection& c, const QString& caller) { c.query(QStringLiteral("SELECT 1 AS ok"), {}, caller); }

}  // namespace database
