// Main window: the commands that open the computation and claim entry screens of the selected claim,
// chosen by its admission date, and the other entry screens of a claim.
#include "frmMedicare.h"

#include "Busy.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainWindowOptions.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QRadioButton>
#include <QTabWidget>

namespace {

using claimperiod::Period;

// The insurer's 45 days a year, asked for every client and enforced under the yearly limit only; false
// stops the command.
bool withinConfinementDays(const QString& hospNum) {
    // Read once, so both checks below follow the same setting.
    const bool limit = mainwindow::mainWindowOptions().yearlyConfinementLimit;
    // The limit stops a patient at 45 days: a count of 44 passes, 45 does not. The count stands to
    // the left of the && and is therefore taken even when the limit is off; swapping the two would
    // skip it.
    if (modLookup::GetPatientConfinementCount(hospNum, QString(), false) > 44 && limit) {
        ui::msg(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth."),
                ui::Icon::Information, QStringLiteral("Warning"));
        return false;
    }
    // The second count differs only in its last argument. A patient who passes the first check can
    // still be stopped here, and one stopped above sees only that message.
    if (modLookup::GetPatientConfinementCount(hospNum, QString(), true) > 44 && limit) {
        ui::msg(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA."),
                ui::Icon::Information, QStringLiteral("Warning"));
        return false;
    }
    return true;
}

QString employee() { return CurrentUser().EmployeeCode(); }

}  // namespace

void frmMedicare::mnuAutomaticComputation_Click() {
    // Logged before any check, so a click that ends up opening nothing is recorded too.
    modLookup::InsertUserLog(employee(), QStringLiteral("Open Automatic Computation"), QString());
    const int tab = ssTabMed->currentIndex();
    if (tab < 0 || tab > 3) return;  // the Posted list has no computation
    ListGrid* grid = tab == 2 ? flexMSHSubList : flexMSHList[size_t(tab)];
    // Key columns for pages 0 to 3 are 4, 1, 3 and 1, the same cells GetIDNUM reads. Grid and
    // column are kept because removeClaimRow needs both after the screen closes.
    const int keyCol = tab == 0 ? 4 : tab == 2 ? 3 : 1;
    const QString key = cell(grid, keyCol);
    if (key.isEmpty()) return;

    // a claim without an admission date is computed under the first schedule
    const Period period = claimperiod::periodOf(mdlMembers::GetAdmissionDate(key));
    // The Computed list serves both kinds of patient, so its in/out option decides there. On the
    // other pages the page itself decides.
    const bool computedOP = tab == 3 && optInOut[1]->isChecked();
    const bool outPatient = tab == 1 || computedOP;
    // on the Computed list only the in-patient screens of the later schemes take the row away
    bool removeWhenSaved = tab != 3;
    bool inPatientScreen = !outPatient;
    // Claims of the first schedule skip this whole block: no day limit, no Claim Form 1 check, and
    // a computed claim keeps its row after saving.
    if (period != Period::FirstSchedule) {
        if (tab == 3) removeWhenSaved = !computedOP;
        // Has to precede the lookups below: GetSelectedHospNum reads SelectedIDNum on the first
        // two pages, and GetERTag reads it for every out-patient claim.
        if (tab <= 1 || computedOP) SelectedIDNum = key;
        // Confinement days are counted by patient, so the hospital number is needed here, not the
        // claim key. The Discharge page takes it from the patient list, not from the sub-list that
        // gave the key.
        const QString hospNum = tab <= 1   ? GetSelectedHospNum()
                                : tab == 2 ? cell(flexMSHList[2], 2)
                                           : cell(flexMSHList[3], 5);
        if (!withinConfinementDays(hospNum)) return;
        // one client computes an out-patient visit with an emergency-room record as a confinement
        const mainwindow::MainWindowOptions& client = mainwindow::mainWindowOptions();
        // Only the choice of screen changes; outPatient and removeWhenSaved stay as they were. A
        // visit tagged "W/ ER" on the Out-Patient page opens the in-patient screen and still
        // leaves the list once saved.
        if (outPatient && client.emergencyVisitsAsConfinements &&
            modLookup::GetERTag(SelectedIDNum) == QLatin1String("W/ ER"))
            inPatientScreen = true;
        if (tab == 2 && period == Period::AllCaseRates) {
            // Refreshed even for a client that computes without the form, because the member is
            // shared with the row-click handlers.
            Form1Exists = mdlMembers::HasForm1(key.trimmed());
            if (!client.computeWithoutForm1 && !Form1Exists) {
                ui::msg(QStringLiteral("Please fill out the Patient's Claim Form 1 to proceed. Thank you!"),
                        ui::Icon::Information, QStringLiteral("REMINDERS"));
                return;
            }
        }
    }
    QWidget* screen =
        ui::screens().open(claimperiod::computationScreen(period, !inPatientScreen), {{QStringLiteral("IdNum"), key}});
    // Looked at once open has returned, which needs the modal default. A screen without a
    // SavedEntry property reads as not saved, and the row stays. The row is found again by key,
    // since the list may have been refilled meanwhile.
    if (removeWhenSaved && screen && screen->property("SavedEntry").toBool()) removeClaimRow(grid, keyCol, key);
}

void frmMedicare::mnuMedicareDataEntry_Click() {
    modLookup::InsertUserLog(employee(), QStringLiteral("Open PhilHealth Data Entry"), QString());
    const int tab = ssTabMed->currentIndex();
    // Without the option, data entry works on the Computed and Posted pages only.
    if (!mainwindow::mainWindowOptions().dataEntryOnEveryList && tab != 3 && tab != 4) return;
    // With the third patient type chosen, the Posted list's claim opens in frmDirect and returns
    // before the admission date is looked up, so it needs no period.
    if (tab == 4 && optPT[2]->isChecked()) {
        const QString key = cell(flexMSHList[4], 4);
        if (!key.isEmpty()) ui::screens().open(QStringLiteral("frmDirect"), {{QStringLiteral("IdNum"), key}});
        return;
    }
    const QString key = GetIDNUM();
    if (key.isEmpty()) return;
    // a claim without an admission date belongs to no period: no entry screen can be chosen, and the
    // clerk is told why nothing opens
    const QDate admitted = mdlMembers::GetAdmissionDate(key);
    // Stricter than mnuAutomaticComputation_Click, which goes on with a missing date under the
    // first schedule.
    if (!admitted.isValid()) {
        ui::msg(QStringLiteral("The admission date of claim ") + key.trimmed() +
                    QStringLiteral(" cannot be read, so its entry screen cannot be chosen. Please check the "
                                   "admission's date in the admission record."),
                ui::Icon::Information, QStringLiteral("Medicare"));
        return;
    }
    ui::screens().open(claimperiod::entryScreen(claimperiod::periodOf(admitted)), {{QStringLiteral("IdNum"), key}});
}

void frmMedicare::mnuDirect_Click() {
    // On the Posted page the key is always dropped, so the screen opens with "NEW" there, just as
    // it does on another page with nothing selected.
    const QString key = ssTabMed->currentIndex() == 4 ? QString() : GetIDNUM();
    ui::screens().open(QStringLiteral("frmDirect"),
                       {{QStringLiteral("IdNum"), key.isEmpty() ? QStringLiteral("NEW") : key}});
}

// Claim Form 1 entry reads its two keys when it loads: an open window is only brought forward.
void frmMedicare::mnuForm1_Click() {
    const QString key = GetIDNUM();
    modLookup::InsertUserLog(employee(), QStringLiteral("Open PhilHealth Form1 Entry"), key.trimmed());
    // Both globals are set before the screen opens because it takes its claim from them; the open
    // call below passes no properties.
    g().Form1SelectionKey = key;
    g().Form1SelectedIDNum = key;
    // isLoaded is asked first, so that looking for an open window does not itself request one. A
    // loaded but hidden window falls through to the open call.
    QWidget* open = ui::screens().isLoaded(QStringLiteral("frmForm1Entry"))
                        ? ui::screens().screen(QStringLiteral("frmForm1Entry"))
                        : nullptr;
    if (open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    ui::screens().open(QStringLiteral("frmForm1Entry"), {}, ui::Modality::Modeless);
}

void frmMedicare::ClaimForm5Entry_Click() {
    const QString key = GetIDNUM();
    // An empty page keeps the earlier selection, and the form then opens for that claim.
    if (!key.isEmpty()) SelectedIDNum = key;
    ui::screens().open(QStringLiteral("ClaimForm5"), {{QStringLiteral("IdNum"), SelectedIDNum}},
                       ui::Modality::Modeless);
}

void frmMedicare::mnuCF4Entry_Click() {
    const QString key = GetIDNUM();
    QString name;
    if (!key.isEmpty()) {
        SelectedIDNum = key;
        const int tab = ssTabMed->currentIndex();
        // The index is in range here: GetIDNUM gives a filled key only on pages 0 to 4.
        name = cell(tab == 2 ? flexMSHSubList : flexMSHList[size_t(tab)], 0);
    }
    // A reference to the current user's own object, so the fields set here outlast this call, even
    // when the empty-key check below stops the entry from showing.
    comp::Cf4Entry& cf4 = CurrentUser().VELQUAClasses().clsCF4();
    cf4.IdNum = SelectedIDNum;
    cf4.StationID = QStringLiteral("PHIC");
    // When the key falls back to the earlier selection, name is empty and the title ends after the
    // claim key.
    cf4.Title = QStringLiteral("CF4 Entries - ") + SelectedIDNum.trimmed() + QLatin1Char(' ') + name.trimmed();
    cf4.EmployeeCode = employee();
    if (SelectedIDNum.isEmpty()) return;
    cf4.nonmodal = false;
    cf4.showEntry();
}

void frmMedicare::mnuMaternityEntry_Click() {
    const int tab = ssTabMed->currentIndex();
    if (tab != 3 && tab != 4) return;
    // Column 1 on the Computed list, column 4 on the Posted list; the page check above leaves only
    // these two.
    const QString key = cell(flexMSHList[size_t(tab)], tab == 3 ? 1 : 4);
    if (key.isEmpty()) return;
    ui::screens().open(QStringLiteral("frmMaternity"), {{QStringLiteral("IdNum"), key}});
}

void frmMedicare::mnuSlashing_Click() {
    const QString key = GetIDNUM();
    // Written before the empty-key check, so an attempt without a selected claim is logged with a
    // blank admission number.
    modLookup::InsertUserLog(
        employee(), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Open Slashing for Pharmacy"), key.trimmed());
    if (key.isEmpty()) return;
    ui::screens().open(QStringLiteral("frmSlashingInfo"), {{QStringLiteral("IdNum"), key}});
}

void frmMedicare::mnuPaymentEntry_Click() {
    modLookup::InsertUserLog(employee(), QStringLiteral("Open Payment Entry"), QString());
    if (ssTabMed->currentIndex() != 4) return;
    const QString key = cell(flexMSHList[4], 4).trimmed();
    // Direct filings are refused unless the client's option allows them. The refusal gives a
    // message, while an empty key ends silently below.
    if (!mainwindow::mainWindowOptions().directFilerPayments && claimkey::isDirectFiling(key)) {
        ui::msg(QStringLiteral("You can't post payments for direct filers."), ui::Icon::None);
        return;
    }
    if (key.isEmpty()) return;
    ui::screens().open(QStringLiteral("frmPaymentList"), {{QStringLiteral("IdNum"), key}});
}

void frmMedicare::mnuReason_Click() {
    if (ssTabMed->currentIndex() != 4) return;
    const QString key = cell(flexMSHList[4], 4).trimmed();
    // The directFilerPayments option has no say here: a direct filing is refused for every client.
    if (claimkey::isDirectFiling(key)) {
        ui::msg(QStringLiteral("You can't post reason for direct filers."), ui::Icon::None);
        return;
    }
    ui::screens().open(QStringLiteral("frmReason"), {{QStringLiteral("IdNum"), key}});
}

// Shares printClaimForm2 with the other Form II commands and differs in the form number, 5, and
// the text.
void frmMedicare::mnuMaternity_Click() { printClaimForm2(5, QStringLiteral("Generating Form II (Pre-printed)...")); }
