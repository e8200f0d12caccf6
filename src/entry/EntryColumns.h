// The columns the entry screens' boxes and grid columns are written to.
#pragma once

class QWidget;

namespace entry {

/// Gives each box and grid column of the entry screen `screen` (by its object name) the width of the
/// column it is written to, through comp::fields::limit; every other box is listed as feeding none.
/// Called once, at the end of each entry screen's constructor.
void limitColumns(QWidget* screen);

}  // namespace entry
