// The claim store's doctor lists: loading the claim's doctor rows and writing them through the shared doctor rule.
#include "ClaimDoctors.h"

#include "Connection.h"
#include "procedures/ClaimEntry.h"

namespace comp {

namespace cdb = database::claimentry;

// Keeps a claim's doctors in three lists, of kind P, S and A, and moves them between memory and
// Medicare.tbMedDoctors. Loading picks the list by the row's kind and the slot by its rank; saving
// derives type and order number from the slot again. Add leaves loadedCode_ alone, and that is how
// save can later tell a replaced doctor from an unchanged one.
void ClaimDoctorList::Add(int n, const QString& code, const QString& name, const QString& services, const QDate& datePerformed,
                          Money actualPF, Money philHealthPF, Money patientPF, const QString& detail1, const QString& detail2) {
    ClaimDoctorItem& item = place(n);
    item.code_ = code;
    item.name_ = name;
    item.services_ = services;
    item.date_ = datePerformed;
    item.actual_ = actualPF;
    item.philHealth_ = philHealthPF;
    item.patient_ = patientPF;
    item.detail1_ = detail1;
    item.detail2_ = detail2;
}

void ClaimDoctorList::loadRow(const QString& code, int rank, const QString& name, const QString& services, const QDate& date,
                              Money actual, Money philHealth, Money patient, const QString& detail1, const QString& detail2,
                              const QDate& surgeonDate) {
    // A rank below 1 counts as 1, and slots already filled by a loaded row are passed over, so no
    // row overwrites another: two rows of rank 1 land in slots 1 and 2.
    int slot = rank < 1 ? 1 : rank;
    while (slot <= Count() && !Item(slot).loadedCode_.isEmpty()) ++slot;
    Add(slot, code, name, services, date, actual, philHealth, patient, detail1, detail2);
    ClaimDoctorItem& item = Item(slot);
    // Marks the slot as taken for the next loadRow and names the stored row it came from. Trimmed
    // because save compares it with a trimmed code.
    item.loadedCode_ = code.trimmed();
    item.storedDate_ = surgeonDate;
}

void ClaimDoctorList::save(db::Connection& c, const QString& idNum, const QSet<QString>& held) const {
    // the order numbers of the doctor-order dialog: physician, surgeon, anesthesiologist 1, then 2, 3, 4
    const int base = kind_ == QLatin1String("P") ? 1 : kind_ == QLatin1String("S") ? 2 : 3;
    for (int n = 1; n <= Count(); ++n) {
        const ClaimDoctorItem& item = Item(n);
        const QString code = item.code_.trimmed();
        const QString& loaded = item.loadedCode_;
        // The slot was loaded with another doctor and now holds a new code or none, so the old row
        // has to go, unless that doctor still stands in some slot of the three lists.
        if (!loaded.isEmpty() && loaded != code && !held.contains(loaded)) {
            const std::optional<QString> type = cdb::doctorType(c, idNum, loaded);
            // The type is read afresh, so a row that is gone or now has another kind is left
            // alone.
            if (type && cdb::doctorKind(*type) == kind_) cdb::deleteDoctor(c, idNum, loaded);
        }
        // A blank slot writes nothing but still counts: with slot 1 blank, the physician in slot 2
        // is stored as "P2" with order 4.
        if (code.isEmpty()) continue;
        // opened with this doctor and the row is gone: another writer removed the doctor
        if (loaded == code && !cdb::doctorType(c, idNum, code)) continue;
        cdb::DoctorRow row;
        row.code = code;
        // The first slot has the bare kind, later ones add their number: "S", "S2", "S3".
        row.type = n == 1 ? kind_ : kind_ + QString::number(n);
        row.rankKnown = true;
        // Steps of 3 interleave the lists without clashes: physicians get 1, 4, 7, surgeons 2, 5,
        // 8 and anesthesiologists 3, 6, 9.
        row.order = base + 3 * (n - 1);
        row.services = item.services_;
        row.datePerformed = item.date_;
        row.actualPF = item.actual_;
        row.philHealthPF = item.philHealth_;
        row.patientPF = item.patient_;
        row.name = item.name_;
        row.phicNumber = item.detail1_;
        row.tinNumber = item.detail2_;
        if (kind_ == QLatin1String("S")) row.surgeonOperationDate = item.date_;
        cdb::saveDoctor(c, idNum, row);
    }
}

void ClaimDoctorsRecord::clear() {
    physicians_.clear();
    surgeons_.clear();
    anesthesiologists_.clear();
}

void ClaimDoctorsRecord::load(db::Connection& c, const QString& idNum) {
    clear();
    // Name and numbers stored with the claim win over the doctor master, and the outer join keeps
    // doctors the master lacks. The sort order matters: of two rows with the same rank, the first
    // gets the lower slot.
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT d.DocCode, d.DocType, d.ServicePerformed, d.DatePerformed, d.ActualPF, d.MedicarePF, d.PatientPF, "
                       "COALESCE(d.DoctorName, m.DoctorName) AS DoctorName, COALESCE(d.PHICNumber, m.PhilHealthNum) AS PHICNumber, "
                       "COALESCE(d.TinNumber, m.TinNumber) AS TinNumber, d.SurgeonOperationDate "
                       "FROM Medicare.tbMedDoctors d LEFT OUTER JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
                       "WHERE d.IDNum = ? ORDER BY COALESCE(d.OrderNum, 0), d.DocCode"),
        {idNum}, QStringLiteral("ClaimLibrary.OpenClaim doctors"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        auto col = [&](const char* name) { return rs.at(r, QLatin1String(name)); };
        const QString type = db::Recordset::toText(col("DocType"));
        const QString kind = cdb::doctorKind(type);
        ClaimDoctorList* list = kind == QLatin1String("P")   ? &physicians_
                                : kind == QLatin1String("S") ? &surgeons_
                                : kind == QLatin1String("A") ? &anesthesiologists_
                                                             : nullptr;
        // A row of another kind enters no list, so save has no loadedCode_ for it to delete.
        if (!list) continue;
        list->loadRow(db::Recordset::toText(col("DocCode")), cdb::doctorRank(type), db::Recordset::toText(col("DoctorName")),
                      db::Recordset::toText(col("ServicePerformed")), db::Recordset::toDateTime(col("DatePerformed")).date(),
                      Money::fromVariant(col("ActualPF")), Money::fromVariant(col("MedicarePF")),
                      Money::fromVariant(col("PatientPF")), db::Recordset::toText(col("PHICNumber")),
                      db::Recordset::toText(col("TinNumber")), db::Recordset::toDateTime(col("SurgeonOperationDate")).date());
    }
}

void ClaimDoctorsRecord::save(db::Connection& c, const QString& idNum) const {
    // Collected from all three lists before the first is saved. Otherwise a doctor moved from
    // physicians to surgeons would have the row deleted by the physicians' save before the
    // surgeons' save reached it.
    QSet<QString> held;
    for (const ClaimDoctorList* list : {&physicians_, &surgeons_, &anesthesiologists_})
        for (int n = 1; n <= list->Count(); ++n)
            if (const QString code = list->Item(n).ClaimDoctorCode().trimmed(); !code.isEmpty()) held.insert(code);
    physicians_.save(c, idNum, held);
    surgeons_.save(c, idNum, held);
    anesthesiologists_.save(c, idNum, held);
}

}  // namespace comp
