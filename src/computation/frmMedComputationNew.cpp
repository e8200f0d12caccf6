// frmMedComputationNew: the controls in reading order, the grid's edits and re-capping, the options
// beside the grid, the keys and the closing. (The opening and the limits are in …NewOpening.cpp, the
// doctors' fees and the doctor-type menu in …NewDoctors.cpp.)
#include "frmMedComputationNew.h"

#include "Components.h"
#include "ComputationScreenParts.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "GridHelpers.h"
#include "Kit.h"
#include "Messages.h"
#include "Programs.h"
#include "ScreenHost.h"
#include "UpDown.h"
#include "modLookup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace computation::screen;
namespace kit = ui::kit;
namespace dated = computation::dated;

// Lays out a claim computation window and runs its edits, with one class serving the admission,
// the visit and the first schedule according to the options given at construction. The builders
// create the controls, then connectHandlers ties them to the handlers, so a control has to exist
// before it is wired, put in the Edit menu or handed to the slashing screens. Edits of the amounts
// grid meet in RecomputeGrid, while the schedule's ceilings are applied by separate methods that
// read the rates and the chosen case type. Buttons, menu items and function keys lead to the same
// commands and respect the buttons' enabled state. Every close passes through one question in
// closeEvent.
frmMedComputationNew::frmMedComputationNew(QWidget* parent)
    : frmMedComputationNew(computation::FormOptions::datedRatesInPatient(), parent) {}

// The options go into form_ before the body runs, because the builders already branch on the
// variant: buildOptions places the cataract choice by visit(), and the menu bar depends on both
// visit() and firstSchedule(). Moving any of these questions ahead of form_'s initialisation would
// read unset options.
frmMedComputationNew::frmMedComputationNew(computation::FormOptions options, QWidget* parent)
    : ui::Screen(parent), form_(std::move(options), computation::computationOptions()) {
    setObjectName(QStringLiteral("frmMedComputationNew"));
    setWindowTitle(QStringLiteral("Automatic Computation (In-Patient)"));
    // A twip is 1/1440 of an inch, so at 96 dots an inch 15 twips make a pixel and 9930 by 9315
    // twips come to 662 by 621 pixels.
    ui::resizeWithinScreen(this, QSize(twips::toPixels(9930), twips::toPixels(9315)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(buildOptions());
    auto* grids = new QHBoxLayout;
    auto* compute = new QVBoxLayout;
    Frame2 = kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("&Computation"), compute);
    geCompute = new GridEntry(Frame2);
    geCompute->setObjectName(QStringLiteral("geCompute"));
    // laid out wide enough for a sixth of it, an amount's column, to show each amount's heading whole:
    // the program draws in a wider font than the one the window was measured in
    int heading = 0;
    // The header format is one string with titles parted by '|'. The first title is skipped, since
    // it does not head an amount, and title.mid(1) drops each title's leading character before
    // measuring. With a widest heading of 80 pixels and a frame of 1, the minimum width below
    // becomes 6 * 80 + 2 = 482.
    for (const QString& title : computeHeaderFormat().split(QLatin1Char('|')).mid(1))
        heading = std::max(heading, headingWidth(*geCompute->view()->horizontalHeader(), 1, title.mid(1)));
    geCompute->setMinimumWidth(6 * heading + 2 * geCompute->view()->frameWidth());
    compute->addWidget(geCompute);
    grids->addWidget(Frame2, 1);
    grids->addWidget(buildDoctors(), 1);
    layout->addLayout(grids, 1);
    // Has to come before buildEditMenu, which passes cmdSave, cmdSlashing, cmdCancel and
    // cmdPrint34 to the menu items as pointers, and before bindSlashingControls further down.
    layout->addWidget(buildCommands());
    layout->addWidget(buildHistory());
    // the visit's and the first schedule's windows have no menu bar: their keys act alone
    if (!visit() && !firstSchedule()) layout->setMenuBar(buildEditMenu());
    // the state of a fresh screen
    txtDays->setText(QStringLiteral("1"));
    // The two pairs are indexed in opposite ways: optPTB[1] is Yes, while optCataract[1] is No.
    // These defaults are set before connectHandlers, so the "1" put in txtDays does not run
    // txtDays_Change on a half-built screen.
    optPTB[1]->setChecked(true);
    optCataract[1]->setChecked(true);
    connectHandlers();
    // what the slashing screens reach
    bindSlashingControls(geCompute, chkRecompute, cmdSave, cmdDistribute, cmdPrint34);
    comp::fields::limit(this, {{"txtDays"},
                               {"lblZBenefits"},
                               {"lblCaseRates"},
                               {"grdBenefits"},
                               {"txtCM", "Medicare.tbMedCM", "CMNumber"},
                               {"geCompute"},
                               {"geDoctor", 0, "Medicare.tbMedActualDoctor", "DoctorID", "doctor's code"},
                               {"geDoctor", 4, "Medicare.tbMedActualDoctor", "DocType", "doctor's type"}});
}

// ---- the builders, in reading order

QWidget* frmMedComputationNew::buildHeader() {
    auto* info = new QGridLayout;
    Frame1 = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"), info);
    const char* captions[] = {"Name", "Adm. Date", "Disch. Date", "Adm. #", "Account #", "Age"};
    // Each caption takes an even column and its value the odd column beside it, three pairs to a
    // row. For i = 4, "Account #" lands in row 1, column 2, and its value in column 3. Other code
    // reads lblPatInfo by these same indexes (0 is the name), so reordering the captions moves the
    // meaning of every index.
    for (int i = 0; i < 6; ++i) {
        lblPatCaption[size_t(i)] =
            kit::label(Frame1, QLatin1String(captions[i]), QStringLiteral("lblPatCaption%1").arg(i));
        info->addWidget(lblPatCaption[size_t(i)], i / 3, (i % 3) * 2);
        lblPatInfo[size_t(i)] = kit::label(Frame1, QString(), QStringLiteral("lblPatInfo%1").arg(i));
        info->addWidget(lblPatInfo[size_t(i)], i / 3, (i % 3) * 2 + 1);
    }
    return Frame1;
}

QWidget* frmMedComputationNew::buildOptions() {
    auto* row = new QWidget(this);
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    lines->addLayout(line);
    lines->addLayout(second);
    auto* caseType = new QHBoxLayout;
    auto* fraCompute0 = kit::frame(row, QStringLiteral("fraCompute0"), QStringLiteral("Case Type"), caseType);
    optOrdinary = kit::option(fraCompute0, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive = kit::option(fraCompute0, QStringLiteral("optIntensive"), QStringLiteral("B"));
    optCatastrophic = kit::option(fraCompute0, QStringLiteral("optCatastrophic"), QStringLiteral("C"));
    optD = kit::option(fraCompute0, QStringLiteral("optD"), QStringLiteral("D"));
    for (QRadioButton* b : {optOrdinary, optIntensive, optCatastrophic, optD}) caseType->addWidget(b);
    auto* days = new QHBoxLayout;
    auto* fraCompute1 = kit::frame(row, QStringLiteral("fraCompute1"), QStringLiteral("Confinement"), days);
    txtDays = kit::textBox(fraCompute1, QStringLiteral("txtDays"));
    // The pattern keeps out signs and decimals but accepts an empty box, so code that reads the
    // days has to cope with no digits at all.
    txtDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtDays));
    // The member UpDown hides the class of the same name inside this class, so the type has to be
    // written as ::UpDown here and in the connections.
    UpDown = new ::UpDown(fraCompute1);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    // The list's element type is spelled out because the entries are pointers to different widget
    // classes, from which the compiler could not deduce one common type.
    for (QWidget* w : std::initializer_list<QWidget*>{txtDays, UpDown, kit::label(fraCompute1, QStringLiteral("days"))})
        days->addWidget(w);
    auto* type = new QHBoxLayout;
    auto* fraCompute2 = kit::frame(row, QStringLiteral("fraCompute2"), QStringLiteral("Ty&pe"), type);
    cmbType = new QComboBox(fraCompute2);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    // as wide as its longest member type, which load after the layout
    cmbType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Minimum makes the size hint the least width, so a crowded row cannot squeeze the list
    // narrower than its longest entry.
    cmbType->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    cmbType->installEventFilter(this);  // the member type changes by mouse only
    type->addWidget(cmbType);
    auto* packages = new QHBoxLayout;
    auto* fraCompute3 = kit::frame(row, QStringLiteral("fraCompute3"), QString(), packages);
    // A QComboBox that is not editable takes a current text only if it matches one of its items.
    // The hidden lists are therefore made editable, so that code can leave any text in them;
    // RecomputeGrid reads cmbPackageID's text this way.
    const auto list = [fraCompute3](const char* name, bool shown) {
        auto* c = new QComboBox(fraCompute3);
        c->setObjectName(QLatin1String(name));
        c->setEditable(!shown);  // the hidden lists carry a current text of their own
        c->setVisible(shown);
        return c;
    };
    cmbPackage = list("cmbPackage", true);
    cmbPackage->setMinimumContentsLength(16);
    cmbPackageID = list("cmbPackageID", false);
    cmbPackageSlashing = list("cmbPackageSlashing", false);
    cmbzbenefit = list("cmbzbenefit", false);
    lblZBenefits = kit::textBox(fraCompute3, QStringLiteral("lblZBenefits"));
    lblCaseRates = kit::textBox(fraCompute3, QStringLiteral("lblCaseRates"));
    for (QLineEdit* kind : {lblZBenefits, lblCaseRates}) {
        kind->setReadOnly(true);
        kind->setFocusPolicy(Qt::NoFocus);
        kind->setMaximumWidth(twips::toPixels(1000));
    }
    lblZBenefits->setText(QStringLiteral("Z-Benefit"));
    lblCaseRates->setText(QStringLiteral("Case Rate"));
    // a crowded row never squeezes the two words out of sight: each box keeps its word's width
    for (QLineEdit* kind : {lblZBenefits, lblCaseRates}) {
        // The cap set above is raised only where the word does not fit, and before the minimum is
        // set, so the minimum never exceeds the maximum. If the cap came to 66 pixels and the word
        // to 70, whole is 82 and both limits become 82; a word of 40 gives a minimum of 52 and
        // keeps the cap of 66.
        const int whole = kind->fontMetrics().horizontalAdvance(kind->text()) + 12;
        kind->setMaximumWidth(std::max(kind->maximumWidth(), whole));
        kind->setMinimumWidth(whole);
    }
    // the admission's cataract options stand in the package frame, the visit's in their own frame
    auto* cataract = new QHBoxLayout;
    // Stays null on the admission's screen. The code below relies on that three times: to choose
    // the options' parent, to choose their layout, and to leave the frame out of the first line.
    QGroupBox* fraCataract =
        visit() ? kit::frame(row, QStringLiteral("fraCataract"), QStringLiteral("Cataract "), cataract) : nullptr;
    // Qt makes radio buttons with the same parent exclude one another, so the parent chosen here
    // also sets the group. Adding another radio button to fraCompute3 would make it compete with
    // the admission's Yes and No.
    QWidget* cataractParent = fraCataract ? static_cast<QWidget*>(fraCataract) : fraCompute3;
    optCataract[0] = kit::option(cataractParent, QStringLiteral("optCataract0"), QStringLiteral("Yes"));
    optCataract[1] = kit::option(cataractParent, QStringLiteral("optCataract1"), QStringLiteral("No"));
    cmdManual = kit::button(fraCompute3, QStringLiteral("cmdManual"), QStringLiteral("Manual &Allocation"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbPackage, lblZBenefits, kit::label(fraCompute3, QStringLiteral("/"), QStringLiteral("lblCaseRate1")),
             lblCaseRates})
        packages->addWidget(w);
    (fraCataract ? cataract : packages)->addWidget(optCataract[0]);
    (fraCataract ? cataract : packages)->addWidget(optCataract[1]);
    packages->addWidget(cmdManual);
    auto* ptb = new QHBoxLayout;
    Frame4 = kit::frame(row, QStringLiteral("Frame4"), QStringLiteral("Hosp Claim"), ptb);
    // The index does not follow the reading order: Yes is created and placed first but is element
    // 1, and No is element 0. patientShares, optPTB_Click and the constructor's default depend on
    // that.
    optPTB[1] = kit::option(Frame4, QStringLiteral("optPTB1"), QStringLiteral("Yes"));
    optPTB[0] = kit::option(Frame4, QStringLiteral("optPTB0"), QStringLiteral("No"));
    ptb->addWidget(optPTB[1]);
    ptb->addWidget(optPTB[0]);
    auto* op = new QHBoxLayout;
    fraOperation = kit::frame(row, QStringLiteral("fraOperation"), QStringLiteral("Operation"), op);
    optMinor = kit::option(fraOperation, QStringLiteral("optMinor"), QStringLiteral("Minor"));
    optMedium = kit::option(fraOperation, QStringLiteral("optMedium"), QStringLiteral("Medium"));
    optMajor = kit::option(fraOperation, QStringLiteral("optMajor"), QStringLiteral("Major"));
    for (QRadioButton* b : {optMinor, optMedium, optMajor}) op->addWidget(b);
    auto* processing = new QHBoxLayout;
    Frame5 = kit::frame(row, QStringLiteral("Frame5"), QStringLiteral("Processing"), processing);
    optFP = kit::option(Frame5, QStringLiteral("optFP"), QStringLiteral("&FP"));
    optFP->setToolTip(QStringLiteral("For Processing only"));
    optMR = kit::option(Frame5, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optMR->setToolTip(QStringLiteral("Medicare Receivable"));
    processing->addWidget(optFP);
    processing->addWidget(optMR);
    auto* cm = new QHBoxLayout;
    chkCM = kit::checkBox(row, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    fraCM = kit::frame(row, QStringLiteral("fraCM"), QString(), cm);
    txtCM = kit::textBox(fraCM, QStringLiteral("txtCM"));
    cm->addWidget(txtCM);
    chkMaximize = kit::checkBox(row, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkMaximize->setVisible(false);  // shown by the opening where maximizing is allowed
    auto* checks = new QVBoxLayout;
    chkLate = kit::checkBox(row, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkRecompute = kit::checkBox(row, QStringLiteral("chkRecompute"), QStringLiteral("&Refresh"));
    chkPackage = kit::checkBox(row, QStringLiteral("chkPackage"), QStringLiteral("&Package"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkCM, chkMaximize, chkLate, chkRecompute, chkPackage})
        checks->addWidget(w);
    // the visit's cataract frame stands in the first line, where the days' frame is hidden
    for (QWidget* w : std::initializer_list<QWidget*>{fraCompute0, fraCompute1, fraCompute2, Frame4, fraCataract})
        if (w) line->addWidget(w);
    for (QWidget* w : std::initializer_list<QWidget*>{fraCompute3, fraOperation, Frame5, fraCM}) second->addWidget(w);
    line->addLayout(checks);
    return row;
}

QWidget* frmMedComputationNew::buildDoctors() {
    auto* frame = new QGridLayout;
    Frame3 = kit::frame(this, QStringLiteral("Frame3"), QStringLiteral("&Doctor's Professional Fee"), frame);
    geDoctor = new GridEntry(Frame3);
    geDoctor->setObjectName(QStringLiteral("geDoctor"));
    // laid out wide enough for its columns (a fifth of it less 75 twips each, the code's 350 less, the
    // name's twice) to show each heading whole, so that the window is as wide as the grid will need
    // when the opening takes the widths from it
    const QHeaderView& header = *geDoctor->view()->horizontalHeader();
    // unit is the width a plain column needs. The code column will be 350 twips narrower than a
    // unit, so its heading needs that much added; the name column gets two units, so half its
    // heading is enough, rounded up. A name heading of 101 pixels asks for (101 + 1) / 2 = 51, and
    // two units give 102.
    const int unit = std::max({headingWidth(header, 0, QStringLiteral("Code")) + twips::toPixels(350),
                               (headingWidth(header, 1, QStringLiteral("Doctor's Name")) + 1) / 2,
                               headingWidth(header, 2, QStringLiteral("Actual")),
                               headingWidth(header, 3, QStringLiteral("Medicare"))});
    // The same sum backwards: a column is a fifth of the grid less 75 twips, so each unit gets its
    // 75 twips back before being multiplied by five, and the frame is added on both sides.
    geDoctor->setMinimumWidth(5 * (unit + twips::toPixels(75)) + 2 * geDoctor->view()->frameWidth());
    frame->addWidget(geDoctor, 0, 0, 1, 6);
    auto* spec = new QHBoxLayout;
    fraDocSpec = kit::frame(Frame3, QStringLiteral("fraDocSpec"), QString(), spec);
    lblDocSpec = kit::label(fraDocSpec, QString(), QStringLiteral("lblDocSpec"));
    spec->addWidget(lblDocSpec);
    fraDocSpec->setVisible(false);
    cmdRUV = kit::button(Frame3, QStringLiteral("cmdRUV"), QStringLiteral("&RVS"));
    cmdAdd = kit::button(Frame3, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    lblRVS = kit::label(Frame3, QString(), QStringLiteral("lblRVS"));
    lblRVS->setToolTip(QStringLiteral("Double click to remove RUV"));
    // QLabel has no click signal, so clicks on the code are caught in eventFilter.
    lblRVS->installEventFilter(this);
    lblRUV = kit::label(Frame3, QString(), QStringLiteral("lblRUV"));
    lblAmt = kit::label(Frame3, QString(), QStringLiteral("lblAmt"));
    frame->addWidget(fraDocSpec, 1, 0, 1, 6);
    frame->addWidget(cmdRUV, 2, 0);
    frame->addWidget(kit::label(Frame3, QStringLiteral("RVS:")), 2, 1);
    frame->addWidget(lblRVS, 2, 2);
    frame->addWidget(kit::label(Frame3, QStringLiteral("RUV:")), 2, 3);
    frame->addWidget(lblRUV, 2, 4);
    frame->addWidget(lblAmt, 2, 5);
    frame->addWidget(cmdAdd, 3, 0);
    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    for (const dated::DoctorTypeItem& item : doctorTypes()) {
        QAction* a = mnuDoctors->addAction(item.caption);
        a->setObjectName(item.name);
        a->setCheckable(item.marked);
        // the second surgeon shows once a row is tagged so
        if (item.name == QLatin1String("mnuSurgeon2")) a->setVisible(true);
        // The name is copied into the handler because item is just a reference into the loop's
        // list, which need not outlive the loop, while the action can be triggered as long as the
        // window exists.
        connect(a, &QAction::triggered, this, [this, name = item.name] { chooseDoctorType(name); });
    }
    return Frame3;
}

QWidget* frmMedComputationNew::buildCommands() {
    auto* row = new QWidget(this);
    auto* line = new QGridLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // Takes the member pointer by reference, so one call both creates the button and stores it
    // where connectHandlers, the menu and the handlers look for it.
    const auto make = [row](QPushButton*& b, const char* name, const char* caption) {
        b = kit::button(row, QLatin1String(name), QString::fromUtf8(caption));
    };
    make(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4");
    make(cmdSlashing, "cmdSlashing", "Slashing");
    make(cmdDistribute, "cmdDistribute", "&Distribute");
    make(cmdRecompute, "cmdRecompute", "&Recompute");
    make(cmdCalc, "cmdCalc", "Calculator");
    make(cmdSave, "cmdSave", "&Save");
    make(cmdPrint34, "cmdPrint34", "&Part 3 and 4");
    make(cmdCharges, "cmdCharges", "Print &Charges");
    make(cmdCancel, "cmdCancel", "&Close");
    make(cmdMedItems, "cmdMedItems", "&Medicare Items");
    make(cmdDx, "cmdDx", "IC&D");
    make(cmdOP, "cmdOP", "IC&P");
    QPushButton* const order[] = {cmdMedItems,  cmdDx,   cmdOP,   cmdTentative, cmdSlashing, cmdDistribute,
                                  cmdRecompute, cmdCalc, cmdSave, cmdPrint34,   cmdCharges,  cmdCancel};
    // The array decides where a button stands, six to a row, and not the order of creation above:
    // cmdSave at index 8 goes to row 1, column 2. A new button needs an entry in the array and a
    // higher count here, or it is created without a place in the grid.
    for (int i = 0; i < 12; ++i) line->addWidget(order[i], i / 6, i % 6);
    return row;
}

// The items carry F1 to F4 as shortcuts for the same buttons that keyPressEvent runs. A key
// changed in one place has to be changed in the other, and in the dated visit's grid handler too.
QMenuBar* frmMedComputationNew::buildEditMenu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    mnuEdit = bar->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuSave = commandItem(mnuEdit, "mnuSave", "Save", Qt::Key_F2, cmdSave);
    mnuSlashing = commandItem(mnuEdit, "mnuSlashing", "Slashing", Qt::Key_F4, cmdSlashing);
    mnuExit = commandItem(mnuEdit, "mnuExit", "Exit", Qt::Key_F3, cmdCancel);
    mnuPart34 = commandItem(mnuEdit, "mnuPart34", "Part 3 And 4", Qt::Key_F1, cmdPrint34);
    return bar;
}

QWidget* frmMedComputationNew::buildHistory() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const auto notice = [row](QWidget*& panel, QPushButton*& command, const char* name, const char* text,
                              const char* commandName, const char* caption) {
        // Fills the caller's members through the references. The panels start hidden but are built
        // in full, because connectHandlers connects cmdDetails and cmdlist whether or not a notice
        // is ever shown.
        panel = new QWidget(row);
        panel->setObjectName(QLatin1String(name));
        auto* l = new QHBoxLayout(panel);
        l->addWidget(kit::label(panel, QLatin1String(text)));
        command = kit::button(panel, QLatin1String(commandName), QLatin1String(caption));
        l->addWidget(command);
        panel->setVisible(false);  // the in-patient screen runs no previous-confinement check
    };
    notice(Picture1, cmdDetails, "Picture1", "This patient has previous confinement w/in 90 days", "cmdDetails",
           "Details");
    notice(Picture2, cmdlist, "Picture2", "This patient has previous confinement in other hospital", "cmdlist", "List");
    auto* benefits = new QVBoxLayout;
    fraBenefitsLeft = kit::frame(row, QStringLiteral("fraBenefitsLeft"), QStringLiteral("Benefits List"), benefits);
    grdBenefits = new GridEntry(fraBenefitsLeft);
    grdBenefits->setObjectName(QStringLiteral("grdBenefits"));
    cmdBenefitsExit = kit::button(fraBenefitsLeft, QStringLiteral("cmdBenefitsExit"), QStringLiteral("x"));
    benefits->addWidget(cmdBenefitsExit, 0, Qt::AlignRight);
    benefits->addWidget(grdBenefits);
    fraBenefitsLeft->setVisible(false);
    // The cast gives the three entries one type; without it the braced list mixes QWidget* with
    // the frame's own class and does not compile.
    for (QWidget* w : {Picture1, Picture2, static_cast<QWidget*>(fraBenefitsLeft)}) line->addWidget(w);
    return row;
}

// The radio buttons are wired by clicked, which Qt emits for the user's click but not for
// setChecked, so code that selects an option goes through choose() to get the handler run. txtDays
// uses textChanged, which also fires for setText; that is why the arrows just change the text and
// do not call txtDays_Change themselves.
void frmMedComputationNew::connectHandlers() {
    for (QRadioButton* o : {optOrdinary, optIntensive, optCatastrophic, optD})
        connect(o, &QRadioButton::clicked, this, [this, o] { caseTypeOption_Click(o); });
    for (QRadioButton* o : {optMinor, optMedium, optMajor})
        connect(o, &QRadioButton::clicked, this, [this, o] { operationSize_Click(o); });
    for (QRadioButton* o : optCataract) connect(o, &QRadioButton::clicked, this, [this] { optCataract_Click(); });
    for (QRadioButton* o : optPTB) connect(o, &QRadioButton::clicked, this, [this] { optPTB_Click(); });
    connect(optFP, &QRadioButton::clicked, this, [this] { optFP_Click(); });
    connect(txtDays, &QLineEdit::textChanged, this, [this] { txtDays_Change(); });
    connect(UpDown, &::UpDown::up, this,
            [this] { txtDays->setText(QString::number(int(fmt::leadingNumber(txtDays->text())) + 1)); });
    connect(UpDown, &::UpDown::down, this, [this] {
        // The arrow stops at one day: 2 becomes 1, while 1 or a typed 0 stays as it is.
        const int days = int(fmt::leadingNumber(txtDays->text()));
        if (days >= 2) txtDays->setText(QString::number(days - 1));
    });
    // activated fires when the user picks an entry, even the current one again, and not when code
    // sets the index, so loading the member types does not raise the case-type question.
    connect(cmbType, QOverload<int>::of(&QComboBox::activated), this, [this] { AskComputeUnderCaseType(false); });
    connect(geCompute, &GridEntry::CellChanged, this, [this] { RecomputeGrid(); });
    connect(geCompute, &GridEntry::Validate, this, [this](bool&) { LoadMedAmount(); });
    connect(geCompute, &GridEntry::CellKeyDown, this, [this](int& key, int) {
        // the dated visit's grid runs the screen's commands on their function keys, once, while they are
        // enabled (the first schedule's grids have no key of their own)
        if (!visit() || firstSchedule()) return;
        QPushButton* command = key == Qt::Key_F1   ? cmdPrint34
                               : key == Qt::Key_F2 ? cmdSave
                               : key == Qt::Key_F3 ? cmdCancel
                               : key == Qt::Key_F4 ? cmdSlashing
                                                   : nullptr;
        // Other keys go on to the grid unchanged. F1 to F4 are taken from it even when their
        // button is disabled, so a disabled Save does not turn F2 into a cell edit.
        if (!command) return;
        key = 0;  // the grid's own use of the key (F2 edits, F3 looks up) gives way
        if (command->isEnabled()) command->click();
    });
    connect(chkRecompute, &QCheckBox::clicked, this, [this] {
        // Unticking the box does not clear the flag: it records that Refresh was ticked at some
        // point, whereas chkRecompute itself tells the present state.
        if (chkRecompute->isChecked()) recomputeTicked_ = true;
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmbPackage, QOverload<int>::of(&QComboBox::activated), this, [this] { cmbPackage_Click(); });
    connect(chkCM, &QCheckBox::toggled, this, [this](bool ticked) { chkCM_Toggled(ticked); });
    connect(cmdManual, &QPushButton::clicked, this, [this] { cmdManual_Click(); });
    connect(cmdDistribute, &QPushButton::clicked, this, [this] { cmdDistribute_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdSlashing, &QPushButton::clicked, this, [this] { cmdSlashing_Click(); });
    connect(cmdRecompute, &QPushButton::clicked, this, [this] { cmdRecompute_Click(); });
    connect(cmdTentative, &QPushButton::clicked, this, [this] { cmdTentative_Click(); });
    connect(cmdPrint34, &QPushButton::clicked, this, [this] { cmdPrint34_Click(); });
    connect(cmdCharges, &QPushButton::clicked, this, [this] {
        computation::screen::showCharges(
            idNum_, visit() ? QStringLiteral("Medic_ChargesPatientOP") : QStringLiteral("Medic_ChargesPatient"));
        activate();
    });
    connect(cmdMedItems, &QPushButton::clicked, this, [this] {
        computation::screen::showMedicareItems(idNum_, lblPatInfo[0]->text());
        activate();
    });
    // Returns a handler for one screen name. Keeping the bare pointer is sound because the names
    // passed are string literals, which last as long as the program. idNum_ is read at the click,
    // not here, so the screen opens with the key the window holds at that moment.
    const auto byKey = [this](const char* screen) {
        return [this, screen] {
            ui::screens().open(QLatin1String(screen), {{QStringLiteral("IdNum"), idNum_}});
            activate();
        };
    };
    connect(cmdDx, &QPushButton::clicked, this, byKey("frmDiagnosis"));
    connect(cmdOP, &QPushButton::clicked, this, byKey("frmProcedures"));
    connect(cmdlist, &QPushButton::clicked, this, byKey("frmListOtherHospital"));
    // isHidden tells whether the frame itself was hidden, unlike isVisible, which is also false
    // when a parent is not showing. Each click therefore flips the list.
    connect(cmdDetails, &QPushButton::clicked, this,
            [this] { fraBenefitsLeft->setVisible(fraBenefitsLeft->isHidden()); });
    connect(cmdBenefitsExit, &QPushButton::clicked, this, [this] { fraBenefitsLeft->setVisible(false); });
    connect(cmdCalc, &QPushButton::clicked, this, [] { ui::startCalculator(ui::ProgramWindow::Minimized); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { doctors().addRow(); });
    connect(cmdRUV, &QPushButton::clicked, this, [this] { cmdRUV_Click(); });
    connect(geDoctor, &GridEntry::CellKeyPress, this, [this](int& key) {
        // 13 is the carriage return, so Enter runs the doctor row's own handling.
        if (key == 13) geDoctor_Enter();
    });
    // the dated schedule looks a doctor up from the code column and shows the specialization of a click;
    // the first schedule on a double click anywhere in the grid, and at every change of the current cell
    connect(geDoctor, &GridEntry::CellLookup, this, [this] {
        if (!firstSchedule()) geDoctor_LookUp();
    });
    connect(geDoctor, &GridEntry::CellDoubleClick, this, [this] {
        if (firstSchedule()) geDoctor_LookUp();
    });
    connect(geDoctor, &GridEntry::CellClick, this, [this] {
        if (!firstSchedule()) doctors().showSpecialization(geDoctor->CurrentRow());
    });
    connect(geDoctor, &GridEntry::CellEnter, this, [this] {
        // the visit's code stands bare
        if (firstSchedule()) doctors().showSpecialization(geDoctor->CurrentRow(), visit());
    });
    connect(geDoctor, &GridEntry::CellMouseDown, this, [this](int button, int, int, int) {
        if (button == 2) geDoctor_RightClick();
    });
    connect(geDoctor, &GridEntry::LostFocus, this, [this] { fraDocSpec->setVisible(false); });
}

// ---- the grid's edits

bool frmMedComputationNew::patientShares() const {
    // the visit's shares follow the one switch, whatever Hosp Claim says
    if (form_.options().patientSharesOneSwitch) return g().isAllowPatientAutomaticCompute;
    // Each side of Hosp Claim has its own switch. With Yes chosen, isAllowDirectAutomaticCompute
    // has no effect: if it is on and isAllowPatientAutomaticCompute is off, the result is false.
    // With neither option chosen the result is false as well.
    return (optPTB[1]->isChecked() && g().isAllowPatientAutomaticCompute) ||
           (optPTB[0]->isChecked() && g().isAllowDirectAutomaticCompute);
}

// Mirrors the current row first, then recalculates, so that the totals include what the mirroring
// wrote. The row comes from the grid's cursor and not from the caller, and row 0, the heading, is
// left out. An empty package ID differs from "1" as well, so a dated claim with no package chosen
// is mirrored too.
void frmMedComputationNew::RecomputeGrid() {
    GridCells cells(geCompute);
    // the first schedule has no packages, and its Patient column always follows the Medicare column
    if (!firstSchedule() && cmbPackageID->currentText() != QLatin1String("1") && geCompute->CurrentRow() >= 1)
        dated::mirrorPackageRow(cells, geCompute->CurrentRow());
    // The last argument turns on the automatic patient shares. The first schedule forces it on, so
    // there the switches read by patientShares have no influence.
    computation::recalculate(cells, form_.options().grid, firstSchedule() || patientShares());
}

// Runs when an edited cell is validated and applies the drugs and others ceilings again. With no
// rates found for the claim, or no case type chosen, there is no ceiling to apply and the grid
// keeps what was typed.
void frmMedComputationNew::LoadMedAmount() {
    if (firstSchedule()) return;  // an overtyped share stays as typed
    const dated::ScheduleRates rates = schedule();
    if (!rates.found || !chosenCaseType()) return;
    GridCells cells(geCompute);
    dated::recapToRates(cells, form_.options().grid, rates.drugs, rates.others);
}

// Unlike LoadMedAmount this also serves the first schedule, which is capped here but not after
// each edit. The same two conditions leave the grid untouched.
void frmMedComputationNew::LoadTypeFixedAmount() {
    const dated::ScheduleRates rates = schedule();
    if (!rates.found || !chosenCaseType()) return;
    GridCells cells(geCompute);
    // the first schedule leaves a share capped at an empty Actual empty
    dated::capToRates(cells, form_.options().grid, rates.drugs, rates.others, firstSchedule());
}

// The Medicare cells are emptied before RecomputeGrid, so the patient shares and totals are worked
// out from the cleared amounts and not from the old ones.
void frmMedComputationNew::ClearMedicareAmounts() {
    GridCells cells(geCompute);
    const computation::Policy& grid = form_.options().grid;
    computation::clearPhilHealth(cells, grid, false, grid.rowOf(1));
    RecomputeGrid();
}

// The amount of the size goes into column 2 of row 4, and only if that row has an actual amount
// above zero in column 1; with an empty or zero actual the row is left alone. The recompute runs
// in both cases. operationSizeAmount's result is dereferenced without a test, so the size passed
// has to be one it knows.
void frmMedComputationNew::operationSize_Click(QRadioButton* option) {
    const QString size = option == optMinor    ? QStringLiteral("1")
                         : option == optMedium ? QStringLiteral("2")
                                               : QStringLiteral("3");
    if (option->isChecked() && computation::cellAmount(geCompute->CellText(4, 1)) > Money())
        geCompute->setCellText(4, 2, fmt::number(*dated::operationSizeAmount(size), QStringLiteral("#########0.00")));
    RecomputeGrid();
}

// A cataract claim skips slashing: Yes disables Slashing and opens Save and the print, and No does
// the reverse. The function keys check the same enabled states, so they follow. The constructor's
// default of No does not run this, so the buttons keep their initial state until an option is
// clicked or chosen in code.
void frmMedComputationNew::optCataract_Click() {
    const bool cataract = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!cataract);
    cmdPrint34->setEnabled(cataract);
    cmdSave->setEnabled(cataract);
}

void frmMedComputationNew::optFP_Click() {
    // the visit copies its TOTAL row as well, and stops only for a computation already in the billing
    if (visit() ? computedInBilling_ : savedComputationLocked_) return;
    // The admission copies rows 1 to 4 and leaves its total to the recomputation, while the
    // visit's range runs through totalRow().
    const int last = visit() ? form_.options().grid.totalRow() : 4;
    // The text is copied as it stands, without being read as a number, so an empty share leaves
    // column 4 empty and the formatting is kept.
    for (int r = 1; r <= last; ++r) geCompute->setCellText(r, 4, geCompute->CellText(r, 2));
}

void frmMedComputationNew::optPTB_Click() {
    // The package box can be ticked only while Hosp Claim is No, which is element 0.
    if (!visit()) chkPackage->setEnabled(optPTB[0]->isChecked());  // the visit has no package box
}

// Selects an option from code. One that is already selected is left alone and its handler does not
// run again. The button is set before the handler is called because operationSize_Click and
// optCataract_Click read the checked state. optFP and optMR are not among the cases, so choosing
// optFP here selects it without copying any amounts.
void frmMedComputationNew::choose(QRadioButton* option) {
    if (option->isChecked()) return;
    kit::setOption(option, true);
    // a value set in code runs the option's handler, as a click does
    if (option == optOrdinary || option == optIntensive || option == optCatastrophic || option == optD)
        caseTypeOption_Click(option);
    else if (option == optMinor || option == optMedium || option == optMajor)
        operationSize_Click(option);
    else if (option == optCataract[0] || option == optCataract[1])
        optCataract_Click();
    else if (option == optPTB[0] || option == optPTB[1])
        optPTB_Click();
}

// ---- keys and closing

bool frmMedComputationNew::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key, so letters and arrows cannot change the member type;
    // returning false passes it on. Qt sends ShortcutOverride ahead of the key press, and both are
    // QKeyEvents, which makes the cast valid for either.
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // the screen's own keys still reach it (the first schedule's: Esc alone), and Tab moves on
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
            (!firstSchedule() && key >= Qt::Key_F1 && key <= Qt::Key_F4))
            return false;
        return true;
    }
    // the code is removed by a double click, on the visit's screen by a single click
    if (watched == lblRVS && event->type() == (visit() ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick)) {
        // Returning true after the removal ends the event here, so the label does not handle the
        // same click again.
        lblRVS_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmMedComputationNew::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // The key counts as handled even if the user answers No in closeEvent and the window stays
        // open.
        close();
        e->accept();
        return;
    }
    // the first schedule's screens close on Esc and know no other key of their own
    if (firstSchedule()) return ui::Screen::keyPressEvent(e);
    // F1 to F4 reach here when no Edit menu item took them (no menu, or its command disabled)
    const auto run = [e](QPushButton* command) {
        // click() emits the same signal as the mouse, so the key takes the button's path. The key
        // is accepted even when the button is disabled, so it does not travel on to a parent
        // window.
        if (command->isEnabled()) command->click();
        e->accept();
    };
    switch (e->key()) {
        case Qt::Key_F1:
            return run(cmdPrint34);
        case Qt::Key_F2:
            return run(cmdSave);
        case Qt::Key_F3:
            return run(cmdCancel);
        case Qt::Key_F4:
            return run(cmdSlashing);
        default:
            ui::Screen::keyPressEvent(e);
    }
}

// The Close button, F3, Esc and the window's own close control all arrive here. Code that has
// already settled the closing has to set exitWithoutAsking_ before calling close(), or the user is
// asked again. On No the event is ignored, which keeps the window and its values as they are.
void frmMedComputationNew::closeEvent(QCloseEvent* e) {
    if (!exitWithoutAsking_ &&
        !ui::yesNo(QStringLiteral("Are you sure to exit this window?"), QString(), ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}
