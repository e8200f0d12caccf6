// Main window: layout, loading, resizing, activation, Lock, printer set-up and closing.
#include "frmMedicare.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "DoctorsData.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListLoad.h"
#include "MainCommands.h"
#include "MainWindowOptions.h"
#include "Messages.h"
#include "Pictures.h"
#include "PrintService.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "Startup.h"
#include "UserSetting.h"
#include "modLookup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace kit = ui::kit;

namespace {

// Top of the tab control in the window, in twips.
constexpr int kTabTop = 1000;
// Height of the strip of search and filter frames at the top of each page, in twips.
constexpr int kStripHeight = 650;

// Hands back the pointer it was given, so a control is made, named and stored in one expression.
// The names matter later: placePage finds a strip by its name, and the style rule of Picture2
// selects on it.
template <typename T>
T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// The same for a member of a control array: "txtSearch" with index 3 becomes "txtSearch_3".
// ensurePage passes the search boxes' names in exactly this form, so the pattern and its list must
// change together.
template <typename T>
T* named(T* w, const char* name, int index) {
    w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    return w;
}

// A frame that shows or hides by the selected claim keeps one width and its place while hidden, so the
// frames and options beside it never move under the clerk's mouse; its width holds `chars` characters.
void keepPlace(QGroupBox* frame, int chars) {
    // sizePolicy() returns a copy, so the changed policy has to be set back on the frame. Without
    // the retained size, the layout would close up the gap when the frame is hidden.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    frame->setFixedWidth(frame->fontMetrics().averageCharWidth() * chars + 24);
}

// The pages' captions.
const char* const searchCaptions[] = {"&A. Type Lastname or Admission No. to search ",
                                      "&C. Type Lastname or OPD no. to search",
                                      "&G. Type Lastname or Hospital no. to search",
                                      "&K. Type Lastname or Admission no.", "&O. Type Lastname or Admission no."};
// Indexed by page, 0 to 4. The Discharge page's second frame, fraList[5], gets its caption in
// buildPage instead.
const char* const listCaptions[] = {
    "&B. List of currently confined patients", "&F. List of patients registered as out-patient",
    "&I. List of discharged / billed patients", "&N. List of patients with computed medicare",
    "&R. List of patients with computed medicare"};
// Indexed by the option group that sexGroup receives, not by page.
const char* const sexCaptions[] = {"&E. List by", "&H. List by", "&M. List by"};

}  // namespace

// The order matters. Menu, toolbar, panels, tabs and timers must exist before their events are
// connected and before Form_Load writes to them. The first page is built by an explicit
// ensurePage, because the tab control settled on it before its change signal was connected.
// Form_Load comes last, since it needs all of these and sets the flag that marks loading as
// complete.
frmMedicare::frmMedicare(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMedicare"));
    setWindowTitle(QStringLiteral("VELQUA PhilHealth"));
    buildMenu();
    buildToolbar();
    buildStatusBar();
    buildPages();
    buildTimers();
    connectEvents();
    ensurePage(ssTabMed->currentIndex());
    ui::resizeWithinScreen(this, QSize(1024, 720));
    mainwindow::installClaimPrintouts(ssTabMed);
    Form_Load();
}

// The status sink holds a lambda that captures this window. Emptying it here keeps a later status
// text from reaching a destroyed object.
frmMedicare::~frmMedicare() { ui::setStatusSink({}); }

QString frmMedicare::idNum() const { return g().CurrentIDNum; }
void frmMedicare::setIdNum(const QString& v) { g().CurrentIDNum = v; }

void frmMedicare::buildToolbar() {
    tbMedicare = named(addToolBar(QStringLiteral("Medicare")), "tbMedicare");
    tbMedicare->setMovable(false);
    tbMedicare->setIconSize(QSize(24, 24));
    // Indexed by button number. Entry 0 is a filler, and the empty texts at 2, 6 and 8 stand where
    // the loop puts separators.
    static const char* tips[] = {"",
                                 "Manual Posting",
                                 "",
                                 "Data Entry",
                                 "Automatic Computation",
                                 "Medicare Fee Update",
                                 "",
                                 "Payment Entry",
                                 "",
                                 "Statement of Accounts",
                                 "Form III and IV",
                                 "Medicare Claim ( Form II )",
                                 "Transmittal Report"};
    // Counts from 1 so that i is at once the button's number, its picture, its tip and its slot in
    // tbButtons. Slot 0 stays null, and Buttons() answers nullptr for numbers outside 1 to 12.
    // Each lambda captures i by value, so every button keeps its own number after the loop ends.
    for (int i = 1; i <= 12; ++i) {
        if (i == 2 || i == 6 || i == 8) {
            tbButtons[size_t(i)] = tbMedicare->addSeparator();
            continue;
        }
        QAction* a = tbMedicare->addAction(mainwindow::pictures::toolbarButton(i), QLatin1String(tips[i]));
        a->setObjectName(QStringLiteral("tbMedicare_Button%1").arg(i));
        a->setToolTip(QLatin1String(tips[i]));
        connect(a, &QAction::triggered, this, [this, i] { tbMedicare_ButtonClick(i); });
        tbButtons[size_t(i)] = a;
    }

    // the indicator, the therapy boxes and the two notification buttons, on the toolbar's right
    auto* extras = new QWidget(tbMedicare);
    auto* row = new QHBoxLayout(extras);
    row->setContentsMargins(12, 0, 4, 0);
    Picture2 = named(new QFrame(extras), "Picture2");
    auto* pictureRow = new QHBoxLayout(Picture2);
    pictureRow->setContentsMargins(4, 2, 4, 2);
    lblExpire = named(new QLabel(QStringLiteral("Expiring PHIC Licenses"), Picture2), "lblExpire");
    lblExpire->setCursor(Qt::PointingHandCursor);
    pictureRow->addWidget(lblExpire);
    Picture2->setCursor(Qt::PointingHandCursor);
    row->addWidget(Picture2);
    chkHemo = named(new QCheckBox(QStringLiteral("Hemodialysis"), extras), "chkHemo");
    chkRT = named(new QCheckBox(QStringLiteral("Radiotherapy"), extras), "chkRT");
    chkChemo = named(new QCheckBox(QStringLiteral("Chemo"), extras), "chkChemo");
    for (QCheckBox* box : {chkHemo, chkRT, chkChemo}) row->addWidget(box);
    btnRTH = named(new QToolButton(extras), "btnRTH");
    btnRTH->setToolTip(QStringLiteral("List of RTH"));
    btnRTH->setIconSize(QSize(32, 32));
    btnRTH->setAutoRaise(true);
    btnRTH->setVisible(false);
    btnNotification = named(new QToolButton(extras), "btnNotification");
    btnNotification->setIconSize(QSize(32, 32));
    btnNotification->setAutoRaise(true);
    btnNotification->setIcon(mainwindow::pictures::notificationStill());
    row->addWidget(btnRTH);
    row->addWidget(btnNotification);
    tbMedicare->addWidget(extras);
    // the blinking buttons' pictures are drawn at their first blink (timerImg_Timer, TimerImg2_Timer)
}

void frmMedicare::buildStatusBar() {
    sbMedicare = named(statusBar(), "sbMedicare");
    for (int i = 0; i < 4; ++i) {
        Panels[size_t(i)] = named(new QLabel(sbMedicare), "Panel", i + 1);
        Panels[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The first panel is an ordinary widget with stretch 1, so it takes the free width on the
        // left. The other three are permanent widgets, which Qt keeps at the right. The array
        // counts from 0, while Panel() and the object names count from 1.
        if (i == 0)
            sbMedicare->addWidget(Panels[0], 1);
        else
            sbMedicare->addPermanentWidget(Panels[size_t(i)]);
    }
    // The first panel shows the status line's text when the program is next idle: nothing is drawn
    // before then anyway, and a text set and cleared within one command (every list load's "Loading
    // List...") would otherwise relay and repaint the whole bar, and the window beneath it, for nothing.
    ui::setStatusSink([this](const QString& t) {
        // Only the latest text is kept, and at most one showing is queued. If "Loading List..."
        // and then an empty text arrive within one command, the first queues the call and the
        // second just replaces the waiting text. When the event loop runs the call, a label that
        // was already empty is left untouched.
        statusWaiting = t;
        if (statusQueued) return;
        statusQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the label is written, so a text that arrives from now on queues a
                // call of its own. Because the window is the call's context object, Qt drops a
                // call still pending when the window is destroyed.
                statusQueued = false;
                if (Panels[0]->text() != statusWaiting) Panels[0]->setText(statusWaiting);
            },
            Qt::QueuedConnection);
    });
}

void frmMedicare::buildPages() {
    // The page buttons and the tab control sit on this widget without a layout. Form_Resize gives
    // them their geometry.
    auto* centre = new QWidget(this);
    setCentralWidget(centre);

    static const char* buttons[] = {"&1. In-Patient", "&2. Out-Patient", "&3. Discharge", "&4. Computed", "&5. Posted"};
    for (int k = 0; k < 5; ++k) {
        vkCommand[size_t(k)] = named(new QPushButton(QLatin1String(buttons[k]), centre), k == 0   ? "vkCommand1"
                                                                                         : k == 1 ? "vkCommand2"
                                                                                         : k == 2 ? "vkCommand3"
                                                                                         : k == 3 ? "vkCommand4"
                                                                                                  : "vkCommand5");
        QFont f(QStringLiteral("Verdana"));
        f.setBold(true);
        vkCommand[size_t(k)]->setFont(f);
        // A click on a page button does not by itself take the keyboard focus away from the
        // control that has it.
        vkCommand[size_t(k)]->setFocusPolicy(Qt::NoFocus);
    }

    ssTabMed = named(new QTabWidget(centre), "ssTabMed");
    // All five tabs are added before currentChanged is connected. Adding the first tab makes it
    // current and emits that signal, which would otherwise build a page while the window is still
    // half made. The empty widgets become the parents of the page frames in buildPage.
    for (int i = 0; i < 5; ++i) ssTabMed->addTab(new QWidget, QLatin1String(buttons[i]));
    // a page's controls are built when it is first shown or its list first loaded
    connect(ssTabMed, &QTabWidget::currentChanged, this, [this](int i) { ensurePage(i); });
    // Alt+1 .. Alt+5 of the buttons and of the tabs
    ssTabMed->tabBar()->installEventFilter(this);
    for (QPushButton* button : vkCommand) button->installEventFilter(this);
    for (int k = 0; k < 5; ++k)
        vkCommand[size_t(k)]->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: #ffffc0; border: 1px solid #000080; padding: 3px }")
                .arg(k == 0 ? QStringLiteral("#000040") : QStringLiteral("#0000ff")));
}

// One page's controls: its strip of search and filter frames and its list (the Discharge page its two).
void frmMedicare::buildPage(int i) {
    // Storing this pointer is what makes pageBuilt() true, so it already answers true while the
    // rest of the page is still being built. Nothing called from here should take it to mean that
    // the page's other controls exist.
    QFrame* main = frmMain[size_t(i)] = named(new QFrame(ssTabMed->widget(i)), "frmMain", i);
    main->setFrameShape(QFrame::NoFrame);

    auto* strip = new QWidget(main);
    strip->setObjectName(QStringLiteral("strip_%1").arg(i));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    auto* searchRow = new QHBoxLayout;
    txtSearch[size_t(i)] = named(new QLineEdit, "txtSearch", i);
    cmdSearch[size_t(i)] = named(new QPushButton(QStringLiteral("Search")), "cmdSearch", i);
    searchRow->addWidget(txtSearch[size_t(i)], 1);
    searchRow->addWidget(cmdSearch[size_t(i)]);
    fraSearch[size_t(i)] =
        named(kit::frame(main, QString(), QLatin1String(searchCaptions[i]), searchRow), "fraSearch", i);
    stripRow->addWidget(fraSearch[size_t(i)], 2);

    // Qt makes radio buttons under one parent exclude each other. Each set therefore gets a frame
    // of its own, so that choosing "Male" does not clear "Current".
    auto optionFrame = [&](const QString& caption, std::initializer_list<QRadioButton*> options) {
        auto* r = new QHBoxLayout;
        for (QRadioButton* o : options) r->addWidget(o);
        QGroupBox* g = kit::frame(main, QString(), caption, r);
        stripRow->addWidget(g);
        return g;
    };
    // k numbers the option group, not the page: page 1 uses group 0, page 2 group 1 and page 3
    // group 2. Pages 0 and 4 have no such group, so code that reads these arrays must translate
    // the page number first.
    auto sexGroup = [&](int k) {
        optAll[size_t(k)] = named(new QRadioButton(QStringLiteral("All")), "optAll", k);
        optMale[size_t(k)] = named(new QRadioButton(QStringLiteral("Male")), "optMale", k);
        optFemale[size_t(k)] = named(new QRadioButton(QStringLiteral("Female")), "optFemale", k);
        optAll[size_t(k)]->setChecked(true);
        optionFrame(QLatin1String(sexCaptions[k]), {optAll[size_t(k)], optMale[size_t(k)], optFemale[size_t(k)]});
    };
    if (i == 1) {
        optCurrent = named(new QRadioButton(QStringLiteral("Current")), "optCurrent");
        optPast = named(new QRadioButton(QStringLiteral("Past")), "optPast");
        optCurrent->setChecked(true);
        optionFrame(QStringLiteral("&D. Registration"), {optCurrent, optPast});
        sexGroup(0);
    } else if (i == 2) {
        sexGroup(1);
    } else if (i == 3) {
        optInOut[0] = named(new QRadioButton(QStringLiteral("I.P.")), "optInOut", 0);
        optInOut[1] = named(new QRadioButton(QStringLiteral("O.P")), "optInOut", 1);
        optInOut[0]->setChecked(true);
        optionFrame(QStringLiteral("&L. Patient Type"), {optInOut[0], optInOut[1]});
        sexGroup(2);
        auto* transRow = new QHBoxLayout;
        lblTransDate = named(new QLabel, "lblTransDate");
        transRow->addWidget(lblTransDate);
        Frame2 = named(kit::frame(main, QString(), QStringLiteral("Transmittal Date"), transRow), "Frame2");
        Frame2->setVisible(false);
        keepPlace(Frame2, 12);
        stripRow->addWidget(Frame2);
        cmdPrintCM = named(new QPushButton(QStringLiteral("&Print CM"), main), "cmdPrintCM");
        stripRow->addWidget(cmdPrintCM);
    } else if (i == 4) {
        optPT[0] = named(new QRadioButton(QStringLiteral("I.P.")), "optPT", 0);
        optPT[1] = named(new QRadioButton(QStringLiteral("O.P.")), "optPT", 1);
        optPT[2] = named(new QRadioButton(QStringLiteral("Direct Filer")), "optPT", 2);
        optPT[0]->setChecked(true);
        optionFrame(QStringLiteral("&P. Patient Type"), {optPT[0], optPT[1], optPT[2]});
        auto* typeRow = new QHBoxLayout;
        cmbType = named(new QComboBox, "cmbType");
        cmbType->setMinimumContentsLength(18);
        typeRow->addWidget(cmbType);
        stripRow->addWidget(kit::frame(main, QString(), QStringLiteral("&Q. Type"), typeRow));
        auto* byRow = new QHBoxLayout;
        lblDeied = named(new QLabel(QStringLiteral("Denied")), "lblDeied");
        lblRTH = named(new QLabel(QStringLiteral("RTH")), "lblRTH");
        lblName = named(new QLabel, "lblName");
        for (QLabel* l : {lblDeied, lblRTH}) {
            l->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
            l->setVisible(false);
        }
        byRow->addWidget(lblName);
        byRow->addWidget(lblDeied);
        byRow->addWidget(lblRTH);
        Frame3 = named(kit::frame(main, QString(), QStringLiteral("Transmitted by"), byRow), "Frame3");
        Frame3->setVisible(false);
        keepPlace(Frame3, 40);
        stripRow->addWidget(Frame3);
    }
    stripRow->addStretch(0);
    // A provisional size. placePage replaces it with the page's width once the window is large
    // enough to be laid out.
    strip->setGeometry(0, 0, 900, twips::toPixels(kStripHeight));

    fraList[size_t(i)] = named(new QGroupBox(QLatin1String(listCaptions[i]), main), "fraList", i);
    flexMSHList[size_t(i)] = named(new ListGrid(fraList[size_t(i)]), "flexMSHList", i);
    flexMSHList[size_t(i)]->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list arrays follow the page number, but the Discharge page has a second list. Its frame
    // takes the extra sixth slot of fraList, and its grid has a member of its own, so loops over
    // the five pages do not reach either of them.
    if (i == 2) {
        fraList[5] = named(new QGroupBox(QStringLiteral("&J. List of Confinements"), main), "fraList", 5);
        flexMSHSubList = named(new ListGrid(fraList[5]), "flexMSHSubList");
    } else if (i == 3) {
        chkRecent = named(new QCheckBox(QStringLiteral("Show patients computed today"), fraList[3]), "chkRecent");
        chkRecent->setChecked(true);
        if (!mainwindow::mainWindowOptions().creditMemoPrint) cmdPrintCM->setVisible(false);
    } else if (i == 4) {
        chkWithPayments =
            named(new QCheckBox(QStringLiteral("Show patients with posted payments"), fraList[4]), "chkWithPayments");
        // Page 4 can be built long after Form_Load has read the member types, so the box is filled
        // here from the stored list. If the page is built first, this call finds only "ALL" and
        // Form_Load fills the box later.
        showMemberTypes();
    }
}

// The range test comes first, so an index of -1, which QTabWidget gives when it has no current
// tab, answers false instead of reaching into the array.
bool frmMedicare::pageBuilt(int tab) const { return tab >= 0 && tab < 5 && frmMain[size_t(tab)]; }

// Can be called freely: a page already built, or an index outside 0 to 4, returns at once. The
// page gets its initial choices and empty lists before connectPage, so setting that starting state
// does not run the handlers connected there. placePage is needed as well, because the window's
// last resize passed over the page while it was unbuilt.
void frmMedicare::ensurePage(int tab) {
    if (tab < 0 || tab > 4 || pageBuilt(tab)) return;
    buildPage(tab);
    showEmptyLists(tab);
    connectPage(tab);
    static const char* const searches[] = {"txtSearch_0", "txtSearch_1", "txtSearch_2", "txtSearch_3", "txtSearch_4"};
    comp::fields::limit(this, {{searches[tab]}});  // the search
    placePage(tab);
    if (searchesOff_) cmdSearch[size_t(tab)]->setEnabled(false);  // Auto Search took the Search buttons
    enablePages();
    // Qt leaves a child hidden when it is created under a parent that is already visible. Without
    // this call, a page built after the window is on screen would stay blank.
    frmMain[size_t(tab)]->show();
}

// Unbuilt pages are passed over, which is why ensurePage calls this again after building one.
void frmMedicare::enablePages() {
    for (int i = 0; i < 5; ++i)
        if (pageBuilt(i)) frmMain[size_t(i)]->setEnabled(i == ssTabMed->currentIndex());
}

void frmMedicare::showMemberTypes() {
    // The box exists only once page 4 is built. Before that there is nothing to fill, and
    // memberTypes_ keeps the types for later.
    if (!cmbType) return;
    cmbType->clear();
    // Each item carries its code as item data, and "ALL" carries 0. The list is cleared first, so
    // a repeated call does not double the entries, but it does put the choice back to "ALL".
    cmbType->addItem(QStringLiteral("ALL"), 0);
    for (const auto& [name, code] : memberTypes_) cmbType->addItem(name, code);
    cmbType->setCurrentIndex(0);
}

// Creates the timers stopped, with intervals in milliseconds: 500 ticks twice a second, 55000
// every 55 seconds. startClock starts tmrClock, and Form_Load starts TimerRTH only when the RTH
// setting allows it.
void frmMedicare::buildTimers() {
    auto timer = [this](const char* name, int ms) {
        auto* t = named(new QTimer(this), name);
        t->setInterval(ms);
        return t;
    };
    TimerRTH = timer("TimerRTH", 55000);
    TimerImg2 = timer("TimerImg2", 500);
    timerImg = timer("timerImg", 500);
    TimerNotification = timer("TimerNotification", 60000);
    tmrIdle = timer("tmrIdle", 1000);
    tmrClock = timer("tmrClock", 1000);
    connect(tmrClock, &QTimer::timeout, this, &frmMedicare::tmrClock_Timer);
    connect(TimerRTH, &QTimer::timeout, this, &frmMedicare::TimerRTH_Timer);
    connect(TimerImg2, &QTimer::timeout, this, &frmMedicare::TimerImg2_Timer);
    connect(timerImg, &QTimer::timeout, this, &frmMedicare::timerImg_Timer);
}

// Loading, in the system's order.
void frmMedicare::Form_Load() {
    SkipSearchFocus = true;
    const QString name = modLookup::GetEmployeeName(CurrentUser().EmployeeCode());
    Panel(2)->setText(QStringLiteral(" Server :") + CurrentUser().ServerName());
    Panel(3)->setText(QStringLiteral(" Current User :") + name);
    startClock();
    EnableDisableOptions(ssTabMed->currentIndex());

    memberTypes_.clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    // The type list counts from 1, so the loop runs up to and including Count(). With no types,
    // the box offers just "ALL".
    for (int n = 1; n <= types.Count(); ++n)
        memberTypes_.append({types.Item(n).TypeName, types.Item(n).MemberTypeCode});
    showMemberTypes();

    if (!mainwindow::mainWindowOptions().slashingMenu) menuItem(QStringLiteral("mnuSlashing"))->setVisible(false);
    enablePages();
    showExpiringLicences();
    if (g().isAllowShowElapsedClaims) CheckNearlyElapsedClaims();
    if (g().isAllowShowRTHClaims) TimerRTH->start();
    UserSetting::setEnabled(menuItem(QStringLiteral("mnuReason")), false);
    LoadComplete = true;
    // Asks changeEvent for one full repaint the next time the window becomes active.
    RepaintPending = true;

    // Parts absent from the version text read as 0, so "2.5" is shown as " v.2.5.0". The text is
    // appended to the current title, so running this twice would show the version twice.
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    setWindowTitle(windowTitle() +
                   QStringLiteral(" v.%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion()));
}

// The expiring-licences indicator: a doctor whose accreditation ends exactly 60 days after the
// server's date. Null dates (the old "NULL" and masked-empty texts) never count.
void frmMedicare::showExpiringLicences() {
    db::Connection& c = db::shared();
    // The match is on a single day, not a range. With a server date of 1 March the day sought is
    // 30 April, and an accreditation ending on 29 April or 1 May does not light the indicator.
    const QDate day = c.serverTime(QStringLiteral("frmMedicare.Form_Load")).date().addDays(60);
    const bool expiring = database::doctors::anyAccreditationEndingOn(c, day, QStringLiteral("frmMedicare.Form_Load"));
    if (!expiring) {
        lblExpire->setVisible(false);
        Picture2->setVisible(false);
        return;
    }
    const QColor highlight = palette().color(QPalette::Highlight);
    lblExpire->setStyleSheet(QStringLiteral("color: red; background: %1").arg(highlight.name()));
    // The rule names the frame by its object name, so the background is not passed on to its
    // children. The label therefore has its own style above.
    Picture2->setStyleSheet(QStringLiteral("QFrame#Picture2 { background: %1 }").arg(highlight.name()));
    lblExpire->setVisible(true);
    Picture2->setVisible(true);
}

// Sizes in twips, as the system lays the window out; a step that cannot be made is skipped.
QSizeF frmMedicare::tabArea() const {
    // The central widget's y is the height taken by the menu and toolbar above it. For a window of
    // 15360 by 10800 twips with the central widget at 900, top is 1900 and the result is 15160 by
    // 7700. A very small window can give negative values, so callers test before using them.
    const double top = twips::fromPixels(centralWidget()->y()) + kTabTop;
    return {twips::fromPixels(width()) - 200, twips::fromPixels(height()) - top - 1200};
}

void frmMedicare::Form_Resize() {
    using twips::toPixels;
    const QSizeF area = tabArea();
    const double tabWidth = area.width(), tabHeight = area.height();
    // A window too small for the layout keeps the geometry of its last usable size.
    if (tabWidth <= 0 || tabHeight <= 0) return;
    const int buttonWidth = toPixels(1800);
    for (int k = 0; k < 5; ++k)
        vkCommand[size_t(k)]->setGeometry(toPixels(100) + k * (buttonWidth + 4), toPixels(150), buttonWidth,
                                          toPixels(600));
    ssTabMed->setGeometry(toPixels(100), toPixels(kTabTop), toPixels(tabWidth), toPixels(tabHeight));
    for (int i = 0; i < 5; ++i) placePage(i);
}

// A built page's frames and lists in the tab control as the window's size places them.
void frmMedicare::placePage(int i) {
    using twips::toPixels;
    if (!pageBuilt(i)) return;
    const QSizeF area = tabArea();
    // Continuing from an area of 15160 by 7700, w is 15010 and h is 7160. The list frame becomes
    // 14920 by 6460 and its grid 14610 by 5960.
    const double w = std::round(area.width() - 150), h = std::round(area.height() - 540);
    // The limits keep the subtractions below positive: w above 900 leaves the grid more than 500
    // twips wide, and h above 1300 leaves it more than 100 high.
    if (area.width() <= 0 || area.height() <= 0 || w <= 900 || h <= 1300) return;
    frmMain[size_t(i)]->setGeometry(toPixels(60), toPixels(60), toPixels(w), toPixels(h));
    fraList[size_t(i)]->setGeometry(toPixels(30), toPixels(kStripHeight), toPixels(w - 90), toPixels(h - 700));
    flexMSHList[size_t(i)]->setGeometry(toPixels(150), toPixels(300), toPixels(w - 400), toPixels(h - 1200));
    if (i == 3) chkRecent->move(toPixels(w - 4500), toPixels(0));
    if (i == 4) chkWithPayments->move(toPixels(w - 4800), toPixels(0));
    if (i == 2) {
        // Splits the list space in two. With h at 7160, half is 3230: the upper frame runs from
        // 650 to 3880 and the lower one starts at 4025, a gap of 145 at any height. Each grid gets
        // 5960 / 2.15, about 2772, which with its offset of 300 still fits in the 3230 of its
        // frame.
        const double half = (h - 700) / 2.0;
        fraList[2]->setGeometry(toPixels(30), toPixels(kStripHeight), toPixels(w - 90), toPixels(half));
        fraList[5]->setGeometry(toPixels(30), toPixels(half + 795), toPixels(w - 90), toPixels(half));
        flexMSHList[2]->setGeometry(toPixels(150), toPixels(300), toPixels(w - 400), toPixels((h - 1200) / 2.15));
        flexMSHSubList->setGeometry(toPixels(150), toPixels(300), flexMSHList[2]->width(), toPixels((h - 1200) / 2.15));
    }
    // The strip has no member of its own and is looked up by the name buildPage gave it. If the
    // two names differ, the strip silently keeps its provisional size.
    if (QWidget* strip = frmMain[size_t(i)]->findChild<QWidget*>(QStringLiteral("strip_%1").arg(i)))
        strip->setGeometry(0, 0, toPixels(w), toPixels(kStripHeight));
}

void frmMedicare::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void frmMedicare::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Activation changes arrive both when the window gains and when it loses the focus, hence the
    // isActiveWindow() test. Clearing the flag limits this to one repaint per request.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && RepaintPending) {
        repaint();
        RepaintPending = false;
    }
}

// Panel 4's clock keeps time from the server's time: the workstation's clock is never asked.
void frmMedicare::startClock() {
    // The time shown is this base plus the time elapsed since, not a count of ticks, so late or
    // missed ticks do not add up to an error. With a base of 10:00:00 and 90500 ms elapsed, the
    // panel reads 10:01:30. The direct call shows the time at once instead of after the first
    // second.
    clockBase_ = g().ServerDate;
    clockRunning_.start();
    tmrClock_Timer();
    tmrClock->start();
}

void frmMedicare::tmrClock_Timer() {
    Panel(4)->setText(clockBase_.addMSecs(clockRunning_.elapsed()).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
}

// The Lock command: the stand-by window until somebody logs in, then that user's name, the server
// date and the re-validation switch, and only that user's rights (every item and flag is reset first).
void frmMedicare::mnuLock_Click() {
    // Everything below reads CurrentUser(), so it has to run after the new login.
    ui::screens().open(QStringLiteral("frmStandBy"));
    Panel(3)->setText(QStringLiteral(" Current User :") + modLookup::GetEmployeeName(CurrentUser().EmployeeCode()));
    // Must come before startClock, which copies g().ServerDate as its new base.
    settings::LoadServerDate();
    startClock();
    settings::LoadBuildFileSetting();
    // The new user's rights have to be in place before the two calls below, which enable the
    // page's commands according to them.
    UserSetting::instance().reapplyForCurrentUser();
    // the page's commands follow the new user's flags at once, not from the next page change
    EnableDisableOptions(ssTabMed->currentIndex());
    applyPageRights(ssTabMed->currentIndex());
}

// The printer dialog on the program's printer; nothing is read back.
void frmMedicare::mnuPrinterSetup_Click() {
    // The dialog works directly on the program's shared printer object, so an accepted choice
    // applies to whatever prints through that object afterwards.
    QPrintDialog cdMed(&report::programPrinter(), this);
    cdMed.setObjectName(QStringLiteral("cdMed"));
    ui::showModal(&cdMed);
}

void frmMedicare::closeEvent(QCloseEvent* e) {
    // Runs for every way of closing the window, Escape included. A "No" ignores the event, and the
    // window and its running list loads carry on untouched.
    if (!ui::yesNo(QStringLiteral("Are you sure to close the PhilHealth program?"), QStringLiteral("MESSAGE"),
                   ui::Icon::Question)) {
        e->ignore();
        return;
    }
    e->accept();
    // a list still arriving stops: its reading threads end before the program does
    for (db::ListLoad*& load : listLoads) {
        delete load;
        load = nullptr;
    }
    ui::screens().release(QStringLiteral("frmReportList"));
    ui::screens().release(QStringLiteral("frmSplash"));
    QApplication::quit();
}

void frmMedicare::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Goes through close() rather than quitting, so closeEvent still asks its question.
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// Keeps exceptions from leaving an event handler, which Qt does not support. Only types derived
// from std::exception are caught. Nothing is rolled back: steps the work finished before the
// failure remain, so callers should order their steps with that in mind. The name in `where`
// appears only in the log, not in the message shown.
void frmMedicare::guarded(const char* where, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& ex) {
        qWarning("frmMedicare.%s: %s", where, ex.what());
        ui::showError(ex);
    }
}

namespace mainwindow {
void registerScreens() {
    // Registers only a way to make the window; nothing is constructed at this point.
    ui::screens().registerScreen(QStringLiteral("frmMedicare"), [] { return new frmMedicare; });
    // the main window is built, then the rights reach its items and those of the reports window, which
    // the pass builds
    startup::hooks().applyMenuRights = [] {
        ui::screens().screen(QStringLiteral("frmMedicare"));
        UserSetting::instance().applyAll();
    };
    // Reaches the window through the screen registry instead of a stored pointer. The cast gives
    // null if the registry has no such window, and the call then does nothing.
    startup::hooks().enableDisableOptions = [](int page) {
        if (auto* w = qobject_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare"))))
            w->EnableDisableOptions(page);
    };
}
}  // namespace mainwindow
