// A list grid seen by the computation cores (the slashing list, the over-medication rows, the
// compensable-medicines checklist).
#pragma once

#include "CaseRateCore.h"
#include "ListGrid.h"

namespace computation {

/// The cells of a list grid in its own numbering (row 0 the headings).
class ListGridCells : public CellTable {
public:
    explicit ListGridCells(ListGrid* g) : g_(g) {}
    QString text(int row, int col) const override { return g_->TextMatrix(row, col); }
    void setText(int row, int col, const QString& t) override { g_->setTextMatrix(row, col, t); }

private:
    ListGrid* g_;
};

}  // namespace computation
