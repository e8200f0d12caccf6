// frmMedComputationACR: the screen's controls, built in its reading order, and their handlers; its
// keys, the claim key and policy it works under; the closing. (The opening is in …Opening.cpp, the
// case-rate slots in …CaseRates.cpp, the save in …Save.cpp.)
#include "frmMedComputationACR.h"

#include "Components.h"
#include "ComputationColumns.h"
#include "ComputationCommands.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "Recordset.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace computation::screen;
namespace kit = ui::kit;

// Builds and runs one automatic-computation screen in two forms: the constructor's flag chooses
// the in-patient admission or the out-patient visit, and captions, visible controls and some rules
// follow it. The build functions create the controls in a fixed order, and connectHandlers then
// ties them to their handlers, so it needs them all in place. Edits in the computation grid lead
// to recalculate, which hands the grid, the policy and the patient-share switch to the shared
// computation code. Function keys reach the same commands from the grids, the menu and the screen
// itself. Closing passes through closeEvent, which asks for confirmation unless it was already
// given.
frmMedComputationACR::frmMedComputationACR(QWidget* parent) : frmMedComputationACR(false, parent) {}

// The flag goes into mOutPatient in the initialiser list because every builder called from the
// body reads it or may depend on it for captions and visibility. The same flag picks the form
// options, so the controls and the computation rules can't disagree about the kind of claim.
frmMedComputationACR::frmMedComputationACR(bool outPatient, QWidget* parent)
    : ui::Screen(parent),
      mOutPatient(outPatient),
      form_(outPatient ? computation::FormOptions::outPatient() : computation::FormOptions::inPatient(),
            computation::computationOptions()) {
    setObjectName(outPatient ? QStringLiteral("frmMedComputationOPACR") : QStringLiteral("frmMedComputationACR"));
    setWindowTitle(outPatient ? QStringLiteral("Automatic Computation (Out-Patient)")
                              : QStringLiteral("Automatic Computation (In-Patient)"));
    ui::resizeWithinScreen(this, QSize(twips::toPixels(15000), twips::toPixels(10500)));
    // Read back after the resize, because resizeWithinScreen may give less than the size asked
    // for. At 15 twips to the pixel the request is 1000 by 700 pixels.
    mDesignedSize = size();
    // This height is in twips and counts the window frame, while height() covers the inside of the
    // window alone; the frame has to be added before the conversion.
    mWindowHeight = twips::fromPixels(height() + ui::kWindowFrame.height());
    auto* layout = new QVBoxLayout(this);
    // the patient and the case rates side by side, the options below them: the screen fits a laptop
    auto* head = new QHBoxLayout;
    head->addWidget(buildPatientFrame(), 1);
    layout->addLayout(head);
    layout->addWidget(buildOptionsRow());
    head->addWidget(buildCaseRateFrame(), 1);
    // The options row was created before the case rates, so Qt's default Tab order would visit it
    // first. The order can be corrected only once both frames exist, since it links cmbType with
    // the case-rate boxes and buttons.
    setEntryOrder();
    layout->addWidget(buildComputationFrames(), 1);
    layout->addWidget(buildCommandButtons());
    buildSidePanels(layout);
    buildDescriptionPanel();
    // Needs the command buttons already built: each menu item is given its button's pointer as it
    // stands at this moment, and before buildCommandButtons that pointer would not yet point to a
    // button.
    buildEditMenu(layout);

    // the state of a fresh screen (the visit's has no case type: its opening chooses A but at XEB,
    // whose options follow the saved case type only)
    if (!mOutPatient) optOrdinary->setChecked(true);
    // Index 1 is Yes for the hospital claim but No for cataract, so a fresh screen starts as a
    // hospital claim without cataract. setChecked does not emit clicked, so setting these defaults
    // runs no option handler.
    optPTB[1]->setChecked(true);
    optCataract[1]->setChecked(true);

    connectHandlers();
    // what the slashing screens reach
    bindSlashingControls(geCompute, chkRecompute, cmdSave, cmdDistribute, cmdPrint34);
    computation::limitColumns(this);
    keepFreshControls();
}

// ---- the builders, in the screen's reading order

QGroupBox* frmMedComputationACR::buildPatientFrame() {
    auto* info = new QGridLayout;
    auto* Frame1 = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("&Patient Information"), info);
    const char* inCaptions[] = {"Name", "Admitted", "Discharged", "Adm. No.", "Account", "Age"};
    const char* outCaptions[] = {"Name", "Registered", "", "Adm. #", "Account #", "Age"};
    // Three fields to a row, each taking a caption column and a value column. Field 4 (the
    // account) goes to row 1, its caption in column 2 and its value in column 3. The visit has no
    // discharge, but its empty caption keeps the place so that lblPatInfo has the same indexes on
    // both screens.
    for (int i = 0; i < 6; ++i) {
        info->addWidget(kit::label(Frame1, QLatin1String(mOutPatient ? outCaptions[i] : inCaptions[i])), i / 3,
                        (i % 3) * 2);
        lblPatInfo[i] = kit::label(Frame1, QString(), QStringLiteral("lblPatInfo%1").arg(i));
        info->addWidget(lblPatInfo[i], i / 3, (i % 3) * 2 + 1);
    }
    txtDays = kit::textBox(Frame1, QStringLiteral("txtDays"));
    txtDays->setText(QStringLiteral("1"));
    // The validator limits typing, not setText, and its pattern also matches an empty text. Code
    // that reads the days must therefore expect a blank field as well as a number.
    txtDays->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtDays));  // digits only
    txtConsumed = kit::textBox(Frame1, QStringLiteral("txtConsumed"));
    txtAvailable = kit::textBox(Frame1, QStringLiteral("txtAvailable"));
    auto* days = new QHBoxLayout;
    fraCompute1 = kit::frame(Frame1, QStringLiteral("fraCompute1"), QStringLiteral("Confinement"), days);
    days->addWidget(daysWithArrows(fraCompute1));
    auto* type = new QHBoxLayout;
    auto* fraCompute2 = kit::frame(Frame1, QStringLiteral("fraCompute2"), QStringLiteral("Ty&pe"), type);
    cmbType = new QComboBox(fraCompute2);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    // as wide as its longest member type, which load after the layout
    cmbType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbType->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    type->addWidget(cmbType);
    info->addWidget(fraCompute1, 2, 0, 1, 2);
    // the visit names its days of the year; the admission shows the two numbers bare
    auto* consumed = new QHBoxLayout;
    auto* available = new QHBoxLayout;
    if (mOutPatient) {
        consumed->addWidget(kit::label(Frame1, QStringLiteral("Days Consumed : ")));
        available->addWidget(kit::label(Frame1, QStringLiteral("Days Available : ")));
    }
    consumed->addWidget(txtConsumed);
    available->addWidget(txtAvailable);
    info->addLayout(consumed, 2, 2);
    info->addLayout(available, 2, 3);
    info->addWidget(fraCompute2, 2, 4, 1, 2);
    return Frame1;
}

QWidget* frmMedComputationACR::buildOptionsRow() {
    auto* flags = new QWidget(this);
    auto* flagRow = new QHBoxLayout(flags);
    auto* caseType = new QHBoxLayout;
    // Qt keeps radio buttons exclusive among those with the same parent. Each set of options has
    // its own frame for that reason: with one shared parent, choosing a cataract answer would
    // clear the case type.
    fraCompute0 = kit::frame(flags, QStringLiteral("fraCompute0"),
                             mOutPatient ? QStringLiteral("Case &Type") : QStringLiteral("Case Type"), caseType);
    optOrdinary = kit::option(fraCompute0, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive = kit::option(fraCompute0, QStringLiteral("optIntensive"), QStringLiteral("B"));
    optCatastrophic = kit::option(fraCompute0, QStringLiteral("optCatastrophic"), QStringLiteral("C"));
    optD = kit::option(fraCompute0, QStringLiteral("optD"), QStringLiteral("D"));
    for (QRadioButton* b : {optOrdinary, optIntensive, optCatastrophic, optD}) caseType->addWidget(b);
    auto* op = new QHBoxLayout;
    fraOperation = kit::frame(flags, QStringLiteral("fraOperation"), QStringLiteral("Operation"), op);
    optMinor = kit::option(fraOperation, QStringLiteral("optMinor"), QStringLiteral("Minor"));
    optMedium = kit::option(fraOperation, QStringLiteral("optMedium"), QStringLiteral("Medium"));
    optMajor = kit::option(fraOperation, QStringLiteral("optMajor"), QStringLiteral("Major"));
    for (QRadioButton* b : {optMinor, optMedium, optMajor}) op->addWidget(b);
    // the credit-memo box stands beside the frame of its number: disabling the frame leaves the box usable
    chkCM = kit::checkBox(flags, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    auto* cm = new QHBoxLayout;
    fraCM = kit::frame(flags, QStringLiteral("fraCM"), QString(), cm);
    txtCM = kit::textBox(fraCM, QStringLiteral("txtCM"));
    cm->addWidget(txtCM);
    auto* ptbRow = new QHBoxLayout;
    auto* ptb = kit::frame(flags, QStringLiteral("fraPTB"), QStringLiteral("Hosp Claim"), ptbRow);
    optPTB[0] = kit::option(ptb, QStringLiteral("optPTB0"), QStringLiteral("No"));
    optPTB[1] = kit::option(ptb, QStringLiteral("optPTB1"), QStringLiteral("Yes"));
    ptbRow->addWidget(optPTB[0]);
    ptbRow->addWidget(optPTB[1]);
    auto* catRow = new QHBoxLayout;
    auto* cat = kit::frame(flags, QStringLiteral("fraCataract"), QStringLiteral("Cataract"), catRow);
    // The indexes run the other way round from optPTB: here 0 is Yes and 1 is No. Code that tests
    // or sets an option by index has to keep the two arrays apart.
    optCataract[0] = kit::option(cat, QStringLiteral("optCataract0"), QStringLiteral("Yes"));
    optCataract[1] = kit::option(cat, QStringLiteral("optCataract1"), QStringLiteral("No"));
    catRow->addWidget(optCataract[0]);
    catRow->addWidget(optCataract[1]);
    chkLate = kit::checkBox(flags, QStringLiteral("chkLate"), QStringLiteral("&Late Submission"));
    chkMaximize = kit::checkBox(flags, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    chkPackage = kit::checkBox(flags, QStringLiteral("chkPackage"), QStringLiteral("&Package"));
    // the visit's PTB box, enabled by the opening for a visit without a hospital-claim answer
    chkPTB = kit::checkBox(flags, QStringLiteral("chkPTB"), QStringLiteral("&PTB"));
    chkPTB->setEnabled(false);
    // The box is created on both screens and merely hidden where the form options leave it out, so
    // code can use the pointer without first asking which screen this is.
    chkPTB->setVisible(form_.options().ptbBox);
    for (QWidget* w : std::initializer_list<QWidget*>{fraCompute0, fraOperation, chkCM, fraCM, ptb, cat, chkLate,
                                                      chkMaximize, chkPackage, chkPTB})
        flagRow->addWidget(w);
    return flags;
}

QGroupBox* frmMedComputationACR::buildCaseRateFrame() {
    auto* rates = new QGridLayout;
    fraCompute5 = kit::frame(this, QStringLiteral("fraCompute5"), QStringLiteral("Case Rate"), rates);
    txtIcdCode1 = kit::textBox(fraCompute5, QStringLiteral("txtIcdCode1"));
    txtIcdCode2 = kit::textBox(fraCompute5, QStringLiteral("txtIcdCode2"));
    for (int i = 0; i < 2; ++i) {
        rates->addWidget(kit::label(fraCompute5, i == 0 ? QStringLiteral("First : ") : QStringLiteral("Second : ")), i,
                         0);
        rates->addWidget(i == 0 ? txtIcdCode1 : txtIcdCode2, i, 1);
        // The label's text also serves as state: while the first one reads kNone, the grid's
        // Validate handler takes it that no first case rate is chosen. Changing the placeholder in
        // one place only would break that test.
        lblCaseRates[i] = kit::label(fraCompute5, kNone, QStringLiteral("lblCaseRates%1").arg(i));
        rates->addWidget(lblCaseRates[i], i, 2);
        cmdLookPackage[i] =
            kit::button(fraCompute5, QStringLiteral("cmdLookPackage%1").arg(i), QStringLiteral("Search"));
        rates->addWidget(cmdLookPackage[i], i, 3);
        // the slot's hidden values: the package lists, its hospital share and fee
        cmbPackage[i] = new QComboBox(fraCompute5);
        cmbPackage[i]->setObjectName(QStringLiteral("cmbPackage%1").arg(i));
        cmbPackageID[i] = new QComboBox(fraCompute5);
        cmbPackageID[i]->setObjectName(QStringLiteral("cmbPackageID%1").arg(i));
        // An editable combo box can hold a text that is not among its items, so a package id can
        // stand here without being in the list. recalculate reads the first of these boxes to
        // learn whether a case rate applies. Neither box is added to the layout, hence the
        // explicit hiding below.
        cmbPackageID[i]->setEditable(true);
        cmbPackageID[i]->setVisible(false);
        cmbPackage[i]->setVisible(false);
    }
    return fraCompute5;
}

// Finds the last Tab stop inside the patient frame and links the case-rate fields after it. The
// last stop is searched for rather than named, so a field added to the patient frame later still
// comes before the case rates.
void frmMedComputationACR::setEntryOrder() {
    // Tab reads the top row, the patient then the case rates, before the options below it
    QWidget* before = cmbType;  // the patient frame's last field in Tab order
    QWidget* patient = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    // The focus chain is a ring, so the walk ends when it comes back to the screen itself. Each
    // match replaces the one before, which leaves the last in the chain; the TabFocus test passes
    // over labels and frames, which Tab does not stop at. If nothing matches, cmbType stays as the
    // starting point.
    for (QWidget* n = nextInFocusChain(); n != this; n = n->nextInFocusChain())
        if (patient->isAncestorOf(n) && (n->focusPolicy() & Qt::TabFocus)) before = n;
    kit::entryOrder({before, txtIcdCode1, cmdLookPackage[0], txtIcdCode2, cmdLookPackage[1]});
}

QWidget* frmMedComputationACR::buildComputationFrames() {
    auto* middle = new QWidget(this);
    auto* middleRow = new QHBoxLayout(middle);
    auto* comp = new QVBoxLayout;
    Frame2 = kit::frame(middle, QStringLiteral("Frame2"), QStringLiteral("&Computation"), comp);
    geCompute = new GridEntry(Frame2);
    geCompute->setObjectName(QStringLiteral("geCompute"));
    lblPackageAmount = kit::label(Frame2, QString(), QStringLiteral("lblPackageAmount"));
    chkRecompute = kit::checkBox(Frame2, QStringLiteral("chkRecompute"),
                                 mOutPatient ? QStringLiteral("&Recompute") : QStringLiteral("&Refresh"));
    comp->addWidget(geCompute, 1);
    comp->addWidget(lblPackageAmount);
    comp->addWidget(chkRecompute);
    buildAllocationControls(comp);
    auto* split = new QVBoxLayout;
    fraCompute4 = kit::frame(middle, QStringLiteral("fraCompute4"), QStringLiteral("Split Case"), split);
    geCompute_Package = new GridEntry(fraCompute4);
    geCompute_Package->setObjectName(QStringLiteral("geCompute_Package"));
    split->addWidget(geCompute_Package);
    auto* docs = new QGridLayout;
    Frame3 = kit::frame(middle, QStringLiteral("Frame3"), QStringLiteral("&Doctor's Professional Fee"), docs);
    geDoctor = new GridEntry(Frame3);
    geDoctor->setObjectName(QStringLiteral("geDoctor"));
    lblfirstPF = kit::label(Frame3, QString(), QStringLiteral("lblfirstPF"));
    lblSecondPF = kit::label(Frame3, QString(), QStringLiteral("lblSecondPF"));
    lblPF = kit::label(Frame3, QString(), QStringLiteral("lblPF"));
    txtTotalActualPF = kit::textBox(Frame3, QStringLiteral("txtTotalActualPF"));
    lblRUV = kit::label(Frame3, QString(), QStringLiteral("lblRUV"));
    lblRVS = kit::label(Frame3, QString(), QStringLiteral("lblRVS"));
    // the visit's amount labels read "0.00" until a case rate is priced
    if (mOutPatient)
        for (QLabel* l : {lblPackageAmount, lblfirstPF, lblSecondPF, lblPF}) l->setText(QStringLiteral("0.00"));
    docs->addWidget(geDoctor, 0, 0, 1, 6);
    docs->addWidget(kit::label(Frame3, QStringLiteral("1st")), 1, 0);
    docs->addWidget(lblfirstPF, 1, 1);
    docs->addWidget(kit::label(Frame3, QStringLiteral("2nd")), 1, 2);
    docs->addWidget(lblSecondPF, 1, 3);
    docs->addWidget(kit::label(Frame3, QStringLiteral("Total")), 1, 4);
    docs->addWidget(lblPF, 1, 5);
    docs->addWidget(txtTotalActualPF, 2, 0, 1, 2);
    docs->addWidget(kit::label(Frame3, QStringLiteral("RVS:")), 2, 2);
    docs->addWidget(lblRVS, 2, 3);
    docs->addWidget(kit::label(Frame3, QStringLiteral("RUV:")), 2, 4);
    docs->addWidget(lblRUV, 2, 5);
    buildDoctorControls(docs);
    buildDoctorTypeMenu(docs);
    // The stretch factors share the width 2:1:2 as far as the minimum sizes allow: of 1000 pixels
    // the computation and doctors' frames would get about 400 each and the split case 200.
    middleRow->addWidget(Frame2, 2);
    middleRow->addWidget(fraCompute4, 1);
    middleRow->addWidget(Frame3, 2);
    return middle;
}

QWidget* frmMedComputationACR::buildCommandButtons() {
    auto* buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    // The pointer is taken by reference so that each call fills the screen's own member, not a
    // copy. The order of the calls is the order of the buttons from left to right.
    const auto add = [&](QPushButton*& b, const char* name, const char* caption) {
        b = kit::button(buttons, QLatin1String(name), QLatin1String(caption));
        buttonRow->addWidget(b);
    };
    add(cmdSlashing, "cmdSlashing", "Slashing");
    add(cmdSave, "cmdSave", "&Save");
    add(cmdCancel, "cmdCancel", "&Close");
    add(cmdRecompute, "cmdRecompute", "&Recompute");
    add(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4");
    add(cmdDistribute, "cmdDistribute", "&Distribute");
    add(cmdPrint34, "cmdPrint34", "&Part 3 and 4");
    add(cmdManual, "cmdManual", "Manual &Allocation");
    // the opening enables Distribute for a claim with compensable items (and slashing enables it)
    cmdDistribute->setEnabled(false);
    if (mOutPatient) {
        // the visit's manual allocation stands in a frame of its own
        auto* manual = new QHBoxLayout;
        Frame7 = kit::frame(buttons, QStringLiteral("Frame7"), QString(), manual);
        // The button already stands in buttonRow. Giving it a new parent takes it out of the old
        // parent's layout, so it has to happen before the frame's layout adds it; otherwise the
        // button would belong to two layouts.
        cmdManual->setParent(Frame7);
        manual->addWidget(cmdManual);
        buttonRow->addWidget(Frame7);
    }
    return buttons;
}

void frmMedComputationACR::buildDescriptionPanel() {
    auto* description = new QHBoxLayout;
    // The panel is a child of the screen but is not put into a layout here. That lets eventFilter
    // move it and raise it over the other controls without pushing them aside.
    fraDescription = kit::frame(this, QStringLiteral("fraDescription"), QString(), description);
    lblDescription = kit::label(fraDescription, QString(), QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdHide = kit::button(fraDescription, QStringLiteral("cmdHide"), QStringLiteral("Hide"));
    description->addWidget(lblDescription, 1);
    description->addWidget(cmdHide);
    fraDescription->setVisible(false);
}

void frmMedComputationACR::buildEditMenu(QBoxLayout* layout) {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    layout->setMenuBar(bar);
    mnuEdit = bar->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    const auto item = [this](QAction*& action, const char* name, const char* caption, Qt::Key key,
                             QPushButton* command) {
        action = commandItem(mnuEdit, name, caption, key, command);
        // the screen's own action as well: the key acts while the menu bar is hidden
        addAction(action);
    };
    // (the visit's item reads "Part 3 and 4")
    item(mnuPart34, "mnuPart34", mOutPatient ? "Part 3 and 4" : "Part 3 And 4", Qt::Key_F1, cmdPrint34);
    item(mnuSave, "mnuSave", "Save", Qt::Key_F2, cmdSave);
    item(mnuExit, "mnuExit", "Exit", Qt::Key_F3, cmdCancel);
    item(mnuSlashing, "mnuSlashing", "Slashing", Qt::Key_F4, cmdSlashing);
    // the visit's menu is hidden
    bar->setVisible(!mOutPatient);
}

// Handles F1 to F4 pressed inside a grid cell by clicking the matching button, so the same handler
// runs as with the mouse. Other keys leave unchanged. The key is set to 0 before the button is
// tested, so a disabled command uses up its key too: F2 while cmdSave is disabled comes back as 0
// and saves nothing.
void frmMedComputationACR::gridFunctionKey(int& key) {
    QPushButton* command = key == Qt::Key_F1   ? cmdPrint34
                           : key == Qt::Key_F2 ? cmdSave
                           : key == Qt::Key_F3 ? cmdCancel
                           : key == Qt::Key_F4 ? cmdSlashing
                                               : nullptr;
    if (!command) return;
    key = 0;
    if (command->isEnabled()) command->click();
}

// The options and check boxes are connected through clicked, which follows the user's action or
// click() but not setChecked. Code can therefore restore saved choices without setting off the
// handlers; where the handler is wanted as well, turnOn calls it directly.
void frmMedComputationACR::connectHandlers() {
    // the screen sees its function keys before the grids do
    connect(geCompute, &GridEntry::CellKeyDown, this, [this](int& key, int) { gridFunctionKey(key); });
    connect(geDoctor, &GridEntry::CellKeyDown, this, [this](int& key, int) { gridFunctionKey(key); });
    connect(cmdLookPackage[0], &QPushButton::clicked, this, [this] { cmdLookPackage_Click(0); });
    connect(cmdLookPackage[1], &QPushButton::clicked, this, [this] { cmdLookPackage_Click(1); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmMedComputationACR::cmdCancel_Click);
    connect(cmdDistribute, &QPushButton::clicked, this, &frmMedComputationACR::cmdDistribute_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMedComputationACR::cmdSave_Click);
    connect(chkCM, &QCheckBox::clicked, this, &frmMedComputationACR::chkCM_Click);
    connect(cmdManual, &QPushButton::clicked, this, &frmMedComputationACR::cmdManual_Click);
    connect(cmdSlashing, &QPushButton::clicked, this, &frmMedComputationACR::cmdSlashing_Click);
    connect(cmdRecompute, &QPushButton::clicked, this, &frmMedComputationACR::cmdRecompute_Click);
    connect(chkRecompute, &QCheckBox::clicked, this, &frmMedComputationACR::chkRecompute_Click);
    connect(cmdTentative, &QPushButton::clicked, this, &frmMedComputationACR::cmdTentative_Click);
    connect(cmdPrint34, &QPushButton::clicked, this, &frmMedComputationACR::cmdPrint34_Click);
    connect(cmdHide, &QPushButton::clicked, this, [this] {
        fraDescription->move(twips::toPixels(6990), fraDescription->y());
        fraDescription->setVisible(false);
    });
    // A QLabel has no clicked signal, so the clicks on the case-rate names are caught in
    // eventFilter. The member-type list is watched there too, to hold back its keys.
    for (QLabel* l : lblCaseRates) l->installEventFilter(this);
    cmbType->installEventFilter(this);
    for (QRadioButton* b : optCataract)
        connect(b, &QRadioButton::clicked, this, &frmMedComputationACR::optCataract_Click);
    // activated and textEdited both come from the user's own action. Filling the member type or
    // the days from code does not run caseTypeCheck, so code that needs the check has to call it.
    connect(cmbType, &QComboBox::activated, this, &frmMedComputationACR::caseTypeCheck);
    connect(txtDays, &QLineEdit::textEdited, this, &frmMedComputationACR::caseTypeCheck);
    connect(geCompute, &GridEntry::CellChanged, this, [this] { recalculate(); });
    // The flag passed by reference is left as it came: this handler takes no part in accepting or
    // refusing the cell and only brings the amounts up to date.
    connect(geCompute, &GridEntry::Validate, this, [this](bool&) {
        // without a first case rate the older schedule's ceilings apply (in-patient only: the
        // visit's screen leaves the grid as it is)
        if (lblCaseRates[0]->text() != kNone)
            recalculate();
        else if (!mOutPatient)
            LoadMedAmount();
    });
    for (QRadioButton* b : {optOrdinary, optIntensive, optCatastrophic, optD})
        connect(b, &QRadioButton::clicked, this, &frmMedComputationACR::caseTypeOption_Click);
    // The button is captured by value because the loop variable is gone by the time of a click; a
    // captured reference would dangle.
    for (QRadioButton* b : {optMinor, optMedium, optMajor})
        connect(b, &QRadioButton::clicked, this, [this, b] { operationSize_Click(b); });
    connect(geCompute_Package, &GridEntry::CellChanged, this, &frmMedComputationACR::totalPackageGrid);
}

// Returning true ends the event here and the watched control does not see it; whatever is not
// handled goes on to the base class, which must stay the last step.
bool frmMedComputationACR::eventFilter(QObject* watched, QEvent* event) {
    // a click on a case rate's name shows the whole name in the description panel
    for (QLabel* l : lblCaseRates)
        if (watched == l && event->type() == QEvent::MouseButtonRelease) {
            // the visit's panel stands a little further right than the admission's
            fraDescription->move(twips::toPixels(mOutPatient ? 1320 : 1200), fraDescription->y());
            fraDescription->setVisible(true);
            fraDescription->raise();
            lblDescription->setText(l->text());
            return true;
        }
    // the member type is chosen with the mouse; its keys do nothing: Esc still reaches the screen, Tab
    // and Shift+Tab move on, and F1 to F4 act only as the screen's shortcuts of enabled commands (the
    // list never opens on F4)
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        // Both event types tested above are delivered as QKeyEvent, so the cast holds. Dropping
        // the other keys stops arrows and letters from changing the selection, which a combo box
        // does by default. Shift+Tab arrives as Key_Backtab and needs its own test.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Escape && key != Qt::Key_Tab && key != Qt::Key_Backtab) return true;
    }
    // the RVS code's removal: a click on the visit's screen, a double click on the admission's
    if (watched == lblRVS &&
        event->type() == (mOutPatient ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick)) {
        lblRVS_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

// ---- keys, claim key, policy

QString frmMedComputationACR::K() const { return headerKey_; }

// The key is copied first because remove changes the string in place. All spaces go, not just
// those at the ends: "AB 12 3" becomes "AB123", while headerKey_ and K() keep the spaced form.
QString frmMedComputationACR::bareKey() const { return QString(headerKey_).remove(QLatin1Char(' ')); }

// The client's switch comes first, so without it the tag is not looked up at all. The emptiness
// test must stay before back(), which is undefined on an empty string. An id ending in a digit,
// such as "12345", is not an emergency visit whatever its tag says.
bool frmMedComputationACR::emergencyVisit() const {
    return form_.clients().emergencyVisits && modLookup::GetERTag(idNum_.trimmed()) == QLatin1String("W/ ER") &&
           !idNum_.isEmpty() && !idNum_.back().isDigit();
}

// Decides whether recalculate is told to work out the patient's shares. With the one-switch option
// the hospital-claim answer plays no part; otherwise Yes follows the patient switch and No follows
// the direct one.
bool frmMedComputationACR::patientShares() const {
    if (form_.options().patientSharesOneSwitch) return g().isAllowPatientAutomaticCompute;
    return optPTB[1]->isChecked() ? g().isAllowPatientAutomaticCompute : g().isAllowDirectAutomaticCompute;
}

computation::Policy frmMedComputationACR::policy() const { return form_.policy(); }

QString frmMedComputationACR::patientType() const { return form_.options().dialogPatientType; }

const comp::PatientRecord& frmMedComputationACR::patientRecord() const {
    if (mOutPatient) return PatientLibrary().clsOutPatient();
    return PatientLibrary().clsAdmission();
}

// A kind without a row in this grid gives a zero amount instead of an error. The caller can't tell
// that apart from a row whose amount is zero, and has to use rowOf if the difference matters.
Money frmMedComputationACR::kindAmount(int kind, int col) const {
    const int row = rowOf(kind);
    return row < 0 ? Money() : fmt::amountElseLeadingMoney(geCompute->CellText(row, col));
}

// The patient is looked up only when the form has a hemodialysis allowance, since the left side of
// the condition is tested first. With allowances of, say, 90 and 45 days, a hemodialysis patient
// gets 90 and others 45; with 0 and 45 everyone gets 45 and no lookup is made.
int frmMedComputationACR::daysAllowance() const {
    const computation::FormOptions& o = form_.options();
    const auto hemodialysis = [this] {
        if (!mOpening.active) return mdlMembers::IsHemodialysisOutPatient(idNum_.trimmed());
        // While the screen is opening, the first answer is kept and reused, so repeated calls cost
        // one lookup. Once the opening is over, the lookup is made afresh at every call and the
        // kept answer is not read.
        if (!mOpening.hemodialysis) mOpening.hemodialysis = mdlMembers::IsHemodialysisOutPatient(idNum_.trimmed());
        return *mOpening.hemodialysis;
    };
    return o.hemodialysisDaysAllowance > 0 && hemodialysis() ? o.hemodialysisDaysAllowance : o.daysAllowance;
}

void frmMedComputationACR::recalculate() {
    // the visit's: with a first case rate chosen (a package id, not "1"), the current row's insurer's
    // share is its compensable amount as well, at every run (after an edit the edited row; otherwise
    // wherever the current cell stands)
    const QString firstPackage = packageText(cmbPackageID[0]).trimmed();
    const int row = geCompute->CurrentRow();
    // The limits on row keep the heading row 0 and the total row out. The copy has to come before
    // the computation, which then works with the new compensable amount: with "1,500.00" in column
    // 2 of the current row, column 4 is overwritten with "1,500.00", whatever it held.
    if (mOutPatient && !firstPackage.isEmpty() && firstPackage != QLatin1String("1") && row >= 1 && row < totalRow())
        geCompute->setCellText(row, 4, geCompute->CellText(row, 2));
    GridCells cells(geCompute);
    computation::recalculate(cells, policy(), patientShares());
}

// Chooses an option from code as if the user had clicked it. setChecked alone emits no clicked
// signal, so the handler of the option's group is called here, after the check so that it sees the
// new choice. It runs even if the option was already on.
void frmMedComputationACR::turnOn(QRadioButton* option) {
    option->setChecked(true);
    if (option == optCataract[0] || option == optCataract[1]) optCataract_Click();
    if (option == optOrdinary || option == optIntensive || option == optCatastrophic || option == optD)
        caseTypeOption_Click();
    if (option == optMinor || option == optMedium || option == optMajor) operationSize_Click(option);
}

// ---- closing

void frmMedComputationACR::clearCaseRateCodes() {
    // The codes are held twice, in the text boxes and in the form's values, and both are emptied
    // together so that the screen and the values don't disagree.
    txtIcdCode2->clear();
    txtIcdCode1->clear();
    lblCaseRates[0]->clear();
    lblCaseRates[1]->clear();
    form_.values.caseRates[0].code.clear();
    form_.values.caseRates[1].code.clear();
}

void frmMedComputationACR::cmdCancel_Click() {
    // The log entry needs idNum_ and is written before close() is called. F3 arrives here by
    // clicking the button, whereas Esc calls close() directly and makes no entry.
    modLookup::InsertUserLog(employee(), QStringLiteral("Exit Automatic Computation"), idNum_.trimmed());
    clearCaseRateCodes();
    close();
}

// The Close button, Esc and the window's own close button all end up here, so the question is
// asked in one place. With mCloseConfirmed set, the question is skipped. Ignoring the event is
// what keeps the window open after a No.
void frmMedComputationACR::closeEvent(QCloseEvent* e) {
    if (!mCloseConfirmed &&
        !ui::yesNo(QStringLiteral("Are you sure to exit this window?"), QString(), ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

// Receives the keys that the focused control and the menu's shortcuts have not used. Esc goes
// through close() so that closeEvent still asks its question.
void frmMedComputationACR::keyPressEvent(QKeyEvent* e) {
    // F1, F2 and F4 are the shortcuts of the menu's "Part 3 And 4", "Save" and "Slashing": each runs
    // its command while the command's button is enabled
    const auto run = [e](const std::function<void()>& command) {
        command();
        // The key counts as handled even if its command was disabled and did nothing, so it does
        // not travel on to a parent widget.
        e->accept();
    };
    switch (e->key()) {
        case Qt::Key_Escape:
            close();
            e->accept();
            return;
        case Qt::Key_F1:
            run([this] { mnuPart34_Click(); });
            return;
        case Qt::Key_F2:
            run([this] { mnuSave_Click(); });
            return;
        case Qt::Key_F3:
            run([this] {
                if (cmdCancel->isEnabled()) cmdCancel->click();
            });
            return;
        case Qt::Key_F4:
            run([this] { mnuSlashing_Click(); });
            return;
        default:
            ui::Screen::keyPressEvent(e);
    }
}
