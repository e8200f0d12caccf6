// Procedures of the out-patient case-rate computation: the visit's closed-bill check answers as the
// admission's (the claim key picks the visit table); the days since the patient's last earlier visit;
// the patient's earlier computed visits. Tables: Patient_Data.tbOutPatient, Medicare.tbMedActual.
#include "Connection.h"
#include "Formats.h"
#include "Money.h"
#include "Procedures.h"
#include "Recordset.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// BillingDate (the visit's discharge, NULL while open) and ServerDate less the filing period.
Recordset Medic_GetBillingDateAndSysDateOP(Connection& c, const ProcArgs& a) {
    return c.call(QStringLiteral("Medic_GetBillingDateAndSysDate"), a.values());
}

// Days between the patient's last earlier out-patient visit and this visit (hospital number, visit
// number): `DaysDiffer` from the latest earlier visit date to the visit's date; no row without one.
Recordset Medic_GetOPConfinedDaysDiffer(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetOPConfinedDaysDiffer");
    const Recordset self = c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                   {a.text(1).trimmed()}, caller);
    if (self.isEmpty() || self.isNull(QStringLiteral("AdmDate"))) return Recordset({QStringLiteral("DaysDiffer")});
    const QDateTime visited = self.dateTime(QStringLiteral("AdmDate"));
    const Recordset last = c.query(
        QStringLiteral("SELECT MAX(AdmDate) AS AdmDate FROM Patient_Data.tbOutPatient WHERE HospNum = ? AND IDNum <> ? "
                       "AND AdmDate < ?"),
        {a.text(0).trimmed(), a.text(1).trimmed(), visited}, caller);
    if (last.isEmpty() || last.isNull(QStringLiteral("AdmDate"))) return Recordset({QStringLiteral("DaysDiffer")});
    return Recordset({QStringLiteral("DaysDiffer")},
                     {{int(last.dateTime(QStringLiteral("AdmDate")).date().daysTo(visited.date()))}});
}

// The patient's other visits with a saved computation (hospital number, visit number), registered in
// the visit's year or in the 90 days before it, by date: IDNum, Confinement (the visit's date), Room
// ("OPD"), Drugs, Others, OR (the insurer's shares), Days (from that visit to this one), Type (the
// case type). No row without the visit's own date.
Recordset Medic_GetBenefitsListOP(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_GetBenefitsListOP");
    Recordset out({QStringLiteral("IDNum"), QStringLiteral("Confinement"), QStringLiteral("Room"),
                   QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR"), QStringLiteral("Days"),
                   QStringLiteral("Type")});
    const Recordset self = c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                   {a.text(1).trimmed()}, caller);
    if (self.isEmpty() || self.isNull(QStringLiteral("AdmDate"))) return out;
    const QDate visited = self.dateTime(QStringLiteral("AdmDate")).date();
    const QDate from = std::min(QDate(visited.year(), 1, 1), visited.addDays(-90));
    const Recordset rs =
        c.query(QStringLiteral("SELECT a.IDNum, a.AdmDate, m.MedDrug, m.MedOthers, m.MedOR, m.CaseType "
                               "FROM Patient_Data.tbOutPatient a JOIN Medicare.tbMedActual m ON m.IDNum = a.IDNum "
                               "WHERE a.HospNum = ? AND a.IDNum <> ? AND a.AdmDate >= ? AND a.AdmDate < ? "
                               "ORDER BY a.AdmDate, a.IDNum"),
                {a.text(0).trimmed(), a.text(1).trimmed(), from.startOfDay(), visited.addDays(1).startOfDay()}, caller);
    for (int i = 0; i < rs.rowCount(); ++i) {
        const QDate date = Recordset::toDateTime(rs.at(i, 1)).date();
        QVariantList row{Recordset::toText(rs.at(i, 0)), dates::text(date), QStringLiteral("OPD")};
        for (int col = 2; col <= 4; ++col)
            row << (rs.at(i, col).isNull() ? QString() : fmt::plain(Money::fromVariant(rs.at(i, col))));
        row << QString::number(date.daysTo(visited)) << Recordset::toText(rs.at(i, 5)).trimmed();
        out.appendRow(row);
    }
    return out;
}

}  // namespace

void registerComputationOP(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetBillingDateAndSysDateOP"), Medic_GetBillingDateAndSysDateOP);
    r.add(QStringLiteral("Medic_GetOPConfinedDaysDiffer"), Medic_GetOPConfinedDaysDiffer);
    r.add(QStringLiteral("Medic_GetBenefitsListOP"), Medic_GetBenefitsListOP);
}

}  // namespace database::procedures
