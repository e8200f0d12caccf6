// Claim Form 2 printing: the print driver (pages, the page chooser, the follow-up reports), the blank
// forms and their headers, and the report being filled. The file of a layout is the claim period's
// (claimperiod::claimForm2File).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

namespace report {
class Report;
}

namespace printing {

/// The claim-form report being filled and shown: replaced by every page and blank form; the Claim
/// Form 2 viewer shows it.
std::unique_ptr<report::Report>& CrReport();
/// Opens a file of the program folder's Reports into CrReport (the name as "NewClaim.rpt").
report::Report& openClaimFormReport(const QString& fileName);

/// The number of diagnosis pages of an all-case-rates claim, "1" to "8": four diagnoses a page;
/// "1" for more diagnoses than eight pages make.
QString GetDiagnosisPageCount(const QString& idNum);

/// Prints the claim's Claim Form 2 in a layout (1 to 12): one page per four diagnoses on the
/// all-case-rates forms, the page chooser for an older claim with several doctors of one type,
/// then the follow-up reports. A claim the claim store does not hold prints nothing.
void PrintClaimForm2(const QString& idNum, int formatType, bool hideDoctor);

/// The print-once identifier of client TUVO's second sheet of page p: "A" for page 1, "B" for 2 ... A
/// letter neither holds nor is held in a page number of the claim's printed pages, so printing the
/// second sheet is never taken for a reprint of its page.
QString secondSheetIndex(int page);

/// The hospital-claim field of the open form and HospitalClaimAnswer: the clerk is asked when the claim's
/// computation holds no answer, else the held answer is printed.
void hospitalClaimAnswer(report::Report& r, const QString& idNum);

/// How the follow-up reports of a printed page differ between the print driver and the page chooser.
struct FollowUps {
    /// Part V follows the page of a claim of the new forms (the page chooser), else of a claim before them.
    bool partVWithNewForms = false;
    /// Part V is given the hospital's total deduction as well as the doctors' fees.
    bool partVDeduction = true;
    /// Client TUVO's second sheet hides the doctors as the page did.
    bool secondSheetHidesDoctor = false;
    /// Each print of client TUVO's Parts III and IV raises the claim's count by one; else the count becomes 1.
    bool countEachPrint = true;

    static FollowUps driver(bool hideDoctor);
    static FollowUps pageChooser();
};
/// The follow-up reports of page `page` of a claim admitted on `admitted`, after the page was shown:
/// before the all-case-rates date the separate Part IV and the diagnosis attachment; Part V; the
/// out-patient discharges; client XEB's services performed; client TUVO's second sheet (before the
/// forms' date, more diagnoses than the form holds) and its Parts III and IV.
void printFollowUps(const QString& idNum, const QDate& admitted, int page, const FollowUps& how);

/// Prints a blank form with its header: 1 the old Claim Form 2, 2 the new one, 3 Claim Form 4
/// (the hospital's data), 4 Parts IV and V, 5 Part IV (the signatory). Another kind prints nothing.
void PrintBlankForm(int kind);
/// The Part V report's type for the claim: "1" on the pre-printed form, "2" for an admission, and for
/// a visit "4" when the clerk wants the pre-printed Part V, else "2".
QString partVType(const QString& idNum);
/// Fields 1 to 8 of the open form: the hospital's accreditation number, category, name and address.
void FillFormHospitalHeader(report::Report& r);
/// Fields 1 and 2 of the open form: the signatory's name and official capacity.
void FillFormPart4Header(report::Report& r);

/// Installs PrintClaimForm2 and PrintBlankForm as the print procedures the main window and the
/// entry screens call (an error ends the print with a message box).
void installClaimForm2Printing();

}  // namespace printing
