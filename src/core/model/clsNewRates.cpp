// clsNewRates.
#include "clsNewRates.h"

#include "CaseRatesData.h"
#include "Connection.h"
#include "Formats.h"

#include <stdexcept>

clsNewRates& clsNewRates::shared() {
    static clsNewRates instance;
    return instance;
}

// The array has six slots, so 0 to 5 pass. The negative test stands before the cast to size_t,
// which would turn -1 into a huge index.
Money clsNewRates::ORRates(int intORNum) const {
    if (intORNum < 0 || intORNum >= int(orRates_.size())) throw std::out_of_range("Subscript out of range");
    return orRates_[size_t(intORNum)];
}

bool clsNewRates::LoadRateRows(const QString& caseType, const QString& memberType) {
    return database::caserates::hasNewRates(db::shared(), memberType, caseType);
}

// A count of zero leaves orCount_ from an earlier load; Reset is what brings it back to 0.
void clsNewRates::LoadORRateBands(const QString& memberType) {
    const int count = database::caserates::newORRateCount(db::shared(), memberType);
    if (count > 0) orCount_ = count;
}

void clsNewRates::LoadORRateBandRates(const QString& applied) {
    // the four bands of the applied date in one read; a band without its row reads 0
    const std::array<Money, 4> rates = database::caserates::newORBandRates(db::shared(), dates::parse(applied));
    // Slots count from 1 and the array read from 0, so rates[0] goes to slot 1 and rates[3] to
    // slot 4. Slots 0 and 5 are never written.
    for (size_t slot = 1; slot <= rates.size(); ++slot) orRates_[slot] = rates[slot - 1];
}

// LoadRateRows looks at no date. A member type with rows of other dates only therefore keeps its
// type, and the load can still answer false. The switch to "1" must come before the queries below,
// which use the changed value.
bool clsNewRates::LoadNewRates(QString& strCaseType, QString& strMemberType, QString& strAppliedDate) {
    if (!LoadRateRows(strCaseType, strMemberType)) strMemberType = QStringLiteral("1");

    const database::caserates::NewRates rates =
        database::caserates::newRates(db::shared(), strMemberType, strCaseType, dates::parse(strAppliedDate.trimmed()));
    const bool found = rates.found;
    if (found) {
        roomAndBoard_ = rates.roomAndBoard;
        drugs_ = rates.drugs;
        others_ = rates.others;
    }

    // The band count and band rates are loaded even when no category rates were found, so after a
    // false answer they can belong to this load while the category rates do not.
    LoadORRateBands(strMemberType);
    // the band rates are always those of member type "1"
    LoadORRateBandRates(strAppliedDate);
    return found;
}
