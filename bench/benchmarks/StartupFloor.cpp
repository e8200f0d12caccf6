// Start-up's floor window, built from plain Qt widgets in code (no class of the program).
#include "StartupFloor.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVector>
#include <QWindow>

namespace bench {

namespace {

// The main window's menu bar, item by item: "#Title" a menu of the bar, "!Title" an item of the bar,
// ">Title" a submenu (to its "<"), "-" a separator, "*" before a caption a checkable item, "|Keys" after
// it a shortcut.
const char* const kMenuBar[] = {
    "#Data Entr&y",
    "CF4 Entry",
    "Claim Form 5",
    "&Direct Filing|Ctrl+N",
    "-",
    "&PhilHealth Data Entry",
    "&Automatic Computation",
    "Maternity Data Entry",
    "Slashing for Pharmacy",
    "PhilHealth Form 1 Entry|F1",
    "Form 1 Cancellation|F2",
    ">PHIC Received Date of Claims",
    "Individual Tagging",
    "By Batch",
    "<",
    "PhilHealth &Fee Adjustment",
    "Returned to Hospital Claims",
    "P&urging",
    "View E&xam Results",
    "Delete Member",
    "Delete Employer",
    "Over Payment Entry",
    "-",
    "&Batch Payment Entry",
    "&Payment Entry",
    ">Reprinting Part 3 and 4",
    "Computed Claims Only",
    "With Form 2",
    "<",
    "View Transmitted Claims",
    "View Previous Member Availment",
    "View Previous Patient Availment",
    "View Patient's Diagnosis",
    "-",
    "&Reason for Underpayment",
    "&Batch Update Claims for Denial",
    "-",
    "E&xit",
    "#&Reports",
    "PhilHealth Receivable",
    ">&Statement of Accounts",
    ">SOA Complete",
    "Version 1",
    "Version 2 (Split Caserate)",
    "Version 2 (Split Caserate) Multiple Account",
    ">Version 4",
    "ESOA (w/ Itemized)",
    "ER-SOA(w/ Itemized)",
    "<",
    "<",
    ">PHIC Summary",
    "Version 1",
    "Version 2 (Split Caserate)",
    "<",
    "Maternity SOA",
    "<",
    "-",
    ">&Claim Form1",
    "Template",
    "Complete",
    "<",
    ">&Form III and IV",
    "&Old Format",
    "&New Format",
    "&ACR Format",
    "<",
    "-",
    ">PhilHealth &Claim (Form II)",
    "&Pre-printed Format (New)",
    "&Standard Format (New)",
    "&Maternity Care Package",
    "&Pre-printed Format (Old)",
    "&Standard Format (Old)",
    "<",
    "Part &4 and 5",
    ">&Part V",
    "Standard Format",
    "Blank Form",
    "<",
    "&Transmittal Report",
    "TB-DOTS Transmittal Report",
    "Mandatory Monthly  Report Hospital",
    ">Claim Form 3",
    ">Claim Form 3 (Patient's Clinical Record)",
    "Maternity Care Package",
    "Non-Maternity Care Package",
    "<",
    ">Claim Form 3 - Rev 2013",
    "Prt I. Patient's Clinical Record",
    "Prt II. Maternity Care Package",
    "<",
    "<",
    "-",
    ">Patient Ledger",
    "Hemodialysis Ledger",
    "Chemotherapy Ledger",
    "Radiotherapy Ledger",
    "<",
    ">Claim Signature Form",
    "Template",
    "Complete",
    "<",
    ">Claim Form 4",
    "CF4 Page 1",
    "CF4 Page 2",
    "IV. Course In The Ward",
    "V. Drugs and Medicines",
    "<",
    "EECL Summary Form",
    "#Li&st",
    "&Refresh",
    "*&Auto Search",
    "&Lock|Ctrl+L",
    "#Op&tions",
    ">Build File",
    "Case &Rates",
    "Classification",
    "Logs",
    "PHIC Accreditation of Doctor",
    "&Signatories",
    "<",
    ">Checklist",
    "Compensable Medicine",
    "PHIC Case Rates",
    "RUV",
    "<",
    "Search Logs",
    ">Module Setting",
    "&Hospital Information",
    "&Printer Setup",
    "<",
    "&User Setting",
    "-",
    "Recompute Patient",
    "!&Reports And Logbooks",
};

// Walks the table once with a stack of menus, the last of which takes the next item. Under
// "#&Reports" the lines ">&Statement of Accounts", ">SOA Complete" and ">Version 4" make the stack
// four deep; the two "<" that follow bring it back to Statement of Accounts, so ">PHIC Summary"
// opens there. The table must name a "#" menu before its first plain, "-" or ">" entry, and each
// ">" needs its own "<", or later items land one menu too deep.
void buildMenuBar(QMenuBar* bar) {
    QVector<QMenu*> open;  // the menu being filled and the ones it opened from
    for (const char* entry : kMenuBar) {
        const QString text = QString::fromLatin1(entry);
        switch (entry[0]) {
            case '#':
                // Replaces the whole stack instead of adding to it, so a new menu of the bar
                // starts at depth one whatever was open before.
                open = {bar->addMenu(text.mid(1))};
                break;
            case '!':
                // Goes on the bar itself and leaves the stack alone: a plain entry after it would
                // still join the menu opened last.
                bar->addAction(text.mid(1));
                break;
            case '>':
                // The submenu is made in the current last menu first and then becomes the last one
                // itself, so what follows fills it.
                open.append(open.last()->addMenu(text.mid(1)));
                break;
            case '<':
                // Only the pointer leaves the stack; the menu stays in the one it was added to.
                open.removeLast();
                break;
            case '-':
                open.last()->addSeparator();
                break;
            default: {
                const bool checkable = entry[0] == '*';
                // "&Direct Filing|Ctrl+N" gives a caption and its keys, "*&Auto Search" loses its
                // star and gives a caption alone. The "&" stays in, since Qt reads it as the
                // mnemonic mark.
                const QStringList parts = text.mid(checkable ? 1 : 0).split(QLatin1Char('|'));
                QAction* a = open.last()->addAction(parts.first());
                if (checkable) a->setCheckable(true);
                if (parts.size() > 1) a->setShortcut(QKeySequence::fromString(parts[1]));
            }
        }
    }
}

// A plain picture of a button: a square of one colour.
QIcon square(int size, const QColor& colour) {
    // A new pixmap holds undefined pixels until it is filled. Pixmaps also need the GUI
    // application to exist already.
    QPixmap p(size, size);
    p.fill(colour);
    return QIcon(p);
}

// Makes one action for each tip, then a single widget at the end of the bar for the notices and
// check boxes. The three flags of the content decide which notices exist at all: a notice that is
// off is not built, rather than built hidden.
void buildToolbar(QMainWindow* window, const StartupContent& content) {
    QToolBar* bar = window->addToolBar(QStringLiteral("Medicare"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    // The order here is the order on the bar, and a null entry stands for a separator.
    static const char* const tips[] = {"Manual Posting",
                                       nullptr,
                                       "Data Entry",
                                       "Automatic Computation",
                                       "Medicare Fee Update",
                                       nullptr,
                                       "Payment Entry",
                                       nullptr,
                                       "Statement of Accounts",
                                       "Form III and IV",
                                       "Medicare Claim ( Form II )",
                                       "Transmittal Report"};
    // Counts buttons only, not separators, so the nine buttons take the hues 0, 40 and so on up to
    // 320. A hue must stay below 360, which leaves no room for a tenth button at this step.
    int n = 0;
    for (const char* tip : tips) {
        if (tip)
            bar->addAction(square(24, QColor::fromHsv(n++ * 40, 160, 170)), QLatin1String(tip));
        else
            bar->addSeparator();
    }
    // the notices and the therapy boxes at the right
    auto* extras = new QWidget;
    // The layout belongs to the widget from the start, so whatever is added to the row becomes
    // that widget's child.
    auto* row = new QHBoxLayout(extras);
    row->setContentsMargins(12, 0, 4, 0);
    if (content.expiring) {
        auto* expire = new QLabel(QStringLiteral("Expiring PHIC Licenses"));
        // A label does not paint its own background by default; without this the Window colour set
        // below would not show.
        expire->setAutoFillBackground(true);
        QPalette p = expire->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Highlight));
        p.setColor(QPalette::WindowText, Qt::red);
        expire->setPalette(p);
        row->addWidget(expire);
    }
    for (const char* therapy : {"Hemodialysis", "Radiotherapy", "Chemo"})
        row->addWidget(new QCheckBox(QLatin1String(therapy)));
    // the returned claims' button (its picture comes at its first blink), the notification bell
    auto notice = [row](const QIcon& picture) {
        // Made without a parent: adding it to the row gives it its owner.
        auto* button = new QToolButton;
        button->setIconSize(QSize(32, 32));
        button->setAutoRaise(true);
        button->setIcon(picture);
        row->addWidget(button);
    };
    // With an empty icon the button is still built and takes its place in the row, before the
    // bell.
    if (content.returned) notice(QIcon());
    if (content.nearlyElapsed) notice(square(32, QColor(235, 190, 60)));
    // The toolbar takes over the widget and everything in its row.
    bar->addWidget(extras);
}

// Puts the row of page buttons above the tab widget in one column. Both take their texts from the
// same five captions, so button k and tab k carry the same name; the loops count to five and must
// change with that table.
void buildPages(QMainWindow* window) {
    auto* centre = new QWidget;
    auto* column = new QVBoxLayout(centre);
    static const char* const captions[] = {"&1. In-Patient", "&2. Out-Patient", "&3. Discharge", "&4. Computed",
                                           "&5. Posted"};
    // the five page buttons above the tabs: bold, navy and blue on light yellow
    auto* buttons = new QHBoxLayout;
    QFont bold(QStringLiteral("Verdana"));
    bold.setBold(true);
    for (int k = 0; k < 5; ++k) {
        auto* b = new QPushButton(QLatin1String(captions[k]));
        b->setFont(bold);
        // Keeps the keyboard focus where it is when a button is clicked or Tab is pressed.
        b->setFocusPolicy(Qt::NoFocus);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(0xff, 0xff, 0xc0));
        // Navy marks the first button, whose page is the one in view, since a tab widget opens on
        // the first tab added.
        p.setColor(QPalette::ButtonText, k == 0 ? QColor(0x00, 0x00, 0x40) : QColor(0x00, 0x00, 0xff));
        b->setPalette(p);
        buttons->addWidget(b);
    }
    // Takes up the spare width, so the buttons stay together at the left.
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* tabs = new QTabWidget;
    // The stretch gives the tabs the spare height, and the button row keeps its own.
    column->addWidget(tabs, 1);
    // the first page: its search box and button, its list without rows under its headings
    auto* first = new QWidget;
    auto* page = new QVBoxLayout(first);
    auto* search = new QGroupBox(QStringLiteral("&A. Type Lastname or Admission No. to search "));
    auto* searchRow = new QHBoxLayout(search);
    searchRow->addWidget(new QLineEdit, 1);
    searchRow->addWidget(new QPushButton(QStringLiteral("Search")));
    auto* strip = new QHBoxLayout;
    strip->addWidget(search, 2);
    strip->addStretch(1);
    page->addLayout(strip);
    auto* list = new QGroupBox(QStringLiteral("&B. List of currently confined patients"));
    auto* listColumn = new QVBoxLayout(list);
    // Each heading with its column's width in characters, turned into pixels below.
    static const std::pair<const char*, int> headings[] = {
        {"Patient Name", 69}, {"Admitted", 32}, {"Discharged", 24}, {"Account #", 25}, {"Admission #", 11}};
    // One row without items, and as many columns as there are headings.
    auto* grid = new QTableWidget(1, 5);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    QStringList labels;
    for (const auto& [text, width] : headings) labels << QLatin1String(text);
    grid->setHorizontalHeaderLabels(labels);
    // Measured in the header's own font, so the columns widen with it. At 6 pixels a character,
    // Patient Name gets 69 * 6 + 8 = 422 pixels and Admission # gets 11 * 6 + 8 = 74.
    const int character = grid->horizontalHeader()->fontMetrics().averageCharWidth();
    for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, character * headings[c].second + 8);
    listColumn->addWidget(grid);
    page->addWidget(list, 1);
    tabs->addTab(first, QLatin1String(captions[0]));
    // The other four pages are blank widgets: only the first has content.
    for (int k = 1; k < 5; ++k) tabs->addTab(new QWidget, QLatin1String(captions[k]));
    // The window takes ownership of the column and all that was put in it.
    window->setCentralWidget(centre);
}

// Makes four sunken panels from four texts. The first is empty and stretches, which pushes the
// other three to the right end; as permanent widgets they are not covered by temporary messages.
// The time is read once here and does not tick.
void buildStatusBar(QMainWindow* window, const StartupContent& content) {
    QStatusBar* bar = window->statusBar();
    const QString texts[] = {QString(), QStringLiteral(" Server :") + content.server,
                             QStringLiteral(" Current User :") + content.user,
                             QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(texts[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i == 0)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
    }
}

}  // namespace

// Each builder hangs its widgets on the window, which owns them as Qt children, so destroying the
// returned pointer frees the whole tree.
std::unique_ptr<QWidget> plainMainWindow(const StartupContent& content) {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("VELQUA PhilHealth v.") + QCoreApplication::applicationVersion());
    buildMenuBar(window->menuBar());
    buildToolbar(window.get(), content);
    buildPages(window.get());
    buildStatusBar(window.get(), content);
    // the program's size, within the screen less a title bar and borders
    QSize size(1024, 720);
    // resize() sets the size without the frame, so the frame's share comes off each work area
    // first.
    const QSize frame(16, 40);
    // A window may have no screen to ask, and then only the fixed limit below applies.
    if (const QScreen* screen = window->screen()) size = size.boundedTo(screen->availableGeometry().size() - frame);
    // and within the smallest work area the program opens whole on
    size = size.boundedTo(QSize(1366, 728) - frame);
    window->resize(size);
    return window;
}

// Builds the dialog and returns with it on screen. The two boxes carry object names because
// typeLogin() finds them by those names; renaming one here means renaming it there.
std::unique_ptr<QWidget> plainLoginWindow() {
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle(QStringLiteral("Login"));
    auto* column = new QVBoxLayout(window.get());
    auto* form = new QFormLayout;
    auto* user = new QLineEdit;
    user->setObjectName(QStringLiteral("user"));
    auto* password = new QLineEdit;
    password->setObjectName(QStringLiteral("password"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User Code / ID"), user);
    form->addRow(QStringLiteral("Password"), password);
    column->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    // OK only closes the dialog as accepted: nothing here checks the code or the password.
    QObject::connect(buttons, &QDialogButtonBox::accepted, window.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window.get(), &QDialog::reject);
    // show() returns at once, where exec() would hold the caller until the dialog closed.
    window->show();
    return window;
}

// Sets each text in one step, without key events, and presses neither button. The window must hold
// both named boxes, as the results of findChild() are used without a null check.
void typeLogin(QWidget* window, const QString& user, const QString& password) {
    window->findChild<QLineEdit*>(QStringLiteral("user"))->setText(user);
    window->findChild<QLineEdit*>(QStringLiteral("password"))->setText(password);
}

// Builds the splash as a window of its own, without a parent, and returns once it is on screen.
// Its bar is the only progress bar in it, which lets finishSplash() find it by type alone.
std::unique_ptr<QWidget> plainSplashWindow() {
    auto window = std::make_unique<QWidget>(nullptr, Qt::SplashScreen);
    auto* column = new QVBoxLayout(window.get());
    auto* name = new QLabel(QStringLiteral("PHIC Claims"));
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    column->addWidget(new QLabel(QStringLiteral(" Loading...")));
    auto* bar = new QProgressBar;
    bar->setRange(0, 12);
    // A fresh bar stands below its minimum and counts as not started; this puts it at a real
    // nought.
    bar->setValue(0);
    column->addWidget(bar);
    window->resize(420, 160);
    window->show();
    // painted now: no event loop runs while the program loads
    const QWindow* shown = window->windowHandle();
    // The native window exists only after show(). If it is already exposed, its first paint has
    // been handled and a second would add work; otherwise repaint() draws it before returning.
    if (!shown || !shown->isExposed()) window->repaint();
    return window;
}

// Takes the bar from 0 to its maximum of 12 in one jump. The window must come from
// plainSplashWindow(), since the bar is used without a null check.
void finishSplash(QWidget* window) {
    auto* bar = window->findChild<QProgressBar*>();
    bar->setValue(12);
    // Draws before returning, where update() would only queue the paint for an event loop.
    bar->repaint();
}

}  // namespace bench
