// The values the period report dialogs derive from their inputs.
#include "ReportDialogRules.h"

#include "Formats.h"

namespace reports::dialogs {

// Turns dates, list positions and fixed-width list items into the strings the report dialogs pass
// on. The functions keep no state and do not call one another, so they work in any order and
// depend on their arguments alone. An invalid date gives two empty month bounds.
MonthBounds monthBounds(const QDate& d) {
    if (!d.isValid()) return {};
    const QDate first(d.year(), d.month(), 1);
    // Going one day back from the first of the next month needs no table of month lengths:
    // 12/01/2023 becomes 01/01/2024, then 12/31/2023.
    return {dates::text(first), dates::text(first.addMonths(1).addDays(-1))};
}

// The year is padded to four digits, so the text keeps its ten characters even for a year below
// 1000.
QString yearStart(const QDate& d) { return QStringLiteral("01/01/%1").arg(d.year(), 4, 10, QLatin1Char('0')); }

QString yearEnd(const QDate& d) { return QStringLiteral("12/31/%1").arg(d.year(), 4, 10, QLatin1Char('0')); }

QString monthText(const QDate& d) { return d.toString(QStringLiteral("MM/yyyy")); }

QString memberTypeCode(int index) { return QString::number(index < 0 ? 0 : index + 1); }

QString possibleChargesTitle(int patientTypeIndex, bool allMemberTypes) {
    static const char* const period[] = {"0", "1", "2", "3"};
    static const char* const all[] = {"4", "5", "6", "4"};
    // This test keeps positions outside 0 to 3 from indexing the arrays; -1, no choice, answers as
    // position 0 does.
    if (patientTypeIndex < 0 || patientTypeIndex > 3) return allMemberTypes ? QStringLiteral("4") : QStringLiteral("0");
    return QLatin1String(allMemberTypes ? all[patientTypeIndex] : period[patientTypeIndex]);
}

QString possibleChargesYearTitle(int patientTypeIndex) {
    return patientTypeIndex >= 1 && patientTypeIndex <= 3 ? QString::number(patientTypeIndex) : QStringLiteral("0");
}

QString account(bool company, const QString& companyItem) {
    return company ? companyItem.right(15).trimmed() : QStringLiteral("PERSONAL");
}

QString kindLetter(bool all, bool unpaid, bool paid, bool refund) {
    // The order decides when several flags are set: unpaid and paid together give "U".
    if (all) return QStringLiteral("A");
    if (unpaid) return QStringLiteral("U");
    if (paid) return QStringLiteral("P");
    if (refund) return QStringLiteral("R");
    return {};
}

QString formatWord(bool old) { return old ? QStringLiteral("OLD") : QStringLiteral("NEW"); }

QString companyName(const QString& item) { return item.left(100).trimmed(); }

QString companyCode(const QString& item) { return item.right(10).trimmed(); }

QString sectionCode(const QString& item) { return item.left(2).trimmed(); }

}  // namespace reports::dialogs
