// clsNewRates: the dated rate schedule of one case type, member type and applied date.
#pragma once

#include "Money.h"

#include <QString>
#include <array>

/// Holds the rates of the last load until the next one; one shared instance. Read the properties
/// only after a load that answered true (a failed load leaves the earlier claim's category rates).
class clsNewRates {
public:
    static clsNewRates& shared();

    Money RoomandBoardRates() const { return roomAndBoard_; }
    Money OtherRates() const { return others_; }
    Money DrugRates() const { return drugs_; }
    /// Number of operating-room band rows of the member type at the last load that found any.
    int ORRatesCount() const { return orCount_; }
    /// Band rate of slot 1 to 4 (slots 0 and 5 read 0); any other index throws std::out_of_range.
    Money ORRates(int intORNum) const;

    /// Forgets the last load (a new claim starts without the last claim's rates and band count).
    void Reset() { *this = clsNewRates(); }

    /// Loads the rates. A member type without any rate row for the case type becomes "1" in the
    /// caller's variable. Answers whether a rate row of the applied date was found.
    bool LoadNewRates(QString& strCaseType, QString& strMemberType, QString& strAppliedDate);

private:
    bool LoadRateRows(const QString& caseType, const QString& memberType);
    void LoadORRateBands(const QString& memberType);
    /// The rates of the four bands (slots 1 to 4) of the applied date, member type "1".
    void LoadORRateBandRates(const QString& appliedDate);

    Money roomAndBoard_, others_, drugs_;
    std::array<Money, 6> orRates_{};
    int orCount_ = 0;
};
