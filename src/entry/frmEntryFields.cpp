// The new-format claim entry screen: the member, employer and patient fields (the look-ups by number
// and by list, the zip codes, the "Self" copy, the age stepper), their keys and focus rules, and the
// admitting member type, which is written at once.
#include "frmEntry.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EmployerStore.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Globals.h"
#include "GridEntry.h"
#include "MemberListSearch.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "ZipCodeStore.h"
#include "ZipSearch.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

QString caller(const char* step) { return QStringLiteral("frmEntry.") + QLatin1String(step); }
bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
/// The focus left for another control of the screen (not for a message, a menu or another window).
bool movesWithinScreen(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

// ---------------------------------------------------------------- keys and focus of the fields

bool frmEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (isEnter(e)) {
            if (watched == txtMemNumber) {
                txtMemNumber_Enter();
                return true;
            }
            if (watched == txtEmplrNumber) {
                txtEmplrNumber_Enter();
                return true;
            }
            if (watched == txtMember[3]) {
                txtMember3_Enter();
                return true;
            }
            if (watched == txtMember[6]) {
                stMed->setCurrentIndex(1);
                return true;
            }
            if (watched == txtPatInfo[5]) {
                txtPatInfo5_Enter();
                return true;
            }
            if (watched == txtMedCode) {
                txtMedCode_Enter();
                return true;
            }
        } else if (watched == cmbType && !e->text().isEmpty() && e->text().at(0).isPrint()) {
            return true;  // the type is chosen from the list
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == cmdEmployerList && blnEmployerNoFocus) {
            blnEmployerNoFocus = false;
            txtEmplrNumber->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (watched == txtMember[6]) {
            const bool redirect = blnEmployerNameFocus;
            blnEmployerNameFocus = false;
            if (redirect) {
                txtMember[5]->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
        if (auto* b = qobject_cast<QRadioButton*>(watched);
            b && optRel.end() != std::find(optRel.begin(), optRel.end(), b))
            optRel_Click();
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut && watched == txtMemNumber) {
        if (movesWithinScreen(static_cast<QFocusEvent*>(event)) && !lookingUpMember_) txtMemNumber_Validate();
    }
    return ui::Screen::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the member

void frmEntry::showMember(bool moveFocus) {
    comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
    txtMemNumber->setText(member.ClaimMemberNumber());
    txtMember[0]->setText(member.ClaimMemberLastName());
    txtMember[7]->setText(member.ClaimMemberFirstName());
    txtMember[8]->setText(member.ClaimMemberMiddleName());
    txtMember[1]->setText(member.ClaimMemberStreet());
    txtMember[2]->setText(member.ClaimMemberBarangay());
    txtMember[3]->setText(member.ClaimMemberZipCode());
    showPlaceName(member.ClaimMemberZipCode(), txtMember[4]);
    entrysupport::setPicker(dtpBday, QDateTime(member.ClaimMemberBirthDate(), QTime(0, 0)));
    showEmployer();
    if (!moveFocus) return;
    txtEmplrNumber->setFocus(Qt::OtherFocusReason);
    blnEmployerNoFocus = true;
}

void frmEntry::lookUpMemberNumber(bool moveFocus) {
    lookingUpMember_ = true;
    // the number as typed: the store ignores the dashes
    if (ClaimLibrary().ClaimMember().OpenClaimMember(txtMemNumber->text())) {
        showMember(moveFocus);
    } else {
        if (moveFocus) dtpBday->setFocus(Qt::OtherFocusReason);
        if (!optRel[0]->isChecked())
            for (int i = 0; i <= 4; ++i) txtMember[i]->clear();
    }
    lookingUpMember_ = false;
}

void frmEntry::txtMemNumber_Enter() { lookUpMemberNumber(true); }
void frmEntry::txtMemNumber_Validate() { lookUpMemberNumber(false); }

void frmEntry::cmdMemberList_Click() {
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    const QString type = QString::number(types.Item(std::max(0, cmbType->currentIndex()) + 1).MemberTypeCode);
    const QString number = MemberListLibrary().SearchMember(QString(), type);
    if (number.isEmpty()) {
        cmdMemberList->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ClaimLibrary().ClaimMember().OpenClaimMember(number)) showMember(false);
}

// ---------------------------------------------------------------- the employer

void frmEntry::showEmployer() {
    const comp::ClaimEmployerRecord& employer = ClaimLibrary().ClaimMember().ClaimMemberEmployer();
    txtEmplrNumber->setText(employer.ClaimEmployerNumber());
    txtMember[5]->setText(employer.ClaimEmployerName());
    txtMember[6]->setText(employer.ClaimEmployerAddress());
}

void frmEntry::txtEmplrNumber_Enter() {
    if (!txtEmplrNumber->text().isEmpty()) {
        if (ClaimLibrary().ClaimMember().ClaimMemberEmployer().FindEmployer(txtEmplrNumber->text())) {
            showEmployer();
            txtMember[6]->setFocus(Qt::OtherFocusReason);
        } else {
            txtMember[5]->clear();
            txtMember[6]->clear();
            txtMember[5]->setFocus(Qt::OtherFocusReason);
        }
    }
    blnEmployerNameFocus = true;
}

void frmEntry::cmdEmployerList_Click() {
    const QString number = EmployerList().ShowList();
    if (number.isEmpty()) {
        cmdEmployerList->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ClaimLibrary().ClaimMember().ClaimMemberEmployer().FindEmployer(number)) showEmployer();
}

// ---------------------------------------------------------------- zip codes

bool frmEntry::showPlaceName(const QString& zipCode, QLineEdit* place) {
    comp::ZipCodeStore& zip = ZipCodeLibrary();
    if (!zip.LoadZipCode(zipCode)) return false;
    place->setText(zip.ZipPlaceName());
    return true;
}

void frmEntry::txtPatInfo5_Change() {
    showPlaceName(txtPatInfo[5]->text(), txtPatInfo[6]);
    if (txtPatInfo[5]->text().isEmpty()) txtPatInfo[6]->clear();
}

void frmEntry::txtPatInfo5_Enter() {
    if (showPlaceName(txtPatInfo[5]->text(), txtPatInfo[6]))
        txtPatInfo[7]->setFocus(Qt::TabFocusReason);  // past the zip search
    else
        cmdFindZip_Click();
}

void frmEntry::cmdFindZip_Click() {
    const QString zip = ZipSearchLibrary().SearchZipCode(txtPatInfo[5]->text().trimmed());
    if (zip.isEmpty()) return;
    txtPatInfo[5]->setText(zip);
    if (showPlaceName(zip, txtPatInfo[6])) txtPatInfo[7]->setFocus(Qt::TabFocusReason);
}

void frmEntry::txtMember3_Change() {
    showPlaceName(txtMember[3]->text(), txtMember[4]);
    if (txtMember[3]->text().isEmpty()) txtMember[4]->clear();
}

void frmEntry::txtMember3_Enter() {
    if (!showPlaceName(txtMember[3]->text(), txtMember[4])) cmdMemFindZip_Click();
    txtEmplrNumber->setFocus(Qt::OtherFocusReason);
    blnEmployerNoFocus = true;
}

void frmEntry::cmdMemFindZip_Click() {
    const QString zip = ZipSearchLibrary().SearchZipCode(QString());  // the member's search starts empty
    if (zip.isEmpty()) return;
    txtMember[3]->setText(zip);
    showPlaceName(zip, txtMember[4]);
}

// ---------------------------------------------------------------- "Self", the age

void frmEntry::optRel_Click() {
    if (!optRel[0]->isChecked()) return;
    const std::pair<QLineEdit*, QLineEdit*> copies[] = {{txtMember[0], txtPatInfo[2]}, {txtMember[1], txtPatInfo[3]},
                                                        {txtMember[2], txtPatInfo[4]}, {txtMember[3], txtPatInfo[5]},
                                                        {txtMember[4], txtPatInfo[6]}, {txtMember[7], txtPatInfo[8]},
                                                        {txtMember[8], txtPatInfo[9]}};
    for (const auto& [member, patient] : copies)
        if (member->text().isEmpty()) member->setText(patient->text());
}

void frmEntry::UpDownAge_DownClick() { txtPatInfo[7]->setText(entrygrids::steppedAge(txtPatInfo[7]->text(), -1)); }
void frmEntry::UpDownAge_UpClick() { txtPatInfo[7]->setText(entrygrids::steppedAge(txtPatInfo[7]->text(), 1)); }

// ---------------------------------------------------------------- the admitting member type

void frmEntry::UpdateMedicareType(const QString& idNum, const QString& code) {
    db::shared().call(QStringLiteral("Medic_UpdateAdmMedicareType"), {idNum, code});
}

void frmEntry::LoadAdmMedicareType() {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {IdNum().trimmed()});
    txtMedCode->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("code")));
    txtMedDescription->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("Description")));
}

bool frmEntry::isExistsPHICTable(const QString& code) {
    return !db::shared()
                .query(QStringLiteral("SELECT PHICCode FROM Medicare.tbAdmPHICTable WHERE PHICCode = ?"), {code},
                       caller("isExistsPHICTable"))
                .isEmpty();
}

void frmEntry::txtMedCode_Enter() {
    if (isExistsPHICTable(txtMedCode->text()))
        cmdUpdateMedicare_Click();
    else
        cmdHelp_Click();
}

void frmEntry::cmdHelp_Click() {
    ui::screens().open(QStringLiteral("frmMedType"));
    const QString code = ui::screens().property("frmMedType", "PHICCode").toString();
    if (code.trimmed().isEmpty()) return;
    txtMedCode->setText(code);
    txtMedDescription->setText(ui::screens().property("frmMedType", "PHICDescription").toString());
    cmdUpdateMedicare_Click();
}

void frmEntry::cmdUpdateMedicare_Click() {
    const QString code = txtMedCode->text().trimmed().toUpper();
    // an admission is never put under an empty type or one the member type list does not know
    if (code.isEmpty() || !isExistsPHICTable(code)) {
        ui::msg(QStringLiteral("Please choose a member type from the list."), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    const QString key = IdNum().trimmed();
    try {
        // "updated" only when there is an admission or visit to update
        const bool known = !db::shared()
                                .query(QStringLiteral("SELECT IDNum FROM ") + claimkey::admissionTable(key) +
                                           QStringLiteral(" WHERE IDNum = ?"),
                                       {key}, caller("cmdUpdateMedicare_Click"))
                                .isEmpty();
        if (!known) {
            ui::msg(QStringLiteral("No admission or visit %1 was found: the member type was not updated.").arg(key),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
            return;
        }
        UpdateMedicareType(key, code);
    } catch (const std::exception& ex) {
        ui::showError(ex);
        return;
    }
    ui::msg(QStringLiteral("Membership updated."), ui::Icon::Information, QStringLiteral("MESSAGE"));
    LoadAdmMedicareType();
}
