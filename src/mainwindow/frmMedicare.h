// The main window: the five patient lists, the toolbar, the status bar and the menu of every screen.
#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QSizeF>
#include <array>
#include <functional>

class ListGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
namespace db {
class ListLoad;
class Recordset;
}  // namespace db

/// The hub of the program, loaded once (hidden) by start-up and alive until the program ends.
/// Controls carry the system's names; arrays of the system (txtSearch(i), flexMSHList(i) ...) are
/// arrays here with the same indexes. The lists are filled only on demand (search, Refresh, Auto Search).
class frmMedicare : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ idNum WRITE setIdNum)
public:
    explicit frmMedicare(QWidget* parent = nullptr);
    ~frmMedicare() override;

    /// The program-wide current claim key (CurrentIDNum); the window keeps no copy.
    QString idNum() const;
    void setIdNum(const QString& v);

    // ---- what start-up and the tests drive
    /// Enables the toolbar buttons 3, 4, 5, 7, 9, 10, 11, 12 and their menu items for a page by the rights.
    void EnableDisableOptions(int tab);
    /// Reloads the list of a page from its search box and filters. The Discharge, Computed and Posted
    /// lists show their first page at once; the rest of a longer list follows in the background.
    void LoadLists(int tab);
    /// True while the rows after the first page of the page's list are still being read.
    bool listLoading(int tab) const;
    /// The claim key of the selected row of the shown list, as the cell holds it ("" when none).
    QString GetIDNUM() const;
    /// The hospital number of SelectedIDNum ("" when none).
    QString GetSelectedHospNum() const;
    /// A menu item by its name: an action, or a menu's heading (nullptr when absent).
    QAction* menuItem(const QString& name) const;
    /// The claim's PTB flag ("Y" when not set; "" without a saved computation).
    static QString GetPTB(const QString& idNum);
    /// True for a stay of at most one day (every existing out-patient visit).
    static bool CheckAdmDate(const QString& idNum);
    static bool isTBDotsPatient(const QString& idNum);

    // ---- window state
    QString SelectedIDNum;
    bool Form1Exists = false;
    bool SkipSearchFocus = false;
    bool LoadComplete = false;

signals:
    /// The page's list holds every row of its last load (at once, or when the rest arrived or failed).
    void listComplete(int tab);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- the window's procedures
    /// Fills the Discharge page's confinement sub-list for one hospital number.
    void LoadSubReceivableList(const QString& hospNum);
    int optRegistration() const;
    int optSex(int index) const;
    int optPatientType() const;
    /// Transmittal-tag and filed colours of the Computed (3) or Posted (4) list, from the "Tag Date"
    /// and "Filed" columns of the list statement's answer `rs` (one row per grid row from `firstRow`,
    /// no query).
    void Put_ColorDetails(int tab, const db::Recordset& rs, int firstRow = 1);
    /// Claim Form 1 colours of the In-Patient list, from the "Form 1" column of its answer `rs`.
    void CheckIfPapersComplete(int tab, const db::Recordset& rs);
    /// Shows the nearly-elapsed button (blinking) while the procedure answers rows; reads ServerDate again.
    void CheckNearlyElapsedClaims();

    // ---- events
    void ssTabMed_Click();
    void cmdSearch_Click(int index);
    void mnuRefresh_Click();
    void mnuAutoSearch_Click();
    void mnuLock_Click();
    void mnuPrinterSetup_Click();
    void txtSearch_Change(int index);
    /// A filter of page `tab` changed (options, member type).
    void filter_Click(int tab);
    void flexMSHList_Click(int index);
    void flexMSHList_DblClick(int index);
    void flexMSHList_EnterCell(int index);
    /// The focus step of the current page's list (focus, click, double click, Up and Down).
    void flexMSHList_GotFocus();
    void flexMSHSubList_GotFocus();
    void flexMSHSubList_Click();
    /// A click by the user on one of the three therapy boxes.
    void chkTherapy_Click(QCheckBox* box);
    void tbMedicare_ButtonClick(int index);
    void vkCommand_Click(int k);
    /// Alt+1 .. Alt+5 on a page button or a tab: the page, as its button shows it (true when taken).
    bool pageKey(QObject* watched, QEvent* event);
    void btnNotification_Click();
    void btnRTH_Click();
    void lblExpire_Click();
    void TimerRTH_Timer();
    void timerImg_Timer();
    void TimerImg2_Timer();

    // ---- the commands the toolbar forwards to (their menu items run the same)
    void mnuMedicareDataEntry_Click();
    void mnuAutomaticComputation_Click();
    void mnuPaymentEntry_Click();
    void PrintStatementOfAccount();
    void mnuNewFormat_Click();
    void mnuPPFNew_Click();
    void mnuTransmittalReport_Click();

    // ---- the other commands of the menus and the Computed page's "Print CM" (frmMedicareCommands.cpp,
    //      frmMedicareEntry.cpp, frmMedicarePrints.cpp); items that only open a screen are a table there
    void mnuPHICReceived_Click();
    void mnuRTHClaims_Click();
    void mnuViewResults_Click();
    void mnuBatchPayment_Click();
    void mnuBuildFilesClassification_Click();
    void mnuCaseRateChecklist_Click();
    void mnuRUV_Click();
    void mnuUserSetting_Click();
    void mnuDirect_Click();
    void mnuForm1_Click();
    void ClaimForm5Entry_Click();
    void mnuCF4Entry_Click();
    void mnuMaternityEntry_Click();
    void mnuSlashing_Click();
    void mnuReason_Click();
    /// Claim Form 2 in the maternity care package layout.
    void mnuMaternity_Click();
    void mnuOldFormat_Click();
    /// The four Claim Form 2 items: the Posted page's claim in layout `formatType`.
    void printClaimForm2(int formatType, const QString& status);
    void mnuPart4and5_Click();
    void mnuPartVStandard_Click();
    void mnuPartVBlank_Click();
    void mnu_CSFBlank_Click();
    void mnu_CSFComplete_Click();
    /// "SOA Complete" and "Maternity SOA": report 58 of the selected claim, modal.
    void printStatement(int reportType);
    /// "PHIC Summary": report 58 of the selected claim in a viewer window of its own.
    void printPhicSummary(int reportType);
    void cmdPrintCM_Click();
    /// Claim Forms 1, 3 (2013) and 4 parts IV and V: the report with the row's key and patient name.
    void printFormWithName(int whatReport, int reportType);
    void printCF4Page(int page);
    /// The older Claim Form 3 of the Computed list's claim (3 maternity, 4 non-maternity package).
    void printClaimForm3(int reportType);
    void mnuEECL_Click();
    void mnuHemoLedger_Click();
    /// The chemotherapy (3) and radiotherapy (2) ledgers, in a viewer window of their own.
    void printLedger(int reportType);
    /// Parts III and IV in the all-case-rates format; Claim Form 2 printing calls it too.
    void mnuACRFormat_Click();
    void mnu_dx_Click();
    /// Opening the "Claim Form 4" menu: tells when the claim's admission precedes Claim Form 4.
    void mnuCF4_Click();
    /// Toolbar button by the system's index 1..12 (2, 6 and 8 are separators).
    QAction* Buttons(int index) const { return index > 0 && index <= 12 ? tbButtons[size_t(index)] : nullptr; }
    /// Status-bar panel by the system's number 1..4.
    QLabel* Panel(int number) const { return Panels[size_t(number - 1)]; }

    // ---- controls
    QTabWidget* ssTabMed = nullptr;
    std::array<QFrame*, 5> frmMain{};
    std::array<QGroupBox*, 5> fraSearch{};
    std::array<QGroupBox*, 6> fraList{};
    std::array<QLineEdit*, 5> txtSearch{};
    std::array<QPushButton*, 5> cmdSearch{};
    std::array<ListGrid*, 5> flexMSHList{};
    ListGrid* flexMSHSubList = nullptr;
    QRadioButton* optCurrent = nullptr;
    QRadioButton* optPast = nullptr;
    std::array<QRadioButton*, 3> optAll{};
    std::array<QRadioButton*, 3> optMale{};
    std::array<QRadioButton*, 3> optFemale{};
    std::array<QRadioButton*, 2> optInOut{};
    std::array<QRadioButton*, 3> optPT{};
    QComboBox* cmbType = nullptr;
    QCheckBox* chkRecent = nullptr;
    QCheckBox* chkWithPayments = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* lblTransDate = nullptr;
    QLabel* lblDeied = nullptr;
    QLabel* lblRTH = nullptr;
    QLabel* lblName = nullptr;
    QPushButton* cmdPrintCM = nullptr;
    std::array<QPushButton*, 5> vkCommand{};

    QToolBar* tbMedicare = nullptr;
    QFrame* Picture2 = nullptr;
    QLabel* lblExpire = nullptr;
    QCheckBox* chkHemo = nullptr;
    QCheckBox* chkRT = nullptr;
    QCheckBox* chkChemo = nullptr;
    QToolButton* btnRTH = nullptr;
    QToolButton* btnNotification = nullptr;
    QStatusBar* sbMedicare = nullptr;

    QTimer* TimerRTH = nullptr;
    QTimer* TimerImg2 = nullptr;
    QTimer* timerImg = nullptr;
    QTimer* TimerNotification = nullptr;
    QTimer* tmrIdle = nullptr;
    QList<QIcon> imgNotification;  // 16 pictures, drawn at the first blink
    QList<QIcon> ImgListRTH;       // 3 pictures, drawn at the first blink
    int NotificationPictureIndex = 0;
    int RTHPictureIndex = 0;

    // ---- window state
    bool RepaintPending = false;
    bool searchesOff_ = false;  // Auto Search disabled the pages' Search buttons

    QList<QPair<QString, int>> memberTypes_;  // the member types read at loading: name, code
    void buildMenu();
    void buildToolbar();
    void buildStatusBar();
    /// The page buttons and the five pages, each without its controls until ensurePage().
    void buildPages();
    void buildPage(int tab);
    /// Builds a page's controls the first time it is shown or its list loaded: the clerk who never opens
    /// a page does not wait for it at start-up.
    void ensurePage(int tab);
    bool pageBuilt(int tab) const;
    /// Only the shown page's controls take the clerk's input.
    void enablePages();
    void buildTimers();
    void connectEvents();
    /// The events of a page's controls.
    void connectPage(int tab);
    /// A page's lists empty (their heading and one blank row), as before the first search.
    void showEmptyLists(int tab);
    /// The Posted page's member types: "ALL" and the types read at loading.
    void showMemberTypes();
    void placePage(int tab);
    /// The tab control's width and height in twips, as the window's size gives them.
    QSizeF tabArea() const;
    void Form_Load();
    void Form_Resize();
    void showExpiringLicences();
    /// The per-page rights that a page change applies (also after a user change at Lock).
    void applyPageRights(int tab);
    /// Automatic Computation, menu item and toolbar button 4 together.
    void setAutoComputeEnabled(bool on);
    /// Enables one statement-of-account version by the claim's accounts.
    void applySoaVersions(const QString& key);
    void showTransmittal(int tab, const QString& key);
    void showTransmittalDate(const QDateTime& transDate);
    void showHighlighted(int tab, const db::Recordset* shown = nullptr);
    /// The page's list load (Discharge, Computed, Posted), made at its first use.
    db::ListLoad* listLoad(int tab);
    /// Reads a page's list (its first page, or all of it) and shows it.
    void fillList(int tab);
    /// A page's list read (its first page, or all of it) shown: bound, coloured, its first row highlighted
    /// (the row whose claim is `keep`, when given and listed: the Discharge page's hospital number).
    void showList(int tab, const db::Recordset& rs, const QString& keep = {});
    /// The whole answer of a page's load that no longer began with its first page, shown on the clerk's claim.
    void refillList(int tab, const db::Recordset& rows);
    /// The first row whose cell `col` reads `text` (0: none).
    static int rowOf(const ListGrid* grid, int col, const QString& text);
    /// "Loading List..." painted in the status line now.
    void showLoadingNow();
    bool anyListLoading() const;
    /// A page's load has every row (or failed).
    void listArrived(int tab);
    /// The row colours of a list's rows from grid row `firstRow` on, from their statement's answer `rs`.
    void colourRows(int tab, const db::Recordset& rs, int firstRow);
    /// Rows of a page's list that arrived after its first page: appended and coloured.
    void appendList(int tab, const db::Recordset& rows);
    void readTherapyFlags(const QString& key);
    /// Runs an event's work; a failing statement shows its message and leaves the state reached.
    void guarded(const char* where, const std::function<void()>& work);
    QString cell(const ListGrid* grid, int col) const;
    // the commands' own helpers
    void connectCommands();
    /// The key of the selected row on the first four lists ("" on the Posted page) and its patient name.
    QString firstFourKey() const;
    QString firstFourName() const;
    /// After a saved computation: the row of the claim (`key` in column `col`) goes; a list of one claim
    /// shows empty, its headings over one blank row.
    void removeClaimRow(ListGrid* grid, int col, const QString& key);
    void printForm34(bool newFormat);

    std::array<db::ListLoad*, 5> listLoads{};
    std::array<QAction*, 13> tbButtons{};
    std::array<QLabel*, 4> Panels{};
    /// The status line's text waiting for the program to be idle, and whether its showing is queued.
    QString statusWaiting;
    bool statusQueued = false;
};

namespace mainwindow {
/// Registers the main window and its start-up hooks (menu rights, the first page's enabling).
void registerScreens();
}  // namespace mainwindow
