// The case-rate master file without widgets.
#include "CaseRateMaster.h"

#include "AuditLog.h"
#include "CaseRatesData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "RecordStamp.h"
#include "Transaction.h"

namespace masterfiles::caserates {

namespace {

const QString kTable = QStringLiteral("Medicare.tbmedpackage_New");

/// The list's rows from a result of Code, Description, Amount, PF, PackageID: the hospital share is
/// the case rate's first-case-rate share (Amount − PF), written as the list writes amounts.
db::Recordset listRows(const db::Recordset& rs) {
    db::Recordset out({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("HCIAmount"),
                       QStringLiteral("PF"), QStringLiteral("PackageID")});
    for (int i = 0; i < rs.rowCount(); ++i) {
        database::caserates::CaseRate rate;
        rate.amount = Money::fromVariant(rs.at(i, 2));
        rate.pf = Money::fromVariant(rs.at(i, 3));
        out.appendRow({db::Recordset::toText(rs.at(i, 0)), db::Recordset::toText(rs.at(i, 1)),
                       fmt::plain(rate.firstHospital()), fmt::plain(rate.firstFee()),
                       db::Recordset::toText(rs.at(i, 4))});
    }
    return out;
}

QString listSelect(db::Connection& c, const QString& where) {
    return QStringLiteral("SELECT Code, Package, Amount, PF, COALESCE(PackageID, '') AS PackageID FROM ") + kTable +
           where + QStringLiteral(" ORDER BY ") + c.dialect().codePointOrder(QStringLiteral("Package")) +
           QStringLiteral(", PackageID");
}

/// A number the clerk typed: empty reads 0 (the optional boxes); anything else must be a number.
bool isNumber(const QString& text) {
    if (text.trimmed().isEmpty()) return true;
    bool ok = false;
    fmt::amount(text, &ok);
    return ok;
}
double numberOf(const QString& text) { return fmt::amount(text); }
Money moneyOf(const QString& text) { return Money::fromText(text.trimmed()); }
int bit(bool on) { return on ? 1 : 0; }

/// The values of the 17 columns an edit writes, in the order of kEditColumns.
QVariantList editValues(const Entry& e) {
    return {e.description.trimmed(),
            db::money(moneyOf(e.pf)),
            db::money(moneyOf(e.total)),
            bit(e.active.value_or(false)),
            e.surgical.value_or(false) ? QStringLiteral("S") : QStringLiteral("M"),
            bit(e.allowSlashing.value_or(false)),
            db::money(moneyOf(e.hci)),
            bit(e.allowSecondCR),
            bit(e.acr),
            bit(e.canMultiple),
            numberOf(e.pfPercentage),
            numberOf(e.hciPercentage),
            numberOf(e.totalPercentage),
            bit(e.allowFirstCR),
            bit(e.allowBothCR),
            e.caseRateCode.trimmed(),
            bit(e.zBenefit)};
}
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

bool numberTaken(db::Connection& c, const QString& packageId) {
    return !c.query(QStringLiteral("SELECT PackageID FROM ") + kTable + QStringLiteral(" WHERE PackageID = ?"),
                    {packageId}, QStringLiteral("frmBuildCaseRate.GetNextPackageID"))
                .isEmpty();
}

}  // namespace

db::Recordset list(db::Connection& c) {
    return listRows(c.query(listSelect(c, QString()), {}, QStringLiteral("frmBuildCaseRate.LoadCaseRateList")));
}

db::Recordset search(db::Connection& c, const QString& text, bool byCode) {
    const QString column = byCode ? QStringLiteral("Code") : QStringLiteral("Package");
    return listRows(c.query(listSelect(c, QStringLiteral(" WHERE UPPER(") + column + QStringLiteral(") LIKE UPPER(?)")),
                            {text + QLatin1Char('%')}, QStringLiteral("frmBuildCaseRate.SearchPackage")));
}

Shown load(db::Connection& c, const QString& code, const QString& packageId) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT A.Package, A.Code, A.PF, A.Amount, A.Status, A.Type, A.MedRoomBoard, A.isAllowSlashing, "
            "A.PFPercentage, "
            "A.CaseRatePercentage, A.HCIPercentage, A.caseratecode, A.isallowSecondCR, A.isACR, A.canMultiple, "
            "A.isAllowFistCR, A.isAllowBothCR, A.isZBenefit, A.ChangeStamp, B.Status AS StatusTerms FROM ") +
            kTable +
            QStringLiteral(
                " A LEFT JOIN Medicare.tbmed_CaseRateTerms B ON A.Code = B.CRcode WHERE A.Code = ? AND A.PackageID = ? "
                "ORDER BY B.TermNum"),
        {code, packageId}, QStringLiteral("frmBuildCaseRate.ShowCaseRate"));
    Shown s;
    if (rs.isEmpty()) return s;
    s.found = true;
    s.stamp = rs.integer(QStringLiteral("ChangeStamp"));
    Entry& e = s.entry;
    const auto numberText = [&rs](const char* column) {
        return rs.isNull(QLatin1String(column)) ? QString() : fmt::shortest(rs.number(QLatin1String(column)));
    };
    e.description = rs.text(QStringLiteral("Package"));
    e.code = rs.text(QStringLiteral("Code"));
    e.pf = fmt::shortest(rs.money(QStringLiteral("PF")).toDouble());
    e.total = fmt::shortest(rs.money(QStringLiteral("Amount")).toDouble());
    e.hci = numberText("MedRoomBoard");
    e.pfPercentage = numberText("PFPercentage");
    e.totalPercentage = numberText("CaseRatePercentage");
    e.hciPercentage = numberText("HCIPercentage");
    e.caseRateCode = rs.text(QStringLiteral("caseratecode"));
    e.active = rs.flag(QStringLiteral("Status"));
    e.surgical = rs.text(QStringLiteral("Type")) == QLatin1String("S");
    e.allowSlashing = rs.flag(QStringLiteral("isAllowSlashing"));
    e.allowSecondCR = rs.flag(QStringLiteral("isallowSecondCR"));
    e.acr = rs.flag(QStringLiteral("isACR"));
    e.canMultiple = rs.flag(QStringLiteral("canMultiple"));
    e.allowFirstCR = rs.flag(QStringLiteral("isAllowFistCR"));
    e.allowBothCR = rs.flag(QStringLiteral("isAllowBothCR"));
    e.zBenefit = rs.flag(QStringLiteral("isZBenefit"));
    s.termsActive = rs.flag(QStringLiteral("StatusTerms"));
    return s;
}

bool codeExists(db::Connection& c, const QString& code) {
    return !c.query(QStringLiteral("SELECT Code FROM ") + kTable + QStringLiteral(" WHERE Code = ?"), {code.trimmed()},
                    QStringLiteral("frmBuildCaseRate.ValidateSameCaseCode"))
                .isEmpty();
}

std::optional<Found> icdCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Description, '') AS Description, Code FROM Build_File.tbIcdDiagMain "
                               "WHERE Code = ?"),
                {code.trimmed()}, QStringLiteral("frmBuildCaseRate.Get_ICDCOdeName"));
    if (rs.isEmpty()) return std::nullopt;
    return Found{rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Description"))};
}

std::optional<Found> rvsCode(db::Connection& c, const QString& code) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COALESCE(Description, '') AS Description, Node_Key FROM Medicare.tbMedRVS "
                               "WHERE Node_Key = ?"),
                {code.trimmed()}, QStringLiteral("frmBuildCaseRate.Get_RVSCOdeName"));
    if (rs.isEmpty()) return std::nullopt;
    return Found{rs.text(QStringLiteral("Node_Key")), rs.text(QStringLiteral("Description"))};
}

std::optional<Failure> checks(const Entry& e) {
    if (e.code.isEmpty()) return Failure{QStringLiteral("Unable to save new case without code"), true, QString()};
    if (e.description.trimmed().isEmpty() || e.pf.trimmed().isEmpty() || e.total.trimmed().isEmpty() || !e.active ||
        !e.surgical || !e.allowSlashing)
        return Failure{QStringLiteral("Fill up all necessary details."), false, QString()};
    const struct {
        const QString& text;
        const char* caption;
        const char* box;
    } numbers[] = {{e.total, "Total", "txtHospital"},
                   {e.pf, "PF", "txtPF"},
                   {e.hci, "HCI", "txtHCI"},
                   {e.hciPercentage, "HCI (%)", "txtHCIPercentage"},
                   {e.pfPercentage, "PF (%)", "txtPfPercentage"},
                   {e.totalPercentage, "Total %", "txtCRatePercentage"}};
    for (const auto& n : numbers)
        if (!isNumber(n.text))
            return Failure{QStringLiteral("\"%1\" must be a number.").arg(QLatin1String(n.caption)), false,
                           QLatin1String(n.box)};
    return std::nullopt;
}

QString insert(db::Connection& c, const Entry& e, const QString& user) {
    const QString caller = QStringLiteral("frmBuildCaseRate.Save");
    for (int attempt = 1;; ++attempt) {
        QString packageId;
        try {
            db::Transaction t(c, caller, db::Transaction::Allocation);
            const QString lock = c.dialect().lockTableForWrite(kTable);
            if (!lock.isEmpty()) c.execute(lock, {}, caller);
            const db::Recordset rs =
                c.query(QStringLiteral("SELECT COALESCE(MAX(CAST(PackageID AS BIGINT)), 0) AS n FROM ") + kTable, {},
                        QStringLiteral("frmBuildCaseRate.GetNextPackageID"));
            packageId =
                QString::number(rs.number(QStringLiteral("n")) < 1 ? 1 : qint64(rs.number(QStringLiteral("n"))) + 1);
            QVariantList values{packageId, e.code};
            values << editValues(e);
            c.execute(QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" (PackageID, Code, ") +
                          kEditColumns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?") +
                          QStringLiteral(", ?").repeated(kEditColumns.size()) + QStringLiteral(")"),
                      values, caller);
            database::writeAuditRow(c, user, QStringLiteral("Added New Case Rate: ") + e.code.trimmed(), QString(),
                                    caller);
            t.commit();
            return packageId;
        } catch (const db::DbError&) {
            // another workstation stored that number meanwhile: take the next one
            if (attempt >= 3 || packageId.isEmpty() || !numberTaken(c, packageId)) throw;
        }
    }
}

bool update(db::Connection& c, const Entry& e, const QString& code, const QString& packageId, int opened,
            const QString& user) {
    const QString caller = QStringLiteral("frmBuildCaseRate.Save");
    db::Transaction t(c, caller, db::Transaction::Allocation);
    const database::stamps::Record row{kTable,
                                       QStringLiteral("Code = ? AND PackageID = ?"),
                                       {code, packageId},
                                       QStringLiteral("Case rate %1 (%2)").arg(code.trimmed(), packageId.trimmed())};
    // a case rate no longer stored (changed or removed elsewhere) is told as such
    if (database::stamps::read(c, row, caller) < 0) return false;
    database::stamps::check(c, row, opened, user, caller);
    QVariantList values = editValues(e);
    values << code << packageId;
    QStringList set;
    for (const QString& column : kEditColumns) set << column + QStringLiteral(" = ?");
    const int rows = c.execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET ") +
                                   set.join(QStringLiteral(", ")) + QStringLiteral(" WHERE Code = ? AND PackageID = ?"),
                               values, caller);
    if (rows == 0) return false;  // the guard rolls back
    database::writeAuditRow(
        c, user,
        QStringLiteral("Case Rate: ") + code.trimmed() + packageId.trimmed() + QStringLiteral(" has been updated."),
        QString(), caller);
    t.commit();
    return true;
}

}  // namespace masterfiles::caserates
