// The doctor order dialog.
#include "frmDoctorType.h"

#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryColumns.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PatientStore.h"
#include "PersonName.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "mdlMembers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box is read-only: the four header fields show the claim and are not sent back by the update.
QLineEdit* headerBox(QWidget* parent, QFormLayout* form, const QString& label, const QString& name) {
    QLineEdit* box = ui::kit::textBox(parent, name);
    box->setReadOnly(true);
    form->addRow(label, box);
    return box;
}

}  // namespace

// Builds the controls once, without reading a claim. IdNum is a property set from outside, so the
// data waits for loadScreen.
frmDoctorType::frmDoctorType(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDoctorType"));
    setWindowTitle(QStringLiteral("Update Doctor Type"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtPatientName = headerBox(this, form, QStringLiteral("Patient Name"), QStringLiteral("txtPatientName"));
    txtIDNum = headerBox(this, form, QStringLiteral("Adm #"), QStringLiteral("txtIDNum"));
    txtAdmDate = headerBox(this, form, QStringLiteral("Adm. Date"), QStringLiteral("txtAdmDate"));
    txtDcrDate = headerBox(this, form, QStringLiteral("Dcr. Date"), QStringLiteral("txtDcrDate"));
    layout->addLayout(form);
    grdOrder = new ListGrid(this);
    grdOrder->setObjectName(QStringLiteral("grdOrder"));
    layout->addWidget(grdOrder, 1);
    cmdUpdate = ui::kit::button(this, QStringLiteral("cmdUpdate"), QStringLiteral("UPDATE"));
    cmdCancel = ui::kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    ui::kit::commandRow(layout, {cmdUpdate, cmdCancel});
    // the edit box lies over the grid's current cell
    txtEntry = ui::kit::textBox(this, QStringLiteral("txtEntry"));
    // The box belongs to no layout. It stays hidden until grdOrder_EnterCell places it over a cell
    // that takes typing.
    txtEntry->hide();
    resize(twips::toPixels(7600), twips::toPixels(5200));

    // The filter sees the keys before the line edit does, which lets the arrows move between cells
    // instead of moving the text cursor.
    txtEntry->installEventFilter(this);
    connect(grdOrder, &ListGrid::cellEntered, this, &frmDoctorType::grdOrder_EnterCell);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmDoctorType::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDoctorType::unload);
    entry::limitColumns(this);
}

// The order of the steps matters: Grid_Init numbers the rows that Load_Grid has brought in, so it
// runs last.
void frmDoctorType::loadScreen() {
    // LoadInfo can return early or leave out a date, so the boxes are emptied first; otherwise
    // texts of the claim shown before could remain.
    for (QLineEdit* box : {txtPatientName, txtIDNum, txtAdmDate, txtDcrDate, txtEntry}) box->clear();
    txtEntry->hide();
    // The stamp is read before the doctors. A save by another workstation between the two reads
    // then makes the update refuse, rather than pass with an outdated list.
    stamp_ = comp::claimStamp(IdNum);
    LoadInfo();
    Load_Grid();
    Grid_Init();
}

// The position in the list is the order number less one: "5" matches at i = 4 and gives "S2". The
// whole text is compared, so "05", "13" or an empty cell matches nothing and gives an empty code.
QString frmDoctorType::typeOfOrder(const QString& order) {
    static const QStringList types = {QStringLiteral("P"),  QStringLiteral("S"),  QStringLiteral("A"),
                                      QStringLiteral("P2"), QStringLiteral("S2"), QStringLiteral("A2"),
                                      QStringLiteral("P3"), QStringLiteral("S3"), QStringLiteral("A3"),
                                      QStringLiteral("P4"), QStringLiteral("S4"), QStringLiteral("A4")};
    for (int i = 0; i < types.size(); ++i)
        if (order == QString::number(i + 1)) return types[i];
    return {};
}

// Fills the header from the admission or the visit, as the claim key tells. When the record does
// not open, the boxes stay as loadScreen cleared them.
void frmDoctorType::LoadInfo() {
    const auto name = [](const comp::PatientRecord& r) {
        return personname::display(r.Patient.LastName, r.Patient.FirstName, r.Patient.MiddleName);
    };
    // an admission's header texts begin with a blank; a visit's number and dates do not
    const QString blank = QStringLiteral(" ");
    if (claimkey::isInPatient(IdNum)) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        if (!adm.OpenAdmission(IdNum)) return;
        txtPatientName->setText(blank + name(adm));
        if (adm.AdmissionDate.isValid()) txtAdmDate->setText(blank + dates::text(adm.AdmissionDate));
        // Without a discharge date the box stays empty, not even holding the leading blank.
        if (const QString discharge = mdlMembers::GetDischargeDate(IdNum); !discharge.isEmpty())
            txtDcrDate->setText(blank + discharge);
        txtIDNum->setText(blank + adm.IDNumber);
    } else {
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (!visit.OpenOutPatient(IdNum)) return;
        txtPatientName->setText(blank + name(visit));
        txtIDNum->setText(visit.IDNumber);
        txtAdmDate->setText(dates::text(visit.AdmissionDate));
        // A visit begins and ends on one day here, so its admission date serves as the discharge
        // date too.
        txtDcrDate->setText(dates::text(visit.AdmissionDate));
    }
}

void frmDoctorType::Load_Grid() {
    grdOrder->Clear();
    grdOrder->setCols(7);
    // One heading row and one blank row, which is what remains when the claim has no doctors.
    grdOrder->setRows(2);
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetDoctorType"), {IdNum});
    if (rs.isEmpty()) return;
    // Record r lands in grid row r + 1, below the headings, while the column numbers are the same
    // on both sides.
    grdOrder->bind(rs);
    // amounts as the lists show them
    for (int r = 0; r < rs.rowCount(); ++r)
        for (int c : {3, 4}) grdOrder->setTextMatrix(r + 1, c, fmt::grouped(Money::fromVariant(rs.at(r, c))));
}

void frmDoctorType::Grid_Init() {
    // Columns 0 to 4 are locked; 5, the order, and 6, the type code, stay open to the edit box.
    ColumnLocked.fill(false);
    for (int c = 0; c <= 4; ++c) ColumnLocked[c] = true;
    grdOrder->setCols(7);
    // the seventh column (the doctor's type code) has no heading
    grdOrder->setFormatString(QStringLiteral("^# |^Doctor ID |<Doctor Name |<Amount |<Medicare |<Order|"));
    const int widths[] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < 7; ++c) grdOrder->setColWidthTwips(c, widths[c]);
    for (int r = 1; r < grdOrder->Rows(); ++r) grdOrder->setTextMatrix(r, 0, QString::number(r));
}

void frmDoctorType::grdOrder_EnterCell() {
    const int row = grdOrder->Row(), col = grdOrder->Col();
    // Leaves out the heading row, rows without height and locked columns. The range test on the
    // column must come before the array is indexed.
    if (row < 1 || grdOrder->RowHeightTwips(row) <= 0 || col < 0 || col >= int(ColumnLocked.size()) ||
        ColumnLocked[col])
        return;
    // The box starts with the cell's own text, so Enter without typing writes the same value back.
    txtEntry->setText(grdOrder->TextMatrix(row, col));
    // The box is a child of the dialog, not of the grid, so the grid's origin is added to the cell
    // position, which is converted from twips to pixels.
    const QPoint origin = grdOrder->mapTo(this, QPoint(0, 0));
    txtEntry->setGeometry(origin.x() + twips::toPixels(grdOrder->CellLeft()),
                          origin.y() + twips::toPixels(grdOrder->CellTop()),
                          twips::toPixels(grdOrder->CellWidth() - 10), twips::toPixels(grdOrder->CellHeight() - 10));
    txtEntry->show();
    txtEntry->raise();
    txtEntry->selectAll();
    txtEntry->setFocus();
}

// Looks only to the right in the same row: column 5 leads to 6, and from 6, with no open column
// left, to column 0.
void frmDoctorType::MoveToNextEditableCell() {
    const int col = grdOrder->Col();
    int next = 0;
    for (int c = col + 1; c < grdOrder->Cols(); ++c) {
        if (c < int(ColumnLocked.size()) && !ColumnLocked[c]) {
            next = c;
            break;
        }
    }
    grdOrder->setCol(next);
}

// Handles the keys typed in the edit box. Enter alone stores the text; the arrows change the
// current cell without writing to the grid.
bool frmDoctorType::eventFilter(QObject* o, QEvent* e) {
    if (o == txtEntry && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int row = grdOrder->Row(), col = grdOrder->Col();
        switch (key) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Only the order column is written, so a text entered over column 6 leaves the
                // type code as loaded.
                if (col == 5) grdOrder->setTextMatrix(row, 5, txtEntry->text());
                MoveToNextEditableCell();
                grdOrder_EnterCell();
                return true;
            case Qt::Key_Escape:
                // Swallowed here, so Escape does not go on to the edit box or to the base class.
                return true;
            case Qt::Key_Up:
                // Row 1 is the highest row reached, which keeps the headings from becoming
                // current.
                if (row >= 2) grdOrder->setRow(row - 1);
                return true;
            case Qt::Key_Down:
                if (row < grdOrder->Rows() - 1) grdOrder->setRow(row + 1);
                return true;
            case Qt::Key_Right:
                if (col < grdOrder->Cols() - 1) grdOrder->setCol(col + 1);
                return true;
            case Qt::Key_Left:
                // Stops at column 1; the row number column is not reached with this key.
                if (col >= 2) grdOrder->setCol(col - 1);
                return true;
            default:
                break;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// Sends the orders as the grid holds them, so a text not yet confirmed with Enter is not part of
// the update.
void frmDoctorType::cmdUpdate_Click() {
    if (!revalidation::approve(QStringLiteral("Update Doctor Type"))) return;
    const QString who = QStringLiteral("frmDoctorType.cmdUpdate_Click");
    try {
        db::Connection& c = db::shared();
        db::Transaction t(c, who, db::Transaction::Allocation);
        // Checked inside the transaction and before the first row is sent. A claim changed since
        // the opening throws here, and no doctor is updated.
        const int stamp = comp::checkClaimStamp(c, IdNum, stamp_, who);
        for (int r = 1; r < grdOrder->Rows(); ++r) {
            // every row goes out, one without a doctor code too
            const QString code = grdOrder->TextMatrix(r, 1).trimmed();
            // The type code is worked out afresh from the order: "2" sends "S" with "2", whatever
            // column 6 shows.
            const QString order = grdOrder->TextMatrix(r, 5);
            c.call(QStringLiteral("Medicare..Medic_UpdateDoctorType"),
                   {IdNum, code, typeOfOrder(order), order.trimmed()});
        }
        // A failure in any row jumps past this line to the handler, so the rows are committed
        // together or not at all.
        t.commit();
        // the screen that opened this dialog holds the claim at the same stamp: it follows
        ClaimLibrary().claimStampMoved(IdNum, stamp_, stamp);
        // Taken over only after the commit; after a failure the dialog keeps the stamp it opened
        // with.
        stamp_ = stamp;
    } catch (const std::exception& e) {
        ui::showError(e);
        // Returns before unload, so the dialog stays open with the typed orders still in the grid.
        return;
    }
    unload();
}
