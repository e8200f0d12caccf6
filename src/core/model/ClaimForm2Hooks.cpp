// Claim Form 2 printing procedures and values, one of each for the run.
#include "ClaimForm2Hooks.h"

#include "AppSettings.h"

namespace core {

ClaimForm2Printing& claimForm2Printing() {
    static ClaimForm2Printing p;
    return p;
}

ClaimForm2Values& claimForm2Values() {
    static ClaimForm2Values v;
    return v;
}

namespace {
const QString kTrackingKey = QStringLiteral("MEDICARE/printTrackingNumberForm2");
}

void setPrintTrackingNumberForm2(bool on) {
    appSettings().setValue(kTrackingKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    appSettings().sync();
}

bool printTrackingNumberForm2() {
    return appSettings().value(kTrackingKey, QStringLiteral("0")).toString().trimmed().toDouble() != 0;
}

}  // namespace core
