// The charge-item classification without widgets.
#include "Classification.h"

#include "ChargeItemClassification.h"
#include "Components.h"
#include "Connection.h"
#include "Transaction.h"

#include <QHash>

namespace masterfiles::classification {

namespace {

// clang-format off
const Tab kTabList[kTabs] = {
    {"&A. CT-Scan", "CTScan", "", "CTScan", "MedicUpdate_CTScanNonMed", "CT", "&1. ", "&2. "},
    {"&B. Drugs", "DrugsSupplies", "", "DrugsSupplies", "MedicUpdate_DrugsSuppliesNonMed", "INV", "&3. ", "&4. "},
    {"&C. HeartStation", "HeartStation", "", "HeartStation", "MedicUpdate_HeartStationNonMed", "HS", "&5. ", "&6. "},
    {"&D. Laboratory", "Laboratory", "", "Laboratory", "MedicUpdate_LaboratoryNonMed", "LB", "&7. ", "&8. "},
    {"&E. Nuclear Med", "NuclearMed", "", "NuclearMed", "MedicUpdate_NuclearNOnMed", "NU", "&L. ", "&M. "},
    {"&F. Physical Therapy", "PhysicalTherapy", "", "PhysicalTherapy", "MedicUpdate_PTNonMed", "PT", "&N. ", "&O. "},
    {"&G. Respiratory", "Respiratory", "", "Respiratory", "MedicUpdate_RespiratoryNonMed", "PA", "&P. ", "&Q. "},
    {"&H. Xray", "Xray", "", "Xray", "MedicUpdate_XrayNonMed", "XR", "&R. ", "&S. "},
    {"&I. Ultrasound", "Ultrasound", "", "Ultrasound", "MedicUpdate_UltrasoundNonMed", "US", "&T. ", "&U. "},
    {"&J. Others", "Others", "", "Others", "MedicUpdate_OthersNonMed", "", "&V. ", "&W. "},
    {"&K. Revenue Centers", "RevenueCenters", "", "RevenueCenters", "MedicUpdate_RevenueCentersNonMed", "", "&X. ", "&Y. "},
    {"&M.Operating Room", "", "Medicare..MedicBuild_OR", "Others", "MedicUpdate_OthersNonMed", "OR", "&Z. ", "&A. "},
    {"&N. Supplies", "", "Medicare..MedicBuild_Supplies", "DrugsSupplies", "MedicUpdate_DrugsSuppliesNonMed", "INV", "&9. ", "&10. "},
};
// clang-format on

comp::RevenueCentre& centre(const QString& name) {
    // The names come from the centre and medicare columns of kTabList. Tabs 11 and 12 have no
    // centre of their own, but their medicare column borrows Others and DrugsSupplies, so they
    // reach this lookup too when an M row is written.
    comp::BuildFilesStore& lib = BuildFilesLibrary();
    using Getter = comp::RevenueCentre& (comp::BuildFilesStore::*)();
    static const QHash<QString, Getter> getters{
        {QStringLiteral("CTScan"), &comp::BuildFilesStore::CTScan},
        {QStringLiteral("DrugsSupplies"), &comp::BuildFilesStore::DrugsSupplies},
        {QStringLiteral("HeartStation"), &comp::BuildFilesStore::HeartStation},
        {QStringLiteral("Laboratory"), &comp::BuildFilesStore::Laboratory},
        {QStringLiteral("NuclearMed"), &comp::BuildFilesStore::NuclearMed},
        {QStringLiteral("PhysicalTherapy"), &comp::BuildFilesStore::PhysicalTherapy},
        {QStringLiteral("Respiratory"), &comp::BuildFilesStore::Respiratory},
        {QStringLiteral("Xray"), &comp::BuildFilesStore::Xray},
        {QStringLiteral("Ultrasound"), &comp::BuildFilesStore::Ultrasound},
        {QStringLiteral("Others"), &comp::BuildFilesStore::Others},
        {QStringLiteral("RevenueCenters"), &comp::BuildFilesStore::RevenueCenters},
    };
    // An unknown name would give a null member pointer here, so a new name in kTabList needs its
    // entry in the table above first.
    return (lib.*getters.value(name))();
}

const QString kX = QStringLiteral("X");

// Works like a radio group over the cells first to last: setOnly(row, 5, 4, 7) marks column 5 and
// blanks 4, 6 and 7. Cells outside the range keep their text.
void setOnly(QStringList& row, int column, int first, int last) {
    for (int c = first; c <= last; ++c) row[c] = c == column ? kX : QString();
}

}  // namespace

// The index is not checked; callers must pass 0 to kTabs - 1.
const Tab& tab(int index) { return kTabList[index]; }

// Tabs 0 to 10 are searched through their library object. Tabs 11 and 12 carry an empty centre,
// which sends them to their listing procedure instead.
db::Recordset list(int tabIndex, const QString& text, bool older) {
    const Tab& t = tab(tabIndex);
    db::Recordset rs = *t.centre ? centre(QLatin1String(t.centre)).SearchItems(text)
                                 : db::shared().call(QLatin1String(t.listProc), {text});
    if (!older || tabIndex != kOthers || rs.isEmpty()) return rs;
    // the older screen's Others list shows each item's non-Medicare compensable flag in column 11
    const db::Recordset flags = database::classification::otherRevenueCompensable(db::shared());
    // One lookup table for the whole list, so the flags cost a single query. If an item code
    // occurred twice, the later row would win.
    QHash<QString, QString> byItem;
    for (int r = 0; r < flags.rowCount(); ++r)
        byItem.insert(db::Recordset::toText(flags.at(r, 0)), db::Recordset::toText(flags.at(r, 1)));
    QStringList columns = rs.columns();
    // Column 11 must already exist: both this heading and the row cells below are overwritten in
    // place, not appended.
    columns[NC] = QStringLiteral("NC");
    db::Recordset out(columns);
    for (QVariantList row : rs.rows()) {
        // An item without a flag row gets an empty cell, which apply later treats as not "Y".
        row[NC] = byItem.value(db::Recordset::toText(row.value(Code)));
        out.appendRow(row);
    }
    return out;
}

// Only the cells in memory change here; write does the storing. The marks have to be set first,
// because write reads the coverage from the row.
Click click(QStringList& row, int column, bool older) {
    while (row.size() < 12) row << QString();
    if (column < M || column > CatD) return {};
    // On the older screen column 11 is NC, so the categories end at column 10 and a click on 11
    // moves no mark.
    const int lastCategory = older ? CatD - 1 : CatD;
    if (column == M || column == NM) {
        setOnly(row, column, M, NM);
        // A new coverage drops the category marks on the newer screen, while the type marks in
        // columns 4 to 7 stay.
        if (!older)
            for (int c = CatA; c <= CatD; ++c) row[c].clear();
    } else if (column <= OR) {
        setOnly(row, column, RB, OR);
    } else if (column <= lastCategory) {
        setOnly(row, column, CatA, lastCategory);
    }
    Click out;
    out.write = true;
    if (column >= RB && column <= OR) {
        // Types give "1" to "4" by position: column 6 is 6 - 4 = 2 places after RB, hence "3".
        out.code = QString(QChar('1' + (column - RB)));
    } else if (column >= CatA && column <= lastCategory) {
        // Categories give "A" to "D" the same way, so column 9 yields "B".
        out.code = QString(QChar('A' + (column - CatA)));
    } else if (column == M || column == NM) {
        // A coverage click sends the type already marked on the row, so the item keeps it under
        // the new coverage. With no type marked the code stays empty, and write then stores the
        // classification without a log row.
        for (int c = RB; c <= OR; ++c)
            if (row[c] == kX) {
                out.code = QString(QChar('1' + (c - RB)));
                break;
            }
    }
    return out;
}

// Codes A to D take the category wording and other codes the type wording: "2" with "M" gives
// "Medicare Type was changed under Drugs". A coverage other than "M" counts as non-Medicare, and
// an unknown code ends the phrase without a name.
QString remark(const QString& code, const QString& coverage) {
    static const QHash<QString, QString> names{
        {QStringLiteral("1"), QStringLiteral("Room and Board")}, {QStringLiteral("2"), QStringLiteral("Drugs")},
        {QStringLiteral("3"), QStringLiteral("Others")},         {QStringLiteral("4"), QStringLiteral("OR")},
        {QStringLiteral("A"), QStringLiteral("Xray/Lab")},       {QStringLiteral("B"), QStringLiteral("Supplies")},
        {QStringLiteral("C"), QStringLiteral("Miscellaneous")},  {QStringLiteral("D"), QStringLiteral("D")}};
    const bool category = code == QLatin1String("A") || code == QLatin1String("B") || code == QLatin1String("C") ||
                          code == QLatin1String("D");
    const QString phrase = coverage == QLatin1String("M")
                               ? (category ? QStringLiteral("Medicare Category was changed under ")
                                           : QStringLiteral("Medicare Type was changed under "))
                               : (category ? QStringLiteral("Non-Medicare Category was changed under ")
                                           : QStringLiteral("Non-Medicare Type was changed under "));
    return phrase + names.value(code);
}

QString logCode(int tabIndex, const QString& itemCode) {
    if (tabIndex == kRevenueCenters) return itemCode;
    // Items on Others belong to different sections, so the code is looked up for each item.
    // Operating Room also writes through Others but logs its own fixed "OR".
    if (tabIndex == kOthers) {
        return database::classification::otherRevenueSection(db::shared(), itemCode);
    }
    return QLatin1String(tab(tabIndex).logCode);
}

void write(int tabIndex, const QStringList& row, const QString& code, const QString& employee) {
    const Tab& t = tab(tabIndex);
    const QString item = row.value(Code);
    // Coverage is taken from the marks as they stand now, so the click must already be applied to
    // the row.
    const bool medicare = row.value(M) == kX;
    db::Connection& c = db::shared();
    db::Transaction tx(c, QStringLiteral("frmBuildFiles.flexMSHList_Click"));
    if (medicare)
        centre(QLatin1String(t.medicare)).SaveMedicareType(item, code);
    else
        c.call(QLatin1String(t.nonMedicare), {item, code});
    if (!code.isEmpty())
        c.call(QStringLiteral("Medicare..Medic_InsertBuildFileLog"),
               {item, logCode(tabIndex, item), employee,
                remark(code, medicare ? QStringLiteral("M") : QStringLiteral("N"))});
    // Reached only when both the classification and its log row went through; an exception from
    // either skips the commit.
    tx.commit();
}

bool isEquipment(const QString& itemCode) {
    return database::classification::otherRevenueOtherSection(db::shared(), itemCode) == QLatin1String("EQ");
}

void writeCompensable(const QString& itemCode, bool compensable) {
    database::classification::setOtherRevenueCompensable(db::shared(), itemCode, compensable);
}

QStringList storedRow(int tabIndex, const QString& itemCode, bool older) {
    const db::Recordset rs = list(tabIndex, itemCode, older);
    for (int r = 0; r < rs.rowCount(); ++r) {
        // The list comes from a text search and may hold other items, so only an exact match on
        // the code counts. Without a match the answer is an empty row, which apply takes as
        // "nothing stored found".
        if (db::Recordset::toText(rs.at(r, 0)) != itemCode) continue;
        QStringList row;
        for (int c = 0; c < 12; ++c) row << db::Recordset::toText(rs.at(r, c));
        return row;
    }
    return {};
}

// Ties the steps together: click sets the marks, write stores them, and the compensable flag
// follows for equipment. The row is changed before the database is, so the catch block has to put
// it back when a step fails.
bool apply(int tabIndex, QStringList& row, int column, bool older, bool equipmentFlag, const QString& employee) {
    while (row.size() < 12) row << QString();
    if (column < M || column > CatD) return false;
    const QStringList before = row;
    const bool compensableFlag = older && equipmentFlag && tabIndex == kOthers;
    const QString item = row.value(Code);
    try {
        db::Transaction tx(db::shared(), QStringLiteral("frmBuildFiles.flexMSHList_Click"));
        bool wrote = false;
        if (older && column == NC) {
            // Leaves before anything is written or changed, so the open transaction has nothing to
            // lose.
            if (!compensableFlag || row[M] == kX || !isEquipment(item)) return false;
            // Anything but "Y" turns into "Y", an empty cell included.
            row[NC] = row[NC] == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y");
        } else {
            const Click ck = click(row, column, older);
            write(tabIndex, row, ck.code, employee);
            wrote = true;
        }
        // Checked after the marks have moved, so a click that sets M skips the flag. A click on
        // another column still stores it: with an empty NC cell, choosing NM on an equipment item
        // writes "N".
        if (compensableFlag && row[M] != kX && isEquipment(item)) {
            writeCompensable(item, row[NC] == QLatin1String("Y"));
            wrote = true;
        }
        tx.commit();
        return wrote;
    } catch (...) {
        // The transaction object is already destroyed when this block runs, so the row is read
        // back outside it.
        QStringList stored;
        // A second failure while reading back is swallowed, so that the caller gets the first
        // error; the row then falls back to the copy taken before the click.
        try {
            stored = storedRow(tabIndex, item, older);
        } catch (...) {
        }
        row = stored.isEmpty() ? before : stored;
        throw;
    }
}

}  // namespace masterfiles::classification
