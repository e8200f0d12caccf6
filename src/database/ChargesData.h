// A claim's charges: its charge breakdown (Medicare.tbMedClaim), the insurer's share per bill item (tbMedSOA), the
// hospital's billing (the Billing tables) and the charge work rows (Medic_DumpCharges, Medic_DumpTable,
// REPORTS.rpt_ChargeWork). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::charges {

/// The hospital's claim of an in-patient claim: its daily bill's charges to the insurer (revenue 'SS'
/// of Billing.tbBillDailyBill), 0 without any.
Money inPatientHospitalClaim(db::Connection& c, const QString& idNum);

/// The hospital's claim of an out-patient claim: its out-patient bill's charges to the insurer
/// (revenue 'SS' of Billing.tbBillOPDailyOut), 0 without any.
Money outPatientHospitalClaim(db::Connection& c, const QString& idNum);

/// The hospital's claim of a directly filed claim: its five actual charges (Medicare.tbMedClaim) added,
/// a missing one 0; 0 without the row.
Money directFilingHospitalClaim(db::Connection& c, const QString& idNum);

/// The receipts of the out-patient bill (Billing.tbBillOPDailyOut) whose revenue is one of `revenueIds`
/// and whose payer (`IDNum`) one of `payers`, dated from `from` up to before `to`: one row a receipt,
/// `RefNum`, its latest `TransDate` and its `Amount` summed.
db::Recordset receiptsOf(db::Connection& c, const QStringList& revenueIds, const QStringList& payers,
                         const QDateTime& from, const QDateTime& to, const QString& caller);

/// The fifth footer line of the claim's bill (`Footer5` of Billing.tbBillFooter, "" when not stored);
/// none when the claim has no footer row.
std::optional<QString> billFooter(db::Connection& c, const QString& idNum);

/// The claim's professional-fee-charge line (RevenueID 'CF') of the hospital's bill (Billing.tbBillDailyBill
/// for an in-patient key, Billing.tbBillOPDailyOut for any other), as a positive amount; 0 when none.
Money cfChargeAmount(db::Connection& c, const QString& key);
/// The HMO share of the doctor's fee line (RevenueID 'MD') of Billing.tbBillHMOChargesDetailed; 0 when none.
Money doctorHMOCharge(db::Connection& c, const QString& key, const QString& doctorCode);
/// The doctor's fee charged on the bill (RevenueID 'FD'): the in-patient bill's line first, else the
/// out-patient bill's; 0 when none.
Money doctorFeeCharge(db::Connection& c, const QString& key, const QString& doctorCode);
/// The claim's actual amount outside the hospital (Medicare.tbMedClaim, Null read as 0); nullopt without a row.
std::optional<Money> actualOutside(db::Connection& c, const QString& key);
/// Removes the claim's statement-of-account computation (Medicare.tbMedSOA).
void deleteSOA(db::Connection& c, const QString& key);

/// The dialysis sessions of the admission: the quantity of its stock-card issues (Inventory.TBINVSTOCKCARD) of
/// revenue "KS" (the issuing location's revenue, else the issue's own), outside a package, not cancelled and
/// not of the operating room, anaesthesia or catheterisation ("OR", "AS", "CC", "AC" references); nullopt
/// when there is none.
std::optional<double> sessionCount(db::Connection& c, const QString& key);

/// The blood bags billed to the admission: the quantity of its laboratory charges (revenue "LB") of a blood-bag
/// exam (MedicareType "2" of Build_File.tbCoLabExam), from the in-patient daily bill or, when `inPatientBill`
/// is false, the out-patient bill; nullopt when there is none.
std::optional<double> bloodBagCount(db::Connection& c, const QString& key, bool inPatientBill);

/// Whether the admission's bill (in-patient or out-patient as for bloodBagCount) holds an emergency charge
/// (revenue "EA" or "EC").
bool hasEmergencyCharges(db::Connection& c, const QString& key, bool inPatientBill);

/// Whether either bill of the admission holds a blood component (the laboratory items of blood components).
bool hasBloodComponent(db::Connection& c, const QString& key);

/// A claim's charge breakdown (Medicare.tbMedClaim) as [share][category]: the shares actual, the insurer's
/// ("Med") and the patient's ("Pat"); the categories room and board, drugs, others, O.R. and outside.
using ChargeBreakdown = std::array<std::array<Money, 5>, 3>;
/// The claim's charge breakdown; none when the claim has no row.
std::optional<ChargeBreakdown> readChargeBreakdown(db::Connection& c, const QString& idNum);
/// Makes or replaces the claim's charge breakdown.
void writeChargeBreakdown(db::Connection& c, const QString& idNum, const ChargeBreakdown& amounts);

/// The totals of the claim's charge work rows of the user (REPORTS.rpt_ChargeWork) by position, '1' room and
/// board to '4' O.R., in position order (a position without rows 0); none when the user has no such row.
std::optional<std::array<Money, 4>> chargeWorkTotals(db::Connection& c, const QString& idNum, const QString& user);

/// Removes the claim's statement-of-account rows (Medicare.tbMedSOA).
void removeStatement(db::Connection& c, const QString& key, const QString& caller);

/// Removes the claim's lines of one revenue from its bill: the admission's daily bill
/// (Billing.tbBillDailyBill) or, `visit`, the visit's (Billing.tbBillOPDailyOut).
void removeBillLines(db::Connection& c, bool visit, const QString& key, const QString& revenue, const QString& caller);

/// The room and board charged on the admission's daily bill (revenue 'RA' of Billing.tbBillDailyBill), 0 without.
Money dailyBillRoomAndBoard(db::Connection& c, const QString& key, const QString& caller);

/// Which statement-of-account rows of the claim a sum counts.
enum class StatementPart {
    All,            ///< every row
    BeyondRoom,     ///< every row but room and board (revenue 'RA')
    OtherItems,     ///< every row but the item (revenue, item, location) given
    OtherRevenues,  ///< the rows of revenues other than the one given
    Item,           ///< the one item given
};

/// The insurer's amounts of the claim's statement of account (PHICAmount of Medicare.tbMedSOA) that
/// `part` counts, added (0 without rows).
Money statementAmount(db::Connection& c, const QString& key, StatementPart part, const QString& caller,
                      const QString& revenue = {}, const QString& item = {}, const QString& location = {});

/// One item's allocation on the claim's statement of account (Medicare.tbMedSOA): written, or removed
/// when its amount is 0.
struct StatementItem {
    QString revenue, item, location;
    Money amount;
    QDate date;
    QString user;
};
void writeStatementItem(db::Connection& c, const QString& key, const StatementItem& s, const QString& caller);

/// True when the user has statement-of-account rows of the claim (Medicare.tbMedSOA).
bool hasStatementRows(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// The revenue centres of the claim's package charge rows (Medicare.Medic_DumpTable, the four positions
/// and the unpositioned items that are no package examination), with their names: RevenueID, ItemName.
db::Recordset packageRevenueCentres(db::Connection& c, const QString& key, const QString& caller);

/// True when the user has prepared charge rows of the claim (Medicare.Medic_DumpCharges).
bool hasDumpCharges(db::Connection& c, const QString& key, const QString& user, const QString& caller);

/// Removes the claim's prepared charge rows (Medicare.Medic_DumpCharges).
void clearDumpCharges(db::Connection& c, const QString& key, const QString& caller);

/// The insurer's amount (PHICAmount2) of the claim's prepared charge rows of one position, added.
Money dumpChargeTotal(db::Connection& c, const QString& key, const QString& position, const QString& caller);

}  // namespace database::charges
