// The claim entry screens' options: for each screen (all case rates, new format, old format, direct
// filing) its grids' placement, its save's steps and the client variants it follows.
#include "EntryForm.h"

#include "DoctorPlacements.h"
#include "Globals.h"

namespace entry {

EntryOptions EntryOptions::allCaseRates() {
    EntryOptions o;
    o.inPatientPlacement = entrygrids::allCaseRatesPlacement();
    o.admittingTypeByFocusOnly = isClient({"YV"});
    o.handOverDischargeTime = isClient({"VULK"});
    o.stayDischargeTime = isClient({"VULK"});
    o.qualityObjectiveTrail = isClient({"XEB"});
    o.askUnprintedList = isClient({"XEB"});
    o.cashMedicinesOutOfTotal = isClient({"XEB"});
    o.attendingServicesAsStay = isClient({"XEB"});
    o.historyDiagnosisOldSplit = isClient({"XEB"});
    o.transmittalCategory = isClient({"ZUH"});
    o.showStoredMemberType = true;
    o.payOptions = isClient({"RAVO"});
    o.packageTotalRow = isClient({"KAJEL", "ZUH"});
    o.admissionTimeOpen = isClient({"ZEH"});
    o.feesAddUp = isClient({"JOT"});
    o.noHistoryDiagnosis = isClient({"JOT"});
    o.codedDiagnosesWithRvs = isClient({"KAJEL", "TANOK"});
    o.consentDateEmpty = isClient({"TANOK"});
    return o;
}

EntryOptions EntryOptions::newFormat() {
    EntryOptions o;
    o.inPatientPlacement = entrygrids::newFormatPlacement();
    o.doctorListPlacement = entrygrids::doctorListPlacement();
    o.trimLastDiagnosisText = true;
    o.patientFeeMakesActual = true;
    o.chargesTotalFormat = QStringLiteral("#######.##");
    o.packageTotalRow = isClient({"KAJEL", "ZUH"});
    o.admissionTimeOpen = isClient({"ZEH"});
    o.dischargeOpen = isClient({"ZEH", "TUVO", "VULK", "JOT"});
    o.visitDischargeTimeOpen = isClient({"TUVO", "VULK", "JOT", "XEB", "QOFA", "ZEH"});
    o.storedDischargeWins = isClient({"VULK"});
    o.historyBeforeStoredDiagnoses = isClient({"TANOK"});
    o.historyDiagnosisOldSplit = isClient({"XEB"});
    o.noHistoryDiagnosis = isClient({"JOT"});
    o.medicalRecordsCodesOnly = isClient({"JOT"});
    o.medicalRecordsRereadHistory = isClient({"FARNEB"});
    o.cashMedicinesOutOfTotal = isClient({"XEB"});
    o.attendingServicesAsStay = isClient({"XEB"});
    o.feesAddUp = isClient({"JOT"});
    o.transmittalCategory = isClient({"ZUH"});
    o.payOptions = isClient({"RAVO"});
    // the save: the claim store, then the screen's own statements
    o.saveSteps = EntryOptions::Steps::NewFormat;
    o.physicianInfoRows = {9, 13};
    o.cardiologistInfoRows = {3, 7, 11, 15};
    o.otherVariantsKeepMaternity = true;
    o.handOverDischargeTime = isClient({"VULK"});
    o.qualityObjectiveTrail = isClient({"XEB"});
    o.askUnprintedList = isClient({"XEB"});
    return o;
}

EntryOptions EntryOptions::oldFormat() {
    EntryOptions o;
    // rows 1 to 19 reach the claim store; the sixth and later also the diagnosis statement
    o.diagnosisRowsSaved = 19;
    // physicians 3 and 4 (rows 7 and 10) are saved by their own statement; rows 13 to 15 are not saved
    o.physicianRows = {1, 4};
    o.surgeonRows = {2, 5, 8, 11};
    o.anesthesiologistRows = {3, 6, 9, 12};
    o.doctorRankKinds = {1, 2, 4};
    o.doctorRanks = 5;
    o.listedPhysicianRanks = 5;
    o.inPatientPlacement = entrygrids::oldFormatPlacement();
    o.doctorListPlacement = entrygrids::oldFormatListPlacement();
    o.storedAmountFormat = QStringLiteral("########0.00");
    o.diagnosisCodeNeedsOpening = true;
    o.codedDiagnosesJoinTexts = !isClient({"TANOK"});
    o.historyDiagnosisOldSplit = isClient({"XEB"});
    o.noHistoryDiagnosis = isClient({"JOT"});
    o.medicalRecordsCodesOnly = isClient({"JOT"});
    o.medicalRecordsRereadHistory = isClient({"FARNEB"});
    o.feesAddUp = isClient({"JOT"});
    o.qualityObjectiveTrail = isClient({"XEB"});
    o.transmittalCategory = isClient({"ZUH"});
    // the save: the claim store, then the screen's own statements
    o.saveSteps = EntryOptions::Steps::OldFormat;
    o.ageAsTyped = true;  // "5 D", "3M": the claim's age column is text and takes them as typed
    o.physicianInfoRows = {7, 10};
    o.anesthesiologistDateWhenFilled = true;  // as the surgeons': an empty date cell keeps the stored date
    o.askUnprintedList = isClient({"XEB"});
    o.handOverDischargeTime = isClient({"VULK"});
    // the loading
    o.dischargeTimeOpen = isClient({"ZEH", "VULK"});
    o.storedDischargeWins = isClient({"VULK"});
    o.historyBeforeStoredDiagnoses = isClient({"TANOK"});
    o.attendingServicesAsStay = isClient({"XEB"});
    return o;
}

EntryOptions EntryOptions::directFiling() {
    EntryOptions o;
    // five diagnoses; ten doctor rows: P1, S1, A1, P2, S2, A2, S3, A3, S4, A4
    o.diagnosisRowsSaved = 5;
    o.physicianRows = {1, 4};
    o.surgeonRows = {2, 5, 7, 9};
    o.anesthesiologistRows = {3, 6, 8, 10};
    o.doctorRankKinds = {1, 2, 4};
    o.doctorRowsByKind = true;
    o.ageAsTyped = true;
    o.anesthesiologistDateWhenFilled = true;
    o.saveSteps = EntryOptions::Steps::DirectFiling;
    o.transmittalCategory = isClient({"ZUH"});
    o.payOptions = isClient({"RAVO"});
    return o;
}

}  // namespace entry
