// The columns the transmittal screens' boxes and grid columns are written to.
#pragma once

class QWidget;

namespace transmittal {

/// Gives each box and grid column of the transmittal screen `screen` (by its object name) the width of the
/// column it is written to, through comp::fields::limit; every other box is listed as feeding none.
/// Called once, at the end of each transmittal screen's constructor.
void limitColumns(QWidget* screen);

}  // namespace transmittal
