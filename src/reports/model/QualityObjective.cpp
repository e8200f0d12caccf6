// The transmittal quality objective without widgets.
#include "QualityObjective.h"

#include "Connection.h"
#include "ReportRowsData.h"
#include "Transaction.h"

namespace qualityobjective {

QString periodProblem(const QDate& start, const QDate& end) {
    return end < start ? QStringLiteral("Beginning date is greater than ending date.") : QString();
}

QList<QDate> months(const QDate& start, const QDate& end) {
    QList<QDate> out;
    if (!start.isValid() || !end.isValid() || end < start) return out;
    const QDate last(end.year(), end.month(), 1);
    for (QDate m(start.year(), start.month(), 1); m <= last; m = m.addMonths(1)) out << m;
    return out;
}

QString monthArgument(const QDate& month) {
    return month.toString(QStringLiteral("MM")) + QStringLiteral("/01/") + month.toString(QStringLiteral("yyyy"));
}

void regenerate(db::Connection& c, const QList<QDate>& months, const std::function<void(int)>& done,
                const QString& caller) {
    // an Allocation holds SQLite's write lock from the start; on PostgreSQL the table's lock makes a
    // second generation wait for this one to end
    db::Transaction t(c, caller, db::Transaction::Allocation);
    database::reportrows::clearQualityObjectives(c, caller);
    int n = 0;
    for (const QDate& m : months) {
        c.call(QStringLiteral("Medicare..MedicRep_GenerateQualityObjective"), {monthArgument(m)});
        if (done) done(++n);
    }
    t.commit();
}

}  // namespace qualityobjective
