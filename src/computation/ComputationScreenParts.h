// What the files of the computation screen (frmMedComputationACR*.cpp) share: the grid seen by the
// computation core, the slot's package-id text, the no-case-rate caption and the label pattern.
#pragma once

#include "CaseRateCore.h"
#include "Components.h"
#include "GridEntry.h"
#include "SlashingReceiver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QString>

#include <memory>

namespace computation::screen {

inline const QString kNone = QStringLiteral("NONE");
inline const QString kLabelPattern = QStringLiteral("###,###,##0.00");

inline QString employee() { return CurrentUser().EmployeeCode(); }

/// The package id of a slot: the combo's edit text.
inline QString packageText(const QComboBox* c) { return c->currentText(); }
inline void setPackageText(QComboBox* c, const QString& t) { c->setEditText(t); }

/// The grid-entry control seen by the computation core.
class GridCells : public CellTable {
public:
    explicit GridCells(GridEntry* g) : g_(g) {}
    QString text(int row, int col) const override { return g_->CellText(row, col); }
    void setText(int row, int col, const QString& t) override { g_->setCellText(row, col, t); }

private:
    GridEntry* g_;
};

/// A computation screen's controls as the slashing screens reach them: the computation grid, the refresh
/// box and the Save, Distribute and Part 3 and 4 commands. The screen binds them once they are built;
/// the slashing screens reach them through the SlashingReceiver interface alone.
class SlashingControls : public SlashingReceiver {
protected:
    void bindSlashingControls(GridEntry* grid, QCheckBox* refresh, QPushButton* save, QPushButton* distribute,
                              QPushButton* part34) {
        grid_ = grid;
        cells_ = std::make_unique<GridCells>(grid);
        refresh_ = refresh;
        save_ = save;
        distribute_ = distribute;
        part34_ = part34;
    }

private:
    CellTable& slashingCells() override { return *cells_; }
    void refreshSlashingCells() override { grid_->RefreshGrid(); }
    // the box's handler acts only when it becomes ticked: clearing it asks nothing
    void clearSlashingRefresh() override { refresh_->setChecked(false); }
    void lockAfterSlashingView() override {
        for (QPushButton* b : {save_, distribute_, part34_}) b->setEnabled(false);
    }
    void setSlashingCommand(Command which, bool enabled) override {
        (which == Command::Save ? save_ : part34_)->setEnabled(enabled);
    }

    GridEntry* grid_ = nullptr;
    std::unique_ptr<GridCells> cells_;
    QCheckBox* refresh_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* distribute_ = nullptr;
    QPushButton* part34_ = nullptr;
};

}  // namespace computation::screen
