// Main window: the menu commands that open another screen (most with at most a property or two),
// the rights check before the rights editor, the patient-results viewer, the wiring of every
// command to its item.
#include "frmMedicare.h"

#include "ClaimPeriod.h"
#include "Components.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "MainCommands.h"
#include "MainWindowOptions.h"
#include "Messages.h"
#include "PatientResults.h"
#include "ScreenHost.h"
#include "UserSetting.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace mainwindow {

// Passes on the reference it gets from core, so callers in this namespace work on the object core
// holds, not on a copy.
ClaimForm2Printing& claimForm2Printing() { return core::claimForm2Printing(); }

}  // namespace mainwindow

namespace {

// Items that only open a screen, with what is set on it first. Every one is shown modally.
struct OpenItem {
    // Object name that connectCommands hands to menuItem. It must match the item's name exactly,
    // because nothing at compile time ties the two together.
    const char* item;
    const char* screen;
    // Handed to the screen at each opening. An empty map sets nothing.
    QVariantMap properties;
};

// The table is built at the first call and lives until the program ends. Two items may share a
// screen and differ only in a property: frmDeleteMember opens with DeleteType true for
// mnuDeleteMember and false for mnuDeleteEmployer. A command that needs the selected claim or a
// check first does not fit here and gets its own handler in connectCommands.
const QList<OpenItem>& openItems() {
    static const QList<OpenItem> items{
        {"mnuF1Cancellation", "frmCancellation", {}},
        {"mnuPHICBatchReceived", "frmViewTransmittal", {{QStringLiteral("ViewType"), QStringLiteral("Tagging")}}},
        {"mnuPurging", "frmPurging", {}},
        {"mnuDeleteMember", "frmDeleteMember", {{QStringLiteral("DeleteType"), true}}},
        {"mnuDeleteEmployer", "frmDeleteMember", {{QStringLiteral("DeleteType"), false}}},
        {"mnuPettyCashVoucher", "frmPettyCash", {}},
        {"mnuBatchPrinting", "frmContinuousPrint", {}},
        {"mnuReprintP34", "frmFiledClaimsPrint", {}},
        {"mnuBatchUpdate", "frmBatchUpdateDeniedClaims", {}},
        {"mnuTransmittedClaims", "frmViewTransmittal", {{QStringLiteral("ViewType"), QStringLiteral("View")}}},
        {"mnuPreviousMemberAvailment", "frmMemberAccount", {}},
        {"mnuPreviousPatientAvailment", "frmPatientAccount", {}},
        {"mnuPHICReceivable",
         "frmReport",
         {{QStringLiteral("DescriptionType"), 149}, {QStringLiteral("ReportType"), 9}}},
        {"mnuTBDotsTransmittalReport", "frmTransmittalTBDots", {}},
        {"mnuMMHR", "frmMandatory", {}},
        {"mnuBuildCaseRate", "frmBuildCaseRate", {}},
        {"mnuBuildFileLogs", "frmBuildFileLogs", {}},
        {"mnuBuildFilePHICDoc", "frmBuildFilePHICDoc", {}},
        {"mnuSignatories", "frmSignatory", {}},
        {"mnuCompenseMed", "frmVwCompenseMed", {}},
        {"mnuSearchLogs", "frmSearchLogs", {}},
        {"mnuHospitalInfo", "frmHospInfo", {}},
        {"mnuRecompute", "frmRecompute", {}},
        {"mnuReportAndLogBooks", "frmReportList", {}},
    };
    return items;
}

}  // namespace

// Runs at the end of connectEvents and must run once only: connecting again adds a second
// connection, and one click would then run the command twice. For the same reason an item belongs
// either in openItems or in the list below, not in both.
void frmMedicare::connectCommands() {
    // The command is copied into the connected lambda, since it runs long after this function has
    // returned. Each one goes through guarded, so a new command wired with this helper gets the
    // same handling.
    auto on = [this](const char* name, std::function<void()> command) {
        connect(menuItem(QLatin1String(name)), &QAction::triggered, this,
                [this, command] { guarded("menu", command); });
    };
    for (const OpenItem& o : openItems()) {
        const QString screen = QLatin1String(o.screen);
        const QVariantMap properties = o.properties;
        // Captures copies of the name and the map, so each item keeps its own pair after the loop
        // has moved on. A click on mnuPHICReceivable, for example, opens frmReport with
        // DescriptionType 149 and ReportType 9.
        on(o.item, [screen, properties] { ui::screens().open(screen, properties); });
    }
    on("mnuPHICReceived", [this] { mnuPHICReceived_Click(); });
    on("mnuRTHClaims", [this] { mnuRTHClaims_Click(); });
    on("mnuViewResults", [this] { mnuViewResults_Click(); });
    on("mnuBatchPayment", [this] { mnuBatchPayment_Click(); });
    on("mnuBuildFilesClassification", [this] { mnuBuildFilesClassification_Click(); });
    on("mnuCaseRateChecklist", [this] { mnuCaseRateChecklist_Click(); });
    on("mnuRUV", [this] { mnuRUV_Click(); });
    on("mnuUserSetting", [this] { mnuUserSetting_Click(); });

    on("mnuDirect", [this] { mnuDirect_Click(); });
    on("mnuForm1", [this] { mnuForm1_Click(); });
    on("ClaimForm5Entry", [this] { ClaimForm5Entry_Click(); });
    on("mnuCF4Entry", [this] { mnuCF4Entry_Click(); });
    on("mnuMaternityEntry", [this] { mnuMaternityEntry_Click(); });
    on("mnuSlashing", [this] { mnuSlashing_Click(); });
    on("mnuReason", [this] { mnuReason_Click(); });
    on("mnuMaternity", [this] { mnuMaternity_Click(); });
    on("mnu_dx", [this] { mnu_dx_Click(); });

    on("mnuOldFormat", [this] { mnuOldFormat_Click(); });
    on("mnuACRFormat", [this] { mnuACRFormat_Click(); });
    // The form is chosen at the click, not at wiring. All three tests must hold for form 8: the
    // Posted page (index 4), the new forms in force on the server's date, and a TB-DOTS patient.
    // On the Computed page the result is therefore 3 whatever the patient, and the patient is
    // looked up only after the first two tests pass.
    on("mnuSFNew", [this] {
        // the TB-DOTS form is a TB-DOTS claim's; every other claim prints the standard form
        const bool tbDots = ssTabMed->currentIndex() == 4 && claimperiod::newForms(g().ServerDate.date()) &&
                            isTBDotsPatient(cell(flexMSHList[4], 4).trimmed());
        printClaimForm2(tbDots ? 8 : 3, QStringLiteral("Generating Form II..."));
    });
    on("mnuPPFormOld", [this] { printClaimForm2(2, QStringLiteral("Generating Form II...")); });
    on("mnuStandardForm2", [this] { printClaimForm2(1, QStringLiteral("Generating Form II...")); });
    on("mnuPart4and5", [this] { mnuPart4and5_Click(); });
    on("mnuPartVStandard", [this] { mnuPartVStandard_Click(); });
    on("mnuPartVBlank", [this] { mnuPartVBlank_Click(); });
    on("mnu_CSFBlank", [this] { mnu_CSFBlank_Click(); });
    on("mnu_CSFComplete", [this] { mnu_CSFComplete_Click(); });

    on("mnu_SOACompleteVer1", [this] { printStatement(1); });
    // Selecting a row enables both Version 2 items, then applySoaVersions disables one: this one
    // for a claim with multiple accounts, the MultiAcct one otherwise. The Discharge page's
    // patient list skips that step and leaves both enabled.
    on("mnu_SOACompleteVer2", [this] { printStatement(4); });
    on("mnu_SOACompleteVer2_MultiAcct", [this] { printStatement(6); });
    on("mnu_ESOA_Complete", [this] { printStatement(7); });
    on("mnu_ER_ESOA_Printed", [this] { printStatement(8); });
    // the maternity statement has no variant of its own: it prints the complete statement
    on("mnuSOAMaternity", [this] { printStatement(1); });
    // The number passed on is not the version in the item's name: Ver1 sends 2 and Ver2 sends 5.
    on("mnuPHICSummaryVer1", [this] { printPhicSummary(2); });
    on("mnuPHICSummaryVer2", [this] { printPhicSummary(5); });

    // The first number is shared by related items (91, 90 or 64), while the second differs on each
    // of these six lines. Both must be right for the item to print its own form.
    on("mnu_CF1_Template", [this] { printFormWithName(91, 1); });
    on("mnu_CF1_Complete", [this] { printFormWithName(91, 2); });
    on("mnu_CourseWard", [this] { printFormWithName(90, 3); });
    on("mnu_DrugsMeds", [this] { printFormWithName(90, 4); });
    on("mnuClaimForm3_NewPCR", [this] { printFormWithName(64, 6); });
    on("mnuClaimForm3_NewMCP", [this] { printFormWithName(64, 7); });
    on("mnuCF4Page1", [this] { printCF4Page(1); });
    on("mnuCF4Page2", [this] { printCF4Page(2); });
    on("mnuCF3MCP", [this] { printClaimForm3(3); });
    on("mnuCF3NonMCP", [this] { printClaimForm3(4); });
    on("mnuEECL", [this] { mnuEECL_Click(); });
    on("mnuHemoLedger", [this] { mnuHemoLedger_Click(); });
    on("mnuChemoLedger", [this] { printLedger(3); });
    on("mnuRadioLedger", [this] { printLedger(2); });
    // A submenu is opened rather than triggered, so its work hangs on aboutToShow, which Qt emits
    // just before the menu appears. The handler can thus still change the items the clerk is about
    // to see.
    if (auto* cf4 = findChild<QMenu*>(QStringLiteral("mnuCF4")))
        connect(cf4, &QMenu::aboutToShow, this, [this] { guarded("mnuCF4_Click", [this] { mnuCF4_Click(); }); });
}

// Individual Tagging: the Posted list's claim, whatever page is shown.
void frmMedicare::mnuPHICReceived_Click() {
    // cell reads the current row, or row 1 when no row is current, and answers an empty string for
    // a missing grid or one without rows. The check below then ends the command quietly.
    const QString key = cell(flexMSHList[4], 4);
    if (key.isEmpty()) return;
    ui::screens().open(QStringLiteral("frmPHICReceived"), {{QStringLiteral("IdNum"), key}});
}

void frmMedicare::mnuRTHClaims_Click() {
    const int tab = ssTabMed->currentIndex();
    // The key sits in column 1 of the Computed list and column 4 of the Posted list. Any other
    // page gives an empty key, so the command does nothing there.
    const QString key = tab == 3 ? cell(flexMSHList[3], 1) : tab == 4 ? cell(flexMSHList[4], 4) : QString();
    if (key.isEmpty()) return;
    if (!mdlMembers::IsTransmitted(key.trimmed())) {
        ui::msg(QStringLiteral("Patient claim was not yet transmitted!"), ui::Icon::None);
        return;
    }
    ui::screens().open(QStringLiteral("frmDeferredClaims"), {{QStringLiteral("IdNum"), key}});
}

void frmMedicare::mnuViewResults_Click() {
    const QString key = GetIDNUM();
    // Must come before GetSelectedHospNum below, which finds the hospital number from
    // SelectedIDNum and not from key. With no key on the page, the claim selected earlier stays in
    // use.
    if (!key.isEmpty()) SelectedIDNum = key;
    comp::PatientResultsViewer viewer;
    viewer.mvarIDNum = SelectedIDNum;
    // The viewer holds a pointer to the current user, not a copy. The viewer itself is local and
    // ends with this function.
    viewer.user = &CurrentUser();
    viewer.mvarHospNum = GetSelectedHospNum();
    const int tab = ssTabMed->currentIndex();
    // Tests that the list has a filled row, not that it has a key: on the Discharge page, column 1
    // is the patient's birth date. The range check comes first because an index of -1 (no page)
    // must not reach the array.
    if (tab >= 0 && tab <= 4 && !cell(flexMSHList[size_t(tab)], 1).isEmpty()) viewer.ShowForm();
}

void frmMedicare::mnuBatchPayment_Click() {
    modLookup::InsertUserLog(CurrentUser().EmployeeCode(), QStringLiteral("Open Batch Payment Entry"), QString());
    ui::screens().open(QStringLiteral("frmPaymentBatchEntry"));
}

void frmMedicare::mnuBuildFilesClassification_Click() {
    ui::screens().open(g().isAllowBuildFileNew ? QStringLiteral("frmBuildFilesNew") : QStringLiteral("frmBuildFiles"));
}

// The case-rate search as a checklist: one "Close" button, wider window, mode "5".
void frmMedicare::mnuCaseRateChecklist_Click() {
    // The window is fetched and changed before it is shown, so the clerk never sees the ordinary
    // layout. This relies on open further down showing the same window that screen returns here.
    if (QWidget* lookUp = ui::screens().screen(QStringLiteral("frmLookUp"))) {
        if (auto* options1 = lookUp->findChild<QWidget*>(QStringLiteral("cmdOptions_1"))) options1->setVisible(false);
        if (auto* options0 = lookUp->findChild<QPushButton*>(QStringLiteral("cmdOptions_0"))) {
            options0->setText(QStringLiteral("Close"));
            // A twip is 1/1440 inch, so at 96 dots per inch 1695 twips make 113 pixels, and the
            // window width of 13080 makes 872.
            options0->setFixedWidth(twips::toPixels(1695));
        }
        lookUp->resize(twips::toPixels(13080), lookUp->height());
    }
    ui::screens().open(QStringLiteral("frmLookUp"), {{QStringLiteral("strCase"), QStringLiteral("5")}});
}

// The relative value scale, to browse only.
void frmMedicare::mnuRUV_Click() {
    // The button is hidden before the screen opens. If the window or the button is not found, the
    // scale still opens, with nothing hidden.
    if (QWidget* rvs = ui::screens().screen(QStringLiteral("frmRVS")))
        if (auto* ok = rvs->findChild<QWidget*>(QStringLiteral("cmdOK"))) ok->setVisible(false);
    ui::screens().open(QStringLiteral("frmRVS"));
}

// The rights check, then the rights editor. The command ends with the editor: the toolbar and the page's
// commands take the rights it saved at the next page change.
void frmMedicare::mnuUserSetting_Click() {
    if (mainwindow::mainWindowOptions().rightsEditorByPassword) {
        QWidget* password = ui::screens().open(QStringLiteral("frmPassword"));
        // Read after open returns, so the password screen must be modal and must still exist by
        // then. No window, or a window without an OKCharge property, counts as refusal, because an
        // invalid QVariant converts to false.
        if (!password || !password->property("OKCharge").toBool()) {
            ui::msg(QStringLiteral("Access Denied"), ui::Icon::Information, QStringLiteral("Message"));
            return;
        }
    } else if (!CurrentUser().CheckUserSettings() || !CurrentUser().Have_Rights(QStringLiteral("A"))) {
        // Either failed check leads here. Have_Rights is asked only once CheckUserSettings has
        // answered true.
        ui::msg(QStringLiteral("Access Denied!"), ui::Icon::Exclamation, QStringLiteral("Message"));
        return;
    }
    ui::screens().open(QStringLiteral("frmUserSetting"));
}

// The key of the selected claim on the first four pages. The Posted page gives an empty string on
// purpose, even when a claim is selected there.
QString frmMedicare::firstFourKey() const { return ssTabMed->currentIndex() == 4 ? QString() : GetIDNUM(); }

QString frmMedicare::firstFourName() const {
    const int tab = ssTabMed->currentIndex();
    if (tab < 0 || tab > 3) return {};
    // On the Discharge page the name comes from the confinement sub-list, the grid from which
    // GetIDNUM takes the key, so name and key belong to the same row.
    return cell(tab == 2 ? flexMSHSubList : flexMSHList[size_t(tab)], 0);
}
