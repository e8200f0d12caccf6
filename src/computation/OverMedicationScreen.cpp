// The over-medication screens' common part: header, grid, entry box and the writes.
#include "OverMedicationScreen.h"

#include "ClaimPatientLabels.h"
#include "Components.h"
#include "ComputationColumns.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListGridCells.h"
#include "Messages.h"
#include "Recordset.h"
#include "frmTransaction_UserValidation.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kit = ui::kit;
namespace om = computation::overmed;

namespace {

/// The grid seen by the over-medication core.
using GridCells = computation::ListGridCells;

}  // namespace

OverMedicationScreen::OverMedicationScreen(const QString& name, const QString& caption, QWidget* parent)
    : ui::Screen(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    layout_ = new QVBoxLayout(this);
    const computation::ClaimPatientHeader patient = computation::claimPatientHeader(this);
    QGridLayout* head = patient.grid;
    lblName = patient.name;
    lblIDNum = patient.idNum;
    lblAdmDate = patient.admitted;
    lblDcrDate = patient.discharged;
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);
    layout_->addLayout(head);

    grdMedication = new ListGrid(this);
    grdMedication->setObjectName(QStringLiteral("grdMedication"));
    grdMedication->setFixedCols(1);  // the row number; the rows fill columns 1 on
    txtEntry = kit::textBox(grdMedication, QStringLiteral("txtEntry"));
    txtEntry->setVisible(false);
    txtEntry->installEventFilter(this);
    connect(grdMedication, &ListGrid::cellEntered, this, [this] { enterCell(); });
}

void OverMedicationScreen::startLoading() {
    // nothing of the last opening carries over: a claim without rows shows none
    txtEntry->setVisible(false);
    grdMedication->clearRows();
    grdMedication->setEnabled(false);
    loaded_ = {};
    bound_ = false;
}

int OverMedicationScreen::dataRows() const { return grdMedication->Rows() - 1; }

bool OverMedicationScreen::rowHidden(int row) const { return grdMedication->RowHeightTwips(row) <= 0; }

void OverMedicationScreen::LoadInfo() {
    for (QLabel* l : {lblName, lblIDNum, lblAdmDate, lblDcrDate}) l->clear();
    computation::showClaimPatient(IdNum.trimmed(), lblName, lblIDNum, lblAdmDate, lblDcrDate);
}

bool OverMedicationScreen::bindRows(const QVariantList& args) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_LoadCompensable"), args);
    if (rs.isEmpty()) return false;  // the grid keeps what it showed, and what Update compares it with
    grdMedication->setEnabled(true);
    grdMedication->bind(rs);
    bound_ = true;
    return true;
}

void OverMedicationScreen::initGrid(int columns, const QString& format, const QList<int>& widths) {
    grdMedication->setCols(columns);
    grdMedication->setFormatString(format);
    for (int c = 0; c < columns; ++c) grdMedication->setColWidthTwips(c, widths.value(c));
    for (int r = 1; r <= dataRows(); ++r)
        grdMedication->setTextMatrix(r, om::Number, QLatin1Char(' ') + QString::number(r));
    // the rows just loaded are the ones edits are told against; rows kept from an earlier choice (a
    // category without rows) keep theirs, so that Update writes the edits they show
    if (bound_) loaded_ = om::snapshot(GridCells(grdMedication), dataRows());
    bound_ = false;
}

void OverMedicationScreen::ComputeAllowedAmount(int row) {
    GridCells cells(grdMedication);
    om::computeAllowedAmount(cells, row);
}

void OverMedicationScreen::enterCell() {
    const int row = grdMedication->Row();
    if (row < 1 || rowHidden(row) || !om::editable(grdMedication->Col())) return;
    txtEntry->setGeometry(twips::toPixels(grdMedication->CellLeft()), twips::toPixels(grdMedication->CellTop()),
                          twips::toPixels(grdMedication->CellWidth() - 10),
                          twips::toPixels(grdMedication->CellHeight() - 10));
    txtEntry->setText(grdMedication->TextMatrix(row, grdMedication->Col()));
    txtEntry->selectAll();
    txtEntry->setVisible(true);
    txtEntry->setFocus();
}

bool OverMedicationScreen::storeEntry() {
    const int row = grdMedication->Row();
    const int col = grdMedication->Col();
    if (row < 1 || !om::editable(col) || !txtEntry->isVisible()) return false;
    grdMedication->setTextMatrix(row, col, om::plainNumber(txtEntry->text()));
    ComputeAllowedAmount(row);
    return true;
}

void OverMedicationScreen::moveTo(om::Cell to) {
    if (to.row == grdMedication->Row() && to.col == grdMedication->Col())
        enterCell();  // the same cell: the box takes its text again
    else
        grdMedication->setCurrentCell(to.row - 1, to.col);  // the cell entry follows
}

void OverMedicationScreen::entryReturn() {
    const int row = grdMedication->Row();
    if (row < 1) return;
    storeEntry();
    const int last = dataRows();
    moveTo(om::nextEditableCell({row, grdMedication->Col()}, last, grdMedication->Cols() - 1,
                                row < last && rowHidden(row + 1)));
}

void OverMedicationScreen::entryArrow(int key) {
    const int row = grdMedication->Row();
    const int col = grdMedication->Col();
    if (row < 1) return;
    // a move stores nothing: what was typed is lost, and the cell entry gives the box the new cell's
    // text (an editable cell's); an arrow that cannot move does nothing
    om::Cell to{row, col};
    if (key == Qt::Key_Up && row >= 2) to.row = row - 1;
    if (key == Qt::Key_Down && row < dataRows()) to.row = row + 1;
    if (key == Qt::Key_Right && col < grdMedication->Cols() - 1) to.col = col + 1;
    if (key == Qt::Key_Left && col >= 2) to.col = col - 1;
    if (to.row != row || to.col != col) grdMedication->setCurrentCell(to.row - 1, to.col);
}

bool OverMedicationScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                entryReturn();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
                entryArrow(key);
                return true;
            case Qt::Key_Escape:
                return true;  // no effect: the screen stays open with its edits
            default:
                break;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

QVector<int> OverMedicationScreen::changedRows() const {
    QVector<int> rows;
    const GridCells cells(grdMedication);
    for (int r = 1; r <= dataRows(); ++r)
        if (om::changed(cells, r, loaded_)) rows << r;
    return rows;
}

QVector<int> OverMedicationScreen::allRows() const {
    QVector<int> rows;
    for (int r = 1; r <= dataRows(); ++r) rows << r;
    return rows;
}

bool OverMedicationScreen::writeRows(const QString& remarks, const QVector<int>& rows, const om::Target& target) {
    if (!revalidation::approve(remarks)) return false;
    try {
        const GridCells cells(grdMedication);
        om::writeRows(db::shared(), target, cells, rows, objectName() + QStringLiteral(".Update"));
    } catch (const std::exception& e) {
        ui::showError(e);  // nothing was written
        return false;
    }
    loaded_ = om::snapshot(GridCells(grdMedication), dataRows());
    return true;
}
