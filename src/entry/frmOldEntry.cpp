// The old-format claim entry screen: the design state, the opening sequence, the handlers of its
// fields, tabs and grids, the keys and the closing. The controls are built in frmOldEntryLayout.cpp,
// the loading in frmOldEntryLoad.cpp, the save and the print in frmOldEntrySave.cpp.
#include "frmOldEntry.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "ZipSearch.h"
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
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using ui::kit::setOption;

namespace {
bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
}  // namespace

QString frmOldEntry::IdNum() const { return g().CurrentIDNum; }
void frmOldEntry::setIdNum(const QString& v) { g().CurrentIDNum = v; }

// ---------------------------------------------------------------- design state

void frmOldEntry::resetControls() {
    const QSignalBlocker tabs(stMed);
    for (QLineEdit* box : texts_) {
        const QSignalBlocker block(box);
        box->clear();
    }
    for (QCheckBox* box : checks_) {
        const QSignalBlocker block(box);
        box->setChecked(false);
        box->show();
    }
    for (const QList<QRadioButton*>& group : optionGroups_)
        for (QRadioButton* b : group) {
            const QSignalBlocker block(b);
            setOption(b, false);
        }
    for (QDateTimeEdit* box : dates_) {
        const QSignalBlocker block(box);
        box->setDateTime(emptyDate());
        box->setEnabled(true);
    }
    {
        const QSignalBlocker block(cmbType);
        cmbType->clear();
    }
    txtFooter->clear();
    lblStatus->clear();
    fraPrint->hide();
    fraTrans->hide();
    fraTrans->setTitle(QStringLiteral("SSS -Transmittal Category"));
    optOptions[2]->setText(QStringLiteral("Self Employed"));
    setOption(optOptions[0], true);
    setOption(OptPrint[1], true);
    fraCondition->setEnabled(true);
    cmdMedDiag->setEnabled(true);
    lblMember0->setText(QStringLiteral("OWWA #"));
    stMed->setCurrentIndex(0);
    for (QWidget* page : frmMain) page->setEnabled(true);
    for (GridEntry* grid : {geDx, geCharges, geDoctors}) {
        grid->setRowCount(1);
        grid->ClearCells();
    }
}

// ---------------------------------------------------------------- the opening

void frmOldEntry::loadScreen() {
    resetControls();
    try {
        // the claim's charge work rows for the user who computed it
        const QString user = mdlMembers::GetActualUserID(IdNum());
        ClaimLibrary().ClaimCharges().PrepareActualCharges(IdNum(), user);
        if (const QScreen* s = screen()) move(std::max(0, (s->availableGeometry().width() - width()) / 2), 0);
        ReturnToEmployerNumber = false;
        ReturnToEmployerName = false;
        DiagnosisTextHasCodes = false;
        SkipTabFocus = true;
        EntrySaved = false;
        StoredIsPTB.clear();
        lblStatus->clear();
        // the grids
        entrygrids::setUpOldFormatDiagnosisGrid(geDx);
        entrygrids::setUpOldFormatChargesGrid(geCharges, IdNum());
        entrygrids::setUpDoctorsGrid(
            geDoctors,
            QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
                           "|<Date Performed"),
            g().IsAllowShowPerformedDate, entrygrids::DoctorGridShape::of(options()));
        // the member types, the first chosen
        {
            const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
            const QSignalBlocker block(cmbType);
            for (int n = 1; n <= types.Count(); ++n) cmbType->addItem(types.Item(n).TypeName);
            cmbType->setCurrentIndex(-1);
        }
        cmbType->setCurrentIndex(0);
        cmdMedDiag->setEnabled(GetDiagnosis(IdNum()));
        LoadInfo(IdNum());
        geCharges_CellChanged();
        // the filed flag as stored: loading writes nothing (the box writes on the user's click only)
        chkFiled->setChecked(modLookup::IsClaimFiled(IdNum()));
        txtFooter->setPlainText(GetFooterRemarks(IdNum()));
        LoadAdmMedicareType();
        stMed->setCurrentIndex(0);
        if (!g().isAllowCashMeds) chkCashMeds->hide();
        if (options().transmittalCategory) {
            Medic_GetTransmittalCategory(IdNum().trimmed(), cmbType->currentText().trimmed());
            fraTrans->show();
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// ---------------------------------------------------------------- handlers

void frmOldEntry::connectHandlers() {
    connect(chkFiled, &QCheckBox::clicked, this, &frmOldEntry::chkFiled_Click);
    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmOldEntry::cmbType_Click);
    connect(stMed, &QTabWidget::currentChanged, this, &frmOldEntry::stMed_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOldEntry::close);
    connect(cmdSave, &QPushButton::clicked, this, &frmOldEntry::cmdSave_Click);
    connect(cmdPrintClaim, &QPushButton::clicked, this, &frmOldEntry::cmdPrintClaim_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmOldEntry::cmdPrint_Click);
    connect(Command3, &QPushButton::clicked, this, &frmOldEntry::Command3_Click);
    connect(cmdCharges, &QPushButton::clicked, this, &frmOldEntry::cmdCharges_Click);
    // the diagnosis tab
    connect(geDx, &GridEntry::CellKeyPress, this, [this](int& key) {
        if (key == 13) entrygrids::diagnosisKeyEnter(geDx);
    });
    connect(geDx, &GridEntry::CellLeave, this, [this] { entrygrids::lookUpDiagnosisCode(geDx); });
    connect(cmdICDSearch, &QPushButton::clicked, this, [this] { entrygrids::icdSearch(geDx); });
    connect(cmdMedDiag, &QPushButton::clicked, this, &frmOldEntry::cmdMedDiag_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOldEntry::Command1_Click);
    connect(txtAdmDx, &QLineEdit::returnPressed, this, [this] { geDx->SetFocus(); });
    // the charges and doctors tabs
    connect(geCharges, &GridEntry::CellChanged, this, &frmOldEntry::geCharges_CellChanged);
    connect(geDoctors, &GridEntry::CellKeyPress, this, [this](int& key) { geDoctors_CellKeyPress(key); });
    connect(geDoctors, &GridEntry::CellLeave, this, [this] { entrygrids::doctorCodeLeft(geDoctors); });
    connect(geDoctors, &GridEntry::CellLookup, this, [this] { entrygrids::doctorLookUp(geDoctors); });
    connect(cmdOrder, &QPushButton::clicked, this, &frmOldEntry::cmdOrder_Click);
    connect(cmdServicesEntry, &QPushButton::clicked, this, &frmOldEntry::cmdServicesEntry_Click);
    // member, employer, zip codes, the admitting type
    connect(cmdMemberList, &QPushButton::clicked, this,
            [this] { entryfields::searchMember(memberBoxes(), cmbType->currentIndex()); });
    connect(cmdEmployerList, &QPushButton::clicked, this, [this] { entryfields::searchEmployer(memberBoxes()); });
    connect(cmdMemFindZip, &QPushButton::clicked, this, [this] { entryfields::searchMemberZip(memberBoxes()); });
    connect(cmdFindZip, &QPushButton::clicked, this, &frmOldEntry::cmdFindZip_Click);
    connect(txtMember[3], &QLineEdit::textChanged, this,
            [this] { entryfields::zipCodeChanged(txtMember[3], txtMember[4]); });
    connect(txtPatInfo[5], &QLineEdit::textChanged, this,
            [this] { entryfields::zipCodeChanged(txtPatInfo[5], txtPatInfo[6]); });
    for (QRadioButton* b : optRel) connect(b, &QRadioButton::clicked, this, &frmOldEntry::optRel_Click);
    connect(UpDownAgeUp, &QToolButton::clicked, this, &frmOldEntry::UpDownAge_UpClick);
    connect(UpDownAgeDown, &QToolButton::clicked, this, &frmOldEntry::UpDownAge_DownClick);
    connect(cmdHelp, &QPushButton::clicked, this, &frmOldEntry::cmdHelp_Click);
    connect(cmdUpdateMedicare, &QPushButton::clicked, this, &frmOldEntry::cmdUpdateMedicare_Click);
    // capitals in the patient's, the member's and the employer's fields; digits in the member's zip code
    const auto capitals = [](QLineEdit* box) {
        QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            const int at = box->cursorPosition();
            box->setText(text.toUpper());
            box->setCursorPosition(at);
        });
    };
    for (QLineEdit* box : txtPatInfo) capitals(box);
    capitals(txtMemNumber);
    for (int i = 0; i < 9; ++i)
        if (i != 3) capitals(txtMember[size_t(i)]);
    txtMember[3]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtMember[3]));
    for (QLineEdit* box : texts_) box->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEmployerList, cmbType}) w->installEventFilter(this);
    for (QRadioButton* b : optRel) b->installEventFilter(this);
}

bool frmOldEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (isEnter(e)) {
            const std::pair<QObject*, void (frmOldEntry::*)()> enters[] = {
                {txtMemNumber, &frmOldEntry::txtMemNumber_Enter},
                {txtEmplrNumber, &frmOldEntry::txtEmplrNumber_Enter},
                {txtMember[3], &frmOldEntry::txtMember3_Enter},
                {txtPatInfo[5], &frmOldEntry::txtPatInfo5_Enter}};
            for (const auto& [box, handler] : enters)
                if (watched == box) {
                    (this->*handler)();
                    return true;
                }
            if (watched == txtMember[6]) {
                stMed->setCurrentIndex(1);
                return true;
            }
            if (watched == txtMedCode) {
                if (entrysupport::isAdmittingTypeCode(txtMedCode->text()))
                    cmdUpdateMedicare_Click();
                else
                    cmdHelp_Click();
                return true;
            }
        } else if (watched == cmbType && !e->text().isEmpty() && e->text().at(0).isPrint()) {
            return true;  // the type is chosen from the list
        }
    } else if (event->type() == QEvent::FocusIn) {
        // the Enter that found a member goes on past the employer list button once, not for good
        if (watched == cmdEmployerList && ReturnToEmployerNumber) {
            ReturnToEmployerNumber = false;
            txtEmplrNumber->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (watched == txtMember[6]) {
            const bool redirect = ReturnToEmployerName;
            ReturnToEmployerName = false;
            if (redirect) {
                txtMember[5]->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
        if (auto* b = qobject_cast<QRadioButton*>(watched);
            b && std::find(optRel.begin(), optRel.end(), b) != optRel.end())
            optRel_Click();
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut && watched == txtMemNumber) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // leaving the box looks the member up; the focus that Enter's own look-up moves does not again
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !lookingUpMember_)
            entryfields::lookUpMember(memberBoxes(), false, optRel[0]->isChecked());
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmOldEntry::chkFiled_Click() { entrysupport::setFiled(IdNum(), chkFiled->isChecked()); }

QString frmOldEntry::GetFooterRemarks(const QString& idNum) { return entrysupport::footerRemarks(idNum); }

void frmOldEntry::showTransmittalFrame(const QString& memberType) {
    fraTrans->show();
    fraTrans->setTitle(cmbType->currentText() + QStringLiteral(" - Transmittal Category"));
    if (memberType == QLatin1String("SSS"))
        optOptions[2]->setText(QStringLiteral("Self Employed"));
    else if (memberType == QLatin1String("GSIS"))
        optOptions[2]->setText(QStringLiteral("Indigent"));
    else
        fraTrans->hide();
}

void frmOldEntry::Medic_GetTransmittalCategory(const QString& idNum, const QString& memberType) {
    showTransmittalFrame(memberType);
    const std::optional<QString> type = entrysupport::transmittalType(idNum);
    if (!type) return;
    const int option =
        QStringList{QStringLiteral("E"), QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("I")}.indexOf(*type);
    if (option >= 0) setOption(optOptions[size_t(std::min(option, 2))], true);
}

void frmOldEntry::cmbType_Click() {
    lblMember0->setText(cmbType->currentText() + QStringLiteral(" #"));
    if (options().transmittalCategory) showTransmittalFrame(cmbType->currentText());
}

void frmOldEntry::stMed_Click() {
    const int shown = stMed->currentIndex();
    for (int i = 0; i < 4; ++i) frmMain[size_t(i)]->setEnabled(i == shown);
    moveTabFocus();
}

void frmOldEntry::moveTabFocus() {
    if (SkipTabFocus) {
        SkipTabFocus = false;
        return;
    }
    switch (stMed->currentIndex()) {
        case 0:
            if (txtMemNumber->isEnabled()) txtMemNumber->setFocus(Qt::TabFocusReason);
            break;
        case 1:
            if (txtAdmDx->isEnabled()) txtAdmDx->setFocus(Qt::TabFocusReason);
            break;
        case 2:
            if (geCharges->IsEnabled()) geCharges->SetFocus();
            break;
        case 3:
            if (geDoctors->IsEnabled()) geDoctors->SetFocus();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- member, employer, patient fields

entryfields::MemberBoxes frmOldEntry::memberBoxes() const {
    return {txtMemNumber, txtMember, txtEmplrNumber, dtpBday, cmdMemberList, cmdEmployerList};
}

void frmOldEntry::txtMemNumber_Enter() {
    lookingUpMember_ = true;
    if (entryfields::lookUpMember(memberBoxes(), true, optRel[0]->isChecked())) ReturnToEmployerNumber = true;
    lookingUpMember_ = false;
}

void frmOldEntry::txtEmplrNumber_Enter() {
    entryfields::employerNumberEntered(memberBoxes());
    ReturnToEmployerName = true;
}

void frmOldEntry::txtMember3_Enter() {
    entryfields::memberZipEntered(memberBoxes());
    ReturnToEmployerNumber = true;
}

void frmOldEntry::txtPatInfo5_Enter() {
    if (entryfields::showPlaceName(txtPatInfo[5]->text(), txtPatInfo[6]))
        txtPatInfo[7]->setFocus(Qt::TabFocusReason);  // past the zip search
    else
        cmdFindZip_Click();
}

void frmOldEntry::cmdFindZip_Click() {
    const QString zip = ZipSearchLibrary().SearchZipCode(txtPatInfo[5]->text().trimmed());
    if (zip.isEmpty()) return;
    txtPatInfo[5]->setText(zip);
    if (entryfields::showPlaceName(zip, txtPatInfo[6])) txtPatInfo[7]->setFocus(Qt::TabFocusReason);
}

void frmOldEntry::optRel_Click() {
    if (optRel[0]->isChecked()) entryfields::copyPatientIntoMember(memberBoxes(), txtPatInfo);
}

void frmOldEntry::UpDownAge_DownClick() { txtPatInfo[7]->setText(entrygrids::steppedAge(txtPatInfo[7]->text(), -1)); }
void frmOldEntry::UpDownAge_UpClick() { txtPatInfo[7]->setText(entrygrids::steppedAge(txtPatInfo[7]->text(), 1)); }

// ---------------------------------------------------------------- the admitting member type

void frmOldEntry::LoadAdmMedicareType() {
    const auto [code, description] = entrysupport::admittingType(IdNum());
    txtMedCode->setText(code);
    txtMedDescription->setText(description);
}

void frmOldEntry::cmdHelp_Click() {
    ui::screens().open(QStringLiteral("frmMedType"));
    const QString code = ui::screens().property("frmMedType", "PHICCode").toString();
    if (code.trimmed().isEmpty()) return;
    txtMedCode->setText(code);
    txtMedDescription->setText(ui::screens().property("frmMedType", "PHICDescription").toString());
    cmdUpdateMedicare_Click();
}

void frmOldEntry::cmdUpdateMedicare_Click() {
    const QString code = txtMedCode->text().trimmed().toUpper();
    // an admission is never put under an empty type or one the member type list does not know
    if (code.isEmpty() || !entrysupport::isAdmittingTypeCode(code)) {
        ui::msg(QStringLiteral("Please choose a member type from the list."), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    const QString key = IdNum().trimmed();
    bool updated = false;
    try {
        updated = entrysupport::updateAdmittingType(key, code);
    } catch (const std::exception& ex) {
        ui::showError(ex);
        return;
    }
    if (!updated) {
        ui::msg(QStringLiteral("No admission or visit %1 was found: the member type was not updated.").arg(key),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    ui::msg(QStringLiteral("Membership updated."), ui::Icon::Information, QStringLiteral("MESSAGE"));
    LoadAdmMedicareType();
}

// ---------------------------------------------------------------- diagnoses

bool frmOldEntry::GetDiagnosis(const QString& idNum) { return entrysupport::hasMedicalRecordsDiagnoses(idNum); }

void frmOldEntry::GetPatientHistory() {
    const entry::EntryOptions o = options();
    if (!o.noHistoryDiagnosis) {
        if (std::optional<QString> text = entrysupport::historyFinalDiagnosis(IdNum())) {
            if (o.historyDiagnosisOldSplit)
                entrygrids::splitDiagnosisWithCodes(geDx, *text, DiagnosisTextHasCodes, o.trimLastDiagnosisText,
                                                    o.diagnosisCodeNeedsOpening);
            else
                entrygrids::splitDiagnosisRows(geDx, *text, o.trimLastDiagnosisText);
        }
    }
    if (!DiagnosisTextHasCodes)
        entrygrids::fillCodedDiagnoses(geDx, entrysupport::codedDiagnoses(IdNum()), o.codedDiagnosesJoinTexts);
}

void frmOldEntry::cmdMedDiag_Click() {
    const entry::EntryOptions o = options();
    ui::safely([&] {
        ui::screens().open(QStringLiteral("frmDiagnosis"),
                           {{QStringLiteral("OptView"), 0}, {QStringLiteral("IdNum"), IdNum()}});
        // no codes in the grid yet: the viewer's five codes into rows 1 to 5, as it leaves them
        if (!entrygrids::hasIcdCode(geDx))
            for (int i = 1; i <= 5 && i < geDx->RowCount(); ++i)
                geDx->setCellText(i, 2,
                                  ui::screens()
                                      .property("frmDiagnosis", QStringLiteral("ICD%1").arg(i).toLatin1().constData())
                                      .toString());
        if (!o.medicalRecordsCodesOnly) {
            QString text = ui::screens().property("frmDiagnosis", "Diag1").toString();
            if (o.historyDiagnosisOldSplit)
                entrygrids::splitDiagnosisWithCodes(geDx, text, DiagnosisTextHasCodes, o.trimLastDiagnosisText,
                                                    o.diagnosisCodeNeedsOpening);
            else
                entrygrids::splitDiagnosisRows(geDx, text, o.trimLastDiagnosisText);
        }
        if (o.medicalRecordsRereadHistory) GetPatientHistory();
    });
}

void frmOldEntry::Command1_Click() {
    ui::safely([&] { ui::screens().open(QStringLiteral("frmProcedures"), {{QStringLiteral("IdNum"), IdNum()}}); });
}

// ---------------------------------------------------------------- charges and doctors

void frmOldEntry::geCharges_CellChanged() {
    entrygrids::ChargesRule rule;
    rule.patientShare = entrygrids::chargesRecomputeShare(optPTBYes->isChecked(), chkCashMeds->isChecked());
    rule.totalFormat = options().chargesTotalFormat;
    entrygrids::recomputeCharges(geCharges, rule);
}

void frmOldEntry::cmdCharges_Click() { entrysupport::showChargesStatement(IdNum(), lblStatus); }

void frmOldEntry::geDoctors_CellKeyPress(int keyAscii) {
    if (keyAscii != 13) return;
    if (geDoctors->CurrentColumn() == 1) {
        entrygrids::doctorCodeEntered(geDoctors);
        return;
    }
    // JOT: Enter in a share makes Actual their sum
    if (!options().feesAddUp) return;
    const int r = geDoctors->CurrentRow(), c = geDoctors->CurrentColumn();
    if (c != 4 && c != 5) return;
    geDoctors->setCellText(r, 3,
                           fmt::number(entrysupport::cellValue(geDoctors->CellText(r, 4)) +
                                           entrysupport::cellValue(geDoctors->CellText(r, 5)),
                                       QStringLiteral("######0.00")));
}

void frmOldEntry::cmdOrder_Click() {
    ui::safely([&] {
        ui::screens().open(QStringLiteral("frmDoctorType"), {{QStringLiteral("IdNum"), IdNum()}});
        // written or cancelled, the grid comes back from the claim's doctor list as the database holds it
        geDoctors->setRowCount(1);
        geDoctors->ClearCells();
        entrygrids::setUpDoctorsGrid(
            geDoctors,
            QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed "
                           "|<Date Performed"),
            g().IsAllowShowPerformedDate, entrygrids::DoctorGridShape::of(options()));
        LoadDoctorInfo();
    });
}

void frmOldEntry::cmdServicesEntry_Click() {
    ui::safely([&] {
        ui::screens().open(QStringLiteral("frmDoctorServices"),
                           {{QStringLiteral("IdNum"), txtPatInfo[0]->text()},
                            {QStringLiteral("GrdDoctors"), QVariant::fromValue<QObject*>(geDoctors)}});
    });
}

// ---------------------------------------------------------------- keys and closing

void frmOldEntry::closeEvent(QCloseEvent* e) {
    if (!EntrySaved && !ui::yesNo(QStringLiteral("Are you sure to exit?"), QString(), ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

void frmOldEntry::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (isEnter(e)) {
        // Enter on a picker, an option of the patient frame, the member type or a text box moves on
        QWidget* w = QApplication::focusWidget();
        const QList<const QWidget*> movers = {dtpAdm,     dtpDcr,     dpAdmTime,  dpDcrTime,       optCase[0],
                                              optCase[1], optCase[2], optCase[3], optCondition[0], optCondition[1],
                                              optPTBNo,   optPTBYes,  optRel[0],  optRel[1],       optRel[2],
                                              optRel[3],  cmbType};
        if (w && (qobject_cast<QLineEdit*>(w) || movers.contains(w))) {
            focusNextChild();
            return;
        }
    }
    ui::Screen::keyPressEvent(e);
}
