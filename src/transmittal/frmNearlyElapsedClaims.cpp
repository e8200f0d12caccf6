// The nearly elapsed claims window.
#include "frmNearlyElapsedClaims.h"

#include "ClaimKey.h"
#include "CommandRights.h"
#include "Components.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"
#include "mdlMembers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Lists the claims that one stored procedure returns for the chosen member type and opens other
// windows for the selected one. Each choice or keystroke in the type box runs LoadGrid and then
// Grid_Init, in that order, because the line numbers are written over the loaded rows. The
// commands take the claim from column 1 of the current row. Those that lead to a main-window
// function check the user's right again when clicked, besides the enabling done at loading.
frmNearlyElapsedClaims::frmNearlyElapsedClaims(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmNearlyElapsedClaims"));
    setWindowTitle(QStringLiteral("Nearly Elapsed Patient"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Search by Medicare Type"), this));
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // Typed text must stay out of the entries, because memberTypeCode derives the code from an
    // entry's position.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    bar->addWidget(cmbType, 1);
    layout->addLayout(bar);
    grdElapsed = new ListGrid(this);
    grdElapsed->setObjectName(QStringLiteral("grdElapsed"));
    grdElapsed->setFixedCols(1);
    layout->addWidget(grdElapsed, 1);
    // the five commands stand in the bottom bar beside Print and Close
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption, const QString& tip) {
        auto* b = kit::button(this, QLatin1String(name), caption);
        b->setToolTip(tip);
        buttons->addWidget(b);
        return b;
    };
    cmdDataEntry = button("cmdDataEntry", QStringLiteral("Data Entry"), QStringLiteral("Data Entry"));
    cmdPart34 = button("cmdPart34", QStringLiteral("Print Part 3 and 4"), QStringLiteral("Print Part 3 and 4"));
    cmdTransmittal =
        button("cmdTransmittal", QStringLiteral("Transmittal Report"), QStringLiteral("Transmittal Report"));
    buttons->addStretch();
    cmdPrint = button("cmdPrintElapse", QStringLiteral("&Print"), QStringLiteral("Nearly Elapsed Claims"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"), QStringLiteral("Exit"));
    layout->addLayout(buttons);
    resize(700, 420);

    // activated fires only when the user chooses an entry, so filling the box in loadScreen starts
    // no query through it.
    connect(cmbType, &QComboBox::activated, this, [this] {
        LoadGrid();
        Grid_Init();
    });
    // Runs a query for each edit of the text, since typing does not raise activated.
    connect(cmbType->lineEdit(), &QLineEdit::textEdited, this, [this] {
        LoadGrid();
        Grid_Init();
    });
    connect(cmdDataEntry, &QPushButton::clicked, this, [this] { cmdDataEntry_Click(); });
    connect(cmdPart34, &QPushButton::clicked, this, [this] { cmdPart34_Click(); });
    connect(cmdTransmittal, &QPushButton::clicked, this, [this] { cmdTransmittal_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

// Fills the type box afresh before LoadGrid, which reads its current entry to build the query's
// argument. The first type is preselected; with no types the box has no current entry and the code
// passed is empty.
void frmNearlyElapsedClaims::loadScreen() {
    // Keeps the combo box silent while its entries are replaced; the list is loaded once, at the
    // end.
    const QSignalBlocker block(cmbType);
    cmbType->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    for (int n = 1; n <= types.Count(); ++n) cmbType->addItem(types.Item(n).TypeName);
    cmbType->setCurrentIndex(types.Count() > 0 ? 0 : -1);
    grdElapsed->clearRows();
    // Leaves the heading and one blank line.
    grdElapsed->setRows(2);
    applyRights();
    LoadGrid();
    Grid_Init();
}

void frmNearlyElapsedClaims::applyRights() {
    // each command button follows the right of the main-window command it leads to; the list's own
    // printout and Close need none
    cmdDataEntry->setEnabled(rights::mayUse(rights::Command::DataEntry));
    cmdPart34->setEnabled(rights::mayUse(rights::Command::PartsThreeAndFour));
    cmdTransmittal->setEnabled(rights::mayUse(rights::Command::TransmittalReport));
}

QString frmNearlyElapsedClaims::memberTypeCode() const {
    const int index = cmbType->findText(cmbType->currentText(), Qt::MatchExactly);
    // The text must match an entry and that entry must be the current one. With the third entry
    // chosen the index is 2 and the code "3"; once the text is edited into something else,
    // findText gives -1 and the code is empty.
    return index >= 0 && index == cmbType->currentIndex() ? QString::number(index + 1) : QString();
}

// Only the rows are loaded here; callers follow with Grid_Init. If the call throws, the message is
// shown and the rows already in the grid are not replaced.
void frmNearlyElapsedClaims::LoadGrid() {
    try {
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_CheckNearlyElapsedClaims"), {memberTypeCode()});
        // an empty answer empties the list: the claims of another member type never stay on view
        if (rs.isEmpty()) {
            grdElapsed->clearRows();
            grdElapsed->setRows(2);
            return;
        }
        grdElapsed->setEnabled(true);
        grdElapsed->bind(rs);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmNearlyElapsedClaims::Grid_Init() {
    grdElapsed->setCols(7);
    grdElapsed->setFormatString(
        QStringLiteral("<# |<Adm. # |<Patient Name |^Member # |^Confinement Date |>Claims |^Days"));
    // The seventh column, Days, has zero width: it is loaded but not seen.
    const int widths[] = {275, 800, 2500, 1600, 2400, 1000, 0};
    for (int c = 0; c < 7; ++c) grdElapsed->setColWidthTwips(c, widths[c]);
    // Column 0 is numbered from 1 after each load, so the numbers follow the order of the answer.
    for (int r = 1; r < grdElapsed->Rows(); ++r) grdElapsed->setTextMatrix(r, 0, QString::number(r));
}

// Row 0 is the heading and counts as no selection. The text is returned as the grid holds it, so
// callers trim it where they need a bare key.
QString frmNearlyElapsedClaims::selectedClaim() const {
    const int row = grdElapsed->Row();
    return row > 0 ? grdElapsed->TextMatrix(row, 1) : QString();
}

bool frmNearlyElapsedClaims::claimSelected() const {
    if (!selectedClaim().trimmed().isEmpty()) return true;
    ui::msg(QStringLiteral("Please select a patient."), ui::Icon::Information, QStringLiteral("MESSAGE"));
    return false;
}

void frmNearlyElapsedClaims::cmdDataEntry_Click() {
    // The right is tested before the selection, so a user without it gets no request to select a
    // patient.
    if (!rights::mayUse(rights::Command::DataEntry) || !claimSelected()) return;
    ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), selectedClaim()}});
}

// Works in two stages: the charges and the printed mark are stored first, and the view opens only
// when both have succeeded.
void frmNearlyElapsedClaims::cmdPart34_Click() {
    if (!rights::mayUse(rights::Command::PartsThreeAndFour) || !claimSelected()) return;
    const QString claim = selectedClaim();
    // The database steps use the trimmed key, while the name lookup and the view get the claim as
    // the grid holds it.
    const QString key = claim.trimmed();
    QString user;
    db::Connection& c = db::shared();
    try {
        // Read first because PrepareActualCharges needs the user; it is declared outside the try
        // since the view's parameters use it too.
        user = mdlMembers::GetActualUserID(key).trimmed();
        // Both changes belong together: if either throws, commit is not reached, so a claim is not
        // marked printed without its prepared charges.
        db::Transaction t(c, QStringLiteral("frmNearlyElapsedClaims.cmdPart34"));
        ClaimLibrary().ClaimCharges().PrepareActualCharges(key, user);
        database::computed::markPartsPrinted(c, key, QStringLiteral("frmNearlyElapsedClaims.cmdPart34"));
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        // Without this return the view would open on charges whose preparation had just failed.
        return;
    }
    const QVariantMap p{{QStringLiteral("PatientName"), mdlMembers::GetPatientFullName(claim)},
                        {QStringLiteral("TotalDeduction"), QString()},
                        {QStringLiteral("TotalPF"), QString()},
                        {QStringLiteral("UserID"), user},
                        {QStringLiteral("IdNum"), claim},
                        {QStringLiteral("WhatReport"), 2}};
    ui::screens().open(QStringLiteral("frmView"), p);
}

void frmNearlyElapsedClaims::cmdTransmittal_Click() {
    // No claim needs to be selected, as the report opens without one.
    if (!rights::mayUse(rights::Command::TransmittalReport)) return;
    ui::screens().open(QStringLiteral("frmTransmittalReport"));
}

void frmNearlyElapsedClaims::cmdPrint_Click() {
    // Opens the same frmView as cmdPart34_Click; WhatReport tells the two apart, 62 here and 2
    // there.
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 62}});
}
