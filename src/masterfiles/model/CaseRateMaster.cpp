// The case-rate master file without widgets.
#include "CaseRateMaster.h"

#include "AuditLog.h"
#include "CaseRatesData.h"
#include "CodeTablesData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "RecordStamp.h"
#include "Transaction.h"

namespace masterfiles::caserates {

namespace {

/// The list's rows from a result of Code, Description, Amount, PF, PackageID: the hospital share is
/// the case rate's first-case-rate share (Amount − PF), written as the list writes amounts.
db::Recordset listRows(const db::Recordset& rs) {
    // The new column names go with the positions read below: 0 code, 1 description, 2 amount, 3
    // PF, 4 number. A query feeding this function must answer its columns in that order.
    db::Recordset out({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("HCIAmount"),
                       QStringLiteral("PF"), QStringLiteral("PackageID")});
    for (int i = 0; i < rs.rowCount(); ++i) {
        // Only the two amounts are set, because the split needs nothing else: an amount of 1500
        // with a PF of 500 gives a hospital share of 1000.
        database::caserates::CaseRate rate;
        rate.amount = Money::fromVariant(rs.at(i, 2));
        rate.pf = Money::fromVariant(rs.at(i, 3));
        out.appendRow({db::Recordset::toText(rs.at(i, 0)), db::Recordset::toText(rs.at(i, 1)),
                       fmt::plain(rate.firstHospital()), fmt::plain(rate.firstFee()),
                       db::Recordset::toText(rs.at(i, 4))});
    }
    return out;
}

/// A number the clerk typed: empty reads 0 (the optional boxes); anything else must be a number.
bool isNumber(const QString& text) {
    // Blank passes here, so a box that must be filled needs its own test; checks() makes that test
    // for the total and the PF before it comes to the numbers.
    if (text.trimmed().isEmpty()) return true;
    bool ok = false;
    fmt::amount(text, &ok);
    return ok;
}
// The success flag is dropped here, so the text must have passed isNumber() through checks()
// first.
double numberOf(const QString& text) { return fmt::amount(text); }
Money moneyOf(const QString& text) { return Money::fromText(text.trimmed()); }
/// The values an edit writes, as the clerk typed them.
database::caserates::CaseRateValues editValues(const Entry& e) {
    // insert() and update() both take their values from here, so a field added to the entry frame
    // has to be added here and in load() to survive a round trip.
    database::caserates::CaseRateValues v;
    v.package = e.description.trimmed();
    v.pf = moneyOf(e.pf);
    v.amount = moneyOf(e.total);
    // checks() refuses an entry whose choices are unset, so the fallback to false here and for the
    // two choices below does not come into play for a checked entry.
    v.status = e.active.value_or(false);
    // load() reads this letter back: "S" is surgical and any other value is not.
    v.type = e.surgical.value_or(false) ? QStringLiteral("S") : QStringLiteral("M");
    v.allowSlashing = e.allowSlashing.value_or(false);
    // The HCI box is stored as typed in medRoomBoard. It is not the HCIAmount of the list, which
    // listRows() works out from the amount and the PF.
    v.medRoomBoard = moneyOf(e.hci);
    v.allowSecondCR = e.allowSecondCR;
    v.acr = e.acr;
    v.canMultiple = e.canMultiple;
    v.pfPercentage = numberOf(e.pfPercentage);
    v.hciPercentage = numberOf(e.hciPercentage);
    v.caseRatePercentage = numberOf(e.totalPercentage);
    v.allowFirstCR = e.allowFirstCR;
    v.allowBothCR = e.allowBothCR;
    v.caseRateCode = e.caseRateCode.trimmed();
    v.zBenefit = e.zBenefit;
    return v;
}

}  // namespace

db::Recordset list(db::Connection& c) { return listRows(database::caserates::caseRateList(c)); }

db::Recordset search(db::Connection& c, const QString& text, bool byCode) {
    return listRows(database::caserates::searchCaseRates(c, text, byCode));
}

Shown load(db::Connection& c, const QString& code, const QString& packageId) {
    const std::optional<database::caserates::StoredCaseRate> r = database::caserates::caseRate(c, code, packageId);
    Shown s;
    // The defaults tell the caller there is no such case rate: found is false and the stamp is -1.
    if (!r) return s;
    s.found = true;
    // The caller has to hand this stamp back to update() as `opened`; it is how a save made in
    // between is noticed.
    s.stamp = r->stamp;
    Entry& e = s.entry;
    const database::caserates::CaseRateValues& v = r->values;
    // A column with nothing stored gives an empty box, while a stored 0 still shows as a number.
    // The has... flags carry that difference, since the value alone could not.
    const auto numberText = [](bool stored, double n) { return stored ? fmt::shortest(n) : QString(); };
    e.description = v.package;
    e.code = r->code;
    e.pf = fmt::shortest(v.pf.toDouble());
    e.total = fmt::shortest(v.amount.toDouble());
    e.hci = numberText(r->hasMedRoomBoard, v.medRoomBoard.toDouble());
    e.pfPercentage = numberText(r->hasPfPercentage, v.pfPercentage);
    e.totalPercentage = numberText(r->hasCaseRatePercentage, v.caseRatePercentage);
    e.hciPercentage = numberText(r->hasHciPercentage, v.hciPercentage);
    e.caseRateCode = v.caseRateCode;
    // Assigning a bool sets the optional, so a loaded entry has all three choices made and passes
    // that part of checks() even where the answer is no.
    e.active = v.status;
    e.surgical = v.type == QLatin1String("S");
    e.allowSlashing = v.allowSlashing;
    e.allowSecondCR = v.allowSecondCR;
    e.acr = v.acr;
    e.canMultiple = v.canMultiple;
    e.allowFirstCR = v.allowFirstCR;
    e.allowBothCR = v.allowBothCR;
    e.zBenefit = v.zBenefit;
    s.termsActive = r->termsActive;
    return s;
}

bool codeExists(db::Connection& c, const QString& code) { return database::caserates::codeExists(c, code); }

std::optional<Found> icdCode(db::Connection& c, const QString& code) {
    const std::optional<database::codes::CodeName> found = database::codes::icdCode(c, code);
    if (!found) return std::nullopt;
    return Found{found->code, found->description};
}

std::optional<Found> rvsCode(db::Connection& c, const QString& code) {
    const std::optional<database::codes::CodeName> found = database::codes::rvsCode(c, code);
    if (!found) return std::nullopt;
    return Found{found->code, found->description};
}

std::optional<Failure> checks(const Entry& e) {
    if (e.code.isEmpty()) return Failure{QStringLiteral("Unable to save new case without code"), true, QString()};
    // The three choices are optionals, so the "!" asks whether one was chosen, not whether it is
    // yes: active set to false passes, active left unset is refused.
    if (e.description.trimmed().isEmpty() || e.pf.trimmed().isEmpty() || e.total.trimmed().isEmpty() || !e.active ||
        !e.surgical || !e.allowSlashing)
        return Failure{QStringLiteral("Fill up all necessary details."), false, QString()};
    // The table holds references to the entry's texts and is used only within this call. Its order
    // decides which box is reported when several are wrong: the total comes first, the total
    // percentage last.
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
    // HCI and the three percentages may stay blank, as isNumber() accepts blank text; editValues()
    // then takes them as 0.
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
            // The transaction lives inside the try block, so it is gone before the handler runs:
            // an attempt that fails before its commit leaves neither a case rate nor an audit row.
            db::Transaction t(c, caller, db::Transaction::Allocation);
            packageId = database::caserates::insertCaseRate(c, e.code, editValues(e), caller);
            // The audit row belongs before the commit, so that the case rate and its trace are
            // stored together or not at all.
            database::writeAuditRow(c, user, QStringLiteral("Added New Case Rate: ") + e.code.trimmed(), QString(),
                                    caller);
            t.commit();
            return packageId;
        } catch (const db::DbError&) {
            // another workstation stored that number meanwhile: take the next one
            if (attempt >= 3 || packageId.isEmpty() || !database::caserates::packageIdTaken(c, packageId)) throw;
        }
    }
}

bool update(db::Connection& c, const Entry& e, const QString& code, const QString& packageId, int opened,
            const QString& user) {
    const QString caller = QStringLiteral("frmBuildCaseRate.Save");
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // The stamp read, the stamp check and the update must all address the same row, the one named
    // by the list's code and number.
    const database::stamps::Record row = database::caserates::caseRateRecord(code, packageId);
    // a case rate no longer stored (changed or removed elsewhere) is told as such
    if (database::stamps::read(c, row, caller) < 0) return false;
    // This throws when the stamp is no longer `opened`, so it has to come before the update. The
    // read above has already dealt with a missing row, which would otherwise be told as a change.
    database::stamps::check(c, row, opened, user, caller);
    // The code and number only pick the row. editValues() carries no code, so what stands in
    // e.code does not reach the table on an update.
    const int rows = database::caserates::updateCaseRate(c, code, packageId, editValues(e), caller);
    if (rows == 0) return false;  // the guard rolls back
    // Code and number are joined without a space: code "A09" with number "12" reads "Case Rate:
    // A0912 has been updated."
    database::writeAuditRow(
        c, user,
        QStringLiteral("Case Rate: ") + code.trimmed() + packageId.trimmed() + QStringLiteral(" has been updated."),
        QString(), caller);
    t.commit();
    return true;
}

}  // namespace masterfiles::caserates
