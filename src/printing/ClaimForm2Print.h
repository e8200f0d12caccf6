// Claim Form 2 printing: the print driver (file by format and date, pages, the page chooser, the
// follow-up reports), the blank forms and their headers, and the report being filled.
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

/// The Claim Form 2 file of a layout number (1 to 12) for a claim admitted on `admission`, printed
/// on `server` (the server's date); "" for a layout number outside 1 to 12.
QString claimForm2File(int formatType, const QDate& admission, const QDate& server);

/// The number of diagnosis pages of an all-case-rates claim, "1" to "8": four diagnoses a page,
/// the diagnoses past the eighth page going on the diagnosis attachment.
QString GetDiagnosisPageCount(const QString& idNum);

/// Prints the claim's Claim Form 2 in a layout (1 to 12): one page per four diagnoses on the
/// all-case-rates forms, the page chooser for an older claim with several doctors of one type,
/// then the follow-up reports. A claim the claim store does not hold prints nothing.
void PrintClaimForm2(const QString& idNum, int formatType, bool hideDoctor);

/// The print-once identifier of client TUVO's second sheet of page p: "A" for page 1, "B" for 2 ... A
/// letter neither holds nor is held in a page number of the claim's printed pages, so printing the
/// second sheet is never taken for a reprint of its page.
QString secondSheetIndex(int page);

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
