// The computation's variants of each client hospital: the option factory.
#include "ComputationOptions.h"

#include "ClientOptions.h"

namespace computation {

// Tests the client code against one short list per switch and returns the filled set by value. The
// lists are independent, so one client can turn on several variants. A code found in none of them
// keeps the struct's own defaults, because the single negated test, ordinaryCaseByDefault, then
// gives true.
ComputationOptions computationOptions(const QString& client) {
    const auto in = [&client](std::initializer_list<const char*> codes) { return clientIn(client, codes); };
    ComputationOptions o;
    // the save
    o.emergencyVisits = in({"RAVO"});
    o.qualityObjective = in({"XEB"});
    o.doctorsDeletedFirst = in({"ZEH"});
    o.doctorBillLinesRemoved = in({"TUVO"});
    o.companyAccountsListed = in({"VULK"});
    o.tentativeMemberType = in({"ZUH"});
    // the grid and its amounts
    o.categoryAmountsFromProcedure = in({"YV"});
    o.manualAllocation = in({"ZUH"});
    o.roomAndBoardAllocation = in({"TUVO"});
    o.seniorAllocation = in({"WAM"});
    o.allItemsDistribution = in({"TUVO"});
    o.saveAfterDistribution = in({"TUVO"});
    // the opening's controls
    o.ordinaryCaseByDefault = !in({"XEB"});
    o.caseRatePickKeepsCommands = in({"RAVO"});
    o.processingFrames = in({"RAVO"});
    o.packageBox = in({"XEB", "VULK"});
    o.packageBoxEnabled = in({"VULK"});
    o.hbpsCommand = in({"NARP"});
    // the doctors' fees
    o.doctorFeeOnTop = in({"FARNEB"});
    o.fixedDoctorTypeFees = in({"FARNEB"});
    o.unitsFeeNotWritten = in({"ZUH", "FARNEB"});
    // ZUH leaves out the units' fee on admissions only, FARNEB on visits as well.
    o.visitUnitsFeeNotWritten = in({"FARNEB"});
    o.billedDoctorFeesKept = in({"XEB"});
    o.doctorFeeCeiling = in({"VORN", "TOSKA"});
    o.doctorFeeCeilingOnLeave = in({"TOSKA"});
    // Parts III and IV
    o.partsByDistributedPackage = in({"TUVO"});
    o.distributedPartsPlain = in({"TANOK"});
    return o;
}

// Two functions share this name, so the parameter type of optionsOfClient picks which address is
// taken: the overload that receives the client code.
const ComputationOptions& computationOptions() { return optionsOfClient<ComputationOptions>(&computationOptions); }

}  // namespace computation
