// The doctors' fee payment.
#include "frmDoctorListPatient.h"

#include "AdditionalClass.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "DbError.h"
#include "DoctorsData.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "PaymentEntry.h"
#include "PaymentsCore.h"
#include "PaymentsData.h"
#include "PaymentsOptions.h"
#include "SettingsData.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kit = ui::kit;

namespace {

// Shows the doctors of a claim with their payments, lets amounts be typed over the grid, derives
// VAT, withholding and net, and saves the rows in one transaction. loadScreen works from IDNumber,
// ORNumber and DatePaid. From then on the grid cells hold the working values: the floating editor
// writes to them, computeRow and computeRate read and refill them, and cmdSave_Click saves from
// them. Two row sets steer the save: entered_ for payments typed since the last load or save,
// carried_ for rows counted as recorded under this receipt.
const QString kCell = QStringLiteral("#######0.00");

int doctorVat(const QString& doctorId) { return database::doctors::vatOf(db::shared(), doctorId); }

double doctorTaxWithheld(const QString& doctorId) { return database::doctors::taxWithheldOf(db::shared(), doctorId); }

/// The claim's first payment row (amount plus tax) as the label shows it.
QString hospitalPayment(const QString& idNum) {
    const std::optional<database::payments::AmountAndTax> first = database::payments::firstPayment(db::shared(), idNum);
    // A claim without a payment row shows as 0 rather than as an empty label.
    return payments::feeText((first ? first->amount + first->tax : Money()).toDouble());
}

}  // namespace

frmDoctorListPatient::frmDoctorListPatient(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDoctorListPatient"));
    setWindowTitle(QStringLiteral("Doctors List"));

    txtORNumber = kit::textBox(this, QStringLiteral("txtORNumber"));
    txtORNumber->setReadOnly(true);
    lblHospPayment = kit::label(this, QStringLiteral("Hospital Payment:"), QStringLiteral("lblHospPayment"));
    auto* top = new QHBoxLayout;
    top->addWidget(kit::label(this, QStringLiteral("OR Number:")));
    top->addWidget(txtORNumber);
    top->addStretch();
    top->addWidget(lblHospPayment);

    Frame2 = kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("&List of Doctors"), new QVBoxLayout);
    auto* dateRow = new QHBoxLayout;
    dtdate = new QDateEdit(Frame2);
    dtdate->setObjectName(QStringLiteral("dtdate"));
    dtdate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtdate->setCalendarPopup(true);
    dateRow->addWidget(kit::label(Frame2, QStringLiteral("Date Paid:")));
    dateRow->addWidget(dtdate);
    dateRow->addStretch();
    static_cast<QVBoxLayout*>(Frame2->layout())->addLayout(dateRow);
    gridDoctors = new QTableWidget(0, ColumnCount, Frame2);
    gridDoctors->setObjectName(QStringLiteral("gridDoctors"));
    gridDoctors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridDoctors->setSelectionMode(QAbstractItemView::SingleSelection);
    gridDoctors->setMinimumHeight(200);
    Frame2->layout()->addWidget(gridDoctors);
    // The editor is a child of the grid's viewport because visualRect answers in viewport
    // coordinates; with another parent ShowDocAmount would place it off the cell.
    txtDocAmount = kit::textBox(gridDoctors->viewport(), QStringLiteral("txtDocAmount"));
    txtDocAmount->hide();

    cmdAddPayment = kit::button(this, QStringLiteral("cmdAddPayment"), QStringLiteral("Add Payment"));
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdSelect = kit::button(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdSelect->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame2, 1);
    kit::commandRow(layout, {cmdAddPayment, cmdSave, cmdCancel, cmdSelect});
    kit::entryOrder({txtORNumber, dtdate, gridDoctors, txtDocAmount, cmdAddPayment, cmdSave, cmdCancel});
    ui::resizeWithinScreen(this, QSize(1100, 480));
    FormatGrid();

    // Lets eventFilter take Enter, Up and Down before the line edit handles them.
    txtDocAmount->installEventFilter(this);
    connect(cmdAddPayment, &QPushButton::clicked, this, &frmDoctorListPatient::cmdAddPayment_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmDoctorListPatient::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDoctorListPatient::cmdCancel_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmDoctorListPatient::cmdSelect_Click);
    // Needed beside currentCellChanged, which is not emitted when the cell that is already current
    // is clicked again.
    connect(gridDoctors, &QTableWidget::cellClicked, this, &frmDoctorListPatient::ShowDocAmount);
    connect(gridDoctors, &QTableWidget::currentCellChanged, this, [this] {
        // moveRow and cmdAddPayment_Click set showing_ while they change the current cell, since
        // they call ShowDocAmount themselves afterwards.
        if (!showing_) ShowDocAmount();
    });
    // a typed value reaches its cell also without Enter
    connect(txtDocAmount, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int r = gridDoctors->currentRow(), c = gridDoctors->currentColumn();
        if (r < 0 || c < ColPayment) return;
        setCell(r, c, fmt::number(payments::boxAmount(text), kCell));
        // Only an edit of the payment column puts the row in entered_; edits further right change
        // just their cell.
        if (c == ColPayment) entered_.insert(r);
    });

    comp::fields::limit(this, {{"txtORNumber"}, {"txtDocAmount"}});
}

QString frmDoctorListPatient::cell(int row, int column) const {
    // A cell that was never filled has no item, so it reads as empty text instead of dereferencing
    // null.
    const QTableWidgetItem* i = gridDoctors->item(row, column);
    return i ? i->text() : QString();
}

void frmDoctorListPatient::setCell(int row, int column, const QString& text) {
    QTableWidgetItem* i = gridDoctors->item(row, column);
    if (!i) {
        i = new QTableWidgetItem;
        gridDoctors->setItem(row, column, i);
    }
    i->setText(text);
}

void frmDoctorListPatient::loadScreen() {
    // Row numbers kept from an earlier showing would point at other doctors, so both sets are
    // emptied before the grid is filled again.
    entered_.clear();
    carried_.clear();
    DoctorID.clear();
    DoctorName.clear();
    DoctorsAmount = Money();
    txtDocAmount->hide();
    Frame2->setEnabled(false);
    cmdAddPayment->setText(QStringLiteral("Add Payment"));
    cmdAddPayment->setEnabled(!ORNumber.isEmpty());
    cmdSave->setEnabled(true);
    // Emptied before the try block, so a failed load leaves no doctors of the previous claim on
    // view.
    gridDoctors->setRowCount(0);
    try {
        // The server is asked for the time only when the global server date is not valid.
        const QDate today = g().ServerDate.isValid()
                                ? g().ServerDate.date()
                                : db::shared().serverTime(objectName() + QStringLiteral(".loadScreen")).date();
        // The server's day is the upper bound, so the box accepts no later payment date.
        dtdate->setDateRange(QDate(2000, 1, 1), today);
        dtdate->setDate(DatePaid.isValid() ? DatePaid : today);
        txtORNumber->setText(ORNumber);
        LoadDoctors(IDNumber, QString(), ORNumber);
        FormatGrid();
        lblHospPayment->setText(QStringLiteral("Hospital Payment: ") + hospitalPayment(IDNumber));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmDoctorListPatient::LoadDoctors(const QString& idNum, const QString& search, const QString& orNumber) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare.dbo.Medic_DoctorList_Patient"),
                                               {idNum, QStringLiteral("1"), search, orNumber});
    gridDoctors->setRowCount(rs.rowCount());
    // Listed in the grid's column order, because the loop uses one index for the name and the
    // column; a new column needs its entry here, in the headings and in the widths.
    const char* names[] = {"DoctorID", "Doctor", "Amount", "Payment", "VAT", "TaxablePF", "TaxRate", "WTax", "Net"};
    for (int r = 0; r < rs.rowCount(); ++r) {
        for (int c = 0; c < ColumnCount; ++c) {
            const QVariant v = rs.at(r, QString::fromLatin1(names[c]));
            setCell(r, c,
                    c >= ColAmount ? fmt::shortest(db::Recordset::toText(v).toDouble()) : db::Recordset::toText(v));
        }
        // When the result has no CarriesReceipt column, every row counts as carried, and so every
        // row is saved; with the column, only rows holding "1" do.
        const bool carries = rs.columnIndex(QStringLiteral("CarriesReceipt")) < 0 ||
                             db::Recordset::toText(rs.at(r, QStringLiteral("CarriesReceipt"))).trimmed() == "1";
        if (carries) carried_.insert(r);
    }
    if (rs.rowCount() > 0) {
        const QVariant first = rs.at(0, QStringLiteral("Payment"));
        // The first doctor alone decides the caption: a payment of exactly 0 gives "Add Payment",
        // while a null, blank or other amount gives "Edit Payment". The caption does not change
        // what the button does.
        const bool zero =
            !first.isNull() && !db::Recordset::toText(first).trimmed().isEmpty() && Money::fromVariant(first).isZero();
        cmdAddPayment->setText(zero ? QStringLiteral("Add Payment") : QStringLiteral("Edit Payment"));
    }
}

void frmDoctorListPatient::FormatGrid() {
    gridDoctors->setHorizontalHeaderLabels({QStringLiteral("DoctorID"), QStringLiteral("Doctor"),
                                            QStringLiteral("Amount"), QStringLiteral("Payment"), QStringLiteral("VAT"),
                                            QStringLiteral("Taxable PF"), QStringLiteral("Tax Rate"),
                                            QStringLiteral("W/Tax"), QStringLiteral("NET")});
    const int widths[] = {1000, 6000, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
    // The widths are in twips, 1/1440 inch each, so 1500 comes to about 100 pixels at 96 dpi.
    for (int c = 0; c < ColumnCount; ++c) gridDoctors->setColumnWidth(c, twips::toPixels(widths[c]));
}

bool frmDoctorListPatient::IsAutoComputeTax() { return database::settings::autoComputesDoctorTax(db::shared()); }

void frmDoctorListPatient::ShowDocAmount() {
    const int r = gridDoctors->currentRow(), c = gridDoctors->currentColumn();
    // The columns left of the payment are not editable: on them the editor disappears and the grid
    // takes the focus.
    if (r < 0 || c < ColPayment) {
        txtDocAmount->hide();
        gridDoctors->setFocus();
        return;
    }
    const QRect rect = gridDoctors->visualRect(gridDoctors->model()->index(r, c));
    // Drawn in by one pixel on each side, so the cell's edge stays visible around the editor.
    txtDocAmount->setGeometry(rect.adjusted(1, 1, -1, -1));
    // the editor takes the cell's text, and the cell its two-decimal form, as every change of the editor
    txtDocAmount->setText(cell(r, c));
    setCell(r, c, fmt::number(payments::boxAmount(cell(r, c)), kCell));
    txtDocAmount->show();
    txtDocAmount->setFocus();
    txtDocAmount->selectAll();
}

void frmDoctorListPatient::moveRow(int delta) {
    const int r = gridDoctors->currentRow() + delta;
    // At the first or last row the move is dropped, and the editor stays where it is.
    if (r < 0 || r >= gridDoctors->rowCount()) return;
    showing_ = true;
    gridDoctors->setCurrentCell(r, gridDoctors->currentColumn());
    showing_ = false;
    ShowDocAmount();
}

void frmDoctorListPatient::computeRow(int row) {
    const QString doctor = cell(row, ColID).trimmed();
    // VAT applies only when the doctor's VAT value is not 0 and the automatic VAT setting is on;
    // the setting is not looked up for a doctor with 0.
    const bool vat = doctorVat(doctor) != 0 && modLookup::IsAutoComputeVatPF();
    // The sign of the stored rate is dropped, so -10 and 10 give the same rate; with automatic tax
    // off the rate is 0.
    const double rate = IsAutoComputeTax() ? std::fabs(doctorTaxWithheld(doctor)) : 0;
    const payments::DoctorFee f = payments::doctorFee(fmt::leadingNumber(cell(row, ColPayment)), vat, rate);
    setCell(row, ColVAT, payments::feeText(f.vat));
    setCell(row, ColTaxable, payments::feeText(f.taxable));
    setCell(row, ColRate, payments::feeText(f.rate));
    computeRate(row);  // the tax from the rate and the taxable fee as their cells hold them
}

void frmDoctorListPatient::computeRate(int row) {
    payments::DoctorFee f;
    f.payment = fmt::leadingNumber(cell(row, ColPayment));
    f.taxable = fmt::leadingNumber(cell(row, ColTaxable));
    // withRate gets the payment and the taxable fee from the cells, so Enter on a changed rate
    // renews W/Tax and NET and leaves VAT and Taxable PF as they are.
    f = payments::withRate(f, fmt::leadingNumber(cell(row, ColRate)));
    setCell(row, ColWTax, payments::feeText(f.withholding));
    setCell(row, ColNet, payments::feeText(f.net));
}

void frmDoctorListPatient::editorEntered() {
    const int r = gridDoctors->currentRow(), c = gridDoctors->currentColumn();
    if (r < 0 || c < ColPayment) return;
    // Stored before any computing, because computeRow and computeRate read the cells and not the
    // editor.
    setCell(r, c, fmt::number(payments::boxAmount(txtDocAmount->text()), kCell));
    try {
        // Enter on a payment recomputes the whole row, on a rate only the tax and net, and both go
        // on to the next doctor. In the other columns the typed value is just stored and the
        // current cell stays.
        if (c == ColPayment) {
            entered_.insert(r);
            computeRow(r);
            moveRow(1);
        } else if (c == ColRate) {
            computeRate(r);
            moveRow(1);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Still needed after moveRow: on the last row, in the other columns and after an error no move
    // has placed the editor, and this reloads it from the current cell.
    ShowDocAmount();
}

void frmDoctorListPatient::cmdAddPayment_Click() {
    Frame2->setEnabled(true);
    cmdSave->setEnabled(true);
    cmdAddPayment->setEnabled(false);
    // Without doctors there is no cell to put the editor on, though the frame is already enabled.
    if (gridDoctors->rowCount() == 0) return;
    showing_ = true;
    gridDoctors->setCurrentCell(0, ColPayment);
    showing_ = false;
    ShowDocAmount();
}

void frmDoctorListPatient::cmdSave_Click() {
    const QString key = IDNumber.trimmed();
    const QString user = CurrentUser().EmployeeCode();
    // Remembered instead of acted on at once, so the user log is written before the screen
    // unloads.
    bool close = false;
    if (revalidation::approve(QStringLiteral("Save Doctors Payment"))) {
        if (txtORNumber->text().isEmpty()) {
            ui::msg(QStringLiteral("Payment Not Saved.. Provide ORNUMBER"), ui::Icon::Information);
        } else {
            try {
                db::Connection& c = db::shared();
                db::Transaction t(c, objectName() + QStringLiteral(".cmdSave_Click"));
                bool failed = false;
                const int rows = gridDoctors->rowCount();
                // Stops at the first doctor that cannot be saved, as the rollback below discards
                // the earlier ones anyway.
                for (int r = 0; r < rows && !failed; ++r) {
                    // a doctor whose payment was neither entered now nor recorded under this receipt keeps
                    // whatever another receipt paid them
                    if (!entered_.contains(r) && !carried_.contains(r)) continue;
                    const QString doctor = cell(r, ColID).trimmed();
                    if (!AdditionalClass::shared().SavePaymentDoctor(
                            IDNumber, txtORNumber->text(), doctor, payments::boxAmount(cell(r, ColPayment)),
                            dates::text(dtdate->date()), payments::boxAmount(cell(r, ColWTax)),
                            payments::boxAmount(cell(r, ColNet)), payments::boxAmount(cell(r, ColVAT)),
                            payments::boxAmount(cell(r, ColTaxable)), fmt::leadingNumber(cell(r, ColRate)), user))
                        failed = true;
                }
                if (failed) {
                    t.rollback();  // one transaction: no doctor's payment is saved
                    ui::msg(QStringLiteral("Payment Not Saved.. check your entries!"), ui::Icon::None);
                } else {
                    t.commit();
                    // The rows just saved now belong to this receipt, so a later save writes them
                    // again even if they are not retyped.
                    for (int r = 0; r < rows; ++r)
                        if (entered_.contains(r)) carried_.insert(r);
                    entered_.clear();
                    Frame2->setEnabled(false);
                    txtDocAmount->hide();
                    cmdAddPayment->setEnabled(true);
                    cmdSave->setEnabled(false);
                    close = payments::paymentsOptions().doctorPaymentsCloseOnSave;
                }
            } catch (const std::exception& e) {
                ui::showError(e);
            }
        }
    }
    // Has its own try block: a log that cannot be written is reported, but the payments committed
    // above stay.
    try {
        modLookup::InsertUserLog(user, QStringLiteral("Save Doctor Payment"), key);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    if (close) unload();
}

void frmDoctorListPatient::cmdCancel_Click() {
    // Clears the choice, so that closing leaves no doctor selected, unlike cmdSelect_Click, which
    // fills these fields from the current row.
    DoctorID.clear();
    DoctorName.clear();
    DoctorsAmount = Money();
    unload();
}

void frmDoctorListPatient::cmdSelect_Click() {
    const int r = gridDoctors->currentRow();
    // Without a current row the fields keep the empty values that loadScreen gave them.
    if (r >= 0) {
        DoctorID = cell(r, ColID);
        DoctorName = cell(r, ColDoctor);
        DoctorsAmount = fmt::leadingMoney(cell(r, ColAmount));
    }
    unload();
}

bool frmDoctorListPatient::eventFilter(QObject* o, QEvent* e) {
    if (o == txtDocAmount && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            editorEntered();
            // Returning true ends the key here, so the line edit does not act on it as well; all
            // other events go to the base class.
            return true;
        }
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            moveRow(k == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}
