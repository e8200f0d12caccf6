// The report dialogs' plans: descriptions, dates and the user of the work rows.
#include "ReportPlan.h"

#include "Stores.h"

namespace reports {

Description splitDescription(const QString& answer) {
    const QString whole = answer.trimmed();
    if (whole.isEmpty() || whole == QLatin1String("0")) return {QStringLiteral("Report Name"), QString()};
    const qsizetype dash = answer.indexOf(QLatin1Char('-'));
    if (dash < 0) return {QStringLiteral("Report Name"), answer};
    return {answer.mid(dash + 1), answer.left(dash)};
}

QString dateText(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

QString userCode() { return CurrentUser().EmployeeCode(); }

}  // namespace reports
