// frmOverMedicationNew: one user's over-medication rows of a claim by category, written with or
// without closing.
#include "frmOverMedicationNew.h"

#include "ComputationColumns.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace om = computation::overmed;

// Shows one user's work rows of a claim, narrowed by the option buttons, and writes the edited
// values back through the base screen. IdNum and UserID must be set before loadScreen(). Each
// option click runs reload(), which asks category() for the current code and binds the grid again.
// The two write buttons differ in which rows they pass to writeRows() and in whether success
// closes the screen.
frmOverMedicationNew::frmOverMedicationNew(QWidget* parent)
    : OverMedicationScreen(QStringLiteral("frmOverMedicationNew"), QStringLiteral("Update Over Medication"), parent) {
    auto* options = new QHBoxLayout;
    options->addWidget(kit::label(this, QStringLiteral("Search by:")));
    const char* captions[] = {"All", "Room and Board", "Drugs", "Xray/Lab/Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        optSearch[size_t(i)] = kit::option(this, QStringLiteral("optSearch_%1").arg(i), QLatin1String(captions[i]));
        options->addWidget(optSearch[size_t(i)]);
        connect(optSearch[size_t(i)], &QRadioButton::clicked, this, &frmOverMedicationNew::reload);
    }
    options->addStretch(1);
    layout_->addLayout(options);
    layout_->addWidget(grdMedication, 1);
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Update"));
    cmdUpdate = kit::button(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update/&Exit"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    kit::commandRow(layout_, {cmdSave, cmdUpdate, cmdCancel});
    kit::entryOrder({optSearch[0], optSearch[1], optSearch[2], optSearch[3], optSearch[4], grdMedication, txtEntry,
                     cmdSave, cmdUpdate, cmdCancel});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(12500), twips::toPixels(7500)));

    connect(cmdSave, &QPushButton::clicked, this, &frmOverMedicationNew::cmdSave_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmOverMedicationNew::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOverMedicationNew::unload);
    computation::limitColumns(this);
}

void frmOverMedicationNew::loadScreen() {
    startLoading();
    // An option has to be set before Load_Grid(), because category() reads the buttons to build
    // the query's last argument.
    kit::setOption(optSearch[0], true);
    try {
        LoadInfo();
        Load_Grid();
        Grid_Init();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

QString frmOverMedicationNew::category() const {
    // The button's index is the code itself, so Drugs at index 2 gives "2". Index 0 is not tested:
    // with "All" chosen, or no button checked, the loop falls through to "0".
    for (int i = 1; i < 5; ++i)
        if (optSearch[size_t(i)]->isChecked()) return QString::number(i);
    return QStringLiteral("0");
}

void frmOverMedicationNew::reload() {
    // unwritten edits go with the reload
    try {
        // Binding comes first and the column setup follows, the same order as in loadScreen().
        Load_Grid();
        Grid_Init();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmOverMedicationNew::Load_Grid() { bindRows({IdNum, UserID, category()}); }

void frmOverMedicationNew::Grid_Init() {
    initGrid(
        10,
        QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty |<Med. Amount"),
        {300, 800, 800, 4700, 800, 1000, 1000, 1000, 1200, 0});
}

void frmOverMedicationNew::cmdSave_Click() {
    // The result is ignored because the screen stays open whether or not the write succeeded.
    writeRows(QStringLiteral("Updated Over Medication"), changedRows(), {IdNum, UserID});
}

void frmOverMedicationNew::cmdUpdate_Click() {
    // Every row is passed here, edited or not, and a failed write keeps the screen open with its
    // edits.
    if (writeRows(QStringLiteral("Updated Over Medication"), allRows(), {IdNum, UserID})) unload();
}
