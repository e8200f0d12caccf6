// The insurer's received date of one claim.
#include "frmPHICReceived.h"

#include "ClaimStatusCommon.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "frmTransaction_UserValidation.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// Shows one claim's details and records the day it was received, or received again after refiling.
// loadScreen fills the labels, keeps the claim's stamp and lets LoadReceivedDates tell whether the
// claim is refiled, which decides if the second date picker shows. CmdSave_Click asks for
// approval, checks the stamp against the database and writes one of the two dates. Both pickers
// come from this helper and hold a date with a time, of which only the day is shown.
QDateTimeEdit* datePicker(QWidget* parent, const char* name) {
    auto* d = new QDateTimeEdit(parent);
    d->setObjectName(QLatin1String(name));
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

frmPHICReceived::frmPHICReceived(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPHICReceived"));
    setWindowTitle(QStringLiteral("PHIC RECEIVED"));
    Frame1 = new QGroupBox(QStringLiteral(" Patient Information"), this);
    auto* info = new QFormLayout(Frame1);
    const char* captions[6] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    // The caption order fixes the meaning of each index: loadScreen writes the name into label 0
    // and the claim date into label 5, so the two must change together.
    for (int i = 0; i < 6; ++i) {
        lblPatInfo[i] = kit::label(Frame1, QString(), QStringLiteral("lblPatInfo_%1").arg(i));
        info->addRow(QLatin1String(captions[i]), lblPatInfo[i]);
    }
    Frame2 = new QGroupBox(QStringLiteral("PHIC Received"), this);
    auto* dates = new QFormLayout(Frame2);
    dtpDateReceived = datePicker(Frame2, "dtpDateReceived");
    dates->addRow(QStringLiteral("Date Received"), dtpDateReceived);
    // The refiled caption and picker sit in one widget, so a single call shows or hides both.
    fraRefiled = new QWidget(Frame2);
    fraRefiled->setObjectName(QStringLiteral("fraRefiled"));
    auto* refiled = new QFormLayout(fraRefiled);
    refiled->addRow(new QLabel(QStringLiteral("REFILED CLAIMS"), fraRefiled));
    dtpRefiledDateReceived = datePicker(fraRefiled, "dtpRefiledDateReceived");
    refiled->addRow(QStringLiteral("Re-filed Date Received"), dtpRefiledDateReceived);
    dates->addRow(fraRefiled);
    CmdSave = kit::button(this, QStringLiteral("CmdSave"), QStringLiteral("&Save"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    connect(CmdSave, &QPushButton::clicked, this, &frmPHICReceived::CmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
}

// Resets the labels and both dates before reading, so that nothing of an earlier claim remains if
// the reading fails.
void frmPHICReceived::loadScreen() {
    for (QLabel* l : lblPatInfo) l->clear();
    fraRefiled->hide();
    const QDateTime now = QDateTime::currentDateTime();
    dtpDateReceived->setDateTime(now);
    dtpRefiledDateReceived->setDateTime(now);
    try {
        comp::ClaimStore& claim = ClaimLibrary();
        // If the claim does not open, the labels stay blank, but the stamp and dates are still
        // read.
        if (claim.OpenClaim(IdNum)) {
            lblPatInfo[0]->setText(QLatin1Char(' ') + claim.ClaimPatientFullName());
            lblPatInfo[1]->setText(QLatin1Char(' ') + claim.ClaimHospitalNumber());
            // The discharge value goes through dates::parse first, so both ends of the confinement
            // are written by the same dates::text.
            lblPatInfo[2]->setText(QLatin1Char(' ') + dates::text(claim.ClaimAdmissionDateTime()) + QLatin1Char('-') +
                                   dates::text(dates::parse(claim.ClaimDischargeDateTime())));
            lblPatInfo[3]->setText(QLatin1Char(' ') + claim.ClaimMember().ClaimMemberName());
            lblPatInfo[4]->setText(QLatin1Char(' ') + claim.ClaimMember().ClaimMemberNumber());
            lblPatInfo[5]->setText(QLatin1Char(' ') + dates::text(claim.ClaimDate()));
        }
        // Taken before the dates are read: a change made in between then leaves an older stamp
        // here for the check at saving, rather than passing unnoticed.
        stamp_ = comp::claimStamp(IdNum);
        const bool refiled = LoadReceivedDates();
        fraRefiled->setVisible(refiled);
        // a claim not refiled opens at now, whatever date it has recorded
        if (!refiled) dtpDateReceived->setDateTime(QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Returns whether the claim is refiled. With no record it returns false and leaves the pickers
// alone, so the caller treats such a claim as not refiled.
bool frmPHICReceived::LoadReceivedDates() {
    const auto dates = database::claims::receivedDates(db::shared(), IdNum.trimmed(),
                                                       objectName() + QStringLiteral(".LoadReceivedDates"));
    if (!dates) return false;
    // the received date already recorded shows (now when none is); the re-filed picker is never loaded
    // from the claim: it opens at now
    if (dates->received.isValid()) dtpDateReceived->setDateTime(dates->received);
    return dates->refiled;
}

// Returns true only when the date was stored. A refused approval ends it before the database is
// touched.
bool frmPHICReceived::CmdSave_Click() {
    if (!revalidation::approve(QStringLiteral("Save PHIC Received"))) return false;
    const QString key = IdNum.trimmed();
    const QString caller = objectName() + QStringLiteral(".CmdSave_Click");
    // The stamp check, the reading of the refiled mark and the write share one callback and one
    // connection. The check comes first, so a failure there keeps the date from being written.
    const bool saved = claimstatus::saveAll(caller, [&](db::Connection& c) {
        comp::checkClaimStamp(c, key, stamp_, caller);
        const auto dates = database::claims::receivedDates(c, key, caller);
        // The mark is read again from the database instead of being taken from the visible frame,
        // so the stored state decides which date is written.
        const bool refiled = dates && dates->refiled;
        // Only the day is kept; a picker standing at 14:30 saves the same value as one at 08:00.
        const QDate day = refiled ? dtpRefiledDateReceived->date() : dtpDateReceived->date();
        database::claims::setReceivedDay(c, key, refiled, day, caller);
    });
    // A save made with stamp 7 leaves 8 for the next check. A negative stamp is not advanced, and
    // a failed save leaves the stamp as it was.
    if (saved && stamp_ >= 0) ++stamp_;  // the screen stays open: its next save follows its own
    return saved;
}
