// Registration of the case-rate computation screens.
#include "ComputationScreens.h"

#include "ScreenHost.h"
#include "frmMedComputationACR.h"

namespace computation {

void registerScreens() {
    ui::screens().registerScreen(QStringLiteral("frmMedComputationACR"), [] { return new frmMedComputationACR; });
}

}  // namespace computation
