// Procedures behind the maternity care package record of a claim: its read and its stamped save.
// Tables: Medicare.tbMedMaternity.
#include "ClaimKey.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Procedures.h"
#include "RecordStamp.h"
#include "Registration.h"
#include "Transaction.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

// The record's columns in the order of the save's arguments 2 to 32.
const QStringList& recordColumns() {
    static const QStringList columns{QStringLiteral("PrenatalDate"),
                                     QStringLiteral("PrenatalVitalSigns"),
                                     QStringLiteral("PrenatalAscertain"),
                                     QStringLiteral("MenstrualHistLMP"),
                                     QStringLiteral("MenarcheAge"),
                                     QStringLiteral("ObstetricHist"),
                                     QStringLiteral("ObstetricRisk"),
                                     QStringLiteral("MedSurgRisk"),
                                     QStringLiteral("AdmDiagnosis"),
                                     QStringLiteral("BenefitsAvailment"),
                                     QStringLiteral("ExpectedDeliveryDate"),
                                     QStringLiteral("VisitDate"),
                                     QStringLiteral("AOG"),
                                     QStringLiteral("Weight"),
                                     QStringLiteral("CR"),
                                     QStringLiteral("RR"),
                                     QStringLiteral("BP"),
                                     QStringLiteral("Temperature"),
                                     QStringLiteral("DeliveryDate"),
                                     QStringLiteral("ObstetricIndex"),
                                     QStringLiteral("AOGbyLMP"),
                                     QStringLiteral("DeliveryManner"),
                                     QStringLiteral("Presentation"),
                                     QStringLiteral("FetalOutcome"),
                                     QStringLiteral("Sex"),
                                     QStringLiteral("BirthWeight"),
                                     QStringLiteral("APGARScore"),
                                     QStringLiteral("PostpartumDate"),
                                     QStringLiteral("DCRDate"),
                                     QStringLiteral("PostpartumCare"),
                                     QStringLiteral("PospartumRemarks")};
    return columns;
}

// The indexes (0-based among the 31) of the date and date-and-time columns.
bool isDateColumn(int i) { return i == 0 || i == 3 || i == 10 || i == 18 || i == 27 || i == 28; }

// The claim's record: the columns of the record by name, and its ChangeStamp.
Recordset Medic_GetMaternityInfo(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT ") + recordColumns().join(QStringLiteral(", ")) +
                       QStringLiteral(", ChangeStamp FROM Medicare.tbMedMaternity WHERE IDNum = ?"),
                   {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetMaternityInfo"));
}

// Saves the record of a claim: argument 1 the key, 2 to 32 the record's values in record order (dates
// as date values, the rest as text), then the stamp the caller read the record with (-1: it had none)
// and the user. One transaction: a new record is made only when no other workstation made it
// meanwhile, and the record is written only while its stamp is the one read; otherwise the save is
// refused naming who saved it and when. Answers the new `ChangeStamp`.
Recordset Medic_SaveMaternity(Connection& c, const ProcArgs& a) {
    const QString caller = QStringLiteral("Medic_SaveMaternity");
    const QString key = claimkey::normalized(a.text(0));
    if (key.isEmpty())
        throw db::DbError(QStringLiteral("The maternity record has no claim: nothing was saved."), {}, {}, caller);
    const QStringList& columns = recordColumns();
    int stamp = a.isNull(32) ? -1 : a.integer(32, -1);
    const QString user = a.text(33).trimmed();
    db::Transaction t(c, caller);
    const auto refuse = [&] {
        const Recordset now = c.query(
            QStringLiteral("SELECT ChangedBy, ChangedAt FROM Medicare.tbMedMaternity WHERE IDNum = ?"), {key}, caller);
        // the screen keeps what was typed
        const database::stamps::RecordKind record{QStringLiteral("The maternity record of claim %1").arg(key),
                                                  QStringLiteral("changes"), QStringLiteral("the record")};
        if (now.isEmpty()) throw database::stamps::RecordChangedError(record, {}, {}, {}, true, caller);
        throw database::stamps::RecordChangedError(record, now.text(QStringLiteral("ChangedBy")).trimmed(), {},
                                                   now.dateTime(QStringLiteral("ChangedAt")), false, caller);
    };
    if (stamp < 0) {
        if (c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedMaternity"), {QStringLiteral("IDNum")},
                                         {QStringLiteral("IDNum")}),
                      {key}, caller) == 0)
            refuse();
        stamp = 0;
    }
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        sets << columns[i] + QStringLiteral(" = ?");
        values << (isDateColumn(i) ? dates::toDb(a.dateTime(i + 1)) : QVariant(a.text(i + 1)));
    }
    values << user << key << stamp;
    if (c.execute(QStringLiteral("UPDATE Medicare.tbMedMaternity SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(", ChangeStamp = ChangeStamp + 1, ChangedBy = ?, ChangedAt = ") +
                      c.dialect().serverNow() + QStringLiteral(" WHERE IDNum = ? AND ChangeStamp = ?"),
                  values, caller) == 0)
        refuse();
    t.commit();
    return Recordset({QStringLiteral("ChangeStamp")}, {{stamp + 1}});
}

}  // namespace

void registerMaternity(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_GetMaternityInfo"), Medic_GetMaternityInfo);
    r.add(QStringLiteral("Medic_SaveMaternity"), Medic_SaveMaternity);
}

}  // namespace database::procedures
