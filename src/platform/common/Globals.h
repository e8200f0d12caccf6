// Program-wide globals: the hospital settings, the server date, the claim in hand and the lookup-set values.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

/// Every global of the program, one struct reachable through g(); tests reset it with resetGlobals().
/// Before a loader runs each member holds its type's empty value: false, 0, "" or the empty (null) date.
struct Globals {
    // Start-up: hospital factor, rounded to two decimals.
    double PCF = 0;

    // LoadHospitalSetup
    QString HospitalCode;
    bool isPart34onEntry = false;
    bool isAllowNewTransmital = false;
    bool isAlloSeniorDiscountPhic = false;

    // ValidateHospitalInfo (the procedure's columns, in its order)
    QString Administrator;
    QString AdminTitle;
    bool isAllowCashMeds = false;
    bool isAllowOperationDate = false;
    bool isAllowUpdateSlashingCharges = false;
    bool isAllowDistributeSlashing = false;
    bool isAllowPrintOutDiagnosis = false;
    int AllowedPrintOutDiagnosis = 0;
    bool isAllowTentativeTransmittal = false;
    bool isAllowShowElapsedClaims = false;
    bool isAllowShowRTHClaims = false;
    bool isAllowMaximize = false;
    bool isAllowPrintPartV = false;
    bool isAllowUpdateDoctorPF = false;
    bool isAllowLateSubmission = false;
    bool isAllowTransmittalRefiled = false;
    QString SlashingForm;
    bool isAllowSlashing = false;
    bool isAllowSignatoryUserAccount = false;
    bool isAllowPatientAutomaticCompute = false;
    bool isAllowEntryAutomaticCompute = false;
    bool isAllowBuildFileNew = false;
    bool IsAllowIndexNumber = false;
    bool isAllowDirectAutomaticCompute = false;
    bool IsAllowDeleteTransmittal = false;
    bool IsAllowShowPerformedDate = false;
    bool IsAllowLockedFormsPrinting = false;
    QDate FormsImplementationDate;
    QDate ACRFormsImplementationDate;
    bool IsAllowSeparatePart45 = false;
    bool IsAllowEditPatientDays = false;
    bool IsAllowPart23Signatory = false;
    QString AccountNum;
    QDate BenefitsImplementationDate;
    bool isAllowNewSearchingCaseRate = false;
    QDate isPBEFImplementationDate;
    bool EnablePBEF = false;
    bool isAllowCaseRateTerms = false;
    QDate AllowCaseRateTermsImplementationDate;
    bool isAllowFieldsCF2 = false;
    bool EnablePFPHICValidCF1 = false;
    bool isValidate90daysCaserate = false;
    bool isallowSplitCaserate = false;
    bool isDistributeWholeCaserate = false;

    // LoadServerDate: the database server's date and time, to the whole second.
    QDateTime ServerDate;

    // LoadHospitalInfo
    QString HospitalName;
    QString HospitalAddress;
    QString ClientName;

    // LoadBuildFileSetting and the re-validation dialog
    bool IsAllowUserVerification = false;
    bool UserValidated = false;

    // LoadPhaseSettings
    bool ActivatePhase1 = false;
    bool ActivatePhase1_2 = false;
    bool IsAllowShowReportDescription = false;

    // LoadRegion
    QString Region;

    // The denied-claims reports: True when the returned-to-hospital list is wanted.
    bool PrintRTH = false;

    // Start-up: folder of the client hospital's own report files.
    QString ClientReportPath;
    // The program folder (where "Reports" and the electronic claims files live).
    QString AppPath;

    // Right flags of the logged-in user (menu rights), read by the main window per list tab.
    bool AllowDataEntry = false;
    bool AllowAutoCompute = false;
    bool AllowForm1Entry = false;
    bool AllowPHICReceivedTagging = false;
    bool AllowPaymentEntry = false;
    bool AllowReasonUnderpayment = false;
    bool AllowSOA = false;
    bool AllowForm3 = false;
    bool AllowForm2 = false;
    bool AllowTransmittalReport = false;
    bool AllowFeeUpdate = false;

    // The claim last handled, carried from one screen or command to the next.
    QString CurrentIDNum;
    // Discharge date of the current claim, as GetDcrDate last answered it.
    QString DcrDate;

    // Values the lookups leave behind for later code (each named by the lookup that sets it).
    QString UserCurrentName;      // GetEmployeeName: "LAST , FIRST" of the logged-in user
    QString PatientBirthDate;     // GetBirthDate: "mm/dd/yyyy" or ""
    QString ActualUserID;         // GetActualUserID: the user who saved the claim's computation
    QString HospitalClaimAnswer;  // CheckPTB: "Y" or "N"
    QString Relationship;         // LoadMedRelationship: the member's relationship code
    QString ORAmount;             // ValidateORNumber: the receipt's amount, "########0.00" ("0" when not found)
    // LoadDoctorMedicarePF: the insurer's fee of the claim's physician, surgeon and anesthesiologist
    Money PhysicianPF;
    Money SurgeonPF;
    Money AnesthesiologistPF;
    Money TotalDoctorPF;
    QString PatientPackageName;  // GetPatientPackage
    bool HasPatientPackage = false;
    // LoadDoctorRates: the doctor rates of one claim group and case type (older schedule)
    Money MaxDailyVisitRate;
    Money DailyVisitRate;
    Money SurgeonBelow500Rate;
    Money SurgeonUp500Rate;
    Money AnesBelow500Rate;
    Money AnesUp500Rate;
    QDate CF4RequireStartDate;  // LoadCF4RequireStartDate (null = the empty date)
    QDate AdmissionDateValue;   // LoadAdmissionDate (null = the empty date)

    // The patient search dialog's answer to Claim Form 1 entry.
    QString Form1SelectionKey;   // hospital number of the chosen row
    QString Form1SelectedIDNum;  // claim key of the chosen row
};

/// The one instance of the program's globals.
Globals& g();

/// Puts every global back to its empty value (tests call it in init()).
void resetGlobals();

/// True when the installation's client code is one of the codes given (exact compare, as the system does).
bool isClient(std::initializer_list<const char*> codes);
