// The monthly summary of activities.
#include "frmMonthlySummary.h"

#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "MonthlySummary.h"
#include "ReportsOptions.h"
#include "clsSummary.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Builds the month's activity summary and carries it from the database through editable boxes to a
// printed report. cmdGenerate_Click zeroes the boxes, lets GenerateData regenerate or read the
// figures, then adds the two discharge figures into the total. The line edits are the only working
// state: totals, the remaining count and the print hand-over are all taken from their texts, so a
// typed correction counts from then on. Changing dtDate throws the figures away and blocks Print
// until the next Generate. cmdPrint_Click copies the texts into the shared clsSummary before it
// opens the report.
frmMonthlySummary::frmMonthlySummary(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmMonthlySummary"));
    setWindowTitle(QString());

    lblTitle = kit::label(this, QStringLiteral("Summary of Activities for the Month"), QStringLiteral("lblTitle"));
    QFont title = lblTitle->font();
    title.setBold(true);
    lblTitle->setFont(title);
    dtDate = new QDateEdit(this);
    dtDate->setObjectName(QStringLiteral("dtDate"));
    dtDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtDate->setCalendarPopup(true);

    // A locked box refuses typing but still takes setText, which is how the computed figures reach
    // it. The grey base marks the boxes that may be corrected by hand.
    auto figure = [this](const char* name, bool locked) {
        QLineEdit* box = kit::textBox(this, QLatin1String(name));
        box->setAlignment(Qt::AlignRight);
        box->setReadOnly(locked);
        QPalette p = box->palette();
        p.setColor(QPalette::Text, Qt::red);
        if (!locked) p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        box->setPalette(p);
        return box;
    };
    lblFirst = kit::label(this, QStringLiteral("Number of Patients Remaining Forwarded From Previous month :"),
                          QStringLiteral("lblFirst"));
    txtPrevMo = figure("txtPrevMo", false);
    Label1 = kit::label(this, QStringLiteral("Number of Patients Admitted For The Month:"), QStringLiteral("Label1"));
    txtAdmitted = figure("txtAdmitted", true);
    Label2 = kit::label(this, QStringLiteral("Number of Patients Discharge For The Month:"), QStringLiteral("Label2"));
    Label3 = kit::label(this, QStringLiteral("A. NHIP "), QStringLiteral("Label3"));
    txtNHIP = figure("txtNHIP", false);
    Label4 = kit::label(this, QStringLiteral("B. NON - NHIP"), QStringLiteral("Label4"));
    txtDischaged = figure("txtDischaged", false);
    Label6 = kit::label(this, QStringLiteral("Number of Patients Discharge For The Month:"), QStringLiteral("Label6"));
    txtTotalDischaged = figure("txtTotalDischaged", true);
    Label7 = kit::label(this, QStringLiteral("Number of Patients Remaining To Be Forwarded To The Succceeding Month :"),
                        QStringLiteral("Label7"));
    txtRemaining = figure("txtRemaining", true);
    Label8 = kit::label(this, QStringLiteral("Medical Director:"), QStringLiteral("Label8"));
    txtDirector = kit::textBox(this, QStringLiteral("txtDirector"));
    {
        QPalette p = txtDirector->palette();
        p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        txtDirector->setPalette(p);
    }
    progBar1 = new QProgressBar(this);
    progBar1->setObjectName(QStringLiteral("progBar1"));
    progBar1->setTextVisible(false);
    cmdGenerate = kit::button(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate"));
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(lblTitle, row, 0, 1, 2);
    grid->addWidget(dtDate, row++, 2);
    grid->addWidget(lblFirst, row, 0, 1, 2);
    grid->addWidget(txtPrevMo, row++, 2);
    grid->addWidget(Label1, row, 0, 1, 2);
    grid->addWidget(txtAdmitted, row++, 2);
    grid->addWidget(Label2, row++, 0, 1, 3);
    grid->addWidget(Label3, row, 0);
    grid->addWidget(kit::label(this, QStringLiteral("TOTAL"), QStringLiteral("Label5_0")), row, 1, Qt::AlignRight);
    grid->addWidget(txtNHIP, row++, 2);
    grid->addWidget(Label4, row, 0);
    grid->addWidget(kit::label(this, QStringLiteral("NN"), QStringLiteral("Label5_18")), row, 1, Qt::AlignRight);
    grid->addWidget(txtDischaged, row++, 2);
    grid->addWidget(Label6, row, 0, 1, 2);
    grid->addWidget(txtTotalDischaged, row++, 2);
    grid->addWidget(Label7, row, 0, 1, 2);
    grid->addWidget(txtRemaining, row++, 2);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, row++, 0, 1, 3);
    grid->addWidget(Label8, row, 0);
    grid->addWidget(txtDirector, row++, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(progBar1);
    kit::commandRow(layout, {cmdGenerate, cmdPrint, cmdExit});
    kit::entryOrder({dtDate, txtPrevMo, txtAdmitted, txtNHIP, txtDischaged, txtTotalDischaged, txtRemaining,
                     txtDirector, cmdGenerate, cmdPrint, cmdExit});
    ui::resizeWithinScreen(this, QSize(640, 380));

    connect(cmdGenerate, &QPushButton::clicked, this, &frmMonthlySummary::cmdGenerate_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMonthlySummary::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
    connect(dtDate, &QDateEdit::dateChanged, this, &frmMonthlySummary::dtDate_Change);
    // Only Return in this box recomputes txtRemaining; leaving it by Tab or correcting another box
    // does not.
    connect(txtPrevMo, &QLineEdit::returnPressed, this, &frmMonthlySummary::txtPrevMo_Enter);

    // figures and the director's name go to the report only, never to a column
    comp::fields::limit(this, {{"txtPrevMo"},
                               {"txtAdmitted"},
                               {"txtNHIP"},
                               {"txtDischaged"},
                               {"txtTotalDischaged"},
                               {"txtRemaining"},
                               {"txtDirector"}});
}

void frmMonthlySummary::loadScreen() {
    {
        // Without the blocker, setDate would emit dateChanged and run dtDate_Change in the middle
        // of loading. The inner scope ends the blocking here, so dates picked later do reach that
        // slot.
        const QSignalBlocker quiet(dtDate);
        dtDate->setDate(QDate::currentDate());
    }
    // Replaces the caption given in the constructor, and is read at each load so that the current
    // option shows.
    Label8->setText(reports::reportsOptions().monthlySummarySigner);
    // The boxes start blank here, unlike after ClearText, which writes "0".
    for (QLineEdit* box : {txtPrevMo, txtAdmitted, txtNHIP, txtDischaged, txtTotalDischaged, txtRemaining, txtDirector})
        box->clear();
    progBar1->setRange(0, 100);
    progBar1->setValue(0);
    // An earlier date change may have left Print disabled, so the buttons are given back at each
    // load.
    for (QPushButton* b : {cmdGenerate, cmdPrint, cmdExit}) b->setEnabled(true);
}

// The zeros matter to GenerateData: a figure that comes back without a value leaves its box alone,
// so the "0" written here stands and takes part in the sums.
void frmMonthlySummary::ClearText() {
    for (QLineEdit* box : {txtAdmitted, txtDischaged, txtPrevMo, txtRemaining, txtTotalDischaged, txtNHIP})
        box->setText(QStringLiteral("0"));
}

// Regeneration has to come before the read, which fetches the figures shown. Nothing is caught
// here; an exception passes to cmdGenerate_Click, and the boxes keep what they held at that point.
void frmMonthlySummary::GenerateData(const QDate& month, bool existing) {
    db::Connection& c = db::shared();
    const QString caller = objectName() + QStringLiteral(".GenerateData");
    if (!existing) monthlysummary::regenerate(c, month, caller);
    const monthlysummary::Figures f = monthlysummary::read(c, month, existing, caller);
    // An empty list must skip this block: a range of 0 to 0 would turn the progress bar into a
    // busy indicator, and txtNHIP keeps its "0".
    if (!f.nhip.isEmpty()) {
        progBar1->setRange(0, int(f.nhip.size()));
        // Each value overwrites the one before, so the last of the list stays in the box. With
        // three values the bar goes 1, 2, 3 and the third value remains.
        for (int k = 0; k < f.nhip.size(); ++k) {
            progBar1->setValue(k + 1);
            txtNHIP->setText(f.nhip[k]);
        }
        progBar1->setValue(progBar1->maximum());
    }
    // Pairs each optional figure with its box. The total is not among them, because
    // cmdGenerate_Click works it out from the boxes afterwards.
    const std::pair<const std::optional<QString>*, QLineEdit*> boxes[] = {{&f.admitted, txtAdmitted},
                                                                          {&f.discharged, txtDischaged},
                                                                          {&f.remaining, txtRemaining},
                                                                          {&f.prevMonth, txtPrevMo}};
    for (const auto& [value, box] : boxes)
        if (*value) box->setText(**value);
}

bool frmMonthlySummary::cmdGenerate_Click() {
    ClearText();
    // The three buttons stay disabled through the question, the database work and the closing
    // message, so no second run, print or exit can be clicked meanwhile.
    for (QPushButton* b : {cmdGenerate, cmdPrint, cmdExit}) b->setEnabled(false);
    bool done = false;
    try {
        const QDate month = dtDate->date();
        const bool before =
            monthlysummary::generatedBefore(db::shared(), month, objectName() + QStringLiteral(".cmdGenerate_Click"));
        // True only when the month was generated before and the user answers No. The && skips the
        // question for a month without a record, which is then generated, as it is after Yes.
        const bool existing =
            before && !ui::yesNo(monthlysummary::existenceQuestion(month), QStringLiteral("MESSAGE"), ui::Icon::None);
        GenerateData(month, existing);
        // The total comes from the box texts, not from the figures read, so a "0" left by
        // ClearText counts as well. NHIP 12 and others 30 give 42.
        const auto nhip = monthlysummary::figureOf(txtNHIP->text());
        const auto others = monthlysummary::figureOf(txtDischaged->text());
        const auto total = nhip && others ? monthlysummary::sum(*nhip, *others) : std::nullopt;
        if (total) {
            txtTotalDischaged->setText(QString::number(*total));
            ui::msg(QStringLiteral("Finished Processing..."), ui::Icon::Information, QStringLiteral("Message"));
            done = true;
        } else {
            // Names the NHIP box if that text gives no number, otherwise the NON-NHIP box; the
            // latter also covers two readable numbers whose sum has no value.
            ui::msg(monthlysummary::figureProblem(!nhip ? Label3->text() : Label4->text()), ui::Icon::Exclamation,
                    QStringLiteral("Message"));
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // The catch does not return, so this also runs after a reported error. It is what gives Print
    // back after a date change.
    for (QPushButton* b : {cmdGenerate, cmdPrint, cmdExit}) b->setEnabled(true);
    return done;
}

// The order of the table fixes v[0], v[1] and v[2], and must match the arguments of
// monthlysummary::remaining: admitted, previous month, total discharged. Admitted 40, carried over
// 15 and discharged 42 leave 13.
bool frmMonthlySummary::txtPrevMo_Enter() {
    const std::pair<QLineEdit*, QLabel*> boxes[] = {
        {txtAdmitted, Label1}, {txtPrevMo, lblFirst}, {txtTotalDischaged, Label6}};
    int v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto n = monthlysummary::figureOf(boxes[i].first->text());
        // The first unreadable box ends the calculation with a message carrying its label, and
        // txtRemaining keeps its former text.
        if (!n) {
            ui::msg(monthlysummary::figureProblem(boxes[i].second->text()), ui::Icon::Exclamation,
                    QStringLiteral("Message"));
            return false;
        }
        v[i] = *n;
    }
    const auto remaining = monthlysummary::remaining(v[0], v[1], v[2]);
    if (!remaining) {
        ui::msg(monthlysummary::figureProblem(Label7->text()), ui::Icon::Exclamation, QStringLiteral("Message"));
        return false;
    }
    txtRemaining->setText(QString::number(*remaining));
    return true;
}

// The texts are handed over as they stand, with no check or recalculation. clsSummary is one
// shared object, so every field is set anew before the report opens; a new box on the report needs
// its line here too.
void frmMonthlySummary::cmdPrint_Click() {
    clsSummary& s = clsSummary::shared();
    s.Month = monthlysummary::printedMonth(dtDate->date());
    s.PrevMonth = txtPrevMo->text();
    s.Admitted = txtAdmitted->text();
    s.NHIP = txtNHIP->text();
    s.Discharged = txtDischaged->text();
    s.Remaining = txtRemaining->text();
    s.Director = txtDirector->text();
    s.TotalDischarges = txtTotalDischaged->text();
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 35}});
}

// The printed month is taken from dtDate, so figures of the former date must not remain printable
// under the new one. Any change of date does this, even to another day of the same month.
void frmMonthlySummary::dtDate_Change() {
    ClearText();
    cmdPrint->setEnabled(false);
    progBar1->setValue(0);
}
