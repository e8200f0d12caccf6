// The Transmittal Report window: adding claims (by number and from the list of claims for
// transmittal), staging them, and taking them out again.
#include "CaseTypeGroups.h"
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Money.h"
#include "Recordset.h"
#include "Transaction.h"
#include "TransmittalOptions.h"
#include "TransmittalStaging.h"
#include "TransmittalsData.h"
#include "frmTransaction_UserValidation.h"
#include "frmTransmittalReport.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Adds claims to the transmittal grid, stages them in the database and deletes them again. A typed
// number goes through the Add command's checks and is then staged by AddPatientToGrid, and the
// refresh that follows redraws the list. A pick from the list of claims goes through
// AddForTransmittal, which either leaves the staging for later or writes the opened claim straight
// into a row. Both paths use the one claim held open by ClaimLibrary(), so OpenClaim must succeed
// before its fields are read. They also share pendingClears_, which puts off clearing a picked
// claim's old number until the claim is really staged.
const QString kMessage = QStringLiteral("MESSAGE");
const QString kNotInGroup =
    QStringLiteral("Record does not belong in this group or you have not entered data for member.");

/// A bare OK box: the program's title, no icon.
void bare(const QString& text) { ui::msg(text, ui::Icon::None, QString()); }
void info(const QString& text) { ui::msg(text, ui::Icon::Information, kMessage); }

/// The case-type group of a claim (transmittals by case type): "1" claims without operating room, "2"
/// operating-room claims (a member of type 5 only with a package), any other code operating-room
/// claims of a member of type 5 without a package.
bool CheckClaimGroup(const QString& code, const QString& key) {
    return database::claims::inCaseTypeGroup(db::shared(), key.trimmed(), code);
}
}  // namespace

// ---- the claim's number of the kind being built

bool frmTransmittalReport::alreadyNumbered(const QString& key) const {
    // The options decide which number column is read, so the same claim can count as numbered
    // under one setting and not under another. A value of blanks only counts as no number.
    return !database::claims::claimNumber(db::shared(), key.trimmed(), transmittal::numberColumn(options()),
                                          QStringLiteral("frmTransmittalReport.GetClaimTransmittalNumbers"))
                .trimmed()
                .isEmpty();
}

// With focus true the cursor goes back to the box, ready for the next number; with false it stays
// where it is.
void frmTransmittalReport::clearBox(bool focus) {
    txtAdmNum->clear();
    if (focus) txtAdmNum->setFocus();
}

// ---- the Add command

void frmTransmittalReport::cmdAdd_Click() {
    // an empty box is looked up like any number: it finds the empty entry row
    const QString key = txtAdmNum->text().trimmed();
    const bool refiled = isTicked(chkRefiled);
    try {
        // SearchFromList gives 0 for no match and data rows start at 1, so the row number also
        // serves as the condition.
        if (const int row = SearchFromList(key)) {
            info(key + QStringLiteral(" is already in line number ") + QString::number(row) + QLatin1Char('.'));
            clearBox(true);
            refresh();
            return;
        }
        // A claim with a transmittal date is stopped here unless Refiled is ticked; a refiled
        // claim is expected to have gone out before.
        const QString transmitted = modLookup::GetTransmittalTagDate(key);
        if (!transmitted.isEmpty() && !refiled) {
            info(QStringLiteral("Patients already transmitted.! ") + transmitted);
            if (transmittal::transmittalOptions().receivedDateOnTransmitted)
                info(QStringLiteral("Claims Received from PHILHealth.! ") + modLookup::GetPHICReceivedDate(key));
            clearBox(true);
            return;
        }
        // The RTH and Denied checks each apply only when their own option is chosen. With Refiled
        // ticked and neither chosen, both pass, and the claim is stopped further down only if it
        // already carries a number.
        if (refiled && optRefiled[0]->isChecked() && !modLookup::IsTaggedRTH(key)) {
            info(QStringLiteral("Patient is not tagged as RTH, You cannot Refile this patient as RTH! "));
            clearBox(true);
            return;
        }
        if (refiled && optRefiled[1]->isChecked() && !modLookup::IsPaymentDenied(key)) {
            info(QStringLiteral("Patient is not tagged as Denied, You cannot Refile this patient as Denied! "));
            clearBox(true);
            return;
        }
        // The number itself tells an inpatient from an outpatient, so this check needs no opened
        // claim. The refusals from here to the numbered check leave the text in the box, unlike
        // the earlier ones.
        const bool inPatient = claimkey::isInPatient(txtAdmNum->text());
        if (optAll[1]->isChecked() && !inPatient) return bare(QStringLiteral("You have selected an out-patient!"));
        if (optAll[2]->isChecked() && inPatient) return bare(QStringLiteral("You have selected an inpatient!"));
        // By this point an unrefiled claim has no transmittal date but may still carry a number.
        // For a refiled one the number column belongs to the current options, so the message names
        // the chosen refile kind, or asks for one when none is chosen.
        if (alreadyNumbered(key)) {
            if (!refiled) return bare(QStringLiteral("Patient is already transmitted!"));
            if (optRefiled[0]->isChecked()) return bare(QStringLiteral("Patient is already refiled(RTH)!"));
            if (optRefiled[1]->isChecked()) return bare(QStringLiteral("Patient is already refiled(Denied)!"));
            return bare(QStringLiteral("Select if Refile as RTH or Denied."));
        }
        comp::ClaimStore& store = ClaimLibrary();
        // Opening replaces the claim held in the shared store; the member type compared below is
        // read from that claim.
        if (!store.OpenClaim(key)) {
            info(QStringLiteral("Record not found!"));
            clearBox(true);
            refresh();
            return;
        }
        const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
        // The therapy view needs three things together: the client option, Hemo or Chemo chosen,
        // and the view set to All. It lets claims of different member types into one batch, which
        // is why the group check is skipped for it.
        const bool therapyView = client.therapyAcrossMemberTypes &&
                                 (OptCancer[0]->isChecked() || OptCancer[2]->isChecked()) && optAll[0]->isChecked();
        if (!therapyView) {
            // Clients working by case type ask the database whether the claim fits the group; the
            // others compare the opened claim's member type with the chosen code, with blanks
            // trimmed from the claim's side.
            const bool inGroup = client.caseTypes
                                     ? CheckClaimGroup(memberTypeCode(), key)
                                     : store.ClaimMember().ClaimMemberTypeCode().trimmed() == memberTypeCode();
            if (!inGroup) {
                info(kNotInGroup);
                clearBox(true);
                refresh();
                return;
            }
        }
        // Outside the therapy view the question comes only while no batch status is set, so once
        // it is "NEW" further claims are added without asking. In the therapy view it comes
        // whenever the transmitted list is shown.
        const bool askBatch = therapyView ? TransmittedListShown : BatchStatus.isEmpty() && TransmittedListShown;
        if (askBatch) {
            if (ui::yesNo(QStringLiteral("Do you want to create another batch?"), QString(), ui::Icon::None)) {
                BatchStatus = QStringLiteral("NEW");
                chkTransmitted->setChecked(false);
                if (client.claimDetailColumns)
                    ClearGridNew();
                else
                    ClearGrid();
            } else {
                // Answering no keeps the status empty, so the claim joins the numbered transmittal
                // on show.
                BatchStatus.clear();
            }
        } else {
            BatchStatus = QStringLiteral("NEW");
        }
        // The result is not needed here: AddPatientToGrid shows its own message on a refusal, and
        // the refresh runs either way. It writes no grid row itself, so a newly staged claim can
        // appear only through that refresh.
        AddPatientToGrid(txtAdmNum->text());
        refresh();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// ---- staging one claim

bool frmTransmittalReport::isAdded(const QString& idNum) const {
    // Asks the database, not the grid, so it also finds staged claims that the current options do
    // not list.
    return database::transmittals::isStaged(db::shared(), idNum.trimmed());
}

// Stages a claim under the options as they stand at the call: the refiled flag and member type
// code are read from the controls. An empty key returns false without a message.
bool frmTransmittalReport::AddPatientToGrid(const QString& idNum) {
    const QString key = idNum.trimmed();
    if (key.isEmpty()) return false;
    comp::ClaimStore& store = ClaimLibrary();
    db::Connection& c = db::shared();
    // Declared outside the try block because the package id is still needed after the commit to
    // set the transmittal type.
    transmittal::ClaimStagingValues values;
    try {
        if (!store.OpenClaim(key)) {
            info(QStringLiteral("Record not found!"));
            return false;
        }
        transmittal::StagedClaim claim{
            key, store.ClaimPatientFullName(), refiledFlag(), memberTypeCode(),
            transmittal::transmittalOptions().hemoVoluntary && modLookup::IsHemoPatient(key)};
        // Reading the values, staging, and clearing the old number share one transaction, so a
        // claim does not lose its number without being staged.
        db::Transaction t(c, QStringLiteral("frmTransmittalReport.AddPatientToGrid"));
        values = transmittal::claimStagingValues(c, key);
        // A false result means the claim is already staged. The rollback comes before the message
        // box, so the transaction does not stay open while the box waits for an answer.
        if (!transmittal::stage(c, claim, values)) {
            t.rollback();
            info(QStringLiteral("Patient is already added."));
            txtAdmNum->clear();
            return false;
        }
        // a pick's claim that carried a number of the kind being built loses it now that it is staged
        const auto pending = pendingClears_.constFind(key);
        // Only a claim marked by AddForTransmittal has an entry here. The column was stored at the
        // time of the pick, so changing the options since then does not redirect the clearing to
        // another column.
        if (pending != pendingClears_.constEnd())
            database::claims::clearClaimNumber(c, key, pending.value(),
                                               QStringLiteral("frmTransmittalReport.AddForTransmittal"));
        t.commit();
        // The mark goes only after the commit; if staging fails, it remains for the next attempt.
        pendingClears_.remove(key);
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
    stageTransmittalType(values.packageId);
    return true;
}

// Sets the type from the package of the claim just staged. Package "1" selects type 1 and takes
// the Case Rate view off; every other value, an empty one included, selects type 2 and turns that
// view on.
void frmTransmittalReport::stageTransmittalType(const QString& packageId) {
    transmittal::ModuleGlobals& m = transmittal::globals();
    if (packageId == QLatin1String("1")) {
        optTransType[1]->setChecked(true);
        m.TransmittalType = 1;
        unchoose(optAll[3]);
    } else {
        optTransType[2]->setChecked(true);
        m.TransmittalType = 2;
        optAll[3]->setChecked(true);
    }
}

// ---- the list of claims for transmittal

void frmTransmittalReport::cmdForTransmittal_Click() {
    const QString kind = refiledKind();
    const bool caseTypes = transmittal::transmittalOptions().caseTypes;
    transmittal::globals().IsCaseRateTransmittal = optTransType[2]->isChecked();
    // writeRow reads this caption as its mode, so setting it here makes the picks that follow
    // append rows instead of overwriting the current one.
    setAddCaption(QStringLiteral("&Add"));
    QVariantMap p{{QStringLiteral("Refiled"), isTicked(chkRefiled)},
                  {QStringLiteral("PatientType"), transmittal::globals().TransmittalType}};
    // memberTypeCode() is sent in both branches under a different property name: as MemberType
    // together with a category, or as CaseType together with its displayed name and the Hemo and
    // Voluntary ticks.
    if (!caseTypes) {
        p[QStringLiteral("MemberSubType")] = transmittalCategory();
        p[QStringLiteral("MemberType")] = memberTypeCode();
    } else {
        p[QStringLiteral("CaseType")] = memberTypeCode();
        p[QStringLiteral("CaseTypeName")] = cmbType->currentText().trimmed();
        p[QStringLiteral("isHemo")] = isTicked(chkHemo);
        p[QStringLiteral("isVoluntary")] = isTicked(chkVoluntary);
    }
    p[QStringLiteral("RefiledType")] = kind;
    // Hands over the window's own grid, not a copy, so changes made by the list show here at once.
    p[QStringLiteral("Transmittal")] = QVariant::fromValue<QObject*>(flexMSHEntry);
    ui::screens().open(QStringLiteral("frmForTransmittal"), p);
}

QObject* frmTransmittalReport::Transmittal() const { return flexMSHEntry; }

// Checks a picked claim whose number the list has put in txtAdmNum, and reports through
// blnAddForTransmittal. The flag starts true and is lowered on an empty box, a transmitted claim,
// a wrong view, a claim not found, a wrong group or an exception.
void frmTransmittalReport::AddForTransmittal() {
    blnAddForTransmittal = true;
    const QString key = txtAdmNum->text().trimmed();
    if (key.isEmpty()) {
        blnAddForTransmittal = false;
        return;
    }
    try {
        if (const int row = SearchFromList(key)) {
            info(key + QStringLiteral(" is already in line number ") + QString::number(row) + QLatin1Char('.'));
            txtAdmNum->clear();
            return;
        }
        const QString transmitted = modLookup::GetTransmittalTagDate(key);
        if (!transmitted.isEmpty() && !isTicked(chkRefiled)) {
            info(QStringLiteral("Patients already transmitted.! ") + transmitted);
            txtAdmNum->clear();
            blnAddForTransmittal = false;
            return;
        }
        const bool inPatient = claimkey::isInPatient(txtAdmNum->text());
        // The block is entered only on a mismatch, so inPatient alone is enough to choose the
        // message.
        if ((optAll[1]->isChecked() && !inPatient) || (optAll[2]->isChecked() && inPatient)) {
            bare(inPatient ? QStringLiteral("You have selected an inpatient!")
                           : QStringLiteral("You have selected an out-patient!"));
            blnAddForTransmittal = false;  // a refused pick stages nothing
            return;
        }
        // a number of the kind being built is cleared once the claim is staged or generated
        if (alreadyNumbered(key)) pendingClears_[key] = transmittal::numberColumn(options());
        comp::ClaimStore& store = ClaimLibrary();
        if (!store.OpenClaim(key)) {
            info(QStringLiteral("Record not found!"));
            txtAdmNum->clear();
            // A refused pick must drop its mark, or staging the same claim later would clear a
            // number it should keep.
            pendingClears_.remove(key);
            blnAddForTransmittal = false;
            return;
        }
        const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
        const bool therapyView = client.therapyAcrossMemberTypes &&
                                 (OptCancer[0]->isChecked() || OptCancer[2]->isChecked()) && optAll[0]->isChecked();
        // This return leaves the flag true, the number in the box and any pending mark in place,
        // because the pick is accepted and only its staging is still to come.
        if (!therapyView && client.picksStagedOnListClose) return;  // staged when the list closes
        if (!therapyView && client.picksCheckCaseTypeGroup && !CheckClaimGroup(memberTypeCode(), key)) {
            info(kNotInGroup);
            txtAdmNum->clear();
            pendingClears_.remove(key);
            blnAddForTransmittal = false;
            return;
        }
        // writeRow takes its data from the claim opened above, so no other claim may be opened in
        // between.
        writeRow(true);
        txtAdmNum->clear();
    } catch (const std::exception& e) {
        blnAddForTransmittal = false;
        ui::showError(e);
    }
}

// Copies the claim currently open in the shared store into one grid row. It touches the grid only
// and stages nothing.
void frmTransmittalReport::writeRow(bool) {
    comp::ClaimStore& store = ClaimLibrary();
    ListGrid* grid = flexMSHEntry;
    const bool append = cmdAdd->text() == QLatin1String("&Add");
    // a pick lands on the grid's last row: the empty entry row, or after a refresh of the staged claims
    // the claim listed last, which stays staged and shows again at the next refresh
    const int row = append ? grid->Rows() - 1 : grid->Row();
    // Row 0 is the heading, so without a data row to write to nothing happens.
    if (row < 1) return;
    grid->setTextMatrix(row, 1, store.ClaimIDNum());
    grid->setTextMatrix(row, 2, store.ClaimPatientFullName());
    // Columns 3, 5 and 6 get the member's name, the stay and the amount only for clients with
    // detail columns. Column 4 is left alone because it holds the transmittal number.
    if (transmittal::transmittalOptions().claimDetailColumns) {
        const comp::ClaimMemberRecord& m = store.ClaimMember();
        grid->setTextMatrix(row, 3,
                            m.ClaimMemberLastName() + QStringLiteral(", ") + m.ClaimMemberFirstName() +
                                QLatin1Char(' ') + m.ClaimMemberMiddleName());
        grid->setTextMatrix(row, 5,
                            store.ClaimAdmissionDateTime().toString(QStringLiteral("MM/dd/yyyy")) +
                                QStringLiteral(" - ") +
                                dates::parse(store.ClaimDischargeDateTime()).toString(QStringLiteral("MM/dd/yyyy")));
        grid->setTextMatrix(row, 6, fmt::shortest(ClaimAmount()));
    }
    if (append) {
        // Keeps an empty entry row at the end. With 4 rows (0 to 3) the claim went into row 3; the
        // count becomes 5, and the new row 4 is numbered "4" and made current for the next pick.
        grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(grid->Rows() - 1, 0, QString::number(grid->Rows() - 1));
        grid->setRow(grid->Rows() - 1);
    }
}

double frmTransmittalReport::ClaimAmount() const {
    const comp::ChargeBreakdownRecord& b = ClaimLibrary().ClaimComputation().ClaimChargeBreakdown();
    // The parts are added as Money and turned into a double only at the end, so the sum itself is
    // not done in floating point.
    const Money total = b.BreakdownHospitalRoomBoard() + b.BreakdownHospitalDrugs() + b.BreakdownHospitalOthers() +
                        b.BreakdownHospitalOR();
    return total.toDouble();
}

// Finds a claim's row and makes it current; when there is none it returns 0 and the current row
// stays. The pending mark is dropped in both cases.
int frmTransmittalReport::GetRow(const QString& idNum) {
    const int row = SearchFromList(idNum);
    if (row > 0) flexMSHEntry->setRow(row);
    pendingClears_.remove(idNum.trimmed());  // the pick is undone: its claim keeps its number
    return row;
}

// ---- the Delete command

void frmTransmittalReport::cmdDelete_Click() {
    const int row = flexMSHEntry->Row();
    if (row < 1) return;
    // a row without a key (the entry row) is taken out like the others
    const QString key = flexMSHEntry->TextMatrix(row, 1).trimmed();
    // The refile kind and flag are read before the validation window opens, so the deletion uses
    // the options as they were when the command was given.
    const QString kind = refiledKind();
    const int refiled = isTicked(chkRefiled) ? 1 : 0;
    ui::screens().open(QStringLiteral("frmTransaction_UserValidation"),
                       {{QStringLiteral("Remarks"), QStringLiteral("Delete patient for transmittal")},
                        {QStringLiteral("IdNum"), key}});
    // The flag is read as soon as open() returns, so this relies on the validation window having
    // finished by then. Without validation nothing is deleted.
    if (!g().UserValidated) return;
    if (!ui::yesNo(QStringLiteral("Are you sure to delete? This will delete its previous Transmittal."), kMessage,
                   ui::Icon::Question))
        return;
    db::Connection& c = db::shared();
    try {
        // Both procedure calls stand or fall together, and the grid is changed only after the
        // commit, so a failed deletion leaves the row on show.
        db::Transaction t(c, QStringLiteral("frmTransmittalReport.cmdDelete"));
        c.call(QStringLiteral("Medicare..Medic_DeleteTransmittal"), {key, refiled, kind});
        c.call(QStringLiteral("Medicare..Medic_DeleteTransmittalLogs"),
               {key, CurrentUser().EmployeeCode().trimmed(), refiled, kind});
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    pendingClears_.remove(key);
    flexMSHEntry->RemoveItem(row);
    // The count includes the heading, so 2 means the heading plus one entry row.
    if (flexMSHEntry->Rows() < 2) flexMSHEntry->setRows(2);  // the entry row stays
    // Removing a row shifts those below it, so the line numbers must be rewritten: after row 2
    // goes, the old row 3 has to read 2.
    RowNumber();
}
