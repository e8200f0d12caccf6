// The transmittal quality objective.
#include "frmGenerateQO.h"

#include "Busy.h"
#include "Connection.h"
#include "Fit.h"
#include "Kit.h"
#include "Messages.h"
#include "QualityObjective.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Regenerates the quality objective's work table for a range of months and opens the report on it.
// Generating and printing are separate clicks that share only the database table: the print takes
// no dates from this screen. The months of the last successful generation are also kept in memory
// for generatedMonths.
frmGenerateQO::frmGenerateQO(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmGenerateQO"));
    setWindowTitle(QStringLiteral("Form1"));
    Label1 = kit::label(this, QStringLiteral("Start Month"), QStringLiteral("Label1"));
    dtpStartDate = kit::datePicker(this, QStringLiteral("dtpStartDate"));
    Label2 = kit::label(this, QStringLiteral("End Month"), QStringLiteral("Label2"));
    dtpEndDate = kit::datePicker(this, QStringLiteral("dtpEndDate"));
    auto* buttons = new QHBoxLayout;
    fra1 = kit::frame(this, QStringLiteral("fra1"), QString(), buttons);
    cmdGenerate = kit::button(fra1, QStringLiteral("cmdGenerate"), QStringLiteral("GENERATE"));
    cmdPrint = kit::button(fra1, QStringLiteral("cmdPrint"), QStringLiteral("PRINT"));
    cmdclose = kit::button(fra1, QStringLiteral("cmdclose"), QStringLiteral("EXIT"));
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdclose);
    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));

    auto* dates = new QGridLayout;
    dates->addWidget(Label1, 0, 0);
    dates->addWidget(dtpStartDate, 0, 1);
    dates->addWidget(Label2, 1, 0);
    dates->addWidget(dtpEndDate, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(fra1);
    layout->addWidget(pb1);
    kit::entryOrder({dtpStartDate, dtpEndDate, cmdGenerate, cmdPrint, cmdclose});
    ui::resizeWithinScreen(this, QSize(360, 180));

    connect(cmdGenerate, &QPushButton::clicked, this, &frmGenerateQO::cmdGenerate_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGenerateQO::cmdPrint_Click);
    connect(cmdclose, &QPushButton::clicked, this, &ui::Screen::unload);
}

// Both pickers start at today, so generating without touching them covers the current month only.
void frmGenerateQO::loadScreen() {
    const QDate today = QDate::currentDate();
    dtpStartDate->setDate(today);
    dtpEndDate->setDate(today);
    pb1->setRange(0, kBarEnd);
    pb1->setValue(0);
    pb1->hide();  // shown while a generation runs
}

// The result is true only when the try block reached its end; an error is shown here and does not
// reach the caller.
bool frmGenerateQO::cmdGenerate_Click() {
    const QDate start = dtpStartDate->date(), end = dtpEndDate->date();
    const QList<QDate> months = qualityobjective::months(start, end);
    pb1->show();
    bool done = false;
    try {
        // Lives inside the try block, so it is destroyed before the handler shows the error
        // message.
        ui::Busy busy;
        qualityobjective::regenerate(db::shared(), months, {}, objectName() + QStringLiteral(".cmdGenerate_Click"));
        // Replaced only after the regeneration returned, so a failed run leaves the list of the
        // previous one in place.
        generated_.clear();
        for (const QDate& m : months) generated_ << qualityobjective::monthArgument(m);
        // the bar measures nothing: once the months are generated it runs from 0 to its end
        for (int v = 0; v <= kBarEnd; ++v) pb1->setValue(v);
        done = true;
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Reached after success and after a reported error alike, so the bar does not stay on the
    // screen.
    pb1->hide();
    return done;
}

void frmGenerateQO::cmdPrint_Click() {
    // Only the report number is passed. Changing the dates without generating again therefore does
    // not change what is printed.
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 51}});
}
