// The claim store's signatory: the signatory the claim forms and letters print.
#pragma once

#include <QString>

namespace comp {

/// The current signatory: at its first use the signatory marked current in `Medicare.tbMedSignatory`;
/// the signatory list sets the one chosen, which holds until the program ends. It does not depend
/// on an open claim.
class ClaimSignatoryRecord {
public:
    QString SignatoryName() const { return load().name; }
    void setSignatoryName(const QString& v) { edit().name = v; }
    QString SignatoryCapacity() const { return load().capacity; }
    void setSignatoryCapacity(const QString& v) { edit().capacity = v; }

private:
    struct Texts {
        QString name, capacity;
    };
    const Texts& load() const;
    Texts& edit() {
        load();
        return texts_;
    }
    mutable bool loaded_ = false;
    mutable Texts texts_;
};

}  // namespace comp
