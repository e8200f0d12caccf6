// The generated hospital (Hospital.h): its parts written in their order (Generation.h): the settings and
// catalogues, the people, then ten years of confinements with their claims.
#include "Hospital.h"

#include "Connection.h"
#include "Generation.h"
#include "Transaction.h"

#include <cmath>

namespace bench {

GenerationReport generateHospital(db::Connection& c, const HospitalOptions& options,
                                  const std::function<void(const QString&)>& progress) {
    QElapsedTimer clock;
    clock.start();
    auto say = [&](const QString& s) {
        if (progress) progress(s);
    };
    Random rnd(options.seed);
    const int claims = std::max(1, options.claims);
    const int patientCount = options.patients > 0 ? options.patients : std::max(10, int(std::llround(claims * 0.45)));
    const QDateTime nowTime = options.now.isValid() ? options.now : QDateTime::currentDateTime();
    const qint64 now = wallOf(nowTime);
    const qint64 today = now - now % kDay;
    const qint64 span = qint64(options.years) * 36525 * kDay / 100;
    const qint64 start = now - span;

    Writers w(c);
    db::Transaction master(c, QStringLiteral("bench.generateHospital master data"));
    People people;
    writeSettings(w);
    people.doctors = writeDoctors(w, rnd, claims, today);
    people.clerks = writeEmployees(c, w, rnd);
    people.employerCount = std::max(20, patientCount / 25);
    people.patients = writePatients(w, rnd, patientCount, people.employerCount, today);
    w.flush();
    master.commit();
    say(QStringLiteral("master data, %1 patients: %2 s").arg(patientCount).arg(clock.elapsed() / 1000.0, 0, 'f', 1));

    writeConfinements(c, w, rnd, options, {claims, patientCount, nowTime, now, today, span, start}, people, say, clock);

    // a server keeps its planner's statistics up to date by itself (autovacuum); SQLite has none
    // until someone runs ANALYZE, which the program never does
    if (!c.dialect().isSQLite()) c.execute(QStringLiteral("ANALYZE"), {}, QStringLiteral("bench.generateHospital"));

    GenerationReport report;
    for (const auto& writer : w.all) {
        report.rows[writer->table()] = writer->rows();
        report.totalRows += writer->rows();
    }
    report.seconds = clock.elapsed() / 1000.0;
    return report;
}

}  // namespace bench
