// Procedures behind the main window's print commands.
// Tables: Medicare.tbMedActual, Medicare.tbMedDoctors (read).
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

// The claim's saved totals for Parts III and IV: the insurer's share of the hospital charges
// (`TotalMedicare`, the four categories of the saved computation) and of the doctors' fees
// (`TotalPF`); no row when the claim has no saved computation.
db::Recordset Medic_GetDeductionAndPF(db::Connection& c, const db::ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
            "COALESCE(a.MedOR, 0) AS TotalMedicare, "
            "(SELECT COALESCE(SUM(d.MedicarePF), 0) FROM Medicare.tbMedDoctors d WHERE d.IDNum = a.IDNum) AS TotalPF "
            "FROM Medicare.tbMedActual a WHERE a.IDNum = ?"),
        {a.text(0).trimmed()}, QStringLiteral("Medic_GetDeductionAndPF"));
}

}  // namespace

void registerMainCommands(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetDeductionAndPF"), Medic_GetDeductionAndPF);
}

}  // namespace database::procedures
