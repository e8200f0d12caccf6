// The printing options of each client: the one place that reads the client code for them.
#include "PrintingOptions.h"

#include "ClientOptions.h"

namespace printing {

// Starts from the defaults in the struct and changes them by client code, so a code found in no
// list gets the plain set: actual charges, no stay details, no exports. A new client needs its
// code only in the lists where it differs.
PrintingOptions printingOptions(const QString& client) {
    PrintingOptions o;
    // Claim Form 2
    o.olderSheet = clientIn(client, {"TUVO"});
    o.secondSheetAndParts = clientIn(client, {"TUVO"});
    // Negated lists name the exceptions: an unlisted client has the option on. TUVO is off here
    // because it has olderSheet, which prints its own patient's claim.
    o.patientClaimColumns = !clientIn(client, {"TUVO"});
    o.packageBlock = clientIn(client, {"VULK", "TUVO"});
    o.payServiceBlock = clientIn(client, {"RAVO"});
    // The first matching branch wins, and an unlisted client keeps TotalCharges::Actual. TUVO, for
    // example, gets PackagePlusDoctorsActual.
    if (clientIn(client, {"FARNEB"}))
        o.totalCharges = TotalCharges::LessMaternityPackage;
    else if (clientIn(client, {"XEB"}))
        o.totalCharges = TotalCharges::LessOutsideWithCashMedicines;
    else if (clientIn(client, {"TANOK", "TUVO"}))
        o.totalCharges = TotalCharges::PackagePlusDoctorsActual;
    else if (clientIn(client, {"FOY"}))
        o.totalCharges = TotalCharges::PackagePlusDoctorsBilled;
    o.infantAgeZero = clientIn(client, {"QOFA"});
    o.visitDaysZero = clientIn(client, {"ZUH"});
    o.membershipBeforeForms = !clientIn(client, {"TANOK"});
    o.seeAttachedServices = clientIn(client, {"XEB"});
    o.physicianDatesPerformed = clientIn(client, {"XEB"});
    o.physicianFeeCaptions = clientIn(client, {"ZUH"});
    // On for an unlisted client; only these three codes leave the page number unset.
    o.pageNumberOne = !clientIn(client, {"XEB", "TUVO", "ZUH"});
    o.partFive = !clientIn(client, {"TANOK"});
    // Parts II to IV
    o.part2And3Stay = clientIn(client, {"ZUH", "RAVO", "YV"});
    o.form3And4Always = clientIn(client, {"YV"});
    o.olderPart2And3WithoutPackage = clientIn(client, {"TUVO"});
    o.partialPart2And3Signatory = clientIn(client, {"TUVO"});
    o.oldPart3And4Stay = clientIn(client, {"ZUH"});
    // Kept apart from the viewer's choice below, since the two differ by client: KAJEL stays at
    // None here but gets Account in the viewer.
    if (clientIn(client, {"YV"}))
        o.partialPartsStay = PartsStay::ConfinementAsAccount;
    else if (clientIn(client, {"ZUH"}))
        o.partialPartsStay = PartsStay::Account;
    // This value picks the case in frmView::setReportParameter. YV and ZUH get the same setting as
    // for the partial parts; KAJEL, RAVO and HIVO have one only here.
    if (clientIn(client, {"YV"}))
        o.viewerPartsStay = PartsStay::ConfinementAsAccount;
    else if (clientIn(client, {"KAJEL", "ZUH"}))
        o.viewerPartsStay = PartsStay::Account;
    else if (clientIn(client, {"RAVO"}))
        o.viewerPartsStay = PartsStay::ConfinementOnly;
    else if (clientIn(client, {"HIVO"}))
        o.viewerPartsStay = PartsStay::AccountAndBenefits;
    o.cashMedicinesOnParts = clientIn(client, {"XEB"});
    // In the viewer this takes effect only while viewerPartsStay is None, which holds for TIRB
    // because the chain above does not list it. Adding TIRB there would drop the preparer's name.
    o.preparerName = clientIn(client, {"TIRB"});
    o.slashedKindFourOnPart2 = clientIn(client, {"TUVO"});
    // the transmittal letter
    o.letterByCaseType = clientIn(client, {"RAVO"});
    o.letterPatientType = clientIn(client, {"FOY", "ZUH", "PEL"});
    o.letterTrackingNumber = clientIn(client, {"PEL"});
    o.letterTransmittalNumber = clientIn(client, {"TIRB", "DORV", "TUVO", "KAJEL"});
    o.refiledLetterFile = clientIn(client, {"JOT"});
    o.letterWithHospitalBillFiles = clientIn(client, {"PEL"});
    // the logbooks
    o.logbookWorkRows = clientIn(client, {"JOT", "ZUH", "KAJEL"});
    o.summaryLogbookWorkRows = clientIn(client, {"JOT"});
    // the viewers' exports
    o.exportsReport5Type4 = clientIn(client, {"TANOK"});
    o.exportsPaymentRegisterByDate = clientIn(client, {"ZUH"});
    // Read by frmView2 for its report 12, so only PEL is offered that export; its report 28 does
    // not depend on this.
    o.exportsMonthlyReport = clientIn(client, {"PEL"});
    return o;
}

// The name is overloaded; the parameter type of optionsOfClient selects the overload taking a
// client code. Callers get a reference and need not copy the struct.
const PrintingOptions& printingOptions() { return optionsOfClient<PrintingOptions>(&printingOptions); }

}  // namespace printing
