// frmSlashing: the first slashing screen. The list, its marks and totals, activation, the per-user
// tag with the compensable items rebuilt, search, Update Charges, the diagnoses, and Close with the
// hand-back to the opener (computation::SlashingReceiver).
#include "frmSlashing.h"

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

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;
namespace sl = computation::slashing;

namespace {

constexpr int kColumns = 13;
const int kWidths[kColumns] = {250, 800, 6000, 1200, 1200, 1000, 1000, 0, 0, 0, 0, 0, 0};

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

frmSlashing::frmSlashing(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    fraActivate = kit::frame(this, QStringLiteral("fraActivate"), QString(), new QHBoxLayout);
    fraActivate->layout()->addWidget(kit::label(fraActivate, QStringLiteral("Click Activate to proceed")));
    top->addWidget(fraActivate);
    top->addStretch(1);
    top->addWidget(kit::label(this, QStringLiteral("SEARCH")));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems(
        {QStringLiteral("PHARMACY"), QStringLiteral("OTHERS"), QStringLiteral("OR"), QStringLiteral("ALL")});
    top->addWidget(cmbSearch);
    layout->addLayout(top);

    fraCompensable = kit::frame(this, QStringLiteral("fraCompensable"), QString(), new QVBoxLayout);
    grdCompensable = new ListGrid(fraCompensable);
    grdCompensable->setObjectName(QStringLiteral("grdCompensable"));
    fraCompensable->layout()->addWidget(grdCompensable);
    layout->addWidget(fraCompensable, 1);

    auto* legend = new QHBoxLayout;
    const auto picture = [this](const QString& name, QStyle::StandardPixmap which) {
        QLabel* l = kit::label(this, QString(), name);
        l->setPixmap(style()->standardIcon(which).pixmap(16, 16));
        return l;
    };
    legend->addWidget(picture(QStringLiteral("imgCross"), QStyle::SP_DialogCancelButton));
    legend->addWidget(kit::label(this, QStringLiteral("Non Compensable")));
    legend->addWidget(picture(QStringLiteral("imgCheck"), QStyle::SP_DialogApplyButton));
    legend->addWidget(kit::label(this, QStringLiteral("Compensable")));
    legend->addStretch(1);
    legend->addWidget(kit::label(this, QStringLiteral("TOTAL OF NONCOMPENSABLE")));
    lblTOTAL = kit::label(this, QStringLiteral("0.00"), QStringLiteral("lblTOTAL"));
    legend->addWidget(lblTOTAL);
    legend->addSpacing(twips::toPixels(300));
    legend->addWidget(kit::label(this, QStringLiteral("TOTAL OF COMPENSABLE")));
    lblTotal1 = kit::label(this, QStringLiteral("0.00"), QStringLiteral("lblTotal1"));
    legend->addWidget(lblTotal1);
    layout->addLayout(legend);
    layout->addWidget(
        kit::label(this, QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item")));

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    layout->addWidget(pb1);

    cmdActivate = kit::button(this, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    cmdDx = kit::button(this, QStringLiteral("cmdDx"), QStringLiteral("IC&&D"));
    cmdUpdate = kit::button(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update Charges"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    kit::commandRow(layout, {cmdActivate, cmdDx, cmdUpdate, cmdExit});

    sbSlashing = new QStatusBar(this);
    sbSlashing->setObjectName(QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    sbInitials = kit::label(sbSlashing, QString(), QStringLiteral("sbInitials"));
    sbMode = kit::label(sbSlashing, QString(), QStringLiteral("sbMode"));
    sbSlashing->addWidget(kit::label(sbSlashing, QString()), 1);
    sbSlashing->addWidget(sbInitials);
    sbSlashing->addWidget(sbMode, 1);
    layout->addWidget(sbSlashing);

    kit::entryOrder({cmbSearch, grdCompensable, cmdActivate, cmdDx, cmdUpdate, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(12500), twips::toPixels(7500)));

    grdCompensable->installEventFilter(this);
    connect(grdCompensable, &ListGrid::rowDoubleClicked, this, [this] { grdCompensable_DblClick(); });
    connect(cmbSearch, qOverload<int>(&QComboBox::activated), this, &frmSlashing::cmbSearch_Click);
    connect(cmdActivate, &QPushButton::clicked, this, &frmSlashing::cmdActivate_Click);
    connect(cmdDx, &QPushButton::clicked, this, &frmSlashing::cmdDx_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmSlashing::cmdUpdate_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSlashing::cmdExit_Click);
}

bool frmSlashing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdCompensable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        grdCompensable_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

int frmSlashing::dataRows() const { return grdCompensable->Rows() - 1; }

QString frmSlashing::listUser() const { return sl::listUser(IsViewingOnly, PostedBy, employee()); }

computation::SlashingReceiver* frmSlashing::receiving() const {
    return dynamic_cast<computation::SlashingReceiver*>(receiver_.data());
}

void frmSlashing::loadScreen() {
    sbInitials->setText(CurrentUser().Initials());
    IsViewingOnly = false;
    PostedBy.clear();
    sbMode->setText(QStringLiteral("Saving Mode..."));
    fraActivate->setVisible(true);
    for (QPushButton* b : {cmdActivate, cmdExit}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    cmdDx->setVisible(false);
    cmdUpdate->setVisible(false);
    fraCompensable->setEnabled(false);
    cmbSearch->setEnabled(false);
    cmbSearch->setCurrentIndex(-1);
    pb1->setVisible(false);
    lblTOTAL->setText(QStringLiteral("0.00"));
    lblTotal1->setText(QStringLiteral("0.00"));
    try {
        bool computed = false;
        PostedBy = sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        switch (sl::openingOf(computed, PostedBy, employee())) {
            case sl::Opening::NotComputed:
                loadList();
                break;
            case sl::Opening::OwnComputation:
                sbMode->setText(QStringLiteral("Editing Mode..."));
                loadList();
                break;
            case sl::Opening::OthersPosting:
                if (ui::yesNo(QStringLiteral("Items already been post by ") + modLookup::GetUserName(PostedBy) +
                                  QStringLiteral(". Do you want to view?"),
                              QStringLiteral("Notice"), ui::Icon::Question)) {
                    sbMode->setText(QStringLiteral("Viewing Mode"));
                    IsViewingOnly = true;
                    loadList();
                    cmdActivate->setEnabled(false);
                    cmdActivate->setVisible(false);
                    cmdExit->setEnabled(true);
                    fraCompensable->setEnabled(true);
                    cmbSearch->setEnabled(true);
                    fraActivate->setVisible(false);
                } else {
                    loadList();
                    // the opener cannot save over another user's posting
                    if (computation::SlashingReceiver* receiver = receiving())
                        receiver->setSlashingCommand(computation::SlashingReceiver::Command::Save, false);
                }
                break;
        }
        IsUntouched = true;
        pb1->setMinimum(0);
        pb1->setMaximum(std::max(1, dataRows()));
        pb1->setValue(0);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmSlashing::loadList() {
    InitCompensableGrid();
    LoadCompensableGrid();
    ShowCompensableMarks();
    if (HasItemRows) ComputeSlashingTotals();
}

void frmSlashing::InitCompensableGrid() {
    grdCompensable->setCols(kColumns);
    for (int c = 0; c < kColumns; ++c) grdCompensable->setColWidthTwips(c, kWidths[c]);
}

void frmSlashing::bindList(const QString& procedure, const QVariantList& args) {
    const db::Recordset rs = db::shared().call(procedure, args);
    grdCompensable->bind(rs);
    for (int c = 0; c < kColumns; ++c) grdCompensable->setColWidthTwips(c, kWidths[c]);
    grdCompensable->setEnabled(!rs.isEmpty());
}

void frmSlashing::LoadCompensableGrid() {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_GetCompensable"), {IdNum.trimmed(), listUser()});
    HasItemRows = !rs.isEmpty();
    if (HasItemRows) {
        grdCompensable->setEnabled(true);
        grdCompensable->bind(rs);
    } else {
        grdCompensable->Clear();
        grdCompensable->setRows(2);
    }
    for (int c = 0; c < kColumns; ++c) grdCompensable->setColWidthTwips(c, kWidths[c]);
}

void frmSlashing::LoadSavedCompensable() {
    bindList(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {IdNum.trimmed(), listUser()});
}

void frmSlashing::ShowCompensableMarks() {
    const bool hasRows = sl::hasWorkRows(db::shared(), IdNum.trimmed(), listUser());
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    grdCompensable->setRedraw(false);
    grdCompensable->setColumnPicture(sl::Mark, style()->standardIcon(QStyle::SP_DialogApplyButton));
    for (int r = 1; r <= dataRows(); ++r)
        if (hasRows && grdCompensable->TextMatrix(r, sl::Tag) == QLatin1String("1"))
            grdCompensable->setCellPicture(r, sl::Mark, cross);
    grdCompensable->setRedraw(true);
}

void frmSlashing::ComputeSlashingTotals() {
    const sl::Totals t = sl::totals(ListCells(grdCompensable), dataRows());
    lblTOTAL->setText(sl::totalText(t.nonCompensable));
    lblTotal1->setText(sl::totalText(t.compensable));
}

void frmSlashing::reloadSaved() {
    InitCompensableGrid();
    LoadSavedCompensable();
    ShowCompensableMarks();
    ComputeSlashingTotals();
    sl::rebuildCompensable(db::shared(), IdNum.trimmed(), employee());
}

void frmSlashing::cmdActivate_Click() {
    try {
        if (!HasItemRows) {
            // an empty list is only loaded again; a later ACTIVATE tries once more
            InitCompensableGrid();
            LoadCompensableGrid();
            ShowCompensableMarks();
            return;
        }
        {
            ui::Busy busy;
            sl::CopyContext context{IdNum.trimmed(), CaseType, MedType, employee()};
            context.currentUserOnly = true;
            sl::copyItems(db::shared(), ListCells(grdCompensable), dataRows(), context,
                          [this](int r) { pb1->setValue(std::min(r, pb1->maximum())); });
        }
        reloadSaved();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    fraActivate->setVisible(false);
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
    cmdDx->setVisible(true);
    cmdUpdate->setVisible(g().isAllowUpdateSlashingCharges);
}

void frmSlashing::grdCompensable_DblClick() {
    if (IsViewingOnly) {
        ui::msg(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::Icon::None,
                QStringLiteral("Slashing Message"));
        return;
    }
    const int r = grdCompensable->Row();
    if (r >= 1 && r <= dataRows()) {
        ListCells cells(grdCompensable);
        ui::Busy busy;
        const sl::Toggle toggled = sl::toggle(cells, r, false);
        if (toggled == sl::Toggle::NotTaggable) {
            ui::msg(QStringLiteral("This item is Viewing only!"), ui::Icon::None, QString());
        } else {
            const bool tagged = toggled == sl::Toggle::NonCompensable;
            try {
                sl::saveUserTag(db::shared(), IdNum.trimmed(), employee(), cells, r);
                grdCompensable->setCellPicture(r, sl::Mark,
                                               tagged ? style()->standardIcon(QStyle::SP_DialogCancelButton) : QIcon());
            } catch (const std::exception& e) {
                // nothing was saved: the row keeps its tag
                cells.setText(r, sl::Tag, tagged ? QStringLiteral("0") : QStringLiteral("1"));
                ui::showError(e);
            }
            ComputeSlashingTotals();
            grdCompensable->setRow(r);
        }
    }
    IsUntouched = false;
}

void frmSlashing::cmbSearch_Click(int index) {
    if (index < 0) return;
    try {
        bindList(QStringLiteral("Medicare..Medic_GetSearchCompensable"),
                 {IdNum.trimmed(), listUser(), sl::searchKind(index)});
        ShowCompensableMarks();
        ComputeSlashingTotals();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmSlashing::cmdUpdate_Click() {
    if (!revalidation::approve(QStringLiteral("Update Charges"), IdNum)) return;
    ui::screens().open(QStringLiteral("frmOverMedicationNew"),
                       {{QStringLiteral("UserID"), listUser()}, {QStringLiteral("IdNum"), IdNum}});
    try {
        reloadSaved();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmSlashing::cmdDx_Click() {
    ui::screens().open(QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), IdNum}});
}

void frmSlashing::cmdExit_Click() {
    if (computation::SlashingReceiver* receiver = receiving()) {
        if (IsViewingOnly) {
            receiver->lockAfterSlashingView();
        } else {
            sl::writeTotals(receiver->slashingCells(), PatientType == QLatin1String("INPATIENT"));
            receiver->clearSlashingRefresh();
        }
    }
    unload();
}
