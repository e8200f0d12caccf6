// The monthly summary of activities without widgets.
#include "MonthlySummary.h"

#include "Connection.h"
#include "ReportRowsData.h"
#include "Transaction.h"

#include <QLocale>
#include <QRegularExpression>

namespace monthlysummary {

namespace {

// The position in this list matters to read(), which uses the same index for the column and the
// figure of a code.
const char* const kCodes[] = {"1", "2", "3", "4", "5"};

std::optional<int> in16Bits(long long v) {
    // The value arrives as long long so that the range is tested before it is narrowed to int.
    if (v < -32768 || v > 32767) return std::nullopt;
    return int(v);
}

}  // namespace

QString monthText(const QDate& month) { return month.toString(QStringLiteral("MM/dd/yyyy")); }

QString existenceQuestion(const QDate& month) {
    return QStringLiteral("A previous record has already been generated for ") + monthText(month) +
           QStringLiteral(". Do you want to generate a new record?");
}

QString printedMonth(const QDate& month) {
    // The month name follows the default locale, so its language changes with that setting.
    return (QLocale().standaloneMonthName(month.month(), QLocale::LongFormat) + QLatin1Char(' ') +
            QString::number(month.year()))
        .toUpper();
}

bool generatedBefore(db::Connection& c, const QDate& month, const QString& caller) {
    return database::reportrows::monthlySummaryExists(c, month, caller);
}

void regenerate(db::Connection& c, const QDate& month, const QString& caller) {
    // One transaction spans the five calls, so the month never ends up with some codes new and
    // others old.
    db::Transaction t(c, caller);
    for (const char* code : kCodes)
        c.call(QStringLiteral("MedicRep_InsertMonthlySummaryActivity"), {monthText(month), QLatin1String(code)});
    t.commit();
}

Figures read(db::Connection& c, const QDate& month, bool existing, const QString& caller) {
    Q_UNUSED(caller);
    static const char* const columns[] = {"PHICBenefit", "No. Admitted", "No. Discharge", "No. Remaining",
                                          "No. PrevMonth"};
    Figures f;
    // Slot 0 is null because code "1" fills the list `nhip` instead; the i == 0 branch below keeps
    // that pointer from being followed.
    std::optional<QString>* boxes[] = {nullptr, &f.admitted, &f.discharged, &f.remaining, &f.prevMonth};
    for (int i = 0; i < 5; ++i) {
        const db::Recordset rs = c.call(
            QStringLiteral("Medicare.dbo.MedicRep_MonthlySummaryActivity"),
            {monthText(month), QLatin1String(kCodes[i]), existing ? QStringLiteral("True") : QStringLiteral("False")});
        // The figure stays unset, which a caller can tell from a row holding 0 or an empty text.
        if (rs.isEmpty()) continue;
        if (i == 0) {
            for (int r = 0; r < rs.rowCount(); ++r)
                f.nhip << db::Recordset::toText(rs.at(r, QLatin1String(columns[0])));
        } else {
            *boxes[i] = db::Recordset::toText(rs.at(0, QLatin1String(columns[i])));
        }
    }
    return f;
}

std::optional<int> figureOf(const QString& text) {
    // At most nine digits, so the conversion below cannot overflow. "+7" passes; "", "12.5" and
    // "1,234" do not.
    static const QRegularExpression whole(QStringLiteral("^[-+]?\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch()) return std::nullopt;
    // "40000" fits the pattern but not the range, and gives none here.
    return in16Bits(t.toLongLong());
}

QString figureProblem(const QString& label) {
    QString name = label.trimmed();
    // The first trim makes a closing colon the last character, the second removes a blank before
    // it: "Admitted : " becomes "Admitted".
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return QStringLiteral("%1: please enter a whole number from -32768 to 32767.").arg(name.trimmed());
}

// Widened before adding: 30000 + 10000 gives 40000 and therefore none.
std::optional<int> sum(int a, int b) { return in16Bits((long long)a + b); }

std::optional<int> remaining(int admitted, int prevMonth, int totalDischarged) {
    // Only the final result is tested: 32000 + 1000 - 500 = 32500 is accepted although the sum on
    // the way exceeds 32767.
    return in16Bits((long long)admitted + prevMonth - totalDischarged);
}

}  // namespace monthlysummary
