// "Search Signatory" and "Signatory List".
#include "frmLoadSignatory.h"

#include "Busy.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Signatories.h"
#include "modLookup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// Picks a signatory and sends one claim's signature form to the report viewer. The search form
// opens frmSignatoryList and reads the choice from its SelectedCode and SelectedName properties;
// the code box's text then goes with each print. The list form keeps the choice in code_ and
// name_, which its loadScreen empties and cmdSelect_Click fills. The claim, the user and the
// report type are properties of the search form, to be set before "Generate" is pressed.
frmLoadSignatory::frmLoadSignatory(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmLoadSignatory"));
    setWindowTitle(QStringLiteral("Search Signatory"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(this, QStringLiteral("Search Signatory:")));
    auto* row = new QHBoxLayout;
    txtAsignatoryCode = textBox(this, QStringLiteral("txtAsignatoryCode"));
    txtSignatory = textBox(this, QStringLiteral("txtSignatory"));
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    row->addWidget(txtAsignatoryCode, 1);
    row->addWidget(txtSignatory, 4);
    row->addWidget(cmdSearch);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdPrint = button(this, QStringLiteral("cmdPrint"), QStringLiteral("Generate"));
    buttons->addWidget(cmdPrint);
    layout->addLayout(buttons);
    entryOrder({txtAsignatoryCode, txtSignatory, cmdSearch, cmdPrint});
    comp::fields::limit(this, {{"txtAsignatoryCode"}, {"txtSignatory"}});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(6600), twips::toPixels(1800)));
    connect(cmdSearch, &QPushButton::clicked, this, &frmLoadSignatory::cmdSearch_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLoadSignatory::cmdPrint_Click);
}

void frmLoadSignatory::loadScreen() {
    txtAsignatoryCode->clear();
    txtSignatory->clear();
}

void frmLoadSignatory::cmdSearch_Click() {
    ui::screens().open(QStringLiteral("frmSignatoryList"));
    // This read needs the list to be closed already, because the choice is set just before it
    // unloads. An empty code means nothing was picked, and both boxes keep what they held.
    const QString code = ui::screens().property(QStringLiteral("frmSignatoryList"), "SelectedCode").toString();
    if (code.isEmpty()) return;
    txtAsignatoryCode->setText(code);
    txtSignatory->setText(ui::screens().property(QStringLiteral("frmSignatoryList"), "SelectedName").toString());
}

// One print per three doctors with a fee (at least one), each with its three places; the next print
// starts when the viewer closes. The code box goes as it stands, an empty one too.
void frmLoadSignatory::cmdPrint_Click() {
    int doctors = 0;
    try {
        // The answer counts pages of three doctors, so times 3 gives the doctors back. The
        // rounding matters: 1.3333 pages make 3.9999, which truncation would turn into 3, while
        // lround gives 4 and so a second print.
        doctors = int(std::lround(modLookup::GetDoctorPFPages(TempIDNum).toDouble() * 3));
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    if (TempIDNum.isEmpty()) return;
    ui::Busy busy;
    for (const auto& places : masterfiles::signatories::prints(doctors)) {
        QVariantMap values{
            {QStringLiteral("WhatReport"), 85},       {QStringLiteral("SignatoryID"), txtAsignatoryCode->text()},
            {QStringLiteral("UserID"), UserID},       {QStringLiteral("IdNum"), TempIDNum},
            {QStringLiteral("DocCount1"), places[0]}, {QStringLiteral("DocCount2"), places[1]},
            {QStringLiteral("DocCount3"), places[2]}};
        // Only 1 to 5 are passed on. For another value, such as the default 0, the entry is left
        // out altogether.
        if (ReportType >= 1 && ReportType <= 5) values.insert(QStringLiteral("ReportType"), ReportType);
        ui::screens().open(QStringLiteral("frmView"), values);
    }
}

frmSignatoryList::frmSignatoryList(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmSignatoryList"));
    setWindowTitle(QStringLiteral("Signatory List"));
    auto* layout = new QVBoxLayout(this);
    auto* listLayout = new QVBoxLayout;
    QGroupBox* fra = frame(this, QStringLiteral("fraList"), QStringLiteral("List of Signatories"), listLayout);
    flxSignatory = new ListGrid(fra);
    flxSignatory->setObjectName(QStringLiteral("flxSignatory"));
    listLayout->addWidget(flxSignatory);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(label(this, QStringLiteral("Search:")));
    txtSearch = textBox(this, QStringLiteral("txtSearch"));
    cmdSearch = button(this, QStringLiteral("cmdSearch0"), QStringLiteral("Search"));
    cmdSelect = button(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    searchRow->addWidget(cmdSelect);
    layout->addLayout(searchRow);
    layout->addWidget(fra, 1);
    entryOrder({txtSearch, cmdSearch, flxSignatory, cmdSelect});
    comp::fields::limit(this, {{"txtSearch", "Medicare.tbMedSignatory", "Name"}});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(6600), twips::toPixels(4800)));
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { LoadList(txtSearch->text().trimmed()); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { LoadList(txtSearch->text().trimmed()); });
    connect(cmdSelect, &QPushButton::clicked, this, &frmSignatoryList::cmdSelect_Click);
    connect(flxSignatory, &ListGrid::rowDoubleClicked, this, [this] { cmdSelect_Click(); });
}

// The last choice is emptied first; a list closed without a pick would otherwise hand the earlier
// signatory back to the caller.
void frmSignatoryList::loadScreen() {
    code_.clear();
    name_.clear();
    {
        // Clearing a filled box would set off textChanged and with it a load. With the signal
        // blocked, the list is loaded once, by the call below.
        const QSignalBlocker b(txtSearch);
        txtSearch->clear();
    }
    LoadList(QString());
    cmdSearch->setEnabled(true);
}

void frmSignatoryList::LoadList(const QString& text) {
    try {
        // The query runs before the grid is touched, so a failed call shows its error and leaves
        // the earlier rows in place.
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_LoadSignatory"), {text, QStringLiteral("Name")});
        flxSignatory->Clear();
        flxSignatory->setFixedCols(1);
        if (rs.isEmpty()) {
            flxSignatory->setRows(1);
            return;
        }
        flxSignatory->bind(rs);
        flxSignatory->setCols(6);  // the layout's six columns, whatever the list answers
        // Twips are twentieths of a point, so 800 is 40 points. Column 0 gets no width; columns 1
        // and 2 hold the code and name that cmdSelect_Click reads. Columns 4 and 5 are not sized
        // here.
        const int widths[] = {0, 800, 3300, 1800};
        for (int c = 0; c < 4; ++c) flxSignatory->setColWidthTwips(c, widths[c]);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Row 0 is the heading and counts as no choice, as does a row with a blank code; the form closes
// all the same and the properties keep their values. Code and name are set together before unload,
// since the caller reads them afterwards.
void frmSignatoryList::cmdSelect_Click() {
    const int row = flxSignatory->Row();
    const QString code = row > 0 ? flxSignatory->TextMatrix(row, 1).trimmed() : QString();
    if (!code.isEmpty()) {
        code_ = code;
        name_ = flxSignatory->TextMatrix(row, 2).trimmed();
    }
    unload();
}
