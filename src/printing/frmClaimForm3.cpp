// The Claim Form 3 print dialog.
#include "frmClaimForm3.h"
#include "Kit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

frmClaimForm3::frmClaimForm3(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmClaimForm3"));
    setWindowTitle(QStringLiteral("Claim Form 3"));
    // The position fixes the role: 0 is the heading, 1 to 3 are captions, and 4 to 6 are the
    // values belonging to them.
    static const char* texts[] = {"Claim Form 3 Printing................",
                                  "Admission No.:",
                                  "Patient Name:",
                                  "Date Discharged:",
                                  "IDNum",
                                  "Patient",
                                  "DCR"};
    for (int i = 0; i < 7; ++i) {
        lblHeading[size_t(i)] = new QLabel(QLatin1String(texts[i]), this);
        lblHeading[size_t(i)]->setObjectName(QStringLiteral("lblHeading%1").arg(i));
    }
    auto* shpLogin = new QFrame(this);
    shpLogin->setObjectName(QStringLiteral("shpLogin"));
    shpLogin->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(shpLogin);
    // Pairs each caption with the value three places further on: i = 2 puts "Patient Name:" and
    // label 5 side by side in row 1.
    for (int i = 1; i <= 3; ++i) {
        grid->addWidget(lblHeading[size_t(i)], i - 1, 0);
        grid->addWidget(lblHeading[size_t(i + 3)], i - 1, 1);
    }
    static const char* buttons[] = {"Print Claim Form 3 Front", "Print Claim Form 3 Back"};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading[0]);
    layout->addWidget(shpLogin);
    for (int i = 0; i < 2; ++i) {
        cmdPrint[size_t(i)] = new QPushButton(QLatin1String(buttons[i]), this);
        cmdPrint[size_t(i)]->setObjectName(QStringLiteral("cmdPrint%1").arg(i));
        // Keeps Enter from pressing a print button merely because it has the focus in a dialog.
        cmdPrint[size_t(i)]->setAutoDefault(false);
        layout->addWidget(cmdPrint[size_t(i)]);
        // `i` is captured by value because the loop variable no longer exists when the click
        // arrives.
        connect(cmdPrint[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPrint_Click(i); });
    }
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    layout->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
}

void frmClaimForm3::loadScreen() {
    // The labels are filled only here, so the caller must set the three properties beforehand; a
    // later change wouldn't show.
    lblHeading[4]->setText(IdNum + QLatin1Char(' '));
    lblHeading[5]->setText(PatientName + QLatin1Char(' '));
    lblHeading[6]->setText(DCRDate + QLatin1Char(' '));
}

void frmClaimForm3::cmdPrint_Click(int index) {
    // Takes the claim from the IdNum property rather than from label 4, whose text has a space
    // appended. Index 0 gives ReportType 1, and index 1 gives 2.
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("ReportType"), index == 0 ? 1 : 2},
                                                   {QStringLiteral("WhatReport"), 64},
                                                   {QStringLiteral("IdNum"), IdNum.trimmed()}});
}
