// The list of the claims returned to the hospital.
#include "frmRTHList.h"

#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Fills one grid from one stored procedure when the screen opens; the rows are fetched first, the
// headings, widths and row numbers are laid over them afterwards, and Exit is the one action
// offered.
frmRTHList::frmRTHList(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmRTHList"));
    setWindowTitle(QStringLiteral("Returned To Hospital"));
    grdRTH = new ListGrid(this);
    grdRTH->setObjectName(QStringLiteral("grdRTH"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdRTH, 1);
    layout->addLayout(buttons);
    resize(twips::toPixels(9300), twips::toPixels(5000));
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
}

void frmRTHList::loadScreen() {
    try {
        LoadGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Outside the try, so a failed query still ends in a grid with headings.
    Grid_Init();
}

void frmRTHList::LoadGrid() {
    grdRTH->clearRows();
    // The heading plus one blank line, which stays disabled when the procedure returns no rows.
    grdRTH->setRows(2);
    grdRTH->setEnabled(false);
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_CheckRTHClaims"));
    if (rs.isEmpty()) return;
    grdRTH->setEnabled(true);
    grdRTH->bind(rs);
}

void frmRTHList::Grid_Init() {
    grdRTH->setCols(7);
    grdRTH->setFormatString(QStringLiteral("<# |<Adm. # |<Patient Name |^Member # |^Confinement Date |>Claims |^Days"));
    // Days is given width 0, so it takes no room in the grid.
    const int widths[7] = {275, 800, 2500, 1600, 2400, 1000, 0};
    for (int c = 0; c < 7; ++c) grdRTH->setColWidthTwips(c, widths[c]);
    // Row 0 is the heading; the blank line left by an empty result gets the number 1 too.
    for (int r = 1; r < grdRTH->Rows(); ++r) grdRTH->setTextMatrix(r, 0, QString::number(r));
}
