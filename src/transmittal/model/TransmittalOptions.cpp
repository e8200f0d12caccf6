// The transmittal options of each client: the one place that reads the client code for them.
#include "TransmittalOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace transmittal {

TransmittalOptions transmittalOptions(const QString& client) {
    TransmittalOptions o;
    if (isClient(client, {"TANOK", "TUVO"})) o.counter = NumberCounter::Sequence;
    if (isClient(client, {"TIRB"})) o.counter = NumberCounter::ByPaymentKind;
    if (isClient(client, {"TANOK"})) o.numberFormat = NumberFormat::YearAndNext;
    if (isClient(client, {"TUVO"})) o.numberFormat = NumberFormat::ShortYearAndNext;
    o.emptyCounterGoesOn = isClient(client, {"TUVO"});
    o.dayWithManyNumbersMarksOnly = !isClient(client, {"KAJEL"});
    o.caseTypes = isClient(client, {"RAVO", "PEL"});
    o.memberCategories = isClient(client, {"ZUH"});
    o.hemoVoluntary = isClient(client, {"RAVO"});
    o.stagedListByTypeAndTracking = isClient(client, {"RAVO"});
    o.firstTenStaged = isClient(client, {"PEL", "TIRB"});
    o.allTherapyKinds = isClient(client, {"XEB"});
    o.patientViewsChooseOther = isClient(client, {"XEB"});
    o.therapyAcrossMemberTypes = isClient(client, {"TANOK"});
    o.letterNamesTherapy = isClient(client, {"TANOK"});
    o.forTransmittalList = !isClient(client, {"YUNE"});
    o.picksStagedOnListClose = isClient(client, {"RAVO"});
    o.picksCheckCaseTypeGroup = isClient(client, {"PEL"});
    o.claimDetailColumns = isClient(client, {"DORV"});
    o.receivedDateOnTransmitted = isClient(client, {"XEB"});
    o.qualityObjectiveTrail = isClient(client, {"XEB"});
    return o;
}

const TransmittalOptions& transmittalOptions() { return optionsForClient<TransmittalOptions>(&transmittalOptions); }

}  // namespace transmittal
