// Claim Form 2 printing as the main window and the claim entry screens call it, and the values they
// hand to it: the subsystem that prints the form installs the procedures and reads the values.
#pragma once

#include <QString>
#include <array>
#include <functional>

namespace core {

/// The print procedures. While one is not installed, its callers print nothing.
struct ClaimForm2Printing {
    /// PrintClaimForm2(claim key, layout number, hide-doctor flag): prints the claim's Claim Form 2.
    std::function<void(const QString& idNum, int formatType, bool hideDoctor)> PrintClaimForm2;
    /// PrintBlankForm(kind): the blank form of that kind (4: blank Parts IV and V).
    std::function<void(int kind)> PrintBlankForm;
    /// Parts III and IV of one claim in the all-case-rates format (the main window's ACR Format
    /// printout, for the claim given rather than its selected row).
    std::function<void(const QString& idNum)> PrintACRPartsIIIandIV;
};
ClaimForm2Printing& claimForm2Printing();

/// What the entry screens set before they call PrintClaimForm2, read while the form is filled.
struct ClaimForm2Values {
    QString TransDatesText;
    QString PayServiceText;
    QString PayToText;
    bool IsPrePrinted = false;
    bool IsMaternityPackage = false;
    /// Diagnosis rows 1 to 20 of the form: text, ICD-10 code, RVS code, related procedures, date of
    /// operation, laterality ("L", "R", "B", "N" or "").
    std::array<std::array<QString, 6>, 20> DiagnosisRowFields;
};
ClaimForm2Values& claimForm2Values();

/// The per-user setting "MEDICARE/printTrackingNumberForm2": whether Claim Form 2 shows the claim's
/// tracking-number barcode. Written as "1" or "0" by the entry screens' print; a value whose number
/// is not 0 means yes.
void setPrintTrackingNumberForm2(bool on);
bool printTrackingNumberForm2();

}  // namespace core
