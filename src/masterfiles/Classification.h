// The charge-item classification without widgets: the thirteen tabs, the marks a click sets, the
// classification code, the change-log remark, and the write with its log row in one transaction.
#pragma once

#include "Recordset.h"

#include <QString>
#include <QStringList>

namespace masterfiles::classification {

/// The grid's columns: 0 Code, 1 Description, 2 M, 3 NM, 4-7 the types RB, PH, OT, OR, 8-11 the
/// categories A-D (the older screen: 8-10 A-C, 11 NC).
enum Column { Code = 0, Description = 1, M = 2, NM = 3, RB = 4, OR = 7, CatA = 8, CatD = 11, NC = 11 };

/// One tab of the classification screens.
struct Tab {
    const char* caption;
    const char* centre;       ///< the library object that lists the tab (tabs 0-10), or "" (11, 12)
    const char* listProc;     ///< the procedure that lists tabs 11 and 12, else ""
    const char* medicare;     ///< the library object whose SaveMedicareType writes an M row
    const char* nonMedicare;  ///< the non-Medicare procedure
    const char* logCode;      ///< "" on Others (the item's section) and Revenue Centers (the row's code)
    const char* searchPrefix;
    const char* listPrefix;
};
constexpr int kTabs = 13;
constexpr int kOthers = 9, kRevenueCenters = 10;
const Tab& tab(int index);

/// The twelve-column list of a tab for a search text; `older`: on Others, column 11 holds the item's
/// non-Medicare compensable flag.
db::Recordset list(int tab, const QString& text, bool older = false);

/// What a click did: the code to write ("" for an empty code), and whether a write is due.
struct Click {
    bool write = false;
    QString code;
};
/// Applies a click on column `column` to the row's cells (12 texts): the marks of the screen, and
/// the code. `older`: the older screen (categories A-C; M and NM keep the categories; column 11 is
/// NC and changes nothing here). Columns 0 and 1 change nothing and write nothing.
Click click(QStringList& row, int column, bool older);

/// The remark of a log row: the phrase by coverage ("M" or "N") and code, then the code's name.
/// Category D takes the category phrase and the name "D".
QString remark(const QString& code, const QString& coverage);

/// The log code of a row on a tab: the tab's own; Others the item's section ("" without one);
/// Revenue Centers the row's code.
QString logCode(int tab, const QString& itemCode);

/// Writes the row's classification (through the library for an M row, else the tab's non-Medicare
/// procedure) and, for a non-empty code, its log row, in one transaction. Raises on failure, with
/// nothing written.
void write(int tab, const QStringList& row, const QString& code, const QString& employee);

/// Whether the other-revenue item is equipment (its OtherSectionID is "EQ").
bool isEquipment(const QString& itemCode);
/// Writes "Y" or "N" into the item's NM_Compensable.
void writeCompensable(const QString& itemCode, bool compensable);

/// A whole click on a row of a tab: the marks; the write and its log row; on the older screen's Others
/// tab, with `equipmentFlag` (MasterfilesOptions), the NC toggle of an equipment item without M and the
/// item's NM_Compensable,
/// following the check of this row, all in one transaction. A click on NC writes no classification.
/// On failure the row takes the stored marks (else its marks before the click) and the error is
/// raised again. Answers whether anything was written.
bool apply(int tab, QStringList& row, int column, bool older, bool equipmentFlag, const QString& employee);

/// The marks of a stored row (as the list gives it), for restoring a row after a failed write.
QStringList storedRow(int tab, const QString& itemCode, bool older);

}  // namespace masterfiles::classification
