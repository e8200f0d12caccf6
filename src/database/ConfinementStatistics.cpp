// The statistics of a period's in-patient confinements.
#include "ConfinementStatistics.h"

#include "Connection.h"
#include "Formats.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace database::statistics {

using db::Connection;
using db::Recordset;

namespace {

/// Counts of one item.
struct Tally {
    QString item;
    // Each counted confinement adds one to exactly one of these, so their sum is the number of
    // confinements that have the item.
    int phic = 0, nonPhic = 0;
    int total() const { return phic + nonPhic; }
};

/// The items counted over the confinements, most frequent first (then by name), at most `limit`.
/// `itemsOf` gives the items of a confinement; each counts once per confinement.
template <class ItemsOf>
QList<Tally> topItems(const QList<Confinement>& list, int limit, ItemsOf itemsOf) {
    // Maps an item to its position in `tallies`. A position rather than a pointer, because
    // appending to the list may move its elements. Positions hold until the sort below, after
    // which the map is no longer used.
    QHash<QString, int> at;
    QList<Tally> tallies;
    for (const Confinement& k : list) {
        QSet<QString> seen;
        for (const QString& item : itemsOf(k)) {
            // Empty items are dropped, so a confinement without a diagnosis adds nothing. `seen`
            // starts afresh for each confinement: two rows with the same operation count once
            // there, but the same operation in another confinement counts again.
            if (item.isEmpty() || seen.contains(item)) continue;
            seen.insert(item);
            auto it = at.find(item);
            if (it == at.end()) {
                it = at.insert(item, int(tallies.size()));
                tallies << Tally{item};
            }
            (k.claim ? tallies[*it].phic : tallies[*it].nonPhic) += 1;
        }
    }
    // Sorts on PHIC and NONPHIC together: an item with 2 and 3 (total 5) comes before one with 4
    // and 0 (total 4). Equal totals fall back to the item's text, which is unique in the list, so
    // the order does not depend on the order of the confinements.
    std::stable_sort(tallies.begin(), tallies.end(), [](const Tally& a, const Tally& b) {
        return a.total() != b.total() ? a.total() > b.total() : a.item < b.item;
    });
    // Cutting after the sort keeps the highest totals; a list shorter than `limit` comes back
    // whole.
    return tallies.mid(0, limit);
}

Recordset tallyRows(const QString& itemColumn, const QList<Tally>& tallies) {
    Recordset rs({itemColumn, QStringLiteral("PHIC"), QStringLiteral("NONPHIC")});
    for (const Tally& t : tallies) rs.appendRow({t.item, t.phic, t.nonPhic});
    return rs;
}

/// A fixed row counting the confinements with one of the RVS codes the test accepts.
template <class Test>
Tally countRow(const QList<Confinement>& list, const QString& label, Test hasCode) {
    // The row exists even when nothing matches, so a fixed line of the report shows 0 and 0
    // instead of disappearing as an item of topItems would.
    Tally t{label};
    for (const Confinement& k : list) {
        // A confinement with several matching codes still counts once, because any_of only asks
        // whether there is one.
        if (std::any_of(k.rvs.begin(), k.rvs.end(), hasCode)) (k.claim ? t.phic : t.nonPhic) += 1;
    }
    return t;
}

bool isCaesarean(const QString& rvs) {
    static const QSet<QString> codes{QStringLiteral("59510"), QStringLiteral("59514"), QStringLiteral("59515"),
                                     QStringLiteral("59618"), QStringLiteral("59620"), QStringLiteral("59622")};
    return codes.contains(rvs);
}
// The delivery codes (vaginal and caesarean): 59400 to 59622.
bool isDelivery(const QString& rvs) {
    bool ok = false;
    const int code = rvs.toInt(&ok);
    // Text that is not a whole number fails `ok` and is no delivery. The caesarean codes of
    // isCaesarean all lie inside this range, so such a confinement counts both as a delivery and
    // as a caesarean case.
    return ok && code >= 59400 && code <= 59622;
}
bool isTubalLigation(const QString& rvs) {
    static const QSet<QString> codes{QStringLiteral("58600"), QStringLiteral("58605"), QStringLiteral("58611"),
                                     QStringLiteral("58615"), QStringLiteral("58670"), QStringLiteral("58671")};
    return codes.contains(rvs);
}
bool isVasectomy(const QString& rvs) { return rvs == QLatin1String("55250"); }

}  // namespace

QList<Confinement> dischargedBetween(Connection& c, const QDateTime& start, const QDateTime& end,
                                     const QString& caller) {
    // Both statements bind this same period, so they select by the same discharge dates. The
    // second value is an exclusive bound (`<`) made from the date of `end` alone; its time of day
    // has no effect.
    const QVariantList period{start, dates::periodEnd(end.date())};
    const Recordset adm =
        c.query(QStringLiteral("SELECT a.IDNum, COALESCE(a.ConditionCode, '') AS ConditionCode, "
                               "CASE WHEN m.IDNum IS NULL THEN 0 ELSE 1 END AS HasClaim FROM Patient_Data.tbPatient a "
                               "LEFT JOIN Medicare.tbMedPatient m ON m.IDNum = a.IDNum "
                               "WHERE a.DcrDate >= ? AND a.DcrDate < ? ORDER BY a.IDNum"),
                period, caller);
    // Leads from an IDNum to its place in `list`, so the diagnoses can be attached without a query
    // per confinement.
    QHash<QString, int> index;
    QList<Confinement> list;
    for (int i = 0; i < adm.rowCount(); ++i) {
        Confinement k;
        k.claim = adm.at(i, QStringLiteral("HasClaim")).toInt() == 1;
        k.expired = Recordset::toText(adm.at(i, QStringLiteral("ConditionCode"))).trimmed() == QLatin1String("4");
        index.insert(Recordset::toText(adm.at(i, QStringLiteral("IDNum"))), int(list.size()));
        list << k;
    }
    const Recordset dx = c.query(
        QStringLiteral("SELECT d.IDNum, COALESCE(d.Diagnosis, '') AS Diagnosis, COALESCE(d.ICDCode, '') AS ICDCode, "
                       "COALESCE(d.RVSCode, '') AS RVSCode, COALESCE(d.RelatedOperation, '') AS RelatedOperation "
                       "FROM Medicare.tbMedDiagnosis d JOIN Patient_Data.tbPatient a ON a.IDNum = d.IDNum "
                       "WHERE a.DcrDate >= ? AND a.DcrDate < ? ORDER BY d.IDNum, d.DiagID"),
        period, caller);
    for (int i = 0; i < dx.rowCount(); ++i) {
        const auto at = index.constFind(Recordset::toText(dx.at(i, QStringLiteral("IDNum"))));
        // The statements run one after the other, so a diagnosis may belong to an admission the
        // first one did not return; it is passed over.
        if (at == index.constEnd()) continue;
        // The reference stays valid because `list` no longer grows in this loop.
        Confinement& k = list[*at];
        const QString text = Recordset::toText(dx.at(i, QStringLiteral("Diagnosis"))).simplified();
        const QString icd = Recordset::toText(dx.at(i, QStringLiteral("ICDCode"))).trimmed();
        // Rows arrive by DiagID, so the first one with a text or a code wins and later ones do not
        // replace it. A row with neither leaves the field empty for the next: "" and "" followed
        // by "" and "J18.9" gives "J18.9".
        if (k.diagnosis.isEmpty()) k.diagnosis = text.isEmpty() ? icd : text;
        const QString rvs = Recordset::toText(dx.at(i, QStringLiteral("RVSCode"))).trimmed();
        if (!rvs.isEmpty()) {
            const QString operation = Recordset::toText(dx.at(i, QStringLiteral("RelatedOperation"))).simplified();
            // Both lists grow together, so the same position in each describes the same row. A
            // related operation without an RVS code enters neither.
            k.rvs << rvs;
            k.operations << (operation.isEmpty() ? rvs : operation);
        }
    }
    return list;
}

Recordset count(const QList<Confinement>& list, Section section) {
    switch (section) {
        case Section::Causes:
            return tallyRows(QStringLiteral("ICDDiagnosis"),
                             topItems(list, 10, [](const Confinement& k) { return QStringList{k.diagnosis}; }));
        case Section::Surgical:
            return tallyRows(QStringLiteral("SurgicalDesc"),
                             topItems(list, 10, [](const Confinement& k) { return k.operations; }));
        case Section::Mortality:
            return tallyRows(
                QStringLiteral("ICDDiagnosis"), topItems(list, 5, [](const Confinement& k) {
                    // A death without a diagnosis is named here, since topItems would drop an
                    // empty item and the death would be missing from the table. Confinements that
                    // did not end in death give no item at all.
                    return k.expired ? QStringList{k.diagnosis.isEmpty() ? QStringLiteral("UNSPECIFIED") : k.diagnosis}
                                     : QStringList{};
                }));
        case Section::Sterilization:
            return tallyRows(QStringLiteral("Description"),
                             {countRow(list, QStringLiteral("BILATERAL TUBAL LIGATION"), isTubalLigation),
                              countRow(list, QStringLiteral("VASECTOMY"), isVasectomy)});
        case Section::Obstetrical:
            return tallyRows(QStringLiteral("Description"),
                             {countRow(list, QStringLiteral("TOTAL NUMBER OF DELIVERIES"), isDelivery),
                              countRow(list, QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES"), isCaesarean)});
        case Section::Caesarean:
            return tallyRows(QStringLiteral("Description"), topItems(list, 5, [](const Confinement& k) {
                                 // Selects by procedure but counts by diagnosis: a caesarean case
                                 // without a diagnosis gives an empty item and is left out.
                                 return std::any_of(k.rvs.begin(), k.rvs.end(), isCaesarean) ? QStringList{k.diagnosis}
                                                                                             : QStringList{};
                             }));
    }
    // Reached only with a value outside the enumerators, as each of them returns above.
    return Recordset();
}

}  // namespace database::statistics
