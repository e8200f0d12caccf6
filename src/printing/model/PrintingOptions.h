// What differs between the hospitals in printing: Claim Form 2, the claim's reports, the transmittal
// letter, the logbooks and the viewers' exports. Read once from the client code into named options,
// which the fillers, the report cases and the viewers ask.
#pragma once

#include <QString>

namespace printing {

/// What Claim Form 2 prints as the total actual charges.
enum class TotalCharges {
    Actual,                        // the sum of the actual charges
    LessMaternityPackage,          // a maternity package's claim: less the package's actual total
    LessOutsideWithCashMedicines,  // from the forms date, cash medicines ticked: less the outside purchases
    PackagePlusDoctorsActual,      // a package claim: plus the doctors' actual fees
    PackagePlusDoctorsBilled,      // a package claim: plus the doctors' fees with their billing
};

/// The claim's stay details a report of Parts III and IV takes besides its own parameters.
enum class PartsStay {
    None,
    ConfinementAsAccount,  // hospital number, room, the confinement (also as the account), admission, discharge
    Account,               // hospital number, room, the account, the confinement, admission, discharge
    ConfinementOnly,       // the confinement alone
    AccountAndBenefits,    // hospital number, room, the account, the confinement, the drugs and others benefits
};

struct PrintingOptions {
    // ---- Claim Form 2
    /// Before the forms date the form is the older sheet: its page and copy marks, diagnosis rows 8 to
    /// 14, the HMO and discount amounts with the patient's claim net of them, and the doctors' HMO and
    /// billed fees with the patient's share net of them (a physician's up to the all-case-rates date).
    bool olderSheet = false;
    /// After a page: a second sheet when the diagnoses overflow the older form, then Parts III and IV
    /// (counted printed when printed).
    bool secondSheetAndParts = false;
    /// The patient's claim by category and its total print (the older sheet prints its own).
    bool patientClaimColumns = true;
    /// From the forms date the package, its doctors' fee and the room class print, and none of the
    /// blocks of the period up to the all-case-rates date.
    bool packageBlock = false;
    /// From the forms date to the all-case-rates date the pay options, hemodialysis, blood, emergency
    /// room, package, charges, transfusion, session and blood-bag fields print.
    bool payServiceBlock = false;
    TotalCharges totalCharges = TotalCharges::Actual;
    /// An age in months or days prints "0" (else an age of 0 prints the months from the birth date).
    bool infantAgeZero = false;
    /// An out-patient visit's days print "0".
    bool visitDaysZero = false;
    /// The membership prints before the forms date too.
    bool membershipBeforeForms = true;
    /// A doctor's services too long for the box print "SEE ATTACHED", and the services performed
    /// follow the form.
    bool seeAttachedServices = false;
    /// The physicians' date performed prints (from the forms date), and the surgeons' operation date
    /// does not.
    bool physicianDatesPerformed = false;
    /// The physicians' fee caption reads "Medical Fee" for the first two and "Referral Date" after.
    bool physicianFeeCaptions = false;
    /// A claim's print (PrintClaimForm2) writes page number 1 on each of its pages.
    bool pageNumberOne = true;
    /// Part V prints (after Claim Form 2).
    bool partFive = true;

    // ---- Parts II to IV (the report viewer's claim forms)
    /// Parts II and III (and III and IV) take the claim's stay details.
    bool part2And3Stay = false;
    /// Parts III and IV print on the older Form 3 and 4, whatever the admission.
    bool form3And4Always = false;
    /// A claim without a package prints Parts II and III on the older file (a new-born of type 1 on
    /// its own file).
    bool olderPart2And3WithoutPackage = false;
    /// The partial Parts II and III (from the forms date) print the signatory and capacity.
    bool partialPart2And3Signatory = false;
    /// The older Form 3 and 4 takes the claim's stay details and amounts.
    bool oldPart3And4Stay = false;
    /// The stay details of the partial Parts III and IV.
    PartsStay partialPartsStay = PartsStay::None;
    /// The stay details the viewer gives its Parts III and IV.
    PartsStay viewerPartsStay = PartsStay::None;
    /// From the forms date Parts III and IV show the cash medicines.
    bool cashMedicinesOnParts = false;
    /// The user's name prints as the preparer (transmittal letter, Parts III and IV).
    bool preparerName = false;
    /// After distributed slashing, a claim whose first case-rate kind is 4 prints Parts II and III as
    /// its type 1 (not the slashing's report).
    bool slashedKindFourOnPart2 = false;

    // ---- the transmittal letter
    /// The letter names the payment kind and case type with the hemodialysis and voluntary marks (no
    /// member type), and the detailed letter has a file for medical and one for surgical cases.
    bool letterByCaseType = false;
    bool letterPatientType = false;        // the letter takes the patient type
    bool letterTrackingNumber = false;     // the letter takes the tracking-number choice
    bool letterTransmittalNumber = false;  // the letter takes the transmittal number
    bool refiledLetterFile = false;        // a refiled transmittal's letter has its own file
    /// The detailed letter of claims with hospital bills has files of its own.
    bool letterWithHospitalBillFiles = false;

    // ---- the logbooks
    bool logbookWorkRows = false;         // the logbook's first part fills the work rows first
    bool summaryLogbookWorkRows = false;  // the summary logbook fills them, with the user and signatory

    // ---- the viewers' exports to Excel
    /// Report 5 of type 4 (the unpaid claims; the third viewer's patients with operations).
    bool exportsReport5Type4 = false;
    bool exportsPaymentRegisterByDate = false;  // report 24 by date
    bool exportsMonthlyReport = false;          // the second viewer's report 12
};

/// The options of a client code.
PrintingOptions printingOptions(const QString& client);
/// The options of the installation's client (made once per client code).
const PrintingOptions& printingOptions();

}  // namespace printing
