// The column tables of the computation screens: which box or grid column goes to which column.
// Amounts, counts and days go to number columns and take no width; boxes that only show or look up
// are listed as feeding none.
#include "ComputationColumns.h"

#include "FieldLimits.h"

#include <QWidget>

namespace computation {

namespace {

using comp::fields::Column;

// The in-patient and out-patient computation.
QList<Column> computationColumns() {
    return {{"txtDays"},
            {"txtConsumed"},
            {"txtAvailable"},
            {"txtCM", "Medicare.tbMedCM", "CMNumber"},
            {"txtIcdCode1", "Medicare.tbMedActual", "FirstICDRVS"},
            {"txtIcdCode2", "Medicare.tbMedActual", "SecondICDRVS"},
            {"txtTotalActualPF"},
            {"txtPFpackage"},
            {"txtHBPS"},
            {"geCompute"},
            {"geCompute_Package"},
            {"geDoctor", 0, "Medicare.tbMedActualDoctor", "DoctorID", "doctor's code"},
            {"geDoctor", 6, "Medicare.tbMedActualDoctor", "DocType", "doctor's type"}};
}

}  // namespace

void limitColumns(QWidget* screen) {
    const QString name = screen->objectName();
    if (name == QLatin1String("frmMedComputationACR") || name == QLatin1String("frmMedComputationOPACR"))
        comp::fields::limit(screen, computationColumns());
    // the claim's key, the old suffix, the search text and a count of repetitions
    if (name == QLatin1String("frmLookUp"))
        comp::fields::limit(screen, {{"txtID"}, {"txtOld"}, {"txtSearch"}, {"txtRepitition"}});
    if (name == QLatin1String("frmRecompute"))
        comp::fields::limit(screen, {{"txtIdnum", "Medicare.tbMedPatient", "IDNum"},
                                     {"txtAdmissionNum"},
                                     {"txtLastName"},
                                     {"txtFirstName"},
                                     {"txtMiddleName"}});
    // amounts typed over their grids
    if (name == QLatin1String("frmManualComputation")) comp::fields::limit(screen, {{"txtPHICAmount"}});
    if (name == QLatin1String("frmPHICAmountNew")) comp::fields::limit(screen, {{"txtEntry"}});
    // a search text of the compensable-medicines checklist
    if (name == QLatin1String("frmVwCompenseMed")) comp::fields::limit(screen, {{"txtSearch"}});
    // allowed quantities and amounts typed over the over-medication grid
    if (name == QLatin1String("frmOverMedication") || name == QLatin1String("frmOverMedicationNew"))
        comp::fields::limit(screen, {{"txtEntry"}});
}

}  // namespace computation
