// The report catalogue of the viewer: one case per report number, in the case pattern.
#pragma once

class frmView;

namespace printing::cases {

/// Report 1, the statement of account of one claim ("Charges.rpt" with "ChargesSummary.rpt").
void Report1(frmView& v);

}  // namespace printing::cases
