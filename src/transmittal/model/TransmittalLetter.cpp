// What the transmittal letter is told of the transmittal's member type or case type.
#include "TransmittalLetter.h"

#include "Stores.h"
#include "TransmittalOptions.h"

namespace transmittal {

// Fills the letter's property map along one of two paths. With case types it writes three
// properties and returns; otherwise it reads whichever member type the shared library holds at
// that moment, so the caller must have loaded it first.
void addLetterTypeLines(QVariantMap& p, const LetterType& type) {
    if (type.caseTypes) {
        p[QStringLiteral("CaseTypeName")] = type.caseTypeName;
        p[QStringLiteral("isHemo")] = type.hemo;
        p[QStringLiteral("isVoluntary")] = type.voluntary;
        return;
    }
    const comp::MemberTypeStore& types = MedicareTypeLibrary();
    const QString name = types.MemberTypeName().trimmed();
    p[QStringLiteral("Address1")] = types.MemberTypeAddress1();
    p[QStringLiteral("Address2")] = types.MemberTypeAddress2();
    // The therapy's word replaces the name here alone; Title below keeps the member type's name.
    QString medicType = name;
    if (transmittalOptions().letterNamesTherapy) {
        if (type.hemoChosen)
            medicType = QStringLiteral("HEMODIALYSIS");
        else if (type.chemoChosen)
            medicType = QStringLiteral("CHEMOTHERAPY");
    }
    p[QStringLiteral("MedicType")] = medicType;
    p[QStringLiteral("Title")] = QStringLiteral("Transmittal Letter (") + name + QStringLiteral(" Members)");
}

}  // namespace transmittal
