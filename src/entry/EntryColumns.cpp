// The column tables of the entry screens: which box or grid column goes to which column. A box's
// own lower maximum (the member's zip code, the doctor's code) stays; the table only keeps a box from
// taking more than its column holds.
#include "EntryColumns.h"

#include "FieldLimits.h"

#include <QWidget>

namespace entry {

namespace {

using comp::fields::Column;

QList<Column> frmEntryACRColumns() {
    const char* patient = "Medicare.tbMedPatient";
    const char* member = "Medicare.tbMedMember";
    const char* employer = "Medicare.tbMedEmployer";
    const char* confinement = "Medicare.tbMedConfinementInfo";
    const char* doctors = "Medicare.tbMedDoctors";
    const char* diagnosis = "Medicare.tbMedDiagnosis";
    QList<Column> t{
        // the patient
        {"txtPatInfo0", patient, "IDNum"},
        {"txtPatInfo1", patient, "HospNum"},
        {"txtPatInfo2", patient, "LastName"},
        {"txtPatInfo3", patient, "Street"},
        {"txtPatInfo4", patient, "Barangay"},
        {"txtPatInfo5", patient, "ZipCode"},
        {"txtPatInfo6"},  // the zip code's place, shown
        {"txtPatInfo7", patient, "Age"},
        {"txtPatInfo8", patient, "FirstName"},
        {"txtPatInfo9", patient, "MiddleName"},
        {"txtPatInfo10", "Patient_Data.tbMaster", "Own_PHICMemberNumber"},
        {"txtDays", patient, "PatientDays"},
        {"txtPF"},  // the professional fees' total, shown
        // the member and the employer
        {"txtMemNumber", member, "MemberNumber"},
        {"txtMember0", member, "LastName"},
        {"txtMember1", member, "HouseStreet"},
        {"txtMember2", member, "Barangay"},
        {"txtMember3", member, "ZipCode"},
        {"txtMember4"},  // the zip code's place, shown
        {"txtMember5", employer, "Name"},
        {"txtMember6", employer, "Address"},
        {"txtMember7", member, "FirstName"},
        {"txtMember8", member, "MiddleName"},
        {"txtBday"},  // the birth date as text, hidden
        {"txtEmplrNumber", employer, "EmployerNum"},
        // referral and member type
        {"txtReferredHCIName", confinement, "ReferredByHCIName"},
        {"txtReferredIHCPAccreCode", confinement, "pReferredIHCPAccreCode"},
        {"txtReferringHCI", confinement, "NameOfReferralHCI"},
        {"txtReferringHCIAddress", confinement, "ReferralAddress"},
        {"txtReferralReason", confinement, "ReferralReason"},
        {"txtMedCode", "Patient_Data.tbPatient", "MedicareType"},
        {"txtMedDescription"},  // the member type's description, shown
        // diagnosis and case rates
        {"txtAdmDx", patient, "AdmDiagnosis"},
        {"txtICDFirst", patient, "FirstICDRVS"},
        {"txtICDFirstAdd", patient, "FirstICDRVSAddOn"},
        {"txtICDSecond", patient, "SecondICDRVS"},
        {"txtICDSeconAdd", patient, "SecondICDRVSAddOn"},
        {"txtIllnessCode", patient, "IllnessCode"},
        {"txtRVS", patient, "RVS"},
        {"geDx", 1, diagnosis, "Diagnosis", "final diagnosis"},
        {"geDx", 2, diagnosis, "ICDCode", "ICD-10 code"},
        {"geDx", 3, diagnosis, "RVSCode", "RVS code"},
        {"geDx", 4, diagnosis, "RelatedOperation", "related procedures"},
        {"geDx", 5, diagnosis, "DateOfOperation", "date of operation"},
        {"geDx2"},  // shown only
        // charges: amounts
        {"geCharges"},
        {"txtTotalDrugs", "Medicare.tbMedActual", "DrugsOutside"},
        {"txtTotalLab", "Medicare.tbMedActual", "LabOutside"},
        // special claims
        {"txtLaboratoryNumber", confinement, "LaboratoryNumber"},
        {"txtCataract0", confinement, "CataractPreAuth"},
        {"txtCataract1", confinement, "LeftEyeIOLStickerNumber"},
        {"txtCataract2", confinement, "RightEyeIOLStickerNumber"},
        {"txtZBenefit", confinement, "ZBPCode"},
        {"txtNTPCardNo", confinement, "NTPCardNo"},
        {"txtFilterCardNo", confinement, "NCPFilterCardNo"},
        {"txtNHSRegCardNo", confinement, "NewbornHearingScreeningRegistryCardNo"},
        // consent
        {"txtRelationshipDescription", patient, "AprRelDesc"},
        {"txtReasonforSigning", patient, "AprReasonDesc"},
        {"txtConsentARName", patient, "APRAuthRep"},
    };
    static const char* procedures[] = {"HemoProcedureDates",    "PDProcedureDates", "RLINACProcedureDates",
                                       "RCOBALTProcedureDates", "BTProcedureDates", "BrachyProcedureDates",
                                       "ChemoProcedureDates",   "SDProcedureDates", "IMRTProcedureDates"};
    static const char* procedureBoxes[] = {"txtProcedures0", "txtProcedures1", "txtProcedures2",
                                           "txtProcedures3", "txtProcedures4", "txtProcedures5",
                                           "txtProcedures6", "txtProcedures7", "txtProcedures8"};
    for (int i = 0; i < 9; ++i) t.append(Column(procedureBoxes[i], confinement, procedures[i]));
    // the doctors (both grids): code, name, services; the fees are amounts, the date a date
    for (const char* grid : {"geDoctors", "geDoctorsNew"}) {
        t.append(Column(grid, 1, doctors, "DocCode", "doctor's code"));
        t.append(Column(grid, 2, doctors, "DoctorName", "doctor's name"));
        t.append(Column(grid, 6, doctors, "ServicePerformed", "services performed"));
    }
    return t;
}

// The new-format screen: the boxes and grid columns it shares with the all-case-rates screen.
QList<Column> frmEntryColumns() {
    const char* patient = "Medicare.tbMedPatient";
    const char* member = "Medicare.tbMedMember";
    const char* employer = "Medicare.tbMedEmployer";
    const char* doctors = "Medicare.tbMedDoctors";
    const char* diagnosis = "Medicare.tbMedDiagnosis";
    return {
        {"txtPatInfo0", patient, "IDNum"},
        {"txtPatInfo1", patient, "HospNum"},
        {"txtPatInfo2", patient, "LastName"},
        {"txtPatInfo3", patient, "Street"},
        {"txtPatInfo4", patient, "Barangay"},
        {"txtPatInfo5", patient, "ZipCode"},
        {"txtPatInfo6"},  // the zip code's place, shown
        {"txtPatInfo7", patient, "Age"},
        {"txtPatInfo8", patient, "FirstName"},
        {"txtPatInfo9", patient, "MiddleName"},
        {"txtDays", patient, "PatientDays"},
        {"txtMemNumber", member, "MemberNumber"},
        {"txtMember0", member, "LastName"},
        {"txtMember1", member, "HouseStreet"},
        {"txtMember2", member, "Barangay"},
        {"txtMember3", member, "ZipCode"},
        {"txtMember4"},  // the zip code's place, shown
        {"txtMember5", employer, "Name"},
        {"txtMember6", employer, "Address"},
        {"txtMember7", member, "FirstName"},
        {"txtMember8", member, "MiddleName"},
        {"txtEmplrNumber", employer, "EmployerNum"},
        {"txtMedCode", "Patient_Data.tbPatient", "MedicareType"},
        {"txtMedDescription"},  // the member type's description, shown
        {"txtAdmDx", patient, "AdmDiagnosis"},
        {"txtIllnessCode", patient, "IllnessCode"},
        {"txtRVS", patient, "RVS"},
        {"geDx", 1, diagnosis, "Diagnosis", "final diagnosis"},
        {"geDx", 2, diagnosis, "ICDCode", "ICD-10 code"},
        {"geCharges"},  // amounts
        {"geDoctors", 1, doctors, "DocCode", "doctor's code"},
        {"geDoctors", 2, doctors, "DoctorName", "doctor's name"},
        {"geDoctors", 6, doctors, "ServicePerformed", "services performed"},
    };
}

// The direct-filing screen: the new-format screen's boxes and grid columns but the admitting type and
// the codes it does not have, and its own.
QList<Column> frmDirectColumns() {
    QList<Column> t = frmEntryColumns();
    const QStringList absent = {QStringLiteral("txtMedCode"), QStringLiteral("txtMedDescription"),
                                QStringLiteral("txtIllnessCode"), QStringLiteral("txtRVS")};
    t.removeIf([&absent](const Column& c) { return absent.contains(c.box); });
    // the waiver's fields go to the report only; the TB-DOTS details are not stored
    t << Column("txtAmount") << Column("txtORNumber") << Column("txtExtraPulmonary");
    return t;
}

// The doctors' working grid of the services screen: as the entry's doctors grids.
QList<Column> frmDoctorServicesColumns() {
    const char* doctors = "Medicare.tbMedDoctors";
    QList<Column> t{{"geDoctors1", 1, doctors, "DocCode", "doctor's code"},
                    {"geDoctors1", 2, doctors, "DoctorName", "doctor's name"},
                    {"geDoctors1", 6, doctors, "ServicePerformed", "services performed"}};
    // the date performed typed on each tab
    static const char* dates[] = {"txtDate0", "txtDate1", "txtDate2", "txtDate3", "txtDate4",
                                  "txtDate5", "txtDate6", "txtDate7", "txtDate8"};
    for (const char* box : dates) t.append(Column(box, doctors, "DatePerformed"));
    return t;
}

}  // namespace

void limitColumns(QWidget* screen) {
    const QString name = screen->objectName();
    if (name == QLatin1String("frmEntryACR")) comp::fields::limit(screen, frmEntryACRColumns());
    if (name == QLatin1String("frmEntry")) comp::fields::limit(screen, frmEntryColumns());
    // the old-format screen has the new-format screen's boxes and grid columns
    if (name == QLatin1String("frmOldEntry")) comp::fields::limit(screen, frmEntryColumns());
    if (name == QLatin1String("frmDirect")) comp::fields::limit(screen, frmDirectColumns());
    // the claim shown above the doctors' order; the order typed over the grid
    if (name == QLatin1String("frmDoctorType"))
        comp::fields::limit(screen, {{"txtPatientName"},
                                     {"txtIDNum"},
                                     {"txtAdmDate"},
                                     {"txtDcrDate"},
                                     {"txtEntry", "Medicare.tbMedDoctors", "OrderNum"}});
    if (name == QLatin1String("frmMedType")) comp::fields::limit(screen, {{"txtSearch"}});
    if (name == QLatin1String("frmDoctorServices")) comp::fields::limit(screen, frmDoctorServicesColumns());
}

}  // namespace entry
