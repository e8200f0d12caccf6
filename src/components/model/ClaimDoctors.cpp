// The claim store's doctor lists: loading the claim's doctor rows and writing them through the shared doctor rule.
#include "ClaimDoctors.h"

#include "ClaimDoctorsData.h"
#include "Connection.h"
#include "procedures/ClaimEntry.h"

namespace comp {

namespace cdb = database::claimentry;

void ClaimDoctorList::Add(int n, const QString& code, const QString& name, const QString& services,
                          const QDate& datePerformed, Money actualPF, Money philHealthPF, Money patientPF,
                          const QString& detail1, const QString& detail2) {
    // The place's loadedCode_ and storedDate_ are left alone, so a doctor entered over an opened
    // one differs from loadedCode_ and save() takes it as a new doctor, not as one another writer
    // removed.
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

void ClaimDoctorList::loadRow(const QString& code, int rank, const QString& name, const QString& services,
                              const QDate& date, Money actual, Money philHealth, Money patient, const QString& detail1,
                              const QString& detail2, const QDate& surgeonDate) {
    // A rank below 1 starts at place 1. A place counts as taken only when a stored row filled it,
    // so blank places made by growth stay free: two rows of rank 3 go to places 3 and 4, and a
    // later row of rank 1 still gets place 1.
    int slot = rank < 1 ? 1 : rank;
    while (slot <= Count() && !Item(slot).loadedCode_.isEmpty()) ++slot;
    Add(slot, code, name, services, date, actual, philHealth, patient, detail1, detail2);
    ClaimDoctorItem& item = Item(slot);
    item.loadedCode_ = code.trimmed();
    item.storedDate_ = surgeonDate;
}

void ClaimDoctorList::settle(const Saved& saved) {
    int last = 0;
    for (int n = 1; n <= Count(); ++n) {
        ClaimDoctorItem& item = Item(n);
        // save() writes a doctor listed twice under the later type only. With the same surgeon in
        // places 1 and 2 the set holds S2 but not S, so place 1 is blanked here and place 2 stays.
        if (!saved.types.contains(typeOf(n))) {
            item = ClaimDoctorItem();
            continue;
        }
        item.code_ = item.code_.trimmed();
        // The written row now counts as the one this item was opened with, so a later save() can
        // tell when another writer has removed it in between.
        item.loadedCode_ = item.code_;
        if (kind_ == QLatin1String("S")) item.storedDate_ = item.date_;
        // Only null texts are filled in; a text that is empty but not null stays as written. A
        // code without a master entry gets three null texts, which keeps the index valid.
        const QStringList master = saved.master.value(item.code_, QStringList{QString(), QString(), QString()});
        for (auto [value, i] : {std::pair{&item.name_, 0}, std::pair{&item.detail1_, 1}, std::pair{&item.detail2_, 2}})
            if (value->isNull()) *value = master[i];
        last = n;
    }
    truncate(last);
}

void ClaimDoctorsRecord::clear() {
    physicians_.clear();
    surgeons_.clear();
    anesthesiologists_.clear();
}

void ClaimDoctorsRecord::load(db::Connection& c, const QString& idNum) {
    clear();
    for (const database::claimdoctors::ClaimDoctor& d : database::claimdoctors::claimDoctors(c, idNum)) {
        const QString kind = cdb::doctorKind(d.type);
        ClaimDoctorList* list = kind == QLatin1String("P")   ? &physicians_
                                : kind == QLatin1String("S") ? &surgeons_
                                : kind == QLatin1String("A") ? &anesthesiologists_
                                                             : nullptr;
        if (!list) continue;
        list->loadRow(d.code, cdb::doctorRank(d.type), d.name, d.services, d.datePerformed, d.actualPF, d.philHealthPF,
                      d.patientPF, d.phicNumber, d.tinNumber, d.surgeonOperationDate);
    }
}

ClaimDoctorList::Saved ClaimDoctorsRecord::save(db::Connection& c, const QString& idNum) const {
    const QHash<QString, QString> stored = cdb::doctorTypes(c, idNum);
    // the row of each doctor the lists hold; a doctor in two places is written in the later one
    QStringList codes;
    QHash<QString, cdb::DoctorRow> rows;
    for (const ClaimDoctorList* list : {&physicians_, &surgeons_, &anesthesiologists_}) {
        const QString& kind = list->kind();
        // the order numbers of the doctor-order dialog: physician, surgeon, anesthesiologist 1, then 2, 3, 4
        const int base = kind == QLatin1String("P") ? 1 : kind == QLatin1String("S") ? 2 : 3;
        for (int n = 1; n <= list->Count(); ++n) {
            const ClaimDoctorItem& item = list->Item(n);
            const QString code = item.code_.trimmed();
            if (code.isEmpty()) continue;
            // opened with this doctor and the row is gone: another writer removed the doctor
            if (item.loadedCode_ == code && !stored.contains(code)) continue;
            cdb::DoctorRow row;
            row.code = code;
            row.type = list->typeOf(n);
            row.rankKnown = true;
            // The kinds interleave in steps of three: the second surgeon gets 2 + 3 = 5, the third
            // anesthesiologist 3 + 6 = 9.
            row.order = base + 3 * (n - 1);
            row.services = item.services_;
            row.datePerformed = item.date_;
            row.actualPF = item.actual_;
            row.philHealthPF = item.philHealth_;
            row.patientPF = item.patient_;
            row.name = item.name_;
            row.phicNumber = item.detail1_;
            row.tinNumber = item.detail2_;
            if (kind == QLatin1String("S")) row.surgeonOperationDate = item.date_;
            // The code is noted once, at its first place, while the insert replaces any earlier
            // row, which is how the later place wins.
            if (!rows.contains(code)) codes << code;
            rows.insert(code, row);
        }
    }
    // the claim's other physicians, surgeons and anesthesiologists leave it; other kinds are not the store's
    QStringList gone;
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QString kind = cdb::doctorKind(it.value());
        const bool ours = kind == QLatin1String("P") || kind == QLatin1String("S") || kind == QLatin1String("A");
        // A stored doctor whose item was blanked or replaced has no row here and is deleted; one
        // that only moved to another place or kind has a row and is rewritten below.
        if (ours && !rows.contains(it.key())) gone << it.key();
    }
    // Hash iteration has no fixed order; sorting gives the deletes a repeatable one.
    gone.sort();
    cdb::deleteDoctors(c, idNum, gone);
    ClaimDoctorList::Saved saved;
    QStringList withoutDetails;
    for (const QString& code : codes) {
        const cdb::DoctorRow& row = rows[code];
        cdb::saveDoctor(c, idNum, row);
        saved.types.insert(row.type);
        // Every row was given these three fields in the loop above, so they can be dereferenced
        // here without a check.
        if (row.name->isNull() || row.phicNumber->isNull() || row.tinNumber->isNull()) withoutDetails << code;
    }
    // a doctor written without a name or a detail answers the doctor master's (read only then)
    saved.master = cdb::doctorMasterDetails(c, withoutDetails);
    return saved;
}

void ClaimDoctorsRecord::settle(const ClaimDoctorList::Saved& saved) {
    // One set of types serves all three lists because each type code starts with the kind of its
    // list.
    physicians_.settle(saved);
    surgeons_.settle(saved);
    anesthesiologists_.settle(saved);
}

}  // namespace comp
