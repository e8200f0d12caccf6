// The computation screen's prints of Parts III and IV: the tentative one (the figures on the screen
// dumped for report 44) and the final one (report 2, after re-validation). Neither saves.
#include "frmMedComputationACR.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "PatientStore.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// A total for Parts III and IV: with separators, the empty text for 0 (and for a missing total).
QString partsAmount(const db::Recordset& rs, const QString& column) {
    const Money m = rs.money(column);
    return m.isZero() ? QString() : fmt::grouped(m);
}
}  // namespace

void frmMedComputationACR::SaveDumpActual() {
    const comp::PatientRecord& adm = patientRecord();
    QVariantList args{adm.IDNumber, adm.HospitalNumber};
    const std::array<computation::CategoryAmounts, 4> amounts = gridAmounts();
    for (Money computation::CategoryAmounts::*column :
         {&computation::CategoryAmounts::actualHB, &computation::CategoryAmounts::philHealth,
          &computation::CategoryAmounts::patient})
        for (const computation::CategoryAmounts& a : amounts) args << db::money(a.*column);
    args << CurrentUser().EmployeeCode() << GetCase() << lblRVS->text()
         << fmt::shortest(fmt::leadingNumber(lblRUV->text()));
    db::Connection& c = db::shared();
    c.call(QStringLiteral("Medicare..Medic_InsertDumpActual"), args);
    if (isClient({"ZUH"}))
        c.execute(QStringLiteral("UPDATE Medicare.Medic_DumpActual SET MemberType = ?, isMaximize = ? WHERE IDNum = ?"),
                  {QString::number(cmbType->currentIndex() + 1), chkMaximize->checkState() != Qt::Unchecked ? 1 : 0,
                   idNum_.trimmed()},
                  objectName() + QStringLiteral(".SaveDumpActual"));
}

void frmMedComputationACR::showPartsThreeAndFour(int whatReport, int reportType) {
    db::Connection& c = db::shared();
    QString deduction, fee, hospNum, roomId;
    const db::Recordset totals = c.call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum_});
    if (!totals.isEmpty()) {
        deduction = partsAmount(totals, QStringLiteral("TotalMedicare"));
        fee = partsAmount(totals, QStringLiteral("TotalPF"));
    }
    // a visit has no room
    const db::Recordset patient = c.query(
        mOutPatient ? QStringLiteral("SELECT HospNum, '' AS RoomID FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                    : QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
        {lblPatInfo[3]->text().trimmed()}, objectName() + QStringLiteral(".Parts34"));
    if (!patient.isEmpty()) {
        hospNum = patient.text(QStringLiteral("HospNum"));
        roomId = patient.text(QStringLiteral("RoomID"));
    }
    QVariantMap properties{{QStringLiteral("PatientName"), lblPatInfo[0]->text()},
                           {QStringLiteral("TotalDeduction"), deduction},
                           {QStringLiteral("TotalPF"), fee},
                           {QStringLiteral("WhatReport"), whatReport},
                           {QStringLiteral("UserID"), CurrentUser().EmployeeCode()},
                           {QStringLiteral("IdNum"), idNum_},
                           {QStringLiteral("HospNum"), hospNum},
                           {QStringLiteral("RoomID"), roomId}};
    if (reportType > 0) properties.insert(QStringLiteral("ReportType"), reportType);
    ui::screens().open(QStringLiteral("frmView"), properties);
    activate();
}

void frmMedComputationACR::cmdTentative_Click() {
    mCloseAfterSave = false;
    SaveDumpActual();
    showPartsThreeAndFour(44);
}

void frmMedComputationACR::cmdPrint34_Click() {
    if (g().IsAllowUserVerification) {
        g().UserValidated = false;
        revalidation::approve(mOutPatient ? QStringLiteral("OP Computation - Print Part 2 and 3")
                                          : QStringLiteral("IP Computation - Print Part 3 and 4"),
                              idNum_);
    }
    if (g().IsAllowUserVerification && !g().UserValidated) return;
    mCloseAfterSave = false;
    if (!mOutPatient) {
        showPartsThreeAndFour(2);
        return;
    }
    // the visit is saved first; a save that did not complete prints nothing
    if (!save()) {
        mCloseAfterSave = true;
        return;
    }
    if (!g().isAllowDistributeSlashing)
        showPartsThreeAndFour(73);
    else if (isClient({"TUVO"}) && CheckisDistribute() && cmbPackageID[0]->currentText() != QLatin1String("4"))
        showPartsThreeAndFour(61);
    else if (isClient({"TUVO"}) && CheckisDistribute())
        showPartsThreeAndFour(2, 1);
    else
        showPartsThreeAndFour(2);
}

void frmMedComputationACR::mnuPart34_Click() {
    if (cmdPrint34->isEnabled()) cmdPrint34_Click();
}
