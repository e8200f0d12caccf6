// The patient log search.
#include "frmSearchLogs.h"

#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListGridWidths.h"
#include "Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Searches patients as the user types, lists the matches and shows the log of the one
// double-clicked. The text goes through search() to SearchPatients, which fills the grid; a
// double-click takes the key from grid column 1 to ShowPatientLogs, which fills the log and the
// patient's labels. lblIDNum then links the shown claim to Print, which reads its key from there
// and not from the grid. A new search replaces the list but leaves the log and labels as they are.
frmSearchLogs::frmSearchLogs(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSearchLogs"));
    setWindowTitle(QStringLiteral("Search Logs"));
    auto* layout = new QVBoxLayout(this);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(kit::label(this, QStringLiteral("Search:"), QStringLiteral("Label1")));
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    searchRow->addWidget(txtSearch, 1);
    chkByCode = kit::checkBox(this, QStringLiteral("chkByCode"), QStringLiteral("By Adm No."));
    searchRow->addWidget(chkByCode);
    cmdSearch0 = kit::button(this, QStringLiteral("cmdSearch_0"), QString());
    cmdSearch0->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch0->setToolTip(QStringLiteral("Search"));
    searchRow->addWidget(cmdSearch0);
    layout->addLayout(searchRow);

    auto* body = new QHBoxLayout;
    QGroupBox* list =
        kit::frame(this, QStringLiteral("frmCrateTermsList"), QStringLiteral("List of Patients"), new QVBoxLayout);
    flxPatList = new ListGrid(list);
    flxPatList->setObjectName(QStringLiteral("flxPatList"));
    list->layout()->addWidget(flxPatList);
    body->addWidget(list, 3);

    auto* right = new QVBoxLayout;
    QGroupBox* logs = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("Logs"), new QVBoxLayout);
    txtLogs = new QPlainTextEdit(logs);
    txtLogs->setObjectName(QStringLiteral("txtLogs"));
    txtLogs->setReadOnly(true);
    logs->layout()->addWidget(txtLogs);
    right->addWidget(logs, 1);
    auto* infoLayout = new QGridLayout;
    QGroupBox* info = kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("Patient's Information"), infoLayout);
    lblIDNum = kit::label(info, QString(), QStringLiteral("lblIDNum"));
    lblHospNum = kit::label(info, QString(), QStringLiteral("lblHospNum"));
    lblName = kit::label(info, QString(), QStringLiteral("lblName"));
    infoLayout->addWidget(kit::label(info, QStringLiteral("Admission #:"), QStringLiteral("Label3")), 0, 0);
    infoLayout->addWidget(lblIDNum, 0, 1);
    infoLayout->addWidget(kit::label(info, QStringLiteral("Hospital #:"), QStringLiteral("Label2")), 1, 0);
    infoLayout->addWidget(lblHospNum, 1, 1);
    infoLayout->addWidget(lblName, 2, 0, 1, 2);
    infoLayout->setColumnStretch(1, 1);
    right->addWidget(info);
    body->addLayout(right, 2);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    buttons->addWidget(cmdPrint);
    layout->addLayout(buttons);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(12000), twips::toPixels(7000)));

    // Each keystroke runs the search, and so would a change of the text made by code. The check
    // box has no connection of its own: ticking it takes effect at the next keystroke or click on
    // the search button.
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSearchLogs::search);
    connect(cmdSearch0, &QPushButton::clicked, this, &frmSearchLogs::cmdSearch_Click);
    connect(flxPatList, &ListGrid::rowDoubleClicked, this, &frmSearchLogs::flxPatList_DblClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSearchLogs::cmdPrint_Click);
    comp::fields::limit(this, {{"txtSearch"}});  // a search feeds no column
}

// This text is the second argument of Medic_LoadPatients, so the two words have to stay as the
// procedure knows them.
QString frmSearchLogs::mode() const { return chkByCode->isChecked() ? QStringLiteral("Code") : QStringLiteral("Name"); }

// Shared by the text box and the search button. Exceptions are caught here because Qt does not
// support one leaving a slot.
void frmSearchLogs::search() {
    try {
        SearchPatients(txtSearch->text().trimmed(), mode());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmSearchLogs::SetPatientGridLayout() {
    flxPatList->setCols(6);
    // Widths in twips; column 0 gets none and so is hidden. At 96 dots per inch the 3300 of column
    // 2 make 220 pixels.
    const int widths[] = {0, 800, 3300, 1800, 1400, 1400};
    for (int col = 0; col < 6; ++col) flxPatList->setColWidthTwips(col, widths[col]);
    // Has to follow the loop, which would otherwise set the widened columns back to the fixed
    // widths.
    widenToContents(*flxPatList);  // an admission number or a date is never cut
}

void frmSearchLogs::SearchPatients(const QString& text, const QString& searchMode) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_LoadPatients"), {text, searchMode});
    // No match empties the rows and returns before any layout, so the columns stay as they were.
    if (rs.isEmpty()) {
        flxPatList->clearRows();
        return;
    }
    SetPatientGridLayout();
    // Set before bind, since it decides where the answer's first column lands. flxPatList_DblClick
    // relies on finding the admission number in column 1.
    flxPatList->setFixedCols(1);  // the first column of the answer lands in grid column 1
    flxPatList->bind(rs);
    // The second layout is needed because widening measures the contents, which are in the grid
    // only after bind.
    SetPatientGridLayout();
}

void frmSearchLogs::ClearPatientInfo() {
    txtLogs->clear();
    lblHospNum->clear();
    lblIDNum->clear();
    lblName->clear();
}

void frmSearchLogs::loadScreen() {
    {
        // Clearing a filled box would start a search at once, while the check box might still be
        // ticked. With the signal blocked, the one search of an opening is the call below, by
        // name.
        const QSignalBlocker quiet(txtSearch);
        txtSearch->clear();
    }
    chkByCode->setChecked(false);
    // Called directly and not through search(), so a failure here goes to the caller of loadScreen
    // instead of being shown by this class.
    SearchPatients(txtSearch->text().trimmed(), mode());
    // Needed for an empty answer, after which SearchPatients returns without having laid out the
    // grid.
    SetPatientGridLayout();
    ClearPatientInfo();
    cmdSearch0->setEnabled(true);
    txtSearch->setFocus();
}

void frmSearchLogs::cmdSearch_Click() { search(); }

void frmSearchLogs::ShowPatientLogs(const QString& idNum) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_LoadPatientLogs"), {idNum});
    if (rs.isEmpty()) return;
    // The log and the three labels come from one answer, so the key Print uses belongs to the log
    // on the screen.
    txtLogs->setPlainText(rs.text(QStringLiteral("Logs")));
    lblHospNum->setText(rs.text(QStringLiteral("HospNum")));
    lblIDNum->setText(rs.text(QStringLiteral("IdNum")));
    lblName->setText(rs.text(QStringLiteral("Patient Name")));
}

void frmSearchLogs::flxPatList_DblClick() {
    const int row = flxPatList->Row();
    // Row 0 is the heading. Together with the test for an empty key below, this makes a
    // double-click outside a patient's row do nothing.
    if (row < 1) return;
    const QString idNum = flxPatList->TextMatrix(row, 1).trimmed();
    if (idNum.isEmpty()) return;
    try {
        ShowPatientLogs(idNum);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The key comes from the label, so the report is for the claim whose log is shown, even if another
// row has been selected since.
void frmSearchLogs::cmdPrint_Click() {
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 93},
                                                   {QStringLiteral("ReportType"), 1},
                                                   {QStringLiteral("IdNum"), lblIDNum->text().trimmed()}});
}
