// The all-case-rates claim entry screen: the checks before saving and printing, the hand-over to the
// claim store, the save procedures and statements, the Claim Form 2 print and the online member check.
#include "frmEntryACR.h"

#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "EntryFields.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "ScreenHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using entrysupport::cellValue;

namespace {

/// A red mark of the checks (caption colour 255).
void paintRed(QWidget* w) {
    // Callers pass the result of findChild straight in, so a name that matches no widget arrives
    // here as null and nothing is painted.
    if (!w) return;
    const QString red = QStringLiteral("color: rgb(255, 0, 0)");
    // A style sheet without a selector also reaches a widget's children. The group box therefore
    // gets a QGroupBox rule, so that its caption turns red while the boxes and labels inside keep
    // their own colours.
    w->setStyleSheet(qobject_cast<QGroupBox*>(w) ? QStringLiteral("QGroupBox { ") + red + QStringLiteral(" }") : red);
}

/// A message of the checks: OK button, no icon, no title.
void refuse(const QString& text) { ui::msg(text, ui::Icon::None, QString()); }

using entrysupport::optionCode;

/// The letters of the ticked boxes, in their order.
QString letters(std::initializer_list<std::pair<const QCheckBox*, char>> boxes) {
    // The order comes from the list the caller writes, not from the order of ticking. With P and X
    // ticked the result is "PX"; with no box ticked it is an empty string.
    QString out;
    for (const auto& [box, letter] : boxes)
        if (box->isChecked()) out += QLatin1Char(letter);
    return out;
}

entry::DoctorRow doctorRow(const GridEntry* grid, int r) { return entrygrids::gridDoctor(grid, r); }

}  // namespace

// ---------------------------------------------------------------- the form's values

entry::EntryValues frmEntryACR::formValues() const {
    // The result is a copy of what the widgets hold at this moment. Later typing, or a change made
    // by another check, does not reach it, so passesChecks() calls this again after the validation
    // step.
    entry::EntryValues v;
    v.key = IdNum();
    entryfields::readHeader(headerBoxes(), memberBoxes(), v);
    v.memberSex = optPat[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
    v.trackingNumber = PendingTrackingNumber;

    v.referred = optReferred[0]->isChecked();
    v.notReferred = optReferred[1]->isChecked();
    v.referredAccreditationCode = txtReferredIHCPAccreCode->text();
    v.referredHCIName = txtReferredHCIName->text();
    // The position of the ticked button, 0 to 5, is what gets stored. With no button ticked the
    // field keeps the value that EntryValues starts with.
    for (int i = 0; i < 6; ++i)
        if (optDisposition[size_t(i)]->isChecked()) v.disposition = i;
    v.referringHCI = txtReferringHCI->text();
    v.referringHCIAddress = txtReferringHCIAddress->text();
    v.referralReason = txtReferralReason->text();
    v.privateAccommodation = optAccomodation[0]->isChecked();

    v.admittingDiagnosis = txtAdmDx->text();
    // Row 0 holds the headings, so reading starts at 1. Blank rows are added too, which keeps the
    // position fixed: grid row r is always entry r - 1 of the list.
    for (int r = 1; r < geDx->RowCount(); ++r) {
        entry::DiagnosisRow d;
        d.diagnosis = geDx->CellText(r, 1);
        d.icdCode = geDx->CellText(r, 2);
        d.rvsCode = geDx->CellText(r, 3);
        d.relatedProcedures = geDx->CellText(r, 4);
        d.operationDate = geDx->CellText(r, 5);
        // Grid columns 6 to 9 land in laterality 0 to 3; column 8, for instance, goes to
        // laterality[2]. A change of the grid's columns has to be followed here and in the fixed
        // column numbers above.
        for (int c = 6; c <= 9; ++c) d.laterality[size_t(c - 6)] = geDx->CellText(r, c);
        v.diagnoses << d;
    }
    v.illnessCode = txtIllnessCode->text();
    v.rvs = txtRVS->text();
    v.firstCaseRate = txtICDFirst->text();
    v.secondCaseRate = txtICDSecond->text();
    v.firstCaseRateAddOn = txtICDFirstAdd->text();
    v.secondCaseRateAddOn = txtICDSeconAdd->text();

    // Rows 1 to 5 go to charges 0 to 4, three columns each. Row 6 is left out here;
    // cmdChkMDR_Click() reads it directly from the grid.
    for (int r = 1; r <= 5; ++r)
        v.charges[size_t(r - 1)] = {cellValue(geCharges->CellText(r, 1)), cellValue(geCharges->CellText(r, 2)),
                                    cellValue(geCharges->CellText(r, 3))};
    v.outsideDrugs = txtTotalDrugs->text();
    v.outsideLab = txtTotalLab->text();
    for (size_t i = 0; i < 3; ++i) {
        v.paidBy[i] = optPaidBy[i]->isChecked();
        v.doctorsPaidBy[i] = optDocPaidBy[i]->isChecked();
    }
    v.cashMedicines = chkCashMeds->isChecked();
    v.footerRemarks = txtFooter->toPlainText();

    // The two doctor grids stay in separate lists, each in its grid's row order and without the
    // heading row.
    for (int r = 1; r < geDoctors->RowCount(); ++r) v.fixedDoctors << doctorRow(geDoctors, r);
    for (int r = 1; r < geDoctorsNew->RowCount(); ++r) v.doctors << doctorRow(geDoctorsNew, r);

    // The index ties a ticked procedure to its dates: procedures[i] and procedureDates[i] belong
    // together, so the two widget arrays must keep the same order.
    for (size_t i = 0; i < 9; ++i) {
        v.procedures[i] = chkProcedure[i]->isChecked();
        v.procedureDates[i] = txtProcedures[i]->text();
        v.essentialNewbornCare[i] = chkEssentialNBCare[i]->isChecked();
    }
    v.zBenefit = txtZBenefit->text();
    v.laboratoryNumber = txtLaboratoryNumber->text();
    v.filterCardNumber = txtFilterCardNo->text();
    v.ntpCardNumber = txtNTPCardNo->text();
    v.hearingRegistryCardNumber = txtNHSRegCardNo->text();
    for (size_t i = 0; i < 5; ++i) v.animalBiteDates[i] = dpABPackage[i]->dateTime();
    for (size_t i = 0; i < 4; ++i) v.maternityDates[i] = dpMCPPackage[i]->dateTime();
    v.tbDotsPhase = optionCode(optTBDots, {"I", "M"});
    for (size_t i = 0; i < 3; ++i) v.newbornCare[i] = chkNewbornCP[i]->isChecked();
    v.lastMenstrualPeriod = dpLMP->dateTime();
    for (size_t i = 0; i < 3; ++i) v.cataract[i] = txtCataract[i]->text();
    for (size_t i = 0; i < 2; ++i) v.cataractExpiry[i] = dtpCataractExpiryDate[i]->dateTime();
    // The third box of each ear is written as X, not with a letter of its own name. Ticking the
    // first two boxes of the right ear gives "PR".
    v.rightEar = letters({{chkNHSTRightEarP, 'P'}, {chkNHSTRightEarR, 'R'}, {chkNHSTRightEarNP, 'X'}});
    v.leftEar = letters({{chkNHSTLeftEarP, 'P'}, {chkNHSTLeftEarR, 'R'}, {chkNHSTLeftEarNP, 'X'}});

    v.consentSigned = dtpConsentDateSigned->dateTime();
    v.consentRelationship = optionCode(optRepresentativeRel, {"S", "C", "P", "I", "O", ""});
    v.consentRelationshipText = txtRelationshipDescription->text();
    v.consentReason = optionCode(optResonForSigning, {"I", "O", ""});
    v.consentReasonText = txtReasonforSigning->text();
    v.consentThumbmark = optionCode(optThumbMark, {"P", "R", ""});
    v.consentSignedBy = optionCode(OptConsentSB, {"P", "R"});
    v.consentRepresentative = txtConsentARName->text();

    v.refiled = chkrefile->isChecked();
    // The value 2 covers both a ticked OptNone and no answer at all. Only pbefAnswered, set on the
    // next line, tells the two apart, so code that needs an actual answer must look at both.
    v.pbef = OptYes->isChecked() ? 1 : OptNo->isChecked() ? 0 : 2;
    v.pbefAnswered = OptYes->isChecked() || OptNo->isChecked() || OptNone->isChecked();
    return v;
}

void frmEntryACR::handOver(const entry::EntryOptions& options) {
    // The stay is handed over before the two boxes below are filled in. The zero is written into
    // the box itself, so a later formValues() reads "0" there instead of an empty text.
    handOverStay(options);
    // an empty outside-purchase box is saved, and shown, as 0
    if (txtTotalDrugs->text().isEmpty()) txtTotalDrugs->setText(QStringLiteral("0"));
    if (txtTotalLab->text().isEmpty()) txtTotalLab->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- checks

void frmEntryACR::showFailure(const entry::Failure& failure) {
    // A negative tab means that the failure belongs to no page. Otherwise the page is brought
    // forward and enabled before the focus is set, because Qt gives no focus to a disabled widget
    // and cannot give it at once to one on a hidden page.
    if (failure.tab >= 0) {
        stMed->setCurrentIndex(failure.tab);
        frmMain[size_t(failure.tab)]->setEnabled(true);
    }
    // The failure names its field by Qt object name. Renaming a widget's object without changing
    // the check that names it would silently lose the focus move, and the same goes for the red
    // mark below.
    if (!failure.focus.isEmpty())
        if (QWidget* field = findChild<QWidget*>(failure.focus)) field->setFocus();
    if (!failure.mark.isEmpty() && !failure.titled) paintRed(findChild<QWidget*>(failure.mark));
    // A failure may carry no message. The focus and mark are then the only sign to the user, yet
    // passesChecks() still returns false and the command stops.
    if (failure.message.isEmpty()) return;
    if (failure.titled)
        ui::msg(failure.message, ui::Icon::Information, QStringLiteral("MESSAGE"));
    else
        refuse(failure.message);
}

bool frmEntryACR::passesChecks(entry::Command command) {
    // The steps run from the form's own checks through column lengths and the supervisor's
    // validation to a second round of checks. The first one that fails ends the method with false,
    // so the supervisor is not asked about a claim that the first checks already refuse.
    const bool save = command == entry::Command::Save;
    entry::EntryForm form;
    form.values = formValues();
    if (const auto failure = form.checks(command)) {
        showFailure(*failure);
        return false;
    }
    // a cell the program filled (a name or code read from a wider column, an older claim) longer than its column
    if (const QString tooLong = comp::fields::tooLong(this); !tooLong.isEmpty()) {
        refuse(tooLong);
        return false;
    }
    // the supervisor's re-validation
    if (g().IsAllowUserVerification)
        ui::screens().open(
            QStringLiteral("frmTransaction_UserValidation"),
            {{QStringLiteral("Remarks"), save ? QStringLiteral("Save CF2") : QStringLiteral("Print CF2")}});
    // This test stands outside the condition above, so it also applies when the validation screen
    // was not opened; UserValidated must then already be true for the command to go on. A refused
    // print is explained here, while a refused save returns without a message from this method.
    if (!g().UserValidated) {
        if (!save)
            ui::msg(QStringLiteral("Claim Form 2 was not printed: the supervisor's access code was not validated."),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
        return false;
    }
    // the days frame and caption are painted by the days box's own rule
    if (save) CheckConfinementDays();
    // The values are read afresh because the first copy dates from before the validation screen
    // and the check of the days. Without this, the second round would judge old contents.
    form.values = formValues();
    if (const auto failure = form.checksAfterValidation(command)) {
        showFailure(*failure);
        return false;
    }
    return true;
}

bool frmEntryACR::confirmValues(const entry::EntryForm& form) {
    // An empty list means that nothing would be lost, and the question is skipped. Otherwise the
    // row numbers are joined into the text, so rows 21 and 22 appear as "21, 22", and the user's
    // answer becomes the result.
    const QStringList rows = form.rowsNotSavedInFull();
    if (rows.isEmpty()) return true;
    return ui::yesNo(QStringLiteral("The procedure details (RVS code, related procedures, date of operation, "
                                    "laterality) of diagnosis rows %1 are not saved: Claim Form 2 holds 20 rows. "
                                    "Their diagnosis and ICD-10 code are saved. Do you want to go on?")
                         .arg(rows.join(QStringLiteral(", "))),
                     QStringLiteral("Medicare"), ui::Icon::Exclamation);
}

void frmEntryACR::UpdateMedicareType(const QString& idNum, const QString& code) {
    entrysupport::setAdmittingType(idNum, code);
}

// ---------------------------------------------------------------- Save and Print (EntryScreen's flow)

entryfields::EntryScreen::SaveControls frmEntryACR::saveControls() const { return {lblStatus, cmbType}; }

entry::EntryOptions frmEntryACR::saveOptions() const { return entry::EntryOptions::allCaseRates(); }

void frmEntryACR::cmdSave_Click() {
    // A false answer from outsidePurchaseLeft() ends the click before saveClaim() starts. Printing
    // has the same gate in cmdPrint_Click().
    if (outsidePurchaseLeft()) saveClaim();
}

int frmEntryACR::Form2Layout(bool prePrinted, int variant, bool maternityTicked, std::optional<bool>& maternity) {
    // The maternity argument is passed on by reference, so whatever the shared layout rule writes
    // to it reaches this method's caller.
    return entry::form2Layout(prePrinted, variant, maternityTicked, maternity);
}

void frmEntryACR::cmdPrint_Click() {
    if (outsidePurchaseLeft()) printClaim();
}

void frmEntryACR::printForm2(const entry::EntryForm& form) {
    // The controls are matched to the shared print routine by position, so their order matters.
    // The admission number comes from the form's copied values and not from the box, which keeps
    // the print in line with the values held in that form.
    entryfields::printClaimForm2({optRAVOPayTo[1], optRAVOPay[0], chkprintTrackingNumberForm2, OptPrint[0], optHemo,
                                  chkMaternity, chkHideDoctor, lblStatus, fraPrint},
                                 form.options(), form.values.admissionNumber.trimmed());
}

// ---------------------------------------------------------------- online member check

void frmEntryACR::cmdChkMDR_Click() {
    CheckConfinementDays();
    // An empty first argument stands for no missing field; otherwise the text naming what is
    // missing goes along. The last amount adds the professional fee box to column 2 of charges row
    // 6 after both are turned into numbers: 1000 and 2500 give 3500. PendingTrackingNumber, passed
    // last, is the same member that formValues() puts into the claim.
    checkMemberOnline(FieldsValid ? QString() : MissingFieldText,
                      {{fraWait, cmdChkMDR, cmdPrintClaim},
                       txtPatInfo[0]->text().trimmed(),
                       txtMemNumber->text(),
                       cellValue(geCharges->CellText(6, 1)),
                       cellValue(txtPF->text()) + cellValue(geCharges->CellText(6, 2))},
                      PendingTrackingNumber);
}
