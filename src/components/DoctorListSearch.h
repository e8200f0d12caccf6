// The doctor search window.
#pragma once

#include "Library.h"

namespace comp {

/// The doctor search window ("frmDoctorSearch").
class DoctorListSearch : public Library {
public:
    /// Shows the doctor search started on `text`; answers the code of the doctor picked, "" when cancelled.
    QString SearchDoctor(const QString& text);
};

}  // namespace comp
