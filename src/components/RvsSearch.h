// The relative value scale search window.
#pragma once

#include "Library.h"

namespace comp {

/// The relative value scale search window ("frmRVSLookup") of the first schedule's screens.
class RvsSearch : public Library {
public:
    /// Shows the search; SelectedRVSCode and SelectedRVSPoints then give the code picked and its units
    /// (the older units, else the new ones). A cancelled search leaves them empty and 0.
    void SearchRVS();
    QString SelectedRVSCode() const { return code_; }
    double SelectedRVSPoints() const { return points_; }

private:
    QString code_;
    double points_ = 0;
};

}  // namespace comp
