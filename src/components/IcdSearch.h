// The ICD-10 code search.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace comp {

/// The ICD-10 code found or picked last.
struct IcdCode {
    QString ICDCode;
    QString Description;
};

/// The ICD-10 diagnosis code look-up; it works on the connection given with each call.
class IcdSearch {
public:
    virtual ~IcdSearch() = default;
    /// With a code: true when it is a known ICD-10 code of the category (blanks around it and case
    /// ignored); clsICD then holds the code as the master spells it and its description.
    /// With an empty code: shows the ICD-10 search ("frmICDSearch") and answers true when the clerk
    /// picked a code, which clsICD then holds. The only category is "Diagnosis" (any case); another
    /// answers false. A false answer leaves clsICD empty.
    virtual bool ValidateICDCode(const QString& code, const QString& category, db::Connection& connection);
    const IcdCode& clsICD() const { return icd_; }

private:
    bool load(const QString& code, db::Connection& connection);
    IcdCode icd_;
};

}  // namespace comp
