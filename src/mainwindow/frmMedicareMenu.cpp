// The main window's menu bar: every item under its name; the numbered ones are governed by the rights.
#include "frmMedicare.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Creates a named submenu under either the menu bar or another menu and returns it, so the caller
// can fill it. The parent must be a non-null QMenuBar or QMenu: whatever is not a bar is cast to
// QMenu without a runtime check. The new menu belongs to its parent, so nobody deletes it by hand.
QMenu* sub(QWidget* parent, const char* name, const QString& caption) {
    QMenu* m = nullptr;
    // qobject_cast yields null for anything but a bar, and that selects the branch. Both classes
    // have addMenu, but QWidget, their common base, does not, hence two separate calls.
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        m = bar->addMenu(caption);
    else
        m = static_cast<QMenu*>(parent)->addMenu(caption);
    // The name goes on the QMenu itself, not on the action that shows it in its parent. That is
    // why menuItem needs a second lookup for submenus.
    m->setObjectName(QLatin1String(name));
    return m;
}

// Appends a named action to the menu, which owns it. The pointer is returned for further setup, as
// mnuAutoSearch does; most callers ignore it and later code reaches the action by name.
QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    // An empty sequence is the default and means the item has no shortcut; only mnuDirect,
    // mnuForm1, mnuF1Cancellation and mnuLock pass one.
    if (!keys.isEmpty()) a->setShortcut(keys);
    return a;
}

}  // namespace

// Builds the whole bar top to bottom; the order of the calls is the order on screen. It must run
// before menuItem is asked for any of these names, and only once, since a second run would append
// everything again under duplicate names. Pointers are kept in locals only, so the object names
// are the lasting handles: renaming one breaks every lookup that uses it.
void frmMedicare::buildMenu() {
    QMenuBar* bar = menuBar();

    // An ampersand in a caption marks the keyboard mnemonic, here the y, and is not displayed as
    // text. It plays no part in lookups, which go by object name.
    QMenu* data = sub(bar, "mnuDataEntry", QStringLiteral("Data Entr&y"));
    item(data, "mnuCF4Entry", QStringLiteral("CF4 Entry"));
    item(data, "ClaimForm5Entry", QStringLiteral("Claim Form 5"));
    item(data, "mnuDirect", QStringLiteral("&Direct Filing"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // Separators get no object name, so menuItem cannot reach them.
    data->addSeparator();
    item(data, "mnuMedicareDataEntry", QStringLiteral("&PhilHealth Data Entry"));
    item(data, "mnuAutomaticComputation", QStringLiteral("&Automatic Computation"));
    item(data, "mnuMaternityEntry", QStringLiteral("Maternity Data Entry"));
    item(data, "mnuSlashing", QStringLiteral("Slashing for Pharmacy"));
    // F1 has no modifier and, like other menu shortcuts, works while the menu is closed. Giving
    // the same key to another shortcut in this window would make it ambiguous.
    item(data, "mnuForm1", QStringLiteral("PhilHealth Form 1 Entry"), QKeySequence(Qt::Key_F1));
    item(data, "mnuF1Cancellation", QStringLiteral("Form 1 Cancellation"), QKeySequence(Qt::Key_F2));
    // A submenu takes its place when sub is called, not when it is filled, so this one stays
    // between Form 1 Cancellation and the fee adjustment.
    QMenu* received = sub(data, "mnuPHICClaimReceived", QStringLiteral("PHIC Received Date of Claims"));
    item(received, "mnuPHICReceived", QStringLiteral("Individual Tagging"));
    item(received, "mnuPHICBatchReceived", QStringLiteral("By Batch"));
    item(data, "mnuFeeAdjustment", QStringLiteral("PhilHealth &Fee Adjustment"));
    item(data, "mnuRTHClaims", QStringLiteral("Returned to Hospital Claims"));
    item(data, "mnuPurging", QStringLiteral("P&urging"));
    item(data, "mnuViewResults", QStringLiteral("View E&xam Results"));
    item(data, "mnuDeleteMember", QStringLiteral("Delete Member"));
    item(data, "mnuDeleteEmployer", QStringLiteral("Delete Employer"));
    item(data, "mnuPettyCashVoucher", QStringLiteral("Over Payment Entry"));
    data->addSeparator();
    item(data, "mnuBatchPayment", QStringLiteral("&Batch Payment Entry"));
    item(data, "mnuPaymentEntry", QStringLiteral("&Payment Entry"));
    QMenu* reprint = sub(data, "mnuReprinting", QStringLiteral("Reprinting Part 3 and 4"));
    item(reprint, "mnuBatchPrinting", QStringLiteral("Computed Claims Only"));
    item(reprint, "mnuReprintP34", QStringLiteral("With Form 2"));
    item(data, "mnuTransmittedClaims", QStringLiteral("View Transmitted Claims"));
    item(data, "mnuPreviousMemberAvailment", QStringLiteral("View Previous Member Availment"));
    item(data, "mnuPreviousPatientAvailment", QStringLiteral("View Previous Patient Availment"));
    item(data, "mnu_dx", QStringLiteral("View Patient's Diagnosis"));
    data->addSeparator();
    item(data, "mnuReason", QStringLiteral("&Reason for Underpayment"));
    item(data, "mnuBatchUpdate", QStringLiteral("&Batch Update Claims for Denial"));
    data->addSeparator();
    item(data, "mnuExit", QStringLiteral("E&xit"));

    QMenu* reports = sub(bar, "mnuReports", QStringLiteral("&Reports"));
    item(reports, "mnuPHICReceivable", QStringLiteral("PhilHealth Receivable"));
    QMenu* soa = sub(reports, "mnuSOA", QStringLiteral("&Statement of Accounts"));
    QMenu* complete = sub(soa, "mnuSOAComplete", QStringLiteral("SOA Complete"));
    item(complete, "mnu_SOACompleteVer1", QStringLiteral("Version 1"));
    item(complete, "mnu_SOACompleteVer2", QStringLiteral("Version 2 (Split Caserate)"));
    item(complete, "mnu_SOACompleteVer2_MultiAcct", QStringLiteral("Version 2 (Split Caserate) Multiple Account"));
    // The deepest nesting: mnuReports, mnuSOA, mnuSOAComplete, mnu_ESOA, then the item. Lookups by
    // name still work at this depth because findChild searches recursively.
    QMenu* esoa = sub(complete, "mnu_ESOA", QStringLiteral("Version 4"));
    item(esoa, "mnu_ESOA_Complete", QStringLiteral("ESOA (w/ Itemized)"));
    item(esoa, "mnu_ER_ESOA_Printed", QStringLiteral("ER-SOA(w/ Itemized)"));
    QMenu* summary = sub(soa, "mnuPHIC", QStringLiteral("PHIC Summary"));
    item(summary, "mnuPHICSummaryVer1", QStringLiteral("Version 1"));
    item(summary, "mnuPHICSummaryVer2", QStringLiteral("Version 2 (Split Caserate)"));
    item(soa, "mnuSOAMaternity", QStringLiteral("Maternity SOA"));
    reports->addSeparator();
    QMenu* cf1 = sub(reports, "mnu_CF1", QStringLiteral("&Claim Form1"));
    item(cf1, "mnu_CF1_Template", QStringLiteral("Template"));
    item(cf1, "mnu_CF1_Complete", QStringLiteral("Complete"));
    QMenu* form3 = sub(reports, "mnuForm3", QStringLiteral("&Form III and IV"));
    item(form3, "mnuOldFormat", QStringLiteral("&Old Format"));
    item(form3, "mnuNewFormat", QStringLiteral("&New Format"));
    item(form3, "mnuACRFormat", QStringLiteral("&ACR Format"));
    reports->addSeparator();
    QMenu* claim = sub(reports, "mnuMedicareClaim", QStringLiteral("PhilHealth &Claim (Form II)"));
    item(claim, "mnuPPFNew", QStringLiteral("&Pre-printed Format (New)"));
    item(claim, "mnuSFNew", QStringLiteral("&Standard Format (New)"));
    item(claim, "mnuMaternity", QStringLiteral("&Maternity Care Package"));
    item(claim, "mnuPPFormOld", QStringLiteral("&Pre-printed Format (Old)"));
    item(claim, "mnuStandardForm2", QStringLiteral("&Standard Format (Old)"));
    item(reports, "mnuPart4and5", QStringLiteral("Part &4 and 5"));
    QMenu* part5 = sub(reports, "mnuPart5", QStringLiteral("&Part V"));
    item(part5, "mnuPartVStandard", QStringLiteral("Standard Format"));
    item(part5, "mnuPartVBlank", QStringLiteral("Blank Form"));
    item(reports, "mnuTransmittalReport", QStringLiteral("&Transmittal Report"));
    item(reports, "mnuTBDotsTransmittalReport", QStringLiteral("TB-DOTS Transmittal Report"));
    item(reports, "mnuMMHR", QStringLiteral("Mandatory Monthly  Report Hospital"));
    // Holds two submenus and no direct items; hiding or disabling mnuCF3 through menuItem
    // therefore closes off both branches at once.
    QMenu* cf3 = sub(reports, "mnuCF3", QStringLiteral("Claim Form 3"));
    QMenu* cf3Record = sub(cf3, "mnuClaimForm3", QStringLiteral("Claim Form 3 (Patient's Clinical Record)"));
    item(cf3Record, "mnuCF3MCP", QStringLiteral("Maternity Care Package"));
    item(cf3Record, "mnuCF3NonMCP", QStringLiteral("Non-Maternity Care Package"));
    QMenu* cf3Rev = sub(cf3, "mnuClaimForm3_Rev2013", QStringLiteral("Claim Form 3 - Rev 2013"));
    item(cf3Rev, "mnuClaimForm3_NewPCR", QStringLiteral("Prt I. Patient's Clinical Record"));
    item(cf3Rev, "mnuClaimForm3_NewMCP", QStringLiteral("Prt II. Maternity Care Package"));
    reports->addSeparator();
    QMenu* ledger = sub(reports, "mnuPatientLedger", QStringLiteral("Patient Ledger"));
    item(ledger, "mnuHemoLedger", QStringLiteral("Hemodialysis Ledger"));
    item(ledger, "mnuChemoLedger", QStringLiteral("Chemotherapy Ledger"));
    item(ledger, "mnuRadioLedger", QStringLiteral("Radiotherapy Ledger"));
    QMenu* csf = sub(reports, "mnuCSF", QStringLiteral("Claim Signature Form"));
    item(csf, "mnu_CSFBlank", QStringLiteral("Template"));
    item(csf, "mnu_CSFComplete", QStringLiteral("Complete"));
    QMenu* cf4 = sub(reports, "mnuCF4", QStringLiteral("Claim Form 4"));
    item(cf4, "mnuCF4Page1", QStringLiteral("CF4 Page 1"));
    item(cf4, "mnuCF4Page2", QStringLiteral("CF4 Page 2"));
    item(cf4, "mnu_CourseWard", QStringLiteral("IV. Course In The Ward"));
    item(cf4, "mnu_DrugsMeds", QStringLiteral("V. Drugs and Medicines"));
    item(reports, "mnuEECL", QStringLiteral("EECL Summary Form"));

    QMenu* list = sub(bar, "mnuList", QStringLiteral("Li&st"));
    item(list, "mnuRefresh", QStringLiteral("&Refresh"));
    // Checkable makes the action keep an on/off state that flips each time it is triggered; it
    // starts unchecked.
    item(list, "mnuAutoSearch", QStringLiteral("&Auto Search"))->setCheckable(true);
    item(list, "mnuLock", QStringLiteral("&Lock"), QKeySequence(Qt::CTRL | Qt::Key_L));

    QMenu* options = sub(bar, "mnuOptions", QStringLiteral("Op&tions"));
    QMenu* build = sub(options, "mnuBuildFile", QStringLiteral("Build File"));
    item(build, "mnuBuildCaseRate", QStringLiteral("Case &Rates"));
    item(build, "mnuBuildFilesClassification", QStringLiteral("Classification"));
    item(build, "mnuBuildFileLogs", QStringLiteral("Logs"));
    item(build, "mnuBuildFilePHICDoc", QStringLiteral("PHIC Accreditation of Doctor"));
    item(build, "mnuSignatories", QStringLiteral("&Signatories"));
    QMenu* checklist = sub(options, "mnuChecklist", QStringLiteral("Checklist"));
    item(checklist, "mnuCompenseMed", QStringLiteral("Compensable Medicine"));
    item(checklist, "mnuCaseRateChecklist", QStringLiteral("PHIC Case Rates"));
    item(checklist, "mnuRUV", QStringLiteral("RUV"));
    item(options, "mnuSearchLogs", QStringLiteral("Search Logs"));
    QMenu* module = sub(options, "mnuModuleSetting", QStringLiteral("Module Setting"));
    item(module, "mnuHospitalInfo", QStringLiteral("&Hospital Information"));
    item(module, "mnuPrinterSetup", QStringLiteral("&Printer Setup"));
    item(options, "mnuUserSetting", QStringLiteral("&User Setting"));
    options->addSeparator();
    item(options, "mnuRecompute", QStringLiteral("Recompute Patient"));

    // This entry is an action placed directly on the bar, so a click triggers it instead of
    // opening a list. The helper item() accepts only a QMenu, so the name is set by hand.
    QAction* logbooks = bar->addAction(QStringLiteral("&Reports And Logbooks"));
    logbooks->setObjectName(QStringLiteral("mnuReportAndLogBooks"));

    // initial state of the window's items
    for (const char* hidden : {"mnuFeeAdjustment", "mnuViewResults", "mnuSOAMaternity"})
        menuItem(QLatin1String(hidden))->setVisible(false);
    // Disabled means greyed but still visible, unlike the three hidden items above; its sibling
    // mnuPHICBatchReceived stays enabled. These steps come last because menuItem finds only what
    // already exists, and each name used here must match its creation exactly, as the result is
    // dereferenced directly.
    menuItem(QStringLiteral("mnuPHICReceived"))->setEnabled(false);
}

// Finds an entry by its exact, case-sensitive object name and returns a QAction for leaf items and
// submenus alike, so callers can show, hide or enable both in the same way. The search covers all
// descendants of the window, so names must be unique among its actions and menus.
QAction* frmMedicare::menuItem(const QString& name) const {
    if (auto* a = findChild<QAction*>(name)) return a;
    // For "mnuSOA" the action search finds nothing, as the name sits on the QMenu; this lookup
    // then returns the action representing that menu in mnuReports. Hiding it removes the submenu
    // with everything in it.
    if (auto* m = findChild<QMenu*>(name)) return m->menuAction();
    // An unknown name gives null, so callers with a name that may not exist must check before use.
    return nullptr;
}
