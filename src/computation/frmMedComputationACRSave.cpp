// The save command of the in-patient computation: its guards and the computation's rows, written in
// one transaction that checks the computation's change stamp.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "ClaimKey.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {
const QString kSave = QStringLiteral("frmMedComputationACR.cmdSave");

QString saver() { return CurrentUser().EmployeeCode(); }

/// A grid amount as money: the cell read as a formatted amount, else its leading number.
QVariant cellMoney(GridEntry* grid, int row, int col) {
    return db::money(Money::fromDouble(fmt::amountElseLeading(grid->CellText(row, col))));
}

/// The computation was saved by another workstation after this screen read it (or removed).
[[noreturn]] void refuseStale(db::Connection& c, const QString& key) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT ChangedBy, ChangedAt FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, kSave);
    const QString who = rs.isEmpty() ? QStringLiteral("another workstation") : rs.text(QStringLiteral("ChangedBy")).trimmed();
    throw db::DbError(QStringLiteral("The computation of claim %1 was saved by %2 after you opened it. Nothing was saved; "
                                     "open the computation again, then save.")
                          .arg(key, who.isEmpty() ? QStringLiteral("another workstation") : who),
                      {}, {}, kSave);
}
}  // namespace

void frmMedComputationACR::cmdSave_Click() {
    // 1.
    idNum_ = lblPatInfo[3]->text().trimmed();
    const QString key = idNum_;
    // 2-3. re-validation: a per-call answer
    // (without the switch there is nobody to ask and the save goes on)
    if (g().IsAllowUserVerification) {
        g().UserValidated = false;
        revalidation::approve(QStringLiteral("IP Computation - Save"), key);
    }
    if (g().IsAllowUserVerification && !g().UserValidated) {
        modLookup::InsertUserLog(saver(), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"), key);
        return;
    }
    // 4. late code
    const int lateCode = chkLate->checkState() != Qt::Unchecked && g().isAllowLateSubmission ? 2 : 1;
    // 6. an endorsed account is not adjusted
    db::Connection& c = db::shared();
    const QString table = claimkey::admissionTable(key);
    const db::Recordset endorsed = c.query(
        QStringLiteral("SELECT COALESCE(InvoiceNumber, '') AS InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?").arg(table), {key}, kSave);
    if (!endorsed.isEmpty() && !endorsed.text(QStringLiteral("InvoiceNumber")).isEmpty() && !endorsed.isNull(QStringLiteral("isAdjust")) &&
        !endorsed.flag(QStringLiteral("isAdjust"))) {
        ui::msg(QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
                               "permission from KELO to Adjust the Account."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    // 7.
    ui::setStatus(QStringLiteral("Saving Medicare Computations..."));
    try {
        writeComputation(key, lateCode);
    } catch (const std::exception& e) {
        ui::setStatus(QString());
        ui::showError(e);
        return;
    }
    ui::setStatus(QString());
    mSavedEntry = true;
    // 21. closing
    mCloseConfirmed = true;
    if (mCloseAfterSave) {
        txtIcdCode2->clear();
        txtIcdCode1->clear();
        lblCaseRates[0]->clear();
        lblCaseRates[1]->clear();
        firstICDRVS_.clear();
        secondICDRVS_.clear();
        modLookup::InsertUserLog(saver(), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"), key);
        close();
        return;
    }
    mCloseAfterSave = true;
    modLookup::InsertUserLog(saver(), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"), key);
}

void frmMedComputationACR::writeComputation(const QString& key, int lateCode) {
    db::Connection& c = db::shared();
    const bool hospClaim = optPTB[1]->isChecked();
    QString operation;
    if (optMajor->isChecked()) operation = QStringLiteral("3");
    else if (optMedium->isChecked()) operation = QStringLiteral("2");
    else if (optMinor->isChecked()) operation = QStringLiteral("1");

    // The transaction takes the write lock at once and the row is read FOR UPDATE: of two
    // workstations saving one computation, the second waits for the first and then sees its stamp.
    db::Transaction t(c, kSave, db::Transaction::Allocation);
    const db::Recordset row = c.query(QStringLiteral("SELECT ChangeStamp, %1 AS SavedAt FROM Medicare.tbMedActual WHERE IDNum = ?%2")
                                          .arg(c.dialect().serverNow(), c.dialect().forUpdate()),
                                      {key}, kSave);
    const int found = row.isEmpty() ? -1 : row.integer(QStringLiteral("ChangeStamp"));
    if (found != mActualStamp) refuseStale(c, key);
    const QDateTime savedAt = row.isEmpty() ? c.serverTime() : row.dateTime(QStringLiteral("SavedAt"));

    QStringList columns{QStringLiteral("IDNum"), QStringLiteral("UserID"), QStringLiteral("HospNum")};
    QVariantList values{key, saver(), PatientLibrary().clsAdmission().HospitalNumber};
    const char* categories[] = {"RoomBoard", "Drug", "Others", "OR"};
    const char* kinds[] = {"Actual", "Med", "Pat"};
    for (int k = 0; k < 3; ++k)
        for (int r = 1; r <= 4; ++r) {
            columns << QLatin1String(kinds[k]) + QLatin1String(categories[r - 1]);
            values << cellMoney(geCompute, r, k + 1);
        }
    columns << QStringLiteral("RUV") << QStringLiteral("RVS") << QStringLiteral("FilingCode") << QStringLiteral("PatientType")
            << QStringLiteral("isPTB") << QStringLiteral("isMaximize") << QStringLiteral("isCataract") << QStringLiteral("PackageID")
            << QStringLiteral("PackageIDSecondary") << QStringLiteral("FirstMultiplier") << QStringLiteral("SecondMultiplier")
            << QStringLiteral("CaseType") << QStringLiteral("OperationType") << QStringLiteral("FirstICDRVS") << QStringLiteral("SecondICDRVS")
            << QStringLiteral("FirstICDRVSAmount") << QStringLiteral("SecondICDRVSAmount") << QStringLiteral("ChangeStamp")
            << QStringLiteral("ChangedBy") << QStringLiteral("ChangedAt");
    values << fmt::leadingNumber(lblRUV->text()) << lblRVS->text().trimmed() << QString::number(lateCode) << QStringLiteral("1")
           << (hospClaim ? QStringLiteral("Y") : QStringLiteral("N")) << (g().isAllowMaximize && chkMaximize->checkState() != Qt::Unchecked ? 1 : 0)
           << (optCataract[0]->isChecked() ? 1 : 0) << cmbPackageID[0]->currentText().trimmed() << cmbPackageID[1]->currentText().trimmed()
           << FirstMultiplier << SecondMultiplier << GetCase() << operation << firstICDRVS_ << secondICDRVS_
           << db::money(Money::fromDouble(fmt::amountElseLeading(txtTotalPackageAmount[0]->text())))
           << db::money(Money::fromDouble(fmt::amountElseLeading(txtTotalPackageAmount[1]->text()))) << std::max(found, 0) + 1 << saver() << savedAt;
    c.execute(c.dialect().upsert(QStringLiteral("Medicare.tbMedActual"), columns, {QStringLiteral("IDNum")}), values, kSave);
    // the adjustment that was allowed is used up
    const QString patients = claimkey::admissionTable(key);
    c.execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(patients), {key}, kSave);
    // a hemodialysis case rate marks the admission (or visit)
    for (QLineEdit* code : {txtIcdCode1, txtIcdCode2})
        if (code->text().trimmed() == QLatin1String("90935"))
            c.execute(QStringLiteral("UPDATE %1 SET isHemodialysis = 1 WHERE IDNum = ?").arg(patients), {key}, kSave);
    t.commit();
}
