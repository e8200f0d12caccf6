// What differs between the hospitals in transmittals, claim status and the transmittal numbers: read
// once from the client code into named options, which the screens and the rules ask.
#pragma once

#include <QString>

namespace transmittal {

/// The counter a transmittal number is taken from.
enum class NumberCounter {
    Common,         // TransNum, or RefiledNum for a refiled transmittal
    Sequence,       // one sequence for every transmittal
    ByPaymentKind,  // the Fee For Service or the Case Rate counter as chosen (neither chosen: no number)
};

/// How a taken number reads.
enum class NumberFormat {
    Counter,           // the counter's value as it stands
    YearAndNext,       // "2024-" and the counter plus one; the counter's year follows the server's
    ShortYearAndNext,  // the year less its thousands ("24-") and the counter plus one
};

struct TransmittalOptions {
    // ---- the numbers
    NumberCounter counter = NumberCounter::Common;
    NumberFormat numberFormat = NumberFormat::Counter;
    /// A counter that holds no number lets the generation go on without a number (else it stops).
    bool emptyCounterGoesOn = false;
    /// When the day already has more than one number of the same kind, a generation only marks its
    /// claims (no number, no index number, no transmittal record).
    bool dayWithManyNumbersMarksOnly = true;

    // ---- the type of a transmittal
    /// Transmittals go by case type: the type list holds the case types, a claim belongs by its
    /// case-type group, and the lists and letters read the case type (not the member type).
    bool caseTypes = false;
    /// The SSS and GSIS members' category (employed, private, self-employed or indigent) divides
    /// transmittals: its frame, the lists and the numbers of a day follow it.
    bool memberCategories = false;
    /// The hemodialysis and voluntary boxes: shown, a staged claim carries its hemodialysis mark, the
    /// staged list filters by it and a batch's list sets both boxes.
    bool hemoVoluntary = false;
    /// The staged list follows the chosen type and the e-claims box alone (case type 3 is always fee
    /// for service; the Transmitted type shows no staged claims).
    bool stagedListByTypeAndTracking = false;
    /// The staged list shows its first ten claims only.
    bool firstTenStaged = false;

    // ---- the therapy kinds
    /// Every therapy kind is offered: Radio Therapy, Other and TP on the report (else only Hemo and
    /// Chemo), Other on the batch screen.
    bool allTherapyKinds = false;
    /// Choosing the I.P. or O.P. view chooses the Other therapy kind.
    bool patientViewsChooseOther = false;
    /// A hemodialysis or chemotherapy transmittal under the All view takes claims of every member type
    /// (and asks for another batch whenever the transmitted list is shown).
    bool therapyAcrossMemberTypes = false;
    /// The letter's member type reads HEMODIALYSIS or CHEMOTHERAPY when that therapy is chosen.
    bool letterNamesTherapy = false;

    // ---- the transmittal report's claims
    /// The list of claims for transmittal is offered (For Transmittal).
    bool forTransmittalList = true;
    /// A claim picked from that list is staged when the list closes (not at the pick).
    bool picksStagedOnListClose = false;
    /// A claim picked from that list must belong to the chosen case-type group.
    bool picksCheckCaseTypeGroup = false;
    /// The claims grid shows the member, the confinement period and the claim amount.
    bool claimDetailColumns = false;
    /// A claim already transmitted is also told with the date the insurer received it.
    bool receivedDateOnTransmitted = false;
    /// Generating and cancelling write the claim's quality-objective trail.
    bool qualityObjectiveTrail = false;
};

/// The options of a client code.
TransmittalOptions transmittalOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const TransmittalOptions& transmittalOptions();

}  // namespace transmittal
