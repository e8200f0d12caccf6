// Payments by patient.
#include "frmMedPaymentByPatient.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "PaymentsByPatient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bypatient = payments::bypatient;

namespace {
// Both columns come with the bound rows: column 1 holds the key that printing passes on as IdNum,
// column 9 the tick flag as text, "0" or "1". Printing reads that flag and not the drawn box.
constexpr int kKeyCol = 1, kTickCol = 9;
}

// Only Search, a click on a row, Print and Close are connected. Changing a type, a date or the
// View All box does nothing until Search reads them all together.
frmMedPaymentByPatient::frmMedPaymentByPatient(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmMedPaymentByPatient"));
    // This title lasts only until loadScreen sets the caption that belongs to ReportType.
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;

    auto* typeRow = new QVBoxLayout;
    QGroupBox* type = frame(this, QStringLiteral("fraType"), QStringLiteral("Type"), typeRow);
    cmbType = new QComboBox(type);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    typeRow->addWidget(cmbType);
    auto* patientRow = new QVBoxLayout;
    QGroupBox* patient = frame(this, QStringLiteral("fraPatientType"), QStringLiteral("Member Type"), patientRow);
    cmbPatientType = new QComboBox(patient);
    cmbPatientType->setObjectName(QStringLiteral("cmbPatientType"));
    // The order of the entries matters: cmdSearch_Click sends the index plus one (BOTH 1,
    // INPATIENT 2, OUTPATIENT 3, DOS PATIENT 4), and loadScreen selects by the index given in
    // PatientType.
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                              QStringLiteral("DOS PATIENT")});
    patientRow->addWidget(cmbPatientType);
    chkViewAll = checkBox(this, QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type"));
    auto* periodRow = new QHBoxLayout;
    QGroupBox* period = frame(this, QStringLiteral("fraPeriod"), QStringLiteral("Period"), periodRow);
    dpStart = datePicker(period, QStringLiteral("dpStart"));
    dpEnd = datePicker(period, QStringLiteral("dpEnd"));
    periodRow->addWidget(label(period, QStringLiteral("From")));
    periodRow->addWidget(dpStart, 1);
    periodRow->addWidget(label(period, QStringLiteral("To")));
    periodRow->addWidget(dpEnd, 1);
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    panel->addWidget(type, 2);
    panel->addWidget(patient, 1);
    panel->addWidget(chkViewAll);
    panel->addWidget(period, 2);
    panel->addWidget(cmdSearch);
    layout->addLayout(panel);

    grdMedPayment = new ListGrid(this);
    grdMedPayment->setObjectName(QStringLiteral("grdMedPayment"));
    layout->addWidget(grdMedPayment, 1);

    Label3 = label(this, QStringLiteral("Click on the selected patient to print"), QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    cmdPrint = button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto* foot = new QHBoxLayout;
    foot->addWidget(Label3, 1);
    foot->addWidget(cmdPrint);
    foot->addWidget(cmdClose);
    layout->addLayout(foot);

    entryOrder({cmbType, cmbPatientType, chkViewAll, dpStart, dpEnd, cmdSearch, grdMedPayment, cmdPrint, cmdClose});
    comp::fields::limit(this, {});
    connect(cmdSearch, &QPushButton::clicked, this, [this] { ui::safely([this] { cmdSearch_Click(); }); });
    connect(grdMedPayment, &ListGrid::rowClicked, this, [this](int) { grdMedPayment_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    ui::resizeWithinScreen(this, QSize(twips::toPixels(14000), twips::toPixels(8000)));
}

// ReportType, FromReport and the properties that go with it must be set before this runs. From the
// report dialog it shows the rows already there without a new search; otherwise the list starts
// empty and waits for Search.
void frmMedPaymentByPatient::loadScreen() {
    cmbType->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    // The type list counts from 1 and the combo from 0, so Item(3) ends up at index 2;
    // cmdSearch_Click adds the one back.
    for (int i = 1; i <= types.Count(); ++i) cmbType->addItem(types.Item(i).TypeName);
    grdMedPayment->clearRows();
    if (FromReport) {
        // MedType and PatientType are positions in the combos, not codes. Text that is no number,
        // such as an empty string, becomes 0 and selects the first entry.
        cmbType->setCurrentIndex(MedType.trimmed().toInt());
        cmbPatientType->setCurrentIndex(PatientType.trimmed().toInt());
        // The maximum goes first because a picker holds its date within its limits: with 31
        // January left as the maximum from an earlier opening, a date in March would be cut back
        // to 31 January.
        dpStart->setMaximumDate(StartDate);
        dpStart->setDate(StartDate);
        dpEnd->setMaximumDate(EndDate);
        dpEnd->setDate(EndDate);
        chkViewAll->setChecked(ViewAll);
        // A failed load is shown here, so the caption and the column layout below are still set.
        try {
            LoadPatientList();
        } catch (const std::exception& e) {
            ui::showError(e);
        }
    } else {
        // Without any types nothing is selected (-1), and a search then sends member type 0.
        cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
        cmbPatientType->setCurrentIndex(0);
        const QDate today = QDate::currentDate();
        for (QDateEdit* d : {dpStart, dpEnd}) {
            d->setMaximumDate(today);
            d->setDate(today);
        }
        chkViewAll->setChecked(false);
    }
    setWindowTitle(bypatient::caption(ReportType));
    // On the path without FromReport this is the only call that gives the empty grid its headings
    // and widths.
    Grid_Init();
}

// A search has two halves: the procedure is run with the user's employee code among its inputs,
// then LoadPatientList reads the rows back by the same code.
void frmMedPaymentByPatient::cmdSearch_Click() {
    // the member type goes as its code (the list holds the types in the order of their codes)
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    // Index 2 takes the code of Item(3). The types are read again here, so their order must still
    // be the one the combo was filled in.
    const int memberType = cmbType->currentIndex() < 0 ? 0 : types.Item(cmbType->currentIndex() + 1).MemberTypeCode;
    const int patientType = cmbPatientType->currentIndex() + 1;
    const bypatient::Search s = bypatient::search(ReportType, chkViewAll->isChecked(), dpStart->date(), dpEnd->date(),
                                                  memberType, patientType, CurrentUser().EmployeeCode());
    // With no procedure for the choices the call is skipped, yet the list is still read. The busy
    // state covers the procedure call only and ends with this block.
    if (!s.procedure.isEmpty()) {
        ui::Busy busy;
        db::shared().call(s.procedure, s.args);
    }
    LoadPatientList();
}

// Binding comes before Grid_Init, because the layout has to be laid over the columns that the
// bound rows bring.
void frmMedPaymentByPatient::LoadPatientList() {
    const db::Recordset rs = bypatient::rows(db::shared(), CurrentUser().EmployeeCode());
    if (!rs.isEmpty()) {
        grdMedPayment->setEnabled(true);
        grdMedPayment->bind(rs);
    }
    Grid_Init();
}

// Redrawing is off between the first and last line, so every path through here must reach the call
// that turns it on again.
void frmMedPaymentByPatient::Grid_Init() {
    grdMedPayment->setRedraw(false);
    // The format string names eight columns, 0 to 7; ten are set so that columns 8 and 9 exist,
    // the latter being the tick flag.
    grdMedPayment->setCols(10);
    grdMedPayment->setFormatString(
        QStringLiteral("|<Adm. # |<Patient Name |> P.M.B. |>Amount Paid |>Excess/Credit Bal |<Admitted |<Discharged"));
    // Widths are in twips, one for each of the ten columns. The two zeros hide columns 8 and 9,
    // whose text can still be read and written.
    const int widths[] = {250, 1200, 4000, 1500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 10; ++c) grdMedPayment->setColWidthTwips(c, widths[c]);
    // the rows' tick boxes are drawn empty again; their flags stay as they were
    for (int r = 1; r < grdMedPayment->Rows() && !grdMedPayment->TextMatrix(r, kKeyCol).isEmpty(); ++r)
        grdMedPayment->setCellChecked(r, 0, false);
    grdMedPayment->setRedraw(true);
}

void frmMedPaymentByPatient::grdMedPayment_Click() {
    const int row = grdMedPayment->Row();
    // Row 0 is the heading, and a lower number means no row.
    if (row < 1) return;
    // Only "0" turns into a tick; any other text, an empty one too, goes to "0" and clears the
    // box.
    const bool ticking = grdMedPayment->TextMatrix(row, kTickCol) == QLatin1String("0");
    grdMedPayment->setTextMatrix(row, kTickCol, ticking ? QStringLiteral("1") : QStringLiteral("0"));
    grdMedPayment->setCellChecked(row, 0, ticking);
}

// Opens one frmView for each ticked row, from top to bottom; with nothing ticked it opens none.
void frmMedPaymentByPatient::cmdPrint_Click() {
    for (int r = 1; r < grdMedPayment->Rows(); ++r) {
        if (grdMedPayment->TextMatrix(r, kTickCol) != QLatin1String("1")) continue;
        ui::screens().open(QStringLiteral("frmView"),
                           {{QStringLiteral("IdNum"), grdMedPayment->TextMatrix(r, kKeyCol).trimmed()},
                            {QStringLiteral("WhatReport"), 55}});
    }
}

// Esc closes the screen and goes no further; other keys take the base class's handling.
void frmMedPaymentByPatient::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    ui::Screen::keyPressEvent(e);
}
