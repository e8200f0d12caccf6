// Claim Form 4 entry object.
#include "SharedClasses.h"

#include "Components.h"
#include "ScreenHost.h"

namespace comp {

// Hands out the program's global current user and opens the Claim Form 4 entry window on the
// values set in the entry object.
CurrentUserComponent& SharedClasses::VelquaUser() const { return ::CurrentUser(); }

void Cf4Entry::showEntry() {
    // A modeless window leaves the other windows usable while it is open.
    ui::screens().open(QStringLiteral("frmCF4Entry"),
                       {{QStringLiteral("IdNum"), IdNum},
                        {QStringLiteral("StationID"), StationID},
                        {QStringLiteral("Title"), Title},
                        {QStringLiteral("EmployeeCode"), EmployeeCode}},
                       nonmodal ? ui::Modality::Modeless : ui::Modality::Modal);
}

}  // namespace comp
