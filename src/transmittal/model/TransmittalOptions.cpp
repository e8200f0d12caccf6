// The transmittal options of each client: the one place that reads the client code for them.
#include "TransmittalOptions.h"

#include "ClientOptions.h"

namespace transmittal {

// Starts from the defaults in TransmittalOptions and overrides them by client code, so a client in
// none of these lists keeps the defaults except where a test is negated. A client may stand in
// several lists, and its options then add up.
TransmittalOptions transmittalOptions(const QString& client) {
    TransmittalOptions o;
    if (clientIn(client, {"TANOK", "TUVO"})) o.counter = NumberCounter::Sequence;
    if (clientIn(client, {"TIRB"})) o.counter = NumberCounter::ByPaymentKind;
    // TANOK also has the Sequence counter: with 41 stored in 2024, takeNumber gives "2024-42" and
    // stores 42.
    if (clientIn(client, {"TANOK"})) o.numberFormat = NumberFormat::YearAndNext;
    if (clientIn(client, {"TUVO"})) o.numberFormat = NumberFormat::ShortYearAndNext;
    o.emptyCounterGoesOn = clientIn(client, {"TUVO"});
    // Negated: the client listed is the exception, and an unknown code gets true.
    o.dayWithManyNumbersMarksOnly = !clientIn(client, {"KAJEL"});
    o.caseTypes = clientIn(client, {"RAVO", "PEL"});
    o.memberCategories = clientIn(client, {"ZUH"});
    o.hemoVoluntary = clientIn(client, {"RAVO"});
    o.stagedListByTypeAndTracking = clientIn(client, {"RAVO"});
    o.firstTenStaged = clientIn(client, {"PEL", "TIRB"});
    o.allTherapyKinds = clientIn(client, {"XEB"});
    o.patientViewsChooseOther = clientIn(client, {"XEB"});
    o.therapyAcrossMemberTypes = clientIn(client, {"TANOK"});
    o.letterNamesTherapy = clientIn(client, {"TANOK"});
    o.forTransmittalList = !clientIn(client, {"YUNE"});
    o.picksStagedOnListClose = clientIn(client, {"RAVO"});
    o.picksCheckCaseTypeGroup = clientIn(client, {"PEL"});
    o.claimDetailColumns = clientIn(client, {"DORV"});
    o.receivedDateOnTransmitted = clientIn(client, {"XEB"});
    o.qualityObjectiveTrail = clientIn(client, {"XEB"});
    return o;
}

// The parameter type of optionsOfClient picks the overload that takes a client code.
const TransmittalOptions& transmittalOptions() { return optionsOfClient<TransmittalOptions>(&transmittalOptions); }

}  // namespace transmittal
