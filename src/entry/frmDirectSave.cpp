// The direct-filing screen's save and prints: the values for the form model, the model's steps in one
// transaction, the waiver and its treatment dates, Claim Form 2 (docs/entry.md).
#include "frmDirect.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryFields.h"
#include "EntrySupport.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "Transaction.h"
#include "frmDirectRules.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// The key goes over as it stands, so a filing not yet made hands over "NEW" and the save replaces
// it in these values. Only the reading is done here: nothing on the screen changes, and saveAs
// calls it afresh for each command.
entry::EntryValues frmDirect::formValues() const {
    entry::EntryValues v;
    v.key = IdNum();
    entryfields::readHeader(headerBoxes(), memberBoxes(), v);
    v.hospitalNumber = v.hospitalNumber.trimmed();
    entryfields::readClaimTabs(txtAdmDx, geDx, geCharges, geDoctors, v);
    v.directReason = txtDirectReason->toPlainText();
    v.tbDots = optTBDotsYes->isChecked();
    return v;
}

// Save, claim print and waiver print all come through here. The screen's key and number boxes are
// touched only after the commit, so an exception on the way leaves them as they were and the
// command can be repeated.
bool frmDirect::saveAs(entry::Command command) {
    entry::EntryForm form(options());
    form.values = formValues();
    // showNewRecord writes " NEW" with a leading blank, so the text is trimmed before the
    // comparison.
    const bool isNew = form.values.admissionNumber.trimmed() == QLatin1String("NEW");
    try {
        ui::Busy busy(QStringLiteral("Saving Entries..."));
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        db::Connection& c = db::shared();
        // a new filing's key is allocated in this transaction
        db::Transaction t(c, QStringLiteral("frmDirect.cmdSave_Click"),
                          isNew ? db::Transaction::Allocation : db::Transaction::Normal);
        form.save(t, command);
        t.commit();
    } catch (const std::exception& e) {
        lblStatus->clear();
        // the store answers what is stored again, and a new filing stays new
        if (form.storeSaved()) ClaimLibrary().SaveRolledBack();
        ui::showError(e);
        return false;
    }
    lblStatus->clear();
    // the claim is now stored under its own key: the screen shows and uses it
    setIdNum(form.values.key);
    // With the key in place of "NEW", a second save from the open screen finds isNew false and
    // does not ask for another allocation.
    txtPatInfo[0]->setText(form.values.key);
    if (isNew) txtPatInfo[1]->clear();
    stMed->setTabVisible(kWaiverTab, true);
    return true;
}

void frmDirect::cmdSave_Click() {
    // A failed save keeps the screen open with its entries; EntrySaved is set before close(), so
    // it already holds when the closing runs.
    if (!saveAs(entry::Command::Save)) return;
    EntrySaved = true;
    close();
}

// ---------------------------------------------------------------- Claim Form 2

void frmDirect::cmdPrintClaim_Click() {
    fraWaiver->hide();
    fraPrint->show();
}

void frmDirect::Command3_Click() { fraPrint->hide(); }

// The claim is saved before anything prints, and a failed save prints nothing. The form's values
// are one shared object that keeps what an earlier print left, so the fields that depend on this
// screen are set again before the print call.
void frmDirect::cmdPrint_Click() {
    if (!saveAs(entry::Command::Print)) return;
    EntrySaved = true;
    core::ClaimForm2Values& cf2 = core::claimForm2Values();
    cf2.PayToText = optDC[0]->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
    cf2.PayServiceText = optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
    cf2.TransDatesText = direct::treatmentDatesText(treatmentDates());
    // rows 6 to 20 belong to no direct filing: another claim's diagnoses never print on this one
    for (size_t r = 5; r < cf2.DiagnosisRowFields.size(); ++r) cf2.DiagnosisRowFields[r] = {};
    cf2.IsPrePrinted = OptPrint[0]->isChecked();
    ui::Busy busy(QStringLiteral("Generating Form II..."));
    lblStatus->setText(QStringLiteral("Generating Form II..."));
    const core::ClaimForm2Printing& printing = core::claimForm2Printing();
    // The print function is a hook that may be unset; the claim is then saved all the same and no
    // form is produced.
    if (printing.PrintClaimForm2)
        printing.PrintClaimForm2(txtPatInfo[0]->text().trimmed(),
                                 direct::form2Number(cf2.IsPrePrinted, optTBDotsYes->isChecked()), false);
    lblStatus->clear();
}

// ---------------------------------------------------------------- waivers

int frmDirect::waiverKind() const {
    for (int i = 0; i < 3; ++i)
        if (optWaiver[size_t(i)]->isChecked()) return i;
    return 3;
}

void frmDirect::cmdWaiver_Click() {
    fraPrint->hide();
    fraWaiver->show();
}

void frmDirect::cmdClose_Click() { fraWaiver->hide(); }

// LoadWaiverData finds the kind from the buttons and not from index, so the clicked option must
// already be checked when this runs.
void frmDirect::optWaiver_Click(int index) {
    const direct::WaiverKind& kind = direct::waiverKinds().value(index);
    lblExams->setVisible(kind.examinations);
    txtExaminations->setVisible(kind.examinations);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTransaction, dtTransaction, lstTransDates, cmdDelete})
        w->setVisible(kind.dates);
    LoadWaiverData(IdNum());
}

void frmDirect::LoadWaiverData(const QString& idNum) {
    const direct::WaiverKind& kind = direct::waiverKinds().value(waiverKind());
    const auto waiver = direct::loadWaiver(idNum, kind.code);
    // Without a stored waiver of this kind the boxes keep their present contents.
    if (!waiver) return;
    txtAmount->setText(waiver->amount);
    txtExaminations->setPlainText(waiver->examinations);
    txtORNumber->setText(waiver->refNum);
    if (kind.code != QLatin1String("CO") && waiver->confinement.isValid()) dtTransaction->setDate(waiver->confinement);
}

void frmDirect::cmdPrintWaiver_Click() {
    // The amount is checked before the save, so an unreadable one writes nothing and sends the
    // focus back to its box.
    const auto amount = direct::waiverAmount(txtAmount->text());
    if (!amount) {
        ui::msg(QStringLiteral("Please enter the waiver amount as a number."), ui::Icon::Information,
                QStringLiteral("Medicare"));
        txtAmount->setFocus();
        return;
    }
    if (!saveAs(entry::Command::PrintWaiver)) return;
    direct::WaiverPrint p;
    p.kind = waiverKind();
    // IdNum is read after saveAs, when a new filing already has its real key.
    p.idNum = IdNum();
    p.examinations = txtExaminations->toPlainText();
    p.treatmentDates = treatmentDates();
    p.singleOR = optSingle[0]->isChecked();
    p.amount = *amount;
    p.refNum = txtORNumber->text();
    p.admitted = dtpAdm->date();
    p.discharged = dtpDcr->date();
    lblStatus->setText(QStringLiteral("Loading Waiver..."));
    ui::screens().open(QStringLiteral("frmView3"), direct::waiverViewerProperties(p));
    lblStatus->clear();
}

// ---------------------------------------------------------------- treatment dates and TB-DOTS

QList<QDate> frmDirect::treatmentDates() const {
    QList<QDate> out;
    for (int i = 0; i < lstTransDates->count(); ++i) out << direct::treatmentDateOf(lstTransDates->item(i)->text());
    return out;
}

void frmDirect::addTreatmentDate() {
    auto* item = new QListWidgetItem(direct::treatmentDateItem(dtTransaction->date()), lstTransDates);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void frmDirect::cmdDelete_Click() {
    // The loop runs from the bottom because a removal moves later rows up: with rows 1 and 2
    // ticked, going upwards would remove row 1 and then step over the old row 2. takeItem hands
    // the item over to the caller, hence the delete.
    for (int i = lstTransDates->count() - 1; i >= 0; --i)
        if (lstTransDates->item(i)->checkState() == Qt::Checked) delete lstTransDates->takeItem(i);
}
