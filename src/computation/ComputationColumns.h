// The columns the computation screens' boxes and grid columns are written to.
#pragma once

class QWidget;

namespace computation {

/// Gives each box and grid column of the computation screen `screen` (by its object name) the width of the
/// column it is written to, through comp::fields::limit; every other box is listed as feeding none.
/// Called once, at the end of each computation screen's constructor.
void limitColumns(QWidget* screen);

}  // namespace computation
