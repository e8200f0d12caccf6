// frmVwCompenseMed: the compensable-medicines checklist and its search.
#include "frmVwCompenseMed.h"

#include "ComputationColumns.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListGridCells.h"
#include "Messages.h"
#include "SlashingCore.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

using ListCells = computation::ListGridCells;

}  // namespace

// Builds the controls and wires them, but reads no data; loadScreen fills the grid. Both the text
// change and the Search button lead to search(), so the list follows each edit and the button
// repeats the lookup for the text already there.
frmVwCompenseMed::frmVwCompenseMed(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmVwCompenseMed"));
    setWindowTitle(QStringLiteral("View Compensable Medicine"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(kit::label(this, QStringLiteral("Search:")));
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    top->addWidget(txtSearch, 1);
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    top->addWidget(cmdSearch);
    layout->addLayout(top);
    grdCompenseMed = new ListGrid(this);
    grdCompenseMed->setObjectName(QStringLiteral("grdCompenseMed"));
    layout->addWidget(grdCompenseMed, 1);
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    kit::commandRow(layout, {cmdExit});
    kit::entryOrder({txtSearch, cmdSearch, grdCompenseMed, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(9000), twips::toPixels(7000)));

    // Key presses for the box reach eventFilter before the box handles them, which is what lets a
    // letter be replaced.
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmVwCompenseMed::search);
    connect(cmdSearch, &QPushButton::clicked, this, &frmVwCompenseMed::search);
    connect(cmdExit, &QPushButton::clicked, this, &frmVwCompenseMed::unload);
    computation::limitColumns(this);
}

bool frmVwCompenseMed::eventFilter(QObject* watched, QEvent* event) {
    // typed letters become capitals; pasted text keeps its case
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only a key that yields exactly one lower-case character is replaced; digits, capitals,
        // and keys without text go on to the base class.
        if (typed.size() == 1 && typed.at(0).isLower()) {
            // Typing "a" inserts "A" at the cursor, replacing any selection; the insertion changes
            // the text and so runs search(). Returning true then stops the original key, which
            // would otherwise add "a" as well.
            txtSearch->insert(typed.toUpper());
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmVwCompenseMed::loadScreen() {
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_ViewCompensableMed"));
        if (rs.isEmpty()) {
            grdCompenseMed->Clear();
            // With no medicines the grid keeps the heading row and one blank row.
            grdCompenseMed->setRows(2);
        } else {
            grdCompenseMed->bind(rs);
        }
        // Runs after either branch, because the row numbers depend on the final row count. A
        // failed call skips it and shows the error.
        Grid_Initialization();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmVwCompenseMed::Grid_Initialization() {
    grdCompenseMed->setCols(5);
    grdCompenseMed->setFormatString(QStringLiteral("<# |<Item ID |< Description |^ Med Type |< Generic Name"));
    const int widths[] = {500, 800, 3000, 1000, 3000};
    for (int c = 0; c < 5; ++c) grdCompenseMed->setColWidthTwips(c, widths[c]);
    // Row 0 holds the headings, so numbering starts at 1: a grid of three rows gets " 1" and " 2".
    for (int r = 1; r < grdCompenseMed->Rows(); ++r)
        grdCompenseMed->setTextMatrix(r, 0, QLatin1Char(' ') + QString::number(r));
}

void frmVwCompenseMed::search() {
    grdCompenseMed->setRedraw(false);
    const int row =
        computation::slashing::findMedicine(ListCells(grdCompenseMed), grdCompenseMed->Rows() - 1, txtSearch->text());
    // Row 0 is the heading, so only a positive result counts as a match; otherwise the current row
    // and scroll position stay. A match is selected and scrolled to the top.
    if (row > 0) {
        grdCompenseMed->setRow(row);
        grdCompenseMed->setTopRow(row);
    }
    grdCompenseMed->setRedraw(true);
}
