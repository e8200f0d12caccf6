// The print and slashing commands that every computation screen runs alike, whatever its period: the
// claim's charges (report 1), its Medicare items (report 66), the tentative dump of the amounts on
// screen, Parts III and IV with the claim's totals, hospital number and room, and the slashing screen
// of the installation with its work rows cleared.
#pragma once

#include "ComputationForm.h"

#include <QString>
#include <QVariantMap>

#include <array>

namespace computation::prints {

/// Print Charges: the claim's charges prepared for the user by `patientProcedure` (the admission's
/// "Medic_ChargesPatient", the visit's "Medic_ChargesPatientOP"), then report 1.
void printCharges(const QString& idNum, const QString& patientProcedure);

/// Medicare Items: report 66 of the claim.
void printMedicareItems(const QString& idNum, const QString& patientName);

/// What the tentative dump writes: the patient record's key and hospital number, the grid's amounts by
/// charge kind, the case letter, the RVS label, the RUV label's number; for ZUH also the member type
/// and Maximize of the claim `idNum`.
struct TentativeDump {
    QString recordKey;
    QString hospitalNumber;
    std::array<CategoryAmounts, 4> amounts;
    QString caseLetter;
    QString rvs;
    QString ruv;
    int memberType = 0;
    bool maximize = false;
    QString idNum;
    QString caller;  // the screen's name, for the statements' log
};
void dumpActual(const TentativeDump& dump);

/// Parts III and IV (report `whatReport`, with `reportType` when above 0) of the claim `idNum`: its
/// totals (empty for 0), and the hospital number and room of the patient record `shownKey` (a visit's
/// room is `visitRoom`).
void showPartsThreeAndFour(const QString& caller, int whatReport, const QString& idNum, const QString& shownKey,
                           const QString& patientName, bool visit, const QString& visitRoom = QString(),
                           int reportType = 0);

/// The slashing screen of the installation's `SlashingForm` ("2" frmSlashingNew, "3" frmNewSlashing, any
/// other frmSlashing) for the claim `key`, with the claim's slashing work rows cleared as that screen
/// needs: before frmSlashingNew the rows of other locations than '20' when `refresh` (the Refresh box);
/// before frmSlashing all of them when `refresh` or `startAfresh`. Adds frmSlashingNew's Department and
/// Refreshed to `properties`.
QString prepareSlashing(const QString& form, const QString& key, bool refresh, bool startAfresh,
                        QVariantMap& properties, const QString& caller);

}  // namespace computation::prints
