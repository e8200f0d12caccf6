// Claim Form 1 entry: the controls and their layout.
#include "frmForm1Entry.h"

#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "MembersColumns.h"
#include "Messages.h"
#include "modLookup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// Creates the controls of the screen once, gives them object names, arranges them and sets the
// entry order. The work runs from the top rows through the four tab pages to the command row, and
// only then builds the screen's main layout from these parts. The txtMember boxes are made early
// in one loop and moved to their frames as those come into being. The event filter is installed
// last, because eventFilter compares the sender with the control pointers, which must all be set
// by then. Button clicks are not connected here.
void frmForm1Entry::build() {
    using namespace ui::kit;
    // search and relationship
    TextSearch = textBox(this, QStringLiteral("TextSearch"));
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(TextSearch, 1);
    searchRow->addWidget(cmdSearch);
    QGroupBox* fraSearch =
        frame(this, QStringLiteral("fraSearch"), QStringLiteral("Search Admitted Patient"), searchRow);
    auto* relRow = new QHBoxLayout;
    const char* relNames[] = {"SELF", "SPOUSE", "CHILD", "PARENTS"};
    // The index is the option's identity for optRelative_Click: 0 is SELF, 1 SPOUSE, 2 CHILD, 3
    // PARENTS. Changing the order of the names changes what a chosen index means.
    for (int i = 0; i < 4; ++i) {
        optRelative[size_t(i)] = option(this, QStringLiteral("optRelative%1").arg(i), QString::fromLatin1(relNames[i]));
        relRow->addWidget(optRelative[size_t(i)]);
    }
    Picture1 = frame(this, QStringLiteral("Picture1"), QStringLiteral("Relationship"), relRow);

    // the patient header
    QGroupBox* fraMember = frame(this, QStringLiteral("fraMember"), QString());
    // Index 0 is the admission number, 1 the hospital number, 2 the room. They are read-only
    // because they identify the loaded claim: LoadOtherHospitalConfinements takes its admission
    // number straight from box 0.
    for (int i = 0; i < 3; ++i) {
        txtPatInfo[size_t(i)] = textBox(fraMember, QStringLiteral("txtPatInfo%1").arg(i));
        txtPatInfo[size_t(i)]->setReadOnly(true);
    }
    // Indexes 0, 1, 2 and 4 get no box and stay null, so a loop over txtMember has to test each
    // pointer. The object name carries the same number, such as txtMember12 for index 12. The
    // screen is a temporary parent, as most of the frames do not exist yet.
    for (int i : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        txtMember[size_t(i)] = textBox(this, QStringLiteral("txtMember%1").arg(i));
    // Box 7 shows the patient's name and box 3 the confinement period; they sit in the patient
    // header, while the other txtMember boxes go to the first tab.
    txtMember[7]->setParent(fraMember);
    txtMember[3]->setParent(fraMember);
    txtMember[7]->setReadOnly(true);
    txtMember[3]->setReadOnly(true);
    txtBirthdate = textBox(fraMember, QStringLiteral("txtBirthdate"));
    txtAge = textBox(fraMember, QStringLiteral("txtAge"));
    txtPxPIN = textBox(fraMember, QStringLiteral("txtPxPIN"));
    for (QLineEdit* b : {txtBirthdate, txtAge, txtPxPIN}) b->setReadOnly(true);
    rows(fraMember,
         {{QStringLiteral("&Admission No."), txtPatInfo[0]},
          {QStringLiteral("&Hospital No."), txtPatInfo[1]},
          {QStringLiteral("Room:"), txtPatInfo[2]},
          {QStringLiteral("Patient Name:"), txtMember[7]},
          {QStringLiteral("Confinement Period:"), txtMember[3]},
          {QStringLiteral("Patient's PIN #:"), txtPxPIN},
          {QStringLiteral("Birthdate:"), txtBirthdate},
          {QStringLiteral("Age:"), txtAge}},
         3);
    // the frame's own pair: "&Save" does nothing, "&Close" closes without an audit row
    cmdSave = button(fraMember, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = button(fraMember, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    {
        // The cast is unchecked, so it relies on rows() having given the frame a QGridLayout. The
        // two buttons go in column 6, to the right of the three pairs of caption and box in
        // columns 0 to 5.
        auto* grid = static_cast<QGridLayout*>(fraMember->layout());
        grid->addWidget(cmdSave, 0, 6);
        grid->addWidget(cmdCancel, 1, 6);
    }
    // The buddy makes the caption's shortcut work: Alt+A puts the focus in the admission number,
    // which can then be copied although it is read-only.
    namedLabel(fraMember, QStringLiteral("&Admission No."), QStringLiteral("lblAdmissionNo"))->setBuddy(txtPatInfo[0]);
    namedLabel(fraMember, QStringLiteral("&Hospital No."), QStringLiteral("lblHospitalNo"))->setBuddy(txtPatInfo[1]);

    // the tab buttons
    const char* tabNames[] = {"Member Information", "Conf. in Other Hosp.", "List of Confinement", "MemberAcount"};
    auto* tabButtons = new QHBoxLayout;
    // Object names count from 1 and the array from 0: vkCommand[0] is named "vkCommand1", and
    // vkCommand1_Click shows tab 0.
    for (int i = 0; i < 4; ++i) {
        vkCommand[size_t(i)] = button(this, QStringLiteral("vkCommand%1").arg(i + 1), QString::fromLatin1(tabNames[i]));
        tabButtons->addWidget(vkCommand[size_t(i)]);
    }
    tabButtons->addStretch();

    // The pages must be added in the order of the buttons above, because showTab is called with
    // the fixed numbers 0 to 3.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // tab 0: member, employer, attending doctor, receiver, footer
    auto* page0 = new QWidget;
    page0->setObjectName(QStringLiteral("page0"));
    fraMemberInfo = frame(page0, QStringLiteral("fraMemberInfo"), QStringLiteral("&Member Information"));
    txtMemNumber = textBox(fraMemberInfo, QStringLiteral("txtMemNumber"));
    cmdMemberList = button(fraMemberInfo, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
    // As children of the frame, these boxes are disabled or hidden together with it.
    for (int i : {12, 5, 8, 11, 10, 9, 6}) txtMember[size_t(i)]->setParent(fraMemberInfo);
    // Box 6 is read-only and has no caption; it spans the row under the address and is filled by
    // the program.
    txtMember[6]->setReadOnly(true);
    cmdMemFindZip = button(fraMemberInfo, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
    dtpBday = datePicker(fraMemberInfo, QStringLiteral("dtpBday"));
    auto* sexRow = new QHBoxLayout;
    // Radio buttons exclude each other among those with the same parent. The sex options have a
    // different parent from the relationship options, so choosing one does not clear the other.
    optPat[0] = option(fraMemberInfo, QStringLiteral("optPat0"), QStringLiteral("Male"));
    optPat[1] = option(fraMemberInfo, QStringLiteral("optPat1"), QStringLiteral("Female"));
    sexRow->addWidget(optPat[0]);
    sexRow->addWidget(optPat[1]);
    QGroupBox* fraSex = frame(fraMemberInfo, QStringLiteral("fraMemberSex"), QStringLiteral("Sex"), sexRow);
    // This list needs its own class for onDropDown, which must run before the list shows so that
    // the types can be loaded first.
    cmbType = new members::DropDownList(fraMemberInfo);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);  // the text "NON-PHIC" stands for no membership
    // Without this, Enter on a typed text such as "NON-PHIC" would add it to the list as an item
    // that has no member-type code.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    Frame4 = frame(fraMemberInfo, QStringLiteral("Frame4"), QStringLiteral("Update Admitting PhilHealth Type"));
    txtMedCode = textBox(Frame4, QStringLiteral("txtMedCode"));
    txtMedDescription = textBox(Frame4, QStringLiteral("txtMedDescription"));
    // Only the code is typed; the description is for display and takes the spare width of the row.
    txtMedDescription->setReadOnly(true);
    cmdHelp = button(Frame4, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    cmdUpdateMedicare = button(Frame4, QStringLiteral("cmdUpdateMedicare"), QStringLiteral("Update"));
    {
        auto* l = new QHBoxLayout(Frame4);
        l->setContentsMargins(6, 2, 6, 2);
        l->addWidget(txtMedCode);
        l->addWidget(cmdHelp);
        l->addWidget(txtMedDescription, 1);
        l->addWidget(cmdUpdateMedicare);
    }
    {
        // Six columns hold three pairs of caption and box. A box with a "..." button is put in a
        // row layout of its own, so that the pair fills a single grid cell.
        auto* g = new QGridLayout(fraMemberInfo);
        g->setContentsMargins(6, 2, 6, 2);
        // Despite its number, this caption belongs to txtMemNumber; txtMember[14] is the
        // employer's name in the frame below.
        lblMember14 = label(fraMemberInfo, QStringLiteral("Philhealth #"), QStringLiteral("lblMember14"));
        g->addWidget(lblMember14, 0, 0);
        auto* number = new QHBoxLayout;
        number->addWidget(txtMemNumber, 1);
        number->addWidget(cmdMemberList);
        g->addLayout(number, 0, 1);
        QLabel* typeCaption = label(fraMemberInfo, QStringLiteral("T&ype"));
        // The buddy lets Alt+Y reach the type list.
        typeCaption->setBuddy(cmbType);
        g->addWidget(typeCaption, 0, 2);
        g->addWidget(cmbType, 0, 3);
        g->addWidget(label(fraMemberInfo, QStringLiteral("Last Name")), 1, 0);
        g->addWidget(txtMember[12], 1, 1);
        g->addWidget(label(fraMemberInfo, QStringLiteral("First Name")), 1, 2);
        g->addWidget(txtMember[5], 1, 3);
        g->addWidget(label(fraMemberInfo, QStringLiteral("Middle Name")), 1, 4);
        g->addWidget(txtMember[8], 1, 5);
        g->addWidget(label(fraMemberInfo, QStringLiteral("Street")), 2, 0);
        g->addWidget(txtMember[11], 2, 1);
        g->addWidget(label(fraMemberInfo, QStringLiteral("Barangay")), 2, 2);
        g->addWidget(txtMember[10], 2, 3);
        g->addWidget(label(fraMemberInfo, QStringLiteral("ZipCode")), 2, 4);
        auto* zip = new QHBoxLayout;
        zip->addWidget(txtMember[9]);
        zip->addWidget(cmdMemFindZip);
        g->addLayout(zip, 2, 5);
        // One row high and five columns wide, from column 1 to the right edge; Frame4 below takes
        // all six columns.
        g->addWidget(txtMember[6], 3, 1, 1, 5);
        g->addWidget(label(fraMemberInfo, QStringLiteral("Birthdate")), 4, 0);
        g->addWidget(dtpBday, 4, 1);
        g->addWidget(fraSex, 4, 2, 1, 2);
        g->addWidget(Frame4, 5, 0, 1, 6);
    }
    fraEmployer = frame(page0, QStringLiteral("fraEmployer"), QStringLiteral("&Employer Information"));
    txtEmplrNumber = textBox(fraEmployer, QStringLiteral("txtEmplrNumber"));
    cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
    // Box 14 holds the employer's name and box 13 the address, so the higher index comes first on
    // screen and in the entry order.
    txtMember[14]->setParent(fraEmployer);
    txtMember[13]->setParent(fraEmployer);
    txtEmpContactNum = textBox(fraEmployer, QStringLiteral("txtEmpContactNum"));
    {
        auto* g = new QGridLayout(fraEmployer);
        g->setContentsMargins(6, 2, 6, 2);
        g->addWidget(label(fraEmployer, QStringLiteral("Employer #")), 0, 0);
        auto* number = new QHBoxLayout;
        number->addWidget(txtEmplrNumber, 1);
        number->addWidget(cmdEmployerList);
        g->addLayout(number, 0, 1);
        g->addWidget(label(fraEmployer, QStringLiteral("Contact #")), 0, 2);
        g->addWidget(txtEmpContactNum, 0, 3);
        g->addWidget(label(fraEmployer, QStringLiteral("Employer")), 1, 0);
        g->addWidget(txtMember[14], 1, 1, 1, 3);
        g->addWidget(label(fraEmployer, QStringLiteral("Address")), 2, 0);
        g->addWidget(txtMember[13], 2, 1, 1, 3);
    }
    Frame6 = frame(page0, QStringLiteral("Frame6"), QString());
    lblAttdngDoc = label(Frame6, QStringLiteral("Attending Doctor:"), QStringLiteral("lblAttdngDoc"));
    txtAttdngDrCode = textBox(Frame6, QStringLiteral("txtAttdngDrCode"));
    cmdAttdngDr = button(Frame6, QStringLiteral("cmdAttdngDr"), QStringLiteral("..."));
    txtAttdngDr = textBox(Frame6, QStringLiteral("txtAttdngDr"));
    // The name is display only; the doctor is entered by code, and Enter in the code box runs the
    // search button.
    txtAttdngDr->setReadOnly(true);
    {
        auto* l = new QHBoxLayout(Frame6);
        l->setContentsMargins(6, 2, 6, 2);
        l->addWidget(lblAttdngDoc);
        l->addWidget(txtAttdngDrCode);
        l->addWidget(cmdAttdngDr);
        l->addWidget(txtAttdngDr, 1);
    }
    lblFooter = label(page0, QStringLiteral("Footer Remarks"), QStringLiteral("lblFooter"));
    txtFooter_CF1 = textBox(page0, QStringLiteral("txtFooter_CF1"));
    lblReceivedBy = label(page0, QStringLiteral("Received By:"), QStringLiteral("lblReceivedBy"));
    // Box 15, the receiver, is the one txtMember box placed directly on the page and not in a
    // frame.
    txtMember[15]->setParent(page0);
    lblReceivedDate = label(page0, QStringLiteral("Date:"), QStringLiteral("lblReceivedDate"));
    dtpReceived = datePicker(page0, QStringLiteral("dtpReceived"));
    {
        auto* v = new QVBoxLayout(page0);
        v->addWidget(fraMemberInfo);
        v->addWidget(fraEmployer);
        v->addWidget(Frame6);
        auto* footer = new QHBoxLayout;
        footer->addWidget(lblFooter);
        footer->addWidget(txtFooter_CF1, 1);
        v->addLayout(footer);
        auto* received = new QHBoxLayout;
        received->addWidget(lblReceivedBy);
        received->addWidget(txtMember[15], 1);
        received->addWidget(lblReceivedDate);
        received->addWidget(dtpReceived);
        v->addLayout(received);
        // Spare height collects at the bottom, so the frames keep their natural height.
        v->addStretch();
    }
    // Only this page is wrapped for scrolling, as it stacks many fixed rows; the other pages hold
    // lists that scroll by themselves.
    SSTab1->addTab(ui::scrolled(page0), QStringLiteral("Member Information"));

    // tab 1: confinements in other hospitals
    auto* page1 = new QWidget;
    QGroupBox* Frame1 =
        frame(page1, QStringLiteral("Frame1"), QStringLiteral("List of Consultation/Confinement  in Other Hospital"));
    geList = new ListGrid(Frame1);
    geList->setObjectName(QStringLiteral("geList"));
    geList->setWordWrap(true);
    // Both editors are children of the list's viewport and belong to no layout: openEditor sets
    // their geometry from the cell's rectangle, and they are clipped at the edge of the list.
    txtEntry = textBox(geList->viewport(), QStringLiteral("txtEntry"));
    txtMBCondate = textBox(geList->viewport(), QStringLiteral("txtMBCondate"));
    // The part after the semicolon names the character for unfilled places, here a space. Those
    // spaces are part of the displayText that editorEnter passes to the commit.
    txtMBCondate->setInputMask(form1::OtherHospitalGrid::periodMask() + QStringLiteral("; "));
    // Hidden explicitly, since a child widget would otherwise appear together with the list;
    // openEditor shows the one it needs.
    txtEntry->hide();
    txtMBCondate->hide();
    cmdDelete = button(Frame1, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    {
        auto* v = new QVBoxLayout(Frame1);
        v->setContentsMargins(6, 2, 6, 2);
        v->addWidget(geList, 1);
        auto* r = new QHBoxLayout;
        r->addStretch();
        r->addWidget(cmdDelete);
        v->addLayout(r);
        auto* p = new QVBoxLayout(page1);
        p->addWidget(Frame1);
    }
    SSTab1->addTab(page1, QStringLiteral("Conf. in Other Hosp."));

    // tab 2: the patient's admissions and visits
    auto* page2 = new QWidget;
    QGroupBox* Frame2 = frame(page2, QStringLiteral("Frame2"), QStringLiteral("List of Consultation/Confinement"));
    grdListConsultation = new ListGrid(Frame2);
    grdListConsultation->setObjectName(QStringLiteral("grdListConsultation"));
    (new QVBoxLayout(Frame2))->addWidget(grdListConsultation);
    (new QVBoxLayout(page2))->addWidget(Frame2);
    SSTab1->addTab(page2, QStringLiteral("List of Confinement"));

    // tab 3: the member's account
    auto* page3 = new QWidget;
    QGroupBox* Frame3 = frame(page3, QStringLiteral("Frame3"), QString());
    txtMemberNumber = textBox(Frame3, QStringLiteral("txtMemberNumber"));
    cmdMemberNumber = button(Frame3, QStringLiteral("cmdMemberNumber"), QStringLiteral("..."));
    {
        auto* r = new QHBoxLayout(Frame3);
        r->addWidget(label(Frame3, QStringLiteral("Enter Member Number:")));
        r->addWidget(txtMemberNumber, 1);
        r->addWidget(cmdMemberNumber);
    }
    QGroupBox* Frame5 = frame(page3, QStringLiteral("Frame5"), QString());
    grdMemberAccountList = new ListGrid(Frame5);
    grdMemberAccountList->setObjectName(QStringLiteral("grdMemberAccountList"));
    (new QVBoxLayout(Frame5))->addWidget(grdMemberAccountList);
    {
        auto* v = new QVBoxLayout(page3);
        v->addWidget(Frame3);
        // The account list takes the spare height, and the number row above it keeps its own.
        v->addWidget(Frame5, 1);
    }
    // As the fourth page added, this one gets index 3, the number vkCommand4_Click uses.
    SSTab1->addTab(page3, QStringLiteral("Member Account"));

    // commands
    btnRefresh = button(this, QStringLiteral("btnRefresh"), QStringLiteral("&Refresh"));
    cmdCal = button(this, QStringLiteral("cmdCal"), QStringLiteral("&Calculator"));
    cmdChange = button(this, QStringLiteral("cmdChange"), QStringLiteral("Change Patient"));
    // This is the button that saves, despite its name: cmdCheckMDR_Click runs the checks and
    // SaveForm1. The online member check comes only after a save, under ActivatePhase1.
    cmdCheckMDR = button(this, QStringLiteral("cmdCheckMDR"), QStringLiteral("Save"));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    fraWait = frame(this, QStringLiteral("fraWait"), QString());
    (new QHBoxLayout(fraWait))
        ->addWidget(label(fraWait, QStringLiteral("Please Wait... Connecting to internet database.")));
    // The notice stays hidden until checkMember shows it for the time of the online check.
    fraWait->hide();

    // The stretch between the notice and the buttons keeps the buttons at the right edge, so they
    // stay in place when the notice appears.
    auto* commands = new QHBoxLayout;
    commands->addWidget(fraWait);
    commands->addStretch();
    for (QPushButton* b : {btnRefresh, cmdCal, cmdChange, cmdCheckMDR, cmdClose}) commands->addWidget(b);

    auto* top = new QHBoxLayout;
    top->addWidget(fraSearch, 1);
    top->addWidget(Picture1);
    // Only the tab widget has a stretch factor here, so extra window height goes to the pages and
    // not to the search, header or command rows.
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(fraMember);
    main->addLayout(tabButtons);
    main->addWidget(SSTab1, 1);
    main->addLayout(commands);

    // The order follows the screen from top to bottom and through the tabs in turn. The read-only
    // boxes are left out, as are the two cell editors, which are reached through geList. A new
    // input control needs a place in this list.
    ui::kit::entryOrder({TextSearch,
                         cmdSearch,
                         optRelative[0],
                         optRelative[1],
                         optRelative[2],
                         optRelative[3],
                         cmdSave,
                         cmdCancel,
                         vkCommand[0],
                         vkCommand[1],
                         vkCommand[2],
                         vkCommand[3],
                         SSTab1,
                         txtMemNumber,
                         cmdMemberList,
                         cmbType,
                         txtMember[12],
                         txtMember[5],
                         txtMember[8],
                         txtMember[11],
                         txtMember[10],
                         txtMember[9],
                         cmdMemFindZip,
                         dtpBday,
                         optPat[0],
                         optPat[1],
                         txtMedCode,
                         cmdHelp,
                         cmdUpdateMedicare,
                         txtEmplrNumber,
                         cmdEmployerList,
                         txtEmpContactNum,
                         txtMember[14],
                         txtMember[13],
                         txtAttdngDrCode,
                         cmdAttdngDr,
                         txtFooter_CF1,
                         txtMember[15],
                         dtpReceived,
                         geList,
                         cmdDelete,
                         grdListConsultation,
                         txtMemberNumber,
                         cmdMemberNumber,
                         grdMemberAccountList,
                         btnRefresh,
                         cmdCal,
                         cmdChange,
                         cmdCheckMDR,
                         cmdClose});

    // capitals, the apostrophe of the search boxes, Enter of the boxes that fetch, the grid's editors
    for (QWidget* w : std::initializer_list<QWidget*>{TextSearch, txtAttdngDrCode, txtMemNumber, txtEmplrNumber,
                                                      txtMedCode, txtMemberNumber, txtEntry, txtMBCondate, geList})
        w->installEventFilter(this);
    // The test skips the indexes that have no box. The filter turns typed letters into capitals in
    // these boxes and leaves their Enter key alone.
    for (QLineEdit* b : txtMember)
        if (b) b->installEventFilter(this);
}
