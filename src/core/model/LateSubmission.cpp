// LateSubmission.
#include "LateSubmission.h"

#include "Connection.h"
#include "DbError.h"

namespace {
/// The error again, with the class's member as its source.
[[noreturn]] void raiseFrom(const db::DbError& e, const QString& source) {
    // DbError is rebuilt, not altered: message, statement and driver text carry over and just the
    // source changes, so a handler still sees what the driver reported.
    throw db::DbError(QString::fromStdString(e.what()), e.statement(), e.driverText(), source);
}
}  // namespace

LateSubmission& LateSubmission::shared() {
    static LateSubmission instance;
    return instance;
}

bool LateSubmission::IsLateSubmission(const QString& strIdnum) {
    try {
        const db::Recordset rs =
            db::shared().call(QStringLiteral("Medicare..Medic_LateSubmissionInfo"), {strIdnum.trimmed()});
        // The empty check comes first so that no column is read from a missing row. The answer
        // must be exactly 1: a 0, a 2 or the fallback 0 all give false.
        return !rs.isEmpty() && rs.integer(QStringLiteral("LateSubmission"), 0) == 1;
    } catch (const db::DbError& e) {
        raiseFrom(e, QStringLiteral("LateSubmission.LateSubmission"));
    }
}

bool LateSubmission::ComputationInBilling(const QString& strIdnum) {
    try {
        // The presence of a row is the whole answer; no column of it is read.
        return !db::shared()
                    .call(QStringLiteral("Medicare..Medic_ComputationInBilling"), {strIdnum.trimmed()})
                    .isEmpty();
    } catch (const db::DbError& e) {
        raiseFrom(e, QStringLiteral("LateSubmission"));
    }
}

void LateSubmission::UpdateLateSubmission(const QString& strIdnum, bool blnLateSubmission) {
    // There is no catch here, so a DbError leaves with the source the call gave it, unlike in the
    // two readers above.
    db::shared().call(QStringLiteral("Medicare..Medic_UpdateLateSubmission"),
                      {strIdnum.trimmed(), blnLateSubmission ? QStringLiteral("1") : QStringLiteral("0")});
}
