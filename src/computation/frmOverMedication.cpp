// frmOverMedication: a department's over-medication rows of a claim, edited and written on Update.
#include "frmOverMedication.h"

#include "ComputationColumns.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "SlashingCore.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace om = computation::overmed;

// Loads a claim's work rows into the base screen's grid, turns each stored HMO flag into its
// displayed form and gives rows outside the chosen department zero height. IdNum and Department
// must be set before loadScreen(), which binds, formats and then hides, in that order. Edits stay
// in the grid until Update passes the changed rows to writeRows(), and Update closes the screen
// only when that call reports success.
frmOverMedication::frmOverMedication(QWidget* parent)
    : OverMedicationScreen(QStringLiteral("frmOverMedication"), QStringLiteral("Updates Over Medication"), parent) {
    layout_->addWidget(grdMedication, 1);
    cmdUpdate = kit::button(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    kit::commandRow(layout_, {cmdUpdate, cmdCancel});
    kit::entryOrder({grdMedication, txtEntry, cmdUpdate, cmdCancel});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11000), twips::toPixels(7000)));

    grdMedication->installEventFilter(this);
    connect(grdMedication, &ListGrid::cellDoubleClicked, this, [this] { toggleHmo(); });
    connect(cmdUpdate, &QPushButton::clicked, this, &frmOverMedication::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOverMedication::unload);
    computation::limitColumns(this);
}

void frmOverMedication::loadScreen() {
    startLoading();
    try {
        LoadInfo();
        Load_Grid();
        Grid_Init();
        HideOtherDepartmentRows();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmOverMedication::Load_Grid() {
    // A false result ends the load here, so hmoShown() runs only on cells that were just bound.
    if (!bindRows({IdNum})) return;
    // the stored flag as the grid shows it
    for (int r = 1; r <= dataRows(); ++r)
        grdMedication->setTextMatrix(r, om::Hmo, om::hmoShown(grdMedication->TextMatrix(r, om::Hmo)));
}

void frmOverMedication::Grid_Init() {
    // Column 9 has no caption and zero width, so it can hold data without showing it.
    initGrid(11,
             QStringLiteral("^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |<Med. Type |<Med. Qty "
                            "|<Med. Amount ||<HM"),
             {300, 800, 800, 2700, 800, 1000, 1000, 1000, 1200, 0, 300});
}

void frmOverMedication::HideOtherDepartmentRows() {
    namespace sl = computation::slashing;
    // Any other department value leaves every bound row visible.
    if (Department != sl::kPharmacy && Department != sl::kBilling) return;
    grdMedication->setRedraw(false);
    // Zero height hides a row without removing it, so the rows after it keep their numbers.
    for (int r = 1; r <= dataRows(); ++r)
        if (sl::hiddenFor(Department, grdMedication->TextMatrix(r, om::Location)))
            grdMedication->setRowHeightTwips(r, 0);
    grdMedication->setRedraw(true);
}

void frmOverMedication::toggleHmo() {
    const int row = grdMedication->Row();
    // Row 0 is the header, and a double-click or Space in another column must not turn the flag.
    if (row < 1 || grdMedication->Col() != om::Hmo) return;
    grdMedication->setTextMatrix(row, om::Hmo, om::toggledHmo(grdMedication->TextMatrix(row, om::Hmo)));
}

bool frmOverMedication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdMedication && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleHmo();
        // Space is consumed in every column, even where toggleHmo() changed nothing, so the grid's
        // own key handling does not see it.
        return true;
    }
    return OverMedicationScreen::eventFilter(watched, event);
}

void frmOverMedication::cmdUpdate_Click() {
    // every row whose allowed values or flag changed, hidden rows included
    if (writeRows(QStringLiteral("Update Over Medication"), changedRows(), {IdNum, QString()})) unload();
}
