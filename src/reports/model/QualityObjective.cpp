// The transmittal quality objective without widgets.
#include "QualityObjective.h"

#include "Connection.h"
#include "ReportRowsData.h"
#include "Transaction.h"

namespace qualityobjective {

QList<QDate> months(const QDate& start, const QDate& end) {
    QList<QDate> out;
    if (!start.isValid() || !end.isValid()) return out;
    for (int m = start.month(); m <= end.month(); ++m) out << QDate(start.year(), m, 1);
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
