// The window of the online member check's manual variant.
#include "frmMemberCheck.h"

#include "FieldLimits.h"
#include "Kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace comp {

// Shows the member, charge and hospital values of a claim as text and takes the tracking number
// typed for it. The opener sets the properties, loadScreen() resets the answer and lays the values
// out, and takeNumber() keeps the number and raises accepted_ before it closes the window. The
// enabled state of cmdOK is the one test for a usable number, shared by the button and the Return
// key.
frmMemberCheck::frmMemberCheck(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmMemberCheck"));
    setWindowTitle(QStringLiteral("Online Member Check"));
    auto* layout = new QVBoxLayout(this);
    lblDetails = kit::label(this, QString(), QStringLiteral("lblDetails"));
    lblDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblDetails);
    layout->addWidget(new QLabel(QStringLiteral("Tracking Number given by PhilHealth:"), this));
    txtTrackingNumber = kit::textBox(this, QStringLiteral("txtTrackingNumber"));
    fields::limitTo(txtTrackingNumber, QStringLiteral("Medicare.tbMedPatient"), QStringLiteral("TrackingNumber"));
    layout->addWidget(txtTrackingNumber);
    const kit::ButtonRow buttons = kit::okCancelRow(this, layout);
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    connect(txtTrackingNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Works on a copy, so the box keeps its dashes: "12-34" leaves "1234" and turns OK on,
        // while "- -" leaves one blank, which trims to nothing.
        cmdOK->setEnabled(!QString(text).remove(QLatin1Char('-')).trimmed().isEmpty());
    });
    connect(txtTrackingNumber, &QLineEdit::returnPressed, this, &frmMemberCheck::takeNumber);
    connect(cmdOK, &QPushButton::clicked, this, &frmMemberCheck::takeNumber);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMemberCheck::close);
    escClicks(cmdCancel);
}

void frmMemberCheck::loadScreen() {
    accepted_ = false;
    tracking_.clear();
    txtTrackingNumber->clear();
    // Clearing a box that is already empty emits no textChanged, so OK is turned off here
    // directly.
    cmdOK->setEnabled(false);
    lblDetails->setText(
        QStringLiteral("Claim: %1\nPhilHealth #: %2 (%3)\nTotal Charges: %4\nClaim Amount: %5\nHospital: %6 %7")
            .arg(idNum_, memberNumberText_, memberNumber_, totalCharges_, claimAmount_, hospitalCode_, hospitalName_));
    txtTrackingNumber->setFocus();
}

void frmMemberCheck::takeNumber() {
    // Return in the box leads here even while OK is off.
    if (!cmdOK->isEnabled()) return;
    // Only the outer blanks are dropped; dashes stay as typed.
    tracking_ = txtTrackingNumber->text().trimmed();
    accepted_ = true;
    close();
}

}  // namespace comp
