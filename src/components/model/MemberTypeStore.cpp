// Member types and the first schedule's rates.
#include "MemberTypeStore.h"

#include "CaseRatesData.h"
#include "CodeTablesData.h"
#include "Connection.h"

namespace comp {

namespace {
// Reads member types and first-schedule rates over the shared connection and copies them into
// plain values for the callers. Listing the types leaves the store unchanged, while selecting a
// type and loading rates each replace their own part of its state. Both empty that part before
// checking their argument, so a failed call leaves nothing of the type before. The two are
// independent: loading rates neither needs nor changes the selected type.
MemberTypeItem itemOf(const database::codes::MemberType& t) {
    MemberTypeItem it;
    it.MemberTypeCode = t.code;
    it.TypeName = t.name.trimmed();
    it.ReportWord = t.reportWord.trimmed();
    it.Address1 = t.address1.trimmed();
    it.Address2 = t.address2.trimmed();
    return it;
}
}  // namespace

MemberTypeItem MemberTypeList::Item(int n) const { return n >= 1 && n <= Count() ? items_[n - 1] : MemberTypeItem(); }

int MemberTypeList::positionOf(int memberTypeCode) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].MemberTypeCode == memberTypeCode) return i + 1;
    return 0;
}

MemberTypeList MemberTypeStore::MemberTypes() const {
    MemberTypeList list;
    for (const database::codes::MemberType& t : database::codes::memberTypes(db::shared())) list.items_ << itemOf(t);
    return list;
}

bool MemberTypeStore::SelectMemberType(const QString& code) {
    current_ = MemberTypeItem();
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    // Text that is not a whole number stops here; toInt() gives 0 for it, which would otherwise be
    // looked up as a code.
    if (!ok) return false;
    const std::optional<database::codes::MemberType> t = database::codes::memberType(db::shared(), n);
    if (!t) return false;
    current_ = itemOf(*t);
    return true;
}

QString MemberTypeStore::MemberTypeName() const {
    return current_.ReportWord.isEmpty() ? current_.TypeName : current_.ReportWord;
}

bool MemberTypeStore::LoadMemberTypeRates(const QString& memberType) {
    ordinary_ = intensive_ = catastrophic_ = CaseRates();
    orFixed_ = ORFixedRateList();
    const QString type = memberType.trimmed();
    if (type.isEmpty()) return false;
    db::Connection& c = db::shared();
    const QList<database::caserates::CategoryRates> rates = database::caserates::memberTypeRates(c, type);
    // Success rests on the category rows alone: without them the fixed amounts are not read, and
    // with them an empty fixed list still answers true.
    if (rates.isEmpty()) return false;
    for (const database::caserates::CategoryRates& rate : rates) {
        const QString category = rate.category.trimmed().toUpper();
        CaseRates* target = category == QLatin1String("O")   ? &ordinary_
                            : category == QLatin1String("I") ? &intensive_
                            : category == QLatin1String("C") ? &catastrophic_
                                                             : nullptr;
        if (!target) continue;  // case D has its own row, read by the screens
        target->RoomAndBoardRate = rate.roomAndBoard;
        target->DrugsRate = rate.drugs;
        target->OthersRate = rate.others;
    }
    // The highest item stored so far, equal to the number of amounts in the list.
    int last = 0;
    for (const database::caserates::FixedRate& fixed : database::caserates::orFixedRates(c, type)) {
        const int item = fixed.item;
        // Counts on rows in ascending item order: the first amount of a repeated item wins, and
        // items below 1 are dropped.
        if (item <= last) continue;  // one amount per item
        // items are numbered by case; a gap reads as 0
        while (++last < item) orFixed_.amounts_ << Money();
        // Items 1 and 3 give three amounts, the second one zero, so Item(3) still finds its own.
        orFixed_.amounts_ << fixed.amount;
    }
    return true;
}

}  // namespace comp
