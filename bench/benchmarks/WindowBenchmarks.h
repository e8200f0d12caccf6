// The windows of the main menu that read their whole content as they open: the rights editor, the reports
// and logbooks window, the relative value scale, the charge-item classification under Auto Search.
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programRights();
Timed floorRights();
Timed programReportList();
Timed floorReportList();
Timed programRelativeValueScale();
Timed floorRelativeValueScale();
Timed programClassification();
Timed floorClassification();

}  // namespace bench
