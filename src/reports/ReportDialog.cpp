// The base of the report dialogs.
#include "ReportDialog.h"

#include "Components.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "modLookup.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ReportDialog::ReportDialog(const QString& name, const QString& caption, QWidget* parent) : ui::Screen(parent) {
    setObjectName(name);
    setWindowTitle(caption);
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
        frmDescription->setTitle(QStringLiteral("Report Name"));
        txtDescription->clear();
    }
    frmDescription->setVisible(on);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(widthTwips), twips::toPixels(on ? tallTwips : shortTwips)));
}

bool ReportDialog::generate(const reports::ReportPlan& plan) { return reports::run(plan); }

QDateEdit* ReportDialog::datePicker(QWidget* parent, const QString& name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

void ReportDialog::startPeriod(std::initializer_list<QDateEdit*> pickers) {
    const QDate today = QDate::currentDate();
    for (QDateEdit* p : pickers) {
        p->setMaximumDate(today);
        p->setDate(today);
    }
}

void ReportDialog::fillMemberTypes(QComboBox* combo) {
    combo->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    for (int n = 1; n <= types.Count(); ++n) combo->addItem(types.Item(n).TypeName);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void ReportDialog::applyCallerSettings() {
    if (!Caption.isEmpty()) setWindowTitle(Caption);
    const auto each = [this](const QStringList& names, const auto& apply) {
        for (const QString& n : names)
            if (auto* w = findChild<QWidget*>(n)) apply(w);
    };
    each(HiddenControls, [](QWidget* w) { w->setVisible(false); });
    each(ShownControls, [](QWidget* w) { w->setVisible(true); });
    each(EnabledControls, [](QWidget* w) { w->setEnabled(true); });
}
