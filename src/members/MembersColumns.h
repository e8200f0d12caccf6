// The columns the member-record screens' boxes are written to.
#pragma once

class QWidget;

namespace members {

/// Gives each box of a member-record screen (by its object name) the width of the column it is
/// written to, through comp::fields::limit; every other box is listed as feeding none. Called once,
/// at the end of each screen's constructor.
void limitColumns(QWidget* screen);

/// The most characters the other-hospital grid's cell editor takes in a grid column: the width of the
/// confinement table's column the cell is saved to (15 for an amount; no limit for a text column).
int otherHospitalCellLimit(int gridColumn);

}  // namespace members
