// Member types and the first schedule's rates.
#include "MemberTypeStore.h"

#include "Connection.h"

namespace comp {

namespace {
const char* kTypeColumns = "SELECT Code, Name, ReportWord, Address1, Address2 FROM Medicare.tbMedType";

MemberTypeItem itemOf(const db::Recordset& rs, int row) {
    MemberTypeItem it;
    it.MemberTypeCode = rs.at(row, QStringLiteral("Code")).toInt();
    it.TypeName = db::Recordset::toText(rs.at(row, QStringLiteral("Name"))).trimmed();
    it.ReportWord = db::Recordset::toText(rs.at(row, QStringLiteral("ReportWord"))).trimmed();
    it.Address1 = db::Recordset::toText(rs.at(row, QStringLiteral("Address1"))).trimmed();
    it.Address2 = db::Recordset::toText(rs.at(row, QStringLiteral("Address2"))).trimmed();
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
    const db::Recordset rs = db::shared().query(QLatin1String(kTypeColumns) + QStringLiteral(" ORDER BY Code"), {},
                                                QStringLiteral("MedicareTypeLibrary.MemberTypes"));
    MemberTypeList list;
    for (int r = 0; r < rs.rowCount(); ++r) list.items_ << itemOf(rs, r);
    return list;
}

bool MemberTypeStore::SelectMemberType(const QString& code) {
    current_ = MemberTypeItem();
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    if (!ok) return false;
    const db::Recordset rs = db::shared().query(QLatin1String(kTypeColumns) + QStringLiteral(" WHERE Code = ?"), {n},
                                                QStringLiteral("MedicareTypeLibrary.SelectMemberType"));
    if (rs.isEmpty()) return false;
    current_ = itemOf(rs, 0);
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
    const db::Recordset rates =
        c.query(QStringLiteral("SELECT Category, RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Type = ?"),
                {type}, QStringLiteral("MedicareTypeLibrary.LoadMemberTypeRates"));
    if (rates.isEmpty()) return false;
    for (int r = 0; r < rates.rowCount(); ++r) {
        const QString category = db::Recordset::toText(rates.at(r, QStringLiteral("Category"))).trimmed().toUpper();
        CaseRates* target = category == QLatin1String("O")   ? &ordinary_
                            : category == QLatin1String("I") ? &intensive_
                            : category == QLatin1String("C") ? &catastrophic_
                                                             : nullptr;
        if (!target) continue;  // case D has its own row, read by the screens
        target->RoomAndBoardRate = Money::fromVariant(rates.at(r, QStringLiteral("RoomAndBoard")));
        target->DrugsRate = Money::fromVariant(rates.at(r, QStringLiteral("Drugs")));
        target->OthersRate = Money::fromVariant(rates.at(r, QStringLiteral("Others")));
    }
    const db::Recordset fixed = c.query(
        QStringLiteral("SELECT Item, Amount FROM Medicare.tbMedORFixedRates WHERE Type = ? ORDER BY Item, CaseType"),
        {type}, QStringLiteral("MedicareTypeLibrary.LoadMemberTypeRates"));
    int last = 0;
    for (int r = 0; r < fixed.rowCount(); ++r) {
        const int item = fixed.at(r, QStringLiteral("Item")).toInt();
        if (item <= last) continue;  // one amount per item
        // items are numbered by case; a gap reads as 0
        while (++last < item) orFixed_.amounts_ << Money();
        orFixed_.amounts_ << Money::fromVariant(fixed.at(r, QStringLiteral("Amount")));
    }
    return true;
}

}  // namespace comp
