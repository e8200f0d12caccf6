// The allocation commands of the computation screen: the manual allocation dialog (ZUH), the fixed
// order of TUVO, the Actual HB (WAM) or the compensable Actual (every other client) taken as the
// insurer's share.
#include "frmMedComputationACR.h"

#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "SettingsData.h"
#include "SlashingData.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The boxes are children of Frame2, while their place on the screen comes from the layout passed
// in. Both buttons of the first box run copyIntoPhilHealth and differ only in the column they
// take. Which of them shows is settled by showAllocationControls, which needs the pointers set
// here.
void frmMedComputationACR::buildAllocationControls(QBoxLayout* frame) {
    // two captionless frames of buttons under the grid
    auto* senior = new QHBoxLayout;
    fraCompute6 = ui::kit::frame(Frame2, QStringLiteral("fraCompute6"), QString(), senior);
    cmdSeniorAllocate =
        ui::kit::button(fraCompute6, QStringLiteral("cmdSeniorAllocate"), QStringLiteral("Allocate Actual"));
    cmdAllocateOverCase =
        ui::kit::button(fraCompute6, QStringLiteral("cmdAllocateOverCase"), QStringLiteral("Allocate Over Case"));
    senior->addWidget(cmdSeniorAllocate);
    senior->addWidget(cmdAllocateOverCase);
    frame->addWidget(fraCompute6);
    auto* allocation = new QHBoxLayout;
    fraCompute7 = ui::kit::frame(Frame2, QStringLiteral("fraCompute7"), QString(), allocation);
    cmdTuvoManualAllocate =
        ui::kit::button(fraCompute7, QStringLiteral("cmdTuvoManualAllocate"), QStringLiteral("Manual &Allocation"));
    allocation->addWidget(cmdTuvoManualAllocate);
    frame->addWidget(fraCompute7);
    connect(cmdSeniorAllocate, &QPushButton::clicked, this, [this] { copyIntoPhilHealth(1); });
    connect(cmdAllocateOverCase, &QPushButton::clicked, this, [this] { copyIntoPhilHealth(4); });
    connect(cmdTuvoManualAllocate, &QPushButton::clicked, this, &frmMedComputationACR::cmdTuvoManualAllocate_Click);
}

// The two copy buttons exclude each other, so exactly one is left unhidden for a given screen and
// client. The manual allocation button is put back to disabled, with its box hidden, on each call.
void frmMedComputationACR::showAllocationControls() {
    // the admission of WAM allocates the actual charges instead; every visit allocates over the case
    const bool senior = !mOutPatient && form_.clients().seniorAllocation;
    cmdSeniorAllocate->setVisible(senior);
    cmdAllocateOverCase->setVisible(!senior);
    cmdTuvoManualAllocate->setEnabled(false);
    fraCompute7->setVisible(false);
}

// Overwrites column 2, the insurer's share, in the rows above TOTAL. The amounts are copied as
// they stand, with no ceiling applied in this loop, and the recalculation runs once after the last
// row.
void frmMedComputationACR::copyIntoPhilHealth(int column) {
    for (int r = 1; r < totalRow(); ++r) {
        const QString text = geCompute->CellText(r, column);
        // on the visit's screen an empty cell gives an empty share
        geCompute->setCellText(r, 2,
                               mOutPatient && text.trimmed().isEmpty()
                                   ? QString()
                                   : fmt::number(fmt::amountElseLeadingMoney(text), QStringLiteral("########0.00")));
    }
    recalculate();
}

// Fills the insurer's share from the package in a fixed order: room and board, drugs, then rows 3
// and 4. With a package of 10,000, a ward rate of 500 for 4 days and drugs of 5,000, the rows get
// 2,000, 5,000, 3,000 and 0.
void frmMedComputationACR::cmdTuvoManualAllocate_Click() {
    const Money package = fmt::amountElseLeadingMoney(lblPackageAmount->text());
    const Money ward =
        database::settings::wardRate(db::shared(), objectName() + QStringLiteral(".cmdTuvoManualAllocate"));
    const Money roomAndBoard = ward.times(fmt::leadingNumber(txtDays->text()));
    geCompute->setCellText(1, 2, fmt::plain(roomAndBoard));
    const Money remainder = package - roomAndBoard;
    const Money drugs = fmt::leadingMoney(geCompute->CellText(2, 1));
    // Drugs get their Actual HB up to what room and board left: with 8,000 remaining, charges of
    // 9,000 are cut to 8,000.
    geCompute->setCellText(2, 2, fmt::plain(drugs > remainder ? remainder : drugs));
    // Each pass sums the shares already written above it, so the rows must be filled from the top
    // down. Row 3 takes the whole balance without looking at its own charge.
    for (int r = 3; r <= 4; ++r) {
        Money given;
        for (int above = 1; above < r; ++above) given += fmt::leadingMoney(geCompute->CellText(above, 2));
        geCompute->setCellText(r, 2, fmt::plain(package == given ? Money() : package - given));
    }
    recalculate();
}

// An endorsed account is turned away before the dialog opens or a button changes.
void frmMedComputationACR::cmdManual_Click() {
    if (refuseEndorsedAccount(K())) return;
    QVariantMap properties{{QStringLiteral("PackageID"), cmbPackageID[0]->currentText()}};
    // The caption NONE marks an unused second slot, whose package id and name are then left out of
    // the dialog's properties.
    if (lblCaseRates[1]->text() != QLatin1String("NONE"))
        properties.insert(QStringLiteral("PackageIDSecondary"), cmbPackageID[1]->currentText());
    const Money roomAndBoard = kindAmount(0, 2);
    // The out-patient screen has no room-and-board row, so kindAmount gives 0 there and the
    // package is the plain sum of both slots.
    const Money package = slotHospital(0) + slotHospital(1) - roomAndBoard;
    const Money actual = fmt::amountElseLeadingMoney(geCompute->CellText(totalRow(), 1));
    properties.insert(QStringLiteral("PackageAmount"),
                      QVariant::fromValue(actual < package ? actual - roomAndBoard : package));
    QString name = lblCaseRates[0]->text();
    if (lblCaseRates[1]->text().toUpper() != QLatin1String("NONE"))
        name += QStringLiteral(" and ") + lblCaseRates[1]->text();
    properties.insert(QStringLiteral("Package"), name);
    properties.insert(QStringLiteral("PatientType"), patientType());
    properties.insert(QStringLiteral("IdNum"), idNum_);
    ui::screens().open(QStringLiteral("frmManualComputation"), properties);
    // Must follow the dialog call, because the total is read from the database and not from the
    // grid.
    GetCompensableTotal();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
    activate();
}

// Looks the total up by idNum_, so the claim's number has to be set before this runs.
void frmMedComputationACR::GetCompensableTotal() {
    spreadCompensable(database::slashing::compensableTotal(db::shared(), idNum_, form_.options().compensableBeyondRoom,
                                                           objectName() + QStringLiteral(".GetCompensableTotal")));
}
