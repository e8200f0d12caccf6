// What the files of the computation screen (frmMedComputationACR*.cpp) share: the grid seen by the
// computation core, the slot's package-id text, the no-case-rate caption and the label pattern.
#pragma once

#include "CaseRateCore.h"
#include "Components.h"
#include "GridEntry.h"

#include <QComboBox>
#include <QString>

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

}  // namespace computation::screen
