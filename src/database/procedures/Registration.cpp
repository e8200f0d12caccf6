// The list of procedures files.
#include "Registration.h"

namespace database::procedures {

// Fills the one registry it is given by passing the same reference to each register function in
// turn, so an exception from one leaves the later groups unregistered.
void registerAll(db::ProcedureRegistry& r) {
    registerSettings(r);
    registerMainWindow(r);
    registerUserRights(r);
    registerClaimEntry(r);
    registerLookups(r);
    registerPatientSearch(r);
    registerClaimActions(r);
    registerPrinting(r);
    registerMainCommands(r);
    registerEntry(r);
    registerDoctorDialogs(r);
    registerComputation(r);
    registerComputationSave(r);
    registerComputationOP(r);
    registerEntrySave(r);
    // Its handlers sit in an unnamed namespace, so other files can reach them only through the
    // entries this call adds.
    registerReports(r);
    registerElectronicClaims(r);
    registerTransmittal(r);
    registerTransmittalBatch(r);
    registerReports65to96(r);
    registerClaimForm2(r);
    registerComputationDialogs(r);
    registerReports25to64(r);
    registerClaimStatus(r);
    registerPrintingScreens(r);
    registerMasterFiles(r);
    registerBuildFiles(r);
    registerSignatories(r);
}

}  // namespace database::procedures
