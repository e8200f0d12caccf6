// Registration of the member-record screens.
#pragma once

namespace members {
/// Registers frmForm1Entry, frmListOtherHospital, ClaimForm5, frmMaternity, frmDeleteMember,
/// frmMemberAccount and frmPatientAccount.
void registerScreens();
}  // namespace members
