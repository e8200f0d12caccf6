// The claim store's diagnoses: the admitting diagnosis and the numbered diagnosis list.
#pragma once

#include "ClaimList.h"

#include <QSet>
#include <QString>

namespace db {
class Connection;
}

namespace comp {

/// One diagnosis line of the claim; its number is its position in the list, which is also the
/// diagnosis id (`DiagID`) of its row in `Medicare.tbMedDiagnosis`.
class ClaimDiagnosisItem {
public:
    int DiagnosisNumber() const { return number_; }
    QString DiagnosisText() const { return text_; }
    void setDiagnosisText(const QString& v) { text_ = v; }
    QString DiagnosisCode() const { return code_; }
    void setDiagnosisCode(const QString& v) { code_ = v; }

private:
    friend class ClaimDiagnosisList;
    int number_ = 0;
    QString text_, code_;
};

/// The claim's diagnosis lines, numbered from 1.
class ClaimDiagnosisList : public ClaimList<ClaimDiagnosisItem> {
public:
    /// Sets item n (the final-diagnosis text and the ICD-10 code); a shorter list first grows with
    /// empty items up to n.
    void Add(int n, const QString& text, const QString& code);
    /// The store's own: the claim's stored lines, each at the position of its diagnosis id.
    void load(db::Connection& c, const QString& idNum);
    /// The store's own: writes items 1 to Count (text and code) as the claim's whole list; lines left
    /// empty are not kept, and stored lines the list no longer has lose their text and code.
    /// Answers the ids of the rows other writers' columns keep, for settle().
    QSet<int> save(db::Connection& c, const QString& idNum) const;
    /// The store's own, after a save: the list as opening the claim would now give it (blank lines
    /// empty, a blank line for each row only other writers' columns keep, none after the last row).
    void settle(const QSet<int>& kept);
};

/// The diagnoses of the current claim.
class ClaimDiagnosesRecord {
public:
    QString ClaimAdmittingDiagnosis() const { return admitting_; }
    void setClaimAdmittingDiagnosis(const QString& v) { admitting_ = v; }
    comp::ClaimDiagnosisList& ClaimDiagnosisList() { return list_; }
    const comp::ClaimDiagnosisList& ClaimDiagnosisList() const { return list_; }

    void clear() {
        admitting_.clear();
        list_.clear();
    }

private:
    QString admitting_;
    comp::ClaimDiagnosisList list_;
};

}  // namespace comp
