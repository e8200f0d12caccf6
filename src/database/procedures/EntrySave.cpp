// Procedures behind the all-case-rates claim entry screen's save: confinement details, footer
// remarks, the member's sex, the admitting membership type and the quality-objective step.
// Tables: Medicare.tbMedConfinementInfo, tbMedPatient, tbMedMember, tbQualityObjective,
// Patient_Data.tbPatient, tbOutPatient.
#include "ClaimKey.h"
#include "Connection.h"
#include "Formats.h"
#include "Procedures.h"
#include "Registration.h"

namespace database::procedures {

namespace {

using db::Connection;
using db::ProcArgs;
using db::Recordset;

enum class Kind { Text, Flag, Date };

struct ConfinementArgument {
    const char* column;
    Kind kind;
};

/// The columns of Medic_SaveConfinementInfo's arguments 2 to 57, in the order of the call.
const std::vector<ConfinementArgument>& confinementArguments() {
    static const std::vector<ConfinementArgument> a = {
        {"isPatientReferred", Kind::Flag},
        {"NameOfReferralHCI", Kind::Text},
        {"ReferralAddress", Kind::Text},
        {"ReferralReason", Kind::Text},
        {"PatientDisposition", Kind::Text},
        {"AccomodationType", Kind::Text},
        {"isHemoProcedure", Kind::Flag},
        {"isPDProcedure", Kind::Flag},
        {"isRLINACProcedure", Kind::Flag},
        {"isRCOBALTProcedure", Kind::Flag},
        {"isBTProcedure", Kind::Flag},
        {"isBrachyProcedure", Kind::Flag},
        {"isChemoProcedure", Kind::Flag},
        {"isSDProcedure", Kind::Flag},
        {"HemoProcedureDates", Kind::Text},
        {"PDProcedureDates", Kind::Text},
        {"RLINACProcedureDates", Kind::Text},
        {"RCOBALTProcedureDates", Kind::Text},
        {"BTProcedureDates", Kind::Text},
        {"BrachyProcedureDates", Kind::Text},
        {"ChemoProcedureDates", Kind::Text},
        {"SDProcedureDates", Kind::Text},
        {"ZBPCode", Kind::Text},
        {"ABPackageDayZero", Kind::Date},
        {"ABPackageDayThree", Kind::Date},
        {"ABPackageDaySeven", Kind::Date},
        {"ABPackageRIG", Kind::Date},
        {"ABPackageOthers", Kind::Date},
        {"MCPPackageFirst", Kind::Date},
        {"MCPPackageSecond", Kind::Date},
        {"MCPPackageThird", Kind::Date},
        {"MCPPackageFourth", Kind::Date},
        {"ENewbornCareIDON", Kind::Text},
        {"ENewbornCareEStSC", Kind::Text},
        {"ENewbornCareTCC", Kind::Text},
        {"ENewbornCareEP", Kind::Text},
        {"ENewbornCareWotN", Kind::Text},
        {"ENewbornCareVkA", Kind::Text},
        {"ENewbornCareBCGV", Kind::Text},
        {"ENewbornCareNsoMBfEBFI", Kind::Text},
        {"ENewbornCareHepaB", Kind::Text},
        {"TBDotsPackge", Kind::Text},
        {"NewbornCarePackge", Kind::Text},
        {"LaboratoryNumber", Kind::Text},
        {"LMPPackage", Kind::Date},
        {"CataractPreAuth", Kind::Text},
        {"LeftEyeIOLStickerNumber", Kind::Text},
        {"LeftEyeIOLExpiryDate", Kind::Date},
        {"RightEyeIOLStickerNumber", Kind::Text},
        {"RightEyeIOLExpiryDate", Kind::Date},
        {"NCPFilterCardNo", Kind::Text},
        {"IMRTProcedureDates", Kind::Text},
        {"isIMRTProcedure", Kind::Flag},
        {"pReferredIHCPAccreCode", Kind::Text},
        {"NTPCardNo", Kind::Text},
        {"ReferredByHCIName", Kind::Text},
    };
    return a;
}

// The claim's confinement details (one row per claim, replaced): key, then the 56 values of the
// entry screen in the order of confinementArguments(); dates as date values, the empty date stored NULL.
Recordset Medic_SaveConfinementInfo(Connection& c, const ProcArgs& a) {
    QStringList columns{QStringLiteral("IDNum")};
    QVariantList values{a.text(0).trimmed()};
    int i = 1;
    for (const ConfinementArgument& arg : confinementArguments()) {
        columns << QLatin1String(arg.column);
        switch (arg.kind) {
            case Kind::Flag:
                values << (a.text(i).trimmed() == QLatin1String("1") ? 1 : 0);
                break;
            case Kind::Date:
                values << dates::toDb(a.dateTime(i));
                break;
            case Kind::Text:
                values << a.text(i);
                break;
        }
        ++i;
    }
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedConfinementInfo"), columns, {QStringLiteral("IDNum")}),
              values, QStringLiteral("Medic_SaveConfinementInfo"));
    return db::noRows();
}

// The claim's footer remarks: key, remarks (both trimmed).
Recordset Medic_SaveFooterRemarks(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET FooterRemarks = ? WHERE IDNum = ?"),
              {a.text(1).trimmed(), a.text(0).trimmed()}, QStringLiteral("Medic_SaveFooterRemarks"));
    return db::noRows();
}

// The member's sex in the member file: member number (dashes ignored), "M" or "F".
Recordset Medic_UpdateMemberSex(Connection& c, const ProcArgs& a) {
    c.execute(QStringLiteral("UPDATE Medicare.tbMedMember SET Sex = ? "
                             "WHERE REPLACE(MemberNumber, '-', '') = REPLACE(?, '-', '')"),
              {a.text(1).trimmed(), a.text(0).trimmed()}, QStringLiteral("Medic_UpdateMemberSex"));
    return db::noRows();
}

// The membership type the admission or visit of the claim was registered with: key, code.
Recordset Medic_UpdateAdmMedicareType(Connection& c, const ProcArgs& a) {
    const QString key = claimkey::normalized(a.text(0));
    c.execute(QStringLiteral("UPDATE ") + claimkey::admissionTable(key) +
                  QStringLiteral(" SET MedicareType = ? WHERE IDNum = ?"),
              {a.text(1).trimmed(), key}, QStringLiteral("Medic_UpdateAdmMedicareType"));
    return db::noRows();
}

// A step of the claim's quality-objective trail done now: key, user name, step ('1'-'3'),
// member number, employee. The trail keeps who did each step and when.
Recordset sp_Medic_UpdateQualityObjective(Connection& c, const ProcArgs& a) {
    const QString step = a.text(2).trimmed();
    if (step != QLatin1String("1") && step != QLatin1String("2") && step != QLatin1String("3")) return db::noRows();
    const QString caller = QStringLiteral("sp_Medic_UpdateQualityObjective");
    const QString by = QStringLiteral("Step%1By").arg(step), date = QStringLiteral("Step%1Date").arg(step);
    c.execute(
        c.dialect().upsert(QStringLiteral("Medicare.tbQualityObjective"),
                           {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), by}, {QStringLiteral("IDNum")}),
        {a.text(0).trimmed(), a.text(3).trimmed(), a.text(4).trimmed()}, caller);
    c.execute(QStringLiteral("UPDATE Medicare.tbQualityObjective SET %1 = %2 WHERE IDNum = ?")
                  .arg(date, c.dialect().serverNow()),
              {a.text(0).trimmed()}, caller);
    return db::noRows();
}

}  // namespace

void registerEntrySave(db::ProcedureRegistry& r) {
    r.add(QStringLiteral("Medic_SaveConfinementInfo"), Medic_SaveConfinementInfo);
    r.add(QStringLiteral("Medic_SaveFooterRemarks"), Medic_SaveFooterRemarks);
    r.add(QStringLiteral("Medic_UpdateMemberSex"), Medic_UpdateMemberSex);
    r.add(QStringLiteral("Medic_UpdateAdmMedicareType"), Medic_UpdateAdmMedicareType);
    r.add(QStringLiteral("sp_Medic_UpdateQualityObjective"), sp_Medic_UpdateQualityObjective);
}

}  // namespace database::procedures
