// The case-rate table of a claim and the shares of a case rate.
#include "CaseRatesData.h"

#include "Connection.h"
#include "DbError.h"
#include "Recordset.h"

#include <QRegularExpression>
#include "Dialect.h"
#include "Formats.h"

namespace database::caserates {

// Reads and maintains the case rates, packages, terms and rate schedules of the Medicare tables,
// turning rows into plain structs. For a claim, suffixOf() gives the suffix, table() turns it into
// a checked table name, and find() or canMultiple() reads that table; the master-file functions
// pass an empty suffix and so work on the table in force. No state is kept between calls beyond
// constants. insertCaseRate() and insertTerm() lock, read the highest number and then insert, so
// they need one transaction of the caller around them. Lookups without a row answer an empty,
// false or absent result rather than an error.
QString table(db::Connection& c, const QString& suffix) {
    static const QString base = QStringLiteral("tbmedpackage_New");
    // The table in force is answered without asking the database whether it exists.
    if (suffix.isEmpty()) return QStringLiteral("Medicare.") + base;
    // A table name cannot be a bound parameter, so the suffix becomes part of the SQL text and has
    // to pass this pattern first.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    // The pattern is tested before the lookup, so tableExists() is asked only about a matching
    // name. With "_A1", the table looked for is tbmedpackage_New_A1; if it is absent, the call
    // throws instead of falling back to the rates in force.
    if (!plain.match(suffix).hasMatch() || !c.tableExists(QStringLiteral("Medicare"), base + suffix))
        throw db::DbError(QStringLiteral("No dated case-rate table for the suffix the claim's date gives."), {}, {},
                          QStringLiteral("caserates::table"));
    return QStringLiteral("Medicare.") + base + suffix;
}

QString suffixOf(db::Connection& c, const QString& claimKey) {
    const db::Recordset rs = c.call(QStringLiteral("Medicare..fn_GetDateCaseRate"), {claimKey});
    // No row, or a set RetValue, gives the empty suffix, which table() reads as the table in
    // force; DateValue counts only when RetValue is not set.
    if (rs.isEmpty() || rs.flag(QStringLiteral("RetValue"), false)) return {};
    return rs.text(QStringLiteral("DateValue"));
}

// At exactly 100 the stored hospital part is used, because 100 percent of the amount would take in
// the professional fee too. At 40, an amount of 10,000 gives 4,000.
Money CaseRate::secondHospital() const {
    return hciPercentage == 100 ? medRoomBoard : amount.times(hciPercentage / 100.0);
}

// Works as secondHospital() does, with its own percentage: at 100 the stored fee, otherwise a
// share of the whole rate and not of the fee. An amount of 10,000 at 20 gives 2,000, whatever PF
// holds.
Money CaseRate::secondFee() const { return pfPercentage == 100 ? pf : amount.times(pfPercentage / 100.0); }

CaseRate find(db::Connection& c, const QString& suffix, const QString& code, const QString& packageId) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Package, PackageID, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage FROM ") +
            table(c, suffix) + QStringLiteral(" WHERE Code = ? AND isACR = 1 ORDER BY PackageID"),
        {code.trimmed()}, QStringLiteral("caserates::find"));
    if (rs.isEmpty()) return {};
    // Row 0 is the lowest package number because of the ORDER BY, and it stays the answer when no
    // package is wanted or the wanted one is not among the rows. A caller that must have that very
    // package has to compare packageId in the result.
    int row = 0;
    const QString wanted = packageId.trimmed();
    // "1" is what this function itself reports for a Null package number, so passing such a result
    // back in means no particular package.
    if (!wanted.isEmpty() && wanted != QLatin1String("1"))
        for (int i = 0; i < rs.rowCount(); ++i)
            if (db::Recordset::toText(rs.at(i, QStringLiteral("PackageID"))).trimmed() == wanted) row = i;
    // Null is tested before the conversion to text, so only a Null becomes "1"; a stored empty
    // text stays empty.
    auto text = [&](const char* col) {
        const QVariant v = rs.at(row, QLatin1String(col));
        return v.isNull() ? QStringLiteral("1") : db::Recordset::toText(v);
    };
    auto money = [&](const char* col) { return Money::fromVariant(rs.at(row, QLatin1String(col))); };
    CaseRate r;
    r.found = true;
    r.package = text("Package");
    r.packageId = text("PackageID").trimmed();
    r.amount = money("Amount");
    r.pf = money("PF");
    r.medRoomBoard = money("MedRoomBoard");
    // secondHospital() and secondFee() compare the percentages with 100 exactly, so a stored 100
    // has to arrive here as precisely 100.0.
    r.hciPercentage = money("HCIPercentage").toDouble();
    r.pfPercentage = money("PFPercentage").toDouble();
    return r;
}

namespace {
// The statement gives the name, then the number; its rows go straight into the two lists.
PackageList packageList(db::Connection& c, const QString& sql, const QString& caller) {
    PackageList out;
    // Columns are taken by position, so a statement passed in must select the name first and the
    // number second. Each row adds to both lists, which keeps names[i] and ids[i] on the same
    // package.
    c.forEachRow(sql, {}, caller, [&out](const QVariantList& row) {
        out.names << db::Recordset::toText(row[0]);
        out.ids << db::Recordset::toText(row[1]);
    });
    return out;
}
}  // namespace

// The statement has no DISTINCT, so a package number stored under several codes appears once for
// each of them.
PackageList acrPackages(db::Connection& c, const QString& caller) {
    // only the two columns the list shows: the table has thousands of rows
    return packageList(
        c,
        QStringLiteral("SELECT COALESCE(Package, '1') AS Package, PackageID FROM "
                       "Medicare.tbmedpackage_New WHERE Status = 1 AND isacr = 1 ORDER BY PackageID, Code"),
        caller);
}

// The ordering makes the first row the lowest package number, and only that row is used. The code
// is bound as given, without the trimming that find() does.
std::optional<AcrPackage> acrPackageOfCode(db::Connection& c, const QString& code, const QString& caller) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(Package, '1') AS Package, PackageID, Code, Amount, PF FROM Medicare.tbmedpackage_New "
            "WHERE Status = 1 AND Code = ? AND isacr = 1 ORDER BY PackageID"),
        {code}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return AcrPackage{rs.text(QStringLiteral("PackageID")), rs.money(QStringLiteral("Amount")),
                      rs.money(QStringLiteral("PF"))};
}

PackageList packages(db::Connection& c, const QString& caller) {
    return packageList(c,
                       QStringLiteral("SELECT COALESCE(Package, '1') AS Package, PackageID FROM "
                                      "Medicare.tbMedPackage WHERE Status = 1 ORDER BY PackageID"),
                       caller);
}

// Answers the number read from the row rather than the argument, so the caller gets the stored
// spelling if the database's comparison treats the two as equal.
std::optional<QString> offeredPackageId(db::Connection& c, const QString& packageId, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT PackageID FROM Medicare.tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                {packageId}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return rs.text(QStringLiteral("PackageID"));
}

// Fills the same struct as find(), so the share calculations of CaseRate work on it too. The
// package name is not read and stays empty.
CaseRate activePackage(db::Connection& c, const QString& packageId, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage "
                                                    "FROM Medicare.tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                                     {packageId.trimmed()}, caller);
    CaseRate r;
    if (rs.isEmpty()) return r;
    r.found = true;
    r.packageId = packageId.trimmed();
    r.amount = rs.money(QStringLiteral("Amount"));
    r.pf = rs.money(QStringLiteral("PF"));
    r.medRoomBoard = rs.money(QStringLiteral("MedRoomBoard"));
    r.hciPercentage = rs.money(QStringLiteral("HCIPercentage")).toDouble();
    r.pfPercentage = rs.money(QStringLiteral("PFPercentage")).toDouble();
    return r;
}

namespace {

// Builds the shared SELECT of the list and the search. The `where` text must bring its own leading
// space, and its placeholders are bound by the caller.
QString listSelect(db::Connection& c, const QString& where) {
    return QStringLiteral("SELECT Code, Package, Amount, PF, COALESCE(PackageID, '') AS PackageID FROM ") +
           table(c, QString()) + where + QStringLiteral(" ORDER BY ") +
           c.dialect().codePointOrder(QStringLiteral("Package")) + QStringLiteral(", PackageID");
}

// The order is a contract with editValues(): the insert and the update pair columns and values by
// position. A new column needs its value at the same place there, or later values land in the
// wrong columns. PackageID and Code are left out because they are the key.
const QStringList kEditColumns{QStringLiteral("Package"),
                               QStringLiteral("PF"),
                               QStringLiteral("Amount"),
                               QStringLiteral("Status"),
                               QStringLiteral("Type"),
                               QStringLiteral("isAllowSlashing"),
                               QStringLiteral("MedRoomBoard"),
                               QStringLiteral("isallowSecondCR"),
                               QStringLiteral("isACR"),
                               QStringLiteral("canMultiple"),
                               QStringLiteral("PFPercentage"),
                               QStringLiteral("HCIPercentage"),
                               QStringLiteral("CaseRatePercentage"),
                               QStringLiteral("isAllowFistCR"),
                               QStringLiteral("isAllowBothCR"),
                               QStringLiteral("caseratecode"),
                               QStringLiteral("isZBenefit")};

// Flags are bound as the numbers 1 and 0 rather than as booleans.
int bit(bool on) { return on ? 1 : 0; }

/// The values of kEditColumns, in its order.
QVariantList editValues(const CaseRateValues& v) {
    return {v.package,
            db::money(v.pf),
            db::money(v.amount),
            bit(v.status),
            v.type,
            bit(v.allowSlashing),
            db::money(v.medRoomBoard),
            bit(v.allowSecondCR),
            bit(v.acr),
            bit(v.canMultiple),
            v.pfPercentage,
            v.hciPercentage,
            v.caseRatePercentage,
            bit(v.allowFirstCR),
            bit(v.allowBothCR),
            v.caseRateCode,
            bit(v.zBenefit)};
}

// caseRate() spells this table out in its join, so a change of name has to be made there as well.
const QString kTerms = QStringLiteral("Medicare.tbmed_CaseRateTerms");

// The dialect may answer an empty text, in which case there is no lock statement to run. The lock
// is of use only inside a transaction that also holds the write that follows.
void lockForWrite(db::Connection& c, const QString& tableName, const QString& caller) {
    const QString lock = c.dialect().lockTableForWrite(tableName);
    if (!lock.isEmpty()) c.execute(lock, {}, caller);
}

}  // namespace

db::Recordset caseRateList(db::Connection& c) {
    return c.query(listSelect(c, QString()), {}, QStringLiteral("frmBuildCaseRate.LoadCaseRateList"));
}

// The column name is one of two fixed literals, and only the typed text is bound. Upper-casing
// both sides makes "ab" find "ABC"; an empty text becomes "%" and lists each row whose column is
// not Null.
db::Recordset searchCaseRates(db::Connection& c, const QString& text, bool byCode) {
    const QString column = byCode ? QStringLiteral("Code") : QStringLiteral("Package");
    return c.query(listSelect(c, QStringLiteral(" WHERE UPPER(") + column + QStringLiteral(") LIKE UPPER(?)")),
                   {text + QLatin1Char('%')}, QStringLiteral("frmBuildCaseRate.SearchPackage"));
}

// The left join keeps a case rate that has no terms and repeats one that has several: three terms
// give three rows. Only the first row is read, and the ordering by TermNum makes it the one with
// the lowest term number.
std::optional<StoredCaseRate> caseRate(db::Connection& c, const QString& code, const QString& packageId) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT A.Package, A.Code, A.PF, A.Amount, A.Status, A.Type, A.MedRoomBoard, A.isAllowSlashing, "
            "A.PFPercentage, "
            "A.CaseRatePercentage, A.HCIPercentage, A.caseratecode, A.isallowSecondCR, A.isACR, A.canMultiple, "
            "A.isAllowFistCR, A.isAllowBothCR, A.isZBenefit, A.ChangeStamp, B.Status AS StatusTerms FROM ") +
            table(c, QString()) +
            QStringLiteral(
                " A LEFT JOIN Medicare.tbmed_CaseRateTerms B ON A.Code = B.CRcode WHERE A.Code = ? AND A.PackageID = ? "
                "ORDER BY B.TermNum"),
        {code, packageId}, QStringLiteral("frmBuildCaseRate.ShowCaseRate"));
    if (rs.isEmpty()) return std::nullopt;
    StoredCaseRate r;
    r.code = rs.text(QStringLiteral("Code"));
    CaseRateValues& v = r.values;
    v.package = rs.text(QStringLiteral("Package"));
    v.pf = rs.money(QStringLiteral("PF"));
    v.amount = rs.money(QStringLiteral("Amount"));
    v.medRoomBoard = rs.money(QStringLiteral("MedRoomBoard"));
    v.status = rs.flag(QStringLiteral("Status"));
    v.type = rs.text(QStringLiteral("Type"));
    v.allowSlashing = rs.flag(QStringLiteral("isAllowSlashing"));
    v.allowSecondCR = rs.flag(QStringLiteral("isallowSecondCR"));
    v.acr = rs.flag(QStringLiteral("isACR"));
    v.canMultiple = rs.flag(QStringLiteral("canMultiple"));
    v.allowFirstCR = rs.flag(QStringLiteral("isAllowFistCR"));
    v.allowBothCR = rs.flag(QStringLiteral("isAllowBothCR"));
    v.zBenefit = rs.flag(QStringLiteral("isZBenefit"));
    v.pfPercentage = rs.number(QStringLiteral("PFPercentage"));
    v.hciPercentage = rs.number(QStringLiteral("HCIPercentage"));
    v.caseRatePercentage = rs.number(QStringLiteral("CaseRatePercentage"));
    v.caseRateCode = rs.text(QStringLiteral("caseratecode"));
    // The values above read a Null as zero, so these flags are what tells an unset column from a
    // stored 0.
    r.hasMedRoomBoard = !rs.isNull(QStringLiteral("MedRoomBoard"));
    r.hasPfPercentage = !rs.isNull(QStringLiteral("PFPercentage"));
    r.hasHciPercentage = !rs.isNull(QStringLiteral("HCIPercentage"));
    r.hasCaseRatePercentage = !rs.isNull(QStringLiteral("CaseRatePercentage"));
    // Without a term the joined column is Null, which reads as false.
    r.termsActive = rs.flag(QStringLiteral("StatusTerms"));
    r.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    return r;
}

// Status is not part of the condition, so an inactive case rate also counts as using the code.
bool codeExists(db::Connection& c, const QString& code) {
    return !c.query(QStringLiteral("SELECT Code FROM ") + table(c, QString()) + QStringLiteral(" WHERE Code = ?"),
                    {code.trimmed()}, QStringLiteral("frmBuildCaseRate.ValidateSameCaseCode"))
                .isEmpty();
}

bool packageIdTaken(db::Connection& c, const QString& packageId) {
    return !c.query(QStringLiteral("SELECT PackageID FROM ") + table(c, QString()) +
                        QStringLiteral(" WHERE PackageID = ?"),
                    {packageId}, QStringLiteral("frmBuildCaseRate.GetNextPackageID"))
                .isEmpty();
}

QString insertCaseRate(db::Connection& c, const QString& code, const CaseRateValues& v, const QString& caller) {
    const QString caseRates = table(c, QString());
    // The lock has to come before the highest number is read. Taken later, two sessions could both
    // read 412 and both insert 413.
    lockForWrite(c, caseRates, caller);
    // The cast makes the maximum numeric; compared as text, "9" would rank above "10" and the next
    // number would be one already used.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(MAX(CAST(PackageID AS BIGINT)), 0) AS n FROM ") + caseRates, {},
                QStringLiteral("frmBuildCaseRate.GetNextPackageID"));
    // An empty table gives 0 through COALESCE and so starts at 1; a highest number of 412 gives
    // 413.
    const QString packageId =
        QString::number(rs.number(QStringLiteral("n")) < 1 ? 1 : qint64(rs.number(QStringLiteral("n"))) + 1);
    // The two key values go first, matching the "(PackageID, Code, ..." list of the statement
    // below.
    QVariantList values{packageId, code};
    values << editValues(v);
    // The placeholders are counted from kEditColumns: two for the key plus 17 for the columns make
    // 19, so a longer list needs no change here.
    c.execute(QStringLiteral("INSERT INTO ") + caseRates + QStringLiteral(" (PackageID, Code, ") +
                  kEditColumns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?") +
                  QStringLiteral(", ?").repeated(kEditColumns.size()) + QStringLiteral(")"),
              values, caller);
    return packageId;
}

// The values for SET come first and the key last, in the order of the placeholders. The key
// columns are not in kEditColumns, so an update cannot renumber or recode a case rate. An answer
// of 0 means that no row matched the key.
int updateCaseRate(db::Connection& c, const QString& code, const QString& packageId, const CaseRateValues& v,
                   const QString& caller) {
    QVariantList values = editValues(v);
    values << code << packageId;
    QStringList set;
    for (const QString& column : kEditColumns) set << column + QStringLiteral(" = ?");
    return c.execute(QStringLiteral("UPDATE ") + table(c, QString()) + QStringLiteral(" SET ") +
                         set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Code = ? AND PackageID = ?"),
                     values, caller);
}

// The parameters follow the order of the placeholders in the condition. They are passed as given,
// and only the label is trimmed.
stamps::Record caseRateRecord(const QString& code, const QString& packageId) {
    return {QStringLiteral("Medicare.tbmedpackage_New"),
            QStringLiteral("Code = ? AND PackageID = ?"),
            {code, packageId},
            QStringLiteral("Case rate %1 (%2)").arg(code.trimmed(), packageId.trimmed())};
}

int insertTerm(db::Connection& c, const QString& code, int age, int terms, int hours, bool active,
               const QString& caller) {
    // Locks before reading the highest number, for the same reason as insertCaseRate(): two
    // sessions must not take the same TermNum for one code.
    lockForWrite(c, kTerms, caller);
    // Numbers run separately for each code. With terms 1, 2 and 3, removing 2 still makes the next
    // one 4, while removing 3 lets 3 be given out again, so a term number is not a lasting
    // identity.
    const int termNum = c.query(QStringLiteral("SELECT COALESCE(MAX(TermNum), 0) AS n FROM ") + kTerms +
                                    QStringLiteral(" WHERE CRcode = ?"),
                                {code}, QStringLiteral("frmCaserateTerms.GetNextTermNum"))
                            .integer(QStringLiteral("n")) +
                        1;
    c.execute(QStringLiteral("INSERT INTO ") + kTerms +
                  QStringLiteral(" (CRcode, Age, Terms, Hours, Status, TermNum) VALUES (?, ?, ?, ?, ?, ?)"),
              {code, age, terms, hours, bit(active), termNum}, caller);
    return termNum;
}

bool termExists(db::Connection& c, const QString& code, int termNum, const QString& caller) {
    return !c.query(
                 QStringLiteral("SELECT TermNum FROM ") + kTerms + QStringLiteral(" WHERE CRcode = ? AND TermNum = ?"),
                 {code, termNum}, caller)
                .isEmpty();
}

// Code and TermNum serve only as the key here, so a term keeps its number and its case rate. The
// key is bound last, after the four new values.
int updateTerm(db::Connection& c, const QString& code, int termNum, int age, int terms, int hours, bool active,
               const QString& caller) {
    return c.execute(QStringLiteral("UPDATE ") + kTerms +
                         QStringLiteral(" SET Age = ?, Terms = ?, Hours = ?, Status = ? "
                                        "WHERE CRcode = ? AND TermNum = ?"),
                     {age, terms, hours, bit(active), code, termNum}, caller);
}

// TermNum is bound before the code here, the reverse of the other term statements; the values must
// follow if the condition is reordered.
int deleteTerm(db::Connection& c, const QString& code, int termNum, const QString& caller) {
    return c.execute(QStringLiteral("DELETE FROM ") + kTerms + QStringLiteral(" WHERE TermNum = ? AND CRcode = ?"),
                     {termNum, code}, caller);
}

// Here the code is trimmed in the key as well as in the label, unlike in caseRateRecord().
stamps::Record termRecord(const QString& code, int termNum) {
    return {kTerms,
            QStringLiteral("CRcode = ? AND TermNum = ?"),
            {code.trimmed(), termNum},
            QStringLiteral("Term %1 of case rate %2").arg(termNum).arg(code.trimmed())};
}

// The schedule picks both the table and the tag of the statement. BETWEEN takes in both ends, so
// with bands 0-30 and 31-80 a value of 30 falls in the first, while 30.5 falls in neither and
// gives an invalid result.
QVariant orRate(db::Connection& c, ORSchedule schedule, const QString& type, double ruv) {
    const bool first = schedule == ORSchedule::First;
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT RUVRate FROM ") +
                    (first ? QStringLiteral("Medicare.tbMedORRates") : QStringLiteral("Medicare.tbMedNewORRates")) +
                    QStringLiteral(" WHERE Type = ? AND ? BETWEEN FromRUV AND ToRUV"),
                {type, ruv}, first ? QStringLiteral("GetORRate") : QStringLiteral("GetNewORRate"));
    return rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("RUVRate"));
}

// Descending order with a limit of one keeps the nearest earlier date: with rates applied in
// January and June, a day in March gives January.
QDateTime latestAppliedDate(db::Connection& c, const QDateTime& on) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT AppliedDate FROM Medicare.tbMedNewRates WHERE AppliedDate <= ? "
                               "GROUP BY AppliedDate ORDER BY AppliedDate DESC LIMIT 1"),
                {on}, QStringLiteral("GetRatesAppliedDate"));
    return rs.isEmpty() ? QDateTime() : rs.dateTime(QStringLiteral("AppliedDate"));
}

// Status is not checked, so a package no longer in force still answers with its own flag.
bool allowsSecondCaseRate(db::Connection& c, const QString& packageId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT isAllowSecondCR FROM Medicare.tbMedPackage WHERE PackageID = ?"), {packageId},
                QStringLiteral("IsAllowSecondCaseRate"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isAllowSecondCR"));
}

DoctorRates doctorRates(db::Connection& c, const QString& groupCode, const QString& caseType) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500 "
                       "FROM Medicare.tbMedDoctorRates WHERE GroupCode = ? AND CaseType = ?"),
        {groupCode, caseType}, QStringLiteral("LoadDoctorRates"));
    if (rs.isEmpty()) return {};
    // The members are filled by position and are all Money after the first, so reordering them in
    // DoctorRates would misplace rates without a compile error.
    return {true,
            rs.money(QStringLiteral("MaxDailyVisit")),
            rs.money(QStringLiteral("DailyVisit")),
            rs.money(QStringLiteral("SurgeonBelow500")),
            rs.money(QStringLiteral("SurgeonUp500")),
            rs.money(QStringLiteral("AnesBelow500")),
            rs.money(QStringLiteral("AnesUp500"))};
}

// The applied date is not considered, so true does not promise that newRates() finds a row for a
// particular date.
bool hasNewRates(db::Connection& c, const QString& memberType, const QString& caseType) {
    return !c.query(QStringLiteral("SELECT 1 FROM Medicare.tbMedNewRates WHERE Type = ? AND Category = ? LIMIT 1"),
                    {memberType, caseType}, QStringLiteral("clsNewRates.LoadRateRows"))
                .isEmpty();
}

// COUNT gives a row even when nothing matches, so no check for an empty result is needed.
int newORRateCount(db::Connection& c, const QString& memberType) {
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedNewORRates WHERE Type = ?"), {memberType},
               QStringLiteral("clsNewRates.LoadORRateBands"))
        .integer(QStringLiteral("n"));
}

// The applied date is matched by equality, so it has to be a date of the schedule, such as
// latestAppliedDate() gives; a claim's own date between two schedules finds nothing.
NewRates newRates(db::Connection& c, const QString& memberType, const QString& caseType, const QDateTime& applied) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(RoomAndBoard, 0) AS RoomAndBoard, COALESCE(Drugs, 0) AS Drugs, "
                               "COALESCE(Others, 0) AS Others "
                               "FROM Medicare.tbMedNewRates WHERE Type = ? AND Category = ? AND AppliedDate = ?"),
                {memberType, caseType, dates::toDb(applied)}, QStringLiteral("clsNewRates.LoadNewRates"));
    if (rs.isEmpty()) return {};
    return {true, rs.money(QStringLiteral("RoomAndBoard")), rs.money(QStringLiteral("Drugs")),
            rs.money(QStringLiteral("Others"))};
}

std::array<Money, 4> newORBandRates(db::Connection& c, const QDateTime& applied) {
    static constexpr double bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
    // The statement has nine placeholders: the applied date, then the lower and upper end of each
    // of the four bands.
    QVariantList params{dates::toDb(applied)};
    for (const auto& band : bands) params << band[0] << band[1];
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT FromRUV, ToRUV, COALESCE(RUVRate, 0) AS RUVRate FROM Medicare.tbMedNewORRates "
            "WHERE Type = '1' AND AppliedDate = ? AND ((FromRUV = ? AND ToRUV = ?) OR (FromRUV = ? AND ToRUV = ?) "
            "OR (FromRUV = ? AND ToRUV = ?) OR (FromRUV = ? AND ToRUV = ?))"),
        params, QStringLiteral("clsNewRates.GetORRateBand"));
    std::array<Money, 4> rates{};
    // The statement sets no order, so each band looks for its own row by both ends: the row 81-200
    // goes to rates[2] wherever it stands. The ends are small whole numbers, which a double holds
    // exactly, so == is reliable.
    for (size_t band = 0; band < rates.size(); ++band)
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.at(r, QStringLiteral("FromRUV")).toDouble() == bands[band][0] &&
                rs.at(r, QStringLiteral("ToRUV")).toDouble() == bands[band][1]) {
                rates[band] = Money::fromVariant(rs.at(r, QStringLiteral("RUVRate")));
                // If several rows carry the same ends, the first one read counts.
                break;
            }
    return rates;
}

// The identifier is bound untrimmed, unlike in activePackage() and packageAmount().
std::optional<PackageAmounts> packageInForce(db::Connection& c, const QString& packageId) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Amount, PF FROM Medicare.tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                {packageId}, QStringLiteral("LoadPackageAmount"));
    if (rs.isEmpty()) return std::nullopt;
    return PackageAmounts{rs.money(QStringLiteral("Amount")), rs.money(QStringLiteral("PF"))};
}

QStringList caseTypeNames(db::Connection& c, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Code, Name FROM Medicare.tbCaseType ORDER BY Code"), {}, caller);
    QStringList names;
    for (int i = 0; i < rs.rowCount(); ++i) names << db::Recordset::toText(rs.at(i, QStringLiteral("Name")));
    return names;
}

// The statement sets no order, so a caller should pick a rate by its category and not by its
// position.
QList<CategoryRates> memberTypeRates(db::Connection& c, const QString& memberType) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT Category, RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Type = ?"),
                {memberType}, QStringLiteral("MedicareTypeLibrary.LoadMemberTypeRates"));
    QList<CategoryRates> rates;
    for (int r = 0; r < rs.rowCount(); ++r)
        rates << CategoryRates{db::Recordset::toText(rs.at(r, QStringLiteral("Category"))),
                               Money::fromVariant(rs.at(r, QStringLiteral("RoomAndBoard"))),
                               Money::fromVariant(rs.at(r, QStringLiteral("Drugs"))),
                               Money::fromVariant(rs.at(r, QStringLiteral("Others")))};
    return rates;
}

// An item can come back several times, once for each case type stored. FixedRate does not carry
// the case type, so only the order of the rows tells such entries apart.
QList<FixedRate> orFixedRates(db::Connection& c, const QString& memberType) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT Item, Amount FROM Medicare.tbMedORFixedRates WHERE Type = ? ORDER BY Item, CaseType"),
        {memberType}, QStringLiteral("MedicareTypeLibrary.LoadMemberTypeRates"));
    QList<FixedRate> rates;
    for (int r = 0; r < rs.rowCount(); ++r)
        rates << FixedRate{rs.at(r, QStringLiteral("Item")).toInt(),
                           Money::fromVariant(rs.at(r, QStringLiteral("Amount")))};
    return rates;
}

// table() throws for a suffix without a table, whereas an unknown package or a Null canMultiple
// simply answers false.
bool canMultiple(db::Connection& c, const QString& suffix, const QString& packageId, const QString& caller) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(canMultiple, 0) AS canMultiple FROM %1 WHERE PackageID = ?")
                    .arg(table(c, suffix)),
                {packageId.trimmed()}, caller);
    return !rs.isEmpty() && rs.flag(QStringLiteral("canMultiple"));
}

std::optional<std::array<Money, 3>> superCatastrophicRates(db::Connection& c, const QString& caller) {
    const db::Recordset d =
        c.query(QStringLiteral(
                    "SELECT RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Category = 'D' AND Type = '1'"),
                {}, caller);
    if (d.isEmpty()) return std::nullopt;
    // The array has no names for its places: 0 is room and board, 1 drugs, 2 others.
    return std::array<Money, 3>{d.money(QStringLiteral("RoomAndBoard")), d.money(QStringLiteral("Drugs")),
                                d.money(QStringLiteral("Others"))};
}

db::Recordset offeredPackages(db::Connection& c, const std::optional<QString>& packageId, const QString& caller) {
    const QString columns = QStringLiteral(
        "SELECT COALESCE(Package, '1') AS Package, COALESCE(PackageID, '1') AS PackageID, COALESCE(Amount, 0) AS "
        "Amount, COALESCE(PF, 0) AS PF, COALESCE(IsAllowSlashing, 0) AS IsAllowSlashing, COALESCE(isZBenefit, 0) AS "
        "isZBenefit FROM Medicare.tbMedPackage WHERE Status = 1");
    // An optional that holds an empty text still filters; only an absent one lists all packages.
    // The condition tests the stored column, so a Null PackageID, shown as '1', is not found by
    // asking for "1".
    if (packageId) return c.query(columns + QStringLiteral(" AND PackageID = ?"), {packageId->trimmed()}, caller);
    return c.query(columns + QStringLiteral(" ORDER BY PackageID"), {}, caller);
}

// Unlike packageInForce(), this has no Status condition, so a package that has been withdrawn
// still gives its amounts.
std::optional<PackageAmount> packageAmount(db::Connection& c, const QString& packageId, const QString& caller) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT COALESCE(Amount, 0) AS Amount, COALESCE(PF, 0) AS PF FROM "
                                                    "Medicare.tbMedPackage WHERE PackageID = ?"),
                                     {packageId.trimmed()}, caller);
    if (rs.isEmpty()) return std::nullopt;
    return PackageAmount{rs.money(QStringLiteral("Amount")), rs.money(QStringLiteral("PF"))};
}

}  // namespace database::caserates
