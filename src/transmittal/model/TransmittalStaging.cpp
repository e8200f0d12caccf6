// The staging table of the transmittal being built and the rows of the transmittal letter.
#include "TransmittalStaging.h"

#include "ClaimsData.h"
#include "TransmittalsData.h"

namespace transmittal {

// Carries claims into the staging table and on and off an employee's letter, each function passing
// its caller's connection on. The values read here feed both stage() and the rows putOnLetter()
// adds, and putOnLetter()'s result must be kept for takeOffLetter().
ClaimStagingValues claimStagingValues(db::Connection& c, const QString& key) {
    const auto v = database::claims::stagingValues(c, key.trimmed());
    if (!v) return {};
    return {v->packageId.trimmed(), v->trackingNumber.trimmed(), v->memberType.trimmed() == QLatin1String("5")};
}

bool stage(db::Connection& c, const StagedClaim& claim, const ClaimStagingValues& values) {
    return database::transmittals::stage(c, {claim.key, claim.patientName, values.packageId, values.trackingNumber,
                                             claim.refiledFlag, claim.memberTypeCode, claim.hemo, values.memberType5});
}

QStringList putOnLetter(db::Connection& c, const QStringList& keys, const QStringList& names, const QString& employee) {
    QStringList made;
    for (int i = 0; i < keys.size(); ++i) {
        // A claim already staged is put on the letter through its own row and stays out of the
        // result.
        if (database::transmittals::putStagedOnLetter(c, keys[i], employee)) continue;
        const ClaimStagingValues v = claimStagingValues(c, keys[i]);
        database::transmittals::addLetterRow(c, keys[i], names.value(i), v.packageId, v.trackingNumber, employee);
        made << keys[i];
    }
    return made;
}

// Rows made for the letter go first, by key, because clearLetter is told the employee and not
// which rows those were.
void takeOffLetter(db::Connection& c, const QStringList& madeForLetter, const QString& employee) {
    for (const QString& key : madeForLetter) database::transmittals::removeLetterRow(c, key, employee);
    database::transmittals::clearLetter(c, employee);
}

}  // namespace transmittal
