// Registration of the claim entry screens.
#pragma once

namespace entry {
/// Registers frmEntryACR, frmEntry and the dialogs other screens open by name: frmMedType, frmDiagnosis,
/// frmProcedures, frmDoctorType, frmDoctorServices.
void registerScreens();
}  // namespace entry
