// The all-case-rates claim entry screen: its controls and their layout (the header, the six tabs, the
// command row).
#include "frmEntryACR.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryColumns.h"
#include "EntryForm.h"
#include "EntrySupport.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using ui::kit::button;
using ui::kit::frame;
using ui::kit::label;
using ui::kit::namedLabel;
using ui::kit::rows;
using ui::kit::setOption;

// ---------------------------------------------------------------- controls

namespace {

using Maker = entrysupport::ControlMaker;
using entrysupport::optionLine;

}  // namespace

// Runs in a fixed order. The frame comes first because the builders need its areas, then the
// header and the six tabs, and last the steps that work on finished controls. The control members
// get their values inside the builders, so setReadingOrder, connectHandlers and resetControls must
// not move above them. A new control belongs in a builder, not after these calls.
frmEntryACR::frmEntryACR(QWidget* parent)
    : entryfields::EntryScreen(parent,
                               {QStringLiteral("Are you sure to close this form?"), QStringLiteral("Medicare")}) {
    QWidget *top = nullptr, *bottom = nullptr;
    // Hands back the three areas through its arguments: top and bottom start as null and are
    // needed just for buildOutside, while stMed is a member because the tab builders parent their
    // pages to it. Nothing that touches stMed may run before this call.
    entrysupport::entryScreenFrame(this, QStringLiteral("frmEntryACR"), top, stMed, bottom);

    buildOutside(top, bottom);
    // Each tab builder appends its page with addTab, so the order of these calls is the tab index:
    // Member is 0, Diagnosis 1, Charges 2, Doctors 3, Special Consideration 4 and Consent 5. The
    // captions carry the matching numbers 1 to 6 as their mnemonics, so swapping two calls also
    // means renumbering the captions.
    buildMemberTab();
    buildDiagnosisTab();
    buildChargesTab();
    buildDoctorsTab();
    buildSpecialTab();
    buildConsentTab();
    setReadingOrder();
    connectHandlers();
    resetControls();
    entry::limitColumns(this);
}

// Fills the two areas around the tabs. The patient frame and the case-rate column go side by side
// in top; the status text, print options, pay options and command buttons go in a row in bottom.
// The waiting frame belongs to neither and is parented to the form.
void frmEntryACR::buildOutside(QWidget* top, QWidget* bottom) {
    // Every builder makes its own short-lived Maker over the same four form members. Texts,
    // checks, options and dates are made through it, while combo boxes, grids, plain buttons and
    // the footer editor are created directly. A new control of the first kinds should be made
    // through m like its neighbours.
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    fraPatInfo = frame(top, QStringLiteral("fraPatInfo"), QStringLiteral("Patient Information"));
    // The stretch of 1 gives the patient frame the spare width; Frame12 is added further down
    // without a stretch.
    topLayout->addWidget(fraPatInfo, 1);
    // The index is the field's identity and not its place on the screen. Last, first and middle
    // name are 2, 8 and 9, and the patient PIN is 10 although it stands in the first row.
    // Renumbering to match the screen would change the object names too.
    for (int i = 0; i < 11; ++i) txtPatInfo[i] = m.text(fraPatInfo, QStringLiteral("txtPatInfo%1").arg(i));
    cmdFindZip = button(fraPatInfo, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    UpDownAge = entrysupport::ageArrows(fraPatInfo, UpDownAgeUp, UpDownAgeDown);
    dtpAdm = m.date(fraPatInfo, QStringLiteral("dtpAdm"));
    // The times of admission and discharge are made by the same date maker as the dates, with a
    // time format, so date and time of one event are two separate controls.
    dpAdmTime = m.date(fraPatInfo, QStringLiteral("dpAdmTime"), "HH:mm:ss");
    dtpDcr = m.date(fraPatInfo, QStringLiteral("dtpDcr"));
    dpDcrTime = m.date(fraPatInfo, QStringLiteral("dpDcrTime"), "HH:mm:ss");
    dpbdate5 = m.date(fraPatInfo, QStringLiteral("dpbdate5"));
    Frame3 = entrysupport::daysFrame(m, fraPatInfo, QStringLiteral("   Conf."), txtDays, lblPatInfo14);
    cmbType = new QComboBox(fraPatInfo);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // The box is editable, and Qt would by default add typed text to the list on Enter. NoInsert
    // keeps the list as it was loaded while still letting the user type.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    fraSex = frame(fraPatInfo, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    // The options are made as a numbered pair in a local array and then kept as two named members.
    // The array order follows the captions, so index 0 is Male and 1 is Female. The names set
    // below replace whatever numbered names the pair received. The PTB options and the PBEF
    // options on the member tab follow the same pattern.
    std::array<QRadioButton*, 2> sex{};
    m.numberedOptions(sex, fraSex, QStringLiteral("optPatSex"), {QStringLiteral("Male"), QStringLiteral("Female")});
    optPatMale = sex[0];
    optPatFemale = sex[1];
    optPatMale->setObjectName(QStringLiteral("optPatMale"));
    optPatFemale->setObjectName(QStringLiteral("optPatFemale"));
    optionLine(fraSex, sex);
    fraCondition =
        m.optionFrame(optCondition, fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("Condition"),
                      QStringLiteral("optCondition"), {QStringLiteral("Discharged"), QStringLiteral("Expired")});
    fraCase = m.optionFrame(optCase, fraPatInfo, QStringLiteral("fraCase"), QStringLiteral("Cas&e"),
                            QStringLiteral("optCase"),
                            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // the PTB frame places its options itself: without the cash-medicines box they move up
    fraPTB = frame(fraPatInfo, QStringLiteral("fraPTB"), QStringLiteral("&PTB"));
    // No layout is put on this frame, so its children add nothing to its size and the row below
    // could squeeze it. The minimum holds the room: a twip is 1/1440 inch, so 2200 by 900 twips is
    // about 1.53 by 0.63 inch.
    fraPTB->setMinimumSize(twips::toPixels(2200), twips::toPixels(900));
    std::array<QRadioButton*, 2> ptb{};
    m.numberedOptions(ptb, fraPTB, QStringLiteral("optPTB"), {QStringLiteral("Yes"), QStringLiteral("No")});
    optPTBYes = ptb[0];
    optPTBNo = ptb[1];
    optPTBYes->setObjectName(QStringLiteral("optPTBYes"));
    optPTBNo->setObjectName(QStringLiteral("optPTBNo"));
    chkCashMeds = m.check(fraPTB, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));

    // three fields to a row, read row by row; each caption is its field's buddy (its mnemonic focuses
    // the field); the option frames and the days have a row of their own below
    auto* pat = new QGridLayout(fraPatInfo);
    // The zip code and the age are shown with helpers beside them, so each gets a small layout as
    // its cell. txtPatInfo[6] has no caption or entry of its own in the table below and reaches
    // the grid just through the zip cell.
    QHBoxLayout* zipCell = entrysupport::zipCell(txtPatInfo[5], cmdFindZip, txtPatInfo[6]);
    QHBoxLayout* ageCell = entrysupport::ageCell(txtPatInfo[7], UpDownAge);
    // Each entry gives a caption, the field it belongs to and, where set, a layout that stands in
    // the cell in place of the bare field. With three entries to a row and two grid columns to an
    // entry, the empty fifteenth entry fills the last place of row 4, which makes the discharge
    // date start row 5. That leaves columns 4 and 5 of rows 4 and 5 free for Frame3. Adding or
    // removing an entry shifts every later one and can run a field under that frame.
    entrysupport::captionedFields(pat, fraPatInfo,
                                  {
                                      {"&Admission No.", txtPatInfo[0], nullptr},
                                      {"Hospital No.", txtPatInfo[1], nullptr},
                                      {"Patient PIN", txtPatInfo[10], nullptr},
                                      {"Last Name", txtPatInfo[2], nullptr},
                                      {"First Name", txtPatInfo[8], nullptr},
                                      {"Middle Name", txtPatInfo[9], nullptr},
                                      {"Street", txtPatInfo[3], nullptr},
                                      {"Barangay", txtPatInfo[4], nullptr},
                                      {"Zip Code", txtPatInfo[5], zipCell},
                                      {"Birthdate", dpbdate5, nullptr},
                                      {"Age", txtPatInfo[7], ageCell},
                                      {"T&ype", cmbType, nullptr},
                                      {"Date Admi&tted", dtpAdm, nullptr},
                                      {"T&ime Admitted", dpAdmTime, nullptr},
                                      {nullptr, nullptr, nullptr},
                                      {"Date &Discharged", dtpDcr, nullptr},
                                      {"Tim&e Discharged", dpDcrTime, nullptr},
                                  });
    // the days beside the admission and discharge they count
    pat->addWidget(Frame3, 4, 4, 2, 2);
    // Row 6 is the first one after the field rows 0 to 5, and the span of 6 covers the three
    // caption and field pairs. If the table above grows by a row, this number must grow with it.
    pat->addLayout(entrysupport::sideBySide({fraSex, fraCondition, fraCase, fraPTB}), 6, 0, 1, 6);

    // package and command area
    Frame12 = frame(top, QStringLiteral("Frame12"), QString());
    topLayout->addWidget(Frame12);
    auto* cmd = new QVBoxLayout(Frame12);
    // the two case-rate lists show the same table: one model of its codes, one of its names
    packageIdList_ = new QStringListModel(this);
    // Both models are owned by the form and not by a combo box, so they live as long as the form
    // does. Filling a model once updates both boxes that show it, while each box keeps its own
    // current row, so the first and second case rate can still differ.
    packageNameList_ = new QStringListModel(this);
    // One pass per case rate: 0 is the first and 1 the second. Each pass makes four boxes, of
    // which just cmbpackage goes into the layout. The other three are children of Frame12 that are
    // hidden at once; an explicitly hidden child stays hidden when its parent is shown, so they
    // hold values without taking room.
    for (int i = 0; i < 2; ++i) {
        cmbpackage[i] = new QComboBox(Frame12);
        cmbpackage[i]->setObjectName(QStringLiteral("cmbpackage%1").arg(i));
        cmbpackage[i]->setMinimumWidth(twips::toPixels(3000));
        // the list holds the whole case-rate table: its width is the box's own, not the longest name's
        cmbpackage[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cmbpackage[i]->setModel(packageNameList_);
        cmbPackageID[i] = new QComboBox(Frame12);
        cmbPackageID[i]->setObjectName(QStringLiteral("cmbPackageID%1").arg(i));
        cmbPackageID[i]->setModel(packageIdList_);
        cmbPackageID[i]->hide();
        cmbTotalPF[i] = new QComboBox(Frame12);
        cmbTotalPF[i]->setObjectName(QStringLiteral("cmbTotalPF%1").arg(i));
        cmbTotalPF[i]->setEditable(true);
        cmbTotalPF[i]->hide();
        cmbTotalMedicare[i] = new QComboBox(Frame12);
        cmbTotalMedicare[i]->setObjectName(QStringLiteral("cmbTotalMedicare%1").arg(i));
        cmbTotalMedicare[i]->setEditable(true);
        cmbTotalMedicare[i]->hide();
        cmd->addWidget(new QLabel(i == 0 ? QStringLiteral("1st Case Rate") : QStringLiteral("2nd Case Rate"), Frame12));
        cmd->addWidget(cmbpackage[i]);
    }
    chkFiled = m.check(Frame12, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));
    chkrefile = m.check(Frame12, QStringLiteral("chkrefile"), QStringLiteral("Tag Refiled"));
    lblTrackingNumber = label(Frame12, QStringLiteral("Tracking Number"), QStringLiteral("lblTrackingNumber"));
    // The five command buttons are created under Frame12 but never added to its layout. Adding
    // them to the bottom row further down makes Qt move them to bottom as their new parent, so
    // hiding or disabling Frame12 does not affect them.
    cmdSave = button(Frame12, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = button(Frame12, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdChkMDR = button(Frame12, QStringLiteral("cmdChkMDR"), QStringLiteral("E-Claims"));
    cmdCharges = button(Frame12, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCancel = button(Frame12, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    // the commands stand below the tabs (see there), always in sight
    for (QWidget* w :
         {static_cast<QWidget*>(chkFiled), static_cast<QWidget*>(chkrefile), static_cast<QWidget*>(lblTrackingNumber)})
        cmd->addWidget(w);
    // The stretch takes the spare height under the controls, which keeps them together at the top
    // of the column.
    cmd->addStretch();
    chkMaternity = m.check(Frame12, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    // The maternity box is slipped in ahead of chkFiled by position. Two labels and two combo
    // boxes take places 0 to 3, so chkFiled is found at 4, the new box goes there and chkFiled
    // moves to 5. chkFiled must already be in the layout: otherwise indexOf gives -1 and the box
    // would land at the end, after the stretch.
    cmd->insertWidget(cmd->indexOf(chkFiled), chkMaternity);
    txtPF = m.text(Frame12, QStringLiteral("txtPF"));  // the professional fee the online check adds; never filled
    txtPF->hide();

    // below the tabs: status, print options, the client frame, the waiting frame
    auto* low = new QHBoxLayout(bottom);
    low->setContentsMargins(0, 0, 0, 0);
    lblStatus = label(bottom, QString(), QStringLiteral("lblStatus"));
    // The status text has the one stretch in this row, so it takes the spare width and pushes the
    // frames and buttons to the right.
    low->addWidget(lblStatus, 1);
    fraPrint = frame(bottom, QStringLiteral("fraPrint"), QStringLiteral("Print Option"));
    chkprintTrackingNumberForm2 =
        m.check(fraPrint, QStringLiteral("chkprintTrackingNumberForm2"), QStringLiteral("w/ Tracking Number"));
    m.numberedOptions(OptPrint, fraPrint, QStringLiteral("OptPrint"),
                      {QStringLiteral("Pre-printed"), QStringLiteral("Printed")});
    m.numberedOptions(optHemo, fraPrint, QStringLiteral("optHemo"),
                      {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")});
    chkHideDoctor = m.check(fraPrint, QStringLiteral("chkHideDoctor"), QStringLiteral("Hide Doctor"));
    cmdPrint = button(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = button(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    {
        auto* h = new QHBoxLayout(fraPrint);
        // The print mode and the #1 to #3 variant are two separate choices inside one frame. Each
        // gets a plain widget to hold its line, so that the row layout can place a whole set as
        // one item.
        auto* mode = new QWidget(fraPrint);
        optionLine(mode, OptPrint);
        auto* variant = new QWidget(fraPrint);
        optionLine(variant, optHemo);
        // The casts are needed because the list mixes widget, check box and button pointers, and a
        // braced list in a range-for must have one element type. The order of this list is the
        // order on the screen, not the order of creation above.
        for (QWidget* w :
             {mode, variant, static_cast<QWidget*>(chkHideDoctor), static_cast<QWidget*>(chkprintTrackingNumberForm2),
              static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(Command3)})
            h->addWidget(w);
    }
    low->addWidget(fraPrint);
    // The two RAVO frames stand in different places: index 0 here below the tabs, index 1 on the
    // member tab. Code that shows or hides the pair must go through both elements.
    RAVO[0] = frame(bottom, QStringLiteral("RAVO0"), QString());
    m.numberedOptions(optRAVOPay, RAVO[0], QStringLiteral("optRAVOPay"),
                      {QStringLiteral("PAY"), QStringLiteral("SERVICE")});
    optionLine(RAVO[0], optRAVOPay);
    low->addWidget(RAVO[0]);
    // No casts are needed here as the pointers share one type. Adding them to this layout is what
    // takes the buttons out of Frame12 and places them below the tabs, from Save on the left to
    // Close on the right.
    for (QWidget* w : {cmdSave, cmdPrintClaim, cmdChkMDR, cmdCharges, cmdCancel}) low->addWidget(w);
    // This frame is a child of the form and in no layout, so it can lie over the other controls
    // without shifting them. Its place must therefore be set by hand.
    fraWait = frame(this, QStringLiteral("fraWait"), QString());
    {
        auto* h = new QHBoxLayout(fraWait);
        h->addWidget(label(fraWait, QStringLiteral("Please Wait... Connecting to internet database.")));
    }
    // The position is counted from the form's top left corner: 2730 by 2940 twips is about 1.9
    // inches across and 2.04 inches down. It does not follow when the form is resized.
    fraWait->move(twips::toPixels(2730), twips::toPixels(2940));
}

// Lays the page out as a grid of two columns and five rows. The member frame takes rows 0 and 1 on
// the left, beside the employer and PBEF frames; below it each row pairs two frames. A new frame
// needs a free cell, or it will be drawn over another one.
void frmEntryACR::buildMemberTab() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    frmMain[0] = new QWidget(stMed);
    frmMain[0]->setObjectName(QStringLiteral("frmMain0"));
    // The tab receives what ui::scrolled returns for the page. Code that needs the page itself
    // should use frmMain[0] rather than ask stMed for its widget.
    stMed->addTab(ui::scrolled(frmMain[0]), QStringLiteral("&1. Member"));
    auto* grid = new QGridLayout(frmMain[0]);

    fraMember = frame(frmMain[0], QStringLiteral("fraMember"), QStringLiteral("&Member Information"));
    txtMemNumber = m.text(fraMember, QStringLiteral("txtMemNumber"), 20);
    // Fields 5 and 6 belong to the employer frame, which does not exist yet, so they are made
    // without a parent and adopted further down. Until then nothing owns them, and showing one
    // would open it as a window of its own. Field 3, the zip code, is limited to 4 characters and
    // the others to 60; field 6 is widened later.
    for (int i = 0; i < 9; ++i)
        txtMember[i] =
            m.text(i == 5 || i == 6 ? nullptr : fraMember, QStringLiteral("txtMember%1").arg(i), i == 3 ? 4 : 60);
    txtBday = m.text(fraMember, QStringLiteral("txtBday"));
    // Hidden at once and left out of the rows below, so the user sees and edits the birthdate
    // through dtpBday.
    txtBday->hide();
    dtpBday = m.date(fraMember, QStringLiteral("dtpBday"));
    cmdMemberList = button(fraMember, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
    cmdMemFindZip = button(fraMember, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
    fraMemberSex = m.optionFrame(optPat, fraMember, QStringLiteral("fraMemberSex"), QStringLiteral("Sex"),
                                 QStringLiteral("optPat"), {QStringLiteral("Male"), QStringLiteral("Female")});
    fraRelationship = frame(fraMember, QStringLiteral("fraRelationship"), QStringLiteral("Relationship"));
    m.numberedOptions(
        optRel, fraRelationship, QStringLiteral("optRel"),
        {QStringLiteral("Self"), QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent")});
    optionLine(fraRelationship, optRel);
    // The closing 2 sets two entries to a line: number and list button, last and first name,
    // middle name and street, and so on, with the relationship frame alone on the last line. An
    // entry put in the middle moves all later ones by one place and separates pairs such as the
    // zip code's button and txtMember[4].
    rows(fraMember,
         {{QStringLiteral("Philhealth #"), txtMemNumber},
          {QString(), cmdMemberList},
          {QStringLiteral("Last Name"), txtMember[0]},
          {QStringLiteral("First Name"), txtMember[7]},
          {QStringLiteral("Middle Name"), txtMember[8]},
          {QStringLiteral("Street"), txtMember[1]},
          {QStringLiteral("Barangay"), txtMember[2]},
          {QStringLiteral("ZipCode"), txtMember[3]},
          {QString(), cmdMemFindZip},
          {QString(), txtMember[4]},
          {QStringLiteral("Birthdate"), dtpBday},
          {QString(), fraMemberSex},
          {QString(), fraRelationship}},
         2);
    // The text repeats the caption given to rows() just above, so the two must be changed
    // together. The same holds for the other namedLabel calls on this page.
    lblMemNum = namedLabel(fraMember, QStringLiteral("Philhealth #"), QStringLiteral("lblMemNum"));
    grid->addWidget(fraMember, 0, 0, 2, 1);

    fraEmployer = frame(frmMain[0], QStringLiteral("fraEmployer"), QStringLiteral("Employer"));
    txtEmplrNumber = m.text(fraEmployer, QStringLiteral("txtEmplrNumber"), 20);
    // The two fields made without a parent are adopted here, which gives them an owner and makes
    // them show with the employer frame. This has to come before anything could show them.
    txtMember[5]->setParent(fraEmployer);
    txtMember[6]->setParent(fraEmployer);
    // Replaces the limit of 60 characters set in the loop above, as this field holds the
    // employer's address.
    txtMember[6]->setMaxLength(100);
    cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
    rows(fraEmployer, {{QStringLiteral("Employer #"), txtEmplrNumber},
                       {QString(), cmdEmployerList},
                       {QStringLiteral("Employer"), txtMember[5]},
                       {QStringLiteral("Address"), txtMember[6]}});
    grid->addWidget(fraEmployer, 0, 1);

    FramePBEF =
        frame(frmMain[0], QStringLiteral("FramePBEF"), QStringLiteral("PBEF(Philhealth Benefit Eligibility Form)"));
    // Index 0 is Yes, 1 is No and 2 is None, in the order of the captions.
    std::array<QRadioButton*, 3> pbef{};
    m.numberedOptions(pbef, FramePBEF, QStringLiteral("OptPBEF"),
                      {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("None")});
    OptYes = pbef[0];
    OptNo = pbef[1];
    OptNone = pbef[2];
    OptYes->setObjectName(QStringLiteral("OptYes"));
    OptNo->setObjectName(QStringLiteral("OptNo"));
    OptNone->setObjectName(QStringLiteral("OptNone"));
    optionLine(FramePBEF, pbef);
    grid->addWidget(FramePBEF, 1, 1);

    Frame13 = frame(frmMain[0], QStringLiteral("Frame13"),
                    QStringLiteral("Was patient referred by another Health Care Institution (HCI)?"));
    // The YES and NO options live in a plain widget so that rows() can take the pair as a single
    // field above the two text fields.
    auto* refOptions = new QWidget(Frame13);
    m.numberedOptions(optReferred, refOptions, QStringLiteral("optReferred"),
                      {QStringLiteral("YES"), QStringLiteral("NO")});
    optionLine(refOptions, optReferred);
    txtReferredHCIName = m.text(Frame13, QStringLiteral("txtReferredHCIName"));
    txtReferredIHCPAccreCode = m.text(Frame13, QStringLiteral("txtReferredIHCPAccreCode"));
    rows(Frame13, {{QString(), refOptions},
                   {QStringLiteral(" HCI Name/Address:"), txtReferredHCIName},
                   {QStringLiteral("ReferredIHCPAccreCode:"), txtReferredIHCPAccreCode}});
    Label31 = namedLabel(Frame13, QStringLiteral("ReferredIHCPAccreCode:"), QStringLiteral("Label31"));
    grid->addWidget(Frame13, 2, 0);

    Frame14[0] = frame(frmMain[0], QStringLiteral("Frame14_0"), QStringLiteral("Patient Disposition"));
    auto* disp = new QWidget(Frame14[0]);
    // An option's index is its place in this list of captions, so 0 is Improved, 4 is Expired and
    // 5 is Transferred/Referred. Moving a caption changes what an index means to code that reads
    // optDisposition; the look can be changed in the grid below instead.
    m.numberedOptions(optDisposition, disp, QStringLiteral("optDisposition"),
                      {QStringLiteral("Improved"), QStringLiteral("Recovered"),
                       QStringLiteral("Home/Discharged Against Medical Advise"), QStringLiteral("Absconded"),
                       QStringLiteral("Expired"), QStringLiteral("Transferred/Referred")});
    {
        // two across, the long "Home/Discharged Against Medical Advise" on a row of its own: no option
        // runs under the next
        auto* g = new QGridLayout(disp);
        g->addWidget(optDisposition[0], 0, 0);
        g->addWidget(optDisposition[1], 0, 1);
        // The span of two columns gives the long caption the full width of row 1, which is why the
        // options after it start again at row 2.
        g->addWidget(optDisposition[2], 1, 0, 1, 2);
        g->addWidget(optDisposition[3], 2, 0);
        g->addWidget(optDisposition[4], 2, 1);
        g->addWidget(optDisposition[5], 3, 0);
    }
    txtReferringHCI = m.text(Frame14[0], QStringLiteral("txtReferringHCI"));
    txtReferringHCIAddress = m.text(Frame14[0], QStringLiteral("txtReferringHCIAddress"));
    txtReferralReason = m.text(Frame14[0], QStringLiteral("txtReferralReason"));
    rows(Frame14[0], {{QString(), disp},
                      {QStringLiteral("Name of Referral HCI : "), txtReferringHCI},
                      {QStringLiteral("Address : "), txtReferringHCIAddress},
                      {QStringLiteral("Reason/s for Referral : "), txtReferralReason}});
    // These texts match the captions given to rows() above character for character, including the
    // blank after each colon. The indices 4, 9 and 10 are the numbers used in the object names.
    lblMember[4] = namedLabel(Frame14[0], QStringLiteral("Name of Referral HCI : "), QStringLiteral("lblMember4"));
    lblMember[9] = namedLabel(Frame14[0], QStringLiteral("Address : "), QStringLiteral("lblMember9"));
    lblMember[10] = namedLabel(Frame14[0], QStringLiteral("Reason/s for Referral : "), QStringLiteral("lblMember10"));
    grid->addWidget(Frame14[0], 2, 1);

    // Shares an array with the disposition frame but is unrelated to it: Frame14[0] holds the
    // patient's disposition and Frame14[1] the accommodation.
    Frame14[1] = m.optionFrame(optAccomodation, frmMain[0], QStringLiteral("Frame14_1"),
                               QStringLiteral("Type of Accommodation"), QStringLiteral("optAccomodation"),
                               {QStringLiteral("Private"), QStringLiteral("Non-Private Charity/Service) ")});
    grid->addWidget(Frame14[1], 3, 0);

    fraTrans =
        m.optionFrame(optOptions, frmMain[0], QStringLiteral("fraTrans"), QStringLiteral("SSS -Transmittal Category"),
                      QStringLiteral("optOptions"),
                      {QStringLiteral("Employed"), QStringLiteral("Pensioner"), QStringLiteral("Self Employed")});
    grid->addWidget(fraTrans, 3, 1);

    Frame1 = frame(frmMain[0], QStringLiteral("Frame1"), QStringLiteral("Update Admitting Medicare Type"));
    txtMedCode = m.text(Frame1, QStringLiteral("txtMedCode"));
    txtMedDescription = m.text(Frame1, QStringLiteral("txtMedDescription"));
    cmdHelp = button(Frame1, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    cmdUpdateMedicare = button(Frame1, QStringLiteral("cmdUpdateMedicare"), QStringLiteral("Update"));
    // Two entries to a line again: the code with its help button, then the description with the
    // Update button. Neither field has a caption.
    rows(
        Frame1,
        {{QString(), txtMedCode}, {QString(), cmdHelp}, {QString(), txtMedDescription}, {QString(), cmdUpdateMedicare}},
        2);
    grid->addWidget(Frame1, 4, 0);

    RAVO[1] = frame(frmMain[0], QStringLiteral("RAVO1"), QString());
    m.numberedOptions(optRAVOPayTo, RAVO[1], QStringLiteral("optRAVOPayTo"),
                      {QStringLiteral("Pay to the Chief"), QStringLiteral("Pay to the Doctor")});
    optionLine(RAVO[1], optRAVOPayTo);
    grid->addWidget(RAVO[1], 4, 1);
}

// Stacks the admission diagnosis, the diagnosis grid with its two search buttons, and the
// case-rate codes from top to bottom.
void frmEntryACR::buildDiagnosisTab() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    frmMain[1] = new QWidget(stMed);
    frmMain[1]->setObjectName(QStringLiteral("frmMain1"));
    stMed->addTab(ui::scrolled(frmMain[1]), QStringLiteral("&2. Diagnosis"));
    auto* v = new QVBoxLayout(frmMain[1]);
    auto* adm = frame(frmMain[1], QStringLiteral("fraAdmDx"), QStringLiteral("&Admission Diagnosis"));
    txtAdmDx = m.text(adm, QStringLiteral("txtAdmDx"));
    rows(adm, {{QString(), txtAdmDx}});
    v->addWidget(adm);
    auto* dx = frame(frmMain[1], QStringLiteral("fraDx0"), QStringLiteral("&Diagnosis"));
    fraDx[0] = dx;
    geDx = new GridEntry(dx);
    geDx->setObjectName(QStringLiteral("geDx"));
    // About 2.08 inches (3000 twips), which keeps several lines of the grid in sight when the
    // window is low.
    geDx->setMinimumHeight(twips::toPixels(3000));
    cmdICDSearch = button(dx, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search Diagnosis"));
    cmdMedDiag = button(dx, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
    {
        // The grid entry spans all three columns, while the buttons take columns 1 and 2 of the
        // next row and leave column 0 empty.
        auto* g = new QGridLayout(dx);
        g->addWidget(geDx, 0, 0, 1, 3);
        g->addWidget(cmdICDSearch, 1, 1);
        g->addWidget(cmdMedDiag, 1, 2);
    }
    // The stretch makes the diagnosis frame take the page's spare height, so a taller window shows
    // more of the grid.
    v->addWidget(dx, 1);
    auto* second = frame(frmMain[1], QStringLiteral("fraDiagnosis2"), QStringLiteral("&2nd Case Rate Diagnosis"));
    geDx2 = new GridEntry(second);
    geDx2->setObjectName(QStringLiteral("geDx2"));
    rows(second, {{QString(), geDx2}});
    // The second diagnosis frame is hidden and never added to the page's layout, so it takes no
    // room. geDx2 is still a real object that other methods can reach; showing the frame would
    // also need a place for it in v.
    second->hide();
    auto* codes = frame(frmMain[1], QStringLiteral("fraCaseRates"), QString());
    txtICDFirst = m.text(codes, QStringLiteral("txtICDFirst"));
    txtICDFirstAdd = m.text(codes, QStringLiteral("txtICDFirstAdd"));
    txtICDSecond = m.text(codes, QStringLiteral("txtICDSecond"));
    txtICDSeconAdd = m.text(codes, QStringLiteral("txtICDSeconAdd"));
    txtIllnessCode = m.text(codes, QStringLiteral("txtIllnessCode"));
    txtRVS = m.text(codes, QStringLiteral("txtRVS"));
    // Each case-rate code stands beside its add-on code, and the illness code beside the relative
    // value, because the entries are set two to a line.
    rows(codes,
         {{QStringLiteral("First Case Rate :"), txtICDFirst},
          {QStringLiteral("Add-on"), txtICDFirstAdd},
          {QStringLiteral("Second Case Rate : "), txtICDSecond},
          {QStringLiteral("Add-on"), txtICDSeconAdd},
          {QStringLiteral("Illness Code"), txtIllnessCode},
          {QStringLiteral("Relative Values Scale"), txtRVS}},
         2);
    v->addWidget(codes);
}

void frmEntryACR::buildChargesTab() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    frmMain[2] = new QWidget(stMed);
    frmMain[2]->setObjectName(QStringLiteral("frmMain2"));
    stMed->addTab(ui::scrolled(frmMain[2]), QStringLiteral("&3. Charges"));
    auto* v = new QVBoxLayout(frmMain[2]);
    geCharges = new GridEntry(frmMain[2]);
    geCharges->setObjectName(QStringLiteral("geCharges"));
    // The size is fixed at 13200 by 2400 twips, about 9.17 by 1.67 inches, so this grid does not
    // grow or shrink with the window.
    geCharges->setFixedSize(twips::toPixels(13200), twips::toPixels(2400));
    v->addWidget(geCharges);
    Frame16 = frame(frmMain[2], QStringLiteral("Frame16"),
                    QStringLiteral("Purchases/Expenses NOT included in the Health Care Institution Charges "));
    txtTotalDrugs = m.text(Frame16, QStringLiteral("txtTotalDrugs"));
    txtTotalLab = m.text(Frame16, QStringLiteral("txtTotalLab"));
    rows(Frame16,
         {{QStringLiteral("Total cost of purchase/s for drugs/medicines and/or medical supplies."), txtTotalDrugs},
          {QStringLiteral("Total cost of diagnostic/laboratory examinations paid for."), txtTotalLab}});
    v->addWidget(Frame16);
    Frame19 = frame(frmMain[2], QStringLiteral("Frame19"), QStringLiteral("Paid by:"));
    // The loop below reads exactly three captions by index, so the list must keep three entries in
    // step with optPaidBy: 0 is the member or patient, 1 the HMO, 2 the others. The doctors tab
    // has its own copy of the list, and a change of wording has to be made in both.
    const QStringList payers = {QStringLiteral("Member/Patient"), QStringLiteral("HMO"),
                                QStringLiteral("(Others i.e., PCSO, Promissory note, etc.")};
    {
        auto* h = new QHBoxLayout(Frame19);
        // Made with check() and not numberedOptions(), so these are check boxes and this method
        // forms no option group of them. The assignment inside the call keeps the pointer in the
        // member and places the box in one step.
        for (int i = 0; i < 3; ++i)
            h->addWidget(optPaidBy[i] = m.check(Frame19, QStringLiteral("optPaidBy%1").arg(i), payers[i]));
    }
    v->addWidget(Frame19);
    txtFooter = new QPlainTextEdit(frmMain[2]);
    txtFooter->setObjectName(QStringLiteral("txtFooter"));
    // A plain text editor would normally take Tab as a character. This lets Tab move on to the
    // next control, as in the single-line fields.
    txtFooter->setTabChangesFocus(true);
    v->addWidget(new QLabel(QStringLiteral("Footer Remarks"), frmMain[2]));
    v->addWidget(txtFooter);
}

void frmEntryACR::buildDoctorsTab() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    frmMain[3] = new QWidget(stMed);
    frmMain[3]->setObjectName(QStringLiteral("frmMain3"));
    stMed->addTab(ui::scrolled(frmMain[3]), QStringLiteral("&4. Doctors"));
    auto* v = new QVBoxLayout(frmMain[3]);
    // the fixed grid lies inside the specialization grid's area, beneath it; both stay visible
    fraDoctors = frame(frmMain[3], QStringLiteral("fraDoctors"),
                       QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
    // The children of this frame are placed by hand, not by a layout, so the frame must be told
    // how much room they need. The upper grid ends at 120 + 13680 = 13800 twips, and 120 more
    // gives the same margin on the right: 13920. In height the grid ends at 240 + 3465 = 3705, the
    // buttons start at 3800, and 4300 leaves 500 for them.
    fraDoctors->setMinimumSize(twips::toPixels(13920), twips::toPixels(4300));
    geDoctorsNew = new GridEntry(fraDoctors);
    geDoctorsNew->setObjectName(QStringLiteral("geDoctorsNew"));
    geDoctorsNew->setGeometry(twips::toPixels(120), twips::toPixels(240), twips::toPixels(13680),
                              twips::toPixels(3465));
    cmdAddDoc = button(fraDoctors, QStringLiteral("cmdAddDoc"), QStringLiteral("Add Doctor"));
    cmdDelete = button(fraDoctors, QStringLiteral("cmdDelete"), QStringLiteral("Remove Doctor"));
    cmdMD = button(fraDoctors, QStringLiteral("cmdMD"), QStringLiteral("Doctor's Specialization "));
    // The three buttons stand in a line below the grid, 1680 twips apart. Making the upper grid
    // taller means moving all three and raising the frame's minimum height as well.
    cmdAddDoc->move(twips::toPixels(120), twips::toPixels(3800));
    cmdDelete->move(twips::toPixels(1800), twips::toPixels(3800));
    cmdMD->move(twips::toPixels(3480), twips::toPixels(3800));
    geDoctors = new GridEntry(fraDoctors);
    geDoctors->setObjectName(QStringLiteral("geDoctors"));
    // This area runs from 4080 to 10725 twips across and from 600 to 3315 down, which lies wholly
    // inside the upper grid's 120 to 13800 and 240 to 3705. It is created after geDoctorsNew and
    // would by Qt's rule be drawn above it, so the stacking call that follows is needed. That call
    // works because both grids have the same parent.
    geDoctors->setGeometry(twips::toPixels(4080), twips::toPixels(600), twips::toPixels(6645), twips::toPixels(2715));
    // the fixed grid lies under the specialization grid; the doctors tab still hands it the focus
    geDoctors->stackUnder(geDoctorsNew);
    // The frame takes the page's spare height, but the grids and buttons inside keep their place
    // and size, since no layout moves them.
    v->addWidget(fraDoctors, 1);
    Frame20 = frame(frmMain[3], QStringLiteral("Frame20"), QStringLiteral("Paid by:"));
    const QStringList payers = {QStringLiteral("Member/Patient"), QStringLiteral("HMO"),
                                QStringLiteral("(Others i.e., PCSO, Promissory note, etc.")};
    auto* h = new QHBoxLayout(Frame20);
    // Indexed like optPaidBy on the charges tab, but a separate set: these boxes tell who paid the
    // doctors' fees.
    for (int i = 0; i < 3; ++i)
        h->addWidget(optDocPaidBy[i] = m.check(Frame20, QStringLiteral("optDocPaidBy%1").arg(i), payers[i]));
    v->addWidget(Frame20);
    // Created without an owner; addLayout below hands it to the page's layout. The closing stretch
    // keeps both buttons at the left.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        Command1 = button(frmMain[3], QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures")));
    buttons->addWidget(cmdServicesEntry =
                           button(frmMain[3], QStringLiteral("cmdServicesEntry"), QStringLiteral("Services")));
    buttons->addStretch();
    v->addLayout(buttons);
}

// Lays the page out as a grid of two columns. On the left, Frame5 takes rows 0 to 2, the
// laboratory number row 3 and newborn care rows 4 and 5; on the right, six smaller frames take one
// row each. Several frames are kept just in local variables: the tab owns them, and other methods
// reach their fields through the members.
void frmEntryACR::buildSpecialTab() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* tab = new QWidget(stMed);
    tab->setObjectName(QStringLiteral("tabSpecial"));
    stMed->addTab(ui::scrolled(tab), QStringLiteral("&5. Special Consideration"));
    auto* grid = new QGridLayout(tab);

    Frame5 = frame(tab, QStringLiteral("Frame5"),
                   QStringLiteral(" For the ff. repetitive procedures, Check box that applies and enumerate the "
                                  "procedure/session dates [mm-dd-yyyy]"));
    // The position in this list ties caption, check box and date field together: at index 4, Blood
    // Transfusion labels chkProcedure[4], and its session dates go in txtProcedures[4]. The loop
    // reads nine entries, so the list must not become shorter, and new wording must keep its
    // place.
    const QStringList procedures = {QStringLiteral("Hemodialysis"),         QStringLiteral("Peritoneal Dialysis"),
                                    QStringLiteral("Radiotherapy (LINAC)"), QStringLiteral("Radiotherapy (COBALT)"),
                                    QStringLiteral("Blood Transfusion"),    QStringLiteral("Brachytherapy"),
                                    QStringLiteral("Chemotheraphy"),        QStringLiteral("Simple Debridement"),
                                    QStringLiteral("Radiotherapy (IMRT)")};
    {
        auto* g = new QGridLayout(Frame5);
        for (int i = 0; i < 9; ++i) {
            chkProcedure[i] = m.check(Frame5, QStringLiteral("chkProcedure%1").arg(i), procedures[i]);
            txtProcedures[i] = m.text(Frame5, QStringLiteral("txtProcedures%1").arg(i));
            g->addWidget(chkProcedure[i], i, 0);
            g->addWidget(txtProcedures[i], i, 1);
        }
    }
    grid->addWidget(Frame5, 0, 0, 3, 1);

    auto* frame11 = frame(tab, QStringLiteral("Frame11"), QStringLiteral("Out-patient HIV/AIDS"));
    txtLaboratoryNumber = m.text(frame11, QStringLiteral("txtLaboratoryNumber"));
    rows(frame11, {{QStringLiteral("Laboratory No. :"), txtLaboratoryNumber}});
    grid->addWidget(frame11, 3, 0);

    auto* frame10 =
        frame(tab, QStringLiteral("Frame10"), QStringLiteral("For Essential Newborn Care, (Check applicable boxes)"));
    const QStringList care = {QStringLiteral("Immediate drying of newborn"),
                              QStringLiteral("Early skin-to-skin contact"),
                              QStringLiteral("Timely cord clamping"),
                              QStringLiteral("Eye prophylaxis"),
                              QStringLiteral("Weighing of the newborn"),
                              QStringLiteral("Vitamin K administration"),
                              QStringLiteral("BCG vaccination"),
                              QStringLiteral("Non-separation of mother/baby for early breastfeeding initiation"),
                              QStringLiteral("Hepatitis B vaccination")};
    {
        auto* g = new QGridLayout(frame10);
        // Fills two columns row by row, with i / 2 as the row and i % 2 as the column. Item 7
        // lands in row 3, column 1, and item 8, the hepatitis B vaccination, stands alone in row
        // 4, column 0.
        for (int i = 0; i < 9; ++i)
            g->addWidget(
                chkEssentialNBCare[i] = m.check(frame10, QStringLiteral("chkEssentialNBCare%1").arg(i), care[i]), i / 2,
                i % 2);
    }
    grid->addWidget(frame10, 4, 0, 2, 1);

    auto* frame15 = frame(tab, QStringLiteral("Frame15"), QStringLiteral("MCP Dates"));
    for (int i = 0; i < 4; ++i) dpMCPPackage[i] = m.date(frame15, QStringLiteral("dpMCPPackage%1").arg(i));
    rows(frame15,
         {{QStringLiteral("1st"), dpMCPPackage[0]},
          {QStringLiteral("2nd"), dpMCPPackage[1]},
          {QStringLiteral("3rd"), dpMCPPackage[2]},
          {QStringLiteral("4th"), dpMCPPackage[3]}},
         2);
    grid->addWidget(frame15, 0, 1);

    auto* frame8 = frame(tab, QStringLiteral("Frame8"), QStringLiteral("Animal Bite Package"));
    // The index is not the day of the dose: 0, 1 and 2 are days 0, 3 and 7, then 3 is the RIG date
    // and 4 the date for others.
    for (int i = 0; i < 5; ++i) dpABPackage[i] = m.date(frame8, QStringLiteral("dpABPackage%1").arg(i));
    rows(frame8,
         {{QStringLiteral("Day 0 ARV"), dpABPackage[0]},
          {QStringLiteral("Day 3 ARV"), dpABPackage[1]},
          {QStringLiteral("Day 7 ARV"), dpABPackage[2]},
          {QStringLiteral("RIG"), dpABPackage[3]},
          {QStringLiteral("Others (Specify)"), dpABPackage[4]}},
         2);
    grid->addWidget(frame8, 1, 1);

    auto* frame23 = frame(tab, QStringLiteral("Frame23"), QStringLiteral("Cataract"));
    // The two arrays are offset by one. txtCataract[0] is the pre-authorization number, so the
    // left eye's sticker is txtCataract[1] with expiry date 0, and the right eye's is
    // txtCataract[2] with expiry date 1.
    for (int i = 0; i < 3; ++i) txtCataract[i] = m.text(frame23, QStringLiteral("txtCataract%1").arg(i));
    for (int i = 0; i < 2; ++i)
        dtpCataractExpiryDate[i] = m.date(frame23, QStringLiteral("dtpCataractExpiryDate%1").arg(i));
    // The empty widget fills the second place of the first line. Without it the left eye's sticker
    // would move up beside the pre-authorization number, and each expiry date would start a line
    // instead of standing beside its sticker.
    rows(frame23,
         {{QStringLiteral("Cataract Pre-Auth No. : "), txtCataract[0]},
          {QString(), new QWidget(frame23)},
          {QStringLiteral("Left Eye IOL Sticker"), txtCataract[1]},
          {QStringLiteral("Expiry"), dtpCataractExpiryDate[0]},
          {QStringLiteral("Right Eye IOL Sticker"), txtCataract[2]},
          {QStringLiteral("Expiry"), dtpCataractExpiryDate[1]}},
         2);
    grid->addWidget(frame23, 2, 1);

    auto* lmp = frame(tab, QStringLiteral("frmLMP"), QStringLiteral("LMP"));
    dpLMP = m.date(lmp, QStringLiteral("dpLMP"));
    rows(lmp, {{QString(), dpLMP}});
    grid->addWidget(lmp, 3, 1);

    auto* frame6 = frame(tab, QStringLiteral("Frame6"), QString());
    txtZBenefit = m.text(frame6, QStringLiteral("txtZBenefit"));
    rows(frame6, {{QStringLiteral("Z-Benefit Package Code:"), txtZBenefit}});
    grid->addWidget(frame6, 4, 1);

    auto* frame7 = frame(tab, QStringLiteral("Frame7"), QStringLiteral("For TB DOTS Package"));
    // Holds the two phase options as one item, so that they can be a single entry in the rows
    // below.
    auto* phases = new QWidget(frame7);
    m.numberedOptions(optTBDots, phases, QStringLiteral("optTBDots"),
                      {QStringLiteral("Intensive Phase"), QStringLiteral("Maintenance Phase")});
    optionLine(phases, optTBDots);
    txtNTPCardNo = m.text(frame7, QStringLiteral("txtNTPCardNo"));
    // Starts without text and takes the last line of the frame under the card number.
    Label21 = label(frame7, QString(), QStringLiteral("Label21"));
    rows(frame7, {{QString(), phases}, {QStringLiteral("NTP Card No. : "), txtNTPCardNo}, {QString(), Label21}});
    grid->addWidget(frame7, 5, 1);

    auto* frame9 = frame(tab, QStringLiteral("Frame9"), QStringLiteral("For Newborn Care Package"));
    const QStringList packages = {QStringLiteral("Essential Newborn Care"), QStringLiteral("Newborn Screening Test"),
                                  QStringLiteral("Newborn Hearing Screening Test")};
    auto* g9 = new QGridLayout(frame9);
    auto* packageOptions = new QWidget(frame9);
    // This option set and the check boxes below name the same three packages in the same order but
    // are separate controls. The options allow one choice at a time, while each check box can be
    // ticked for itself.
    m.numberedOptions(optNewbornCP, packageOptions, QStringLiteral("optNewbornCP"),
                      {QStringLiteral("Essential Newborn Care"), QStringLiteral("Newborn Screening Test"),
                       QStringLiteral("Newborn Hearing Screaning Test")});
    optionLine(packageOptions, optNewbornCP);
    // Spans the four columns that the rows below use, so the line of options does not widen the
    // first column.
    g9->addWidget(packageOptions, 0, 0, 1, 4);
    for (int i = 0; i < 3; ++i)
        g9->addWidget(chkNewbornCP[i] = m.check(frame9, QStringLiteral("chkNewbornCP%1").arg(i), packages[i]), 1, i);
    txtFilterCardNo = m.text(frame9, QStringLiteral("txtFilterCardNo"));
    txtNHSRegCardNo = m.text(frame9, QStringLiteral("txtNHSRegCardNo"));
    g9->addWidget(label(frame9, QStringLiteral("FilterCardNo.:")), 2, 0);
    g9->addWidget(txtFilterCardNo, 2, 1);
    g9->addWidget(label(frame9, QStringLiteral("Registry Card No. : ")), 2, 2);
    g9->addWidget(txtNHSRegCardNo, 2, 3);
    // Three boxes for each ear, with the result as the column (pass 1, refer 2, not performed 3)
    // and the ear as the row (right 3, left 4). They are separate check boxes; this method does
    // not tie the three results of an ear together.
    chkNHSTRightEarP = m.check(frame9, QStringLiteral("chkNHSTRightEarP"), QStringLiteral("Pass"));
    chkNHSTRightEarR = m.check(frame9, QStringLiteral("chkNHSTRightEarR"), QStringLiteral("Refer"));
    chkNHSTRightEarNP = m.check(frame9, QStringLiteral("chkNHSTRightEarNP"), QStringLiteral("Not Performed"));
    chkNHSTLeftEarP = m.check(frame9, QStringLiteral("chkNHSTLeftEarP"), QStringLiteral("Pass"));
    chkNHSTLeftEarR = m.check(frame9, QStringLiteral("chkNHSTLeftEarR"), QStringLiteral("Refer"));
    chkNHSTLeftEarNP = m.check(frame9, QStringLiteral("chkNHSTLeftEarNP"), QStringLiteral("Not Performed"));
    g9->addWidget(label(frame9, QStringLiteral("Right Ear")), 3, 0);
    g9->addWidget(chkNHSTRightEarP, 3, 1);
    g9->addWidget(chkNHSTRightEarR, 3, 2);
    g9->addWidget(chkNHSTRightEarNP, 3, 3);
    g9->addWidget(label(frame9, QStringLiteral("Left Ear")), 4, 0);
    g9->addWidget(chkNHSTLeftEarP, 4, 1);
    g9->addWidget(chkNHSTLeftEarR, 4, 2);
    g9->addWidget(chkNHSTLeftEarNP, 4, 3);
    // Row 6 is the first one free in both columns, and the span of two lets this widest frame use
    // the full width.
    grid->addWidget(frame9, 6, 0, 1, 2);
}

// Puts the whole page in one frame with a grid of two columns. Option frames span both columns,
// and each text field that explains an "Others" choice stands in the row right after its options:
// relationship in rows 1 and 2, reason in rows 3 and 4.
void frmEntryACR::buildConsentTab() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* tab = new QWidget(stMed);
    tab->setObjectName(QStringLiteral("tabConsent"));
    stMed->addTab(ui::scrolled(tab), QStringLiteral("&6. Consent to APRs"));
    auto* v = new QVBoxLayout(tab);
    Frame24 = frame(tab, QStringLiteral("Frame24"), QStringLiteral("Consent to Access Patients Record/s"));
    v->addWidget(Frame24);
    auto* g = new QGridLayout(Frame24);
    dtpConsentDateSigned = m.date(Frame24, QStringLiteral("dtpConsentDateSigned"));
    g->addWidget(label(Frame24, QStringLiteral("Date Signed : ")), 0, 0);
    g->addWidget(dtpConsentDateSigned, 0, 1);
    // The indices of fraConsent follow the rows on the screen: 0 relationship, 1 reason, 2
    // thumbmark, 3 signer. The object names are words instead of numbers, so a lookup by name
    // cannot be built from the index.
    fraConsent[0] = frame(Frame24, QStringLiteral("fraConsentRelationship"),
                          QStringLiteral("Relationship of the representative to the member/patient"));
    m.numberedOptions(optRepresentativeRel, fraConsent[0], QStringLiteral("optRepresentativeRel"),
                      {QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent"),
                       QStringLiteral("Sibling"), QStringLiteral("Others"), QStringLiteral("N/A")});
    optionLine(fraConsent[0], optRepresentativeRel);
    txtRelationshipDescription = m.text(Frame24, QStringLiteral("txtRelationshipDescription"));
    fraConsent[1] = frame(Frame24, QStringLiteral("fraConsentReason"),
                          QStringLiteral("Reason for signing on behalf of member/patient"));
    // The same captions have other indices here than in the relationship set above: Others is 1
    // and N/A is 2, while there they are 4 and 5. Code that handles both sets cannot share one
    // number for them.
    m.numberedOptions(optResonForSigning, fraConsent[1], QStringLiteral("optResonForSigning"),
                      {QStringLiteral("Patient is Incapacitated"), QStringLiteral("Others"), QStringLiteral("N/A")});
    optionLine(fraConsent[1], optResonForSigning);
    txtReasonforSigning = m.text(Frame24, QStringLiteral("txtReasonforSigning"));
    fraConsent[2] =
        m.optionFrame(optThumbMark, Frame24, QStringLiteral("fraConsentThumbmark"), QStringLiteral("Thumbmark"),
                      QStringLiteral("optThumbMark"),
                      {QStringLiteral("Member/Patient"), QStringLiteral("Representative"), QStringLiteral("N/A")});
    fraConsent[3] =
        m.optionFrame(OptConsentSB, Frame24, QStringLiteral("fraConsentSigner"), QStringLiteral("Consent Signed By :"),
                      QStringLiteral("OptConsentSB"), {QStringLiteral("Patient"), QStringLiteral("Representative")});
    txtConsentARName = m.text(Frame24, QStringLiteral("txtConsentARName"));
    g->addWidget(fraConsent[0], 1, 0, 1, 2);
    // This caption and the one in row 4 read the same, so the row alone tells the user which
    // choice is being specified; keep each next to its option frame.
    g->addWidget(label(Frame24, QStringLiteral("Specify : ")), 2, 0);
    g->addWidget(txtRelationshipDescription, 2, 1);
    g->addWidget(fraConsent[1], 3, 0, 1, 2);
    g->addWidget(label(Frame24, QStringLiteral("Specify : ")), 4, 0);
    g->addWidget(txtReasonforSigning, 4, 1);
    g->addWidget(fraConsent[2], 5, 0, 1, 2);
    g->addWidget(fraConsent[3], 6, 0, 1, 2);
    g->addWidget(label(Frame24, QStringLiteral("Name of Authorized Representative:")), 7, 0);
    g->addWidget(txtConsentARName, 7, 1);
    // Takes the height left under the frame, so its rows stay close together at the top of the
    // page.
    v->addStretch();
}
