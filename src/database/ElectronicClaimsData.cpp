// The electronic claims file's data: the number and the columns of a claim row.
#include "ElectronicClaimsData.h"

#include "AppSettings.h"
#include "Connection.h"
#include "Formats.h"

namespace database::eclaims {

namespace {
// Builds the number that names an electronic claims file and gives the means to read its claim
// rows by column name. fileNumber() takes the user's first staged transmittal, finds a dated claim
// under it and hands both to numberOf(), which puts the hospital code in front. That code is read
// from the settings on each call, so a changed setting shows in the next number. claimColumns()
// fixes the names and their order, and CellReader remembers where a name stood in the last result
// it read.
const QString kHospitalCode = QStringLiteral("eclaims/hospitalCode");
}

QString hospitalCode() { return appSettings().value(kHospitalCode, QStringLiteral("408213")).toString().trimmed(); }

// The test is for the key's presence, not its content, so the first code stored stays. A blank
// code is not stored, which leaves the default of hospitalCode() in force.
void useHospitalCodeUnlessSet(const QString& code) {
    if (appSettings().contains(kHospitalCode) || code.trimmed().isEmpty()) return;
    appSettings().setValue(kHospitalCode, code.trimmed());
    // Writes the setting out at once instead of leaving it to a later moment.
    appSettings().sync();
}

// The parts are joined without padding or separators: 5 March 2014 with "123" gives
// "408213140305123" under the default code, and the length varies with the transmittal number. An
// invalid date adds no text at all.
QString numberOf(const QDateTime& transDate, const QString& transmittalNum) {
    return hospitalCode() + transDate.date().toString(QStringLiteral("yyMMdd")) + transmittalNum;
}

// Length comes first because text order alone would put "10" before "9". The column goes into the
// SQL as text, so pass a column name, never user input.
QString transmittalOrder(const QString& column) { return QStringLiteral("LENGTH(%1), %1").arg(column); }

QString fileNumber(db::Connection& c, const QString& user, const QDate& transDate) {
    const QString caller = QStringLiteral("LoadXmlNumberAll");
    const db::Recordset first = c.query(
        QStringLiteral("SELECT TransmittalNum FROM Medicare.tbmed_dumpXMLTransmittal WHERE UserID = ? ORDER BY ") +
            transmittalOrder(QStringLiteral("TransmittalNum")) + QStringLiteral(" LIMIT 1"),
        {user}, caller);
    if (first.isEmpty()) return QStringLiteral("1");
    const QString number = first.text(QStringLiteral("TransmittalNum"));
    // Claims without a date are left out, since numberOf() needs one.
    QString sql = QStringLiteral(
        "SELECT TransmittalNum, TransDate FROM Medicare.tbMedPatient WHERE TransmittalNum = ? AND TransDate IS NOT "
        "NULL");
    QVariantList values{number};
    if (transDate.isValid()) {
        sql += QStringLiteral(" AND TransDate >= ? AND TransDate < ?");
        // Start included, end excluded, so a TransDate with a time of day still falls within its
        // period. The two values must follow the number, in the order of the placeholders.
        values << dates::periodStart(transDate) << dates::periodEnd(transDate);
    }
    // The ordering is added last because the date condition is optional; the lowest IDNum makes
    // the choice repeatable.
    const db::Recordset claim = c.query(sql + QStringLiteral(" ORDER BY IDNum LIMIT 1"), values, caller);
    if (claim.isEmpty()) return QStringLiteral("1");
    return numberOf(claim.dateTime(QStringLiteral("TransDate")), claim.text(QStringLiteral("TransmittalNum")));
}

// The list is built on the first call and shared afterwards. The literal's pieces join as they
// stand, so each piece but the last must end in a comma: without it "ClaimNumber" and
// "TrackingNumber" would become one name.
const QStringList& claimColumns() {
    static const QStringList columns = QStringLiteral(
                                           "UserName,HospitalCode,HospitalEmail,XMLNum,TotalClaims,PxID,ClaimNumber,"
                                           "TrackingNumber,PhilhealthClaimType,PatientType,"
                                           "IsEmergency,MemberNumber,MemberLastName,MemberFirstName,MemberMiddleName,"
                                           "MemberBirthDate,MembershipType,ZipCode,MemberSex,"
                                           "LandlineNo,MobileNo,EmailAddress,PatientIs,PatientPIN,PatientLastName,"
                                           "PatientFirstName,PatientMiddleName,PatientBirthDate,"
                                           "PatientSex,PEN,EmployerName,PatientReferred,ReferredIHCPAccreCode,"
                                           "AdmissionDate,AdmissionTime,DischargeDate,DischargeTime,"
                                           "Disposition,ExpiredDate,ExpiredTime,ReferralIHCPAccreCode,ReferralReasons,"
                                           "AccommodationType,AdmissionDiagnosis,"
                                           "FirstDischargeDiagnosis,SecondDischargeDiagnosis,HEMOSessionDate,"
                                           "CHEMOSessionDate,PeritonealSessionDate,RadioLINACSessionDate,"
                                           "RadioCOBALTSessionDate,BloodSessionDate,BrachySessionDate,"
                                           "SDebrimentSessionDate,MCPCheckUpDate1,MCPCheckUpDate2,"
                                           "MCPCheckUpDate3,MCPCheckUpDate4,TBType,NTPCardNo,Day0ARV,Day3ARV,Day7ARV,"
                                           "RIG,ABPOthers,ABPSpecify,EssentialNewbornCare,"
                                           "NewbornHearingScreeningTest,NewbornScreeningTest,FilterCardNo,Drying,"
                                           "SkinToSkin,CordClamping,Prophylaxis,Weighing,VitaminK,"
                                           "BCG,NonSeparation,HepatitisB,CataractPreAuth,EnoughBenefitsHCI,"
                                           "EnoughBenefitsPF,TotalHCIFees,TotalProfFees,GrandTotal,"
                                           "HCITotalActualCharges,HCIDiscount,HCIPhilhealthBenefit,HCIMemberPatient,"
                                           "HCIHMO,HCIOthers,PFTotalActualCharges,PFDiscount,"
                                           "PFPhilhealthBenefit,PFMemberPatient,PFHMO,PFOthers,DrugsMedicinesSupplies,"
                                           "DMSTotalAmount,Examinations,ExamTotalAmount")
                                           .split(QLatin1Char(','));
    return columns;
}

// The map compares the pointer, not the text. Pass string literals: a buffer refilled with another
// name would be answered with the old name's position.
QVariant CellReader::at(const db::Recordset& rs, int row, const char* column) {
    Position& p = positions_[column];
    // A new entry has index -1 and so goes to the lookup. Otherwise comparing the lists' data
    // addresses is enough: an equal list stored elsewhere only costs another lookup.
    if (p.index < 0 || p.columns.constData() != rs.columns().constData()) {
        const QLatin1String name(column);
        const int i = rs.columnIndex(name);
        if (i < 0) return rs.at(row, QString(name));  // raises the recordset's own error
        // List and index are replaced together, so an index is never used with another list's
        // columns.
        p = {rs.columns(), i};
    }
    return rs.at(row, p.index);
}

}  // namespace database::eclaims
