// The commands the computation screens share: the save's run, the charge reports, Parts III and IV.
#include "ComputationCommands.h"

#include "Busy.h"
#include "ClaimsData.h"
#include "Components.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "PatientStore.h"
#include "PatientsData.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "SlashingData.h"
#include "Transaction.h"
#include "frmTransaction_UserValidation.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

namespace computation::screen {

namespace {
// Keeps a menu item's enabled state with its command's.
class FollowsEnabled : public QObject {
public:
    // The menu item is the parent, so this object goes when the item does, and Qt then drops the
    // filter from the button. A filter is needed because a widget reports a change of its enabled
    // state by an event and not by a signal.
    FollowsEnabled(QAction* item, QPushButton* command) : QObject(item), item_(item) {
        command->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event arrives after the change, so isEnabled() already gives the new state. It also
        // arrives when a frame around the button is switched, which keeps the item right in that
        // case too.
        if (event->type() == QEvent::EnabledChange) item_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        // False passes the event on to the button itself.
        return false;
    }

private:
    QAction* item_;
};
}  // namespace

// The item clicks the button instead of running the command itself, so menu, shortcut and button
// take one path and obey one enabled state.
QAction* commandItem(QMenu* menu, const char* name, const char* caption, int key, QPushButton* command) {
    QAction* action = menu->addAction(QLatin1String(caption));
    action->setObjectName(QLatin1String(name));
    action->setShortcut(QKeySequence(key));
    // Sets the state at the start; FollowsEnabled reports only the changes after it.
    action->setEnabled(command->isEnabled());
    QObject::connect(action, &QAction::triggered, command, [command] {
        if (command->isEnabled()) command->click();
    });
    new FollowsEnabled(action, command);
    return action;
}

namespace {

// The field is looked up by its object name below the screen. When the refusal names none, or no
// such widget exists, the focus stays where it is.
void show(const Failure& refused, QWidget* screen) {
    ui::msg(refused.message, refused.icon, refused.title);
    if (QWidget* field = refused.field.isEmpty() ? nullptr : screen->findChild<QWidget*>(refused.field))
        field->setFocus();
}

// A total for Parts III and IV: with separators, the empty text for 0 (and for a missing total).
QString partsAmount(const db::Recordset& rs, const QString& column) {
    const Money m = rs.money(column);
    return m.isZero() ? QString() : fmt::grouped(m);
}

}  // namespace

// Fills the values that come from the claim and not from the option boxes. policy() is asked only
// after the options, the key and the visit flag are in place, and the policy it returns then
// decides which grid rows are read for the categories and the PhilHealth total.
void bindClaim(ComputationForm& form, const QString& key, bool emergencyVisit, const comp::PatientRecord& patient,
               GridEntry* compute) {
    ComputationValues& v = form.values;
    form.setClients(computationOptions());
    v.key = key;
    v.emergencyVisit = emergencyVisit;
    v.hospitalNumber = patient.HospitalNumber;
    v.visitKey = patient.IDNumber;
    const Policy policy = form.policy();
    v.categories = categoriesOf(GridCells(compute), policy);
    v.philHealthTotal = cellAmount(compute->CellText(policy.totalRow(), PhilHealth));
}

void bindOptions(ComputationValues& v, const OptionControls& c) {
    v.hospitalClaim = c.hospitalClaimYes->isChecked();
    // late and maximize count a partly checked box as set, while package and creditMemo want it
    // fully checked.
    v.late = c.late->checkState() != Qt::Unchecked;
    v.package = c.package->checkState() == Qt::Checked;
    v.maximize = c.maximize->checkState() != Qt::Unchecked;
    v.cataract = c.cataractYes->isChecked();
    // the last chosen of minor, medium and major
    v.operationSize = c.major->isChecked()    ? QStringLiteral("3")
                      : c.medium->isChecked() ? QStringLiteral("2")
                      : c.minor->isChecked()  ? QStringLiteral("1")
                                              : QString();
    // The box counts from 0 and the member types from 1: the third entry has index 2 and gives 3,
    // and no selection (-1) gives 0.
    v.memberType = c.memberType->currentIndex() + 1;
    v.creditMemo = c.creditMemo->checkState() == Qt::Checked;
    v.creditMemoNumber = c.creditMemoNumber->text().trimmed();
    v.relativeValue = fmt::leadingNumber(c.ruv->text());
    v.rvs = c.rvs->text().trimmed();
}

// Turns a claim into a credit memo: the PhilHealth share of each category is kept in
// creditMemoAmounts, set to zero in the grid, and the patient carries the whole charge. Unchecking
// the box forgets the kept amounts and the memo number but does not touch the grid.
void creditMemoChanged(ComputationForm& form, const CreditMemoControls& c, bool& loading) {
    const auto noMemo = [&] {
        form.values.creditMemoAmounts = {};
        c.number->clear();
        c.frame->setEnabled(false);
    };
    if (!c.box->isChecked()) return noMemo();
    // A box checked while a stored claim is being loaded is no decision of the user, so nothing is
    // asked and the grid keeps its amounts. The flag covers one such change and is then used up.
    if (loading) {
        loading = false;
        return;
    }
    if (!ui::yesNo(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"), QStringLiteral("MESSAGE"),
                   ui::Icon::Question)) {
        // Unchecking the box would otherwise call this function again through its signal; noMemo()
        // is called directly instead.
        const QSignalBlocker quiet(c.box);
        c.box->setChecked(false);
        return noMemo();
    }
    const Policy policy = form.policy();
    GridEntry* g = c.compute;
    // Each kind has its own place in creditMemoAmounts. A negative row means that the policy has
    // no row for the kind, and its kept amount becomes zero so that nothing from an earlier memo
    // remains.
    for (int kind = 0; kind <= 3; ++kind) {
        const int r = policy.rowOf(kind);
        Money& taken = form.values.creditMemoAmounts[size_t(kind)];
        taken = r < 0 ? Money() : cellAmount(g->CellText(r, PhilHealth));
        if (r < 0) continue;
        // Written from the kept amount, before the PhilHealth cell is overwritten. With 1000 as
        // Actual HB and 300 from PhilHealth, 300 is kept and put into Actual, PhilHealth becomes
        // 0.00 and Patient becomes 1000.
        if (c.visit) g->setCellText(r, Actual, fmt::shortest(taken.toDouble()));
        g->setCellText(r, PhilHealth, QStringLiteral("0.00"));
        g->setCellText(r, Patient, g->CellText(r, ActualHB));
    }
    const int total = policy.totalRow();
    if (c.visit) {
        // the visit's TOTAL row as well, then the totals of Actual HB, Philhealth and Patient
        g->setCellText(total, PhilHealth, QStringLiteral("0.00"));
        g->setCellText(total, Patient, g->CellText(total, ActualHB));
        g->TotalColumn(ActualHB, total, Patient);
    } else {
        g->TotalColumn(PhilHealth, total, Actual);
    }
    // Row 0 holds the headings. Column 3 is the Medicare share of the doctor's fee, which falls
    // away with the memo.
    for (int r = 1; r < c.doctors->RowCount(); ++r) c.doctors->setCellText(r, 3, QString());
    if (c.grids == CreditMemoControls::Grids::Disabled) {
        // no input at all: a click on a doctor would price the fee again
        g->setEnabled(false);
        c.doctors->setEnabled(false);
    } else if (c.grids == CreditMemoControls::Grids::EditingOff) {
        // Here only the editing is switched off; with any other setting both grids stay as they
        // are.
        g->setEditingEnabled(false);
        c.doctors->setEditingEnabled(false);
    }
    c.frame->setEnabled(true);
    c.number->setFocus();
}

// Returns true without asking when verification is switched off. Otherwise the answer comes back
// through the global UserValidated, which is lowered first so that an earlier approval cannot
// count for this call.
bool approved(const QString& remark, const QString& key) {
    if (!g().IsAllowUserVerification) return true;
    g().UserValidated = false;
    revalidation::approve(remark, key);
    return g().UserValidated;
}

void placeFrames(QWidget* screen) { ui::placeLayouts(screen); }

// Names the first cell that cannot be read, going row by row through the categories and then the
// doctors, or returns nothing when all can. Blank cells pass without being parsed, and the total
// row is left out because the loop stops before it.
std::optional<QString> unreadableAmount(const GridEntry* compute, int totalRow, const GridEntry* doctors) {
    const auto readable = [](const QString& text) {
        bool ok = true;
        if (!text.trimmed().isEmpty()) fmt::amount(text, &ok);
        return ok;
    };
    static const char* const columns[] = {"", "Actual HB", "Medicare", "Patient"};
    for (int r = 1; r < totalRow; ++r)
        for (int c = 1; c <= 3; ++c)
            if (!readable(compute->CellText(r, c)))
                return compute->CellText(r, 0) + QStringLiteral(", ") + QLatin1String(columns[c]);
    for (int r = 1; r < doctors->RowCount(); ++r) {
        // A row without a doctor's code is passed over, whatever its amounts hold.
        if (doctors->CellText(r, 0).isEmpty()) continue;
        for (int c : {2, 3})
            if (!readable(doctors->CellText(r, c)))
                return QStringLiteral("doctor ") + doctors->CellText(r, 0) +
                       (c == 2 ? QStringLiteral(", Actual") : QStringLiteral(", Medicare"));
    }
    return std::nullopt;
}

// True means that the save may go on. Only the first unreadable cell is reported, so a second one
// shows up at the next try.
bool amountsReadable(const GridEntry* compute, int totalRow, const GridEntry* doctors) {
    const std::optional<QString> cell = unreadableAmount(compute, totalRow, doctors);
    if (cell)
        ui::msg(QStringLiteral("The amount in ") + *cell + QStringLiteral(" is not a number. Nothing was saved."),
                ui::Icon::Exclamation);
    return !cell;
}

// Looks at the same category cells as unreadableAmount(), but gives blank ones to fmt::amount()
// too, and leaves the doctors out. It stops with a message at the first cell that fails.
bool categoryAmountsConvert(const GridEntry* compute, int totalRow) {
    static const char* const columns[] = {"", "Actual HB", "Medicare", "Patient"};
    for (int r = 1; r < totalRow; ++r)
        for (int c = 1; c <= 3; ++c) {
            bool ok = false;
            fmt::amount(compute->CellText(r, c), &ok);
            if (ok) continue;
            ui::msg(QStringLiteral("The amount in ") + compute->CellText(r, 0) + QStringLiteral(", ") +
                        QLatin1String(columns[c]) + QStringLiteral(" is not a number. Nothing was saved."),
                    ui::Icon::Exclamation);
            return false;
        }
    return true;
}

namespace {
/// The closed-bill rule: a bill still open, or closed from `lateFrom` on, is in time; one closed before
/// gets the reminder.
bool billClosedInTime(const QVariant& billingDate, const QDateTime& lateFrom) {
    // A null and a blank date both stand for an open bill, and are sorted out before the
    // conversion to a date.
    if (billingDate.isNull() || db::Recordset::toText(billingDate).trimmed().isEmpty()) return true;
    // The limit itself is still in time: with lateFrom at 10 March 00:00, a bill closed at that
    // moment passes and one closed on 9 March at 23:59 gets the reminder.
    if (db::Recordset::toDateTime(billingDate) >= lateFrom) return true;
    ui::msg(QStringLiteral("Patient's bill was closed last ") + db::Recordset::toText(billingDate) +
                QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
            ui::Icon::Exclamation);
    return false;
}
}  // namespace

// The procedure to call comes from the form's options. Its ServerDate column is used as the limit
// just as it arrives, and no row at all gives false without a message.
bool billingInTime(const ComputationForm& form, const QString& key) {
    const db::Recordset rs = db::shared().call(form.options().billingCheck, {key.trimmed()});
    if (rs.isEmpty()) return false;
    return billClosedInTime(rs.value(QStringLiteral("BillingDate")), rs.dateTime(QStringLiteral("ServerDate")));
}

// The same rule for checks that were read beforehand, with no query of its own; a claim that is
// not admitted gives false without a message.
bool billingInTime(const database::claims::FilingChecks& checks) {
    if (!checks.admitted) return false;
    return billClosedInTime(checks.billingDate, checks.lateFrom());
}

// endorsedAccount() takes no argument, so the key is put into the form's values first. True means
// that the user has seen the refusal and the caller has to stop.
bool refusedAsEndorsed(ComputationForm& form, const QString& key) {
    form.values.key = key;
    const std::optional<Failure> refused = form.endorsedAccount();
    if (refused) ui::msg(refused->message, refused->icon, refused->title);
    return refused.has_value();
}

// Takes a save through a fixed order: shares, column widths, approval, endorsed account, unpaid
// bill, and only then the transaction. Each step can end the run, and the outcome tells the caller
// whether the claim was saved, refused, found endorsed or failed in the writing. The screen does
// not close here; that is left to the caller.
SaveOutcome runSave(QWidget* screen, ComputationForm& form, const QString& key, const std::function<void()>& bind) {
    // the shares against the actual charges: refused before any question, with nothing written
    if (form.options().sharesWithinActualCheck) {
        // The check reads the form's values, so the screen has to be copied into them first.
        // bind() runs again after the approval, so the save works with what the screen holds by
        // then.
        bind();
        if (const std::optional<Failure> refused = form.sharesWithinActual()) {
            show(*refused, screen);
            return SaveOutcome::Refused;
        }
    }
    // a doctor's code or type the program filled in longer than its column: refused before any question or write
    if (const QString tooLong = comp::fields::tooLong(screen); !tooLong.isEmpty()) {
        ui::msg(tooLong, ui::Icon::None);
        return SaveOutcome::Refused;
    }
    // re-validation: a per-call answer (without the switch there is nobody to ask and the save goes on;
    // a form without a remark asks nobody)
    if (!form.options().saveRemark.isEmpty() && !approved(form.options().saveRemark, key)) {
        // Where the options ask for it, the attempt leaves an audit line although the approval was
        // refused.
        if (form.options().saveAuditLine)
            modLookup::InsertUserLog(employee(),
                                     QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"), key);
        return SaveOutcome::Refused;
    }
    bind();
    // the checks: a refused save keeps its computation log where the log keeps every attempt
    if (const std::optional<Failure> refused = form.endorsedAccount()) {
        if (form.options().attemptsLogged) form.writeComputedLog();
        ui::setStatus(QString());
        show(*refused, screen);
        // Kept apart from Refused, so the caller can treat an endorsed account in its own way.
        return SaveOutcome::Endorsed;
    }
    ui::setStatus(QStringLiteral("Saving Medicare Computations..."));
    if (const std::optional<Failure> refused = form.unpaidBill()) {
        if (form.options().attemptsLogged) form.writeComputedLog();
        // Some forms leave the saving text in the status line after this refusal.
        if (!form.options().unpaidBillKeepsStatus) ui::setStatus(QString());
        show(*refused, screen);
        return SaveOutcome::Refused;
    }
    // the rows in one transaction, with the computation log and the audit line
    try {
        db::Transaction t(db::shared(), screen->objectName() + QStringLiteral(".cmdSave"), db::Transaction::Allocation);
        // save() returns the stamp of what it wrote. It reaches the form's values only after the
        // commit, so a failed save leaves the old stamp in place.
        const int written = form.save(t);
        t.commit();
        form.values.stamp = written;  // a screen left open (Distribute, a print) saves again as the last writer
    } catch (const std::exception& e) {
        ui::setStatus(QString());
        try {
            // The transaction object went out of scope with the try block, so this log is written
            // outside it. A second error here is swallowed to keep the first one for the message.
            if (form.options().attemptsLogged) form.writeComputedLog();
        } catch (const std::exception&) {
            // the save's own error is the one to show
        }
        ui::showError(e);
        return SaveOutcome::Failed;
    }
    ui::setStatus(QString());
    return SaveOutcome::Saved;
}

// The global SlashingForm picks the screen: "2" opens frmSlashingNew, "3" opens frmNewSlashing and
// any other value frmSlashing. False means that the screen was left in viewing mode and changed
// nothing; for "2" that is not asked and the answer is true.
bool openSlashing(const SlashingRequest& r) {
    const QString form = g().SlashingForm;
    db::Connection& c = db::shared();
    const QString caller = QStringLiteral("computation.cmdSlashing");
    QString screen;
    QVariantMap properties{{QStringLiteral("IdNum"), r.key}, {QStringLiteral("CaseType"), r.caseType}};
    if (form == QLatin1String("2")) {
        if (r.refresh) database::slashing::clearWorkRowsBut(c, r.key, QStringLiteral("20"), caller);
        screen = QStringLiteral("frmSlashingNew");
        properties.insert(QStringLiteral("MedType"), r.memberType());
        properties.insert(QStringLiteral("PatientType"), r.patientType);
        properties.insert(QStringLiteral("Department"), QStringLiteral("BILLING"));
        properties.insert(QStringLiteral("Refreshed"), r.refresh);
    } else {
        // Form "3" keeps its work rows in every case; frmSlashing starts without them on a refresh
        // or a fresh start.
        if (form != QLatin1String("3") && (r.refresh || r.startAfresh))
            database::slashing::clearWorkRows(c, r.key, caller);
        // Runs before memberType() is read, so that a choice made in it reaches MedType. The
        // function may be left empty.
        if (r.chooseFirstMemberType) r.chooseFirstMemberType();
        screen = form == QLatin1String("3") ? QStringLiteral("frmNewSlashing") : QStringLiteral("frmSlashing");
        properties.insert(QStringLiteral("MedType"), r.memberType());
        properties.insert(QStringLiteral("PatientType"), r.patientType);
    }
    properties.insert(QStringLiteral("NewCircularPatient"), r.newCircularPatient);
    // the slashing screen writes its amounts back into the opener, whichever screen opened it
    properties.insert(QStringLiteral("Receiver"), QVariant::fromValue<QObject*>(r.receiver));
    ui::screens().open(screen, properties);
    // a slashing screen left in viewing mode changes nothing
    return form == QLatin1String("2") || !ui::screens().property(screen, "ViewingOnly").toBool();
}

// Both procedures get the same key and employee, and the report is opened for that pair. The
// clearing has to come first, or it would take away what was just gathered.
void showCharges(const QString& key, const QString& patientProcedure) {
    // Held to the end of the function, so it spans the opening of the report as well as the
    // gathering.
    const ui::Busy busy;
    ui::setStatus(QStringLiteral("Gathering Data..."));
    db::Connection& c = db::shared();
    c.call(QStringLiteral("Medic_ChargesClearTable"), {key, employee()});
    c.call(patientProcedure, {key, employee()});
    ui::setStatus(QStringLiteral("Generating Report"));
    ui::screens().open(
        QStringLiteral("frmView"),
        {{QStringLiteral("WhatReport"), 1}, {QStringLiteral("IdNum"), key}, {QStringLiteral("UserID"), employee()}});
    ui::setStatus(QString());
}

void showMedicareItems(const QString& key, const QString& patientName) {
    ui::setStatus(QStringLiteral("Generating Report"));
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 66},
                                                   {QStringLiteral("UserID"), employee()},
                                                   {QStringLiteral("IdNum"), key},
                                                   {QStringLiteral("PatientName"), patientName}});
    ui::setStatus(QString());
}

// Collects the totals and the patient's place and hands them to the report as properties. Whatever
// is not found stays an empty text, and the report opens all the same.
void showPartsThreeAndFour(const PartsReport& report) {
    db::Connection& c = db::shared();
    QString deduction, fee, hospNum, roomId;
    const db::Recordset totals = c.call(QStringLiteral("Medic_GetDeductionAndPF"), {report.key});
    if (!totals.isEmpty()) {
        deduction = partsAmount(totals, QStringLiteral("TotalMedicare"));
        fee = partsAmount(totals, QStringLiteral("TotalPF"));
    }
    // a visit has no room of its own
    if (const auto patient =
            database::patients::place(c, report.admissionKey, report.visit, QStringLiteral("computation.Parts34"))) {
        hospNum = patient->hospitalNumber;
        roomId = report.visit ? report.visitRoom : patient->roomId;
    }
    QVariantMap properties{{QStringLiteral("PatientName"), report.patientName},
                           {QStringLiteral("TotalDeduction"), deduction},
                           {QStringLiteral("TotalPF"), fee},
                           {QStringLiteral("WhatReport"), report.whatReport},
                           {QStringLiteral("UserID"), employee()},
                           {QStringLiteral("IdNum"), report.key},
                           {QStringLiteral("HospNum"), hospNum},
                           {QStringLiteral("RoomID"), roomId}};
    // With 0 or less the property is left out altogether, so frmView gets no report type from
    // here.
    if (report.reportType > 0) properties.insert(QStringLiteral("ReportType"), report.reportType);
    ui::screens().open(QStringLiteral("frmView"), properties);
}

}  // namespace computation::screen
