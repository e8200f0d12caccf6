// The master files' charge-item classification.
#include "BuildFilesStore.h"

#include "ChargeItemClassification.h"
#include "Connection.h"
#include "DbError.h"

namespace comp {

// Reads and writes the PhilHealth classification of charge items, one object per revenue centre,
// over the shared connection. A centre holds only its name, which goes along with each call and
// also into a label such as "BuildFilesLibrary.Xray.SearchItems".
db::Recordset RevenueCentre::SearchItems(const QString& text) const {
    return database::classification::centreItems(
        db::shared(), centre_, text, QStringLiteral("BuildFilesLibrary.") + centre_ + QStringLiteral(".SearchItems"));
}

void RevenueCentre::SaveMedicareType(const QString& itemCode, const QString& classCode) const {
    database::classification::write(
        db::shared(), QLatin1Char('M'), centre_, itemCode, classCode,
        QStringLiteral("BuildFilesLibrary.") + centre_ + QStringLiteral(".SaveMedicareType"));
}

// These names are handed to the classification queries as they stand, so a changed spelling would
// make a centre ask for other rows.
BuildFilesStore::BuildFilesStore()
    : ctScan_(QStringLiteral("CTScan")),
      drugsSupplies_(QStringLiteral("DrugsSupplies")),
      heartStation_(QStringLiteral("HeartStation")),
      laboratory_(QStringLiteral("Laboratory")),
      nuclearMed_(QStringLiteral("NuclearMed")),
      physicalTherapy_(QStringLiteral("PhysicalTherapy")),
      respiratory_(QStringLiteral("Respiratory")),
      xray_(QStringLiteral("Xray")),
      ultrasound_(QStringLiteral("Ultrasound")),
      others_(QStringLiteral("Others")),
      revenueCenters_(QStringLiteral("RevenueCenters")) {}

}  // namespace comp
