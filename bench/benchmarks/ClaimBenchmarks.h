// The claim store: a claim opened and saved, beside its rows read and written back by plain statements;
// the claims the rows take in turn and the plain claim the floors of the claim's screens read.
#pragma once

#include "BenchKit.h"

#include <QList>
#include <QVariantMap>

namespace bench {

/// Claims spread over the whole hospital (64), found once; the next of them, in turn.
const QStringList& claimKeys();
QString nextKey();

// What a claim is, read by its keys: the rows and columns the claim store opens, in its statements (the
// claim with its relationship, the member with the employer), each the cheapest way: the member and the
// employer by their numbers as stored (the store also finds a number written with other dashes, which
// the generated claims do not have).
struct PlainClaim {
    QVariantMap header, member, breakdown, computation;
    QList<QVariantMap> diagnoses, doctors, payments;
};
PlainClaim openPlain(const QString& key);

/// A claim's row reads what its program reads (ClaimBenchmarks.cpp says how): checked once per row, on
/// SQLite, before the floor's first run; a floor that reads other values fails the run.
void checkReads(const QString& row, const QStringList& keys, const std::function<Timed(const QString&)>& program,
                const std::function<Timed(const QString&)>& floor);

/// The claim's rows written back by their keys, `alsoInTransaction` with them, in the caller's transaction
/// (rolledBack).
Timed floorSaveOpened(const PlainClaim& c, const QString& key, const std::function<void()>& alsoInTransaction = {});

Timed programOpen();
Timed floorOpen();
Timed programSave();
Timed floorSave();

}  // namespace bench
