// frmSlashingNew: the slashing screen of the claims section (setting SlashingForm "2") and of the
// pharmacy. The list, its marks and totals, activation, tagging, search, Update and Print Charges, and
// Close with the hand-back to the opener (computation::SlashingReceiver).
#include "frmSlashingNew.h"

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

const QColor kNonCompensable(192, 255, 192);

/// The item list seen by the slashing core.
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

frmSlashingNew::frmSlashingNew(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSlashingNew"));
    setWindowTitle(QStringLiteral("Slashing of Items"));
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

    cmdActivate = kit::button(this, QStringLiteral("cmdActivate"), QStringLiteral("Activate"));
    cmdUpdate = kit::button(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update Charges"));
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print Charges"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    kit::commandRow(layout, {cmdActivate, cmdUpdate, cmdPrint, cmdExit});

    sbSlashing = new QStatusBar(this);
    sbSlashing->setObjectName(QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    sbInitials = kit::label(sbSlashing, QString(), QStringLiteral("sbInitials"));
    sbMode = kit::label(sbSlashing, QString(), QStringLiteral("sbMode"));
    sbSlashing->addWidget(kit::label(sbSlashing, QString()), 1);
    sbSlashing->addWidget(sbInitials);
    sbSlashing->addWidget(sbMode, 1);
    layout->addWidget(sbSlashing);

    kit::entryOrder({cmbSearch, grdCompensable, cmdActivate, cmdUpdate, cmdPrint, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11500), twips::toPixels(7500)));

    grdCompensable->installEventFilter(this);
    connect(grdCompensable, &ListGrid::rowDoubleClicked, this, [this] { grdCompensable_DblClick(); });
    connect(cmbSearch, qOverload<int>(&QComboBox::activated), this, &frmSlashingNew::cmbSearch_Click);
    connect(cmdActivate, &QPushButton::clicked, this, &frmSlashingNew::cmdActivate_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmSlashingNew::cmdUpdate_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSlashingNew::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSlashingNew::cmdExit_Click);
}

bool frmSlashingNew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdCompensable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        grdCompensable_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

int frmSlashingNew::dataRows() const { return grdCompensable->Rows() - 1; }

QString frmSlashingNew::listUser() const { return sl::listUser(IsViewingOnly, PostedBy, employee()); }

computation::SlashingReceiver* frmSlashingNew::receiving() const {
    return dynamic_cast<computation::SlashingReceiver*>(receiver_.data());
}

bool frmSlashingNew::inPatient() const { return PatientType == QLatin1String("INPATIENT"); }

void frmSlashingNew::loadScreen() {
    // the screen's state at every opening
    sbInitials->setText(CurrentUser().Initials());
    IsViewingOnly = false;
    PostedBy.clear();
    sbMode->setText(QStringLiteral("Saving Mode..."));
    fraActivate->setVisible(true);
    for (QPushButton* b : {cmdActivate, cmdUpdate, cmdPrint, cmdExit}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    fraCompensable->setEnabled(false);
    cmbSearch->setEnabled(false);
    cmbSearch->setCurrentIndex(-1);
    pb1->setVisible(false);
    lblTOTAL->setText(QStringLiteral("0.00"));
    lblTotal1->setText(QStringLiteral("0.00"));
    try {
        bool computed = false;
        PostedBy = sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        bool viewing = false;
        switch (sl::openingOf(computed, PostedBy, employee())) {
            case sl::Opening::NotComputed:
                InitCompensableGrid();
                LoadCompensableGrid();
                ShowCompensableMarks();
                HideOtherDepartmentRows();
                ComputeSlashingTotals();
                break;
            case sl::Opening::OwnComputation:
                sbMode->setText(QStringLiteral("Editing Mode..."));
                InitCompensableGrid();
                LoadCompensableGrid();
                ShowCompensableMarks();
                ComputeSlashingTotals();
                break;
            case sl::Opening::OthersPosting:
                viewing = ui::yesNo(QStringLiteral("Items already been post by ") + modLookup::GetUserName(PostedBy) +
                                        QStringLiteral(". Do you want to view?"),
                                    QStringLiteral("Notice"), ui::Icon::Question);
                if (viewing) {
                    sbMode->setText(QStringLiteral("Viewing Mode"));
                    IsViewingOnly = true;
                }
                InitCompensableGrid();
                LoadCompensableGrid();
                ShowCompensableMarks();
                if (!viewing) HideOtherDepartmentRows();
                ComputeSlashingTotals();
                break;
        }
        IsUntouched = true;
        if (viewing) {
            cmdActivate->setEnabled(false);
            cmdActivate->setVisible(false);
            cmdExit->setEnabled(true);
            fraCompensable->setEnabled(true);
            cmbSearch->setEnabled(true);
            fraActivate->setVisible(false);
        } else {
            pb1->setMinimum(0);
            pb1->setMaximum(std::max(1, dataRows()));
            pb1->setValue(0);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    Refreshed = false;
}

void frmSlashingNew::InitCompensableGrid() {
    grdCompensable->setCols(sl::kItemColumns);
    for (int c = 0; c < sl::kItemColumns; ++c) grdCompensable->setColWidthTwips(c, sl::columnWidth(c));
}

void frmSlashingNew::bindList(const QString& procedure, const QVariantList& args) {
    const db::Recordset rs = db::shared().call(procedure, args);
    grdCompensable->bind(rs);
    // the grid's hidden columns stay hidden whatever the binding resets
    for (int c = 0; c < sl::kItemColumns; ++c) grdCompensable->setColWidthTwips(c, sl::columnWidth(c));
    grdCompensable->setEnabled(!rs.isEmpty());
}

void frmSlashingNew::LoadCompensableGrid() {
    const QString key = IdNum.trimmed();
    if (Refreshed && (Department == sl::kBilling || Department == sl::kPharmacy))
        bindList(QStringLiteral("Medicare..Medic_GetNewCompensable"),
                 {key, Department == sl::kBilling ? QStringLiteral("1") : QStringLiteral("2")});
    else
        bindList(QStringLiteral("Medicare..Medic_GetCompensableNew"), {key});
}

void frmSlashingNew::LoadSavedCompensable() {
    bindList(QStringLiteral("Medicare..Medic_GetLoadCompensable"), {IdNum.trimmed()});
}

void frmSlashingNew::ShowCompensableMarks() {
    // the list user's work rows are the same for every row of one pass
    const bool hasRows = sl::hasWorkRows(db::shared(), IdNum.trimmed(), listUser());
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    const QIcon check = style()->standardIcon(QStyle::SP_DialogApplyButton);
    ListCells cells(grdCompensable);
    grdCompensable->setRedraw(false);
    // the list was bound afresh (no row has colours or a picture of its own): every row shows the
    // column's check mark on white, and a tagged row gets the cross on light green
    grdCompensable->setColumnPicture(sl::Mark, check);
    for (int r = 1; r <= dataRows(); ++r) {
        if (!hasRows || cells.text(r, sl::Tag) != QLatin1String("1")) continue;
        grdCompensable->setCellPicture(r, sl::Mark, cross);
        grdCompensable->setRowColors(r, QColor(), kNonCompensable);
        grdCompensable->setCellBackColor(r, sl::Mark, QColor());
    }
    grdCompensable->setRedraw(true);
}

void frmSlashingNew::ComputeSlashingTotals() {
    const sl::Totals t = sl::totals(ListCells(grdCompensable), dataRows());
    lblTOTAL->setText(sl::totalText(t.nonCompensable));
    lblTotal1->setText(sl::totalText(t.compensable));
}

void frmSlashingNew::HideOtherDepartmentRows() {
    if (IsViewingOnly) return;
    grdCompensable->setRedraw(false);
    for (int r = 1; r <= dataRows(); ++r)
        if (sl::hiddenFor(Department, grdCompensable->TextMatrix(r, sl::Location)))
            grdCompensable->setRowHeightTwips(r, 0);
    grdCompensable->setRedraw(true);
}

void frmSlashingNew::ShowPrint() {
    cmdPrint->setVisible(Department == sl::kPharmacy);
    cmdUpdate->setVisible(true);
}

void frmSlashingNew::reloadSaved() {
    InitCompensableGrid();
    LoadSavedCompensable();
    ShowCompensableMarks();
    HideOtherDepartmentRows();
    ComputeSlashingTotals();
    ShowPrint();
    sl::rebuild(db::shared(), IdNum.trimmed());
}

void frmSlashingNew::cmdActivate_Click() {
    fraActivate->setVisible(false);
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    pb1->setVisible(true);
    try {
        {
            ui::Busy busy;
            const sl::CopyContext context{IdNum.trimmed(), CaseType, MedType, employee()};
            sl::copyItems(db::shared(), ListCells(grdCompensable), dataRows(), context,
                          [this](int r) { pb1->setValue(std::min(r, pb1->maximum())); });
        }
        bool computed = false;
        sl::postedBy(db::shared(), IdNum.trimmed(), &computed);
        if (!computed && !modLookup::HasDumpCompensable(IdNum)) AutoComputation();
        reloadSaved();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    pb1->setVisible(false);
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
}

void frmSlashingNew::AutoComputation() {
    if (!sl::hasDumpCharges(db::shared(), IdNum.trimmed(), employee())) return;
    // each row's position in turn; a position done once gives the same cells again
    QStringList done;
    for (int r = 1; r <= dataRows(); ++r) {
        grdCompensable->setRow(r);
        const QString position = grdCompensable->TextMatrix(r, sl::Position);
        if (done.contains(position)) continue;
        done << position;
        ComputeDumpChargeTotals(position);
    }
}

void frmSlashingNew::ComputeDumpChargeTotals(const QString& position) {
    const Money amount = sl::dumpChargeTotal(db::shared(), IdNum.trimmed(), position);
    computation::SlashingReceiver* receiver = receiving();
    if (!receiver) return;  // no computation screen opened this one: nothing to write into
    sl::writeDumpChargeTotal(receiver->slashingCells(), inPatient(), position, amount);
    receiver->refreshSlashingCells();
}

void frmSlashingNew::grdCompensable_DblClick() {
    if (IsViewingOnly) {
        ui::msg(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::Icon::None,
                QStringLiteral("Slashing Message"));
        return;
    }
    const int r = grdCompensable->Row();
    if (r >= 1 && r <= dataRows()) {
        ListCells cells(grdCompensable);
        grdCompensable->setRedraw(false);
        ui::Busy busy;
        const sl::Toggle toggled = sl::toggle(cells, r, false);
        if (toggled == sl::Toggle::NotTaggable) {
            ui::msg(QStringLiteral("This item is Viewing only!"), ui::Icon::None, QString());
        } else {
            const bool tagged = toggled == sl::Toggle::NonCompensable;
            try {
                sl::saveTag(db::shared(), IdNum.trimmed(), cells, r);
                // the cross on light green, or the column's check mark on white
                grdCompensable->setCellPicture(r, sl::Mark,
                                               tagged ? style()->standardIcon(QStyle::SP_DialogCancelButton) : QIcon());
                grdCompensable->setRowColors(r, QColor(), tagged ? kNonCompensable : QColor(Qt::white));
                grdCompensable->setCellBackColor(r, sl::Mark, QColor());
                if (Department != sl::kPharmacy) ComputeDumpChargeTotals(cells.text(r, sl::Position));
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
    IsUntouched = false;
}

void frmSlashingNew::cmbSearch_Click(int index) {
    if (index < 0) return;
    if (!sl::searchAllowed(Department, index)) {
        ui::msg(QStringLiteral("Sorry you cannot search this option!"), ui::Icon::Information, QString());
        return;
    }
    try {
        bindList(QStringLiteral("Medicare..Medic_GetSearchCompensable"),
                 {IdNum.trimmed(), listUser(), sl::searchKind(index)});
        ShowCompensableMarks();
        ComputeSlashingTotals();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmSlashingNew::cmdUpdate_Click() {
    if (!revalidation::approve(QStringLiteral("Update Charges"))) return;
    ui::screens().open(QStringLiteral("frmOverMedication"),
                       {{QStringLiteral("Department"), Department}, {QStringLiteral("IdNum"), IdNum}});
    try {
        reloadSaved();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmSlashingNew::cmdPrint_Click() {
    ui::screens().open(QStringLiteral("frmView"),
                       {{QStringLiteral("WhatReport"), 60}, {QStringLiteral("IdNum"), IdNum}});
}

void frmSlashingNew::cmdExit_Click() {
    computation::SlashingReceiver* receiver = receiving();
    if (Department != sl::kPharmacy && receiver) {
        if (IsViewingOnly) {
            receiver->lockAfterSlashingView();
        } else {
            sl::writeTotals(receiver->slashingCells(), inPatient());
            receiver->clearSlashingRefresh();
        }
    }
    unload();
}
