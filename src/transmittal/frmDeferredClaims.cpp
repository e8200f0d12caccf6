// Returned-to-hospital tag of one claim.
#include "frmDeferredClaims.h"

#include "ClaimKey.h"
#include "ClaimStatusCommon.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "PatientStore.h"
#include "TransmittalColumns.h"
#include "frmTransaction_UserValidation.h"
#include "mdlMembers.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// Shows one claim and writes or removes its returned-to-hospital tag. loadScreen empties the
// boxes, reads the claim's change stamp and then the claim, and CheckRTH decides whether the
// screen offers a first tag or an update with the untag button. Both buttons set untag_ and go
// through UpdateRTH, which asks for approval, compares the stamp and does the chosen write in one
// saveAll. IdNum has to be set before loadScreen, since the lookups and writes are keyed by it.
const QString kRemarks = QStringLiteral("Save - Deferred Claims");
}

frmDeferredClaims::frmDeferredClaims(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDeferredClaims"));
    setWindowTitle(QStringLiteral("Returned to Hopital Claims"));
    lblName = kit::label(this, QString(), QStringLiteral("lblName"));
    lblIDNum = kit::label(this, QString(), QStringLiteral("lblIDNum"));
    lblAdmDate = kit::label(this, QString(), QStringLiteral("lblAdmDate"));
    lblDcrDate = kit::label(this, QString(), QStringLiteral("lblDcrDate"));
    dtpRTH = new QDateEdit(this);
    dtpRTH->setObjectName(QStringLiteral("dtpRTH"));
    dtpRTH->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpRTH->setCalendarPopup(true);
    txtRTHReason = kit::textBox(this, QStringLiteral("txtRTHReason"));
    txtRTHRemarks = kit::textBox(this, QStringLiteral("txtRTHRemarks"));
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdUntaggedRTH = kit::button(this, QStringLiteral("cmdUntaggedRTH"), QStringLiteral("&Untag Patient From RTH"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Patient Name:"), lblName);
    form->addRow(QStringLiteral("Admission #   :"), lblIDNum);
    form->addRow(QStringLiteral("Adm. Date     :"), lblAdmDate);
    form->addRow(QStringLiteral("Dcr. Date       :"), lblDcrDate);
    form->addRow(QStringLiteral("Date Returned :"), dtpRTH);
    form->addRow(QStringLiteral("Reason/s        :"), txtRTHReason);
    form->addRow(QStringLiteral("Remarks         :"), txtRTHRemarks);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdUntaggedRTH);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmDeferredClaims::cmdSave_Click);
    connect(cmdUntaggedRTH, &QPushButton::clicked, this, &frmDeferredClaims::cmdUntaggedRTH_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
    transmittal::limitColumns(this);
}

void frmDeferredClaims::loadScreen() {
    // The lookups below fill in what they find and leave the rest alone, so values of an earlier
    // claim would stay without this reset.
    for (QLabel* l : {lblName, lblIDNum, lblAdmDate, lblDcrDate}) l->clear();
    txtRTHReason->clear();
    txtRTHRemarks->clear();
    cmdSave->setText(QStringLiteral("&Save"));
    // Untagging is open to a claim that has a tag, so the button stays off until CheckRTH finds
    // one, also when a lookup throws.
    cmdUntaggedRTH->setEnabled(false);
    // A QDateEdit has no empty state; today's date is the proposal for a new tag, and CheckRTH
    // replaces it with a stored one.
    dtpRTH->setDate(QDate::currentDate());
    try {
        // Read before the claim's data: a change made by someone else while the data loads then
        // shows as a different stamp at save time. The other order would let it pass unseen.
        stamp_ = comp::claimStamp(IdNum);
        LoadInfo();
        if (CheckRTH()) {
            cmdSave->setText(QStringLiteral("&Update"));
            cmdUntaggedRTH->setEnabled(true);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The form of the key tells whether the claim belongs to an admission or to an outpatient visit,
// and each is opened from its own store. When the key isn't found the labels stay blank, as
// loadScreen left them, and the reason is still looked up.
void frmDeferredClaims::LoadInfo() {
    const auto name = [](const comp::PatientInfo& p) {
        // The three values go into one arg call, so a percent sign in a name isn't taken for a
        // placeholder. An empty middle name leaves a space at the end.
        return QStringLiteral(" %1, %2 %3").arg(p.LastName.trimmed(), p.FirstName.trimmed(), p.MiddleName.trimmed());
    };
    const QString key = IdNum.trimmed();
    if (claimkey::isInPatient(key)) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        if (adm.OpenAdmission(key)) {
            lblName->setText(name(adm.Patient));
            if (adm.AdmissionDate.isValid()) lblAdmDate->setText(dates::text(adm.AdmissionDate) + QLatin1Char(' '));
            // The discharge date comes as text from its own lookup, not from the admission; with
            // none, the label stays blank.
            if (const QString dcr = mdlMembers::GetDischargeDate(key); !dcr.isEmpty())
                lblDcrDate->setText(dcr + QLatin1Char(' '));
            lblIDNum->setText(adm.IDNumber + QLatin1Char(' '));
        }
    } else {
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (visit.OpenOutPatient(key)) {
            lblName->setText(name(visit.Patient));
            lblIDNum->setText(visit.IDNumber);
            lblAdmDate->setText(dates::text(visit.AdmissionDate));
            // For an outpatient visit the one visit date stands as both admission and discharge.
            lblDcrDate->setText(dates::text(visit.AdmissionDate));
        }
    }
    LoadOtherInfo();
}

// The reason is read apart from the tag's date and remarks, which CheckRTH brings; without one the
// box stays empty.
void frmDeferredClaims::LoadOtherInfo() {
    const auto reason =
        database::claims::rthReason(db::shared(), IdNum.trimmed(), objectName() + QStringLiteral(".LoadOtherInfo"));
    if (reason) txtRTHReason->setText(*reason);
}

// More than a test: when the claim has a tag, its date and remarks go into the boxes, so that
// "&Update" starts from what is stored.
bool frmDeferredClaims::CheckRTH() {
    const auto rth =
        database::claims::rthTag(db::shared(), IdNum.trimmed(), objectName() + QStringLiteral(".CheckRTH"));
    if (!rth) return false;
    // A tag without a valid date leaves today's date in the box, and an update then writes that
    // date. The time part of a stored date is dropped.
    if (rth->date.isValid()) dtpRTH->setDate(rth->date.date());
    txtRTHRemarks->setText(rth->remarks);
    return true;
}

bool frmDeferredClaims::UpdateRTH() {
    // Approval comes before the transaction, so no transaction is held open while the user
    // answers, and a refusal writes nothing.
    if (!revalidation::approve(kRemarks)) return false;
    const QString key = IdNum.trimmed();
    const QString caller = objectName() + QStringLiteral(".UpdateRTH");
    return claimstatus::saveAll(caller, [&](db::Connection& c) {
        // Checked inside the same saveAll and ahead of the write, with the stamp loadScreen took,
        // so the comparison and the tag belong to one unit.
        comp::checkClaimStamp(c, key, stamp_, caller);
        // Untagging needs the key alone and ignores the boxes. A first tag and an update are the
        // same call, with the boxes' present values.
        if (untag_)
            database::claims::untagRth(c, key, caller);
        else
            database::claims::tagRth(c, key, dtpRTH->date(), txtRTHRemarks->text().trimmed(),
                                     txtRTHReason->text().trimmed(), caller);
    });
}

void frmDeferredClaims::cmdSave_Click() {
    // UpdateRTH picks its write by this member, so each button sets it before the call instead of
    // relying on its last value.
    untag_ = false;
    UpdateRTH();
    unload();
}

void frmDeferredClaims::cmdUntaggedRTH_Click() {
    // Set before UpdateRTH so that it removes the tag; the date, reason and remarks on screen play
    // no part.
    untag_ = true;
    UpdateRTH();
    unload();
}
