// The generated hospital of the benchmarks: a deterministic set of patients, confinements and claims
// at hospital scale, written through the program's own schema.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace bench {

/// Raised whenever what the generator writes changes; a cached database of another version is made
/// anew (scripts/bench keys its cache by the claim count, this version and the day of generation).
constexpr int kGeneratorVersion = 17;

/// The employee the benchmarks log in as (department 8, rights A and S) and the password.
inline const char* const kBenchUser = "BENCH";
inline const char* const kBenchPassword = "bench";
/// The hospital's client code (no client-specific behaviour of the program applies to it).
inline const char* const kBenchClient = "GENH";

struct HospitalOptions {
    /// Confinements of the ten years, each with its claim once discharged: in-patient admissions,
    /// out-patient visits and a few direct filings.
    int claims = 200000;
    /// Patients: 0 means 45% of the claims (90,000 for 200,000 claims).
    int patients = 0;
    int years = 10;
    quint64 seed = 20240917;
    /// "Now" of the hospital: the newest confinements, the claims computed today, the nearly elapsed
    /// and returned claims and the expiring licences are placed relative to it. Invalid: the clock's.
    QDateTime now;
};

/// Rows written per table and the time taken.
struct GenerationReport {
    QMap<QString, qint64> rows;
    qint64 totalRows = 0;
    double seconds = 0;
};

/// Writes the hospital into a database that database::prepare() brought to the program's schema and
/// that holds no hospital yet: settings, users and rights, doctors, member types, patients, members
/// and employers, then every confinement in date order with its charges, claim, Claim Form 1,
/// diagnoses, doctors, computation, transmittal, payments, denial or return. The same options give
/// the same rows (a fixed seed; dates move with `now`). Large transactions, prepared multi-row
/// inserts. `progress` hears a line now and then.
GenerationReport generateHospital(db::Connection& c, const HospitalOptions& options,
                                  const std::function<void(const QString&)>& progress = {});

}  // namespace bench
