// The hospital's admissions and patients (the Patient_Data tables.
#include "PatientsData.h"

#include "Connection.h"
#include "Recordset.h"

#include "ClaimKey.h"
#include "ClaimSql.h"
#include "Dialect.h"
#include "NumberSearch.h"
#include "PersonName.h"

#include <algorithm>

namespace database::patients {

// The result has three states: nullopt when the hospital number has no master row, an empty string
// when the row holds no number (COALESCE turns NULL into ''), and otherwise the number. Callers
// must test the optional before taking an empty text to mean "no PIN".
std::optional<QString> ownPin(db::Connection& c, const QString& hospNum, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(Own_PHICMemberNumber, '') AS Own_PHICMemberNumber "
                                                    "FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                     {hospNum}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("Own_PHICMemberNumber"));
}

// The values are bound in the order of the placeholders, the PIN before the hospital number, which
// is the reverse of the parameter list. A hospital number without a master row changes nothing,
// and the caller is not told, since the result of execute is dropped.
void setOwnPin(db::Connection& c, const QString& hospNum, const QString& pin, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"),
              {pin, hospNum}, caller);
}

// Here the caller says through `inPatient` which table holds the admission. The four-argument
// overload further down works the table out from the key instead, so use this one when the caller
// already knows the kind of stay.
void setUsedMemberNumber(db::Connection& c, const QString& admission, bool inPatient, const QString& memberDigits,
                         const QString& caller) {
    c.execute(inPatient
                  ? QStringLiteral("UPDATE Patient_Data.tbPatient SET Used_PHICMemberNumber = ? WHERE IDNum = ?")
                  : QStringLiteral("UPDATE Patient_Data.tbOutPatient SET Used_PHICMemberNumber = ? WHERE IDNum = ?"),
              {memberDigits, admission}, caller);
}

// The time is an SQL expression of the dialect, so it is joined into the text and not bound; the
// stamp is then the database server's clock, not the workstation's. Each call inserts a row of its
// own, so repeating a call logs the update twice. 'PhilHealth' is the fixed Module value, which is
// why six columns besides the time take only five bound values.
void logPatientInfoUpdate(db::Connection& c, const QString& hospNum, const QString& key, const QString& user,
                          const QString& remark, const QString& version, const QString& caller) {
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbAdmPatientInfoUpdate (Hospnum, IDNum, TransDate, UserID, "
                             "Remarks, Module, Version) VALUES (?, ?, ") +
                  c.dialect().serverNow() + QStringLiteral(", ?, ?, 'PhilHealth', ?)"),
              {hospNum, key, user, remark, version}, caller);
}

// This is an update only: an admission that has no tbPatientHistory row yet stays without a
// diagnosis and no row is created. admittingDiagnosis() reads the same column back.
void setAdmittingDiagnosis(db::Connection& c, const QString& admission, const QString& diagnosis,
                           const QString& caller) {
    c.execute(QStringLiteral("UPDATE Patient_Data.tbPatientHistory SET AdmDiagnosis = ? WHERE IDNum = ?"),
              {diagnosis, admission}, caller);
}

namespace {
// Takes the column by position, so a query passed here must select the wanted value first. Each
// row gives one entry in row order, and a recordset without rows gives an empty list.
QStringList firstColumn(const db::Recordset& rs) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, 0));
    return out;
}
}  // namespace

// A history row whose diagnosis is NULL still gives an entry, an empty one. A list that is not
// empty therefore shows that a history row exists, not that a diagnosis was written.
QStringList admissionFinalDiagnoses(db::Connection& c, const QString& admission, const QString& caller) {
    return firstColumn(c.query(QStringLiteral("SELECT COALESCE(FinalDiagnosis, '') AS FinalDiagnosis FROM "
                                              "Patient_Data.tbPatientHistory WHERE IDNum = ?"),
                               {admission}, caller));
}

// Builds the diagnosis from the findings and the code: 'Fever' with the code 'X1' gives
// 'Fever(X1)', no findings gives '(X1)', and neither gives an empty entry. The cut to 250
// characters applies to the findings alone, before the code is added, so a long text never pushes
// the code out, though the whole can exceed 250. Without the COALESCE, NULL findings would make
// the whole concatenation NULL in standard SQL.
QStringList visitFinalDiagnoses(db::Connection& c, const QString& visit, const QString& caller) {
    return firstColumn(
        c.query(QStringLiteral("SELECT SUBSTR(COALESCE(Findings, ''), 1, 250) || CASE WHEN COALESCE(DiagnosisID1, '') "
                               "= '' THEN '' ELSE '(' || DiagnosisID1 || ')' END AS FinalDiagnosis FROM "
                               "Patient_Data.tbOutPatientHistory WHERE IDNum = ?"),
                {visit}, caller));
}

bool isAdmittingTypeCode(db::Connection& c, const QString& code, const QString& caller) {
    return !c.query(QStringLiteral("SELECT PHICCode FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"), {code}, caller)
                .isEmpty();
}

// The search matches the beginning of the description, with both sides in upper case: 'sen' is
// bound as 'SEN%' and finds 'Senior'. An empty search leaves the WHERE out altogether, which also
// lists types whose description is NULL; a LIKE would drop those.
db::Recordset admittingTypes(db::Connection& c, const QString& search, const QString& caller) {
    QString sql = QStringLiteral(
        "SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION "
        "FROM Medicare.tbAdmPHICTable");
    QVariantList params;
    if (!search.isEmpty()) {
        sql += QStringLiteral(" WHERE UPPER(PHICDescription) LIKE ?");
        params << search.toUpper() + QLatin1Char('%');
    }
    // Sequence decides the order and the code breaks ties, so types that share a Sequence keep a
    // steady place in the list.
    return c.query(sql + QStringLiteral(" ORDER BY Sequence, PHICCode"), params, caller);
}

// The key does two jobs: claimkey picks the table from it, and it is bound as the value to look
// for. A table name cannot be a bound parameter, hence the arg() for one and the placeholder for
// the other.
bool hasAdmission(db::Connection& c, const QString& key, const QString& caller) {
    return !c.query(QStringLiteral("SELECT IDNum FROM %1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key},
                    caller)
                .isEmpty();
}

// An admission that is not found gives an empty string. The key is bound just as it was passed in,
// whereas hospitalNumber() below binds its normalized form and turns a NULL number into ''.
QString hospNum(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT HospNum FROM %1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("HospNum"));
}

// The out-patient statement selects the constant 'OPD' under the name RoomID, so both branches
// return the same two columns and one construction at the end serves them both.
std::optional<PatientRoom> patientRoom(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        claimkey::isInPatient(key)
            ? c.query(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key},
                      caller)
            : c.query(QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                      {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return PatientRoom{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("RoomID"))};
}

// Only tbPatient is asked, so an out-patient visit is not found here. DcrDate is NULL while a
// patient is still confined, so a returned pair does not prove a discharge; check the second date
// before counting with it.
std::optional<std::pair<QDate, QDate>> admissionDates(db::Connection& c, const QString& admission,
                                                      const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data.tbPatient WHERE IDNum = ?"), {admission}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return std::make_pair(rs.date(QStringLiteral("AdmDate")), rs.date(QStringLiteral("DcrDate")));
}

// A flag that is NULL reads as off, while an admission that does not exist gives nullopt. Callers
// can so tell "no therapy" from "no such admission".
std::optional<TherapyFlags> therapyFlags(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(IsHemodialysis, 0) AS IsHemodialysis, COALESCE(IsChemo, 0) AS IsChemo, "
                               "COALESCE(IsRadiotherapy, 0) AS IsRadiotherapy FROM %1 WHERE IDNum = ?")
                    .arg(claimkey::admissionTable(key)),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return TherapyFlags{rs.flag(QStringLiteral("IsHemodialysis")), rs.flag(QStringLiteral("IsChemo")),
                        rs.flag(QStringLiteral("IsRadiotherapy"))};
}

// The column name comes from a fixed set of three and never from outside text, which is what
// allows it to be put into the statement. Whatever is neither Hemodialysis nor Chemotherapy lands
// on IsRadiotherapy, so a new Therapy value needs a branch of its own. Only the chosen flag is
// written, the other two keep their values, and the result of execute is handed back to the
// caller.
int setTherapyFlag(db::Connection& c, const QString& key, Therapy therapy, bool on, const QString& caller) {
    const QString column = therapy == Therapy::Hemodialysis   ? QStringLiteral("IsHemodialysis")
                           : therapy == Therapy::Chemotherapy ? QStringLiteral("IsChemo")
                                                              : QStringLiteral("IsRadiotherapy");
    return c.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNUM = ?").arg(claimkey::admissionTable(key), column),
                     {on ? 1 : 0, key}, caller);
}

// The name is put together in SQL by the same displaySql call, with the same three columns, that
// listName() uses for the lists, so a patient reads the same in both places. An unknown hospital
// number gives an empty string.
QString patientName(db::Connection& c, const QString& hospNum, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT %1 AS PatientName FROM Patient_Data.tbMaster m WHERE m.HospNum = ?")
                    .arg(personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                                QStringLiteral("m.MiddleName"))),
                {hospNum}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PatientName"));
}

// Looks across all out-patient visits of the patient, by hospital number, and one flagged visit is
// enough. To ask about a single visit use isHemodialysisOutPatient(). A NULL flag does not equal 1
// and so counts as not flagged.
bool hasHemodialysisVisit(db::Connection& c, const QString& hospNum) {
    return !c.query(
                 QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE HospNum = ? AND isHemodialysis = 1"),
                 {hospNum}, QStringLiteral("AvailmentCore.hasHemodialysisVisit"))
                .isEmpty();
}

// Runs the same update as setOwnPin(), so a change to how the number is stored belongs in both.
void setOwnMemberNumber(db::Connection& c, const QString& hospNum, const QString& memberNumber, const QString& caller) {
    c.execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"),
              {memberNumber, hospNum}, caller);
}

// The table follows from the number itself, so `idNum` must be a key that claimkey can tell apart
// as an in-patient or out-patient one.
void setUsedMemberNumber(db::Connection& c, const QString& idNum, const QString& memberNumber, const QString& caller) {
    c.execute(
        QStringLiteral("UPDATE %1 SET Used_PHICMemberNumber = ? WHERE IDNum = ?").arg(claimkey::admissionTable(idNum)),
        {memberNumber, idNum}, caller);
}

// An unknown code gives nullopt; a known code without a description gives an empty string.
std::optional<QString> phicTypeDescription(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION "
                               "FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"),
                {code}, QStringLiteral("frmForm1Entry.LoadMedicareType"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("DESCRIPTION"));
}

// The leading `true` marks that the row was found, so callers should look at it before the dates.
// The table is chosen from the key as given, but the value bound is its normalized form. The
// overload without a tag returns a whole PatientVisit and reads in-patients only.
Admission admission(db::Connection& c, const QString& key, const QString& tag) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT AdmDate, DcrDate FROM ") + claimkey::admissionTable(key) +
                                         QStringLiteral(" WHERE IDNum = ?"),
                                     {claimkey::normalized(key)}, tag);
    if (rs.isEmpty()) return {};
    return {true, rs.dateTime(QStringLiteral("AdmDate")), rs.dateTime(QStringLiteral("DcrDate"))};
}

// The table comes from confinementTable(), not from admissionTable() as in admission(), so do not
// swap one for the other without checking what each returns for the key. No row gives an invalid
// QDateTime.
QDateTime confinementAdmission(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT AdmDate FROM ") + claimkey::confinementTable(key) + QStringLiteral(" WHERE IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("GetAdmissionDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("AdmDate"));
}

// Works without knowing what kind of number it was given, by asking both tables. Part ranks the
// halves: if the number exists in both, the in-patient row (1) sorts before the out-patient row
// (2) and its date is the one read. UNION ALL promises no order by itself, so the ORDER BY must
// stay. The number is bound twice, once for each half.
QDateTime admissionOfEither(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT AdmDate FROM (SELECT 1 AS Part, AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ? "
                       "UNION ALL SELECT 2 AS Part, AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?) AS Adm "
                       "ORDER BY Part"),
        {idNum, idNum}, QStringLiteral("GetAdmissionTime"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("AdmDate"));
}

// The date is taken from the nurse's discharge notice and not from the admission, so without a
// notice the result is an invalid QDateTime.
QDateTime operationDate(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT OperationDate FROM Station.tbNurseDischargeNotice WHERE IDNum = ?"), {idNum},
                QStringLiteral("GetOperationDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("OperationDate"));
}

// Three cases end in false: no such admission, an admission whose MedicareType matches no code
// (the left join leaves Member NULL, read as 0), and a type that is not marked as member.
bool isPhicMember(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(B.Member, 0) AS Member FROM ") + claimkey::admissionTable(key) +
            QStringLiteral(" A LEFT JOIN Medicare.tbAdmPHICTable B ON A.MedicareType = B.PHICCode WHERE A.IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("IsPHICMember"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("Member"));
}

// Goes by the flag of this one visit, whether or not a HemoNum was entered; hasHemoNumber() tests
// the number instead, and the two can differ.
bool isHemodialysisOutPatient(db::Connection& c, const QString& idNum) {
    return !c.query(
                 QStringLiteral("SELECT HemoNum FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND isHemodialysis = 1"),
                 {idNum}, QStringLiteral("IsHemodialysisOutPatient"))
                .isEmpty();
}

// An admission without a history row and one with a NULL diagnosis both give an empty string, so
// the caller cannot tell them apart.
QString admittingDiagnosis(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(AdmDiagnosis, '') AS Diagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
        {idNum}, QStringLiteral("GetAdmittingDiagnosis"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Diagnosis"));
}

// An in-patient's package is kept in tbPatient2, not in tbPatient, so the table is chosen here and
// not through admissionTable(). A missing admission, an admission without a package and an unknown
// PackageID all give an empty name.
QString packageName(db::Connection& c, const QString& key) {
    const QString table = claimkey::isInPatient(key) ? QStringLiteral("Patient_Data.tbPatient2")
                                                     : QStringLiteral("Patient_Data.tbOutPatient");
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(P.Description, '') AS Package FROM ") + table +
            QStringLiteral(" A LEFT JOIN Patient_Data.tbAdmPackage P ON P.Code = A.PackageID WHERE A.IDNum = ?"),
        {claimkey::normalized(key)}, QStringLiteral("GetPatientPackage"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package"));
}

QDateTime birthDate(db::Connection& c, const QString& hospNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                                     {hospNum}, QStringLiteral("GetBirthDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("BirthDate"));
}

// Reads in-patients only. Nullopt means that no tbPatient row has this key, and an empty string
// that the admission has no account number.
std::optional<QString> accountNumber(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT COALESCE(AccountNum, '') AS AccNum FROM Patient_Data.tbPatient WHERE IDNum = ? LIMIT 1"),
        {key}, QStringLiteral("GetAccountNumber"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("AccNum"));
}

// TRIM makes a number of nothing but spaces count as none, and COALESCE does the same for NULL.
// Only tbOutPatient is asked.
bool hasHemoNumber(db::Connection& c, const QString& key) {
    return !c.query(
                 QStringLiteral(
                     "SELECT 1 FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND TRIM(COALESCE(HemoNum, '')) <> ''"),
                 {key}, QStringLiteral("IsHemoPatient"))
                .isEmpty();
}

// Blank and NULL numbers count as absent here just as in hasHemoNumber().
bool hasERNumber(db::Connection& c, const QString& key) {
    return !c.query(QStringLiteral(
                        "SELECT 1 FROM Patient_Data.tbOutPatient WHERE IDNum = ? AND TRIM(COALESCE(ERNum, '')) <> ''"),
                    {key}, QStringLiteral("GetERTag"))
                .isEmpty();
}

// A setting that is missing and one whose Status is not 1 both give nullopt. An empty string means
// that the setting is on but holds no value. The date is returned as stored text, and reading it
// as a date is left to the caller.
std::optional<QString> cf4RequireStart(db::Connection& c) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Value, '') AS CF4RequireStartDate FROM Station.tbNurseSetup "
                               "WHERE Field = 'CF4RequireStart' AND Status = 1"),
                {}, QStringLiteral("LoadCF4RequireStartDate"));
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("CF4RequireStartDate"));
}

// The table is read as holding a single row, so no order is given to choose among several. The
// leading `true` tells a loaded row from the empty result, and the three texts after it must
// follow the field order of HospitalInfo.
HospitalInfo hospitalInfo(db::Connection& c) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT * FROM Patient_Data.tbHospitalInfo LIMIT 1"), {},
                                     QStringLiteral("LoadHospitalInfo"));
    if (rs.isEmpty()) return {};
    return {true, rs.text(QStringLiteral("Company")), rs.text(QStringLiteral("Address1")),
            rs.text(QStringLiteral("ClientName"))};
}

// Sends the same two statements as patientRoom(), but trusts the caller's `inPatient` instead of
// reading the kind of stay from the key. A change to the 'OPD' room belongs in both.
std::optional<AdmissionRoom> admissionRoom(db::Connection& c, const QString& key, bool inPatient,
                                           const QString& caller) {
    const db::Recordset rs =
        inPatient
            ? c.query(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key},
                      caller)
            : c.query(QStringLiteral("SELECT HospNum, 'OPD' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                      {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return AdmissionRoom{rs.text(QStringLiteral("HospNum")), rs.text(QStringLiteral("RoomID"))};
}

namespace {
// The patient's name as the lists show it.
const QString& listName() {
    // Built once, on the first call, and shared by reference from then on. The expression names
    // its columns through the alias m, so every statement that uses it must join or select
    // tbMaster as m.
    static const QString name = personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                                       QStringLiteral("m.MiddleName"));
    return name;
}

// " AND m.Sex = ?" for `sex` 2 (male) and 3 (female), its value appended to `params`; nothing otherwise.
QString sexFilter(int sex, QVariantList& params) {
    // The condition and its value are added together or not at all, which keeps the number of
    // placeholders equal to the number of bound values.
    if (sex != 2 && sex != 3) return {};
    params << (sex == 2 ? QStringLiteral("M") : QStringLiteral("F"));
    return QStringLiteral(" AND m.Sex = ?");
}

// Runs a list statement in which %1 stands for the patient's name and %2 for the search condition
// on the name and on one number column (nothing for an empty search), followed by `rest` and its values.
db::Recordset searched(db::Connection& c, const QString& sql, const QString& rest, const QVariantList& restParams,
                       const QString& search, const QString& numberColumn, const QString& caller) {
    // Trimming comes first, so a search of only spaces is an empty one and filters nothing.
    const QString text = search.trimmed().toUpper();
    QVariantList params;
    QString filter;
    if (!text.isEmpty() && text.at(0).isDigit()) {
        // a search that starts with a digit is a number, as everywhere in the lists (no name starts so)
        filter = db::numberPrefixCondition(numberColumn, text, params);
    } else if (!text.isEmpty()) {
        // the last name's index answers the name; the number's the numbers that start with no digit
        filter = db::nameOrNumberCondition(c.dialect(), listName(), QStringLiteral("m.LastName"), numberColumn, text,
                                           params);
    }
    // Values are bound by position. %2 stands before `rest` in the finished text, so the search's
    // values must come before those of `rest`, and `sql` itself must contain no placeholder. The
    // two-argument arg() fills both markers in one pass, so a percent sign inside the name
    // expression or the filter is not replaced again. `rest` is joined on afterwards, so markers
    // in it stay unfilled.
    return c.query(sql.arg(listName(), filter) + rest, params + restParams, caller);
}
}  // namespace

// Claim Form 1 is joined by its key (one row per claim at most), which the planner may probe or hash.
db::Recordset confinedPatients(db::Connection& c, const QString& search) {
    // A patient is confined as long as DcrDate is NULL. "Form 1" is read from the left join: with
    // no claim form row, f.IDNum is NULL and the column shows 0. ORDER BY 1 sorts by the patient's
    // name, and the admission number settles equal names.
    return searched(
        c,
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", "
                       "p.AccountNum AS \"Account #\", p.IDNum AS \"Admission #\", "
                       "CASE WHEN f.IDNum IS NULL THEN 0 ELSE 1 END AS \"Form 1\" "
                       "FROM Patient_Data.tbPatient p LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT OUTER JOIN Medicare.tbMedForm1 f ON f.IDNum = p.IDNum "
                       "WHERE p.DcrDate IS NULL%2"),
        QStringLiteral(" ORDER BY 1, p.IDNum"), {}, search, QStringLiteral("p.IDNum"),
        QStringLiteral("ClaimLibrary.ListConfinedPatients"));
}

// `registration` 1 keeps visits from today on, 2 those before today, and any other value keeps
// all. Today is the server's date, so a workstation with a wrong clock sees the same list.
db::Recordset outPatients(db::Connection& c, const QString& search, int registration, int sex) {
    const QString today = c.dialect().serverToday();
    QString rest = registration == 1   ? QStringLiteral(" AND o.AdmDate >= ") + today
                   : registration == 2 ? QStringLiteral(" AND o.AdmDate < ") + today
                                       : QString();
    QVariantList params;
    // The conditions have to be complete before the ORDER BY is added. The registration condition
    // binds nothing, so `params` holds the sex value at most. WHERE 1 = 1 in the statement gives
    // the conditions, which begin with AND, something to follow when there is no search.
    rest += sexFilter(sex, params) + QStringLiteral(" ORDER BY 1, o.IDNum");
    return searched(
        c,
        QStringLiteral(
            "SELECT %1 AS \"Patient Name\", o.IDNum AS \"OPD Number\", '' AS \"Account Number\", "
            "m.BirthDate AS \"Birth Date\" "
            "FROM Patient_Data.tbOutPatient o LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
            "WHERE 1 = 1%2"),
        rest, params, search, QStringLiteral("o.IDNum"), QStringLiteral("ClaimLibrary.ListOutPatients"));
}

// Each patient's latest discharge is one probe of the (HospNum, DcrDate, IDNum) index (schema step 60),
// so the list costs what its patients cost, with or without a search.
db::Recordset dischargedPatients(db::Connection& c, const QString& search, int sex, int limit) {
    // Two statements serve this list and must agree on which admission is the latest: the highest
    // DcrDate, then the highest IDNum. If a patient has admissions 101 and 102 discharged at the
    // same moment, both pick 102. A change to that rule, to the columns or to the order has to be
    // made in both.
    QVariantList params;
    if (c.dialect().isSQLite() && limit <= 0 && search.trimmed().isEmpty()) {
        // the whole list without a search: SQLite answers it sooner walking the index once in its order,
        // each patient's admissions numbered, than by two probes a patient (the same rows; at 200,000
        // claims about 300 against 700 ms)
        const QString sql =
            QStringLiteral(
                "SELECT %1 AS \"Patient Name\", m.BirthDate AS \"Birth Date\", m.HospNum AS \"Hospital Number\", "
                "x.IDNum AS \"Admission Number\" FROM Patient_Data.tbMaster m JOIN (SELECT HospNum, IDNum, "
                "ROW_NUMBER() OVER (PARTITION BY HospNum ORDER BY DcrDate DESC, IDNum DESC) AS k "
                "FROM Patient_Data.tbPatient WHERE DcrDate IS NOT NULL) x ON x.HospNum = m.HospNum AND x.k = 1 "
                "WHERE 1 = 1%2 ORDER BY 1, m.HospNum")
                .arg(listName(), sexFilter(sex, params));
        return c.query(sql, params, QStringLiteral("ClaimLibrary.ListDischargedPatients"));
    }
    // SQLite, which keeps no statistics of its indexes here, gives a searched list its order by walking
    // the whole shown-name index (step 232) past every patient; sorted by a key the index does not hold
    // (the same name, the same order) it reads the search's ranges and sorts their few rows
    const QString order = !search.trimmed().isEmpty() && c.dialect().isSQLite()
                              ? QStringLiteral(" ORDER BY %1 || '', m.HospNum").arg(listName())
                              : QStringLiteral(" ORDER BY 1, m.HospNum");
    // SQL wants the condition, the order and the limit in this sequence, and the values follow it.
    // A search with sex 3 and limit 50 binds the search's own values, then 'F', then 50. A limit
    // of zero or less means no limit.
    QString rest = sexFilter(sex, params) + order;
    if (limit > 0) {
        rest += QStringLiteral(" LIMIT ?");
        params << limit;
    }
    // EXISTS leaves out patients who were never discharged; without it they would be listed with a
    // NULL admission number. A number typed as the search is matched against the hospital number
    // here, while the confined and out-patient lists match the IDNum.
    return searched(
        c,
        QStringLiteral(
            "SELECT %1 AS \"Patient Name\", m.BirthDate AS \"Birth Date\", m.HospNum AS \"Hospital Number\", "
            "(SELECT x.IDNum FROM Patient_Data.tbPatient x WHERE x.HospNum = m.HospNum AND x.DcrDate IS NOT NULL "
            "ORDER BY x.DcrDate DESC, x.IDNum DESC LIMIT 1) AS \"Admission Number\" "
            "FROM Patient_Data.tbMaster m WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient p "
            "WHERE p.HospNum = m.HospNum AND p.DcrDate IS NOT NULL)%2"),
        rest, params, search, QStringLiteral("m.HospNum"), QStringLiteral("ClaimLibrary.ListDischargedPatients"));
}

// Shows every confinement of the patient, the one still open included, with the newest admission
// first. The name marker is filled before the query runs, while the hospital number is bound.
db::Recordset patientConfinements(db::Connection& c, const QString& hospNum) {
    return c.query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.DcrDate AS \"Discharged\", p.AccountNum AS \"Account #\", "
                       "p.IDNum AS \"Admission #\" "
                       "FROM Patient_Data.tbPatient p LEFT OUTER JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.HospNum = ? ORDER BY p.AdmDate DESC, p.IDNum DESC")
            .arg(listName()),
        {hospNum}, QStringLiteral("ClaimLibrary.ListPatientConfinements"));
}

namespace {
// the patient master, zip place and company account, joined to an admission (a) or a visit (a)
const char* kVisitColumns =
    "a.IDNum, a.HospNum, a.AdmDate, a.DcrDate, a.AccountNum, a.Used_PHICMemberNumber, "
    "m.LastName, m.FirstName, m.MiddleName, m.Sex, m.Age, m.BirthDate, m.Own_PHICMemberNumber, "
    "m.HouseStreet, m.Barangay, m.ZipCode, z.Town, z.Province, c.Company";
// The joins are all LEFT, so a stay with no master row, zip place or company is still found, with
// those columns NULL. The statement must name its own table a, and the zip join must come after
// the master join because it uses m.ZipCode.
const char* kVisitJoins =
    " LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum"
    " LEFT JOIN Build_File.tbcoZipCode z ON z.ZipCode = m.ZipCode"
    " LEFT JOIN Patient_Data.tbCompanyAccount c ON c.AccountNum = a.AccountNum";

// Reads the current row by column name, so this list and kVisitColumns have to change together.
// The recordset must hold a row, and both callers check for that first. The condition, attending
// doctor and admitting diagnosis are not set here, because only in-patients have them read.
PatientVisit visitOf(const db::Recordset& rs) {
    PatientVisit v;
    v.idNum = rs.text(QStringLiteral("IDNum"));
    v.hospNum = rs.text(QStringLiteral("HospNum"));
    v.admission = rs.dateTime(QStringLiteral("AdmDate"));
    v.discharge = rs.dateTime(QStringLiteral("DcrDate"));
    v.accountNumber = rs.text(QStringLiteral("AccountNum"));
    v.usedMemberNumber = rs.text(QStringLiteral("Used_PHICMemberNumber"));
    v.lastName = rs.text(QStringLiteral("LastName"));
    v.firstName = rs.text(QStringLiteral("FirstName"));
    v.middleName = rs.text(QStringLiteral("MiddleName"));
    v.sex = rs.text(QStringLiteral("Sex"));
    v.age = rs.text(QStringLiteral("Age"));
    v.birthDate = rs.date(QStringLiteral("BirthDate"));
    v.ownMemberNumber = rs.text(QStringLiteral("Own_PHICMemberNumber"));
    v.houseStreet = rs.text(QStringLiteral("HouseStreet"));
    v.barangay = rs.text(QStringLiteral("Barangay"));
    v.zipCode = rs.text(QStringLiteral("ZipCode"));
    v.town = rs.text(QStringLiteral("Town"));
    v.province = rs.text(QStringLiteral("Province"));
    v.company = rs.text(QStringLiteral("Company"));
    return v;
}
}  // namespace

// Adds to the shared columns the four that only an in-patient's stay supplies. kVisitColumns ends
// without a comma, so the added list has to begin with one. History and doctor are left joins too,
// so an admission without either still opens.
std::optional<PatientVisit> admission(db::Connection& c, const QString& idNum) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + QLatin1String(kVisitColumns) +
                    QStringLiteral(", a.ConditionCode, a.AttendingDoctorID, h.AdmDiagnosis, d.DoctorName "
                                   "FROM Patient_Data.tbPatient a") +
                    QLatin1String(kVisitJoins) +
                    QStringLiteral(" LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = a.IDNum"
                                   " LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = a.AttendingDoctorID"
                                   " WHERE a.IDNum = ?"),
                {idNum}, QStringLiteral("PatientLibrary.OpenAdmission"));
    if (rs.isEmpty()) return std::nullopt;
    PatientVisit v = visitOf(rs);
    v.condition = rs.text(QStringLiteral("ConditionCode"));
    v.attendingDoctorId = rs.text(QStringLiteral("AttendingDoctorID"));
    v.attendingDoctorName = rs.text(QStringLiteral("DoctorName"));
    v.admittingDiagnosis = rs.text(QStringLiteral("AdmDiagnosis"));
    return v;
}

// Selects the shared columns alone, so the condition, doctor and admitting diagnosis keep whatever
// a new PatientVisit starts with.
std::optional<PatientVisit> outPatientVisit(db::Connection& c, const QString& idNum) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT ") + QLatin1String(kVisitColumns) +
                                         QStringLiteral(" FROM Patient_Data.tbOutPatient a") +
                                         QLatin1String(kVisitJoins) + QStringLiteral(" WHERE a.IDNum = ?"),
                                     {idNum}, QStringLiteral("PatientLibrary.OpenOutPatient"));
    if (rs.isEmpty()) return std::nullopt;
    return visitOf(rs);
}

// The hospital number is a further restriction, used only when given; with an empty one the IDNum
// alone decides. The newest exams come first, and ResultID keeps results of the same ExamDate in a
// steady order.
db::Recordset examResults(db::Connection& c, const QString& idNum, const QString& hospNum) {
    QString sql = QStringLiteral(
        "SELECT ExamDate, COALESCE(Section, '') AS Section, COALESCE(ExamName, '') AS ExamName, "
        "COALESCE(Result, '') AS Result, COALESCE(NormalValues, '') AS NormalValues, "
        "COALESCE(ReleasedBy, '') AS ReleasedBy FROM Patient_Data.tbPatientExamResult WHERE IDNum = ?");
    QVariantList params{idNum};
    if (!hospNum.isEmpty()) {
        sql += QStringLiteral(" AND HospNum = ?");
        params << hospNum;
    }
    return c.query(sql + QStringLiteral(" ORDER BY ExamDate DESC, ResultID"), params,
                   QStringLiteral("frmPatientResults.loadScreen"));
}

// The first value that is not NULL decides the patient. NULLIF turns an empty hospital number into
// NULL, so the search moves on to the in-patient and then the out-patient with this IDNum. With ''
// and the number of a visit, the first two give NULL and the third finds the patient. A hospital
// number that is given wins, and the IDNum is then not compared with it.
std::optional<PatientNames> patientNames(db::Connection& c, const QString& hospNum, const QString& idNum) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName FROM Patient_Data.tbMaster m WHERE m.HospNum = "
                       "COALESCE(NULLIF(?, ''), (SELECT p.HospNum FROM Patient_Data.tbPatient p WHERE p.IDNum = ?), "
                       "(SELECT o.HospNum FROM Patient_Data.tbOutPatient o WHERE o.IDNum = ?))"),
        {hospNum, idNum, idNum}, QStringLiteral("frmPatientResults.loadScreen"));
    if (rs.isEmpty()) return std::nullopt;
    return PatientNames{rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("FirstName")),
                        rs.text(QStringLiteral("MiddleName"))};
}

// isAdjust is selected without COALESCE on purpose of the three states it carries: NULL leaves
// `adjust` unset, 0 gives false and 1 gives true. The invoice number needs no such distinction, so
// its NULL becomes an empty string.
std::optional<Endorsement> endorsement(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(InvoiceNumber, '') AS InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?")
                    .arg(claimkey::admissionTable(key)),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    Endorsement e{rs.text(QStringLiteral("InvoiceNumber")), std::nullopt};
    if (!rs.isNull(QStringLiteral("isAdjust"))) e.adjust = rs.flag(QStringLiteral("isAdjust"));
    return e;
}

// Writes 0 and not NULL, so endorsement() afterwards reports `adjust` as false rather than unset.
void closeAdjustment(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(claimkey::admissionTable(key)), {key},
              caller);
}

// Only switches the flag on. Clearing it goes through setTherapyFlag() with Therapy::Hemodialysis
// and `on` false.
void markHemodialysis(db::Connection& c, const QString& key, const QString& caller) {
    c.execute(QStringLiteral("UPDATE %1 SET isHemodialysis = 1 WHERE IDNum = ?").arg(claimkey::admissionTable(key)),
              {key}, caller);
}

QString hospitalNumber(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(HospNum, '') AS HospNum FROM %1 WHERE IDNum = ?")
                                         .arg(claimkey::admissionTable(key)),
                                     {claimkey::normalized(key)}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("HospNum"));
}

// The query is run for its lock, so its rows are dropped. Where the dialect supplies a row-locking
// clause, the lock lasts until the transaction ends: the caller must already be in one and do its
// dependent reads and writes before the commit. A key that matches nothing locks no admission and
// gives no sign of it.
void lockAdmission(db::Connection& c, const QString& key, const QString& caller) {
    c.query(QStringLiteral("SELECT IDNum FROM %1 WHERE IDNum = ?%2")
                .arg(claimkey::admissionTable(key), c.dialect().forUpdate()),
            {claimkey::normalized(key)}, caller);
}

// `visit` has the opposite sense of `inPatient` in admissionRoom(): true means the out-patient
// table. A visit's room is an empty string here, not 'OPD', and the column must not be read for it
// because that statement does not select it.
std::optional<Place> place(db::Connection& c, const QString& key, bool visit, const QString& caller) {
    const db::Recordset rs =
        c.query(visit ? QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                      : QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return Place{rs.text(QStringLiteral("HospNum")), visit ? QString() : rs.text(QStringLiteral("RoomID"))};
}

// Nullopt says that there is no such visit, which confinementAdmission() and admissionOfEither()
// can only show as an invalid time.
std::optional<QDateTime> visitTime(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {key}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.dateTime(QStringLiteral("AdmDate"));
}

// Counts visits with a claim amount above zero that fall in either of two periods: from `from` up
// to but not including `to`, or from `recentFrom` on with no end. With 1 March and 1 April, a
// visit on 31 March at 23:00 counts and one on 1 April at 00:00 does not. A visit in both periods
// counts once, since the OR tests a single row. A NULL `recentFrom` makes its comparison never
// true, which switches the second period off.
int computedVisits(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
                   const QVariant& recentFrom, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COUNT(v.HospNum) AS AdmList FROM Patient_Data.tbOutPatient v "
                               "JOIN Medicare.tbMedActual a ON a.IDNum = v.IDNum "
                               "WHERE %1 > 0 AND v.HospNum = ? AND ((v.AdmDate >= ? AND v.AdmDate < ?) OR "
                               "v.AdmDate >= ?)")
                    .arg(claimsql::claimAmount()),
                {hospitalNumber, from, to, recentFrom}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("AdmList"));
}

// The in-patient count uses the same half-open period but asks for no claim amount, so admissions
// without a computed claim count as well.
int admissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& from, const QDateTime& to,
               const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COUNT(HospNum) AS AdmList FROM Patient_Data.tbPatient WHERE HospNum = ? AND AdmDate >= ? "
                    "AND AdmDate < ?"),
                {hospitalNumber, from, to}, caller);
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("AdmList"));
}

// Each row pairs an earlier visit's date with the date of the visit named by `visitKey`. The join
// on HospNum ties the two together, so a key that belongs to another patient, or to none, gives no
// rows at all. The key is bound first because its placeholder stands in the JOIN, ahead of the
// WHERE. A visit exactly at `before` is left out.
db::Recordset earlierComputedVisits(db::Connection& c, const QString& visitKey, const QString& hospitalNumber,
                                    const QDateTime& before, const QString& caller) {
    return c.query(QStringLiteral("SELECT v.AdmDate, b.AdmDate AS VisitDate FROM Patient_Data.tbOutPatient v "
                                  "JOIN Patient_Data.tbOutPatient b ON b.HospNum = v.HospNum AND b.IDNum = ? "
                                  "JOIN Medicare.tbMedActual a ON a.IDNum = v.IDNum "
                                  "WHERE v.HospNum = ? AND v.AdmDate < ? AND %1 > 0")
                       .arg(claimsql::claimAmount()),
                   {visitKey, hospitalNumber, before}, caller);
}

// The in-patient counterpart returns only the earlier dates, with no reference date beside them.
// The admission at `before` itself is left out.
db::Recordset earlierComputedAdmissions(db::Connection& c, const QString& hospitalNumber, const QDateTime& before,
                                        const QString& caller) {
    return c.query(QStringLiteral("SELECT p.AdmDate FROM Patient_Data.tbPatient p JOIN Medicare.tbMedActual a ON "
                                  "a.IDNum = p.IDNum WHERE p.HospNum = ? AND p.AdmDate < ? AND %1 > 0")
                       .arg(claimsql::claimAmount()),
                   {hospitalNumber, before}, caller);
}

QString medicalFeesNote(db::Connection& c, const QString& key, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(MedicalFees, '') AS MedicalFees FROM "
                                                    "Station.tbNurseDischargeNotice WHERE IDNum = ? LIMIT 1"),
                                     {key}, caller);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("MedicalFees"));
}

// Counts calendar days, not hours, and leaves out the day of discharge: 5 to 8 May is 3, and 5 May
// 23:00 to 6 May 01:00 is 1. The same day gives 0 from daysTo and is raised to 1, as is a
// discharge dated before the admission. If either date is invalid the result is 0, so a stay still
// open adds nothing.
int insurerDays(const QDateTime& admitted, const QDateTime& discharged) {
    if (!admitted.isValid() || !discharged.isValid()) return 0;
    return int(std::max<qint64>(1, admitted.date().daysTo(discharged.date())));
}

// Dashes and spaces do not make a number: '12-345' passes, while '--' becomes empty and fails. The
// number is copied first because remove() changes the string it is called on. Someone who is not a
// member gives false even with a number.
bool consumedDaysByMember(bool phicMember, const QString& memberNumber) {
    return phicMember && !QString(memberNumber).remove(QLatin1Char('-')).trimmed().isEmpty();
}

// The year runs from `from` at midnight up to, but not including, the same day a year later. The
// admission date alone places a stay: with a year from 1 January, one from 30 December to 4
// January adds all its 5 days to the year it began in. Stays without a discharge are left out.
YearDays yearConfinementDays(db::Connection& c, const QString& hospNum, const QDate& from, const QString& caller) {
    // The OWWA test sits in the join and not in the WHERE, so stays of other member types remain
    // in the result, with t.Code NULL and Owwa 0. Moving it to the WHERE would lose their days
    // from the total. The code is cast to text because it is compared with the trimmed MemberType.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT a.AdmDate, a.DcrDate, CASE WHEN t.Code IS NULL THEN 0 ELSE 1 END AS Owwa "
                               "FROM Patient_Data.tbPatient a LEFT JOIN Medicare.tbMedPatient m ON m.IDNum = a.IDNum "
                               "LEFT JOIN Medicare.tbMedType t ON CAST(t.Code AS VARCHAR(10)) = TRIM(m.MemberType) "
                               "AND UPPER(COALESCE(t.ReportWord, '')) = 'OWWA' "
                               "WHERE a.HospNum = ? AND a.AdmDate >= ? AND a.AdmDate < ? AND a.DcrDate IS NOT NULL"),
                {hospNum, QDateTime(from, QTime(0, 0)), QDateTime(from.addYears(1), QTime(0, 0))}, caller);
    YearDays days;
    // The columns are read by position (0 admission, 1 discharge, 2 Owwa), so the SELECT list must
    // keep that order.
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int d = insurerDays(db::Recordset::toDateTime(rs.at(i, 0)), db::Recordset::toDateTime(rs.at(i, 1)));
        // `owwa` is a part of `all`, not an addition to it: stays of 3 and 2 days, the second
        // under OWWA, give 5 and 2.
        days.all += d;
        if (rs.at(i, 2).toInt() == 1) days.owwa += d;
    }
    return days;
}

}  // namespace database::patients
