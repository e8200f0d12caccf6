// The slashing screens' shared base: the list, its totals and progress, the status bar, the opening
// question, the viewing-mode refusals and the hand-back of the totals.
#include "SlashingScreen.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "SlashingCore.h"
#include "SlashingReceiver.h"
#include "modLookup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;
namespace sl = computation::slashing;

namespace computation {

SlashingScreen::SlashingScreen(const QString& name, const QString& caption, Options options, QWidget* parent)
    : ui::Screen(parent), options_(std::move(options)) {
    setObjectName(name);
    setWindowTitle(caption);
}

bool SlashingScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdCompensable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        grdCompensable_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

// ---------------------------------------------------------------- building

void SlashingScreen::buildList(QBoxLayout* layout, const QString& caption, int stretch) {
    fraCompensable = kit::frame(this, QStringLiteral("fraCompensable"), caption, new QVBoxLayout);
    grdCompensable = new ListGrid(fraCompensable);
    // every bind is followed by the list's own widths (setColumnWidths)
    grdCompensable->setScreenSizedColumns(int(options_.columnWidths.size()));
    grdCompensable->setObjectName(QStringLiteral("grdCompensable"));
    fraCompensable->layout()->addWidget(grdCompensable);
    layout->addWidget(fraCompensable, stretch);
    grdCompensable->installEventFilter(this);
    connect(grdCompensable, &ListGrid::rowDoubleClicked, this, [this] { grdCompensable_DblClick(); });
}

QLabel* SlashingScreen::legendPicture(const QString& name, QStyle::StandardPixmap which) {
    QLabel* l = kit::label(this, QString(), name);
    l->setPixmap(style()->standardIcon(which).pixmap(16, 16));
    return l;
}

void SlashingScreen::addTotals(QBoxLayout* first, QBoxLayout* second, int spacing) {
    first->addWidget(kit::label(this, QStringLiteral("TOTAL OF NONCOMPENSABLE")));
    lblTOTAL = kit::label(this, QStringLiteral("0.00"), QStringLiteral("lblTOTAL"));
    first->addWidget(lblTOTAL);
    if (spacing > 0) first->addSpacing(twips::toPixels(spacing));
    second->addWidget(kit::label(this, QStringLiteral("TOTAL OF COMPENSABLE")));
    lblTotal1 = kit::label(this, QStringLiteral("0.00"), QStringLiteral("lblTotal1"));
    second->addWidget(lblTotal1);
}

void SlashingScreen::addProgress(QVBoxLayout* layout) {
    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    layout->addWidget(pb1);
}

void SlashingScreen::addStatusBar(QVBoxLayout* layout) {
    sbSlashing = new QStatusBar(this);
    sbSlashing->setObjectName(QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    sbInitials = kit::label(sbSlashing, QString(), QStringLiteral("sbInitials"));
    sbMode = kit::label(sbSlashing, QString(), QStringLiteral("sbMode"));
    sbSlashing->addWidget(kit::label(sbSlashing, QString()), 1);
    sbSlashing->addWidget(sbInitials);
    sbSlashing->addWidget(sbMode, 1);
    layout->addWidget(sbSlashing);
}

QPushButton* SlashingScreen::buildSearchListScreen(const SearchListLayout& design) {
    QGroupBox*& activateFrame = fraActivate;
    QComboBox*& search = cmbSearch;
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    activateFrame = kit::frame(this, QStringLiteral("fraActivate"), QString(), new QHBoxLayout);
    activateFrame->layout()->addWidget(kit::label(activateFrame, QStringLiteral("Click Activate to proceed")));
    top->addWidget(activateFrame);
    top->addStretch(1);
    top->addWidget(kit::label(this, QStringLiteral("SEARCH")));
    search = new QComboBox(this);
    search->setObjectName(QStringLiteral("cmbSearch"));
    search->addItems(
        {QStringLiteral("PHARMACY"), QStringLiteral("OTHERS"), QStringLiteral("OR"), QStringLiteral("ALL")});
    top->addWidget(search);
    layout->addLayout(top);

    buildList(layout, QString(), 1);

    auto* legend = new QHBoxLayout;
    legend->addWidget(legendPicture(QStringLiteral("imgCross"), QStyle::SP_DialogCancelButton));
    legend->addWidget(kit::label(this, QStringLiteral("Non Compensable")));
    legend->addWidget(legendPicture(QStringLiteral("imgCheck"), QStyle::SP_DialogApplyButton));
    legend->addWidget(kit::label(this, QStringLiteral("Compensable")));
    legend->addStretch(1);
    addTotals(legend, legend, 300);
    layout->addLayout(legend);
    layout->addWidget(
        kit::label(this, QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item")));

    addProgress(layout);
    QList<QPushButton*> commands;
    cmdActivate = kit::button(this, QStringLiteral("cmdActivate"), design.activateCaption);
    commands << cmdActivate;
    QPushButton* extra = nullptr;
    const auto addExtra = [&] {
        extra = kit::button(this, design.extraName, design.extraCaption);
        commands << extra;
    };
    if (design.extraBeforeUpdate) addExtra();
    cmdUpdate = kit::button(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update Charges"));
    commands << cmdUpdate;
    if (!design.extraBeforeUpdate) addExtra();
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    commands << cmdExit;
    kit::commandRow(layout, commands);
    addStatusBar(layout);

    QList<QWidget*> order{search, grdCompensable};
    for (QPushButton* b : commands) order << b;
    kit::entryOrder(order);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(design.widthTwips), twips::toPixels(7500)));
    connectCommands();
    connect(cmbSearch, qOverload<int>(&QComboBox::activated), this, [this](int index) { cmbSearch_Click(index); });
    return extra;
}

void SlashingScreen::openSearchList(std::initializer_list<QPushButton*> commands) {
    startOpening();
    fraActivate->setVisible(true);
    for (QPushButton* b : commands) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    fraCompensable->setEnabled(false);
    cmbSearch->setEnabled(false);
    cmbSearch->setCurrentIndex(-1);
    pb1->setVisible(false);
}

void SlashingScreen::connectCommands() {
    connect(cmdActivate, &QPushButton::clicked, this, [this] { cmdActivate_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void SlashingScreen::showSearchListForViewing() {
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
    fraCompensable->setEnabled(true);
    cmbSearch->setEnabled(true);
    fraActivate->setVisible(false);
}

// ---------------------------------------------------------------- the list

int SlashingScreen::dataRows() const { return grdCompensable->Rows() - 1; }

QString SlashingScreen::listUser() const { return sl::listUser(IsViewingOnly, PostedBy, employee()); }

SlashingReceiver* SlashingScreen::receiving() const { return dynamic_cast<SlashingReceiver*>(receiver_.data()); }

SlashingReceiver* SlashingScreen::commandsReceiver() const {
    SlashingReceiver* receiver = receiving();
    if (!receiver) return nullptr;
    const ComputationScreen named = sl::receivingScreen(inPatient(), NewCircularPatient, namesAllCaseRates());
    return receiver->slashingScreen() == named ? receiver : nullptr;
}

bool SlashingScreen::inPatient() const { return PatientType == QLatin1String("INPATIENT"); }

QString SlashingScreen::employee() { return CurrentUser().EmployeeCode(); }

void SlashingScreen::setColumnWidths(ListGrid* grid) const {
    for (int c = 0; c < options_.columnWidths.size(); ++c) grid->setColWidthTwips(c, options_.columnWidths.at(c));
}

void SlashingScreen::InitCompensableGrid() {
    grdCompensable->setCols(int(options_.columnWidths.size()));
    setColumnWidths(grdCompensable);
}

void SlashingScreen::bindList(const QString& procedure, const QVariantList& args) {
    const db::Recordset rs = db::shared().call(procedure, args);
    grdCompensable->bind(rs);
    setColumnWidths(grdCompensable);
    grdCompensable->setEnabled(!rs.isEmpty());
}

bool SlashingScreen::bindListOrEmpty(const QString& procedure, const QVariantList& args) {
    const db::Recordset rs = db::shared().call(procedure, args);
    if (rs.isEmpty()) {
        grdCompensable->Clear();
        grdCompensable->setRows(2);
    } else {
        grdCompensable->setEnabled(true);
        grdCompensable->bind(rs);
    }
    setColumnWidths(grdCompensable);
    return !rs.isEmpty();
}

void SlashingScreen::ComputeSlashingTotals() {
    const sl::Totals t = sl::totals(ListGridCells(grdCompensable), dataRows(), options_.totalsCodedOnly);
    lblTOTAL->setText(sl::totalText(t.nonCompensable));
    lblTotal1->setText(sl::totalText(t.compensable));
}

void SlashingScreen::searchList(int index) {
    ui::safely([&] {
        bindList(QStringLiteral("Medicare..Medic_GetSearchCompensable"),
                 {IdNum.trimmed(), listUser(), sl::searchKind(index)});
        ShowCompensableMarks();
        ComputeSlashingTotals();
    });
}

void SlashingScreen::resetProgress() {
    pb1->setMinimum(0);
    pb1->setMaximum(std::max(1, dataRows()));
    pb1->setValue(0);
}

// ---------------------------------------------------------------- opening, tagging, closing

void SlashingScreen::startOpening() {
    sbInitials->setText(CurrentUser().Initials());
    IsViewingOnly = false;
    PostedBy.clear();
    sbMode->setText(QStringLiteral("Saving Mode..."));
    lblTOTAL->setText(QStringLiteral("0.00"));
    lblTotal1->setText(QStringLiteral("0.00"));
}

bool SlashingScreen::viewsOthersPosting() {
    if (!ui::yesNo(QStringLiteral("Items already been post by ") + modLookup::GetUserName(PostedBy) +
                       QStringLiteral(". Do you want to view?"),
                   QStringLiteral("Notice"), ui::Icon::None))
        return false;
    sbMode->setText(QStringLiteral("Viewing Mode"));
    IsViewingOnly = true;
    return true;
}

bool SlashingScreen::refusedInViewingMode() const {
    if (!IsViewingOnly) return false;
    ui::msg(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::Icon::None,
            QStringLiteral("Slashing Message"));
    return true;
}

void SlashingScreen::sayNotTaggable() {
    ui::msg(QStringLiteral("This item is Viewing only!"), ui::Icon::None, QString());
}

void SlashingScreen::tagAndSave(const std::function<void(CellTable&, int)>& save,
                                const std::function<void(int, bool)>& shown) {
    const int r = grdCompensable->Row();
    if (r < 1 || r > dataRows()) return;
    ListGridCells cells(grdCompensable);
    grdCompensable->setRedraw(false);
    ui::Busy busy;
    const sl::Toggle toggled = sl::toggle(cells, r, false);
    if (toggled == sl::Toggle::NotTaggable) {
        sayNotTaggable();
    } else {
        const bool tagged = toggled == sl::Toggle::NonCompensable;
        try {
            save(cells, r);
            grdCompensable->setCellPicture(r, sl::Mark,
                                           tagged ? style()->standardIcon(QStyle::SP_DialogCancelButton) : QIcon());
            if (shown) shown(r, tagged);
        } catch (const std::exception& e) {
            // nothing was saved: the row keeps its tag
            cells.setText(r, sl::Tag, tagged ? QStringLiteral("0") : QStringLiteral("1"));
            ui::showError(e);
        }
        ComputeSlashingTotals();
        grdCompensable->setRow(r);
    }
    grdCompensable->setRedraw(true);
}

void SlashingScreen::openDiagnoses() const {
    ui::screens().open(QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), IdNum}});
}

void SlashingScreen::handBackTotals() {
    SlashingReceiver* receiver = receiving();
    if (!receiver) return;
    if (IsViewingOnly) {
        // the commands of the screen the hand-back names; an opener that is another screen keeps its own
        if (SlashingReceiver* named = commandsReceiver()) named->lockAfterSlashingView();
    } else {
        sl::writeTotals(receiver->slashingCells(), inPatient());
        receiver->clearSlashingRefresh();
    }
}

}  // namespace computation
