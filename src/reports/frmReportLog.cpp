// The logbook dialogs.
#include "frmReportLog.h"

#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kit = ui::kit;
using reports::logbook::Kind;

// Builds one dialog for three logbooks, with `kind` deciding which controls exist, and turns its
// fields into a report plan. loadScreen puts in the defaults at each opening. A click on either
// Generate button gathers the fields into logbook::Inputs, lets logbook::plan choose the report
// and hands a plan that is not empty to the base class's generate. ReportType is read both at
// loading and at the click, so it must hold its value before loadScreen runs. The controls made
// for LogOthers stay null in the other two dialogs, so shared code has to test them or the kind
// first.
LogbookDialog::LogbookDialog(Kind kind, const QString& name, QWidget* parent)
    : ReportDialog(name, QStringLiteral("Medicare Logbook"), parent), kind_(kind) {
    auto* layout = new QVBoxLayout(this);
    Frame1 = kit::frame(this, kind == Kind::LogOthers ? QStringLiteral("Frame1_0") : QStringLiteral("Frame1"),
                        QStringLiteral("&Starting Number"), new QVBoxLayout);
    txtNumber = kit::textBox(Frame1, QStringLiteral("txtNumber"));
    // Digits only (the keys that pass are 0 to 9, Backspace and Enter).
    txtNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtNumber));
    Frame1->layout()->addWidget(txtNumber);

    Period = periodFrame(this, QStringLiteral("&Report Period"), dpStart, dpEnd);
    layout->addWidget(Period);
    layout->addWidget(Frame1);
    if (kind == Kind::LogOthers) {
        Frame1_1 = kit::frame(this, QStringLiteral("Frame1_1"), QStringLiteral("&Previous Month"), new QVBoxLayout);
        txtPrevious = kit::textBox(Frame1_1, QStringLiteral("txtPrevious"));
        Frame1_1->layout()->addWidget(txtPrevious);
        layout->addWidget(Frame1_1);
        // The count follows the start date: each change runs the lookup again and replaces
        // whatever was typed in txtPrevious.
        connect(dpStart, &QDateEdit::dateChanged, this,
                [this](const QDate& d) { ui::safely([&] { txtPrevious->setText(GetRemainingPreviousMonth(d)); }); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdGenerate =
        kit::button(this, kind == Kind::LogOthers ? QStringLiteral("cmdGenerate_0") : QStringLiteral("cmdGenerate"),
                    QStringLiteral("&Generate"));
    buttons->addWidget(cmdGenerate);
    if (kind == Kind::LogOthers) {
        cmdGenerate1 = kit::button(this, QStringLiteral("cmdGenerate_1"), QStringLiteral("&Generate Part2"));
        buttons->addWidget(cmdGenerate1);
        connect(cmdGenerate1, &QPushButton::clicked, this, [this] { cmdGenerate_Click(true); });
    }
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    addDescription(layout);
    // Qt's tab order follows creation, and txtNumber was created before the dates. These two calls
    // make it follow them, as it does on the screen.
    setTabOrder(dpStart, dpEnd);
    setTabOrder(dpEnd, txtNumber);

    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(false); });
    connect(cmdClose, &QPushButton::clicked, this, &LogbookDialog::unload);
    // A starting number and a count, not columns.
    if (txtPrevious)
        comp::fields::limit(this, {{"txtNumber"}, {"txtPrevious"}});
    else
        comp::fields::limit(this, {{"txtNumber"}});
}

QString LogbookDialog::GetRemainingPreviousMonth(const QDate& day) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medic_GetRemainingPreviousMonth"), {reports::dateText(day)});
    if (rs.isEmpty()) return QStringLiteral("0");
    // The pattern ends in a 0, so a count of zero shows as "0", like the answer without a row, and
    // 12.0 shows as "12".
    return fmt::number(rs.at(0, QStringLiteral("No. PrevMonth")).toDouble(), QStringLiteral("#####0"));
}

void LogbookDialog::loadScreen() {
    switch (kind_) {
        case Kind::Log:
            loadDescription(5000, 5385, 3240);
            break;
        case Kind::LogNew:
            loadDescription(5000, 5295, 3150);
            break;
        case Kind::LogOthers:
            loadDescription(5000, 6120, 3915);
            break;
    }
    {
        // Setting the start date would emit dateChanged and, for LogOthers, run the lookup in the
        // middle of loading. The block ends with these braces, so later changes by the user are
        // heard again.
        const QSignalBlocker quiet(dpStart);
        startPeriod({dpStart, dpEnd});
    }
    setWindowTitle(reports::logbook::caption(kind_, ReportType));
    txtNumber->setText(QStringLiteral("1"));
    // This first lookup takes today's date; later ones take the start date the user picks.
    if (txtPrevious) ui::safely([&] { txtPrevious->setText(GetRemainingPreviousMonth(QDate::currentDate())); });
}

void LogbookDialog::cmdGenerate_Click(bool part2) {
    reports::logbook::Inputs in;
    in.dialog = kind_;
    in.reportType = ReportType;
    in.start = dpStart->date();
    in.end = dpEnd->date();
    in.user = reports::userCode();
    in.part2 = part2;
    // Only the LogOthers dialog with ReportType 2 needs the count. previousMonth both judges the
    // text and stores the number in `in`; when it refuses, the click ends before the starting
    // number is rewritten or a plan is made.
    if (kind_ == Kind::LogOthers && ReportType == 2 &&
        !reports::logbook::previousMonth(txtPrevious->text(), &in.previousMonth)) {
        ui::msg(reports::logbook::previousMonthMessage(), ui::Icon::Exclamation);
        txtPrevious->setFocus();
        return;
    }
    // The validator also accepts an empty text, so the field may be blank here. The result of
    // startCount goes back into the field first and is read from there, which keeps the number on
    // the screen equal to the one in the plan.
    txtNumber->setText(reports::logbook::startCount(txtNumber->text()));
    in.startNumber = txtNumber->text();
    if (kind_ == Kind::LogOthers) in.signatory = ClaimLibrary().ClaimSignatory().SignatoryName().toUpper();
    const reports::ReportPlan plan = reports::logbook::plan(in);
    if (!plan.isEmpty()) generate(plan);
}

// The three classes add no behaviour; each fixes the kind and the name given to the base, so a
// change in LogbookDialog reaches all of them.
frmReportLog::frmReportLog(QWidget* parent) : LogbookDialog(Kind::Log, QStringLiteral("frmReportLog"), parent) {}
frmReportLogNew::frmReportLogNew(QWidget* parent)
    : LogbookDialog(Kind::LogNew, QStringLiteral("frmReportLogNew"), parent) {}
frmReportLogOthers::frmReportLogOthers(QWidget* parent)
    : LogbookDialog(Kind::LogOthers, QStringLiteral("frmReportLogOthers"), parent) {}
