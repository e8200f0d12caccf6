// A claim's clinical forms.
#include "ClinicalFormsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::clinical {}  // namespace database::clinical
