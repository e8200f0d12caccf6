// Procedures of the case-rate computation screens: pricing of the case rates, the member's case type and
// the relative value of the claim's procedure.
// Tables: Medicare.tbmedpackage_New (and its dated copies), tbMedDatedCaseRate (through fn_GetDateCaseRate),
// tbMedActual, tbMedCM, tbMedDiagnosis, tbMedRVS, tbMedHospital.
#include "CaseRatesData.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// "1" and "" stand for no case rate.
bool noCaseRate(const QString& code) { return code.trimmed().isEmpty() || code.trimmed() == QLatin1String("1"); }

/// The pricing row: the hospital share in MedRoomBoard (the other categories are 0; the screens
/// spread the share over the claim's charges) and the fee share in PF.
Recordset pricing(Money hospital, Money fee) {
    return Recordset({QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"),
                      QStringLiteral("MedOR"), QStringLiteral("PF")},
                     {{hospital.toDouble(), 0.0, 0.0, 0.0, fee.toDouble()}});
}

Recordset noPricing() {
    return Recordset({QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"),
                      QStringLiteral("MedOR"), QStringLiteral("PF")});
}

/// A multiplier argument: a whole number, 1 when missing or 0.
int multiplierOf(const ProcArgs& a, int i) {
    const int m = a.integer(i, 1);
    return m == 0 ? 1 : m;
}

// A first case rate (code, multiplier, package id, claim key) priced in the claim's case-rate table:
// hospital share (rate less fee) and fee, each times the multiplier; no row for an unknown code.
Recordset Medic_CaseRateComputation_New(Connection& c, const ProcArgs& a) {
    if (noCaseRate(a.text(0))) return noPricing();
    const caserates::CaseRate r = caserates::find(c, caserates::suffixOf(c, a.text(3).trimmed()), a.text(0), a.text(2));
    if (!r.found) return noPricing();
    const int m = multiplierOf(a, 1);
    return pricing(r.firstHospital().times(m), r.firstFee().times(m));
}

// Both case rates (first code, second code, first and second multiplier, first and second package id,
// claim key) priced together: the first as a first case rate, the second by its percentages; a code
// of 1 (or empty) adds nothing; no row when neither code is a case rate.
Recordset Medic_CaseRateComputation_New_SecondCase(Connection& c, const ProcArgs& a) {
    const QString suffix = caserates::suffixOf(c, a.text(6).trimmed());
    Money hospital, fee;
    bool any = false;
    if (!noCaseRate(a.text(0))) {
        const caserates::CaseRate first = caserates::find(c, suffix, a.text(0), a.text(4));
        if (first.found) {
            any = true;
            hospital += first.firstHospital().times(multiplierOf(a, 2));
            fee += first.firstFee().times(multiplierOf(a, 2));
        }
    }
    if (!noCaseRate(a.text(1))) {
        const caserates::CaseRate second = caserates::find(c, suffix, a.text(1), a.text(5));
        if (second.found) {
            any = true;
            hospital += second.secondHospital().times(multiplierOf(a, 3));
            fee += second.secondFee().times(multiplierOf(a, 3));
        }
    }
    return any ? pricing(hospital, fee) : noPricing();
}

// The case type, operation size and credit-memo number saved with the claim's computation; no row
// when the computation has no case type.
Recordset Medic_GetMemberCaseType(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT a.CaseType, COALESCE(a.OperationType, '') AS OperationType, COALESCE(m.CMNumber, '') AS CMNumber "
            "FROM Medicare.tbMedActual a LEFT JOIN Medicare.tbMedCM m ON m.IDNum = a.IDNum "
            "WHERE a.IDNum = ? AND COALESCE(a.CaseType, '') <> ''"),
        {a.text(0).trimmed()}, QStringLiteral("Medic_GetMemberCaseType"));
}

// The relative value of the claim's first coded procedure: its RVS code (`code`) and the scale's
// units of it (`Unit`); no row when the claim has no coded procedure.
Recordset Medic_GetAutomaticRUVPoint(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT d.RVSCode AS code, r.Unit FROM Medicare.tbMedDiagnosis d "
                                  "LEFT JOIN Medicare.tbMedRVS r ON r.Node_Key = d.RVSCode "
                                  "WHERE d.IDNum = ? AND COALESCE(d.RVSCode, '') <> '' ORDER BY d.DiagID LIMIT 1"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_GetAutomaticRUVPoint"));
}

// The peso value of relative value units (the units' text, its leading number): the units times
// the hospital's conversion factor.
Recordset Medic_GetRVUPts(Connection& c, const ProcArgs& a) {
    const Recordset rs = c.query(QStringLiteral("SELECT COALESCE(PCF, 0) AS PCF FROM Medicare.tbMedHospital LIMIT 1"),
                                 {}, QStringLiteral("Medic_GetRVUPts"));
    if (rs.isEmpty()) return Recordset({QStringLiteral("Amount")});
    return Recordset({QStringLiteral("Amount")},
                     {{rs.money(QStringLiteral("PCF")).times(fmt::leadingNumber(a.text(0))).toDouble()}});
}

}  // namespace

void registerComputation(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_CaseRateComputation_New"), Medic_CaseRateComputation_New);
    r.add(QStringLiteral("Medic_CaseRateComputation_New_SecondCase"), Medic_CaseRateComputation_New_SecondCase);
    r.add(QStringLiteral("Medic_GetMemberCaseType"), Medic_GetMemberCaseType);
    r.add(QStringLiteral("Medic_GetAutomaticRUVPoint"), Medic_GetAutomaticRUVPoint);
    r.add(QStringLiteral("Medic_GetRVUPts"), Medic_GetRVUPts);
}

}  // namespace database::procedures
