// The list of a claim's member's confinements in other hospitals.
#include "frmListOtherHospital.h"

#include "Connection.h"
#include "DialogSupport.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QPushButton>
#include <QVBoxLayout>

// Lists a member's confinements in other hospitals in one grid with an Exit button. loadScreen()
// resets the grid, queries by IdNum and binds what it finds; Grid_Init() then sets headings and
// widths, with or without rows. IdNum must be set before loadScreen() runs.
frmListOtherHospital::frmListOtherHospital(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmListOtherHospital"));
    setWindowTitle(QStringLiteral("List of Confinement in Other Hospital"));
    grdOtherHospital = new ListGrid(this);
    grdOtherHospital->setObjectName(QStringLiteral("grdOtherHospital"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdOtherHospital, 1);
    cmdExit = ui::kit::closeRow(this, layout, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(13000), twips::toPixels(4500)));
}

void frmListOtherHospital::loadScreen() {
    grdOtherHospital->Clear();
    // An empty or failed read leaves these two blank rows, disabled.
    grdOtherHospital->setRows(2);
    grdOtherHospital->setEnabled(false);
    try {
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_ConfinementinOtherHospital"), {IdNum.toString()});
        if (!rs.isEmpty()) {
            grdOtherHospital->setEnabled(true);
            grdOtherHospital->bind(dialogsupport::withFixedColumn(rs));
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    Grid_Init();
}

void frmListOtherHospital::Grid_Init() {
    grdOtherHospital->setCols(8);
    grdOtherHospital->setFixedCols(1);
    // The first heading is blank because withFixedColumn() puts an extra column before the query's
    // own, so seven named headings make eight columns.
    grdOtherHospital->setFormatString(
        QStringLiteral("|<Member # |<Confinement Period |<Hospital Name |>Room and Board |>Drugs |>Others |>OR Fee"));
    // One width per heading, in the same order: Hospital Name, at index 3, gets 3000.
    const int widths[8] = {200, 1500, 2000, 3000, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 8; ++c) grdOtherHospital->setColWidthTwips(c, widths[c]);
}
