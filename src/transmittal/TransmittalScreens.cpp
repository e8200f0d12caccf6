// Registration of the transmittal screens.
#include "TransmittalScreens.h"

#include "ScreenHost.h"
#include "frmXML.h"

namespace transmittal {

void registerScreens() {
    ui::screens().registerScreen(QStringLiteral("frmXML"), [] { return new frmXML; });
}

}  // namespace transmittal
