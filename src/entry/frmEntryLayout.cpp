// The new-format claim entry screen: its controls and their layout (the patient frame, the four tabs,
// the package and command row), built with the screen kit.
#include "frmEntry.h"

#include "EntryColumns.h"
#include "EntrySupport.h"
#include "Fit.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Keys.h"
#include "Kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ui::kit::button;
using ui::kit::frame;
using ui::kit::label;

namespace {

using Maker = entrysupport::ControlMaker;
using entrysupport::optionLine;

}  // namespace

// Builds the controls of the entry form in a fixed sequence and leaves them in member pointers for
// the rest of the class. The constructor first gets a top area, the tab widget and a bottom area,
// and each of the three builders then fills one of them. Each builder makes its own Maker over the
// same four members, texts_, checks_, optionGroups_ and dates_, creates its controls and places
// them in layouts. setReadingOrder copies pointers set by all three builders, so it has to run
// after them. limitColumns comes last and is given the whole screen.
frmEntry::frmEntry(QWidget* parent)
    : entryfields::EntryScreen(parent,
                               {QStringLiteral("Are you sure to close this form?"), QStringLiteral("Medicare")}) {
    QWidget *top = nullptr, *bottom = nullptr;
    // The three pointers are filled by this call. top and bottom are null before it and the
    // builders use them as parents, so no builder can move above it.
    entrysupport::entryScreenFrame(this, QStringLiteral("frmEntry"), top, stMed, bottom);

    buildHeader(top);
    buildTabs();
    buildBottom(bottom);
    setReadingOrder();
    connectHandlers();
    resetControls();
    entry::limitColumns(this);
}

// Creates the patient boxes first and lays them out afterwards, because the grid below needs the
// finished pointers. The index of a txtPatInfo box is not its place on the screen: 2, 8 and 9 are
// the last, first and middle name, 3 and 4 the street and barangay, 5 and 6 the zip code and its
// place, 7 the age.
void frmEntry::buildHeader(QWidget* top) {
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    fraPatInfo = frame(top, QStringLiteral("fraPatInfo"), QStringLiteral("&Patient Information"));
    topLayout->addWidget(fraPatInfo, 1);
    // each box takes its column's width (EntryColumns.cpp) but the zip code (4); the claim's key, the
    // hospital number (10 each) and the age (3) limit what is typed only: the program sets them, and an
    // age "15 D" loaded whole must not be cut to "15 "
    const int lengths[10] = {0, 0, 0, 0, 0, 4, 0, 0, 0, 0};
    // The index gives both the object name and the length, so i = 5 makes txtPatInfo5 with a
    // length of 4, while the other nine pass 0 and leave the width to their columns.
    for (int i = 0; i < 10; ++i) txtPatInfo[i] = m.text(fraPatInfo, QStringLiteral("txtPatInfo%1").arg(i), lengths[i]);
    for (const auto& [box, typed] : {std::pair{0, 10}, std::pair{1, 10}, std::pair{7, 3}})
        ui::limitTyping(txtPatInfo[box], typed);
    // Read-only boxes still take the focus and let their text be selected and copied, which is why
    // both stand in the reading order. The disabled box 6 cannot take the focus and is left out
    // there.
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[6]->setEnabled(false);
    cmdFindZip = button(fraPatInfo, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    // The call returns the widget that holds both arrows and sets the two arrow members. The
    // widget is kept in a local because ageCell needs it once, to put it beside the age box.
    QWidget* ageArrows = entrysupport::ageArrows(fraPatInfo, UpDownAgeUp, UpDownAgeDown);
    dtpAdm = m.date(fraPatInfo, QStringLiteral("dtpAdm"));
    // One moment is spread over two pickers. The time picker shows hours, minutes and seconds but
    // carries a date as well: for a discharge on 3 May at 14:30, loadNewClaim passes 3 May 00:00
    // to dtpDcr and the full moment to dpDcrTime, where only 14:30:00 is visible. The date the
    // user sees and edits is the one in the date picker.
    dpAdmTime = m.date(fraPatInfo, QStringLiteral("dpAdmTime"), "HH:mm:ss");
    dtpDcr = m.date(fraPatInfo, QStringLiteral("dtpDcr"));
    dpDcrTime = m.date(fraPatInfo, QStringLiteral("dpDcrTime"), "HH:mm:ss");
    // daysFrame returns the frame and also sets txtDays and lblPatInfo14, so neither exists before
    // this line. The frame gets its place in the grid at the end of this method.
    Frame3 = entrysupport::daysFrame(m, fraPatInfo, QStringLiteral("Conf."), txtDays, lblPatInfo14);
    cmbType = new QComboBox(fraPatInfo);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    chkFiled = m.check(fraPatInfo, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));

    fraSex = frame(fraPatInfo, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    // The Maker fills an array, while the class keeps two named members, so the pair goes through
    // a local array. The order of names, captions and the two assignments must agree: index 0 is
    // Male in all three.
    std::array<QRadioButton*, 2> sex{};
    m.options(sex, fraSex, {QStringLiteral("optPatMale"), QStringLiteral("optPatFemale")},
              {QStringLiteral("Male"), QStringLiteral("Female")});
    optPatMale = sex[0];
    optPatFemale = sex[1];
    optionLine(fraSex, sex);
    fraRelationship = frame(fraPatInfo, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"));
    // The position of a caption fixes its index: optRel[0] is Self and optRel[3] is Parent. Code
    // that reads the choice by index depends on this order, so a new caption belongs at the end.
    m.numberedOptions(
        optRel, fraRelationship, QStringLiteral("optRel"),
        {QStringLiteral("Self"), QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent")});
    optionLine(fraRelationship, optRel);
    fraCondition =
        m.optionFrame(optCondition, fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("&Condition"),
                      QStringLiteral("optCondition"), {QStringLiteral("Discharged"), QStringLiteral("Expired")});
    fraCase = m.optionFrame(optCase, fraPatInfo, QStringLiteral("fraCase"), QStringLiteral("Cas&e"),
                            QStringLiteral("optCase"),
                            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    fraPTB = frame(fraPatInfo, QStringLiteral("fraPTB"), QStringLiteral("&PTB"));
    std::array<QRadioButton*, 2> ptb{};
    m.options(ptb, fraPTB, {QStringLiteral("optPTBYes"), QStringLiteral("optPTBNo")},
              {QStringLiteral("Yes"), QStringLiteral("No")});
    optPTBYes = ptb[0];
    optPTBNo = ptb[1];
    // A check box inside the PTB frame, so it can be ticked with either Yes or No. It goes to
    // optionLine as an extra control to share their line.
    chkCashMeds = m.check(fraPTB, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
    optionLine(fraPTB, ptb, chkCashMeds);

    // three fields to a row, read row by row; each caption is its field's buddy
    auto* pat = new QGridLayout(fraPatInfo);
    // These two fields are made of several controls, so each gets a small layout of its own. In
    // the list below the box is still named as the field, so that the caption's Alt key leads to
    // it, and the layout is what fills the place in the grid.
    QHBoxLayout* zipCell = entrysupport::zipCell(txtPatInfo[5], cmdFindZip, txtPatInfo[6]);
    QHBoxLayout* ageCell = entrysupport::ageCell(txtPatInfo[7], ageArrows);
    // The place in the list decides the place in the grid: entry i goes to row i / 3, place i % 3,
    // and a place is two columns wide, caption and field. "Date &Discharged" is entry 13, so it
    // stands in row 4, second place. The entry of three nulls is number 12 and keeps the first
    // place of row 4 free for Frame3. An entry added before it would shift that gap, and the fixed
    // row numbers 4 and 5 below would have to follow.
    entrysupport::captionedFields(pat, fraPatInfo,
                                  {
                                      {"&Admission No.", txtPatInfo[0], nullptr},
                                      {"&Hospital No.", txtPatInfo[1], nullptr},
                                      {"T&ype", cmbType, nullptr},
                                      {"&Last Name", txtPatInfo[2], nullptr},
                                      {"&First Name", txtPatInfo[8], nullptr},
                                      {"&Middle Name", txtPatInfo[9], nullptr},
                                      {"&Street", txtPatInfo[3], nullptr},
                                      {"&Barangay", txtPatInfo[4], nullptr},
                                      {"&Zip Code", txtPatInfo[5], zipCell},
                                      {"A&ge", txtPatInfo[7], ageCell},
                                      {"Date Admi&tted", dtpAdm, nullptr},
                                      {"T&ime Admitted", dpAdmTime, nullptr},
                                      {nullptr, nullptr, nullptr},
                                      {"Date &Discharged", dtpDcr, nullptr},
                                      {"Tim&e Discharged", dpDcrTime, nullptr},
                                  });
    // the days of confinement open the discharge row (its first place is free); "Already Filed" opens
    // the row of options: neither covers a field's caption or box
    pat->addWidget(Frame3, 4, 0, 1, 2);
    // The row spans six columns, the three places of two columns each, so the option frames do not
    // widen any single caption or field column.
    pat->addLayout(entrysupport::sideBySide({chkFiled, fraSex, fraRelationship, fraCondition, fraCase, fraPTB}), 5, 0,
                   1, 6);
}

// Fills the four pages in the order of their tabs. Each block has its own braces, so the names
// page, v and row can be used again without reaching another page's controls.
void frmEntry::buildTabs() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    // The pages start without a parent. They join the screen at the end of their block, where
    // ui::scrolled wraps them and addTab hands them to stMed, so a page that misses that step
    // would neither be shown nor be deleted with the screen.
    for (int i = 0; i < 4; ++i) {
        frmMain[i] = new QWidget;
        frmMain[i]->setObjectName(QStringLiteral("frmMain%1").arg(i));
    }
    // ---- 1. Member
    {
        QWidget* page = frmMain[0];
        auto* v = new QVBoxLayout(page);
        auto* h = new QHBoxLayout;
        v->addLayout(h);
        fraMember = frame(page, QStringLiteral("fraMember"), QStringLiteral("&Member Information"));
        h->addWidget(fraMember, 1);
        txtMemNumber = m.text(fraMember, QStringLiteral("txtMemNumber"), 20);
        cmdMemberList = button(fraMember, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
        // One table for all nine txtMember boxes, by index: 0, 7 and 8 are the names, 1 and 2 the
        // street and barangay, 3 the zip code, 4 its place, 5 and 6 the employer's name and
        // address.
        const int lengths[] = {60, 60, 60, 4, 0, 60, 70, 60, 60};
        // Boxes 5 and 6 are skipped because they belong to the employer frame and need it as their
        // parent. They are made further down with the same table, and until then their pointers
        // must not be used.
        for (int i = 0; i < 9; ++i)
            if (i != 5 && i != 6) txtMember[i] = m.text(fraMember, QStringLiteral("txtMember%1").arg(i), lengths[i]);
        // Disabled like txtPatInfo[6]: the user can neither type in it nor reach it, but the
        // program can still set its text.
        txtMember[4]->setEnabled(false);
        cmdMemFindZip = button(fraMember, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
        dtpBday = m.date(fraMember, QStringLiteral("dtpBday"));
        lblTrackingNumber = label(fraMember, QStringLiteral("Tracking Number"), QStringLiteral("lblTrackingNumber"));
        // Each row below takes a single widget, so the number box and its search button share a
        // plain one. Its layout becomes responsible for both controls and moves them from
        // fraMember to this widget, so their direct parent is no longer the frame. The margins are
        // zero to keep the box in line with the single boxes of the other rows.
        auto* memberNumber = new QWidget(fraMember);
        {
            auto* row = new QHBoxLayout(memberNumber);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(txtMemNumber, 1);
            row->addWidget(cmdMemberList);
        }
        auto* memberZip = new QWidget(fraMember);
        {
            auto* row = new QHBoxLayout(memberZip);
            row->setContentsMargins(0, 0, 0, 0);
            // The button keeps its own width and the two boxes share the rest 1 to 3: of 400
            // pixels left over, about 100 go to the zip code and 300 to the place.
            row->addWidget(txtMember[3], 1);
            row->addWidget(cmdMemFindZip);
            row->addWidget(txtMember[4], 3);
        }
        // The rows follow the way the member is read, not the index, so 7 and 8 come right after
        // 0. The tracking number has an empty caption because the label carries its own text.
        ui::kit::rows(fraMember,
                      {{QStringLiteral("Philhealth #"), memberNumber},
                       {QStringLiteral("Last Name"), txtMember[0]},
                       {QStringLiteral("First Name"), txtMember[7]},
                       {QStringLiteral("Middle Name"), txtMember[8]},
                       {QStringLiteral("Street"), txtMember[1]},
                       {QStringLiteral("Barangay"), txtMember[2]},
                       {QStringLiteral("ZipCode"), memberZip},
                       {QStringLiteral("Birthdate"), dtpBday},
                       {QString(), lblTrackingNumber}},
                      2);
        // The right column has the same stretch as fraMember, so both halves of the page share the
        // extra width equally.
        auto* right = new QVBoxLayout;
        h->addLayout(right, 1);
        fraEmployer = frame(page, QStringLiteral("fraEmployer"), QStringLiteral("&Employer Information"));
        right->addWidget(fraEmployer);
        txtEmplrNumber = m.text(fraEmployer, QStringLiteral("txtEmplrNumber"), 20);
        cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
        // These two complete the txtMember array that the member frame left open.
        txtMember[5] = m.text(fraEmployer, QStringLiteral("txtMember5"), lengths[5]);
        txtMember[6] = m.text(fraEmployer, QStringLiteral("txtMember6"), lengths[6]);
        auto* employerNumber = new QWidget(fraEmployer);
        {
            auto* row = new QHBoxLayout(employerNumber);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(txtEmplrNumber, 1);
            row->addWidget(cmdEmployerList);
        }
        ui::kit::rows(fraEmployer, {{QStringLiteral("Employer #"), employerNumber},
                                    {QStringLiteral("Employer"), txtMember[5]},
                                    {QStringLiteral("Address"), txtMember[6]}});
        Frame1 = frame(page, QStringLiteral("Frame1"), QStringLiteral("Update Admitting Medicare Type"));
        right->addWidget(Frame1);
        txtMedCode = m.text(Frame1, QStringLiteral("txtMedCode"));
        txtMedDescription = m.text(Frame1, QStringLiteral("txtMedDescription"));
        txtMedDescription->setReadOnly(true);
        cmdHelp = button(Frame1, QStringLiteral("cmdHelp"), QStringLiteral("..."));
        cmdUpdateMedicare = button(Frame1, QStringLiteral("cmdUpdateMedicare"), QStringLiteral("&Update"));
        {
            auto* row = new QHBoxLayout(Frame1);
            row->addWidget(txtMedCode);
            row->addWidget(cmdHelp);
            row->addWidget(txtMedDescription, 2);
            row->addWidget(cmdUpdateMedicare);
        }
        fraTrans = frame(page, QStringLiteral("fraTrans"), QStringLiteral("SSS - Transmittal Category"));
        right->addWidget(fraTrans);
        m.numberedOptions(optOptions, fraTrans, QStringLiteral("optOptions"),
                          {QStringLiteral("Employed"), QStringLiteral("Pensioner"), QStringLiteral("Self Employed")});
        optionLine(fraTrans, optOptions);
        fraPayTo = frame(page, QStringLiteral("fraPayTo"), QString());
        right->addWidget(fraPayTo);
        // The order matters for printing: printForm2 passes optPayTo[0] alone, so "Pay to the
        // Doctor" has to stay first.
        m.numberedOptions(optPayTo, fraPayTo, QStringLiteral("optPayTo"),
                          {QStringLiteral("Pay to the Doctor"), QStringLiteral("Pay to the Chief")});
        optionLine(fraPayTo, optPayTo);
        // The two stretches take the spare height, one under the right column and one under the
        // whole page, so the frames stay at their natural height on a tall window.
        right->addStretch();
        v->addStretch();
        // addTab appends, so the order of the blocks gives the order of the tabs. The number in
        // the caption is also its Alt key and has to match that order.
        stMed->addTab(ui::scrolled(page), QStringLiteral("&1. Member"));
    }
    // ---- 2. Diagnosis
    {
        QWidget* page = frmMain[1];
        auto* v = new QVBoxLayout(page);
        fraAdmDx = frame(page, QStringLiteral("fraAdmDx"), QStringLiteral("&Admission Diagnosis"));
        txtAdmDx = m.text(fraAdmDx, QStringLiteral("txtAdmDx"));
        (new QVBoxLayout(fraAdmDx))->addWidget(txtAdmDx);
        v->addWidget(fraAdmDx);
        fraDx = frame(page, QStringLiteral("fraDx"), QStringLiteral("&Diagnosis"));
        geDx = new GridEntry(fraDx);
        geDx->setObjectName(QStringLiteral("geDx"));
        // Sizes are given in twips, 1440 to the inch, and turned into pixels: 3600 twips are 2.5
        // inches. The value is a minimum, and the stretch on fraDx below lets the grid grow with
        // the page.
        geDx->setMinimumHeight(twips::toPixels(3600));
        (new QVBoxLayout(fraDx))->addWidget(geDx);
        v->addWidget(fraDx, 1);
        auto* codes = new QWidget(page);
        txtIllnessCode = m.text(codes, QStringLiteral("txtIllnessCode"));
        txtRVS = m.text(codes, QStringLiteral("txtRVS"));
        cmdICDSearch = button(codes, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search Diagnosis"));
        cmdMedDiag = button(codes, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
        auto* row = new QHBoxLayout(codes);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QStringLiteral("Illness Code"), codes));
        row->addWidget(txtIllnessCode);
        row->addWidget(new QLabel(QStringLiteral("Relative Values Scale"), codes));
        row->addWidget(txtRVS);
        row->addStretch();
        row->addWidget(cmdICDSearch);
        row->addWidget(cmdMedDiag);
        v->addWidget(codes);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&2. Diagnosis"));
    }
    // ---- 3. Charges
    {
        QWidget* page = frmMain[2];
        auto* v = new QVBoxLayout(page);
        QGroupBox* fraCharges =
            frame(page, QStringLiteral("fraCharges"), QStringLiteral("&Actual Charges and Medicare Claim Entry"));
        // Only the grid itself is made here, but other methods address its cells by number. Row 6
        // is the total row: LoadInfo writes its caption in column 0, loading totals columns 1 to 3
        // into it, and the online member check reads columns 1 and 2. A change to the rows of this
        // grid has to be carried into all of these.
        geCharges = new GridEntry(fraCharges);
        geCharges->setObjectName(QStringLiteral("geCharges"));
        geCharges->setMinimumSize(twips::toPixels(11000), twips::toPixels(2400));
        (new QVBoxLayout(fraCharges))->addWidget(geCharges);
        v->addWidget(fraCharges);
        v->addWidget(new QLabel(QStringLiteral("Footer Remarks"), page));
        txtFooter = new QPlainTextEdit(page);
        txtFooter->setObjectName(QStringLiteral("txtFooter"));
        // By default this kind of text box takes the Tab key as a character, and the keyboard user
        // would be held in it. With this setting Tab moves on to the next control in the reading
        // order.
        txtFooter->setTabChangesFocus(true);
        txtFooter->setMaximumHeight(twips::toPixels(1200));
        v->addWidget(txtFooter);
        v->addStretch();
        stMed->addTab(ui::scrolled(page), QStringLiteral("&3. Charges"));
    }
    // ---- 4. Doctors
    {
        QWidget* page = frmMain[3];
        auto* v = new QVBoxLayout(page);
        fraDoctors = frame(page, QStringLiteral("fraDoctors"),
                           QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
        geDoctors = new GridEntry(fraDoctors);
        geDoctors->setObjectName(QStringLiteral("geDoctors"));
        geDoctors->setMinimumSize(twips::toPixels(12000), twips::toPixels(4200));
        (new QVBoxLayout(fraDoctors))->addWidget(geDoctors);
        v->addWidget(fraDoctors, 1);
        cmdServicesEntry = button(page, QStringLiteral("cmdServicesEntry"), QStringLiteral("Services"));
        cmdOrder = button(page, QStringLiteral("cmdOrder"), QStringLiteral("Update Order"));
        Command1 = button(page, QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
        auto* row = new QHBoxLayout;
        row->addWidget(cmdServicesEntry);
        row->addWidget(cmdOrder);
        row->addStretch();
        row->addWidget(Command1);
        v->addLayout(row);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&4. Doctors"));
    }
}

// Stacks three rows: the package and its options, the print frame, and the status with the command
// buttons. The wait frame is made here too but does not belong to any of the rows.
void frmEntry::buildBottom(QWidget* bottom) {
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* v = new QVBoxLayout(bottom);
    v->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    v->addLayout(first);
    first->addWidget(new QLabel(QStringLiteral("Case Type"), bottom));
    cmbPackage = new QComboBox(bottom);
    cmbPackage->setObjectName(QStringLiteral("cmbPackage"));
    cmbPackage->setMinimumWidth(twips::toPixels(3000));
    // Keeps the box from widening to fit its longest package name, which would push the rest of
    // the row aside. The minimum width above sets its size instead.
    cmbPackage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    first->addWidget(cmbPackage);
    // The hidden partner of cmbPackage, in no layout. formValues takes the package id from its
    // current text, and LoadInfo uses the same text to choose the total row's caption, so a change
    // of package has to reach this box as well as the visible one.
    cmbPackageID = new QComboBox(bottom);
    cmbPackageID->setObjectName(QStringLiteral("cmbPackageID"));
    cmbPackageID->hide();
    chkMaternity = m.check(bottom, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    chkrefile = m.check(bottom, QStringLiteral("chkrefile"), QStringLiteral("Tag Refiled"));
    first->addWidget(chkMaternity);
    first->addWidget(chkrefile);
    fraPayService = frame(bottom, QStringLiteral("fraPayService"), QString());
    // printForm2 passes optPayService[0] alone, so PAY has to keep index 0.
    m.numberedOptions(optPayService, fraPayService, QStringLiteral("optPayService"),
                      {QStringLiteral("PAY"), QStringLiteral("SERVICE")});
    optionLine(fraPayService, optPayService);
    first->addWidget(fraPayService);
    first->addStretch();

    // Printing takes two steps. "Print Form 2" in the command row just shows this frame, cmdPrint
    // inside it starts printClaim, and Command3 hides the frame again.
    fraPrint = frame(bottom, QStringLiteral("fraPrint"), QStringLiteral("Print Option"));
    // each group of options in a box of its own: they are exclusive within it
    auto* mode = new QWidget(fraPrint);
    auto* variant = new QWidget(fraPrint);
    // Here too the index counts: printForm2 passes OptPrint[0], the "Pre-printed" button, but the
    // whole optHemo array.
    m.numberedOptions(OptPrint, mode, QStringLiteral("OptPrint"),
                      {QStringLiteral("Pre-printed"), QStringLiteral("Printed")});
    optionLine(mode, OptPrint);
    m.numberedOptions(optHemo, variant, QStringLiteral("optHemo"),
                      {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")});
    optionLine(variant, optHemo);
    chkHideDoctor = m.check(fraPrint, QStringLiteral("chkHideDoctor"), QStringLiteral("Hide Doctor"));
    chkprintTrackingNumberForm2 =
        m.check(fraPrint, QStringLiteral("chkprintTrackingNumberForm2"), QStringLiteral("w/ Tracking Number"));
    cmdPrint = button(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = button(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    {
        auto* h = new QHBoxLayout(fraPrint);
        // A braced list in a loop needs one type for its elements. mode and variant are QWidget
        // pointers already, and the casts bring the check boxes and buttons to the same type.
        for (QWidget* w :
             {mode, variant, static_cast<QWidget*>(chkHideDoctor), static_cast<QWidget*>(chkprintTrackingNumberForm2),
              static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(Command3)})
            h->addWidget(w);
    }
    v->addWidget(fraPrint);
    // The parent is the screen itself, not bottom, and the frame joins no layout here, so showing
    // it does not move the other controls. With no layout to size it, it needs the minimum size
    // set below. The online member check receives it together with the two buttons cmdChkMDR and
    // cmdPrintClaim.
    fraWait = frame(this, QStringLiteral("fraWait"), QStringLiteral("Please Wait... Connecting to internet database."));
    fraWait->setMinimumSize(twips::toPixels(5000), twips::toPixels(600));

    auto* commands = new QHBoxLayout;
    v->addLayout(commands);
    lblStatus = label(bottom, QString(), QStringLiteral("lblStatus"));
    // The stretch gives the status text the free width and keeps the buttons together at the
    // right.
    commands->addWidget(lblStatus, 1);
    cmdSave = button(bottom, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = button(bottom, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdChkMDR = button(bottom, QStringLiteral("cmdChkMDR"), QStringLiteral("E-Claims"));
    cmdCharges = button(bottom, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCancel = button(bottom, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    for (QPushButton* b : {cmdSave, cmdPrintClaim, cmdChkMDR, cmdCharges, cmdCancel}) commands->addWidget(b);
}

// Collects the controls in one list, in the order the keyboard should visit them, and hands it
// over at the end. The list is kept by hand: a new control has to be added here as well as in its
// builder. The age arrows, the disabled place boxes, the hidden cmbPackageID and the controls of
// the print frame are not in it.
void frmEntry::setReadingOrder() {
    // the patient frame: the zip code, its search, (its place, disabled,) then the sex
    QList<QWidget*> order{txtPatInfo[0], txtPatInfo[1], cmbType,       txtPatInfo[2], txtPatInfo[8],
                          txtPatInfo[9], txtPatInfo[3], txtPatInfo[4], txtPatInfo[5], cmdFindZip,
                          optPatMale,    optPatFemale,  txtPatInfo[7], dtpAdm,        dpAdmTime,
                          txtDays,       dtpDcr,        dpDcrTime,     chkFiled};
    for (QRadioButton* b : optRel) order << b;
    for (QRadioButton* b : optCondition) order << b;
    for (QRadioButton* b : optCase) order << b;
    // The tab widget is a stop of its own between the patient frame and the first page, so the
    // arrow keys can change the page before the focus enters it.
    order << optPTBYes << optPTBNo << chkCashMeds << stMed;
    // the member page: the member, the employer (number, list, name, address); the focus flags rely
    // on the employer's order
    order << txtMemNumber << cmdMemberList << txtMember[0] << txtMember[7] << txtMember[8] << txtMember[1]
          << txtMember[2] << txtMember[3] << cmdMemFindZip << txtEmplrNumber << cmdEmployerList << txtMember[5]
          << txtMember[6];
    for (QRadioButton* b : optOptions) order << b;
    for (QRadioButton* b : optPayTo) order << b;
    // The pages share one chain, and Qt's Tab key passes over controls that are not visible. With
    // the second page open, the step after cmdMedDiag therefore skips the charges, the doctors and
    // the member page's late controls and lands on cmbPackage.
    order << txtAdmDx << geDx << txtIllnessCode << txtRVS << cmdICDSearch << cmdMedDiag;
    order << geCharges << txtFooter;
    order << geDoctors << cmdServicesEntry << cmdOrder << Command1;
    // the birth date and the admitting type come after the other pages' controls
    order << dtpBday << txtMedCode << cmdHelp << txtMedDescription << cmdUpdateMedicare;
    order << cmbPackage << chkMaternity << chkrefile;
    for (QRadioButton* b : optPayService) order << b;
    // The same order as the buttons have on the screen, so a change in buildBottom's last loop
    // should be repeated here.
    order << cmdSave << cmdPrintClaim << cmdChkMDR << cmdCharges << cmdCancel;
    ui::kit::entryOrder(order);
}
