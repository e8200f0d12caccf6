// Main window: command enabling per page and rights, the toolbar, the list buttons and the two
// claim notifications with their timers.
#include "frmMedicare.h"

#include "ClaimsData.h"
#include "CommandRights.h"
#include "Connection.h"
#include "Globals.h"
#include "MainWindowOptions.h"
#include "Pictures.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "UserSetting.h"

#include <QAction>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {
// Caption colours of the list buttons: the chosen page and the others.
const QColor kChosenCaption(0, 0, 64);
const QColor kOtherCaption(0, 0, 255);
}  // namespace

void frmMedicare::EnableDisableOptions(int tab) {
    if (tab < 0 || tab > 4) return;
    // the right of each command is the one rule other windows that offer the command follow too
    using rights::Command;
    using rights::mayUse;
    const bool posted = tab == 4;
    const bool dataEntry = tab >= 3 ? mayUse(Command::DataEntry) : mainwindow::mainWindowOptions().dataEntryOnEveryList;
    const bool autoCompute = !posted && mayUse(Command::AutomaticComputation);
    const bool payment = posted && mayUse(Command::PaymentEntry);
    const bool soa = !posted && mayUse(Command::StatementOfAccount);
    const bool form3 = !posted && mayUse(Command::PartsThreeAndFour);
    const bool feeUpdate = (tab == 2 || tab == 3) && mayUse(Command::FeeUpdate);

    Buttons(3)->setEnabled(dataEntry);
    Buttons(4)->setEnabled(autoCompute);
    Buttons(5)->setEnabled(feeUpdate);
    Buttons(7)->setEnabled(payment);
    Buttons(9)->setEnabled(soa);
    Buttons(10)->setEnabled(form3);
    Buttons(11)->setEnabled(posted);
    Buttons(12)->setEnabled(mayUse(Command::TransmittalReport));

    auto item = [this](const char* name, bool on) { UserSetting::setEnabled(menuItem(QLatin1String(name)), on); };
    item("mnuMedicareDataEntry", dataEntry);
    item("mnuAutomaticComputation", autoCompute);
    item("mnuFeeAdjustment", feeUpdate);
    item("mnuPaymentEntry", payment);
    item("mnuSOAComplete", soa);
    item("mnuForm3", form3);
    item("mnuMedicareClaim", posted && mayUse(Command::ClaimForm2));
    item("mnuTransmittalReport", mayUse(Command::TransmittalReport));
}

void frmMedicare::tbMedicare_ButtonClick(int index) {
    guarded("tbMedicare_ButtonClick", [this, index] {
        switch (index) {
            case 3:
                mnuMedicareDataEntry_Click();
                break;
            case 4:
                mnuAutomaticComputation_Click();
                break;
            case 7:
                mnuPaymentEntry_Click();
                break;
            case 9:
                PrintStatementOfAccount();
                break;
            case 10:
                mnuNewFormat_Click();
                break;
            case 11:
                mnuPPFNew_Click();
                break;
            case 12:
                mnuTransmittalReport_Click();
                break;
            default:
                break;  // 1, 5 and the separators have no command
        }
    });
}

void frmMedicare::vkCommand_Click(int k) {
    ssTabMed->setCurrentIndex(k - 1);
    for (int i = 0; i < 5; ++i) {
        const QColor caption = i == k - 1 ? kChosenCaption : kOtherCaption;
        vkCommand[size_t(i)]->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: #ffffc0; border: 1px solid #000080; padding: 3px }")
                .arg(caption.name()));
    }
}

// Alt+1 to Alt+5: the page buttons and the tabs carry the same captions, so each key belongs to two
// controls, and the key goes to them in turn, one at each press. Either shows the page as its button
// does, so one press is always enough.
bool frmMedicare::pageKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut) return false;
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    for (int k = 0; k < 5; ++k) {
        QPushButton* button = vkCommand[size_t(k)];
        if (watched != button && watched != ssTabMed->tabBar()) continue;
        if (key != QKeySequence::mnemonic(button->text())) continue;
        vkCommand_Click(k + 1);
        return true;
    }
    return false;
}

// ---- the claim commands of the toolbar are with the other menu commands (frmMedicareEntry.cpp,
//      frmMedicarePrints.cpp)

void frmMedicare::mnuTransmittalReport_Click() { ui::screens().open(QStringLiteral("frmTransmittalReport")); }

// ---- notifications

void frmMedicare::CheckNearlyElapsedClaims() {
    const bool any = database::claims::anyNearlyElapsed(db::shared());
    btnNotification->setVisible(any);
    if (any)
        timerImg->start();
    else
        timerImg->stop();
    settings::LoadServerDate();
}

void frmMedicare::TimerRTH_Timer() {
    guarded("TimerRTH_Timer", [this] {
        const bool any = database::claims::anyReturnedNotRefiled(db::shared());
        btnRTH->setVisible(any);
        if (any)
            TimerImg2->start();
        else
            TimerImg2->stop();
    });
}

namespace {
// The next picture of a blinking button: pictures 1 .. count-1 in turn (the last is never shown).
void blink(QToolButton* button, const QList<QIcon>& pictures, int& index) {
    const int count = int(pictures.size());
    if (index == 0 || index >= count) index = 1;
    button->setIcon(pictures[index - 1]);
    button->setProperty("pictureNumber", index);
    ++index;
}
}  // namespace

// The pictures are drawn at the first blink: most start-ups have nothing to blink for.
void frmMedicare::timerImg_Timer() {
    if (imgNotification.isEmpty()) imgNotification = mainwindow::pictures::notificationFrames();
    blink(btnNotification, imgNotification, NotificationPictureIndex);
}
void frmMedicare::TimerImg2_Timer() {
    if (ImgListRTH.isEmpty()) ImgListRTH = mainwindow::pictures::returnedClaimsFrames();
    blink(btnRTH, ImgListRTH, RTHPictureIndex);
}

void frmMedicare::btnNotification_Click() {
    ui::screens().open(QStringLiteral("frmNearlyElapsedClaims"));
    guarded("btnNotification_Click", [this] { CheckNearlyElapsedClaims(); });
}

void frmMedicare::btnRTH_Click() { ui::screens().open(QStringLiteral("frmRTHList")); }

void frmMedicare::lblExpire_Click() {
    ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 40}});
}
