// The claim store's diagnosis list: loading by diagnosis id and writing through the shared diagnosis rule.
#include "ClaimDiagnoses.h"

#include "Connection.h"
#include "DiagnosesData.h"
#include "procedures/ClaimEntry.h"

namespace comp {

namespace cdb = database::claimentry;

void ClaimDiagnosisList::Add(int n, const QString& text, const QString& code) {
    ClaimDiagnosisItem& item = place(n);
    item.text_ = text;
    item.code_ = code;
    for (int i = 1; i <= Count(); ++i) Item(i).number_ = i;
}

void ClaimDiagnosisList::load(db::Connection& c, const QString& idNum) {
    clear();
    for (const database::diagnoses::DiagnosisLine& line : database::diagnoses::claimDiagnoses(c, idNum))
        Add(line.id, line.text, line.code);
}

QSet<int> ClaimDiagnosisList::save(db::Connection& c, const QString& idNum) const {
    QList<cdb::DiagnosisText> lines;
    for (int n = 1; n <= Count(); ++n) lines << cdb::DiagnosisText{n, Item(n).DiagnosisText(), Item(n).DiagnosisCode()};
    return cdb::saveDiagnosisTexts(c, idNum, lines);
}

void ClaimDiagnosisList::settle(const QSet<int>& kept) {
    int last = 0;
    for (int n = 1; n <= Count(); ++n) {
        ClaimDiagnosisItem& item = Item(n);
        if (item.text_.trimmed().isEmpty() && item.code_.trimmed().isEmpty()) {
            item.text_.clear();
            item.code_.clear();
            if (kept.contains(n)) last = n;
        } else {
            last = n;
        }
    }
    truncate(last);
    for (const int id : kept)
        if (id > Count()) Add(id, QString(), QString());
}

}  // namespace comp
