// Helpers of the search dialogs: the key rules of their search boxes and the fixed first column
// of the grids bound to a result.
#pragma once

#include "Recordset.h"

class QLineEdit;

namespace dialogsupport {

enum class Apostrophe { Keep, Blank, Drop };

/// Typed letters become capitals as they are typed (one change of the text per key), and an
/// apostrophe is kept, turned into a blank or dropped.
void searchBoxKeys(QLineEdit* box, Apostrophe rule);

/// The result with an empty first column in front, for the grids whose column 0 is a fixed,
/// narrow column and whose data start at column 1.
db::Recordset withFixedColumn(const db::Recordset& rs);

}  // namespace dialogsupport
