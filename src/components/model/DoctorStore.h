// Doctor records of the hospital's master files.
#pragma once

#include "Library.h"

namespace comp {

/// Doctor records of the hospital's doctor master file. LoadDoctor makes a doctor the loaded one;
/// the Loaded... members then answer for it.
class DoctorStore : public Library {
public:
    /// Loads the doctor of that code (blanks around it ignored, any case). True when the doctor exists;
    /// false for an unknown or empty code, and the Loaded... members are then empty, so that nothing
    /// of the doctor loaded before is taken for another.
    bool LoadDoctor(const QString& code);
    /// The doctor's code as the master file spells it.
    QString LoadedDoctorCode() const { return code_; }
    QString LoadedDoctorName() const { return name_; }
    /// Tax identification number.
    QString LoadedDoctorTinNumber() const { return tin_; }
    /// PhilHealth accreditation number.
    QString LoadedDoctorPHICNumber() const { return phic_; }

private:
    QString code_, name_, tin_, phic_;
};

}  // namespace comp
