// The printing options of each client: the one place that reads the client code for them.
#include "PrintingOptions.h"

#include "ClientOptions.h"
#include "Globals.h"

namespace printing {

PrintingOptions printingOptions(const QString& client) {
    PrintingOptions o;
    // Claim Form 2
    o.olderSheet = isClient(client, {"TUVO"});
    o.secondSheetAndParts = isClient(client, {"TUVO"});
    o.patientClaimColumns = !isClient(client, {"TUVO"});
    o.packageBlock = isClient(client, {"VULK", "TUVO"});
    o.payServiceBlock = isClient(client, {"RAVO"});
    if (isClient(client, {"FARNEB"}))
        o.totalCharges = TotalCharges::LessMaternityPackage;
    else if (isClient(client, {"XEB"}))
        o.totalCharges = TotalCharges::LessOutsideWithCashMedicines;
    else if (isClient(client, {"TANOK", "TUVO"}))
        o.totalCharges = TotalCharges::PackagePlusDoctorsActual;
    else if (isClient(client, {"FOY"}))
        o.totalCharges = TotalCharges::PackagePlusDoctorsBilled;
    o.infantAgeZero = isClient(client, {"QOFA"});
    o.visitDaysZero = isClient(client, {"ZUH"});
    o.membershipBeforeForms = !isClient(client, {"TANOK"});
    o.seeAttachedServices = isClient(client, {"XEB"});
    o.physicianDatesPerformed = isClient(client, {"XEB"});
    o.physicianFeeCaptions = isClient(client, {"ZUH"});
    o.pageNumberOne = !isClient(client, {"XEB", "TUVO", "ZUH"});
    o.partFive = !isClient(client, {"TANOK"});
    // Parts II to IV
    o.part2And3Stay = isClient(client, {"ZUH", "RAVO", "YV"});
    o.form3And4Always = isClient(client, {"YV"});
    o.olderPart2And3WithoutPackage = isClient(client, {"TUVO"});
    o.partialPart2And3Signatory = isClient(client, {"TUVO"});
    o.oldPart3And4Stay = isClient(client, {"ZUH"});
    if (isClient(client, {"YV"}))
        o.partialPartsStay = PartsStay::ConfinementAsAccount;
    else if (isClient(client, {"ZUH"}))
        o.partialPartsStay = PartsStay::Account;
    if (isClient(client, {"YV"}))
        o.viewerPartsStay = PartsStay::ConfinementAsAccount;
    else if (isClient(client, {"KAJEL", "ZUH"}))
        o.viewerPartsStay = PartsStay::Account;
    else if (isClient(client, {"RAVO"}))
        o.viewerPartsStay = PartsStay::ConfinementOnly;
    else if (isClient(client, {"HIVO"}))
        o.viewerPartsStay = PartsStay::AccountAndBenefits;
    o.cashMedicinesOnParts = isClient(client, {"XEB"});
    o.preparerName = isClient(client, {"TIRB"});
    o.slashedKindFourOnPart2 = isClient(client, {"TUVO"});
    // the transmittal letter
    o.letterByCaseType = isClient(client, {"RAVO"});
    o.letterPatientType = isClient(client, {"FOY", "ZUH", "PEL"});
    o.letterTrackingNumber = isClient(client, {"PEL"});
    o.letterTransmittalNumber = isClient(client, {"TIRB", "DORV", "TUVO", "KAJEL"});
    o.refiledLetterFile = isClient(client, {"JOT"});
    o.letterWithHospitalBillFiles = isClient(client, {"PEL"});
    // the logbooks
    o.logbookWorkRows = isClient(client, {"JOT", "ZUH", "KAJEL"});
    o.summaryLogbookWorkRows = isClient(client, {"JOT"});
    // the viewers' exports
    o.exportsReport5Type4 = isClient(client, {"TANOK"});
    o.exportsPaymentRegisterByDate = isClient(client, {"ZUH"});
    o.exportsMonthlyReport = isClient(client, {"PEL"});
    return o;
}

const PrintingOptions& printingOptions() { return optionsForClient<PrintingOptions>(&printingOptions); }

}  // namespace printing
