// The membership type picker.
#include "frmMedType.h"

#include "Connection.h"
#include "DialogSupport.h"
#include "EntryColumns.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PatientsData.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The leading bar gives an empty column 0, so the code stands in column 1 and the description in
// column 2. cmdSelect_Click reads those two numbers, so a column added here must be matched there
// and in setCols.
const QString kFormat =
    QStringLiteral("|<CODE             |<DESCRIPTION                                                 ");
}

frmMedType::frmMedType(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmMedType"));
    setWindowTitle(QStringLiteral("Medicare Type"));
    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(ui::kit::label(this, QStringLiteral("Search")));
    txtSearch = ui::kit::textBox(this, QStringLiteral("txtSearch"));
    search->addWidget(txtSearch, 1);
    layout->addLayout(search);
    GridMedType = new ListGrid(this);
    GridMedType->setObjectName(QStringLiteral("GridMedType"));
    layout->addWidget(GridMedType, 1);
    cmdSelect = ui::kit::button(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = ui::kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    ui::kit::commandRow(layout, {cmdSelect, cmdCancel});
    resize(twips::toPixels(6500), twips::toPixels(5000));

    txtSearch->installEventFilter(this);
    GridMedType->installEventFilter(this);
    // textChanged fires for changes made by the program as well as for typing, which is why
    // loadScreen blocks it while it clears the box.
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMedType::refreshList);
    connect(GridMedType, &ListGrid::rowDoubleClicked, this, &frmMedType::cmdSelect_Click);
    connect(GridMedType, &ListGrid::returnPressed, this, &frmMedType::cmdSelect_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmMedType::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMedType::unload);
    entry::limitColumns(this);
}

void frmMedType::loadScreen() {
    // Cancel leaves both answers untouched, so they must be emptied before the screen is shown, or
    // a cancelled showing would repeat the last choice.
    PHICCode.clear();
    PHICDescription.clear();
    {
        // Without the blocker, clearing a box that still holds text would run refreshList once
        // through textChanged and again below.
        const QSignalBlocker quiet(txtSearch);
        txtSearch->clear();
    }
    refreshList();
    txtSearch->setFocus();
}

db::Recordset frmMedType::LoadMedicareType(const QString& search) {
    return database::patients::admittingTypes(db::shared(), search, QStringLiteral("frmMedType.LoadMedicareType"));
}

void frmMedType::refreshList() {
    db::Recordset rs;
    try {
        // A failed query is reported here and the code goes on with rs as it was first made, so
        // the grid is still rebuilt and keeps no rows from the last search.
        rs = LoadMedicareType(txtSearch->text());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    GridMedType->Clear();
    GridMedType->setCols(3);
    // Row 0 and one blank row 1, so that setRow(1) has a row to go to when nothing is bound.
    GridMedType->setRows(2);
    if (!rs.isEmpty()) GridMedType->bind(dialogsupport::withFixedColumn(rs));
    GridMedType->setFormatString(kFormat);
    GridMedType->setRow(1);
}

void frmMedType::cmdSelect_Click() {
    // On the blank row of an empty list both texts come out empty, which a caller sees as the same
    // answer as Cancel.
    const int row = GridMedType->Row();
    PHICCode = GridMedType->TextMatrix(row, 1).trimmed();
    PHICDescription = GridMedType->TextMatrix(row, 2).trimmed();
    unload();
}

bool frmMedType::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (o == txtSearch && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            refreshList();
            return true;
        }
        if (o == txtSearch && key == Qt::Key_Down) {
            GridMedType->setFocus();
            GridMedType->setRow(1);
            return true;
        }
        // Up leaves the list from its first row. On row 2 and below the key falls through to the
        // base filter, so it can still move within the list.
        if (o == GridMedType && key == Qt::Key_Up && GridMedType->Row() == 1) {
            txtSearch->setFocus();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}
