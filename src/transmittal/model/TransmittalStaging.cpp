// The staging table of the transmittal being built and the rows of the transmittal letter.
#include "TransmittalStaging.h"

#include "Connection.h"
#include "Recordset.h"

namespace transmittal {

namespace {
const QString kTable = QStringLiteral("Medicare.Medic_DumpTransmittal");
}

ClaimStagingValues claimStagingValues(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(
        QStringLiteral(
            "SELECT COALESCE(A.TrackingNumber, '') AS TrackingNumber, COALESCE(A.MemberType, '1') AS MemberType, "
            "COALESCE(B.PackageID, '1') AS PackageID FROM Medicare.tbMedPatient A "
            "LEFT JOIN Medicare.tbMedActual B ON A.IDNum = B.IDNum WHERE A.IDNum = ?"),
        {key.trimmed()}, QStringLiteral("frmTransmittalReport.AddPatientToGrid"));
    if (rs.isEmpty()) return {};
    return {rs.text(QStringLiteral("PackageID")).trimmed(), rs.text(QStringLiteral("TrackingNumber")).trimmed(),
            rs.text(QStringLiteral("MemberType")).trimmed() == QLatin1String("5")};
}

bool stage(db::Connection& c, const StagedClaim& claim, const ClaimStagingValues& values) {
    const QString caller = QStringLiteral("frmTransmittalReport.AddPatientToGrid");
    // the claim's row, unless it is there: the key decides between two workstations staging at once
    if (c.execute(c.dialect().upsert(kTable, {QStringLiteral("IdNum")}, {QStringLiteral("IdNum")}), {claim.key},
                  caller) == 0)
        return false;
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET PatientName = ?, MemberName = '', PackageID = "
                             "?, TrackingNumber = ?, "
                             "isRefiled = ?, MemberType = ?, ishemo = ?, isMemberType5 = ? WHERE IdNum = ?"),
              {claim.patientName, values.packageId, values.trackingNumber, claim.refiledFlag, claim.memberTypeCode,
               claim.hemo ? 1 : 0, values.memberType5 ? 1 : 0, claim.key},
              caller);
    return true;
}

QStringList putOnLetter(db::Connection& c, const QStringList& keys, const QStringList& names, const QString& employee) {
    const QString caller = QStringLiteral("frmTransmittalReport.letter");
    QStringList made;
    for (int i = 0; i < keys.size(); ++i) {
        if (c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = ? WHERE IdNum = ?"),
                      {employee, keys[i]}, caller) > 0)
            continue;
        const ClaimStagingValues v = claimStagingValues(c, keys[i]);
        c.execute(
            QStringLiteral("INSERT INTO Medicare.Medic_DumpTransmittal (IdNum, PatientName, MemberName, PackageID, "
                           "TrackingNumber, "
                           "isRefiled, MemberType, UserID) SELECT ?, ?, '', ?, ?, '0', COALESCE(MemberType, ''), ? "
                           "FROM Medicare.tbMedPatient WHERE IDNum = ?"),
            {keys[i], names.value(i), v.packageId, v.trackingNumber, employee, keys[i]}, caller);
        made << keys[i];
    }
    return made;
}

void takeOffLetter(db::Connection& c, const QStringList& madeForLetter, const QString& employee) {
    const QString caller = QStringLiteral("frmTransmittalReport.letter");
    for (const QString& key : madeForLetter)
        c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpTransmittal WHERE IdNum = ? AND UserID = ?"),
                  {key, employee}, caller);
    c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpTransmittal SET UserID = NULL WHERE UserID = ?"), {employee},
              caller);
}

}  // namespace transmittal
