// The print and side commands shared by the computation screens.
#include "ComputationPrints.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Messages.h"
#include "Recordset.h"
#include "ScreenHost.h"

namespace computation::prints {

namespace {
// Read afresh on each call. The procedures and the reports below must get the same code, because
// it is what ties the prepared rows to the user who prints them.
QString employee() { return CurrentUser().EmployeeCode(); }

// A total for Parts III and IV: with separators, the empty text for 0 (and for a missing total).
QString partsAmount(const db::Recordset& rs, const QString& column) {
    const Money m = rs.money(column);
    return m.isZero() ? QString() : fmt::grouped(m);
}
}  // namespace

void printCharges(const QString& idNum, const QString& patientProcedure) {
    ui::setStatus(QStringLiteral("Gathering Data..."));
    db::Connection& c = db::shared();
    // Both procedures take the same claim and user. The clearing comes first, so that rows left
    // from an earlier print do not mix with the ones gathered next.
    c.call(QStringLiteral("Medic_ChargesClearTable"), {idNum, employee()});
    c.call(patientProcedure, {idNum, employee()});
    ui::setStatus(QStringLiteral("Generating Report"));
    // The viewer gets only the keys, not the charges, so the rows must be prepared before it
    // opens.
    ui::screens().open(
        QStringLiteral("frmView"),
        {{QStringLiteral("WhatReport"), 1}, {QStringLiteral("IdNum"), idNum}, {QStringLiteral("UserID"), employee()}});
    ui::setStatus(QString());
}

void printMedicareItems(const QString& idNum, const QString& patientName) {
    ui::setStatus(QStringLiteral("Generating Report"));
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 66},
                                                   {QStringLiteral("UserID"), employee()},
                                                   {QStringLiteral("IdNum"), idNum},
                                                   {QStringLiteral("PatientName"), patientName}});
    ui::setStatus(QString());
}

// The procedure takes its values by position, 18 in all: 2 keys, 12 amounts, then the user, case
// letter, RVS and RUV. Changing the order here shifts values into the wrong parameters.
void dumpActual(const TentativeDump& dump) {
    QVariantList args{dump.recordKey, dump.hospitalNumber};
    // The amounts go column by column, not row by row: the four actualHB values, then the four
    // philHealth, then the four patient. For example, amounts[1].philHealth is args[7]: 2 keys, 4
    // actualHB values and one philHealth value precede it.
    for (Money CategoryAmounts::*column :
         {&CategoryAmounts::actualHB, &CategoryAmounts::philHealth, &CategoryAmounts::patient})
        for (const CategoryAmounts& a : dump.amounts) args << db::money(a.*column);
    args << employee() << dump.caseLetter << dump.rvs << fmt::shortest(fmt::leadingNumber(dump.ruv));
    db::Connection& c = db::shared();
    c.call(QStringLiteral("Medicare..Medic_InsertDumpActual"), args);
    // The procedure is not passed these two values, so they are set afterwards, on the rows found
    // by the trimmed idNum rather than by recordKey.
    if (isClient({"ZUH"}))
        c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpActual SET MemberType = ?, isMaximize = ? WHERE IDNum = ?"),
                  {QString::number(dump.memberType), dump.maximize ? 1 : 0, dump.idNum.trimmed()},
                  dump.caller + QStringLiteral(".SaveDumpActual"));
}

// Two keys are in play: idNum finds the totals and is handed to the report, while shownKey only
// finds the patient record.
void showPartsThreeAndFour(const QString& caller, int whatReport, const QString& idNum, const QString& shownKey,
                           const QString& patientName, bool visit, const QString& visitRoom, int reportType) {
    db::Connection& c = db::shared();
    QString deduction, fee, hospNum, roomId;
    const db::Recordset totals = c.call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
    // Without a totals row both texts stay empty and the report still opens.
    if (!totals.isEmpty()) {
        deduction = partsAmount(totals, QStringLiteral("TotalMedicare"));
        fee = partsAmount(totals, QStringLiteral("TotalPF"));
    }
    const db::Recordset patient =
        c.query(visit ? QStringLiteral("SELECT HospNum, '' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                      : QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                {shownKey}, caller + QStringLiteral(".Parts34"));
    // Without a patient row the room stays empty too, even for a visit that came with a visitRoom.
    if (!patient.isEmpty()) {
        hospNum = patient.text(QStringLiteral("HospNum"));
        roomId = visit ? visitRoom : patient.text(QStringLiteral("RoomID"));
    }
    QVariantMap properties{{QStringLiteral("PatientName"), patientName},
                           {QStringLiteral("TotalDeduction"), deduction},
                           {QStringLiteral("TotalPF"), fee},
                           {QStringLiteral("WhatReport"), whatReport},
                           {QStringLiteral("UserID"), employee()},
                           {QStringLiteral("IdNum"), idNum},
                           {QStringLiteral("HospNum"), hospNum},
                           {QStringLiteral("RoomID"), roomId}};
    // At 0 or below the property is left out altogether, not sent as 0.
    if (reportType > 0) properties.insert(QStringLiteral("ReportType"), reportType);
    ui::screens().open(QStringLiteral("frmView"), properties);
}

// Only clears rows and fills `properties`; opening the returned screen is left to the caller. The
// deletion has already run by then.
QString prepareSlashing(const QString& form, const QString& key, bool refresh, bool startAfresh,
                        QVariantMap& properties, const QString& caller) {
    db::Connection& c = db::shared();
    if (form == QLatin1String("2")) {
        // COALESCE makes a row without a location count as different from '20', so it is deleted
        // too; a plain comparison with NULL would keep it. startAfresh has no effect in this
        // branch.
        if (refresh)
            c.execute(
                QStringLiteral(
                    "DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ? AND COALESCE(LocationID, '') <> '20'"),
                {key}, caller);
        properties.insert(QStringLiteral("Department"), QStringLiteral("BILLING"));
        properties.insert(QStringLiteral("Refreshed"), refresh);
        return QStringLiteral("frmSlashingNew");
    }
    // Form "3" deletes nothing here, even with refresh set. Form "1" with refresh false and
    // startAfresh true deletes all the claim's rows, location '20' included.
    if (form != QLatin1String("3") && (refresh || startAfresh))
        c.execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {key}, caller);
    return form == QLatin1String("3") ? QStringLiteral("frmNewSlashing") : QStringLiteral("frmSlashing");
}

}  // namespace computation::prints
