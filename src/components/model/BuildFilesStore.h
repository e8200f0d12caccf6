// The hospital's master files (build files): the PhilHealth classification of charge items.
#pragma once

#include "Library.h"
#include "Recordset.h"

namespace comp {

/// The charge items of one revenue centre with their PhilHealth classification (Build_File.tbcoMedicareItem,
/// rows of the centre).
class RevenueCentre {
public:
    explicit RevenueCentre(QString centre) : centre_(std::move(centre)) {}
    QString centre() const { return centre_; }

    /// The centre's items whose code or description begins with `text` (any case), by description, in
    /// twelve columns: Code, Description, M, NM, RB, PH, OT, OR, A, B, C, D; each flag column holds "X"
    /// or "". M/NM: Medicare or non-Medicare item; RB, PH, OT, OR: Medicare type 1 to 4; A to D: category.
    db::Recordset SearchItems(const QString& text) const;
    /// Marks the item a Medicare item and stores the classification code: "1" to "4" the type,
    /// "A" to "D" the category; an empty code changes only the mark. Another code is refused with
    /// db::DbError. An item the centre does not hold is left alone.
    void SaveMedicareType(const QString& itemCode, const QString& classCode) const;

private:
    QString centre_;
};

/// The master-files library: one object per revenue centre.
class BuildFilesStore : public Library {
public:
    BuildFilesStore();
    RevenueCentre& CTScan() { return ctScan_; }
    RevenueCentre& DrugsSupplies() { return drugsSupplies_; }
    RevenueCentre& HeartStation() { return heartStation_; }
    RevenueCentre& Laboratory() { return laboratory_; }
    RevenueCentre& NuclearMed() { return nuclearMed_; }
    RevenueCentre& PhysicalTherapy() { return physicalTherapy_; }
    RevenueCentre& Respiratory() { return respiratory_; }
    RevenueCentre& Xray() { return xray_; }
    RevenueCentre& Ultrasound() { return ultrasound_; }
    RevenueCentre& Others() { return others_; }
    RevenueCentre& RevenueCenters() { return revenueCenters_; }

private:
    RevenueCentre ctScan_, drugsSupplies_, heartStation_, laboratory_, nuclearMed_, physicalTherapy_, respiratory_,
        xray_, ultrasound_, others_, revenueCenters_;
};

}  // namespace comp
