// Running a report dialog's plan: prepare, show, clear.
#include "ReportPlan.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "Messages.h"
#include "ScreenHost.h"

#include <QStringList>
#include <optional>
#include <stdexcept>

namespace reports {

// Runs a report plan and supplies the small text helpers for it. The plan's prepare statements go
// first, then its target screen opens if one is named, and its clear statements end the run. The
// first failure is held until all that is over, then shown, and the caller gets false.
// Descriptions are split at the first dash, so "12-Daily" yields "Daily" and "12"; a blank or "0"
// yields "Report Name".
Description splitDescription(const QString& answer) {
    const QString whole = answer.trimmed();
    if (whole.isEmpty() || whole == QLatin1String("0")) return {QStringLiteral("Report Name"), QString()};
    const qsizetype dash = answer.indexOf(QLatin1Char('-'));
    if (dash < 0) return {QStringLiteral("Report Name"), answer};
    return {answer.mid(dash + 1), answer.left(dash)};
}

QString dateText(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

QString userCode() { return CurrentUser().EmployeeCode(); }

namespace {

void execute(const QList<Statement>& statements) {
    for (const Statement& s : statements) db::shared().call(s.procedure, s.args);
}

}  // namespace

bool run(const ReportPlan& plan) {
    std::optional<std::exception_ptr> failure;
    {
        // Held in an optional so it exists only when the plan asks for it, and scoped so it is
        // gone before an error is shown.
        std::optional<ui::Busy> busy;
        if (plan.hourglass) busy.emplace();
        try {
            execute(plan.prepare);
            if (!plan.target.isEmpty()) ui::screens().open(plan.target, plan.properties);
        } catch (...) {
            failure = std::current_exception();
        }
        // Runs even after a failed prepare or open; an error here is kept only when there was none
        // before.
        try {
            execute(plan.clear);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (!failure) return true;
    try {
        std::rethrow_exception(*failure);
    } catch (const std::exception& e) {
        ui::showError(e);
    } catch (...) {
        ui::showError(std::runtime_error("The report could not be prepared."));
    }
    return false;
}

}  // namespace reports
