// The daily discharges per doctor.
#include "frmDoctorServices.h"

#include "ClaimDoctorsData.h"
#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "EntryColumns.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {
// A loaded date's stored order number rides in a hidden third column of its row, so that it moves
// and goes with the row.
constexpr int kOrderCol = 2;
}  // namespace

// Every tab gets the same set of widgets, and the handlers capture the tab number t, which is the
// index into all the per-tab arrays. The widgets are built once here; loadScreen fills them at
// each opening.
frmDoctorServices::frmDoctorServices(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDoctorServices"));
    setWindowTitle(QStringLiteral(" "));
    auto* layout = new QVBoxLayout(this);
    pic1_0 = new QFrame(this);
    pic1_0->setObjectName(QStringLiteral("pic1_0"));
    pic1_0->setFrameShape(QFrame::Panel);
    auto* titleLayout = new QHBoxLayout(pic1_0);
    QLabel* title = ui::kit::label(pic1_0, QStringLiteral("LIST OF DAILY DISCHARGES"));
    QFont big = title->font();
    big.setBold(true);
    title->setFont(big);
    titleLayout->addWidget(title);
    layout->addWidget(pic1_0);

    QGroupBox* type = ui::kit::frame(this, QString(), QStringLiteral("Patient Type"));
    auto* typeLayout = new QHBoxLayout(type);
    cmbPatientType = new QComboBox(type);
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    cmbPatientType->addItems(
        {QStringLiteral("HEMODIALYSIS"), QStringLiteral("CHEMOTHERAPY"), QStringLiteral("OTHERS")});
    typeLayout->addWidget(cmbPatientType);
    layout->addWidget(type);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    static const char* const tabCaptions[] = {"Doctor 1", "Doctor 2", "Doctor 3", "Doctor 4", "Doctor 5",
                                              "Doctor 6", "Doctor 7", "Doctor 8", "Doctor 9"};
    // The caption table and the per-tab arrays must have the same length, so a change of Tabs
    // without a matching caption stops the build.
    static_assert(std::size(tabCaptions) == Tabs);
    for (int t = 0; t < Tabs; ++t) {
        auto* page = new QWidget(SSTab);
        auto* pageLayout = new QVBoxLayout(page);
        fraDrName[t] = ui::kit::frame(page, QStringLiteral("fraDrName%1").arg(t), QString());
        auto* nameLayout = new QHBoxLayout(fraDrName[t]);
        lblDrName[t] = ui::kit::label(fraDrName[t], QString(), QStringLiteral("lblDrName%1").arg(t));
        nameLayout->addWidget(lblDrName[t]);
        pageLayout->addWidget(fraDrName[t]);
        grdDoctor[t] = new ListGrid(page);
        grdDoctor[t]->setObjectName(QStringLiteral("grdDoctor%1").arg(t));
        pageLayout->addWidget(grdDoctor[t], 1);
        cmdDelete[t] = ui::kit::button(page, QStringLiteral("cmdDelete%1").arg(t), QStringLiteral("&Delete"));
        ui::kit::commandRow(pageLayout, {cmdDelete[t]});
        // The date box is left out of the layout because it floats over the current grid cell;
        // placeDateBox gives it its position and shows it.
        txtDate[t] = ui::kit::textBox(page, QStringLiteral("txtDate%1").arg(t));
        txtDate[t]->hide();
        SSTab->addTab(page, QLatin1String(tabCaptions[t]));

        txtDate[t]->installEventFilter(this);
        grdDoctor[t]->installEventFilter(this);
        connect(grdDoctor[t], &ListGrid::cellEntered, this, [this, t] { placeDateBox(t); });
        // the list always holds what the box shows
        connect(txtDate[t], &QLineEdit::textEdited, this, [this, t](const QString& text) {
            // Each keystroke goes straight into the date column, so saving reads the grids alone.
            // textEdited fires for typing and not for setText, so filling the box in placeDateBox
            // does not write back. Row 0 is the heading and must not be overwritten.
            const int row = grdDoctor[t]->Row();
            if (row >= 1) grdDoctor[t]->setTextMatrix(row, 1, text);
        });
        connect(cmdDelete[t], &QPushButton::clicked, this, [this, t] { cmdDelete_Click(t); });
    }
    layout->addWidget(SSTab, 1);

    cmdSave = ui::kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = ui::kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    ui::kit::commandRow(layout, {cmdSave, cmdCancel});

    // the working copy of the caller's doctors, never shown
    geDoctors1 = new GridEntry(this);
    geDoctors1->setObjectName(QStringLiteral("geDoctors1"));
    geDoctors1->hide();
    resize(twips::toPixels(6000), twips::toPixels(7000));

    connect(cmdSave, &QPushButton::clicked, this, &frmDoctorServices::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDoctorServices::unload);
    // the caller's grid is not held past the opening
    connect(this, &ui::Screen::unloaded, this, [this] { grdDoctors_.clear(); });
    entry::limitColumns(this);
}

// An object that is not a GridEntry becomes null here. The working copy then has no doctor codes,
// and the screen opens with one empty tab. The grid has to be set before loadScreen, which copies
// it.
void frmDoctorServices::setGrdDoctors(QObject* grid) { grdDoctors_ = qobject_cast<GridEntry*>(grid); }

// The steps build on each other: the copy is filled, SetGrid packs it and sets doctors_, and the
// tabs, names and date lists then go by that count. GridInit must come before LoadDataGrid, which
// only adds rows to a grid already laid out.
void frmDoctorServices::loadScreen() {
    for (QLineEdit* box : txtDate) box->hide();
    // If reading the stamp fails, the one from an earlier opening must not remain in use.
    stamp_ = -1;
    try {
        // The stamp is read ahead of the lists because writeUnderStamp checks against it; read
        // after them, it could already include a change that the lists do not show.
        stamp_ = comp::claimStamp(IdNum);
        geDoctor_Init();
        SetGrid();
        CheckGrdDoctor();
        LoadPatientType();
        for (int t = 0; t < Tabs; ++t) GridInit(t);
        LoadDataGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    SSTab->setCurrentIndex(0);
}

void frmDoctorServices::geDoctor_Init() {
    GridEntry* g = geDoctors1;
    g->ClearCells();
    g->setColumnCount(8);
    // Ten doctor rows and the heading row.
    g->setRowCount(11);
    g->setHeaderFormat(QStringLiteral(
        "<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient |<Services Performed |<Date Performed"));
    const QStringList labels = {QStringLiteral("Physician 1"),        QStringLiteral("Surgeon 1 "),
                                QStringLiteral("Anesthesiologist 1"), QStringLiteral("Physician 2"),
                                QStringLiteral("Surgeon 2"),          QStringLiteral("Anesthesiologist 2"),
                                QStringLiteral("Surgeon 3"),          QStringLiteral("Anesthesiologist 3"),
                                QStringLiteral("Surgeon 4"),          QStringLiteral("Anesthesiologist 4")};
    for (int r = 1; r <= 10; ++r) g->setCellText(r, 0, labels[r - 1]);
    const int maxLength[][2] = {{1, 4}, {3, 8}, {4, 8}, {5, 8}, {6, 90}, {7, 10}};
    for (const auto& m : maxLength) g->SetColumnMaxLength(m[0], m[1]);
    const int kinds[][2] = {{1, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 1}};
    for (const auto& k : kinds) g->SetColumnKind(k[0], k[1]);
    g->LockColumn(2, true);
    g->LockColumn(7, true);
    g->SetColumnLookup(1, 1);
    g->setScrollBarMode(3);
    g->setFixedRowCount(1);
    g->setFixedColumnCount(1);
    const int w = g->Width();
    const int c1 = int(std::lround(w / 10.0));
    const int widths[] = {2 * c1, c1, 4 * c1 - 275, c1, c1, c1, w - 2 * c1 - 2 * c1, 0};
    for (int c = 0; c < 8; ++c) g->setColumnWidth(c, widths[c]);
    // Without a caller's grid only the row labels are filled, and SetGrid then removes all ten
    // rows because their codes are empty.
    if (!grdDoctors_) return;
    // Column 0 is left out of the copy so that the labels set above stay.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 7; ++c) g->setCellText(r, c, grdDoctors_->CellText(r, c));
}

// Removing the rows without a code packs the doctors together, which lets the rest of the class
// take row k as tab k - 1. With codes in rows 1, 2 and 4, three rows remain, doctors_ is 3 and the
// former row 4 goes to tab 2. The loop runs upwards from the last row so that a removal does not
// shift a row still to be tested.
void frmDoctorServices::SetGrid() {
    for (int r = geDoctors1->RowCount() - 1; r >= 1; --r)
        if (geDoctors1->CellText(r, 1).isEmpty()) geDoctors1->RemoveRow(r);
    doctors_ = geDoctors1->RowCount() - 1;
    // nine tabs: a tenth doctor has no list
    for (int r = Tabs + 1; r <= doctors_; ++r)
        ui::msg(QStringLiteral("The list of daily discharges holds nine doctors; %1 (%2) is not shown there.")
                    .arg(geDoctors1->CellText(r, 2).trimmed(), geDoctors1->CellText(r, 1).trimmed()),
                ui::Icon::Information, QStringLiteral("Medicare"));
    // doctors_ bounds the loops over the per-tab arrays, so it must not pass Tabs; the count
    // before this line is needed for the message above.
    doctors_ = std::min(doctors_, int(Tabs));
}

void frmDoctorServices::CheckGrdDoctor() {
    for (int t = 0; t < Tabs; ++t) {
        // The first tab stays visible even without a doctor, so the tab control is not left empty.
        SSTab->setTabVisible(t, t < doctors_ || t == 0);
        lblDrName[t]->clear();
    }
    pic1_0->setVisible(doctors_ <= 5);
    for (int k = 1; k <= doctors_; ++k) GetDrName(geDoctors1->CellText(k, 1), k - 1);
}

void frmDoctorServices::GetDrName(const QString& doctorId, int index) {
    // a doctor shows a name when the claim's computation has a line for him
    const std::optional<QString> name = database::computed::doctorName(
        db::shared(), claimkey::normalized(IdNum), doctorId.trimmed(), QStringLiteral("frmDoctorServices.GetDrName"));
    // Without a name the label stays blank, as CheckGrdDoctor cleared it just before; the name in
    // the copied grid is not used instead.
    if (name) lblDrName[index]->setText(*name);
}

void frmDoctorServices::LoadPatientType() {
    // The stored groups 1 to 3 follow the order of the box's entries, one above their index, so
    // new entries belong at the end of the box.
    const int group = database::claimdoctors::outDischargeGroup(db::shared(), claimkey::normalized(IdNum),
                                                                QStringLiteral("frmDoctorServices.LoadPatientType"));
    // a stored group without an entry selects none
    cmbPatientType->setCurrentIndex(group >= 1 && group <= 3 ? group - 1 : -1);
}

// This is the empty state of a list: the heading row and one blank row to type into. Two rows are
// the minimum kept everywhere, since the date box needs a row below the heading.
void frmDoctorServices::GridInit(int index) {
    ListGrid* grid = grdDoctor[index];
    grid->Clear();
    grid->setCols(3);
    grid->setRows(2);
    grid->setFormatString(QStringLiteral("#|Date of Discharges|"));
    grid->setColWidthTwips(0, 300);
    grid->setColWidthTwips(1, 4000);
    // Width 0 hides the order numbers while leaving them readable through TextMatrix.
    grid->setColWidthTwips(kOrderCol, 0);
    txtDate[index]->hide();
}

void frmDoctorServices::LoadDataGrid() {
    for (int k = 1; k <= doctors_; ++k) {
        const int t = k - 1;
        DoctorCodes[t] = geDoctors1->CellText(k, 1);
        const QVector<database::claimdoctors::OutDischarge> rows =
            database::claimdoctors::outDischarges(db::shared(), claimkey::normalized(IdNum), DoctorCodes[t].trimmed(),
                                                  QStringLiteral("frmDoctorServices.LoadDataGrid"));
        if (rows.isEmpty()) {
            GridInit(t);
            continue;
        }
        // One more row than there are dates, for the heading; date i goes to row i + 1.
        grdDoctor[t]->setRows(int(rows.size()) + 1);
        for (int i = 0; i < rows.size(); ++i) {
            grdDoctor[t]->setTextMatrix(i + 1, 1, dates::text(rows[i].date));
            setStoredOrder(t, i + 1, rows[i].order);
        }
    }
    // Tabs past the last doctor must not keep the code of a doctor from an earlier opening.
    for (int t = doctors_; t < Tabs; ++t) DoctorCodes[t].clear();
}

// 0 means that the row has no stored date behind it. A row outside the list and an empty hidden
// cell, as in a freshly typed row, both give it, and callers test for a number above 0.
int frmDoctorServices::storedOrder(int index, int row) const {
    if (row < 1 || row >= grdDoctor[index]->Rows()) return 0;
    return grdDoctor[index]->TextMatrix(row, kOrderCol).toInt();
}

void frmDoctorServices::setStoredOrder(int index, int row, int order) {
    if (row >= 1 && row < grdDoctor[index]->Rows())
        grdDoctor[index]->setTextMatrix(row, kOrderCol, QString::number(order));
}

// Rows in this class count the heading as row 0, while setCurrentCell counts from the first date
// row, hence the subtraction: row 3 is passed as 2.
void frmDoctorServices::setListRow(int index, int row) { grdDoctor[index]->setCurrentCell(row - 1, 1); }

// Only a row with an empty date goes, so callers may pass whichever row was just left. The
// parameters are row first and tab second, the reverse of storedOrder and setListRow; both are
// ints, so a swap would still compile.
void frmDoctorServices::RemoveRow(int row, int index) {
    ListGrid* grid = grdDoctor[index];
    if (row < 1 || row >= grid->Rows() || !grid->TextMatrix(row, 1).isEmpty()) return;
    grid->RemoveItem(row);
    if (grid->Rows() < 2) grid->setRows(2);
}

void frmDoctorServices::placeDateBox(int index) {
    ListGrid* grid = grdDoctor[index];
    QLineEdit* box = txtDate[index];
    const int row = grid->Row();
    if (row < 1) return;
    if (grid->Col() != 1) {
        // Moving to the date column raises cellEntered, whose handler calls this method anew, so
        // this pass ends without placing anything.
        setListRow(index, row);  // runs this again on the date column
        return;
    }
    box->setText(grid->TextMatrix(row, 1));
    // The box is a child of the tab page and not of the grid, so the grid's own position on the
    // page is added to the cell's. The cell measures are in twips and need converting to pixels.
    const QPoint origin = grid->mapTo(box->parentWidget(), QPoint(0, 0));
    box->setGeometry(origin.x() + twips::toPixels(grid->CellLeft()), origin.y() + twips::toPixels(grid->CellTop()),
                     twips::toPixels(grid->CellWidth() - 10), twips::toPixels(grid->CellHeight() - 10));
    box->show();
    box->raise();
    box->selectAll();
    box->setFocus();
}

// Focus on a grid is passed on to its date box, and the event still goes to the base class. In the
// date box, Enter and the vertical arrows are used up here, while other keys return false and
// reach the box as normal typing.
bool frmDoctorServices::eventFilter(QObject* o, QEvent* e) {
    for (int t = 0; t < Tabs; ++t) {
        if (o == grdDoctor[t] && e->type() == QEvent::FocusIn) {
            placeDateBox(t);
            break;
        }
        if (o != txtDate[t] || e->type() != QEvent::KeyPress) continue;
        ListGrid* grid = grdDoctor[t];
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int row = grid->Row();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // An empty date opens no further row, and neither does row MaxDateRows. From a filled
            // last row 3, Rows() goes from 4 to 5 and the box opens on the new row 4.
            if (!grid->TextMatrix(row, 1).isEmpty() && row != MaxDateRows) {
                grid->setRows(grid->Rows() + 1);
                setListRow(t, row + 1);
                placeDateBox(t);
            }
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int target = key == Qt::Key_Up ? row - 1 : row + 1;
            // Row 0 is the heading and Rows() - 1 the last date row; at either end the key is used
            // up and the box stays where it is.
            if (target < 1 || target > grid->Rows() - 1) return true;
            grid->setRedraw(false);
            setListRow(t, target);
            // The row just left is dropped if its date is empty. This has to come after the move,
            // which needs the old row numbers, and before placeDateBox, because a removal shifts
            // the rows below it and with them the cell to cover.
            RemoveRow(row, t);
            placeDateBox(t);
            grid->setRedraw(true);
            return true;
        }
        return false;
    }
    return ui::Screen::eventFilter(o, e);
}

// A stored date is deleted and committed at once, not at the next save, so Cancel does not bring
// it back. The database goes first: if that fails, the row stays in the list.
void frmDoctorServices::cmdDelete_Click(int index) {
    if (!revalidation::approve(QStringLiteral("Delete List of Daily Discharge"))) return;
    ListGrid* grid = grdDoctor[index];
    const int row = grid->Row();
    if (row < 1) return;
    // a date typed in this opening has no stored row
    if (const int order = storedOrder(index, row); order > 0) {
        const QString who = QStringLiteral("frmDoctorServices.cmdDelete_Click");
        const bool deleted = writeUnderStamp(who, [&](db::Connection& c) {
            database::claimdoctors::deleteOutDischarge(c, claimkey::normalized(IdNum), DoctorCodes[index].trimmed(),
                                                       order, who);
        });
        if (!deleted) return;
    }
    grid->RemoveItem(row);
    if (grid->Rows() < 2) grid->setRows(2);
    // The box lay over the removed row; left visible, it would show the deleted date and put
    // further typing into whichever row is now current.
    txtDate[index]->hide();
}

void frmDoctorServices::cmdSave_Click() {
    if (!revalidation::approve(QStringLiteral("Save List of Daily Discharge"))) return;
    // every date is read before anything is written
    for (int t = 0; t < doctors_; ++t) {
        for (int r = 1; r < grdDoctor[t]->Rows(); ++r) {
            const QString text = grdDoctor[t]->TextMatrix(r, 1);
            // Empty rows are allowed and are passed over again when writing.
            if (text.isEmpty() || dates::parse(text).isValid()) continue;
            // The faulty row is brought into view before the message, so the clerk returns to the
            // place to correct.
            SSTab->setCurrentIndex(t);
            setListRow(t, r);
            ui::msg(
                QStringLiteral("\"%1\" in row %2 of Doctor %3 is not a date (mm/dd/yyyy).").arg(text).arg(r).arg(t + 1),
                ui::Icon::Exclamation, QStringLiteral("Medicare"));
            return;
        }
    }
    // No selection has index -1 and so gives group 0, which LoadPatientType shows as no selection
    // again. The group travels with each saved date, so it is written only where there is at least
    // one.
    const QString group = QString::number(cmbPatientType->currentIndex() + 1);
    const bool saved = writeUnderStamp(QStringLiteral("frmDoctorServices.cmdSave_Click"), [&](db::Connection& c) {
        for (int t = 0; t < doctors_; ++t) {
            // new dates take the numbers after the doctor's last stored one
            int next =
                database::claimdoctors::lastOutDischargeOrder(c, claimkey::normalized(IdNum), DoctorCodes[t].trimmed(),
                                                              QStringLiteral("frmDoctorServices.cmdSave_Click"));
            // The list's own numbers are counted in as well, so a new date cannot take the number
            // of a row shown here. With 4 as the highest and two new dates, they become 5 and 6.
            for (int r = 1; r < grdDoctor[t]->Rows(); ++r) next = std::max(next, storedOrder(t, r));
            for (int r = 1; r < grdDoctor[t]->Rows(); ++r) {
                const QString text = grdDoctor[t]->TextMatrix(r, 1);
                if (text.isEmpty()) continue;
                // A loaded date keeps its number and is sent again under it, changed or not. New
                // numbers are not put into the hidden column, so after a failed save they are
                // worked out afresh.
                const int order = storedOrder(t, r) > 0 ? storedOrder(t, r) : ++next;
                c.call(QStringLiteral("Medicare..Medic_SaveOPServices"),
                       {IdNum, text, QString::number(order), DoctorCodes[t], group});
            }
        }
    });
    if (saved) unload();
}

// The stamp check and the caller's writes share one transaction: an exception from either skips
// the commit, shows the error and returns false, with stamp_ as before.
bool frmDoctorServices::writeUnderStamp(const QString& caller, const std::function<void(db::Connection&)>& body) {
    try {
        db::Connection& c = db::shared();
        db::Transaction tx(c, caller, db::Transaction::Allocation);
        const int stamp = comp::checkClaimStamp(c, IdNum, stamp_, caller);
        body(c);
        tx.commit();
        // the entry screen that opened this dialog holds the claim at the same stamp: it follows
        ClaimLibrary().claimStampMoved(IdNum, stamp_, stamp);
        // The new stamp is taken over only after the commit. Without it, a save following a
        // deletion in the same opening would be checked against a stamp that the deletion had
        // already replaced.
        stamp_ = stamp;
        return true;
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
}
