// The report period, its checks and the print shared by the mandatory report screens.
#include "MandatoryScreen.h"

#include "Busy.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Kit.h"
#include "MandatoryReport.h"
#include "Messages.h"
#include "frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Builds what the report screens have in common and runs their print. The constructor makes the
// pickers, the box and the two buttons, and a derived screen calls layOut to place them around its
// own sections. Either button leads to print, which takes the field check, the approval and the
// save in that order and stops at the first that fails, so the viewer opens only after all three.
// The event filter watches the pickers and starts dpValidate when one is left.
MandatoryScreen::MandatoryScreen(QWidget* parent, const QString& name, const QString& title, const QString& reportName)
    : ui::Screen(parent), reportName_(reportName) {
    setObjectName(name);
    setWindowTitle(title);
    periodRow = new QHBoxLayout;
    fraPeriod = kit::frame(this, QStringLiteral("fraPeriod"), QStringLiteral("&Report Period"), periodRow);
    dpStart = kit::datePicker(fraPeriod, QStringLiteral("dpStart"));
    dpEndDate = kit::datePicker(fraPeriod, QStringLiteral("dpEndDate"));
    periodRow->addWidget(kit::label(fraPeriod, QStringLiteral("Start"), QStringLiteral("Star_0")));
    periodRow->addWidget(dpStart);
    periodRow->addWidget(kit::label(fraPeriod, QStringLiteral("End"), QStringLiteral("Star_1")));
    periodRow->addWidget(dpEndDate);
    chkNewFormat = kit::checkBox(this, QStringLiteral("chkNewFormat"), QStringLiteral("New Mandatory"));
    cmdFront = kit::button(this, QStringLiteral("cmdFront"), QStringLiteral("Generate &Front Part"));
    cmdBack = kit::button(this, QStringLiteral("cmdBack"), QStringLiteral("Generate &Back Part"));

    dpStart->installEventFilter(this);
    dpEndDate->installEventFilter(this);
    connect(cmdFront, &QPushButton::clicked, this, &MandatoryScreen::cmdFront_Click);
    connect(cmdBack, &QPushButton::clicked, this, &MandatoryScreen::cmdBack_Click);
}

void MandatoryScreen::layOut(QWidget* sectionsPage, std::initializer_list<QPushButton*> commands) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(fraPeriod);
    top->addWidget(chkNewFormat);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(ui::scrolled(sectionsPage), 1);
    kit::commandRow(layout, commands);
}

bool MandatoryScreen::print(bool front) {
    // the check first, so that no supervisor signs in for a print that cannot be stored
    if (const QString tooLong = comp::fields::tooLong(this); !tooLong.isEmpty()) {
        ui::msg(tooLong, ui::Icon::Exclamation, QStringLiteral("PLEASE CHECK"));
        return false;
    }
    // The dates are read once here, so the viewer gets the period as it stood before the sign-in
    // and the save.
    const QDate start = dpStart->date(), end = dpEndDate->date();
    if (!revalidation::approve(
            reportName_ + (front ? QStringLiteral(" - Generate Front Part") : QStringLiteral(" - Generate Back Part"))))
        return false;
    // The viewer opens only on stored rows. A failed save ends the print without a message from
    // here, because the derived screen decides whether to show one.
    if (!SaveStatisticsReport()) return false;
    // Declared after the sign-in and the save, so its scope covers just the opening of the viewer.
    ui::Busy busy;
    ui::screens().open(QStringLiteral("frmView"), reportValues(front, start, end));
    return true;
}

bool MandatoryScreen::cmdFront_Click() { return print(true); }

bool MandatoryScreen::cmdBack_Click() { return print(false); }

// Both dates are compared whichever picker was left; the argument only decides where the focus
// returns. With start 03/10 and end 03/01, leaving the End picker puts the focus back on End.
bool MandatoryScreen::dpValidate(QDateEdit* picker) {
    const QString problem = mandatory::periodProblem(dpStart->date(), dpEndDate->date());
    if (problem.isEmpty()) return true;
    ui::msg(problem, ui::Icon::Exclamation, QStringLiteral("PLEASE CHECK"));
    picker->setFocus();
    return false;
}

bool MandatoryScreen::eventFilter(QObject* o, QEvent* e) {
    if ((o == dpStart || o == dpEndDate) && e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // leaving the picker for another field of the screen; not its calendar or another window
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            auto* picker = static_cast<QDateEdit*>(o);
            // The check waits for the next turn of the event loop, when the focus change is
            // complete; a message box or setFocus inside FocusOut would interfere with the change
            // still under way.
            QTimer::singleShot(0, this, [this, picker] { dpValidate(picker); });
        }
    }
    return ui::Screen::eventFilter(o, e);
}
