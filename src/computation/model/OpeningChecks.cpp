// The checks of a computation screen's opening, read once.
#include "OpeningChecks.h"

#include "ClaimKey.h"
#include "Connection.h"

namespace computation {

namespace {
// Passed with each read made here, naming this class as the caller.
const QString kCaller = QStringLiteral("computation.OpeningChecks");
}

const database::claims::FilingChecks& OpeningChecks::filing(const QString& key) {
    const QString k = claimkey::normalized(key);
    // Only the last key's answer is kept, so asking for another claim replaces the value behind a
    // reference returned earlier.
    if (!filing_ || filingKey_ != k) {
        filing_ = database::claims::filingChecks(db::shared(), k, kCaller);
        filingKey_ = k;
    }
    return *filing_;
}

const database::patients::YearDays& OpeningChecks::yearDays(const QString& hospNum, const QString& key) {
    if (!days_ || daysHospNum_ != hospNum) {
        // The year follows the filing checks' time: 5 March 2024 counts from 1 January 2024.
        const QDate today = filing(key).now.date();
        days_ = database::patients::yearConfinementDays(db::shared(), hospNum, QDate(today.year(), 1, 1), kCaller);
        daysHospNum_ = hospNum;
    }
    return *days_;
}

}  // namespace computation
