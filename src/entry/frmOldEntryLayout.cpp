// The old-format claim entry screen: its controls and their layout (the patient frame, the four tabs,
// the command row), built with the screen kit.
#include "frmOldEntry.h"

#include "EntryColumns.h"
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

/// A caption and its field in a grid layout; the caption is the field's buddy.
void field(QGridLayout* grid, int row, int column, QWidget* parent, const QString& caption, QWidget* w,
           QLayout* cell = nullptr) {
    // The buddy link makes the letter after "&" in the caption an Alt shortcut that moves the
    // focus to the field.
    QLabel* l = label(parent, caption);
    l->setBuddy(w);
    grid->addWidget(l, row, column);
    // When a cell layout is given it already contains w, so only the layout is added and w serves
    // just as the buddy. Caption and field take two neighbouring columns: column 2 puts the
    // caption in 2 and the field in 3.
    if (cell)
        grid->addLayout(cell, row, column + 1);
    else
        grid->addWidget(w, row, column + 1);
}

/// A box and the buttons after it, in one cell.
QHBoxLayout* withButtons(QWidget* box, std::initializer_list<QWidget*> after, int stretch = 1) {
    // Only the box gets a stretch factor, so it takes the spare width while the buttons stay at
    // their natural size.
    auto* h = new QHBoxLayout;
    h->addWidget(box, stretch);
    for (QWidget* w : after) h->addWidget(w);
    return h;
}

QPushButton* dots(QWidget* parent, const QString& name) {
    QPushButton* b = button(parent, name, QStringLiteral("..."));
    // The width follows the font: four dots, one more than the caption has, plus 16 pixels for the
    // button's edges.
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    return b;
}

}  // namespace

// The order of the calls matters. The builders create the controls and fill the lists texts_,
// checks_, optionGroups_ and dates_; connectHandlers then goes through texts_, and resetControls
// through the lists and the named controls. As the handlers are already connected when
// resetControls runs, it has to block the signals it must not set off.
frmOldEntry::frmOldEntry(QWidget* parent)
    : entryfields::EntryScreen(parent, {QStringLiteral("Are you sure to exit?"), {}}) {
    setObjectName(QStringLiteral("frmOldEntry"));
    setWindowTitle(QStringLiteral("Medicare Data Entry"));
    // The size is given in twips, 1440 to the inch, so 13800 by 10000 is about 9.6 by 6.9 inches.
    ui::resizeWithinScreen(this, QSize(twips::toPixels(13800), twips::toPixels(10000)));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    layout->addWidget(top);
    stMed = new QTabWidget(this);
    stMed->setObjectName(QStringLiteral("stMed"));
    // The stretch of 1 gives the tabs the spare height, while the header and the command row keep
    // theirs.
    layout->addWidget(stMed, 1);
    auto* bottom = new QWidget(this);
    layout->addWidget(bottom);
    buildHeader(top);
    buildTabs();
    buildBottom(bottom);
    connectHandlers();
    resetControls();
    entry::limitColumns(this);
}

void frmOldEntry::buildHeader(QWidget* top) {
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    fraPatInfo = frame(top, QStringLiteral("fraPatInfo"), QStringLiteral("&Patient Information"));
    topLayout->addWidget(fraPatInfo, 1);
    const auto text = [this](QWidget* parent, const QString& name, int maxLength = 0) {
        QLineEdit* box = ui::kit::textBox(parent, name, maxLength);
        // Being in texts_ is what gets a box cleared by resetControls and given its event filter
        // and selection on focus by connectHandlers. A box made without this helper would miss all
        // three.
        texts_ << box;
        return box;
    };
    const auto date = [this](QWidget* parent, const QString& name, const char* format) {
        auto* box = new QDateTimeEdit(parent);
        box->setObjectName(name);
        // The format decides only what is shown. Each picker still holds a full date and time, so
        // dtpAdm carries an unseen time and dpAdmTime an unseen date.
        box->setDisplayFormat(QLatin1String(format));
        // The picker cannot hold anything earlier than this: an earlier value set by the program
        // is raised to it.
        box->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        dates_ << box;
        return box;
    };
    const auto options = [this](QWidget* parent, const QStringList& names, const QStringList& captions) {
        QList<QRadioButton*> group;
        // Making the layout with the frame as its parent installs it there, which is why the PTB
        // frame can later take one more widget through layout().
        auto* h = new QHBoxLayout(parent);
        // The loop runs over the names, so captions must have at least as many entries, in the
        // same order.
        for (int i = 0; i < names.size(); ++i) {
            // Radio buttons under one parent exclude each other, so each group needs a frame of
            // its own.
            group << ui::kit::option(parent, names[i], captions[i]);
            h->addWidget(group.last());
        }
        // The order in which groups are added counts: sex, relationship, condition, case and PTB
        // become the first five, and buildBottom takes them by position for the Tab order.
        optionGroups_ << group;
        return group;
    };
    // the zip code takes 4 characters; the key, the hospital number (10 each) and the age (3) limit what
    // is typed only: the program sets them, and an age "15 D" loaded whole must not be cut to "15 "
    const int lengths[10] = {0, 0, 0, 0, 0, 4, 0, 0, 0, 0};
    // The index does not follow the place on the screen. 2, 8 and 9 are the last, first and middle
    // name, 3 and 4 the street and barangay, 5 the zip code with 6 beside it, 7 the age, and 0 and
    // 1 the admission and hospital numbers.
    for (int i = 0; i < 10; ++i) txtPatInfo[i] = text(fraPatInfo, QStringLiteral("txtPatInfo%1").arg(i), lengths[i]);
    for (const auto& [box, typed] : {std::pair{0, 10}, std::pair{1, 10}, std::pair{7, 3}})
        ui::limitTyping(txtPatInfo[size_t(box)], typed);
    // A read-only box can still take the focus and have its text copied; the disabled box 6 below
    // cannot be entered at all.
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[6]->setEnabled(false);
    for (int i : {2, 8, 9}) txtPatInfo[i]->setToolTip(QStringLiteral("Lastname, First Name MiddleName"));
    cmdFindZip = dots(fraPatInfo, QStringLiteral("cmdFindZip"));
    UpDownAgeUp = new QToolButton(fraPatInfo);
    UpDownAgeUp->setObjectName(QStringLiteral("UpDownAgeUp"));
    UpDownAgeUp->setArrowType(Qt::UpArrow);
    UpDownAgeUp->setAccessibleName(QStringLiteral("Age up"));
    UpDownAgeDown = new QToolButton(fraPatInfo);
    UpDownAgeDown->setObjectName(QStringLiteral("UpDownAgeDown"));
    UpDownAgeDown->setArrowType(Qt::DownArrow);
    UpDownAgeDown->setAccessibleName(QStringLiteral("Age down"));
    // Without a focus policy a click on an arrow changes the age and leaves the focus in the field
    // the user was in.
    for (QToolButton* b : {UpDownAgeUp, UpDownAgeDown}) b->setFocusPolicy(Qt::NoFocus);
    cmbType = new QComboBox(fraPatInfo);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    dtpAdm = date(fraPatInfo, QStringLiteral("dtpAdm"), "MM/dd/yyyy");
    dpAdmTime = date(fraPatInfo, QStringLiteral("dpAdmTime"), "HH:mm:ss");
    dtpDcr = date(fraPatInfo, QStringLiteral("dtpDcr"), "MM/dd/yyyy");
    dpDcrTime = date(fraPatInfo, QStringLiteral("dpDcrTime"), "HH:mm:ss");
    Frame3 = frame(fraPatInfo, QStringLiteral("Frame3"), QStringLiteral("   Conf."));
    txtDays = text(Frame3, QStringLiteral("txtDays"), 20);
    txtDays->setAlignment(Qt::AlignCenter);
    {
        auto* h = new QHBoxLayout(Frame3);
        h->addWidget(txtDays);
        h->addWidget(label(Frame3, QStringLiteral("Days")));
    }
    chkFiled = ui::kit::checkBox(fraPatInfo, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));

    fraPatSex = frame(fraPatInfo, QStringLiteral("fraPatSex"), QStringLiteral("Sex"));
    const QList<QRadioButton*> sex = options(fraPatSex, {QStringLiteral("optPatMale"), QStringLiteral("optPatFemale")},
                                             {QStringLiteral("Male"), QStringLiteral("Female")});
    // The group comes back in the order of the names, so position 0 is Male and 1 is Female. The
    // groups below are taken apart by position in the same way, so names, captions and indexes
    // must be changed together.
    optPatMale = sex[0];
    optPatFemale = sex[1];
    fraRelationship = frame(fraPatInfo, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"));
    const QList<QRadioButton*> rel = options(
        fraRelationship,
        {QStringLiteral("optRel0"), QStringLiteral("optRel1"), QStringLiteral("optRel2"), QStringLiteral("optRel3")},
        {QStringLiteral("None"), QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent")});
    for (int i = 0; i < 4; ++i) optRel[size_t(i)] = rel[i];
    fraCondition = frame(fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("&Condition"));
    const QList<QRadioButton*> cond =
        options(fraCondition, {QStringLiteral("optCondition0"), QStringLiteral("optCondition1")},
                {QStringLiteral("Discharged"), QStringLiteral("Expired")});
    optCondition = {cond[0], cond[1]};
    fraCase = frame(fraPatInfo, QStringLiteral("fraCase"), QStringLiteral("Cas&e"));
    const QList<QRadioButton*> cases =
        options(fraCase,
                {QStringLiteral("optCase0"), QStringLiteral("optCase1"), QStringLiteral("optCase2"),
                 QStringLiteral("optCase3")},
                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (int i = 0; i < 4; ++i) optCase[size_t(i)] = cases[i];
    fraPTB = frame(fraPatInfo, QStringLiteral("fraPTB"), QStringLiteral("&PTB"));
    const QList<QRadioButton*> ptb = options(fraPTB, {QStringLiteral("optPTBYes"), QStringLiteral("optPTBNo")},
                                             {QStringLiteral("Yes"), QStringLiteral("No")});
    optPTBYes = ptb[0];
    optPTBNo = ptb[1];
    // A check box in a frame of radio buttons stays independent: it can be ticked with either Yes
    // or No. It is added to the layout that the options helper installed, and so stands after the
    // two.
    chkCashMeds = ui::kit::checkBox(fraPTB, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
    fraPTB->layout()->addWidget(chkCashMeds);
    // The boxes listed here are reset and shown again by resetControls. buildBottom adds the
    // maternity box to the same list.
    checks_ << chkFiled << chkCashMeds;

    // three fields to a row, read row by row
    auto* g = new QGridLayout(fraPatInfo);
    // The grid has six columns: captions in 0, 2 and 4, their fields in 1, 3 and 5.
    field(g, 0, 0, fraPatInfo, QStringLiteral("&Admission No."), txtPatInfo[0]);
    field(g, 0, 2, fraPatInfo, QStringLiteral("&Hospital No."), txtPatInfo[1]);
    field(g, 0, 4, fraPatInfo, QStringLiteral("T&ype"), cmbType);
    field(g, 1, 0, fraPatInfo, QStringLiteral("&Last Name"), txtPatInfo[2]);
    field(g, 1, 2, fraPatInfo, QStringLiteral("&First Name"), txtPatInfo[8]);
    field(g, 1, 4, fraPatInfo, QStringLiteral("&Middle Name"), txtPatInfo[9]);
    field(g, 2, 0, fraPatInfo, QStringLiteral("&Street"), txtPatInfo[3]);
    field(g, 2, 2, fraPatInfo, QStringLiteral("&Barangay"), txtPatInfo[4]);
    // The box is passed twice: once as the caption's buddy and once inside the cell with its
    // button and the disabled box that follows it.
    field(g, 2, 4, fraPatInfo, QStringLiteral("&Zip Code"), txtPatInfo[5],
          withButtons(txtPatInfo[5], {cmdFindZip, txtPatInfo[6]}));
    field(g, 3, 0, fraPatInfo, QStringLiteral("Date Admi&tted"), dtpAdm);
    field(g, 3, 2, fraPatInfo, QStringLiteral("T&ime Admitted"), dpAdmTime);
    field(g, 3, 4, fraPatInfo, QStringLiteral("A&ge"), txtPatInfo[7],
          withButtons(txtPatInfo[7], {UpDownAgeUp, UpDownAgeDown}));
    field(g, 4, 0, fraPatInfo, QStringLiteral("Date &Discharged"), dtpDcr);
    field(g, 4, 2, fraPatInfo, QStringLiteral("Tim&e Discharged"), dpDcrTime);
    // The frame has its own title in place of a caption, so it covers both the caption and the
    // field column, 4 and 5.
    g->addWidget(Frame3, 4, 4, 1, 2);
    auto* frames = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{fraPatSex, fraRelationship, fraCondition, fraCase, fraPTB})
        frames->addWidget(w);
    frames->addWidget(chkFiled);
    // The row of frames spans the six columns, so its width does not push a single field column
    // apart.
    g->addLayout(frames, 5, 0, 1, 6);
}

void frmOldEntry::buildTabs() {
    const auto text = [this](QWidget* parent, const QString& name, int maxLength) {
        QLineEdit* box = ui::kit::textBox(parent, name, maxLength);
        // This helper has the same duty as the one in buildHeader: a box that is not added to
        // texts_ is neither reset nor filtered.
        texts_ << box;
        return box;
    };
    // tab 1: member and employer
    {
        auto* page = new QWidget;
        // frmMain keeps the inner page, while the tab receives what ui::scrolled makes of it.
        // stMed_Click therefore enables and disables the fields and not their wrapper.
        frmMain[0] = page;
        auto* v = new QVBoxLayout(page);
        fraMember = frame(page, QStringLiteral("fraMember"), QStringLiteral("&Member Information"));
        txtMemNumber = text(fraMember, QStringLiteral("txtMemNumber"), 20);
        cmdMemberList = dots(fraMember, QStringLiteral("cmdMemberList"));
        // The lengths go by index: 0, 7 and 8 are the last, first and middle name, 1 and 2 the
        // street and barangay, 3 the zip code with 4 characters, 4 the disabled box beside it, 5
        // the employer and 6 the employer's address with 70.
        const int lengths[9] = {60, 60, 60, 4, 0, 60, 70, 60, 60};
        // The boxes start as children of the page. Adding them to a frame's grid moves them to
        // that frame.
        for (int i = 0; i < 9; ++i) txtMember[size_t(i)] = text(page, QStringLiteral("txtMember%1").arg(i), lengths[i]);
        txtMember[4]->setEnabled(false);
        cmdMemFindZip = dots(fraMember, QStringLiteral("cmdMemFindZip"));
        dtpBday = new QDateTimeEdit(fraMember);
        dtpBday->setObjectName(QStringLiteral("dtpBday"));
        dtpBday->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        dtpBday->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        // The picker is made without buildHeader's local helper, so it must be added to dates_
        // here to be reset with the others.
        dates_ << dtpBday;
        auto* g = new QGridLayout(fraMember);
        // The label is kept as a member and not made by field(), because cmbType_Click changes its
        // caption with the member type.
        lblMember0 = label(fraMember, QStringLiteral("OWWA #"), QStringLiteral("lblMember0"));
        lblMember0->setBuddy(txtMemNumber);
        g->addWidget(lblMember0, 0, 0);
        g->addLayout(withButtons(txtMemNumber, {cmdMemberList}), 0, 1);
        field(g, 0, 2, fraMember, QStringLiteral("Birthdate"), dtpBday);
        field(g, 1, 0, fraMember, QStringLiteral("Last Name"), txtMember[0]);
        field(g, 1, 2, fraMember, QStringLiteral("First Name"), txtMember[7]);
        field(g, 1, 4, fraMember, QStringLiteral("Middle Name"), txtMember[8]);
        field(g, 2, 0, fraMember, QStringLiteral("Street"), txtMember[1]);
        field(g, 2, 2, fraMember, QStringLiteral("Barangay"), txtMember[2]);
        field(g, 2, 4, fraMember, QStringLiteral("ZipCode"), txtMember[3],
              withButtons(txtMember[3], {cmdMemFindZip, txtMember[4]}));
        Frame1 = frame(fraMember, QStringLiteral("Frame1"), QStringLiteral("Update Admitting Medicare Type"));
        txtMedCode = text(Frame1, QStringLiteral("txtMedCode"), 0);
        cmdHelp = dots(Frame1, QStringLiteral("cmdHelp"));
        txtMedDescription = text(Frame1, QStringLiteral("txtMedDescription"), 0);
        // The description belongs to the code and cannot be typed. It is still in texts_, so a
        // reset clears it along with the code.
        txtMedDescription->setReadOnly(true);
        cmdUpdateMedicare = button(Frame1, QStringLiteral("cmdUpdateMedicare"), QStringLiteral("Update"));
        {
            auto* h = new QHBoxLayout(Frame1);
            // The list type is spelled out because the entries are pointers to different widget
            // classes, from which a bare brace list could not deduce one type.
            for (QWidget* w :
                 std::initializer_list<QWidget*>{txtMedCode, cmdHelp, txtMedDescription, cmdUpdateMedicare})
                h->addWidget(w);
        }
        fraTrans = frame(fraMember, QStringLiteral("fraTrans"), QStringLiteral("SSS -Transmittal Category"));
        {
            auto* h = new QHBoxLayout(fraTrans);
            QList<QRadioButton*> group;
            const QStringList captions{QStringLiteral("Employed"), QStringLiteral("Pensioner"),
                                       QStringLiteral("Self Employed")};
            for (int i = 0; i < 3; ++i) {
                // The positions have meaning elsewhere: resetControls chooses button 0 and gives
                // button 2 its caption "Self Employed" back, so the order must stay.
                optOptions[size_t(i)] = ui::kit::option(fraTrans, QStringLiteral("optOptions%1").arg(i), captions[i]);
                h->addWidget(optOptions[size_t(i)]);
                group << optOptions[size_t(i)];
            }
            // This becomes the sixth group, after the five of the header, because buildTabs runs
            // after buildHeader.
            optionGroups_ << group;
        }
        // The two frames share row 3: this one covers columns 0 to 3 and the transmittal frame
        // columns 4 and 5, which stay empty while that frame is hidden.
        g->addWidget(Frame1, 3, 0, 1, 4);
        g->addWidget(fraTrans, 3, 4, 1, 2);
        v->addWidget(fraMember);
        fraEmployer = frame(page, QStringLiteral("fraEmployer"), QStringLiteral("&Employer Information"));
        txtEmplrNumber = text(fraEmployer, QStringLiteral("txtEmplrNumber"), 20);
        cmdEmployerList = dots(fraEmployer, QStringLiteral("cmdEmployerList"));
        // Boxes 5 and 6 were made with the page as parent but belong to the employer frame, so
        // they are moved there before its grid places them.
        txtMember[5]->setParent(fraEmployer);
        txtMember[6]->setParent(fraEmployer);
        auto* e = new QGridLayout(fraEmployer);
        field(e, 0, 0, fraEmployer, QStringLiteral("Employer #"), txtEmplrNumber,
              withButtons(txtEmplrNumber, {cmdEmployerList}));
        field(e, 0, 2, fraEmployer, QStringLiteral("Employer"), txtMember[5]);
        field(e, 1, 0, fraEmployer, QStringLiteral("Address"), txtMember[6]);
        v->addWidget(fraEmployer);
        // The stretch takes the spare height, so the two frames stay at the top at their natural
        // height.
        v->addStretch();
        // The order of the addTab calls sets the tab index, which must agree with the index in
        // frmMain and with the order of the fields in moveTabFocus.
        stMed->addTab(ui::scrolled(page), QStringLiteral("&1. Member"));
    }
    // tab 2: diagnosis
    {
        auto* page = new QWidget;
        frmMain[1] = page;
        auto* v = new QVBoxLayout(page);
        fraDx = frame(page, QStringLiteral("fraDx"), QStringLiteral("&Diagnosis"));
        // Only the empty grid is made here. Its columns are set up by loadScreen at each opening,
        // after the layout is placed, and the same holds for the charges and doctors grids.
        geDx = new GridEntry(fraDx);
        geDx->setObjectName(QStringLiteral("geDx"));
        (new QVBoxLayout(fraDx))->addWidget(geDx);
        v->addWidget(fraDx, 1);
        auto* Frame2 = frame(page, QStringLiteral("Frame2"), QString());
        txtIllnessCode = text(Frame2, QStringLiteral("txtIllnessCode"), 5000);
        txtRVS = text(Frame2, QStringLiteral("txtRVS"), 5000);
        cmdICDSearch = button(Frame2, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search"));
        cmdMedDiag = button(Frame2, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
        auto* g = new QGridLayout(Frame2);
        field(g, 0, 0, Frame2, QStringLiteral("Illness Code"), txtIllnessCode);
        field(g, 0, 2, Frame2, QStringLiteral("Relative Values Scale"), txtRVS);
        g->addWidget(cmdICDSearch, 0, 4);
        g->addWidget(cmdMedDiag, 0, 5);
        v->addWidget(Frame2);
        fraAdmDx = frame(page, QStringLiteral("fraAdmDx"), QStringLiteral("&Admission Diagnosis"));
        // several lines, at most 5000 characters typed; Tab moves on
        txtAdmDx = new QPlainTextEdit(fraAdmDx);
        txtAdmDx->setObjectName(QStringLiteral("txtAdmDx"));
        txtAdmDx->setTabChangesFocus(true);
        // The height follows the font: four lines plus 12 pixels, so a line spacing of 16 gives
        // 76.
        txtAdmDx->setMaximumHeight(txtAdmDx->fontMetrics().lineSpacing() * 4 + 12);
        // QPlainTextEdit has no maximum length property of its own, so the limit is put on the
        // typing.
        ui::limitTyping(txtAdmDx, 5000);
        // The loop in connectHandlers covers just the line edits in texts_, so this field asks for
        // the selection on focus itself.
        ui::selectAllOnFocus(txtAdmDx);
        (new QVBoxLayout(fraAdmDx))->addWidget(txtAdmDx);
        v->addWidget(fraAdmDx);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&2. Diagnosis"));
    }
    // tab 3: charges
    {
        auto* page = new QWidget;
        frmMain[2] = page;
        auto* v = new QVBoxLayout(page);
        auto* fraCharges =
            frame(page, QStringLiteral("fraCharges"), QStringLiteral("&Actual Charges and Medicare Claim Entry"));
        geCharges = new GridEntry(fraCharges);
        geCharges->setObjectName(QStringLiteral("geCharges"));
        (new QVBoxLayout(fraCharges))->addWidget(geCharges);
        v->addWidget(fraCharges, 1);
        txtFooter = new QPlainTextEdit(page);
        txtFooter->setObjectName(QStringLiteral("txtFooter"));
        // A plain text edit would otherwise take Tab as a character and hold the focus.
        txtFooter->setTabChangesFocus(true);
        QLabel* footer = label(page, QStringLiteral("Footer Remarks"), QStringLiteral("lblMember11"));
        footer->setBuddy(txtFooter);
        v->addWidget(footer);
        v->addWidget(txtFooter);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&3. Charges"));
    }
    // tab 4: doctors
    {
        auto* page = new QWidget;
        frmMain[3] = page;
        auto* v = new QVBoxLayout(page);
        auto* fraDoctors = frame(page, QStringLiteral("fraDoctors"),
                                 QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
        geDoctors = new GridEntry(fraDoctors);
        geDoctors->setObjectName(QStringLiteral("geDoctors"));
        (new QVBoxLayout(fraDoctors))->addWidget(geDoctors);
        v->addWidget(fraDoctors, 1);
        cmdOrder = button(page, QStringLiteral("cmdOrder"), QStringLiteral("Update Order"));
        cmdServicesEntry = button(page, QStringLiteral("cmdServicesEntry"), QStringLiteral("Serv ices"));
        Command1 = button(page, QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
        ui::kit::commandRow(v, {cmdOrder, cmdServicesEntry, Command1});
        // The last tab, index 3. One more page would also need a place in frmMain, a higher count
        // in stMed_Click and a field in moveTabFocus.
        stMed->addTab(ui::scrolled(page), QStringLiteral("&4. Doctors"));
    }
}

void frmOldEntry::buildBottom(QWidget* bottom) {
    auto* v = new QVBoxLayout(bottom);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    // It stands below the tabs, so it stays in view and enabled whichever page is shown.
    chkMaternity = ui::kit::checkBox(bottom, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    checks_ << chkMaternity;
    row->addWidget(chkMaternity);
    // The frame is made visible by default and then hidden by resetControls at the end of the
    // constructor and again at each opening.
    fraPrint = frame(bottom, QStringLiteral("fraPrint"), QStringLiteral("Print Option"));
    // These two are not added to optionGroups_, so resetControls sets them by name and buildBottom
    // lists them in the Tab order by hand.
    OptPrint[0] = ui::kit::option(fraPrint, QStringLiteral("OptPrint0"), QStringLiteral("Pre-printed"));
    OptPrint[1] = ui::kit::option(fraPrint, QStringLiteral("OptPrint1"), QStringLiteral("Printed"));
    cmdPrint = button(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = button(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    {
        auto* h = new QHBoxLayout(fraPrint);
        for (QWidget* w : std::initializer_list<QWidget*>{OptPrint[0], OptPrint[1], cmdPrint, Command3})
            h->addWidget(w);
    }
    row->addWidget(fraPrint);
    row->addStretch();
    v->addLayout(row);
    cmdSave = button(bottom, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = button(bottom, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdCharges = button(bottom, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCancel = button(bottom, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    ui::kit::commandRow(v, {cmdSave, cmdPrintClaim, cmdCharges, cmdCancel});
    lblStatus = label(bottom, QString(), QStringLiteral("lblStatus"));
    v->addWidget(lblStatus);

    // the reading order: the header row by row, its frames, the tab bar, the page's fields, the commands
    QList<QWidget*> order{txtPatInfo[0], txtPatInfo[1], cmbType,       txtPatInfo[2], txtPatInfo[8], txtPatInfo[9],
                          txtPatInfo[3], txtPatInfo[4], txtPatInfo[5], cmdFindZip,    dtpAdm,        dpAdmTime,
                          txtPatInfo[7], dtpDcr,        dpDcrTime,     txtDays};
    // The first five groups are those of the header. The sixth, the transmittal category, is left
    // out here and listed below with the Member page, where it stands. A new header group would
    // need a higher count.
    for (const QList<QRadioButton*>& group : optionGroups_.mid(0, 5))
        order += QList<QWidget*>(group.begin(), group.end());
    order << chkCashMeds << chkFiled << stMed;
    // The disabled box beside the zip code and the read-only description are not in the list, as
    // nothing is typed in them.
    order << txtMemNumber << cmdMemberList << dtpBday << txtMember[0] << txtMember[7] << txtMember[8] << txtMember[1]
          << txtMember[2] << txtMember[3] << cmdMemFindZip << txtMedCode << cmdHelp << cmdUpdateMedicare
          << optOptions[0] << optOptions[1] << optOptions[2] << txtEmplrNumber << cmdEmployerList << txtMember[5]
          << txtMember[6];
    order << geDx << txtIllnessCode << txtRVS << cmdICDSearch << cmdMedDiag << txtAdmDx;
    order << geCharges << txtFooter << geDoctors << cmdOrder << cmdServicesEntry << Command1;
    order << chkMaternity << OptPrint[0] << OptPrint[1] << cmdPrint << Command3 << cmdSave << cmdPrintClaim
          << cmdCharges << cmdCancel;
    // The order names controls from the header and the tabs as well, so buildBottom has to be the
    // last of the three builders: a pointer used before its control was made would not be valid.
    ui::kit::entryOrder(order);
}
