// Procedures behind the all-case-rates claim entry screen's loading: confinement details, member,
// footer remarks, admitting membership type, PBEF answer, medical-records diagnoses, the claim's doctors.
// Tables: Medicare.tbMedPatient, tbMedConfinementInfo, tbMedMember, tbMedDoctors, tbMedActualDoctor,
// tbMedRVS, tbAdmPHICTable, Patient_Data.tbPatient, tbOutPatient, tbMaster, tbPatientHistory,
// tbOutPatientHistory, tbPatientDiagnosis, Build_File.tbcoDoctor, tbIcdDiagMain.
#include "ClaimEntry.h"
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

/// The text columns of the confinement row, which the procedure answers never Null.
const QStringList& confinementTexts() {
    static const QStringList names = {
        QStringLiteral("ReferredByHCIName"),
        QStringLiteral("pReferredIHCPAccreCode"),
        QStringLiteral("NameOfReferralHCI"),
        QStringLiteral("ReferralAddress"),
        QStringLiteral("ReferralReason"),
        QStringLiteral("PatientDisposition"),
        QStringLiteral("AccomodationType"),
        QStringLiteral("HemoProcedureDates"),
        QStringLiteral("PDProcedureDates"),
        QStringLiteral("RLINACProcedureDates"),
        QStringLiteral("RCOBALTProcedureDates"),
        QStringLiteral("BTProcedureDates"),
        QStringLiteral("BrachyProcedureDates"),
        QStringLiteral("ChemoProcedureDates"),
        QStringLiteral("SDProcedureDates"),
        QStringLiteral("IMRTProcedureDates"),
        QStringLiteral("ZBPCode"),
        QStringLiteral("TBDotsPackge"),
        QStringLiteral("NTPCardNo"),
        QStringLiteral("LaboratoryNumber"),
        QStringLiteral("ENewbornCareIDON"),
        QStringLiteral("ENewbornCareEStSC"),
        QStringLiteral("ENewbornCareTCC"),
        QStringLiteral("ENewbornCareEP"),
        QStringLiteral("ENewbornCareWotN"),
        QStringLiteral("ENewbornCareVkA"),
        QStringLiteral("ENewbornCareBCGV"),
        QStringLiteral("ENewbornCareNsoMBfEBFI"),
        QStringLiteral("ENewbornCareHepaB"),
        QStringLiteral("NewbornCarePackge"),
        QStringLiteral("NCPFilterCardNo"),
        QStringLiteral("NewbornHearingScreeningTestRightEar"),
        QStringLiteral("NewbornHearingScreeningTestLeftEar"),
        QStringLiteral("NewbornHearingScreeningRegistryCardNo"),
        QStringLiteral("CataractPreAuth"),
        QStringLiteral("LeftEyeIOLStickerNumber"),
        QStringLiteral("RightEyeIOLStickerNumber"),
    };
    return names;
}

// The claim's filed flag (1 or 0).
Recordset Medic_UpdatePatientFiledStatus(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isFiled = ? WHERE IDNum = ?"),
              {a.integer(1) != 0 ? 1 : 0, a.text(0).trimmed()}, QStringLiteral("Medic_UpdatePatientFiledStatus"));
    return {};
}

// The claim's confinement details: at most one row, the text columns as empty text when not stored.
Recordset Medic_GetConfinementInfo(Connection& c, const ProcArgs& a) {
    QString select = QStringLiteral(
        "SELECT isPatientReferred, isHemoProcedure, isPDProcedure, isRLINACProcedure, isRCOBALTProcedure, "
        "isBTProcedure, isBrachyProcedure, isChemoProcedure, isSDProcedure, isIMRTProcedure, "
        "ABPackageDayZero, ABPackageDayThree, ABPackageDaySeven, ABPackageRIG, ABPackageOthers, "
        "MCPPackageFirst, MCPPackageSecond, MCPPackageThird, MCPPackageFourth, LMPPackage, "
        "LeftEyeIOLExpiryDate, RightEyeIOLExpiryDate");
    for (const QString& name : confinementTexts()) select += QStringLiteral(", COALESCE(%1, '') AS %1").arg(name);
    return c.query(select + QStringLiteral(" FROM Medicare.tbMedConfinementInfo WHERE IDNum = ?"),
                   {a.text(0).trimmed()}, QStringLiteral("Medic_GetConfinementInfo"));
}

// A member of the member file by number (dashes ignored): name, address, birth date, employer, sex.
Recordset Medic_MemberInfo(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, Province, BirthDate, "
                       "EmployerNum AS EmployerNumber, Sex AS MemberSex FROM Medicare.tbMedMember "
                       "WHERE REPLACE(MemberNumber, '-', '') = REPLACE(?, '-', '')"),
        {a.text(0).trimmed()}, QStringLiteral("Medic_MemberInfo"));
}

// The claim's footer remarks.
Recordset Medic_SearchFooterRemarks(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(FooterRemarks, '') AS FooterRemarks FROM Medicare.tbMedPatient WHERE IDNum = ?"),
        {a.text(0).trimmed()}, QStringLiteral("Medic_SearchFooterRemarks"));
}

// The membership type the admission or visit was registered with, and its description.
Recordset Medic_GetAdmMedicareType(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(a.MedicareType, '') AS code, COALESCE(t.PHICDescription, '') AS Description FROM ") +
            claimkey::admissionTable(key) +
            QStringLiteral(" a LEFT JOIN Medicare.tbAdmPHICTable t ON t.PHICCode = a.MedicareType WHERE a.IDNum = ?"),
        {key}, QStringLiteral("Medic_GetAdmMedicareType"));
}

// The claim's PBEF answer (0, 1, 2).
Recordset Medic_GetPBEFInfo(Connection& c, const ProcArgs& a) {
    return c.query(QStringLiteral("SELECT isPBEF FROM Medicare.tbMedPatient WHERE IDNum = ?"), {a.text(0).trimmed()},
                   QStringLiteral("Medic_GetPBEFInfo"));
}

// The patient of a claim as Claim Form 1 shows it: name, confinement period ("mm/dd/yyyy - mm/dd/yyyy",
// the end empty while confined), key, hospital number, birth date, age, room (in-patients), the
// admission's PhilHealth type code and the patient's own PhilHealth number.
Recordset Medic_GetForm1PatientInfo(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const QString room = claimkey::confinementTable(key) == QLatin1String("Patient_Data.tbPatient")
                             ? QStringLiteral("a.RoomID")
                             : QStringLiteral("NULL");
    const QString type = claimkey::isDirectFiling(key) ? QStringLiteral("NULL") : QStringLiteral("a.MedicareType");
    const Recordset rs = c.query(
        QStringLiteral("SELECT ") +
            personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                                   QStringLiteral("m.MiddleName")) +
            QStringLiteral(" AS PatientName, a.AdmDate, a.DcrDate, a.IDNum AS IdNum, a.HospNum, m.BirthDate, m.Age, ") +
            room + QStringLiteral(" AS RoomID, ") + type +
            QStringLiteral(" AS MedicareType, m.Own_PHICMemberNumber AS PxPIN FROM ") +
            claimkey::confinementTable(key) +
            QStringLiteral(" a JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum WHERE a.IDNum = ?"),
        {key}, QStringLiteral("Medic_GetForm1PatientInfo"));
    Recordset out({QStringLiteral("Patient Name"), QStringLiteral("Confinement"), QStringLiteral("IdNum"),
                   QStringLiteral("HospNum"), QStringLiteral("BirthDate"), QStringLiteral("Age"),
                   QStringLiteral("RoomID"), QStringLiteral("MedicareType"), QStringLiteral("PxPIN")});
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString admitted = dates::text(Recordset::toDateTime(rs.at(r, 1)));
        const QString discharged = dates::text(Recordset::toDateTime(rs.at(r, 2)));
        out.appendRow({rs.at(r, 0), admitted + QStringLiteral(" - ") + discharged, rs.at(r, 3), rs.at(r, 4),
                       rs.at(r, 5), rs.at(r, 6), rs.at(r, 7), rs.at(r, 8), rs.at(r, 9)});
    }
    return out;
}

// The doctors of the claim's saved computation: type and code, by type.
Recordset Medic_ListActualDoctor(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(DocType, '') AS DocType, DoctorID FROM Medicare.tbMedActualDoctor WHERE IDNum = ? "
            "ORDER BY DocType, DoctorID"),
        {a.text(0).trimmed()}, QStringLiteral("Medic_ListActualDoctor"));
}

// The medical records' diagnoses of a confinement: its coded diagnoses, else its final diagnosis.
Recordset Medic_GetDiagnosis(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    const Recordset coded =
        c.query(QStringLiteral("SELECT ICDCode FROM Patient_Data.tbPatientDiagnosis WHERE IDNum = ? ORDER BY Seq"),
                {key}, QStringLiteral("Medic_GetDiagnosis"));
    if (!coded.isEmpty()) return coded;
    const QString history =
        claimkey::isOutPatient(key)
            ? QStringLiteral("SELECT Findings AS FinalDiagnosis FROM Patient_Data.tbOutPatientHistory")
            : QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory");
    return c.query(history + QStringLiteral(" WHERE IDNum = ? AND COALESCE(") +
                       (claimkey::isOutPatient(key) ? QStringLiteral("Findings") : QStringLiteral("FinalDiagnosis")) +
                       QStringLiteral(", '') <> ''"),
                   {key}, QStringLiteral("Medic_GetDiagnosis"));
}

// The medical records' coded diagnoses of a confinement in their order, with the RVS code of each.
// The diagnosis viewer also reads the admission's admitting and final diagnosis on every row and the
// code as the records section entered it (ICDDiagnosis).
Recordset Medic_GetDiagnosisNew(Connection& c, const ProcArgs& a) {
    return c.query(
        QStringLiteral(
            "SELECT COALESCE(d.ICDCode, '') AS ICDCode, COALESCE(d.RVSCode, '') AS RVSCode, "
            "COALESCE(r.Description, '') AS RVSDesc, COALESCE(i.Description, '') AS ICDDescription, "
            "COALESCE(h.AdmDiagnosis, '') AS AdmDiagnosis, COALESCE(h.FinalDiagnosis, '') AS FinalDiagnosis, "
            "COALESCE(d.ICDCode, '') AS ICDDiagnosis "
            "FROM Patient_Data.tbPatientDiagnosis d LEFT JOIN Medicare.tbMedRVS r ON r.Node_Key = d.RVSCode "
            "LEFT JOIN Build_File.tbIcdDiagMain i ON i.Code = d.ICDCode "
            "LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = d.IDNum WHERE d.IDNum = ? ORDER BY d.Seq"),
        {claimkey::normalized(a.text(0))}, QStringLiteral("Medic_GetDiagnosisNew"));
}

// The rows with a first column Specialization: the word of the doctor's type in `typeColumn` ("S2"
// gives "Surgeon"), the one the entry screen's doctors save turns back into that type. The doctor
// master's own specialization ("SURGERY") is no type and is not answered.
Recordset withSpecialization(const Recordset& rs, const QString& typeColumn) {
    const int type = rs.columnIndex(typeColumn);
    QVector<QVariantList> rows;
    rows.reserve(rs.rowCount());
    for (const QVariantList& r : rs.rows())
        rows.append(QVariantList{claimentry::specializationOfType(Recordset::toText(r.value(type)))} + r);
    return Recordset(QStringList{QStringLiteral("Specialization")} + rs.columns(), rows);
}

// The claim's saved doctors with their specialization ('ALL') or those of one type, in the claim
// store's order: by order number, a doctor without one first, then by code (the same on both engines,
// so that position N of a type is the store's doctor N).
Recordset Medic_DoctorInfo(Connection& c, const ProcArgs& a) {
    QString sql = QStringLiteral(
        "SELECT COALESCE(d.DocType, '') AS DocType, d.DocCode, "
        "COALESCE(m.DoctorName, '') AS DoctorName, COALESCE(d.ActualPF, 0) AS ActualPF, "
        "COALESCE(d.MedicarePF, 0) AS MedicarePF, COALESCE(d.PatientPF, 0) AS PatientPF, "
        "COALESCE(d.ServicePerformed, '') AS ServicePerformed, d.DatePerformed, "
        "COALESCE(m.TinNumber, '') AS TinNumber, COALESCE(m.PhilHealthNum, '') AS PHICNumber "
        "FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode WHERE d.IDNum = ?");
    QVariantList params{a.text(0).trimmed()};
    const QString type = a.text(1).trimmed();
    if (!type.isEmpty() && type.compare(QLatin1String("ALL"), Qt::CaseInsensitive) != 0) {
        sql += QStringLiteral(" AND d.DocType = ?");
        params << type;
    }
    return withSpecialization(c.query(sql + QStringLiteral(" ORDER BY COALESCE(d.OrderNum, 0), d.DocCode"), params,
                                      QStringLiteral("Medic_DoctorInfo")),
                              QStringLiteral("DocType"));
}

// The doctors' fees of the claim's saved computation: the doctor, the fee, the insurer's and the
// patient's share, with the specialization word of the doctor's type.
Recordset Medic_GetDoctorPF(Connection& c, const ProcArgs& a) {
    return withSpecialization(
        c.query(
            QStringLiteral(
                "SELECT d.DoctorID, COALESCE(m.DoctorName, '') AS DoctorName, "
                "COALESCE(d.ActualPF, 0) AS Amount, COALESCE(d.MedicarePF, 0) AS Medicare, "
                "COALESCE(d.ActualPF, 0) - COALESCE(d.MedicarePF, 0) AS Patient, COALESCE(d.DocType, '') AS DocType, "
                "COALESCE(d.FirstCase, 0) AS FirstCase, COALESCE(d.SecondCase, 0) AS SecondCase "
                "FROM Medicare.tbMedActualDoctor d LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DoctorID "
                "WHERE d.IDNum = ? ORDER BY d.DocType, d.DoctorID"),
            {a.text(0).trimmed()}, QStringLiteral("Medic_GetDoctorPF")),
        QStringLiteral("DocType"));
}

}  // namespace

void registerEntry(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_UpdatePatientFiledStatus"), Medic_UpdatePatientFiledStatus);
    r.add(QStringLiteral("Medic_GetConfinementInfo"), Medic_GetConfinementInfo);
    r.add(QStringLiteral("Medic_MemberInfo"), Medic_MemberInfo);
    r.add(QStringLiteral("Medic_SearchFooterRemarks"), Medic_SearchFooterRemarks);
    r.add(QStringLiteral("Medic_GetAdmMedicareType"), Medic_GetAdmMedicareType);
    r.add(QStringLiteral("Medic_GetPBEFInfo"), Medic_GetPBEFInfo);
    r.add(QStringLiteral("Medic_GetForm1PatientInfo"), Medic_GetForm1PatientInfo);
    r.add(QStringLiteral("Medic_ListActualDoctor"), Medic_ListActualDoctor);
    r.add(QStringLiteral("Medic_GetDiagnosis"), Medic_GetDiagnosis);
    r.add(QStringLiteral("Medic_GetDiagnosisNew"), Medic_GetDiagnosisNew);
    r.add(QStringLiteral("Medic_DoctorInfo"), Medic_DoctorInfo);
    r.add(QStringLiteral("Medic_GetDoctorPF"), Medic_GetDoctorPF);
}

}  // namespace database::procedures
