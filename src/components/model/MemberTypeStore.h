// Member types and rate schedules.
#pragma once

#include "Library.h"
#include "Money.h"

#include <QList>

namespace comp {

/// One PhilHealth member type. MemberTypeCode is the type's explicit ordinal code (what claims store
/// as their member type), never a position in a list.
struct MemberTypeItem {
    int MemberTypeCode = 0;
    QString TypeName;            // as shown to the user
    QString ReportWord;          // as the letters and reports print it (empty: the name)
    QString Address1, Address2;  // the address lines the transmittal letter prints for the type
};

/// The member types in the order of their codes. Items are numbered from 1; an item number outside
/// 1..Count() answers an empty item (code 0).
class MemberTypeList {
public:
    int Count() const { return int(items_.size()); }
    MemberTypeItem Item(int n) const;
    /// The item number (from 1) of the type with that code; 0 when there is none. Lists filled from
    /// this collection select a stored code's entry with it (entry = item number − 1).
    int positionOf(int memberTypeCode) const;

private:
    friend class MemberTypeStore;
    QList<MemberTypeItem> items_;
};

/// Limits of one case type under the first benefit schedule.
struct CaseRates {
    Money RoomAndBoardRate;  // per day
    Money DrugsRate;
    Money OthersRate;
};

/// The operating-room fixed amounts of a member type: item n is the amount of case number n.
class ORFixedRateList {
public:
    int Count() const { return int(amounts_.size()); }
    /// Amount of item n (from 1); 0 outside 1..Count().
    Money Item(int n) const { return n >= 1 && n <= Count() ? amounts_[n - 1] : Money(); }

private:
    friend class MemberTypeStore;
    QList<Money> amounts_;
};

/// Member types (Medicare.tbMedType) and the first schedule's rates by member type (tbMedRates,
/// tbMedORFixedRates).
class MemberTypeStore : public Library {
public:
    /// Every member type, ordered by its code; read afresh at each call.
    MemberTypeList MemberTypes() const;

    /// Makes the type of that code (text; blanks ignored) the current one; false, with every current
    /// value empty, when no type has that code.
    bool SelectMemberType(const QString& code);
    QString MemberTypeAddress1() const { return current_.Address1; }
    QString MemberTypeAddress2() const { return current_.Address2; }
    /// The current type's name as the letters print it: its report word, else its name.
    QString MemberTypeName() const;

    /// Loads the first schedule's rates of the member type (its code as text). True when the schedule
    /// holds rates for it; false leaves every rate 0 and ORFixedRates empty.
    bool LoadMemberTypeRates(const QString& memberType);
    const CaseRates& OrdinaryCaseRates() const { return ordinary_; }
    const CaseRates& IntensiveCaseRates() const { return intensive_; }
    const CaseRates& CatastrophicCaseRates() const { return catastrophic_; }
    const ORFixedRateList& ORFixedRates() const { return orFixed_; }

private:
    MemberTypeItem current_;
    CaseRates ordinary_, intensive_, catastrophic_;
    ORFixedRateList orFixed_;
};

}  // namespace comp
