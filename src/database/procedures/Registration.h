// Registration of every procedures file of the program.
#pragma once

namespace db { class ProcedureRegistry; }

namespace database::procedures {

/// Each procedures file registers its own; registerAll calls them all.
void registerSettings(db::ProcedureRegistry& r);
// The registry class is only forward-declared here, which is enough for reference parameters; a
// source file that calls r.add needs the full class definition.
void registerMainWindow(db::ProcedureRegistry& r);
void registerUserRights(db::ProcedureRegistry& r);
void registerClaimEntry(db::ProcedureRegistry& r);
void registerLookups(db::ProcedureRegistry& r);
void registerPatientSearch(db::ProcedureRegistry& r);
void registerClaimActions(db::ProcedureRegistry& r);
void registerPrinting(db::ProcedureRegistry& r);
void registerMainCommands(db::ProcedureRegistry& r);
void registerEntry(db::ProcedureRegistry& r);
void registerDoctorDialogs(db::ProcedureRegistry& r);
void registerComputation(db::ProcedureRegistry& r);
void registerComputationSave(db::ProcedureRegistry& r);
void registerComputationOP(db::ProcedureRegistry& r);
void registerEntrySave(db::ProcedureRegistry& r);
// Adds five procedures by name: the Parts III and IV claim details, the statement-of-account
// header, the aging of receivables, the underpayment letter and the transmittals of a period.
void registerReports(db::ProcedureRegistry& r);
void registerElectronicClaims(db::ProcedureRegistry& r);
void registerTransmittal(db::ProcedureRegistry& r);
void registerTransmittalBatch(db::ProcedureRegistry& r);
void registerReports65to96(db::ProcedureRegistry& r);
void registerClaimForm2(db::ProcedureRegistry& r);
void registerComputationDialogs(db::ProcedureRegistry& r);
void registerReports25to64(db::ProcedureRegistry& r);
void registerClaimStatus(db::ProcedureRegistry& r);
void registerPrintingScreens(db::ProcedureRegistry& r);
void registerMasterFiles(db::ProcedureRegistry& r);
void registerBuildFiles(db::ProcedureRegistry& r);
void registerSignatories(db::ProcedureRegistry& r);

// Takes a registry that the caller owns and adds to it in place. A new register function needs a
// call in the body of registerAll as well as a declaration here: with the declaration alone the
// program still builds, but registerAll does not add its procedures.
void registerAll(db::ProcedureRegistry& r);

}  // namespace database::procedures
