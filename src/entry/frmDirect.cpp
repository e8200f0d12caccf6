// The direct-filing claim entry screen: its controls and their layout, the design state, the opening,
// the option codes, the member fields, the tabs, keys and closing (docs/entry.md).
#include "frmDirect.h"

#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntryColumns.h"
#include "EntryFields.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Keys.h"
#include "Kit.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "frmDirectRules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using ui::kit::button;
using ui::kit::frame;
using ui::kit::label;
using ui::kit::setOption;

namespace {

// Makes the object names of a numbered control group, counting from 0: "optRel" with 4 gives
// optRel0 to optRel3. optionRow reads names and captions by the same index, so the captions passed
// with them must keep this order.
QStringList numbered(const QString& name, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << name + QString::number(i);
    return out;
}

/// A row of option buttons in `frame`; the first one `chosen` at design when it is 0 or more.
QList<QRadioButton*> optionRow(QWidget* frame, const QStringList& names, const QStringList& captions,
                               bool vertical = false) {
    // Constructing the layout with the frame as its parent installs it on the frame. Callers rely
    // on that when they add further widgets through layout(), and the frame must not have a layout
    // of its own already, since Qt does not install a second one.
    QBoxLayout* box = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
    QList<QRadioButton*> out;
    for (int i = 0; i < names.size(); ++i) {
        // value() gives an empty caption when the list is shorter than the names, where an index
        // would run past its end.
        out << ui::kit::option(frame, names[i], captions.value(i));
        box->addWidget(out.last());
    }
    // The stretch takes the spare room, so the buttons stay together at the start. A widget that a
    // caller adds later stands behind the stretch, at the far end of the row.
    box->addStretch();
    return out;
}

/// A box with its "..." search button beside it, as one field of a frame's rows.
/// The box with its search button, and the place name the zip code gives beside them (no caption).
QWidget* withSearchButton(QWidget* frame, QLineEdit* box, QPushButton*& find, const QString& name,
                          QLineEdit* place = nullptr) {
    // Only the button is created as a child of the cell. The box and the place were made on the
    // frame, and adding them to the cell's layout moves them under the cell, so the three can
    // stand as one field in the rows of the frame.
    auto* cell = new QWidget(frame);
    find = button(cell, name, QStringLiteral("..."));
    // Four dots and 16 pixels are measured in the button's own font, which keeps the button narrow
    // but wide enough for its three dots at other font sizes.
    find->setMaximumWidth(find->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(box, 1);
    h->addWidget(find);
    // With a place the widths are shared 1 to 3 between box and place; without one the box takes
    // all that the button leaves.
    if (place) h->addWidget(place, 3);
    cell->setFocusProxy(box);  // the caption's accelerator reaches the box, not its button
    return cell;
}

// Copies a finished row of buttons into its fixed member array, in order. value() gives a null
// pointer for an index that the list lacks, so the row must hold at least N buttons: later code
// uses the members without testing them.
template <size_t N>
void keep(std::array<QRadioButton*, N>& group, const QList<QRadioButton*>& made) {
    for (size_t i = 0; i < N; ++i) group[i] = made.value(int(i));
}

}  // namespace

// The steps depend on each other. The three build steps create the controls that the later ones
// use through the member pointers, and the tabs widget must be taken from the frame before
// buildTabs adds pages to it. The handlers are connected after the pages are in place, so the tab
// changes caused by adding them move no focus. The design state comes after the grids are set up,
// because it walks their rows and columns.
frmDirect::frmDirect(QWidget* parent)
    : entryfields::EntryScreen(parent, {QStringLiteral("Are you sure to exit?"), {}}) {
    const entrysupport::EntryScreenFrame f = entrysupport::layOutEntryScreen(this, QStringLiteral("frmDirect"));
    stMed = f.tabs;
    QWidget* top = f.top;
    QWidget* bottom = f.bottom;
    buildHeader(top);
    buildTabs();
    buildBottom(bottom);
    ui::placeLayouts(this);  // the grids take their widths from the widths they show with
    setUpGrids();
    connectHandlers();
    setReadingOrder();
    resetControls();
    entry::limitColumns(this);
}

// Needs all controls to exist, since the list copies the member pointers as they are at this
// moment. A control added to the screen has to be put in here as well, at the place where the
// clerk should reach it.
void frmDirect::setReadingOrder() {
    // the header row by row, its options, the tab bar, each page's fields, then the commands
    QList<QWidget*> order = {txtPatInfo[0], txtPatInfo[1], cmbType,       txtPatInfo[2], txtPatInfo[8], txtPatInfo[9],
                             txtPatInfo[3], txtPatInfo[4], txtPatInfo[5], cmdFindZip,    txtPatInfo[6], txtPatInfo[7],
                             txtDays,       dtpAdm,        dpAdmTime,     optPatMale,    optPatFemale,  dtpDcr,
                             dpDcrTime,     optPTBYes,     optPTBNo};
    // The braced list works because both arrays have the same type; the smaller groups are added
    // button by button below.
    for (const auto& group : {optRel, optCase}) order << QList<QWidget*>(group.begin(), group.end());
    order << optCondition[0] << optCondition[1] << optTBDotsYes << optTBDotsNo << optPS[0] << optPS[1] << stMed
          << txtMemNumber << cmdMemberList << txtMember[0] << txtMember[7] << txtMember[8] << txtMember[1]
          << txtMember[2] << txtMember[3] << cmdMemFindZip << dtpBday << txtEmplrNumber << cmdEmployerList
          << txtMember[5] << txtMember[6] << optOptions[0] << optOptions[1] << optOptions[2] << optDC[0] << optDC[1]
          << txtAdmDx << geDx << cmdMedDiag << geCharges << geDoctors << Command1 << txtExtraPulmonary << dpDeathDate
          << dtTransaction << txtAmount << txtExaminations << txtORNumber << optSingle[0] << optSingle[1]
          << lstTransDates << cmdDelete << txtDirectReason << OptPrint[0] << OptPrint[1] << cmdPrint << Command3;
    order << QList<QWidget*>(optWaiver.begin(), optWaiver.end());
    order << cmdPrintWaiver << cmdClose << cmdSave << cmdPrintClaim << cmdWaiver << cmdCancel;
    ui::kit::entryOrder(order);
}

// ---------------------------------------------------------------- layout

void frmDirect::buildHeader(QWidget* top) {
    // Builds the patient's part and enters its text boxes in texts_, its pickers in dates_ and its
    // option rows in optionGroups_. resetControls works through these lists, so a control left out
    // of them would carry the former claim's value into the next one unless it is cleared by hand
    // there.
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    fraPatInfo = frame(top, QStringLiteral("fraPatInfo"), QStringLiteral("&Patient Information"));
    topLayout->addWidget(fraPatInfo, 1);
    // the zip code takes 4 characters; the others their columns' widths (EntryColumns.cpp): the key, the
    // hospital number (10 each) and the age (3) limit what is typed only: the program sets them, and an
    // age "15 D" loaded whole must not be cut to "15 "
    const int lengths[10] = {0, 0, 0, 0, 0, 4, 0, 0, 0, 0};
    // One statement sets the member pointer and registers the box for the reset, so the two cannot
    // get out of step.
    for (int i = 0; i < 10; ++i)
        texts_ << (txtPatInfo[i] = ui::kit::textBox(fraPatInfo, QStringLiteral("txtPatInfo%1").arg(i), lengths[i]));
    for (const auto& [box, typed] : {std::pair{0, 10}, std::pair{1, 10}, std::pair{7, 3}})
        ui::limitTyping(txtPatInfo[size_t(box)], typed);
    // A QDateTimeEdit always holds some valid date, so "no date" has to be an agreed early one.
    // The minimum must not lie after that date, or the picker would refuse it and show the minimum
    // instead. The lambda also registers each picker for the reset.
    const auto picker = [this](const QString& name, const char* format) {
        auto* box = new QDateTimeEdit(fraPatInfo);
        box->setObjectName(name);
        box->setDisplayFormat(QLatin1String(format));
        box->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        dates_ << box;
        return box;
    };
    // The admission and the discharge each take two pickers, one showing the date and one the
    // time; code that needs the full moment has to join them.
    dtpAdm = picker(QStringLiteral("dtpAdm"), "MM/dd/yyyy");
    dpAdmTime = picker(QStringLiteral("dpAdmTime"), "HH:mm:ss");
    dtpDcr = picker(QStringLiteral("dtpDcr"), "MM/dd/yyyy");
    dpDcrTime = picker(QStringLiteral("dpDcrTime"), "HH:mm:ss");
    Frame10 = frame(fraPatInfo, QStringLiteral("Frame10"), QStringLiteral("   Conf."));
    // at most 20 characters, centred, any key
    texts_ << (txtDays = ui::kit::textBox(Frame10, QStringLiteral("txtDays"), 20));
    txtDays->setAlignment(Qt::AlignCenter);
    {
        auto* days = new QHBoxLayout(Frame10);
        days->addWidget(txtDays);
        days->addWidget(new QLabel(QStringLiteral("Days"), Frame10));
    }
    // Only created here: the member types are read from the store and filled in at each
    // loadScreen.
    cmbType = new QComboBox(fraPatInfo);
    cmbType->setObjectName(QStringLiteral("cmbType"));

    fraSex = frame(fraPatInfo, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    // The row comes back in the order of its names, so index 0 is the male option. Names, captions
    // and the two assignments below have to change together.
    const QList<QRadioButton*> sex = optionRow(fraSex, {QStringLiteral("optPatMale"), QStringLiteral("optPatFemale")},
                                               {QStringLiteral("Male"), QStringLiteral("Female")});
    optPatMale = sex[0];
    optPatFemale = sex[1];
    fraRelationship = frame(fraPatInfo, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"));
    keep(optRel, optionRow(fraRelationship, numbered(QStringLiteral("optRel"), 4),
                           {QStringLiteral("Self"), QStringLiteral("Spouse"), QStringLiteral("Child"),
                            QStringLiteral("Parent")}));
    fraCondition = frame(fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("&Condition"));
    keep(optCondition, optionRow(fraCondition, numbered(QStringLiteral("optCondition"), 2),
                                 {QStringLiteral("Discharged"), QStringLiteral("Expired")}));
    fraCase = frame(fraPatInfo, QStringLiteral("fraCase"), QStringLiteral("Cas&e"));
    keep(optCase, optionRow(fraCase, numbered(QStringLiteral("optCase"), 4),
                            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    fraPTB = frame(fraPatInfo, QStringLiteral("fraPTB"), QStringLiteral("&PTB"));
    const QList<QRadioButton*> ptb = optionRow(fraPTB, {QStringLiteral("optPTBYes"), QStringLiteral("optPTBNo")},
                                               {QStringLiteral("Yes"), QStringLiteral("No")});
    optPTBYes = ptb[0];
    optPTBNo = ptb[1];
    Frame2 = frame(fraPatInfo, QStringLiteral("Frame2"), QStringLiteral("&TBDOTS"));
    const QList<QRadioButton*> tb = optionRow(Frame2, {QStringLiteral("optTBDotsYes"), QStringLiteral("optTBDotsNo")},
                                              {QStringLiteral("Yes"), QStringLiteral("No")});
    optTBDotsYes = tb[0];
    optTBDotsNo = tb[1];
    RAVO0 = frame(fraPatInfo, QStringLiteral("RAVO0"), QString());
    keep(optPS,
         optionRow(RAVO0, numbered(QStringLiteral("optPS"), 2), {QStringLiteral("PAY"), QStringLiteral("SERVICE")}));
    // Each list added is one choice that the reset clears as a unit. The rows still at hand as
    // lists go in directly, while those kept in member arrays are copied into lists first.
    optionGroups_ << QList<QRadioButton*>(sex) << QList<QRadioButton*>(optRel.begin(), optRel.end())
                  << QList<QRadioButton*>(optCondition.begin(), optCondition.end())
                  << QList<QRadioButton*>(optCase.begin(), optCase.end()) << ptb << tb
                  << QList<QRadioButton*>(optPS.begin(), optPS.end());

    // three fields to a row, then the option frames
    ui::kit::rows(fraPatInfo,
                  {{QStringLiteral("&Admission No."), txtPatInfo[0]},
                   {QStringLiteral("&Hospital No."), txtPatInfo[1]},
                   {QStringLiteral("T&ype"), cmbType},
                   {QStringLiteral("&Last Name"), txtPatInfo[2]},
                   {QStringLiteral("&First Name"), txtPatInfo[8]},
                   {QStringLiteral("&Middle Name"), txtPatInfo[9]},
                   {QStringLiteral("&Street"), txtPatInfo[3]},
                   {QStringLiteral("&Barangay"), txtPatInfo[4]},
                   {QStringLiteral("&Zip Code"), withSearchButton(fraPatInfo, txtPatInfo[5], cmdFindZip,
                                                                  QStringLiteral("cmdFindZip"), txtPatInfo[6])},
                   {QStringLiteral("A&ge"), txtPatInfo[7]},
                   {QString(), Frame10},
                   {QStringLiteral("Date Admi&tted"), dtpAdm},
                   {QStringLiteral("T&ime Admitted"), dpAdmTime},
                   {QString(), fraSex},
                   {QStringLiteral("Date &Discharged"), dtpDcr},
                   {QStringLiteral("Tim&e Discharged"), dpDcrTime},
                   {QString(), fraPTB},
                   {QString(), fraRelationship},
                   {QString(), fraCondition},
                   {QString(), fraCase},
                   {QString(), Frame2},
                   {QString(), RAVO0}},
                  3);
}

// The order in which the pages are added is relied on elsewhere. Positions 0 to 3 must match the
// index in frmMain, because the frames are enabled by tab number. kTBDotsTab and kWaiverTab must
// name the fifth and sixth page, and Enter in the employer's address goes to index 1, the
// Diagnosis page.
void frmDirect::buildTabs() {
    for (int i = 0; i < 4; ++i) {
        frmMain[i] = new QWidget;
        frmMain[i]->setObjectName(QStringLiteral("frmMain%1").arg(i));
    }
    // ---- 1. Member
    {
        QWidget* page = frmMain[0];
        auto* v = new QVBoxLayout(page);
        fraMember = frame(page, QStringLiteral("fraMember"), QStringLiteral("&Member Information"));
        v->addWidget(fraMember);
        texts_ << (txtMemNumber = ui::kit::textBox(fraMember, QStringLiteral("txtMemNumber"), 20));
        cmdMemberList = button(fraMember, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
        fraEmployer = frame(page, QStringLiteral("fraEmployer"), QStringLiteral("&Employer Information"));
        v->addWidget(fraEmployer);
        // Read by the index of txtMember: 3 is the zip code and 4 the place it names, 5 and 6 are
        // the employer and its address. Those last two are created in fraEmployer, the others in
        // fraMember.
        const int lengths[9] = {60, 60, 60, 4, 0, 60, 70, 60, 60};
        for (int i = 0; i < 9; ++i)
            texts_ << (txtMember[i] = ui::kit::textBox(i == 5 || i == 6 ? fraEmployer : fraMember,
                                                       QStringLiteral("txtMember%1").arg(i), lengths[i]));
        // The place comes from the zip code and is not typed. The reset is called so that it
        // leaves the enabled state of text boxes alone, so setting this once is enough.
        txtMember[4]->setEnabled(false);
        dtpBday = new QDateTimeEdit(fraMember);
        dtpBday->setObjectName(QStringLiteral("dtpBday"));
        dtpBday->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        dtpBday->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        dates_ << dtpBday;
        // the member number's caption follows the member type
        ui::kit::rows(fraMember,
                      {{QStringLiteral("OWWA #"), txtMemNumber},
                       {QString(), cmdMemberList},
                       {QStringLiteral("Last Name"), txtMember[0]},
                       {QStringLiteral("First Name"), txtMember[7]},
                       {QStringLiteral("Middle Name"), txtMember[8]},
                       {QStringLiteral("Street"), txtMember[1]},
                       {QStringLiteral("Barangay"), txtMember[2]},
                       {QStringLiteral("ZipCode"), withSearchButton(fraMember, txtMember[3], cmdMemFindZip,
                                                                    QStringLiteral("cmdMemFindZip"), txtMember[4])},
                       {QStringLiteral("Birthdate"), dtpBday}},
                      2);
        // Kept as a member because the caption changes while the screen is open: cmbType_Click
        // sets it for the member type and resetControls puts "OWWA #" back.
        lblMember0 = ui::kit::namedLabel(fraMember, QStringLiteral("OWWA #"), QStringLiteral("lblMember0"));
        lblMember0->setBuddy(txtMemNumber);
        texts_ << (txtEmplrNumber = ui::kit::textBox(fraEmployer, QStringLiteral("txtEmplrNumber"), 20));
        cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
        ui::kit::rows(fraEmployer,
                      {{QStringLiteral("Employer #"), txtEmplrNumber},
                       {QString(), cmdEmployerList},
                       {QStringLiteral("Employer"), txtMember[5]},
                       {QStringLiteral("Address"), txtMember[6]}},
                      2);
        auto* h = new QHBoxLayout;
        v->addLayout(h);
        // The reset hides this frame. loadScreen shows it for an existing claim when the
        // transmittal option is on, and cmbType_Click adjusts it to the member type.
        fraTrans = frame(page, QStringLiteral("fraTrans"), QString());
        keep(optOptions,
             optionRow(fraTrans, numbered(QStringLiteral("optOptions"), 3),
                       {QStringLiteral("Employed"), QStringLiteral("Pensioner"), QStringLiteral("Self Employed")}));
        // Hidden by the reset and shown by loadScreen only with the pay options, together with
        // RAVO0 in the header.
        RAVO1 = frame(page, QStringLiteral("RAVO1"), QString());
        keep(optDC, optionRow(RAVO1, numbered(QStringLiteral("optDC"), 2),
                              {QStringLiteral("Pay to the Doctor"), QStringLiteral("Pay to the Chief")}));
        optionGroups_ << QList<QRadioButton*>(optOptions.begin(), optOptions.end())
                      << QList<QRadioButton*>(optDC.begin(), optDC.end());
        h->addWidget(fraTrans);
        h->addWidget(RAVO1);
        h->addStretch();
        v->addStretch();
        stMed->addTab(ui::scrolled(page), QStringLiteral("&1. Member"));
    }
    // ---- 2. Diagnosis
    {
        QWidget* page = frmMain[1];
        auto* v = new QVBoxLayout(page);
        cmdMedDiag = button(page, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
        // This frame is given its layout at creation, unlike the option frames, which get theirs
        // from optionRow; the addWidget call on layout() below depends on it.
        fraDx = frame(page, QStringLiteral("fraDx"), QStringLiteral("&Diagnosis"), new QVBoxLayout);
        // The grid is only created and placed here. Its columns, rows and lengths follow in
        // setUpGrids, after the layouts have been placed and the grid has its real width.
        geDx = new GridEntry(fraDx);
        geDx->setObjectName(QStringLiteral("geDx"));
        fraDx->layout()->addWidget(geDx);
        fraAdmDx = frame(page, QStringLiteral("fraAdmDx"), QStringLiteral("&Admission Diagnosis"), new QVBoxLayout);
        texts_ << (txtAdmDx = ui::kit::textBox(fraAdmDx, QStringLiteral("txtAdmDx"), 60));
        fraAdmDx->layout()->addWidget(txtAdmDx);
        v->addWidget(fraAdmDx);
        // Stretch 1 gives the grid the height left over by the one-line box above and the button
        // below.
        v->addWidget(fraDx, 1);
        v->addWidget(cmdMedDiag, 0, Qt::AlignLeft);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&2. Diagnosis"));
    }
    // ---- 3. Charges
    {
        QWidget* page = frmMain[2];
        auto* v = new QVBoxLayout(page);
        fraCharges = frame(page, QStringLiteral("fraCharges"),
                           QStringLiteral("&Actual Charges and Medicare Claim Entry"), new QVBoxLayout);
        geCharges = new GridEntry(fraCharges);
        geCharges->setObjectName(QStringLiteral("geCharges"));
        fraCharges->layout()->addWidget(geCharges);
        v->addWidget(fraCharges, 1);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&3. Charges"));
    }
    // ---- 4. Doctors
    {
        QWidget* page = frmMain[3];
        auto* v = new QVBoxLayout(page);
        fraDoctors = frame(page, QStringLiteral("fraDoctors"),
                           QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"), new QVBoxLayout);
        geDoctors = new GridEntry(fraDoctors);
        geDoctors->setObjectName(QStringLiteral("geDoctors"));
        fraDoctors->layout()->addWidget(geDoctors);
        Command1 = button(page, QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
        v->addWidget(fraDoctors, 1);
        v->addWidget(Command1, 0, Qt::AlignLeft);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&4. Doctors"));
    }
    // ---- 5. TB DOTS
    {
        // This page and the Waiver page stand outside frmMain, so the loops that enable one of the
        // four frames by tab number never close them.
        tbDotsPage = new QWidget;
        tbDotsPage->setObjectName(QStringLiteral("TBDotsPage"));
        auto* v = new QVBoxLayout(tbDotsPage);
        Frame3 = frame(tbDotsPage, QStringLiteral("Frame3"), QStringLiteral("Classification of TB"));
        const QList<QRadioButton*> classes =
            optionRow(Frame3, numbered(QStringLiteral("optClassTB"), 2),
                      {QStringLiteral("Pulmonary"), QStringLiteral("Extra-Pulmonary Site:")});
        texts_ << (txtExtraPulmonary = ui::kit::textBox(Frame3, QStringLiteral("txtExtraPulmonary")));
        Frame3->layout()->addWidget(txtExtraPulmonary);
        Frame4 = frame(tbDotsPage, QStringLiteral("Frame4"), QStringLiteral("Type of Patient"));
        const QList<QRadioButton*> types = optionRow(
            Frame4, numbered(QStringLiteral("optPatientType"), 6),
            {QStringLiteral("New"), QStringLiteral("Relapse"), QStringLiteral("Trans. In"),
             QStringLiteral("Result After Default(RAD)"), QStringLiteral("Failure"), QStringLiteral("Other")});
        Frame5 = frame(tbDotsPage, QStringLiteral("Frame5"), QStringLiteral("Category"), new QHBoxLayout);
        QGroupBox* Frame6 = frame(Frame5, QStringLiteral("Frame6"), QStringLiteral("I. 6-8CC (2HRZE/4HR)"));
        QGroupBox* Frame7 = frame(Frame5, QStringLiteral("Frame7"), QStringLiteral("II.  8CC (2HRZES/5HRE)"));
        QGroupBox* Frame8 = frame(Frame5, QStringLiteral("Frame8"), QStringLiteral("III.  8CC (2HRZ/HR)"));
        // the three categories are one choice
        QList<QRadioButton*> categories = optionRow(
            Frame6, numbered(QStringLiteral("optCategory1"), 5),
            {QStringLiteral("New Case"), QStringLiteral("Smear (+)"), QStringLiteral("2. Seriously"),
             QStringLiteral("2.1 Smear(-) MA or FA Radiographic lesion"), QStringLiteral("2.2 Extra-pulmonary")},
            true);
        // The list grows in the order of the frames: indexes 0 to 4 come from Frame6, 5 to 8 from
        // Frame7 and 9 to 11 from Frame8. Adding an option to an earlier frame shifts the index of
        // those after it.
        categories << optionRow(Frame7, numbered(QStringLiteral("optCategory2"), 4),
                                {QStringLiteral("Relapse"), QStringLiteral("Failure"),
                                 QStringLiteral("Return After Default (RAD)"), QStringLiteral("Other (smear +)")},
                                true);
        categories << optionRow(Frame8, numbered(QStringLiteral("optCategory3"), 3),
                                {QStringLiteral("New Case"), QStringLiteral("1. Smear (-) Minimal"),
                                 QStringLiteral("2. Extra-pulmonary not seriously III")},
                                true);
        for (QGroupBox* f : {Frame6, Frame7, Frame8}) Frame5->layout()->addWidget(f);
        Frame9 = frame(tbDotsPage, QStringLiteral("Frame9"), QStringLiteral("Date of Registration Enrollment"));
        const QList<QRadioButton*> phases = optionRow(
            Frame9, numbered(QStringLiteral("optRegEnrollment"), 3),
            {QStringLiteral("Intensive Phase"), QStringLiteral("Maintenance"), QStringLiteral("Date of Death")});
        dpDeathDate = new QDateTimeEdit(Frame9);
        dpDeathDate->setObjectName(QStringLiteral("dpDeathDate"));
        dpDeathDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        Frame9->layout()->addWidget(dpDeathDate);
        // Adds four groups to the reset; the twelve category buttons count as one of them although
        // they lie in three frames.
        optionGroups_ << classes << types << categories << phases;
        for (QGroupBox* f : {Frame3, Frame4, Frame5, Frame9}) v->addWidget(f);
        v->addStretch();
        stMed->addTab(ui::scrolled(tbDotsPage), QStringLiteral("&5. TB DOTS"));
    }
    // ---- 6. Waiver
    {
        waiverPage = new QWidget;
        waiverPage->setObjectName(QStringLiteral("WaiverPage"));
        auto* v = new QVBoxLayout(waiverPage);
        auto* fields = new QWidget(waiverPage);
        dtTransaction = new QDateTimeEdit(fields);
        dtTransaction->setObjectName(QStringLiteral("dtTransaction"));
        dtTransaction->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        // The validator set below also lets through an empty text, "12." and a lone ".", so code
        // that reads the amount has to cope with them. "1,500" and "-5" cannot be typed.
        texts_ << (txtAmount = ui::kit::textBox(fields, QStringLiteral("txtAmount")));
        // digits and one point
        txtAmount->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), txtAmount));
        txtExaminations = new QPlainTextEdit(fields);
        txtExaminations->setObjectName(QStringLiteral("txtExaminations"));
        texts_ << (txtORNumber = ui::kit::textBox(fields, QStringLiteral("txtORNumber")));
        fraORType = frame(fields, QStringLiteral("fraORType"), QStringLiteral("OR Type"));
        keep(optSingle, optionRow(fraORType, numbered(QStringLiteral("optSingle"), 2),
                                  {QStringLiteral("Single"), QStringLiteral("Various")}));
        optionGroups_ << QList<QRadioButton*>(optSingle.begin(), optSingle.end());
        lstTransDates = new QListWidget(fields);
        lstTransDates->setObjectName(QStringLiteral("lstTransDates"));
        cmdDelete = button(fields, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
        txtDirectReason = new QPlainTextEdit(fields);
        txtDirectReason->setObjectName(QStringLiteral("txtDirectReason"));
        ui::kit::rows(fields,
                      {{QStringLiteral("Date of Transaction:"), dtTransaction},
                       {QStringLiteral("Amount:"), txtAmount},
                       {QStringLiteral("Examination/s:"), txtExaminations},
                       {QStringLiteral("OR Number:"), txtORNumber},
                       {QString(), fraORType},
                       {QString(), lstTransDates},
                       {QString(), cmdDelete},
                       {QString(), txtDirectReason}},
                      2);
        lblTransaction =
            ui::kit::namedLabel(fields, QStringLiteral("Date of Transaction:"), QStringLiteral("lblTransaction"));
        lblExams = ui::kit::namedLabel(fields, QStringLiteral("Examination/s:"), QStringLiteral("lblExams"));
        v->addWidget(fields);
        v->addStretch();
        stMed->addTab(ui::scrolled(waiverPage), QStringLiteral("&6. Waiver"));
    }
}

// Puts the two option frames above the status and command row. Both frames are hidden again by the
// reset, so on opening only the lower row shows.
void frmDirect::buildBottom(QWidget* bottom) {
    auto* v = new QVBoxLayout(bottom);
    v->setContentsMargins(0, 0, 0, 0);
    auto* options = new QHBoxLayout;
    v->addLayout(options);
    fraPrint = frame(bottom, QStringLiteral("fraPrint"), QStringLiteral("Print Option"));
    keep(OptPrint, optionRow(fraPrint, numbered(QStringLiteral("OptPrint"), 2),
                             {QStringLiteral("Pre-printed"), QStringLiteral("Printed")}));
    cmdPrint = button(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = button(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    // The two buttons join the row layout that optionRow put on fraPrint, so the options have to
    // be made before this line.
    fraPrint->layout()->addWidget(cmdPrint);
    fraPrint->layout()->addWidget(Command3);
    fraWaiver = frame(bottom, QStringLiteral("fraWaiver"), QStringLiteral("Waiver Option"));
    // The captions follow the order of direct::waiverKinds(), so button i stands for kind i, and
    // that index is what optWaiver_Click receives. Four buttons are made whatever the length of
    // the list: a fifth kind would get no button, and with three kinds the last button would have
    // an empty caption.
    QStringList kinds;
    for (const direct::WaiverKind& k : direct::waiverKinds()) kinds << k.caption;
    keep(optWaiver, optionRow(fraWaiver, numbered(QStringLiteral("optWaiver"), 4), kinds));
    cmdPrintWaiver = button(fraWaiver, QStringLiteral("cmdPrintWaiver"), QStringLiteral("&Print"));
    cmdClose = button(fraWaiver, QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    fraWaiver->layout()->addWidget(cmdPrintWaiver);
    fraWaiver->layout()->addWidget(cmdClose);
    optionGroups_ << QList<QRadioButton*>(OptPrint.begin(), OptPrint.end())
                  << QList<QRadioButton*>(optWaiver.begin(), optWaiver.end());
    options->addWidget(fraPrint);
    options->addWidget(fraWaiver);
    options->addStretch();
    lblStatus = label(bottom, QString(), QStringLiteral("lblStatus"));
    cmdSave = button(bottom, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = button(bottom, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdWaiver = button(bottom, QStringLiteral("cmdWaiver"), QStringLiteral("Print &Waiver"));
    cmdCancel = button(bottom, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    auto* row = ui::kit::commandRow(nullptr, {cmdSave, cmdPrintClaim, cmdWaiver, cmdCancel});
    // Position 0 puts the status text before the buttons, and its stretch of 1 takes the spare
    // width.
    row->insertWidget(0, lblStatus, 1);
    v->addLayout(row);
}

// Each grid first gets the set-up it shares through entrygrids and is then adjusted for this
// screen. The adjustments must stay after the shared call, which would otherwise have the last
// word on the same settings.
void frmDirect::setUpGrids() {
    // five diagnoses of 100 characters, their codes of 20
    entrygrids::setUpOldFormatDiagnosisGrid(geDx);
    // Row 0 is the heading, so six rows hold five diagnoses, in rows 1 to 5.
    geDx->setRowCount(6);
    geDx->SetColumnMaxLength(1, 100);
    // the charges: room and board open for every key, the total row closed
    entrygrids::setUpOldFormatChargesGrid(geCharges, QString());
    geCharges->LockRow(1, false);
    // ten doctors: P1, S1, A1, P2, S2, A2, S3, A3, S4, A4; no date performed
    entrygrids::setUpDoctorsGrid(geDoctors,
                                 QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Medicare |>Patient "
                                                "|<Services Performed |<Date Performed"),
                                 false, entrygrids::DoctorGridShape::of(options()));
    // the code 4 characters, the fees 8, the services 90, the date 10
    geDoctors->SetColumnMaxLength(1, 4);
    // Columns count from 0 in the heading above: 0 is the category, 1 the code, 2 the name, and 3
    // to 5 are the actual, Medicare and patient amounts. A column inserted there moves all these
    // numbers.
    for (int c = 3; c <= 5; ++c) geDoctors->SetColumnMaxLength(c, 8);
    geDoctors->SetColumnMaxLength(6, 90);
    geDoctors->SetColumnMaxLength(7, 10);
}

void frmDirect::connectHandlers() {
    // Connects a button to a member function and runs it inside ui::safely. The handler is
    // captured by value because the parameter is gone by the time the button is clicked.
    const auto on = [this](QPushButton* b, void (frmDirect::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { ui::safely([&] { (this->*handler)(); }); });
    };
    on(cmdSave, &frmDirect::cmdSave_Click);
    on(cmdPrintClaim, &frmDirect::cmdPrintClaim_Click);
    on(Command3, &frmDirect::Command3_Click);
    on(cmdPrint, &frmDirect::cmdPrint_Click);
    on(cmdWaiver, &frmDirect::cmdWaiver_Click);
    on(cmdClose, &frmDirect::cmdClose_Click);
    on(cmdPrintWaiver, &frmDirect::cmdPrintWaiver_Click);
    on(cmdDelete, &frmDirect::cmdDelete_Click);
    // Goes through QWidget::close, so the button raises the same close event as closing the window
    // itself, and any question asked there applies to both.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // the medical records' diagnoses and procedures of the claim
    connect(cmdMedDiag, &QPushButton::clicked, this, [this] {
        ui::safely([&] { ui::screens().open(QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), IdNum()}}); });
    });
    // As with the diagnosis button above, only the claim's key is passed, and it is read at the
    // time of the click, so the viewer opens for the claim then on screen. frmDiagnosis, opened
    // without OptView, writes nothing back into an entry screen.
    connect(Command1, &QPushButton::clicked, this, [this] {
        ui::safely([&] { ui::screens().open(QStringLiteral("frmProcedures"), {{QStringLiteral("IdNum"), IdNum()}}); });
    });
    // clicked is emitted for a user's click but not when code checks a button. That is why
    // loadScreen calls optWaiver_Click(0) itself after the reset has chosen the first kind.
    for (int i = 0; i < 4; ++i)
        connect(optWaiver[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::safely([&] { optWaiver_Click(i); }); });
    for (QRadioButton* b : {optTBDotsYes, optTBDotsNo})
        connect(b, &QRadioButton::clicked, this, &frmDirect::optTBDots_Click);
    for (QRadioButton* b : optRel) connect(b, &QRadioButton::clicked, this, &frmDirect::optRel_Click);
    // activated comes only from a choice the user makes, not from code that sets the index, so
    // loadScreen calls cmbType_Click by hand after it has selected the first type.
    connect(cmbType, &QComboBox::activated, this, &frmDirect::cmbType_Click);
    ui::discardTypedKeys(cmbType);  // the member type is chosen from the list
    // the zip codes name their places on Enter and through the searches, not while they are typed
    connect(cmdFindZip, &QPushButton::clicked, this, [this] {
        ui::safely([&] { entryfields::searchPatientZip(txtPatInfo[5], txtPatInfo[6], [this] { ui::sendTab(this); }); });
    });
    connect(cmdMemFindZip, &QPushButton::clicked, this,
            [this] { ui::safely([&] { entryfields::searchMemberZip(memberBoxes()); }); });
    // The type's index is read when the button is clicked, so the search goes by the member type
    // shown then.
    connect(cmdMemberList, &QPushButton::clicked, this,
            [this] { ui::safely([&] { entryfields::searchMember(memberBoxes(), cmbType->currentIndex()); }); });
    connect(cmdEmployerList, &QPushButton::clicked, this,
            [this] { ui::safely([&] { entryfields::searchEmployer(memberBoxes()); }); });
    // Connected to every change of a cell, so the totals follow typed amounts as well as those put
    // in by code.
    connect(geCharges, &GridEntry::CellChanged, this, [this] { geCharges_AfterEdit(); });
    // the doctor's code: Enter and leaving the cell look it up (an unknown one opens the search on
    // it), F3 opens the search
    connect(geDoctors, &GridEntry::CellKeyPress, this, [this](int& key) {
        if (key == 13 && geDoctors->CurrentColumn() == 1) ui::safely([&] { entrygrids::doctorCodeEntered(geDoctors); });
    });
    connect(geDoctors, &GridEntry::CellLeave, this,
            [this] { ui::safely([&] { entrygrids::doctorCodeLeft(geDoctors); }); });
    connect(geDoctors, &GridEntry::CellLookup, this,
            [this] { ui::safely([&] { entrygrids::doctorLookUp(geDoctors); }); });
    connect(stMed, &QTabWidget::currentChanged, this, [this](int tab) {
        // the four frames take the keyboard on their own tab only; on TB DOTS and Waiver none does
        for (int i = 0; i < 4; ++i) frmMain[size_t(i)]->setEnabled(i == tab);
        // Has to follow the loop: a field in a frame that is still disabled cannot take the focus.
        moveTabFocus();
    });
    // capitals as typed in the patient's, the member's and the employer's boxes; digits only in the
    // member's zip code
    typeInCapitals();
    ui::upperCaseInput(txtEmplrNumber);
    // eventFilter sees only the widgets registered here and just below. A box that is given its
    // own Enter or focus rule there must also be added to this list, or the rule never runs.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtMemNumber, txtEmplrNumber, txtMember[3], txtMember[6], txtPatInfo[5],
                                         txtAdmDx, cmdEmployerList, dtTransaction, stMed->tabBar()})
        w->installEventFilter(this);
    // The filter lets eventFilter notice the focus arriving on a relationship button, which a
    // clicked connection alone would miss when the clerk comes by keyboard.
    for (QRadioButton* b : optRel) b->installEventFilter(this);
    // the whole text selected on entering the patient's, the member's and the employer's boxes and the
    // admission diagnosis
    for (QLineEdit* box : txtPatInfo) ui::selectAllOnFocus(box);
    for (QLineEdit* box : txtMember) ui::selectAllOnFocus(box);
    ui::selectAllOnFocus(txtMemNumber);
    ui::selectAllOnFocus(txtEmplrNumber);
    ui::selectAllOnFocus(txtAdmDx);
}

// Used both when the tab changes and when the tab bar itself takes the focus, so both ways lead to
// the same field. The four fields are passed in the order of the first four tabs.
void frmDirect::moveTabFocus() {
    // TB DOTS and Waiver give no field the focus
    entryfields::focusTabField(SkipTabFocus, stMed->currentIndex(), txtMemNumber, txtAdmDx, geCharges, geDoctors);
}

// ---------------------------------------------------------------- design state and opening

void frmDirect::resetControls() {
    // Must come first: it leaves every registered option group without a choice, so the defaults
    // set below would be lost if it ran after them. The argument false empties the text boxes but
    // leaves them enabled or disabled as they are, which is why the closed ones are set by hand
    // below.
    entrysupport::ControlMaker{texts_, checks_, optionGroups_, dates_}.reset(false);
    // Rows and columns start at 1, so the headings in row 0 and the labels in column 0 survive the
    // clearing.
    for (GridEntry* grid : {geDx, geCharges, geDoctors})
        for (int r = 1; r < grid->RowCount(); ++r)
            for (int c = 1; c < grid->ColumnCount(); ++c) grid->setCellText(r, c, QString());
    txtPatInfo[0]->setEnabled(false);
    txtPatInfo[1]->setEnabled(false);
    txtPatInfo[6]->setEnabled(false);
    // The defaults go in one group at a time. Sex, relationship, condition, case and PTB get none
    // here, so they stay without a choice until a claim or a new record fills them.
    setOption(optTBDotsNo, true);
    setOption(optPS[0], true);
    setOption(optDC[0], true);
    setOption(optOptions[0], true);
    setOption(OptPrint[1], true);
    setOption(optWaiver[0], true);
    setOption(optSingle[0], true);
    // The general reset has just emptied this box, so the zero has to be written after it.
    txtAmount->setText(QStringLiteral("0"));
    // These two are plain-text boxes and the next is a list. None of them can be in texts_, which
    // holds single-line boxes, so they are cleared one by one.
    txtExaminations->clear();
    txtDirectReason->clear();
    lstTransDates->clear();
    // The reset lists hold boxes, buttons and pickers but no frames, so a frame that was closed
    // for an earlier claim has to be opened again here.
    fraCondition->setEnabled(true);
    fraPrint->hide();
    fraWaiver->hide();
    fraTrans->hide();
    RAVO0->hide();
    RAVO1->hide();
    // Tabs hidden while an earlier claim was shown have to come back, since the same screen can be
    // loaded again. loadScreen then hides the Waiver tab once more for a new record.
    stMed->setTabVisible(kTBDotsTab, true);
    stMed->setTabVisible(kWaiverTab, true);
    lblStatus->clear();
    lblMember0->setText(QStringLiteral("OWWA #"));
}

// Goes from the design state to the member types and then to the claim. The claim has to come
// last: the reset would wipe its fields, and the type list must be filled before a type can be
// shown in it. Calling it again for another key starts from the same clean state.
void frmDirect::loadScreen() {
    // the opening's own tab changes move no focus: the first the clerk makes skips it
    const QSignalBlocker tabs(stMed);
    resetControls();
    ui::safely([&] {
        // the screen state
        ReturnToEmployerNumber = false;
        // The two return flags are set by the Enter handlers and read by redirectEmployerFocus in
        // eventFilter. Left over from the claim before, they would steer the focus in this one.
        ReturnToEmployerName = false;
        SkipTabFocus = true;
        EntrySaved = false;
        // the waiver kind chosen at design
        optWaiver_Click(0);
        // the member types; an empty list leaves the box empty
        cmbType->clear();
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        // The type list counts from 1 and the combo box from 0, so type 1 becomes entry 0. With no
        // types the loop does not run and selectIndex finds nothing to select.
        for (int n = 1; n <= types.Count(); ++n) cmbType->addItem(types.Item(n).TypeName);
        entrysupport::selectIndex(cmbType, 0);
        cmbType_Click();
        // the medical records' diagnoses
        cmdMedDiag->setEnabled(
            !db::shared().call(QStringLiteral("Medicare..Medic_GetDiagnosis"), {IdNum().trimmed()}).isEmpty());
        // an existing key, or a new record
        if (IdNum() != QLatin1String("NEW")) {
            // Comes before the transmittal step, which passes on the member type that the combo
            // box shows by then.
            LoadInfo(IdNum());
            TBDotsFlagLoad();
            if (options().transmittalCategory) {
                Medic_GetTransmittalCategory(IdNum().trimmed(), cmbType->currentText().trimmed());
                fraTrans->show();
            }
            // A claim with nothing stored for direct filing leaves the reason blank, as the reset
            // made it.
            if (const auto stored = direct::loadStored(IdNum())) txtDirectReason->setPlainText(stored->reason);
            stMed->setTabVisible(kWaiverTab, true);
        } else {
            // the store holds no claim: nothing of the claim opened before reaches the new one
            ClaimLibrary().OpenClaim(IdNum());
            showNewRecord();
            // Hiding a tab keeps its position, so the tab constants still name the same pages
            // afterwards.
            stMed->setTabVisible(kWaiverTab, false);
        }
        // the first tab, the pay options
        stMed->setCurrentIndex(0);
        // Done by hand because the blocker on stMed also keeps the currentChanged handler from
        // running, and that handler is what normally enables the frame of the shown tab.
        for (int i = 0; i < 4; ++i) frmMain[size_t(i)]->setEnabled(i == 0);
        RAVO0->setVisible(options().payOptions);
        RAVO1->setVisible(options().payOptions);
    });
    // as wide as its pages need to show their fields across, then centred by that width
    ui::widenToPages(this);
    ui::centreAtTop(this);
}

// ---------------------------------------------------------------- fields

void frmDirect::txtMemNumber_Enter() {
    // Only a successful look-up sets the flag; a failed one leaves it as it was and does not clear
    // it. Enter and leaving the box both come through here.
    if (lookUpMemberNumber(true)) ReturnToEmployerNumber = true;
}

void frmDirect::cmbType_Click() {
    entryfields::showMemberNumberCaption(lblMember0, cmbType->currentText());
    // The caption above follows the type in either case; only the frame below depends on the
    // option.
    if (!options().transmittalCategory) return;
    // the frame follows the type; the category chosen stays as the clerk left it
    entryfields::showTransmittalFrame(headerBoxes(), cmbType->currentText(), cmbType->currentText());
}

// Runs for each of the four buttons, on a click and when one takes the focus, so whether the
// patient is the member has to be tested inside the copy itself.
void frmDirect::optRel_Click() { copyPatientWhenSelf(); }

// Totals all three amount columns after any change, not just the one edited, so it needs no
// knowledge of which cell changed.
void frmDirect::geCharges_AfterEdit() {
    // the direct filing only totals: the patient claim stays as typed, whatever the automatic compute
    for (int c = 1; c <= 3; ++c) geCharges->TotalColumn(c, 6, c);
}

void frmDirect::optTBDots_Click() {
    setOption(optTBDotsNo, !optTBDotsYes->isChecked());
    stMed->setTabVisible(kTBDotsTab, false);
}

// ---------------------------------------------------------------- keys and closing

bool frmDirect::eventFilter(QObject* watched, QEvent* event) {
    // The date is added when the key is released, and this branch does not return, so the picker
    // and the base class still get the event. It works for the picker only because dtTransaction
    // is in the filter list of connectHandlers.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == dtTransaction) addTreatmentDate();
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt tells the main Return key from the Enter key of the number pad, so both are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // a box's own Enter; the screen's Tab follows from wherever that left the focus
            const auto tab = [this] { ui::sendTab(this); };
            // Pairs each box with what its Enter does, so that a new rule is one more entry here
            // plus the box's place in the filter list.
            const std::pair<QObject*, std::function<void()>> enters[] = {
                {txtMemNumber, [this] { txtMemNumber_Enter(); }},
                {txtEmplrNumber,
                 [this] {
                     entryfields::employerNumberEntered(memberBoxes());
                     // Set whatever the look-up gave, unlike the flag in txtMemNumber_Enter, which
                     // waits for a member to be found.
                     ReturnToEmployerName = true;
                 }},
                {txtMember[3],
                 [this] {
                     entryfields::memberZipEntered(memberBoxes());
                     // Also set without asking whether the zip code was known, so the next focus
                     // on the employer's controls is judged by the flag either way.
                     ReturnToEmployerNumber = true;
                 }},
                {txtMember[6], [this] { stMed->setCurrentIndex(1); }},
                // a known zip code sends one more Tab: the focus goes on past the zip search
                {txtPatInfo[5], [this, tab] { entryfields::patientZipEntered(txtPatInfo[5], txtPatInfo[6], tab); }},
                // the admission diagnosis: the grid takes the focus, then the screen's Tab reaches it
                {txtAdmDx, [this] { entryfields::admittingDiagnosisEntered(geDx); }}};
            // Each box is listed once, so at most one handler runs for a key press.
            for (const auto& [box, handler] : enters)
                if (watched == box) {
                    ui::safely(handler);
                    // Ends the key press here: the box does not receive it and the base class's
                    // filter is not called. An Enter in a watched widget outside the table falls
                    // through to the last line instead.
                    return true;
                }
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == stMed->tabBar()) {
            // Needed beside the currentChanged handler, since the tab bar can take the focus
            // without the tab changing. The false returned next lets the bar still process its own
            // focus event.
            moveTabFocus();
            return false;
        }
        // once a member was found the employer list button never keeps the focus
        if (entryfields::redirectEmployerFocus(memberBoxes(), watched, ReturnToEmployerNumber, ReturnToEmployerName,
                                               false))
            return false;
        // Arriving on a relationship button does the same as clicking it, so the member's fields
        // are brought up to date for a clerk who moves by keyboard.
        if (std::find(optRel.begin(), optRel.end(), watched) != optRel.end()) optRel_Click();
    } else if (event->type() == QEvent::FocusOut && watched == txtMemNumber) {
        // leaving the box looks the member up as Enter does; the focus that Enter's own look-up moves
        // does not look again
        if (entryfields::movesWithinScreen(static_cast<QFocusEvent*>(event))) ui::safely([&] { txtMemNumber_Enter(); });
    }
    // Whatever was not ended above goes on to the base class, so the rules it has for all screens
    // still apply to these widgets.
    return ui::Screen::eventFilter(watched, event);
}
