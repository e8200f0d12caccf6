// The new-format claim entry screen: the member, employer and patient fields (the look-ups by number
// and by list, the zip codes, the "Self" copy, the age stepper), their keys and focus rules, and the
// admitting member type, which is written at once.
#include "frmEntry.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EmployerStore.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Keys.h"
#include "MemberListSearch.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "ScreenHost.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

// ---------------------------------------------------------------- keys and focus of the fields

bool frmEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (isEnter(e)) {
            // a box's own Enter; the screen's Tab follows from wherever that left the focus
            const std::pair<QObject*, void (frmEntry::*)()> enters[] = {
                {txtMemNumber, &frmEntry::txtMemNumber_Enter},
                {txtEmplrNumber, &frmEntry::txtEmplrNumber_Enter},
                {txtMember[3], &frmEntry::txtMember3_Enter},
                {txtMember[6], &frmEntry::txtMember6_Enter},
                {txtPatInfo[5], &frmEntry::txtPatInfo5_Enter},
                {txtMedCode, &frmEntry::txtMedCode_Enter},
                {txtDays, &frmEntry::sendTab}};
            for (const auto& [box, handler] : enters)
                if (watched == box) {
                    (this->*handler)();
                    return true;
                }
            // the admitting diagnosis: the grid takes the focus, then the screen's Tab
            if (watched == txtAdmDx) {
                entryfields::admittingDiagnosisEntered(geDx);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == stMed->tabBar()) {
            moveTabFocus();
            return false;
        }
        if (entryfields::redirectEmployerFocus(memberBoxes(), watched, blnEmployerNoFocus, blnEmployerNameFocus))
            return false;
        if (auto* b = qobject_cast<QRadioButton*>(watched);
            b && optRel.end() != std::find(optRel.begin(), optRel.end(), b))
            optRel_Click();
    } else if (event->type() == QEvent::FocusOut && watched == txtMemNumber) {
        if (entryfields::movesWithinScreen(static_cast<QFocusEvent*>(event))) txtMemNumber_Validate();
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmEntry::sendTab() { ui::sendTab(this); }

// ---------------------------------------------------------------- the member, the employer, zip codes

void frmEntry::txtMemNumber_Enter() {
    if (lookUpMemberNumber(true)) blnEmployerNoFocus = true;
}
// leaving the box looks the number up as Enter does: the focus and the flag follow the answer
void frmEntry::txtMemNumber_Validate() { txtMemNumber_Enter(); }
void frmEntry::cmdMemberList_Click() { entryfields::searchMember(memberBoxes(), cmbType->currentIndex()); }

void frmEntry::txtEmplrNumber_Enter() {
    entryfields::employerNumberEntered(memberBoxes());
    blnEmployerNameFocus = true;
}

void frmEntry::cmdEmployerList_Click() { entryfields::searchEmployer(memberBoxes()); }

void frmEntry::txtPatInfo5_Change() { entryfields::zipCodeChanged(txtPatInfo[5], txtPatInfo[6]); }

// a known zip code sends one more Tab: with the screen's own, the focus goes on past the zip search
void frmEntry::txtPatInfo5_Enter() {
    entryfields::patientZipEntered(txtPatInfo[5], txtPatInfo[6], [this] { sendTab(); });
}
void frmEntry::cmdFindZip_Click() {
    entryfields::searchPatientZip(txtPatInfo[5], txtPatInfo[6], [this] { sendTab(); });
}

void frmEntry::txtMember3_Change() { entryfields::zipCodeChanged(txtMember[3], txtMember[4]); }

void frmEntry::txtMember3_Enter() {
    entryfields::memberZipEntered(memberBoxes());
    blnEmployerNoFocus = true;
}

void frmEntry::txtMember6_Enter() { stMed->setCurrentIndex(1); }

void frmEntry::cmdMemFindZip_Click() { entryfields::searchMemberZip(memberBoxes()); }

// ---------------------------------------------------------------- "Self", the age

void frmEntry::optRel_Click() { copyPatientWhenSelf(); }
void frmEntry::UpDownAge_DownClick() { stepAge(-1); }
void frmEntry::UpDownAge_UpClick() { stepAge(1); }

// ---------------------------------------------------------------- the admitting member type

void frmEntry::UpdateMedicareType(const QString& idNum, const QString& code) {
    entrysupport::setAdmittingType(idNum, code);
}

void frmEntry::LoadAdmMedicareType() { entryfields::loadAdmittingType(headerBoxes(), IdNum().trimmed()); }

bool frmEntry::isExistsPHICTable(const QString& code) { return entrysupport::isAdmittingTypeCode(code); }

void frmEntry::txtMedCode_Enter() {
    if (isExistsPHICTable(txtMedCode->text()))
        cmdUpdateMedicare_Click();
    else
        cmdHelp_Click();
}

void frmEntry::cmdHelp_Click() {
    if (entryfields::pickAdmittingType(headerBoxes())) cmdUpdateMedicare_Click();
}

void frmEntry::cmdUpdateMedicare_Click() {
    entryfields::AdmittingTypeRules rules;
    rules.requireAdmission = true;
    entryfields::updateAdmittingTypeCommand(headerBoxes(), IdNum().trimmed(), rules);
}
