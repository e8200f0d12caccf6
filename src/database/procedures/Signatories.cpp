// Procedures of the signatory file. Table: Medicare.tbMedSignatory.
#include "Connection.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The signatories by code: Name, Official Capacity, Status ("X" when active), Code, TransSig ("X"
// when the transmittal signatory).
Recordset Medic_SignatoryList(Connection& c, const ProcArgs&) {
    return c.query(
        QStringLiteral("SELECT COALESCE(Name, '') AS \"Name\", COALESCE(Capacity, '') AS \"Official Capacity\", "
                       "CASE WHEN isActive = 1 THEN 'X' ELSE '' END AS \"Status\", Code AS \"Code\", "
                       "CASE WHEN isTransmittal = 1 THEN 'X' ELSE '' END AS \"TransSig\" "
                       "FROM Medicare.tbMedSignatory ORDER BY Code"),
        {}, QStringLiteral("Medic_SignatoryList"));
}

// A new signatory: name, capacity, code, transmittal flag; active from the start.
Recordset Medic_SignatoryAdd(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("INSERT INTO Medicare.tbMedSignatory (Code, Name, Capacity, isActive, isTransmittal, "
                             "isCurrent) VALUES (?, ?, ?, 1, ?, 0)"),
              {a.integer(2), a.text(0), a.text(1), a.flag(3) ? 1 : 0}, QStringLiteral("Medic_SignatoryAdd"));
    return Recordset();
}

// name, capacity, code, active flag, transmittal flag.
Recordset Medic_SignatoryEdit(Connection& c, const ProcArgs& a) {
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedSignatory SET Name = ?, Capacity = ?, isActive = ?, isTransmittal = ? "
                       "WHERE Code = ?"),
        {a.text(0), a.text(1), a.flag(3) ? 1 : 0, a.flag(4) ? 1 : 0, a.integer(2)},
        QStringLiteral("Medic_SignatoryEdit"));
    return Recordset();
}

Recordset Medic_SignatoryDelete(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("DELETE FROM Medicare.tbMedSignatory WHERE Code = ?"), {a.integer(0)},
              QStringLiteral("Medic_SignatoryDelete"));
    return Recordset();
}

// The chosen signatory becomes the current one, and no other stays current (one statement).
Recordset Medic_SignatoryUpdate(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedSignatory SET isCurrent = CASE WHEN Code = ? THEN 1 ELSE 0 END"),
              {a.integer(0)}, QStringLiteral("Medic_SignatoryUpdate"));
    return Recordset();
}

// The signatories whose name begins with the text (any case), by name: Code, Name, Official Capacity.
// The field argument is accepted: the name is the only one searched.
Recordset Medic_LoadSignatory(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT Code AS \"Code\", COALESCE(Name, '') AS \"Name\", COALESCE(Capacity, '') AS "
                                  "\"Official Capacity\" FROM Medicare.tbMedSignatory WHERE UPPER(COALESCE(Name, '')) "
                                  "LIKE ? ORDER BY Name, Code"),
                   {a.text(0).trimmed().toUpper() + QLatin1Char('%')}, QStringLiteral("Medic_LoadSignatory"));
}

}  // namespace

void registerSignatories(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SignatoryList"), Medic_SignatoryList);
    r.add(QStringLiteral("Medic_SignatoryAdd"), Medic_SignatoryAdd);
    r.add(QStringLiteral("Medic_SignatoryEdit"), Medic_SignatoryEdit);
    r.add(QStringLiteral("Medic_SignatoryDelete"), Medic_SignatoryDelete);
    r.add(QStringLiteral("Medic_SignatoryUpdate"), Medic_SignatoryUpdate);
    r.add(QStringLiteral("Medic_LoadSignatory"), Medic_LoadSignatory);
}

}  // namespace database::procedures
