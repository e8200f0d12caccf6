// frmNewSlashing: the slashing screen of the setting SlashingForm "3". The list, its marks and totals,
// activation, tagging in the list, search by category, Save, Recompute, the late charges, Update
// Charges, the diagnoses, and the exit with its save question and the opener's commands.
#include "frmNewSlashing.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "SlashingCore.h"
#include "SlashingReceiver.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;
namespace sl = computation::slashing;

namespace {

constexpr int kColumns = 13;
const int kWidths[kColumns] = {250, 800, 4750, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0};

class ListCells : public computation::CellTable {
public:
    explicit ListCells(ListGrid* g) : g_(g) {}
    QString text(int row, int col) const override { return g_->TextMatrix(row, col); }
    void setText(int row, int col, const QString& t) override { g_->setTextMatrix(row, col, t); }

private:
    ListGrid* g_;
};

QString employee() { return CurrentUser().EmployeeCode(); }

}  // namespace

frmNewSlashing::frmNewSlashing(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmNewSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    auto* layout = new QVBoxLayout(this);

    auto* strip = new QHBoxLayout;
    const char* captions[] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        OptSearch[size_t(i)] = kit::option(this, QStringLiteral("OptSearch_%1").arg(i), QLatin1String(captions[i]));
        strip->addWidget(OptSearch[size_t(i)]);
        connect(OptSearch[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptSearch_Click(i); });
    }
    cmdActivate = kit::button(this, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    strip->addWidget(cmdActivate);
    strip->addStretch(1);
    auto* totals = new QVBoxLayout;
    auto* nonCompensable = new QHBoxLayout;
    nonCompensable->addWidget(kit::label(this, QStringLiteral("TOTAL OF NONCOMPENSABLE")));
    lblTOTAL = kit::label(this, QStringLiteral("0.00"), QStringLiteral("lblTOTAL"));
    nonCompensable->addWidget(lblTOTAL);
    auto* compensable = new QHBoxLayout;
    compensable->addWidget(kit::label(this, QStringLiteral("TOTAL OF COMPENSABLE")));
    lblTotal1 = kit::label(this, QStringLiteral("0.00"), QStringLiteral("lblTotal1"));
    compensable->addWidget(lblTotal1);
    totals->addLayout(nonCompensable);
    totals->addLayout(compensable);
    strip->addLayout(totals);
    layout->addLayout(strip);

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setMaximumHeight(twips::toPixels(150));
    layout->addWidget(pb1);

    fraCompensable =
        kit::frame(this, QStringLiteral("fraCompensable"), QStringLiteral("List of Slashed Items"), new QVBoxLayout);
    grdCompensable = new ListGrid(fraCompensable);
    grdCompensable->setObjectName(QStringLiteral("grdCompensable"));
    fraCompensable->layout()->addWidget(grdCompensable);
    layout->addWidget(fraCompensable, 3);
    fraLateCharges = kit::frame(this, QStringLiteral("fraLateCharges"),
                                QStringLiteral("List of Late Charges After Slashing"), new QVBoxLayout);
    grdLateCharges = new ListGrid(fraLateCharges);
    grdLateCharges->setObjectName(QStringLiteral("grdLateCharges"));
    fraLateCharges->layout()->addWidget(grdLateCharges);
    layout->addWidget(fraLateCharges, 1);

    auto* bottom = new QHBoxLayout;
    const auto picture = [this](const QString& name, QStyle::StandardPixmap which) {
        QLabel* l = kit::label(this, QString(), name);
        l->setPixmap(style()->standardIcon(which).pixmap(16, 16));
        return l;
    };
    bottom->addWidget(kit::label(this, QStringLiteral("Legend:")));
    bottom->addWidget(picture(QStringLiteral("imgCheck"), QStyle::SP_DialogApplyButton));
    bottom->addWidget(kit::label(this, QStringLiteral("Compensable")));
    bottom->addWidget(picture(QStringLiteral("imgCross"), QStyle::SP_DialogCancelButton));
    bottom->addWidget(kit::label(this, QStringLiteral("Non Compensable")));
    bottom->addWidget(kit::label(this, QStringLiteral("Double Click the selected Items to tag Non-Compensable  Item")),
                      1);
    picButton = new QWidget(this);
    picButton->setObjectName(QStringLiteral("picButton"));
    auto* buttons = new QHBoxLayout(picButton);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](QPushButton*& b, const char* name, const char* tip) {
        b = kit::button(picButton, QLatin1String(name), QLatin1String(tip));
        b->setToolTip(QLatin1String(tip));
        buttons->addWidget(b);
    };
    add(cmdDx, "cmdDx", "Patient Diagnosis");
    add(cmdUpdate, "cmdUpdate", "Update Charges");
    add(cmdRecompute, "cmdRecompute", "Recompute");
    add(cmdSave, "cmdSave", "Save");
    add(cmdExit, "cmdExit", "Exit");
    bottom->addWidget(picButton);
    layout->addLayout(bottom);

    sbSlashing = new QStatusBar(this);
    sbSlashing->setObjectName(QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    sbInitials = kit::label(sbSlashing, QString(), QStringLiteral("sbInitials"));
    sbMode = kit::label(sbSlashing, QString(), QStringLiteral("sbMode"));
    sbSlashing->addWidget(kit::label(sbSlashing, QString()), 1);
    sbSlashing->addWidget(sbInitials);
    sbSlashing->addWidget(sbMode, 1);
    layout->addWidget(sbSlashing);

    kit::entryOrder({OptSearch[0], OptSearch[1], OptSearch[2], OptSearch[3], OptSearch[4], cmdActivate, grdCompensable,
                     grdLateCharges, cmdDx, cmdUpdate, cmdRecompute, cmdSave, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11500), twips::toPixels(8000)));

    grdCompensable->installEventFilter(this);
    connect(grdCompensable, &ListGrid::rowDoubleClicked, this, [this] { grdCompensable_DblClick(); });
    connect(cmdActivate, &QPushButton::clicked, this, &frmNewSlashing::cmdActivate_Click);
    connect(cmdDx, &QPushButton::clicked, this, &frmNewSlashing::cmdDx_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmNewSlashing::cmdUpdate_Click);
    connect(cmdRecompute, &QPushButton::clicked, this, &frmNewSlashing::cmdRecompute_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmNewSlashing::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmNewSlashing::cmdExit_Click);
}

bool frmNewSlashing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdCompensable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        grdCompensable_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

int frmNewSlashing::dataRows() const { return grdCompensable->Rows() - 1; }

QString frmNewSlashing::listUser() const { return sl::listUser(IsViewingOnly, PostedBy, employee()); }

void frmNewSlashing::resetProgress() {
    pb1->setMinimum(0);
    pb1->setMaximum(std::max(1, dataRows()));
    pb1->setValue(0);
}

void frmNewSlashing::setActivated() {
    cmdActivate->setVisible(false);
    fraCompensable->setEnabled(true);
    fraLateCharges->setEnabled(true);
    picButton->setEnabled(true);
    pb1->setVisible(false);
}

void frmNewSlashing::loadScreen() {
    sbInitials->setText(CurrentUser().Initials());
    IsViewingOnly = false;
    IsSaved = true;
    IsActivationPending = false;
    handedBack_ = false;
    PostedBy.clear();
    SlashedDate = QDateTime();
    sbMode->setText(QStringLiteral("Saving Mode..."));
    kit::setOption(OptSearch[0], true);
    cmdActivate->setVisible(true);
    pb1->setVisible(false);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    for (QPushButton* b : {cmdDx, cmdUpdate, cmdRecompute, cmdSave, cmdExit}) b->setEnabled(true);
    lblTOTAL->setText(QStringLiteral("0.00"));
    lblTotal1->setText(QStringLiteral("0.00"));
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    try {
        bool computed = false;
        PostedBy = sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        switch (sl::openingOf(computed, PostedBy, employee())) {
            case sl::Opening::NotComputed:
                fillList();
                resetProgress();
                break;
            case sl::Opening::OwnComputation:
                sbMode->setText(QStringLiteral("Editing Mode..."));
                fillList();
                if (sl::hasWorkRows(db::shared(), IdNum.trimmed(), PostedBy.trimmed()))
                    setActivated();
                else
                    resetProgress();
                InitLateChargesGrid();
                LoadLateCharges(PostedBy);
                break;
            case sl::Opening::OthersPosting:
                if (ui::yesNo(QStringLiteral("Items already been post by ") + modLookup::GetUserName(PostedBy) +
                                  QStringLiteral(". Do you want to view?"),
                              QStringLiteral("Notice"), ui::Icon::Question)) {
                    sbMode->setText(QStringLiteral("Viewing Mode"));
                    IsViewingOnly = true;
                    fillList();
                    cmdExit->setEnabled(true);
                    fraCompensable->setEnabled(true);
                    cmdActivate->setVisible(false);
                    for (QPushButton* b : {cmdSave, cmdRecompute, cmdUpdate}) b->setEnabled(false);
                    fraLateCharges->setEnabled(false);
                    picButton->setEnabled(true);
                    pb1->setVisible(false);
                    InitLateChargesGrid();
                    LoadLateCharges(PostedBy);
                } else {
                    fillList();
                    resetProgress();
                }
                break;
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmNewSlashing::fillList() {
    InitCompensableGrid();
    bindList(QStringLiteral("Medicare..Medic_GetCompensable"), {IdNum.trimmed(), listUser()});
    ShowCompensableMarks();
    ComputeSlashingTotals();
}

void frmNewSlashing::InitCompensableGrid() {
    grdCompensable->setCols(kColumns);
    for (int c = 0; c < kColumns; ++c) grdCompensable->setColWidthTwips(c, kWidths[c]);
}

void frmNewSlashing::bindList(const QString& procedure, const QVariantList& args) {
    const db::Recordset rs = db::shared().call(procedure, args);
    grdCompensable->bind(rs);
    for (int c = 0; c < kColumns; ++c) grdCompensable->setColWidthTwips(c, kWidths[c]);
    grdCompensable->setEnabled(!rs.isEmpty());
}

void frmNewSlashing::LoadSavedCompensable() {
    bindList(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {IdNum.trimmed(), listUser()});
}

void frmNewSlashing::ShowCompensableMarks() {
    SlashedDate = sl::slashedDate(db::shared(), IdNum.trimmed(), listUser());
    const bool hasRows = SlashedDate.isValid();
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    const QIcon check = style()->standardIcon(QStyle::SP_DialogApplyButton);
    grdCompensable->setRedraw(false);
    for (int r = 1; r <= dataRows(); ++r) {
        const QString tag = grdCompensable->TextMatrix(r, sl::Tag);
        if (tag.isEmpty()) continue;
        grdCompensable->setCellPicture(r, sl::Mark, hasRows && tag == QLatin1String("1") ? cross : check);
    }
    grdCompensable->setRedraw(true);
}

void frmNewSlashing::ComputeSlashingTotals() {
    const sl::Totals t = sl::totals(ListCells(grdCompensable), dataRows(), true);
    lblTOTAL->setText(sl::totalText(t.nonCompensable));
    lblTotal1->setText(sl::totalText(t.compensable));
}

void frmNewSlashing::SearchCompensable(const QString& user, const QString& kind) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_SearchCompensable"), {IdNum.trimmed(), user.trimmed(), kind});
    if (rs.isEmpty()) {
        grdCompensable->Clear();
        grdCompensable->setRows(2);
    } else {
        grdCompensable->setEnabled(true);
        grdCompensable->bind(rs);
    }
    for (int c = 0; c < kColumns; ++c) grdCompensable->setColWidthTwips(c, kWidths[c]);
    ShowCompensableMarks();
    ComputeSlashingTotals();
}

void frmNewSlashing::InitLateChargesGrid() {
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    grdLateCharges->setCols(kColumns);
    grdLateCharges->setFormatString(
        QStringLiteral("^# |<Code |<Description |<Amount |<Revenue ID |<Quantity |<Position"));
    for (int c = 0; c < kColumns; ++c) grdLateCharges->setColWidthTwips(c, kWidths[c]);
}

void frmNewSlashing::LoadLateCharges(const QString& user) {
    // the slashed date goes as a date and time value
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetLateCompensable"),
                                               {IdNum.trimmed(), user.trimmed(), SlashedDate});
    if (rs.isEmpty()) return;
    grdLateCharges->setEnabled(true);
    grdLateCharges->bind(rs);
    grdLateCharges->setFormatString(
        QStringLiteral("^# |<Code |<Description |<Amount |<Revenue ID |<Quantity |<Position"));
    for (int c = 0; c < kColumns; ++c) grdLateCharges->setColWidthTwips(c, kWidths[c]);
    cmdRecompute->setEnabled(true);
}

void frmNewSlashing::cmdActivate_Click() {
    cmdActivate->setVisible(false);
    pb1->setVisible(true);
    fraCompensable->setEnabled(true);
    picButton->setEnabled(true);
    fraLateCharges->setEnabled(true);
    try {
        ui::Busy busy;
        sl::CopyContext context{IdNum.trimmed(), CaseType, MedType, employee()};
        context.currentUserOnly = true;
        sl::copyItems(db::shared(), ListCells(grdCompensable), dataRows(), context,
                      [this](int r) { pb1->setValue(std::min(r, pb1->maximum())); });
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    pb1->setVisible(false);
    IsActivationPending = false;
}

void frmNewSlashing::grdCompensable_DblClick() {
    if (IsViewingOnly) {
        ui::msg(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::Icon::None,
                QStringLiteral("Slashing Message"));
        return;
    }
    const int r = grdCompensable->Row();
    if (r < 1 || r > dataRows()) return;
    ListCells cells(grdCompensable);
    const sl::Toggle toggled = sl::toggle(cells, r, false);
    if (toggled == sl::Toggle::NotTaggable) {
        ui::msg(QStringLiteral("This item is Viewing only!"), ui::Icon::None, QString());
        return;
    }
    grdCompensable->setCellPicture(
        r, sl::Mark,
        style()->standardIcon(toggled == sl::Toggle::NonCompensable ? QStyle::SP_DialogCancelButton
                                                                    : QStyle::SP_DialogApplyButton));
    ComputeSlashingTotals();
    grdCompensable->setRow(r);
    IsSaved = false;
    IsActivationPending = false;
}

void frmNewSlashing::OptSearch_Click(int index) {
    QString user = employee().trimmed();
    if (IsViewingOnly) {
        user = PostedBy;
    } else {
        if (IsActivationPending) return;
        if (!IsSaved) {
            if (ui::yesNo(QStringLiteral("Changes have been made! Do you want to save it?"), QString(),
                          ui::Icon::Question))
                cmdSave_Click();
            else
                IsSaved = true;
        }
    }
    try {
        SearchCompensable(user, QString::number(index));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmNewSlashing::cmdSave_Click() {
    if (!revalidation::approve(QStringLiteral("Save Slashed Items"), IdNum)) return;
    try {
        ui::Busy busy;
        sl::saveListed(db::shared(), IdNum.trimmed(), employee(), ListCells(grdCompensable), dataRows());
    } catch (const std::exception& e) {
        ui::showError(e);  // nothing was saved
        return;
    }
    ui::msg(QStringLiteral("Data saved successfully!"), ui::Icon::None, QStringLiteral("MESSAGE"));
    IsSaved = true;
}

void frmNewSlashing::cmdRecompute_Click() {
    if (!revalidation::approve(QStringLiteral("Recompute Slashed Items"), IdNum)) return;
    if (!ui::yesNo(QStringLiteral("Late charges has been found! Charges will be consolidated and it will require "
                                  "reslashing of the items.\r\nAre you sure do you want to recompute charges?"),
                   QStringLiteral("WARNING"), ui::Icon::Critical))
        return;
    try {
        sl::discardWorkRows(db::shared(), IdNum.trimmed(), employee());
        fillList();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    IsSaved = true;
    IsActivationPending = true;
    resetProgress();
    cmdActivate->setVisible(true);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    kit::setOption(OptSearch[0], true);
}

void frmNewSlashing::cmdUpdate_Click() {
    ui::screens().open(QStringLiteral("frmOverMedicationNew"),
                       {{QStringLiteral("UserID"), listUser()}, {QStringLiteral("IdNum"), IdNum}});
    try {
        InitCompensableGrid();
        LoadSavedCompensable();
        ShowCompensableMarks();
        ComputeSlashingTotals();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmNewSlashing::cmdDx_Click() {
    ui::screens().open(QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), IdNum}});
}

void frmNewSlashing::handBack() {
    if (handedBack_) return;
    handedBack_ = true;
    auto* receiver = dynamic_cast<computation::SlashingReceiver*>(receiver_.data());
    using Command = computation::SlashingReceiver::Command;
    if (IsViewingOnly) {
        if (receiver) {
            receiver->setSlashingCommand(Command::Save, false);
            receiver->setSlashingCommand(Command::Part34, false);
        }
        return;
    }
    if (!IsSaved &&
        ui::yesNo(QStringLiteral("Changes have been made! Do you want to save it?"), QString(), ui::Icon::Question))
        cmdSave_Click();
    if (receiver) {
        receiver->setSlashingCommand(Command::Save, true);
        receiver->setSlashingCommand(Command::Part34, true);
    }
}

void frmNewSlashing::cmdExit_Click() {
    handBack();
    unload();
}

void frmNewSlashing::closeEvent(QCloseEvent* event) {
    handBack();
    ui::Screen::closeEvent(event);
}
