// The claim status list.
#include "frmStatusofClaims.h"

#include "Busy.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Lists the claim status rows of the period StartDate to EndDate and opens their report.
// loadScreen runs the query and then sets up the columns, so both dates must be set before it.
// Print passes the same two members on, which keeps list and report on one period.
frmStatusofClaims::frmStatusofClaims(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmStatusofClaims"));
    setWindowTitle(QStringLiteral("Claim Status"));
    auto* heading = kit::label(this, QStringLiteral("List Of Claim Status"));
    grdClaimStatus = new ListGrid(this);
    grdClaimStatus->setObjectName(QStringLiteral("grdClaimStatus"));
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdClaimStatus, 1);
    layout->addLayout(buttons);
    resize(twips::toPixels(11800), twips::toPixels(6000));
    connect(cmdPrint, &QPushButton::clicked, this, &frmStatusofClaims::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
}

void frmStatusofClaims::loadScreen() {
    try {
        LoadClaimStatus();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Runs after a failed query as well, so the error message leaves a grid with headings and
    // widths.
    InitStatusGrid();
}

void frmStatusofClaims::LoadClaimStatus() {
    grdClaimStatus->clearRows();
    grdClaimStatus->setRows(2);
    // Disabled before the query and enabled after the bind: an empty result or an exception leaves
    // the blank line disabled.
    grdClaimStatus->setEnabled(false);
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_ClaimStatus"), {StartDate, EndDate});
    if (rs.isEmpty()) return;
    grdClaimStatus->bind(rs);
    grdClaimStatus->setEnabled(true);
}

void frmStatusofClaims::InitStatusGrid() {
    grdClaimStatus->setCols(5);
    grdClaimStatus->setFormatString(
        QStringLiteral("<Adm. Number |^Transmital Date |^Processed Date |^PHIC Received Date |^Reason Denied"));
    // The widths add up to 11500 twips, within the 11800 the constructor gives the screen.
    const int widths[5] = {1500, 2000, 2000, 2000, 4000};
    for (int c = 0; c < 5; ++c) grdClaimStatus->setColWidthTwips(c, widths[c]);
}

void frmStatusofClaims::cmdPrint_Click() {
    // Lives to the end of the method and so covers the opening of the report screen.
    const ui::Busy busy;
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("StartDate"), StartDate},
                                                   {QStringLiteral("EndDate"), EndDate},
                                                   {QStringLiteral("WhatReport"), 41}});
}
