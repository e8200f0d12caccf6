// The column tables of the transmittal screens: which box goes to which column. Search boxes feed
// none; a key or number typed to find a claim or a transmittal takes the width of its column.
#include "TransmittalColumns.h"

#include "FieldLimits.h"

#include <QWidget>

namespace transmittal {

void limitColumns(QWidget* screen) {
    using comp::fields::limit;
    const QString name = screen->objectName();
    const char* patient = "Medicare.tbMedPatient";
    if (name == QLatin1String("frmCancellation"))
        limit(screen, {{"txtSearch"}, {"txtRemarks", "Medicare.tbMedForm1", "CancelledRemarks"}});
    if (name == QLatin1String("frmDeferredClaims"))
        limit(screen, {{"txtRTHReason", patient, "RTHReason"}, {"txtRTHRemarks", patient, "RTHRemarks"}});
    // the dates typed as text go to date columns
    if (name == QLatin1String("frmDenied"))
        limit(screen, {{"dtDenied", patient, "DateDenied"},
                       {"txtReasonForDenial", patient, "ReasonDenied"},
                       {"dtAppeal", patient, "DateAppealMain"},
                       {"dtApproved", patient, "DateApproved"},
                       {"dtDeniedMan", patient, "DateDeniedMain"},
                       {"txtReasonDenied", patient, "ReasonDeniedMain"},
                       {"dtRTHDate", patient, "RTHDate"},
                       {"txtRTHRemarks", patient, "RTHRemarks"}});
    if (name == QLatin1String("frmForTransmittal")) limit(screen, {{"txtSearch"}});
    if (name == QLatin1String("frmTransmittalNumEntry"))
        limit(screen, {{"txtTransmittalNum", "Medicare.tbMedTransmittal", "TransmittalNum"}});
    if (name == QLatin1String("frmTransmittalReport") || name == QLatin1String("frmTransmittalTBDots"))
        limit(screen, {{"txtAdmNum", patient, "IDNum"}});
    if (name == QLatin1String("frmViewTransmittal")) limit(screen, {{"txtSearch"}, {"txtSearch2"}, {"txtSearch3"}});
}

}  // namespace transmittal
