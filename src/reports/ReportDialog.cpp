// The base of the report dialogs.
#include "ReportDialog.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "modLookup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

// Builds the shared parts of the report dialogs and carries out their report plans. The
// constructor makes the description box, which joins a layout once a dialog calls
// addDescription(). During loading, loadDescription() fills the box and sizes the window, and
// applyCallerSettings() then lays the caller's choices over the result, so it has to come last.
// Generate passes a plan through generate() to reports::run(), which calls the statements on the
// shared connection, opens the target and turns an exception into a false answer.
ReportDialog::ReportDialog(const QString& name, const QString& caption, QWidget* parent) : ui::Screen(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    escCloses();  // the report dialogs close on Esc; a period dialog may say otherwise
    frmDescription =
        ui::kit::frame(this, QStringLiteral("frmDescription"), QStringLiteral("Report Name"), new QVBoxLayout);
    txtDescription = new QPlainTextEdit(frmDescription);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    txtDescription->setMaximumHeight(twips::toPixels(1500));
    frmDescription->layout()->addWidget(txtDescription);
}

void ReportDialog::addDescription(QBoxLayout* layout) { layout->addWidget(frmDescription); }

void ReportDialog::loadDescription(int widthTwips, int tallTwips, int shortTwips) {
    const bool on = g().IsAllowShowReportDescription;
    if (on) {
        const reports::Description d =
            reports::splitDescription(modLookup::GetReportDescription(QString::number(DescriptionType)));
        frmDescription->setTitle(d.name);
        txtDescription->setPlainText(d.text);
    } else {
        // The dialog instance is reused, so the name and text of an earlier showing are wiped
        // here.
        frmDescription->setTitle(QStringLiteral("Report Name"));
        txtDescription->clear();
    }
    frmDescription->setVisible(on);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(widthTwips), twips::toPixels(on ? tallTwips : shortTwips)));
}

bool ReportDialog::generate(const reports::ReportPlan& plan) {
    return reports::run(plan, failureEndsClick_ ? reports::OnFailure::EndClick : reports::OnFailure::Show);
}

QDateEdit* ReportDialog::datePicker(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Hands both pickers back through the reference parameters; the frame is their parent and owns
// them.
QGroupBox* ReportDialog::periodFrame(QWidget* parent, const QString& caption, QDateEdit*& start, QDateEdit*& end) {
    auto* grid = new QGridLayout;
    QGroupBox* frame = ui::kit::frame(parent, QStringLiteral("Period"), caption, grid);
    start = datePicker(frame, QStringLiteral("dpStart"));
    end = datePicker(frame, QStringLiteral("dpEnd"));
    grid->addWidget(ui::kit::label(frame, QStringLiteral("From"), QStringLiteral("Label1")), 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(ui::kit::label(frame, QStringLiteral("To"), QStringLiteral("Label2")), 1, 0);
    grid->addWidget(end, 1, 1);
    return frame;
}

void ReportDialog::startPeriod(std::initializer_list<QDateEdit*> pickers) {
    const QDate today = QDate::currentDate();
    for (QDateEdit* p : pickers) {
        // The limit moves before the date: a dialog kept since yesterday still has yesterday as
        // its maximum, and today would fall outside it.
        p->setMaximumDate(today);
        p->setDate(today);
    }
}

void ReportDialog::fillMemberTypes(QComboBox* combo) {
    combo->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    // The type list counts from 1 and the combo from 0, so type 1 becomes row 0. An empty list
    // leaves no row chosen.
    for (int n = 1; n <= types.Count(); ++n) combo->addItem(types.Item(n).TypeName);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void ReportDialog::applyCallerSettings() {
    if (!Caption.isEmpty()) setWindowTitle(Caption);
    // Control names are matched as the system matches them, whatever their case.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    const auto each = [&controls](const QStringList& names, const auto& apply) {
        for (const QString& n : names)
            for (QWidget* w : controls)
                if (w->objectName().compare(n, Qt::CaseInsensitive) == 0) apply(w);
    };
    // Hiding goes first, so a control named in both HiddenControls and ShownControls ends up
    // visible.
    each(HiddenControls, [](QWidget* w) { w->setVisible(false); });
    each(ShownControls, [](QWidget* w) { w->setVisible(true); });
    each(EnabledControls, [](QWidget* w) { w->setEnabled(true); });
}

namespace reports {

namespace {

// the statements of a plan, in order
void execute(const QList<Statement>& statements) {
    // An exception from one call leaves the loop, so the statements after it are not run.
    for (const Statement& s : statements) db::shared().call(s.procedure, s.args);
}

}  // namespace

bool run(const ReportPlan& plan, OnFailure onFailure) {
    // the steps in their order; a failing one ends the click there (the pointer back to the default)
    try {
        {
            // The hourglass lives as long as this inner block. An exception also leaves the block
            // before its handler runs, so the pointer is back before an error is shown.
            std::optional<ui::Busy> busy;
            if (plan.hourglass) busy.emplace();
            execute(plan.prepare);
            if (!plan.target.isEmpty()) ui::screens().open(plan.target, plan.properties);
            // With clearAfterPointer false the clearing runs here, still under the hourglass; with
            // true it waits until the block has ended.
            if (!plan.clearAfterPointer) execute(plan.clear);
        }
        if (plan.clearAfterPointer) execute(plan.clear);
        return true;
    } catch (const std::exception& e) {
        if (onFailure == OnFailure::Show)
            ui::showError(e);
        else
            qWarning("The report's click ended: %s", e.what());
    } catch (...) {
        // What was thrown here is no std::exception and offers no what(), hence the fixed text.
        if (onFailure == OnFailure::Show)
            ui::showError(std::runtime_error("The report could not be prepared."));
        else
            qWarning("The report's click ended.");
    }
    return false;
}

}  // namespace reports
