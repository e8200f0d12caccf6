// Registration of the case-rate computation screens.
#pragma once

namespace computation {

/// Registers frmMedComputationACR and its dialogs: frmLookUp, frmRecompute, frmDoctorsFee,
/// frmManualComputation, frmPHICAmountNew, frmMedSOAFooter.
void registerScreens();

}  // namespace computation
