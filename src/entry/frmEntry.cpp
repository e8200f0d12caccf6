// The new-format claim entry screen: the design state, the load sequence, the filed flag, the footer
// remarks, the transmittal category, the confinement days, the tabs, the keys, the closing and the
// gate of a save or a print. The controls are built in frmEntryLayout.cpp.
#include "frmEntry.h"

#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "EntryFields.h"
#include "EntrySupport.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Keys.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using ui::kit::setOption;

namespace {

QString caller(const char* step) { return QStringLiteral("frmEntry.") + QLatin1String(step); }

}  // namespace

QString frmEntry::IdNum() const { return g().CurrentIDNum; }
void frmEntry::setIdNum(const QString& v) { g().CurrentIDNum = v; }

// ---------------------------------------------------------------- design state

void frmEntry::resetControls() {
    const QSignalBlocker tabs(stMed);
    entrysupport::ControlMaker{texts_, checks_, optionGroups_, dates_}.reset(false);
    for (QComboBox* box : {cmbType, cmbPackage, cmbPackageID}) {
        const QSignalBlocker block(box);
        box->clear();
    }
    txtFooter->clear();
    lblStatus->clear();
    // hidden as designed: the print options, the wait frame, the client frames, the tracking number,
    // the online check and the package identifiers
    for (QWidget* w :
         {static_cast<QWidget*>(fraPrint), static_cast<QWidget*>(fraWait), static_cast<QWidget*>(fraPayService),
          static_cast<QWidget*>(fraPayTo), static_cast<QWidget*>(fraTrans), static_cast<QWidget*>(lblTrackingNumber),
          static_cast<QWidget*>(cmdChkMDR), static_cast<QWidget*>(cmbPackageID)})
        w->hide();
    fraTrans->setTitle(QStringLiteral("SSS - Transmittal Category"));
    optOptions[2]->setText(QStringLiteral("Self Employed"));
    cmdPrintClaim->show();
    chkCashMeds->show();
    chkprintTrackingNumberForm2->setEnabled(true);
    fraCondition->setEnabled(true);
    fraCase->setEnabled(true);
    cmdMedDiag->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(Frame3), static_cast<QWidget*>(lblPatInfo14)}) w->setStyleSheet(QString());
    // chosen and ticked as designed
    setOption(OptPrint[1], true);
    setOption(optHemo[0], true);
    setOption(optPayTo[0], true);
    setOption(optPayService[0], true);
    setOption(optOptions[0], true);
    chkHideDoctor->setChecked(true);
    chkprintTrackingNumberForm2->setChecked(true);
    stMed->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i) frmMain[i]->setEnabled(i == 0);
    for (GridEntry* grid : {geDx, geCharges, geDoctors}) {
        grid->setRowCount(1);
        grid->ClearCells();
    }
}

// ---------------------------------------------------------------- handlers

void frmEntry::connectHandlers() {
    // the filed flag is written only when the user changes the box: loading sets it without a write
    connect(chkFiled, &QCheckBox::clicked, this, &frmEntry::chkFiled_Click);
    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmEntry::cmbType_Click);
    connect(stMed, &QTabWidget::currentChanged, this, &frmEntry::stMed_Click);
    connect(txtDays, &QLineEdit::textChanged, this, &frmEntry::txtDays_Change);
    connect(cmbPackage, &QComboBox::currentIndexChanged, this,
            [this](int index) { cmbPackageID->setCurrentIndex(index); });
    connect(cmbPackage, &QComboBox::activated, this, &frmEntry::cmbPackage_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEntry::close);
    connect(cmdSave, &QPushButton::clicked, this, &frmEntry::cmdSave_Click);
    connect(cmdPrintClaim, &QPushButton::clicked, this, &frmEntry::cmdPrintClaim_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmEntry::cmdPrint_Click);
    connect(Command3, &QPushButton::clicked, this, &frmEntry::Command3_Click);
    connect(cmdChkMDR, &QPushButton::clicked, this, &frmEntry::cmdChkMDR_Click);
    connect(cmdCharges, &QPushButton::clicked, this, &frmEntry::cmdCharges_Click);
    // the diagnosis tab
    connect(geDx, &GridEntry::CellKeyPress, this, [this](int& key) { geDx_KeyPress(key); });
    connect(geDx, &GridEntry::CellLeave, this, &frmEntry::geDx_ValidateCell);
    connect(cmdICDSearch, &QPushButton::clicked, this, &frmEntry::cmdICDSearch_Click);
    connect(cmdMedDiag, &QPushButton::clicked, this, &frmEntry::cmdMedDiag_Click);
    // the charges and doctors tabs
    connect(geCharges, &GridEntry::CellChanged, this, &frmEntry::geCharges_AfterEdit);
    connect(geDoctors, &GridEntry::CellKeyPress, this, [this](int& key) { geDoctors_KeyPress(key); });
    connect(geDoctors, &GridEntry::CellLeave, this, &frmEntry::geDoctors_ValidateCell);
    connect(geDoctors, &GridEntry::CellLookup, this, &frmEntry::geDoctors_LookUp);
    connect(cmdOrder, &QPushButton::clicked, this, &frmEntry::cmdOrder_Click);
    connect(cmdServicesEntry, &QPushButton::clicked, this, &frmEntry::cmdServicesEntry_Click);
    connect(Command1, &QPushButton::clicked, this, &frmEntry::Command1_Click);
    // member, employer, patient fields, the admitting type
    connect(cmdMemberList, &QPushButton::clicked, this, &frmEntry::cmdMemberList_Click);
    connect(cmdEmployerList, &QPushButton::clicked, this, &frmEntry::cmdEmployerList_Click);
    connect(cmdMemFindZip, &QPushButton::clicked, this, &frmEntry::cmdMemFindZip_Click);
    connect(cmdFindZip, &QPushButton::clicked, this, &frmEntry::cmdFindZip_Click);
    connect(txtMember[3], &QLineEdit::textChanged, this, &frmEntry::txtMember3_Change);
    connect(txtPatInfo[5], &QLineEdit::textChanged, this, &frmEntry::txtPatInfo5_Change);
    for (QRadioButton* b : optRel) connect(b, &QRadioButton::clicked, this, &frmEntry::optRel_Click);
    connect(UpDownAgeUp, &QToolButton::clicked, this, &frmEntry::UpDownAge_UpClick);
    connect(UpDownAgeDown, &QToolButton::clicked, this, &frmEntry::UpDownAge_DownClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmEntry::cmdHelp_Click);
    connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmEntry::cmdUpdateMedicare_Click);
    typeInCapitals();
    // digits and one point in the days
    txtDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), txtDays));
    // keys and focus of the fields: the screen's event filter
    for (QWidget* w : std::initializer_list<QWidget*>{txtMemNumber, txtEmplrNumber, txtMember[3], txtMember[6],
                                                      txtPatInfo[5], txtMedCode, cmdEmployerList, txtDays})
        w->installEventFilter(this);
    ui::discardTypedKeys(cmbType);  // the member type is chosen from the list
    for (QLineEdit* box : texts_) box->installEventFilter(this);
    for (QRadioButton* b : optRel) b->installEventFilter(this);
    stMed->tabBar()->installEventFilter(this);
    // the whole text selected on entering the patient's, the member's and the employer's boxes
    for (QLineEdit* box : txtPatInfo) ui::selectAllOnFocus(box);
    for (QLineEdit* box : txtMember) ui::selectAllOnFocus(box);
    for (QLineEdit* box : {txtMemNumber, txtEmplrNumber, txtAdmDx}) ui::selectAllOnFocus(box);
}

void frmEntry::chkFiled_Click() { entrysupport::setFiled(IdNum(), chkFiled->isChecked()); }

QString frmEntry::GetFooterRemarks(const QString& idNum) { return entrysupport::footerRemarks(idNum); }

void frmEntry::Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType) {
    const entryfields::HeaderBoxes h = headerBoxes();
    entryfields::showTransmittalFrame(h, cmbType->currentText(), memberType);
    entryfields::loadTransmittalCategory(h, idNum);
}

void frmEntry::cmbType_Click() {
    if (!options().transmittalCategory) return;
    entryfields::showTransmittalFrame(headerBoxes(), cmbType->currentText(), cmbType->currentText());
}

void frmEntry::txtDays_Change() {
    if (entryfields::markConfinementDays(txtDays, Frame3, lblPatInfo14)) return;
    FieldsValid = false;
    MissingField = QStringLiteral("(Confinement Days)");
}

void frmEntry::CheckConfinementDays() {
    FieldsValid = true;
    txtDays_Change();
}

void frmEntry::stMed_Click() {
    const int shown = stMed->currentIndex();
    for (int i = 0; i < 4; ++i) frmMain[i]->setEnabled(i == shown);
    moveTabFocus();
}

void frmEntry::moveTabFocus() {
    entryfields::focusTabField(SkipTabFocus, stMed->currentIndex(), txtMemNumber, txtAdmDx, geCharges, geDoctors);
}

// ---------------------------------------------------------------- the gate of a save and a print

bool frmEntry::passesChecks(entry::Command command) {
    const bool save = command == entry::Command::Save;
    // the supervisor's re-validation, asked afresh at every press; its own dialog tells a refusal
    if (g().IsAllowUserVerification)
        ui::screens().open(
            QStringLiteral("frmTransaction_UserValidation"),
            {{QStringLiteral("Remarks"), save ? QStringLiteral("Save CF2") : QStringLiteral("Print CF2")}});
    if (!g().UserValidated) return false;
    if (!save) return true;  // a print does not look at the days
    CheckConfinementDays();
    if (!FieldsValid) {
        ui::msg(QStringLiteral("Unable to save. Please check ") + MissingField + QStringLiteral("!"),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- keys and closing

// ---------------------------------------------------------------- the load sequence

void frmEntry::loadScreen() {
    resetControls();
    try {
        // the phase switch: the online check stands in place of the print
        if (g().ActivatePhase1_2) {
            chkprintTrackingNumberForm2->setChecked(true);
            chkprintTrackingNumberForm2->setEnabled(false);
            cmdPrintClaim->hide();
            cmdChkMDR->show();
            lblTrackingNumber->show();
        }
        // the claim's charge work tables, for the computing user
        const QString user = mdlMembers::GetActualUserID(IdNum());
        ClaimLibrary().ClaimCharges().PrepareActualCharges(IdNum(), user);
        fraWait->move(twips::toPixels(2730), twips::toPixels(2940));
        // the screen state
        blnEmployerNoFocus = false;
        blnEmployerNameFocus = false;
        blnCodeInDiagnosis = false;
        SkipTabFocus = true;
        EntrySaved = false;
        PendingTrackingNumber.clear();
        FieldsValid = true;
        MissingField.clear();
        ComputedCaseType.clear();
        ComputedPTBFlag.clear();
        lblStatus->clear();
        // the grids
        DiagnosisGrid_Init();
        ChargesGrid_Init();
        DoctorsGrid_Init();
        // the member types, the first chosen
        entryfields::fillMemberTypes(cmbType);
        // the medical records' diagnoses
        cmdMedDiag->setEnabled(GetDiagnosis(IdNum()));
        // the packages
        LoadPackageList();
        SelectPackage(modLookup::GetFirstICDRVS(IdNum().trimmed()));
        // the claim
        LoadInfo(IdNum());
        cmbPackage_Click();
        // the filed flag (set, never written), the footer remarks, the admitting type
        chkFiled->setChecked(modLookup::IsClaimFiled(IdNum()));
        txtFooter->setPlainText(GetFooterRemarks(IdNum()));
        LoadAdmMedicareType();
        // the first tab
        stMed->setCurrentIndex(0);
        // cash medicines
        if (!g().isAllowCashMeds) chkCashMeds->hide();
        // the transmittal tags
        if (const auto tags = database::claims::transmittalTags(db::shared(), IdNum(), caller("TransmittalTags"))) {
            chkFiled->setChecked(tags->transmitted);
            chkrefile->setChecked(tags->refiled);
        }
        // the client frames
        const entry::EntryOptions o = options();
        if (o.transmittalCategory) {
            Medic_GetTransmittalCategory(IdNum().trimmed(), cmbType->currentText().trimmed());
            fraTrans->show();
        }
        if (o.payOptions) {
            fraPayService->show();
            fraPayTo->show();
        }
        // the confinement days
        CheckConfinementDays();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // as wide as its pages need to show their fields across, then centred by that width
    ui::widenToPages(this);
    ui::centreAtTop(this);
}
