// The claim store's hospital record: the hospital's own name, address, accreditation, beds and category.
#pragma once

#include <QString>

namespace comp {

/// The hospital record the claim forms print, read from the hospital settings row
/// (`Medicare.tbMedHospital`) at its first use. The hospital-information screen saves the row
/// itself and then sets the record's texts, which hold from then on. It does not depend on an
/// open claim. The address parts are read from the one address text: "street, [line 2, ]
/// municipality, province[ zip code]", parts separated by commas, a zip code of four digits at the end.
class ClaimHospitalRecord {
public:
    QString HospitalInfoName() const { return load().name; }
    void setHospitalInfoName(const QString& v) { edit().name = v; }
    QString HospitalInfoAddress() const { return load().address; }
    void setHospitalInfoAddress(const QString& v) { edit().address = v; }
    QString HospitalInfoAccreditationNo() const { return load().accreditation; }
    void setHospitalInfoAccreditationNo(const QString& v) { edit().accreditation = v; }
    QString HospitalInfoBeds() const { return load().beds; }
    void setHospitalInfoBeds(const QString& v) { edit().beds = v; }
    /// "1" primary, "2" secondary, "3" tertiary.
    QString HospitalInfoCategory() const { return load().category; }
    void setHospitalInfoCategory(const QString& v) { edit().category = v; }

    QString HospitalInfoStreet() const { return part(Street); }
    QString HospitalInfoAddressLine2() const { return part(Line2); }
    QString HospitalInfoMunicipality() const { return part(Municipality); }
    QString HospitalInfoProvince() const { return part(Province); }
    QString HospitalInfoZipCode() const { return part(ZipCode); }

private:
    struct Texts {
        QString name, address, accreditation, beds, category;
    };
    enum Part { Street, Line2, Municipality, Province, ZipCode };
    const Texts& load() const;
    Texts& edit() {
        load();
        return texts_;
    }
    QString part(Part p) const;

    mutable bool loaded_ = false;
    mutable Texts texts_;
};

}  // namespace comp
