// What the transmittal letter (report 3) is told of the transmittal's member type or case type.
#pragma once

#include <QString>
#include <QVariantMap>

namespace transmittal {

/// The letter's type lines. Member types: the addresses and name of the member type loaded in the
/// member-type library, `MedicType` (the therapy's word when Hemo or Chemo is chosen, where the letter
/// names the therapy) and the title. Case types: the case type's name and the two boxes.
struct LetterType {
    bool caseTypes = false;
    QString caseTypeName;
    bool hemo = false, voluntary = false;
    bool hemoChosen = false, chemoChosen = false;  // the therapy options
};
void addLetterTypeLines(QVariantMap& properties, const LetterType& type);

}  // namespace transmittal
