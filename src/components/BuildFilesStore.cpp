// The master files' charge-item classification.
#include "BuildFilesStore.h"

#include "Connection.h"
#include "DbError.h"
#include "SearchWindow.h"

namespace comp {

namespace {
// Searches and classifies the charge items of one revenue centre in Build_File.tbcoMedicareItem;
// both statements are limited to rows whose Centre is centre_. The search spreads three stored
// code columns over a row of X marks, each built by flag, and SaveMedicareType writes a single
// typed code back to the column it belongs to. flag puts its column and value straight into the
// SQL text, so it may be given only literals from the code, while typed text goes in as bound
// parameters.
QString flag(const char* column, const char* value) {
    return QStringLiteral("CASE WHEN %1 = '%2' THEN 'X' ELSE '' END").arg(QLatin1String(column), QLatin1String(value));
}
}  // namespace

// An item with Coverage 'M', MedicareType '2' and Category 'C' gets an X under M, PH and C and an
// empty text under the other marks. A NULL code matches no comparison and so falls to the ELSE
// branch. The same pattern is bound twice, once for the code and once for the description.
db::Recordset RevenueCentre::SearchItems(const QString& text) const {
    const QString sql = QStringLiteral("SELECT ItemID AS \"Code\", COALESCE(Description, '') AS \"Description\", ") +
                        flag("Coverage", "M") + QStringLiteral(" AS \"M\", ") + flag("Coverage", "N") +
                        QStringLiteral(" AS \"NM\", ") + flag("MedicareType", "1") + QStringLiteral(" AS \"RB\", ") +
                        flag("MedicareType", "2") + QStringLiteral(" AS \"PH\", ") + flag("MedicareType", "3") +
                        QStringLiteral(" AS \"OT\", ") + flag("MedicareType", "4") + QStringLiteral(" AS \"OR\", ") +
                        flag("Category", "A") + QStringLiteral(" AS \"A\", ") + flag("Category", "B") +
                        QStringLiteral(" AS \"B\", ") + flag("Category", "C") + QStringLiteral(" AS \"C\", ") +
                        flag("Category", "D") + QStringLiteral(" AS \"D\" ") +
                        QStringLiteral(
                            "FROM Build_File.tbcoMedicareItem WHERE Centre = ? AND (UPPER(ItemID) LIKE ? "
                            "OR UPPER(COALESCE(Description, '')) LIKE ?) ORDER BY Description, ItemID");
    return db::shared().query(sql, {centre_, startsWith(text), startsWith(text)},
                              QStringLiteral("BuildFilesLibrary.") + centre_ + QStringLiteral(".SearchItems"));
}

// The typed code alone decides the column: " b" becomes "B" and sets Category, leaving
// MedicareType as it was, and "3" does the reverse. Coverage becomes 'M' in either case, and an
// empty code sets nothing but that.
void RevenueCentre::SaveMedicareType(const QString& itemCode, const QString& classCode) const {
    const QString code = classCode.trimmed().toUpper();
    const QString caller = QStringLiteral("BuildFilesLibrary.") + centre_ + QStringLiteral(".SaveMedicareType");
    QString sql = QStringLiteral("UPDATE Build_File.tbcoMedicareItem SET Coverage = 'M'");
    QVariantList params;
    // The range test compares strings, so without the length test "12" would pass, as it sorts
    // between "1" and "4".
    if (code.size() == 1 && code >= QLatin1String("1") && code <= QLatin1String("4")) {
        sql += QStringLiteral(", MedicareType = ?");
        params << code;
    } else if (code.size() == 1 && code >= QLatin1String("A") && code <= QLatin1String("D")) {
        sql += QStringLiteral(", Category = ?");
        params << code;
    } else if (!code.isEmpty()) {
        // Thrown before the statement runs, so a refused code leaves the item unchanged.
        throw db::DbError(caller + QStringLiteral(": invalid classification code"));
    }
    // The WHERE values come last because their placeholders follow the optional one in the SET
    // part.
    params << centre_ << itemCode.trimmed();
    db::shared().execute(sql + QStringLiteral(" WHERE Centre = ? AND ItemID = ?"), params, caller);
}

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
