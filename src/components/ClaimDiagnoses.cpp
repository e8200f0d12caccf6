// The claim store's diagnosis list: loading by diagnosis id and writing through the shared diagnosis rule.
#include "ClaimDiagnoses.h"

#include "Connection.h"
#include "procedures/ClaimEntry.h"

namespace comp {

// Holds a claim's diagnoses as a list counted from 1 and moves it between memory and
// Medicare.tbMedDiagnosis. Loading empties the list and adds each row at the position given by its
// DiagID; saving passes the position back as the id, so the place in the list is what ties an item
// to its row. Add overwrites the text and code at position n, then renumbers the whole list to
// match.
void ClaimDiagnosisList::Add(int n, const QString& text, const QString& code) {
    ClaimDiagnosisItem& item = place(n);
    item.text_ = text;
    item.code_ = code;
    for (int i = 1; i <= Count(); ++i) Item(i).number_ = i;
}

void ClaimDiagnosisList::load(db::Connection& c, const QString& idNum) {
    clear();
    const db::Recordset rs = c.query(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Medicare.tbMedDiagnosis "
                                                    "WHERE IDNum = ? AND DiagID > 0 ORDER BY DiagID"),
                                     {idNum}, QStringLiteral("ClaimLibrary.OpenClaim diagnoses"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int id = rs.at(r, QStringLiteral("DiagID")).toInt();
        Add(id, db::Recordset::toText(rs.at(r, QStringLiteral("Diagnosis"))), db::Recordset::toText(rs.at(r, QStringLiteral("ICDCode"))));
    }
}

void ClaimDiagnosisList::save(db::Connection& c, const QString& idNum) const {
    // Blank positions are passed on too; what becomes of them is decided in saveDiagnosis.
    for (int n = 1; n <= Count(); ++n) {
        database::claimentry::DiagnosisColumns row;
        row.diagnosis = Item(n).DiagnosisText();
        row.icdCode = Item(n).DiagnosisCode();
        database::claimentry::saveDiagnosis(c, idNum, n, row);
    }
}

}  // namespace comp
