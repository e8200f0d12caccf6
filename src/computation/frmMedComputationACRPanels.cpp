// The computation screen's credit memo: issuing one moves the insurer's shares of the categories
// into the memo and locks the grids; a memo saved with the claim comes back with its amounts.
#include "frmMedComputationACR.h"

#include "Connection.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Messages.h"
#include "Recordset.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

void frmMedComputationACR::restoreCreditMemo() {
    const db::Recordset rs =
        db::shared().query(QStringLiteral("SELECT CMRoomBoard, CMDrug, CMOthers, CMOR FROM Medicare.tbMedCM WHERE IDNum = ?"), {idNum_.trimmed()},
                           objectName() + QStringLiteral(".restoreCreditMemo"));
    if (rs.isEmpty()) return;
    mCMRoomBoard = rs.money(QStringLiteral("CMRoomBoard")).toDouble();
    mCMDrug = rs.money(QStringLiteral("CMDrug")).toDouble();
    mCMOthers = rs.money(QStringLiteral("CMOthers")).toDouble();
    mCMOR = rs.money(QStringLiteral("CMOR")).toDouble();
}

void frmMedComputationACR::chkCM_Click() {
    if (!chkCM->isChecked()) {
        mCMRoomBoard = mCMDrug = mCMOthers = mCMOR = 0;
        txtCM->clear();
        fraCM->setEnabled(false);
        return;
    }
    if (mLoading) {
        mLoading = false;
        return;
    }
    if (!ui::yesNo(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), QStringLiteral("MESSAGE"), ui::Icon::Question)) {
        chkCM->setChecked(false);
        chkCM_Click();
        return;
    }
    double* amounts[] = {&mCMRoomBoard, &mCMDrug, &mCMOthers, &mCMOR};
    for (int r = 1; r <= 4; ++r) {
        *amounts[r - 1] = fmt::amountElseLeading(geCompute->CellText(r, 2));
        geCompute->setCellText(r, 2, QStringLiteral("0.00"));
        geCompute->setCellText(r, 3, geCompute->CellText(r, 1));
    }
    geCompute->TotalColumn(2, 5, 4);
    for (int r = 1; r < geDoctor->RowCount(); ++r) geDoctor->setCellText(r, 3, QString());
    geCompute->setEditingEnabled(false);
    geDoctor->setEditingEnabled(false);
    fraCM->setEnabled(true);
    txtCM->setFocus();
}
