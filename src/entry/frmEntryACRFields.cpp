// The all-case-rates claim entry screen: the member, employer and patient fields with their look-ups,
// the option buttons and check boxes that open, close or clear other fields, and the keys.
#include "frmEntryACR.h"

#include "Components.h"
#include "DialogSupport.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Keys.h"
#include "Kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using ui::kit::setOption;

namespace {

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

/// The typed character of a key event; a null character for keys that type nothing.
QChar typed(const QKeyEvent* e) { return e->text().isEmpty() ? QChar() : e->text().at(0); }

}  // namespace

void frmEntryACR::connectFieldHandlers() {
    // capitals as typed; the member's zip code takes digits only, the employer number is kept as typed
    ui::upperCaseInput(txtMemNumber);
    for (int i = 0; i < 9; ++i)
        if (i != 3) ui::upperCaseInput(txtMember[i]);
    for (QLineEdit* box : txtPatInfo) ui::upperCaseInput(box);
    ui::selectAllOnFocus(txtMemNumber);
    ui::selectAllOnFocus(txtEmplrNumber);
    for (QLineEdit* box : txtMember) ui::selectAllOnFocus(box);
    for (QLineEdit* box : txtPatInfo) ui::selectAllOnFocus(box);
    ui::selectAllOnFocus(txtAdmDx);

    connect(txtMemNumber, &QLineEdit::returnPressed, this, &frmEntryACR::txtMemNumber_Enter);
    connect(cmdMemberList, &QPushButton::clicked, this, &frmEntryACR::cmdMemberList_Click);
    connect(txtMember[3], &QLineEdit::textChanged, this, &frmEntryACR::txtMember3_Change);
    connect(txtMember[3], &QLineEdit::returnPressed, this, &frmEntryACR::txtMember3_Enter);
    connect(txtMember[6], &QLineEdit::returnPressed, this, &frmEntryACR::txtMember6_Enter);
    connect(cmdMemFindZip, &QPushButton::clicked, this, &frmEntryACR::cmdMemFindZip_Click);
    connect(txtEmplrNumber, &QLineEdit::returnPressed, this, &frmEntryACR::txtEmplrNumber_Enter);
    connect(cmdEmployerList, &QPushButton::clicked, this, &frmEntryACR::cmdEmployerList_Click);
    for (QRadioButton* b : optRel) {
        connect(b, &QRadioButton::clicked, this, &frmEntryACR::optRel_Click);
        b->installEventFilter(this);
    }
    connect(txtPatInfo[5], &QLineEdit::textChanged, this, &frmEntryACR::txtPatInfo5_Change);
    connect(txtPatInfo[5], &QLineEdit::returnPressed, this, &frmEntryACR::txtPatInfo5_Enter);
    connect(cmdFindZip, &QPushButton::clicked, this, &frmEntryACR::cmdFindZip_Click);
    connect(UpDownAgeDown, &QToolButton::clicked, this, &frmEntryACR::UpDownAge_DownClick);
    connect(UpDownAgeUp, &QToolButton::clicked, this, &frmEntryACR::UpDownAge_UpClick);
    for (QWidget* w :
         {static_cast<QWidget*>(txtMemNumber), static_cast<QWidget*>(txtMember[3]), static_cast<QWidget*>(txtMember[6]),
          static_cast<QWidget*>(cmdEmployerList), static_cast<QWidget*>(txtDays)})
        w->installEventFilter(this);
    ui::discardTypedKeys(cmbType);  // the member type is chosen from the list
    stMed->tabBar()->installEventFilter(this);

    // options and check boxes: each runs whenever its value changes, also when loading sets it
    const std::array<std::array<QCheckBox*, 3>, 2> ears{{{chkNHSTRightEarP, chkNHSTRightEarR, chkNHSTRightEarNP},
                                                         {chkNHSTLeftEarP, chkNHSTLeftEarR, chkNHSTLeftEarNP}}};
    for (const auto& ear : ears)
        for (QCheckBox* box : ear)
            connect(box, &QCheckBox::toggled, this, [ear, box](bool on) {
                if (!on) return;
                for (QCheckBox* other : ear)
                    if (other != box) other->setChecked(false);
            });
    for (int i = 0; i < 9; ++i)
        connect(chkProcedure[i], &QCheckBox::toggled, this, [this, i](bool on) {
            txtProcedures[i]->setReadOnly(!on);
            if (!on) txtProcedures[i]->clear();
        });
    for (QRadioButton* b : optDisposition)
        connect(b, &QRadioButton::toggled, this, [this] {
            const bool referred = optDisposition[5]->isChecked();
            for (QLineEdit* box : {txtReferringHCI, txtReferringHCIAddress, txtReferralReason}) {
                box->setReadOnly(!referred);
                if (!referred) box->clear();
            }
        });
    for (QRadioButton* b : optReferred)
        connect(b, &QRadioButton::toggled, this, [this] {
            const bool yes = optReferred[0]->isChecked();
            for (QLineEdit* box : {txtReferredIHCPAccreCode, txtReferredHCIName}) {
                box->setEnabled(yes);
                if (!yes) box->clear();
            }
        });
    for (int k = 0; k < 6; ++k)
        connect(optRepresentativeRel[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (!on) return;
            if (k == 5) {
                setOption(optResonForSigning[2], true);
                txtReasonforSigning->clear();
            } else {
                setOption(optResonForSigning[0], true);
            }
            txtRelationshipDescription->setEnabled(k == 4);
            if (k != 4) txtRelationshipDescription->clear();
        });
    for (QRadioButton* b : optResonForSigning)
        connect(b, &QRadioButton::toggled, this, [this] {
            const bool others = optResonForSigning[1]->isChecked();
            txtReasonforSigning->setEnabled(others);
            if (!others) txtReasonforSigning->clear();
        });
    for (QRadioButton* b : optTBDots) b->installEventFilter(this);
}

// ---------------------------------------------------------------- events of several controls

bool frmEntryACR::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            // the Enter that found the member goes on past the employer number: back to it, once
            if (entryfields::redirectEmployerFocus(memberBoxes(), watched, EmployerNumberFocusFlag,
                                                   EmployerNameFocusFlag))
                break;
            if (optRel[0] == watched || optRel[1] == watched || optRel[2] == watched || optRel[3] == watched) {
                optRel_Click();
            } else if (watched == stMed->tabBar()) {
                moveTabFocus();
            }
            break;
        case QEvent::FocusOut: {
            const auto* e = static_cast<QFocusEvent*>(event);
            if (!entryfields::movesWithinScreen(e)) break;
            if (watched == txtMemNumber) {
                txtMemNumber_Validate();
            } else if (watched == txtTotalDrugs || watched == txtTotalLab) {
                auto* box = static_cast<QLineEdit*>(watched);
                if (!txtTotal_Validate(box)) QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* e = static_cast<QKeyEvent*>(event);
            // Tab and Shift+Tab move the focus: no box filters them away
            if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) break;
            const QChar ch = typed(e);
            if (watched == txtMember[3]) {
                // digits and Backspace; every other character but Enter is dropped
                if (!ch.isNull() && !isEnter(e) && !ch.isDigit() && e->key() != Qt::Key_Backspace) return true;
            } else if (watched == txtDays) {
                // the box's own Tab; the screen sends one more, as for every text box
                if (isEnter(e)) {
                    ui::sendTab(this);
                    return true;
                }
                if (ch.isNull() || ch.isDigit() || e->key() == Qt::Key_Backspace || ch.unicode() == 127) break;
                if (ch == QLatin1Char('.') && !txtDays->text().contains(QLatin1Char('.'))) break;
                return true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (watched == optTBDots[0] || watched == optTBDots[1]) {
                optTBDots_DblClick();
                return true;
            }
            break;
        default:
            break;
    }
    return ui::Screen::eventFilter(watched, event);
}

// ---------------------------------------------------------------- member

void frmEntryACR::showFoundEmployer() { entryfields::showEmployer(memberBoxes()); }

bool frmEntryACR::showPlaceName(const QString& zipCode, QLineEdit* place) {
    return entryfields::showPlaceName(zipCode, place);
}

void frmEntryACR::txtMemNumber_Enter() {
    if (lookUpMemberNumber(true)) EmployerNumberFocusFlag = true;
}

// leaving the box looks the number up as Enter does: the focus and the flag follow the answer
void frmEntryACR::txtMemNumber_Validate() { txtMemNumber_Enter(); }

void frmEntryACR::cmdMemberList_Click() { entryfields::searchMember(memberBoxes(), cmbType->currentIndex()); }

void frmEntryACR::txtMember3_Change() { entryfields::zipCodeChanged(txtMember[3], txtMember[4]); }

void frmEntryACR::txtMember3_Enter() {
    entryfields::memberZipEntered(memberBoxes());
    EmployerNumberFocusFlag = true;
}

void frmEntryACR::txtMember6_Enter() { stMed->setCurrentIndex(1); }

void frmEntryACR::cmdMemFindZip_Click() { entryfields::searchMemberZip(memberBoxes()); }

// ---------------------------------------------------------------- employer

void frmEntryACR::txtEmplrNumber_Enter() {
    entryfields::employerNumberEntered(memberBoxes());
    EmployerNameFocusFlag = true;
}

void frmEntryACR::cmdEmployerList_Click() { entryfields::searchEmployer(memberBoxes()); }

// ---------------------------------------------------------------- relationship and patient

void frmEntryACR::optRel_Click() { copyPatientWhenSelf(); }

void frmEntryACR::txtPatInfo5_Change() {
    showPlaceName(txtPatInfo[5]->text(), txtPatInfo[6]);
    if (txtPatInfo[5]->text().isEmpty()) txtPatInfo[6]->clear();
}

// a known zip code sends a Tab of the box's own: with the screen's, the focus goes on past the zip search
void frmEntryACR::txtPatInfo5_Enter() {
    if (showPlaceName(txtPatInfo[5]->text(), txtPatInfo[6]))
        ui::sendTab(this);
    else
        cmdFindZip_Click();
}

void frmEntryACR::cmdFindZip_Click() {
    const QString zip = ZipSearchLibrary().SearchZipCode(txtPatInfo[5]->text().trimmed());
    if (zip.isEmpty()) return;
    txtPatInfo[5]->setText(zip);
    if (showPlaceName(zip, txtPatInfo[6])) ui::sendTab(this);
}

void frmEntryACR::UpDownAge_DownClick() { txtPatInfo[7]->setText(entrygrids::steppedAge(txtPatInfo[7]->text(), -1)); }

void frmEntryACR::UpDownAge_UpClick() { txtPatInfo[7]->setText(entrygrids::steppedAge(txtPatInfo[7]->text(), 1)); }

// ---------------------------------------------------------------- options, tabs and keys

void frmEntryACR::optTBDots_DblClick() {
    if (optTBDots[0]->isChecked())
        setOption(optTBDots[0], false);
    else if (optTBDots[1]->isChecked())
        setOption(optTBDots[1], false);
    else
        return;
    // neither phase now: no card number (the marker keeps its colour)
    txtNTPCardNo->clear();
    txtNTPCardNo->setEnabled(false);
}

void frmEntryACR::moveTabFocus() {
    // the doctors tab hands the focus to the fixed grid beneath the specialization grid: its keys stay live
    entryfields::focusTabField(SkipTabFocusOnce, stMed->currentIndex(), txtMemNumber, txtAdmDx, geCharges, geDoctors);
}

bool frmEntryACR::entersMoveOnAt(const QWidget* w) const {
    if (!w) return false;
    for (const QWidget* p = w; p && p != this; p = p->parentWidget())
        if (qobject_cast<const GridEntry*>(p)) return false;  // the grids handle their own Enter
    return entersMoveOn(w);
}

// ---------------------------------------------------------------- the reading order

void frmEntryACR::setReadingOrder() {
    // Tab (and Enter, which sends a Tab) reads the screen as it stands: the patient header row by row,
    // then its options, the packages, the tabs (the tab bar hands the focus to the page's first field),
    // each page's fields row by row, and the commands last. Hidden and disabled fields are passed over,
    // so the pages not shown never take the focus.
    QList<QWidget*> order = {txtPatInfo[0], txtPatInfo[1], txtPatInfo[10], txtPatInfo[2], txtPatInfo[8], txtPatInfo[9],
                             txtPatInfo[3], txtPatInfo[4], txtPatInfo[5],  cmdFindZip,    txtPatInfo[6], dpbdate5,
                             txtPatInfo[7], cmbType,       dtpAdm,         dpAdmTime,     dtpDcr,        dpDcrTime,
                             txtDays,       optPatMale,    optPatFemale};
    const auto add = [&order](const auto& widgets) {
        for (QWidget* w : widgets) order << w;
    };
    add(optCondition);
    add(optCase);
    order << optPTBYes << optPTBNo << chkCashMeds << cmbpackage[0] << cmbpackage[1] << chkMaternity << chkFiled
          << chkrefile << stMed;
    // member tab: the member and the employer side by side, then the frames below them row by row
    order << txtMemNumber << cmdMemberList << txtMember[0] << txtMember[7] << txtMember[8] << txtMember[1]
          << txtMember[2] << txtMember[3] << cmdMemFindZip << txtMember[4] << dtpBday;
    add(optPat);
    add(optRel);
    order << txtEmplrNumber << cmdEmployerList << txtMember[5] << txtMember[6] << OptYes << OptNo << OptNone;
    add(optReferred);
    order << txtReferredHCIName << txtReferredIHCPAccreCode;
    add(optDisposition);
    order << txtReferringHCI << txtReferringHCIAddress << txtReferralReason;
    add(optAccomodation);
    add(optOptions);
    order << txtMedCode << cmdHelp << txtMedDescription << cmdUpdateMedicare;
    add(optRAVOPayTo);
    // diagnosis, charges, doctors
    order << txtAdmDx << geDx << cmdICDSearch << cmdMedDiag << txtICDFirst << txtICDFirstAdd << txtICDSecond
          << txtICDSeconAdd << txtIllnessCode << txtRVS;
    order << geCharges << txtTotalDrugs << txtTotalLab;
    add(optPaidBy);
    order << txtFooter << geDoctors << geDoctorsNew << cmdAddDoc << cmdDelete << cmdMD;
    add(optDocPaidBy);
    order << Command1 << cmdServicesEntry;
    // special consideration: the left column, then the right, then the newborn package across
    for (int i = 0; i < 9; ++i) order << chkProcedure[i] << txtProcedures[i];
    order << txtLaboratoryNumber;
    add(chkEssentialNBCare);
    add(dpMCPPackage);
    add(dpABPackage);
    order << txtCataract[0] << txtCataract[1] << dtpCataractExpiryDate[0] << txtCataract[2] << dtpCataractExpiryDate[1]
          << dpLMP << txtZBenefit;
    add(optTBDots);
    order << txtNTPCardNo;
    add(optNewbornCP);
    add(chkNewbornCP);
    order << txtFilterCardNo << txtNHSRegCardNo << chkNHSTRightEarP << chkNHSTRightEarR << chkNHSTRightEarNP
          << chkNHSTLeftEarP << chkNHSTLeftEarR << chkNHSTLeftEarNP;
    // consent
    order << dtpConsentDateSigned;
    add(optRepresentativeRel);
    order << txtRelationshipDescription;
    add(optResonForSigning);
    order << txtReasonforSigning;
    add(optThumbMark);
    add(OptConsentSB);
    order << txtConsentARName;
    // below the tabs: the print options, the client frame, the commands
    add(OptPrint);
    add(optHemo);
    order << chkHideDoctor << chkprintTrackingNumberForm2 << cmdPrint << Command3;
    add(optRAVOPay);
    order << cmdSave << cmdPrintClaim << cmdChkMDR << cmdCharges << cmdCancel;
    ui::kit::entryOrder(order);
}
