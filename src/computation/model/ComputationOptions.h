// The client hospitals' variants of the computation screens, their dialogs and the computation form:
// read once from the client code into named switches; the screens and the form ask these, never the
// client's code. docs/computation.md.
#pragma once

#include <QString>

namespace computation {

/// One switch per variant, named by what it does; a default-made set is a hospital without variants.
struct ComputationOptions {
    // ---- the save
    bool emergencyVisits = false;         // an out-patient key with an ER record saves as a visit
    bool qualityObjective = false;        // the quality objective's line goes with the save
    bool doctorsDeletedFirst = false;     // Medic_DeleteDoctor runs before the doctors' fees are saved
    bool doctorBillLinesRemoved = false;  // the bill's doctor lines are removed; non-compensable items of anyone
    bool companyAccountsListed = false;   // a company account is one of the company list (else: a non-numeric one)
    bool tentativeMemberType = false;     // the tentative rows carry the member type and the maximize flag
    // ---- the grid and its amounts
    bool categoryAmountsFromProcedure = false;  // the insurer's column and case amount from the pricing procedure
    bool manualAllocation = false;        // manual allocation: the split-case grid, the saved amounts, the insurer's
                                          // column cleared by a case rate, save and print after the allocation
    bool roomAndBoardAllocation = false;  // the daily bill's room and board and its own manual allocation command
    bool seniorAllocation = false;        // "Allocate Actual" takes the place of "Allocate Over Case"
    bool allItemsDistribution = false;    // the distribution of the insurer's amount offers "All" and spreads freely
    bool saveAfterDistribution = false;   // an admission's compensable items enable Distribute, not Save and Print
    // ---- the opening's controls
    bool ordinaryCaseByDefault = true;       // the opening chooses case type A before the saved one
    bool caseRatePickKeepsCommands = false;  // a case rate chosen leaves Slashing, Save and Print as they were
    bool processingFrames = false;           // the processing frame, and the admission's credit memo and operation size
                                             // (shown on the all-case-rates screen, hidden on the dated rates' screen)
    bool packageBox = false;                 // the admission's Package box is shown
    bool packageBoxEnabled = false;          // the Package box is shown and enabled at the opening
    bool hbpsCommand = false;                // the HBPS command is shown
    // ---- the doctors' fees
    bool doctorFeeOnTop = false;           // the doctor's own fee (column 5) is billed on top of the insurer's share
    bool fixedDoctorTypeFees = false;      // a physician's or anesthesiologist's type writes its fixed fee
    bool unitsFeeNotWritten = false;       // the units' fee and the anesthesia fee are never written (admissions)
    bool visitUnitsFeeNotWritten = false;  // the same on a visit's grid
    bool billedDoctorFeesKept = false;     // the units' fee leaves the fees as billed (a visit: the billed rows)
    bool doctorFeeCeiling = false;         // the doctors' total is held against the case rates' fee
    bool doctorFeeCeilingOnLeave = false;  // also when an admission's doctor code is left, holding the save
    // ---- Parts III and IV
    bool partsByDistributedPackage = false;  // a distributed claim prints report 61, or 2 type 1 for package "4"
    bool distributedPartsPlain = false;      // the distribution's print keeps report 2 for a distributed claim

    bool operator==(const ComputationOptions&) const = default;
};

/// The computation's variants of the client code given: the one place that tests it.
ComputationOptions computationOptions(const QString& client);

/// The variants of the installation's client (g().ClientName), made once per client code.
const ComputationOptions& computationOptions();

}  // namespace computation
