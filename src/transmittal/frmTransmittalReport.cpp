// The Transmittal Report window: controls, set-up, option handlers, codes, the two lists of its grid.
#include "frmTransmittalReport.h"

#include "CaseRatesData.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Recordset.h"
#include "TransmittalColumns.h"
#include "TransmittalOptions.h"
#include "TransmittalsData.h"
#include "frmTransaction_UserValidation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace kit = ui::kit;

namespace {
const char* const kMessage = "MESSAGE";

// Width of the claims grid in twips. The column widths of the empty grid are derived from it too,
// so a change here rescales both.
constexpr int kGridWidth = 8715;
}  // namespace

frmTransmittalReport::frmTransmittalReport(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmTransmittalReport"));
    setWindowTitle(QStringLiteral("Transmittal Report"));
    escCloses();       // through the close question
    QFont f = font();  // the twips layout is made for the system's 8-point dialog font
    f.setPointSize(8);
    setFont(f);
    build();
    // The handlers connect to the controls that build() creates, so this call has to come after
    // it.
    connectHandlers();
    // the size of the usual layout until loading sets the one of the hospital's switches; the tentative
    // report's button waits below the form until loading places and shows it
    setFixedSize(twips::toPixels(9075), twips::toPixels(9465 - 450));
    cmdGenerateNew->hide();
    transmittal::limitColumns(this);
}

// ---- controls

void frmTransmittalReport::build() {
    Frame1 = kit::place(kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("&1. Admission No. Entry")), 60, 0,
                        4155, 855);
    txtAdmNum = kit::place(kit::textBox(Frame1, QStringLiteral("txtAdmNum")), 120, 360, 2655, 315);
    txtAdmNum->setMaxLength(10);
    ui::upperCaseInput(txtAdmNum);
    cmdAdd = kit::place(kit::button(Frame1, QStringLiteral("cmdAdd"), QStringLiteral("&Add")), 2880, 300, 1155, 405);

    Frame2 = kit::place(kit::frame(this, QStringLiteral("Frame2"), QStringLiteral("&3. Transmittal Date")), 4320, 0,
                        2235, 825);
    dpTransDate = kit::place(new QDateEdit(Frame2), 120, 360, 1995, 315);
    dpTransDate->setObjectName(QStringLiteral("dpTransDate"));
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dpTransDate->setCalendarPopup(true);

    Frame3 =
        kit::place(kit::frame(this, QStringLiteral("Frame3"), QStringLiteral("&4. Medicare Type")), 6660, 0, 2355, 825);
    cmbType = kit::place(new QComboBox(Frame3), 120, 360, 2115, 315);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // A typed text must not become an entry: memberTypeCode derives the code from an entry's
    // position, and an inserted entry could shift the codes of the others.
    cmbType->setInsertPolicy(QComboBox::NoInsert);

    Frame4 = kit::place(kit::frame(this, QStringLiteral("Frame4"), QStringLiteral("&2. Claims for Transmittal")), 60,
                        870, 8955, 6735);
    flexMSHEntry = kit::place(new ListGrid(Frame4), 120, 240, kGridWidth, 4725);
    flexMSHEntry->setObjectName(QStringLiteral("flexMSHEntry"));
    flexMSHEntry->setFixedCols(1);

    Frame8 = kit::place(kit::frame(Frame4, QStringLiteral("Frame8"), QStringLiteral("Select Case Type ")), 120, 5040,
                        4095, 1395);
    // Only the indices 1, 2 and 5 of optTransType are created. Code that walks over these options
    // therefore lists the three indices instead of counting from 0.
    optTransType[1] = kit::place(
        kit::option(Frame8, QStringLiteral("optTransType1"), QStringLiteral("Fee For Service")), 120, 300, 1695, 255);
    optTransType[2] = kit::place(kit::option(Frame8, QStringLiteral("optTransType2"), QStringLiteral("Case Rate")), 120,
                                 600, 1695, 255);
    chkRefiled = kit::place(kit::checkBox(Frame8, QStringLiteral("chkRefiled"), QStringLiteral("Refiled")), 1860, 240,
                            1455, 255);
    Frame9 = kit::place(kit::frame(Frame8, QStringLiteral("Frame9"), QString()), 1860, 480, 2115, 495);
    optRefiled[0] =
        kit::place(kit::option(Frame9, QStringLiteral("optRefiled0"), QStringLiteral("RTH")), 120, 180, 855, 255);
    optRefiled[1] =
        kit::place(kit::option(Frame9, QStringLiteral("optRefiled1"), QStringLiteral("Denied")), 1020, 180, 1035, 255);
    cmdForTransmittal = kit::place(
        kit::button(Frame8, QStringLiteral("cmdForTransmittal"), QStringLiteral("View Patient List For Transmittal ")),
        120, 930, 3855, 375);

    chkAlphabetically = kit::place(
        kit::checkBox(Frame4, QStringLiteral("chkAlphabetically"), QStringLiteral("Alphabetically Arranged")), 4320,
        5040, 2520, 255);
    chkTransmitted =
        kit::place(kit::checkBox(Frame4, QStringLiteral("chkTransmitted"), QStringLiteral("Show Transmitted Claims")),
                   4320, 5280, 2520, 255);
    chkOutRight = kit::place(kit::checkBox(Frame4, QStringLiteral("chkOutRight"), QStringLiteral("Outright Deduction")),
                             4320, 5520, 2520, 255);
    chkDirect = kit::place(kit::checkBox(Frame4, QStringLiteral("chkDirect"), QStringLiteral("Direct Filing")), 4320,
                           5760, 2520, 255);
    chkVoluntary = kit::place(kit::checkBox(Frame4, QStringLiteral("chkVoluntary"), QStringLiteral("Voluntary")), 4320,
                              6240, 2520, 255);
    // This box lies exactly where E-Claims appears: 4320 across, and 6240 down, which is Frame6's
    // top of 6000 plus the 240 of chkEClaims inside it. It is hidden here so that the two do not
    // overlap.
    chkVoluntary->setVisible(false);
    Frame6 = kit::place(new QWidget(Frame4), 4320, 6000, 2520, 495);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    chkHemo =
        kit::place(kit::checkBox(Frame6, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis")), 0, 0, 2175, 255);
    chkEClaims =
        kit::place(kit::checkBox(Frame6, QStringLiteral("chkEClaims"), QStringLiteral("E-Claims")), 0, 240, 2175, 255);
    const QStringList therapies{QStringLiteral("Hemo"), QStringLiteral("Radio Therapy"), QStringLiteral("Chemo"),
                                QStringLiteral("Other"), QStringLiteral("TP")};
    // each option as wide as its caption needs, side by side
    const int lefts[] = {90, 1080, 2770, 3860, 4950}, widths[] = {990, 1690, 1090, 1090, 790};
    // Each left edge is the previous one plus its width: 90 + 990 = 1080, 1080 + 1690 = 2770, 2770
    // + 1090 = 3860, 3860 + 1090 = 4950. The index also ends the object name, and transmittalKind
    // uses it to pick the letter.
    for (int i = 0; i < 5; ++i) {
        OptCancer[i] =
            kit::place(kit::option(Frame4, QStringLiteral(""), therapies[i]), lefts[i], 6450, widths[i], 255);
        OptCancer[i]->setObjectName(QStringLiteral("OptCancer%1").arg(i));
    }
    fraRAVO = kit::place(new QWidget(Frame8), 1860, 240, 1455, 255);
    fraRAVO->setObjectName(QStringLiteral("fraRAVO"));
    fraRAVO->setAutoFillBackground(true);
    fraRAVO->setStyleSheet(QStringLiteral("background: white"));
    fraRAVO->hide();  // the loading shows it over "Refiled" for the hospitals that hide that box
    cmdDelete =
        kit::place(kit::button(Frame4, QStringLiteral("cmdDelete"), QStringLiteral("&Delete")), 6900, 5040, 1935, 375);
    cmdClear =
        kit::place(kit::button(Frame4, QStringLiteral("cmdClear"), QStringLiteral("&Clear")), 6900, 5460, 1935, 375);
    cmdReprint = kit::place(kit::button(Frame4, QStringLiteral("cmdReprint"), QStringLiteral("Reprint Transmittal")),
                            6900, 5880, 1935, 375);

    // At 10500 the frame starts below the window. Loading moves it to 740 for the hospitals with
    // member categories, and showMemberCategories decides by the chosen type whether it is seen.
    Frame5 = kit::place(kit::frame(this, QStringLiteral("Frame5"), QStringLiteral("SSS -Type")), 60, 10500, 8955, 495);
    const QStringList categories{QStringLiteral("Employed"), QStringLiteral("Pensioner"),
                                 QStringLiteral("Self Employed")};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] =
            kit::place(kit::option(Frame5, QStringLiteral(""), categories[i]), 240 + i * 2400, 180, 2175, 255);
        optOptions[i]->setObjectName(QStringLiteral("optOptions%1").arg(i));
    }

    // The parent is the window and not Frame8, so Qt does not group this option with Fee For
    // Service and Case Rate: choosing it does not clear them. That is why optTransType_Click reads
    // its tick separately.
    optTransType[5] = kit::place(kit::option(this, QStringLiteral("optTransType5"), QStringLiteral("Transmitted")), 120,
                                 7680, 1935, 255);

    Frame7 =
        kit::place(kit::frame(this, QStringLiteral("Frame7"), QStringLiteral("View List")), 4320, 7635, 2775, 1335);
    optAll[0] = kit::place(kit::option(Frame7, QStringLiteral("optAll0"), QStringLiteral("&All")), 240, 600, 975, 255);
    optAll[1] = kit::place(kit::option(Frame7, QStringLiteral("optAll1"), QStringLiteral("&I.P.")), 240, 300, 855, 255);
    optAll[2] =
        kit::place(kit::option(Frame7, QStringLiteral("optAll2"), QStringLiteral("&O.P.")), 1110, 300, 855, 255);
    optAll[3] =
        kit::place(kit::option(Frame7, QStringLiteral("optAll3"), QStringLiteral("&Case Rate")), 1110, 570, 1335, 255);
    optAll[4] = kit::place(kit::option(Frame7, QStringLiteral("optAll4"), QStringLiteral("Fee For Service")), 240, 960,
                           1935, 255);

    cmdGenerate =
        kit::place(kit::button(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report")), 60,
                   7980, 4095, 375);
    cmdGenerateNew =
        kit::place(kit::button(this, QStringLiteral("cmdGenerateNew"), QStringLiteral("&Tentative Transmittal Report")),
                   210, 10260, 3945, 375);
    // below the visible part in the system's layouts; placed below Generate (the set-up keeps it there)
    cmdGenerateXML = kit::place(kit::button(this, QStringLiteral("cmdGenerateXML"), QStringLiteral("Generate &XML")),
                                60, 8400, 4095, 375);
    cmdClose =
        kit::place(kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close")), 7320, 7800, 1575, 495);

    txtAdmNum->installEventFilter(this);
    flexMSHEntry->installEventFilter(this);  // the grid's focus sets the Add/Change caption as its cells do
    for (QRadioButton* o : {optTransType[1], optTransType[2], optTransType[5], optRefiled[0], optRefiled[1]})
        o->installEventFilter(this);
}

void frmTransmittalReport::connectHandlers() {
    // A radio button emits toggled both when it is chosen and when it loses its tick. The handler
    // runs only for the choice, so moving from one option to another runs it once and unchoose()
    // runs nothing. While loading_ is set it does not run at all.
    auto onChosen = [this](QRadioButton* o, auto handler) {
        connect(o, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on && !loading_) handler();
        });
    };
    for (int i : {1, 2, 5}) onChosen(optTransType[i], [this, i] { ui::safely([this, i] { optTransType_Click(i); }); });
    for (int i = 0; i < 5; ++i) onChosen(OptCancer[i], [this] { refresh(); });
    for (int i = 0; i < 5; ++i) onChosen(optAll[i], [this, i] { viewOptionClicked(i); });
    for (int i = 0; i < 2; ++i)
        onChosen(optRefiled[i], [this] {
            cmdForTransmittal->setEnabled(true);
            refresh();
        });
    // The category is an argument of LoadList and is not set in the query for staged claims, so a
    // choice here loads the transmitted list directly instead of going through refresh().
    for (int i = 0; i < 3; ++i)
        onChosen(optOptions[i], [this] {
            ui::safely([this] { LoadList(dpTransDate->date(), memberTypeCode(), isTicked(chkRefiled)); });
        });
    for (QCheckBox* b : {chkAlphabetically, chkVoluntary, chkHemo, chkEClaims})
        connect(b, &QCheckBox::toggled, this, [this] {
            if (!loading_) refresh();
        });
    // Only ticking the box reloads, and only while the Transmitted type (5) is in force. Unticking
    // leaves the grid as it is, which cmdClear_Click relies on when it unticks the box just before
    // emptying the grid.
    connect(chkTransmitted, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_ && on && transmittal::globals().TransmittalType == 5)
            ui::safely([this] { LoadList(dpTransDate->date(), memberTypeCode(), isTicked(chkRefiled)); });
    });
    // This handler does not look at loading_, so the frame and the module-wide flag also follow
    // when loading unticks the box. Unticking drops RTH and Denied, so no refile kind stays chosen
    // in the disabled frame. The lists are not reloaded here; choosing RTH or Denied does that.
    connect(chkRefiled, &QCheckBox::toggled, this, [this](bool on) {
        Frame9->setEnabled(on);
        cmdForTransmittal->setEnabled(on);
        if (!on) {
            unchoose(optRefiled[0]);
            unchoose(optRefiled[1]);
        }
        transmittal::globals().IsRefiledTransmittal = on;
    });
    connect(dpTransDate, &QDateEdit::dateChanged, this, [this] {
        if (!loading_) refresh();
    });
    // Every change of the text refreshes, including each letter typed. Until the text matches an
    // entry, the refresh runs with the member type code "0".
    connect(cmbType, &QComboBox::editTextChanged, this, [this] {
        if (!loading_) refresh();
    });
    // activated comes only from the user's choice, not from setCurrentIndex. Loading therefore
    // calls showMemberCategories itself.
    connect(cmbType, &QComboBox::activated, this, [this] { cmbTypeClicked(); });
    // Entering a cell may also enable Change and Delete; a plain click on a row passes false and,
    // off the last row, changes the caption alone.
    connect(flexMSHEntry, &ListGrid::cellEntered, this, [this] { gridCellChanged(true); });
    connect(flexMSHEntry, &ListGrid::rowClicked, this, [this] { gridCellChanged(false); });
    // While the caption is "&Add" the button needs a number in the box. Under "&Change" typing
    // leaves its state alone, because gridCellChanged governs it then.
    connect(txtAdmNum, &QLineEdit::textChanged, this, [this] {
        if (cmdAdd->text() == QLatin1String("&Add")) cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
    });
    connect(cmdAdd, &QPushButton::clicked, this, &frmTransmittalReport::cmdAdd_Click);
    connect(cmdForTransmittal, &QPushButton::clicked, this,
            [this] { ui::safely([this] { cmdForTransmittal_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmTransmittalReport::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmTransmittalReport::cmdClear_Click);
    connect(cmdReprint, &QPushButton::clicked, this, &frmTransmittalReport::cmdReprint_Click);
    connect(cmdGenerate, &QPushButton::clicked, this, &frmTransmittalReport::cmdGenerate_Click);
    connect(cmdGenerateNew, &QPushButton::clicked, this, &frmTransmittalReport::cmdGenerateNew_Click);
    connect(cmdGenerateXML, &QPushButton::clicked, this, &frmTransmittalReport::cmdGenerateXML_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
}

// Runs the type handler again with the type in force, so that a changed filter reloads whichever
// list is shown. The handler works out the type anew from the ticked options, so the stored value
// is only its starting point.
void frmTransmittalReport::refresh() {
    ui::safely([this] { optTransType_Click(transmittal::globals().TransmittalType); });
}

bool frmTransmittalReport::isTicked(const QCheckBox* box) { return box->isChecked(); }

// Qt refuses to untick the chosen button of an exclusive group, so exclusiveness is lifted for the
// moment of the change and restored at once. The toggled(false) that results is ignored by the
// handlers made with onChosen.
void frmTransmittalReport::unchoose(QRadioButton* option) {
    if (!option->isChecked()) return;
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// ---- set-up

void frmTransmittalReport::loadScreen() {
    // Setting dates, types and options below fires their signals. The flag holds back the
    // refreshes until the whole state is in place; otherwise lists would load from half-set
    // filters.
    loading_ = true;
    closeAsked_ = false;
    // the design state: "Employed" chosen, no other option, no box ticked
    for (QRadioButton* o : {optTransType[1], optTransType[2], optTransType[5], optRefiled[0], optRefiled[1]})
        unchoose(o);
    for (QRadioButton* o : OptCancer) unchoose(o);
    for (QRadioButton* o : optAll) unchoose(o);
    optOptions[0]->setChecked(true);
    for (QCheckBox* b :
         {chkRefiled, chkAlphabetically, chkTransmitted, chkOutRight, chkDirect, chkVoluntary, chkHemo, chkEClaims})
        b->setChecked(false);
    cmdGenerateXML->setEnabled(false);
    TransmittedListShown = false;
    blnAddForTransmittal = false;
    batchTransmittalNum_.clear();
    pendingClears_.clear();

    const Globals& s = g();
    cmdDelete->setEnabled(s.IsAllowDeleteTransmittal);
    const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
    cmdForTransmittal->setVisible(client.forTransmittalList);
    const bool caseTypes = client.caseTypes;
    Frame3->setTitle(caseTypes ? QStringLiteral("&4. Case Type") : QStringLiteral("&4. Medicare Type"));
    fraRAVO->setVisible(client.hemoVoluntary);
    // The Transmitted type is only the value during loading. Choosing Case Rate as the last step
    // replaces it with 2.
    transmittal::globals().TransmittalType = 5;
    const QDate today = QDate::currentDate();
    // The limit is raised before the date is set. With the limit of an earlier day still in place,
    // today's date would lie beyond it and could not be taken. No transmittal date after today can
    // be entered.
    dpTransDate->setMaximumDate(today);
    dpTransDate->setDate(today);

    cmbType->clear();
    Frame5->setVisible(false);
    ui::safely([this, caseTypes] { loadTypes(caseTypes); });
    showMemberCategories();  // choosing the first type is its click
    txtAdmNum->clear();
    BatchStatus.clear();
    BatchIndexNumber.clear();
    // All is the starting view. It can give way to Case Rate at the end of loading, when the type
    // handler finds a filter that goes with that view.
    optAll[0]->setChecked(true);

    // layout by the tentative-report switch and the client
    const auto top = [](QWidget* w, int twipsTop) { w->move(w->x(), twips::toPixels(twipsTop)); };
    // Height in twips, from which 450 is taken off below: 9465 gives 9015, the tentative layout's
    // 8625 gives 8175 and the member-category layout's 8960 gives 8510. When both switches are on,
    // the later block decides the height and where Generate goes.
    int height = 9465;
    if (s.isAllowTentativeTransmittal) {
        height = 8625;
        cmdGenerate->setGeometry(cmdGenerate->x(), twips::toPixels(7170), cmdGenerate->width(), twips::toPixels(345));
        // The tentative button ends at 6780 + 345 = 7125, which leaves 45 twips above Generate at
        // 7170.
        cmdGenerateNew->setGeometry(cmdGenerateNew->x(), twips::toPixels(6780), cmdGenerateNew->width(),
                                    twips::toPixels(345));
    }
    cmdGenerateNew->setVisible(s.isAllowTentativeTransmittal);
    // With Radio Therapy, Other and TP hidden, Chemo moves up beside Hemo: Hemo ends at 90 + 990 =
    // 1080 and Chemo starts at 1140.
    if (!client.allTherapyKinds) {
        for (int i : {1, 3, 4}) OptCancer[i]->setVisible(false);
        OptCancer[0]->move(twips::toPixels(90), OptCancer[0]->y());
        OptCancer[2]->move(twips::toPixels(1140), OptCancer[2]->y());
    }
    // Room is made for the category frame between the entry row and the claims: Frame5 runs from
    // 740 to 740 + 495 = 1235 and Frame4 starts at 1250.
    if (client.memberCategories) {
        height = 8960;
        top(cmdGenerate, 7810);
        top(cmdClose, 7840);
        top(Frame4, 1250);
        top(Frame5, 740);
    }
    // Generate XML, the step after Generate, right below it (and below the claims frame) in every
    // layout, and inside the window
    cmdGenerateXML->move(cmdGenerateXML->x(), std::max(cmdGenerate->geometry().bottom(), Frame4->geometry().bottom()) +
                                                  1 + twips::toPixels(45));
    // The window grows when the XML button needs more than the layout's height. With member
    // categories and the usual button height, Generate ends at 7810 + 375 = 8185, XML runs from
    // 8230 to 8605, and 60 more makes 8665, which beats 8510. The added 1 is there because QRect's
    // bottom() is top + height - 1.
    setFixedSize(twips::toPixels(9075), std::max(twips::toPixels(height) - twips::toPixels(450),
                                                 cmdGenerateXML->geometry().bottom() + 1 + twips::toPixels(60)));
    Frame9->setEnabled(false);
    cmdForTransmittal->setEnabled(false);
    // The flag must be down before Case Rate is chosen, or its handler would be skipped and no
    // list would load. The option was unticked at the start for the same reason: setting a button
    // that is already ticked emits no signal.
    loading_ = false;
    // choosing Case Rate runs the refresh (and the refreshes its filter rules run)
    optTransType[2]->setChecked(true);
}

// The type list: the case types (where transmittals go by case type) or the member types of the member-type
// library.
void frmTransmittalReport::loadTypes(bool caseTypes) {
    if (caseTypes) {
        cmbType->addItems(
            database::caserates::caseTypeNames(db::shared(), QStringLiteral("frmTransmittalReport.LoadCaseTypes")));
        // "Medical" also chooses its entry, so that the first lists use its case type code
        cmbType->setCurrentIndex(cmbType->findText(QStringLiteral("Medical")));
        // When the list has no "Medical", findText gives -1 and no entry is chosen. The text is
        // shown all the same, and memberTypeCode then returns "0".
        cmbType->setEditText(QStringLiteral("Medical"));
    } else {
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        // The library counts its items from 1 and the combo from 0, so the position plus one that
        // memberTypeCode returns is the item's number here.
        for (int n = 1; n <= types.Count(); ++n) cmbType->addItem(types.Item(n).TypeName);
        cmbType->setCurrentIndex(types.Count() > 0 ? 0 : -1);
    }
}

// ---- events

void frmTransmittalReport::viewOptionClicked(int index) {
    // Where this switch is on, I.P. and O.P. reload through the handler of Other, so refresh() is
    // not called here as well.
    if (transmittal::transmittalOptions().patientViewsChooseOther && (index == 1 || index == 2)) {
        OptCancer[3]->setChecked(true);  // runs its handler when Other was not chosen before
        return;
    }
    refresh();
}

void frmTransmittalReport::cmbTypeClicked() {
    if (!loading_) refresh();
    showMemberCategories();
}

// The category frame is shown for SSS and GSIS only. Both use the same three options, and the
// third is renamed: Self Employed for SSS, Indigent for GSIS. transmittalCategory makes the same
// distinction with "S" and "I", so the caption and the code must change together.
void frmTransmittalReport::showMemberCategories() {
    if (!transmittal::transmittalOptions().memberCategories) return;
    const QString text = cmbType->currentText();
    if (text != QLatin1String("SSS") && text != QLatin1String("GSIS")) {
        Frame5->setVisible(false);
        return;
    }
    Frame5->setVisible(true);
    const bool gsis = text == QLatin1String("GSIS");
    Frame5->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
    optOptions[2]->setText(gsis ? QStringLiteral("Indigent") : QStringLiteral("Self Employed"));
}

// The caption is more than a label: the handler of txtAdmNum compares it with "&Add" to decide
// whether typing may enable the button.
void frmTransmittalReport::setAddCaption(const QString& caption) { cmdAdd->setText(caption); }

// The last row is the place for a new claim, so the button adds there and changes on the rows
// above. With 6 rows, row 5 gives "&Add" and rows 0 to 4 give "&Change". Delete is enabled only
// when the user's setting allows it.
void frmTransmittalReport::gridCellChanged(bool focusOrEnter) {
    const bool lastRow = flexMSHEntry->Row() == flexMSHEntry->Rows() - 1;
    if (lastRow) {
        setAddCaption(QStringLiteral("&Add"));
        cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
    } else {
        setAddCaption(QStringLiteral("&Change"));
        if (focusOrEnter) {
            cmdAdd->setEnabled(true);
            cmdDelete->setEnabled(g().IsAllowDeleteTransmittal);
        }
    }
}

// By the time a double-click arrives, its first click has already chosen the option, so the
// double-click finds it ticked and takes the tick away. What is ticked decides, not which of the
// three was clicked: Transmitted is looked at first and keeps the list, while the other two empty
// the grid. Returning true stops the button from handling the event itself.
bool frmTransmittalReport::eventFilter(QObject* o, QEvent* e) {
    if (o == txtAdmNum && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdAdd_Click();
            return true;
        }
    }
    if (o == flexMSHEntry && e->type() == QEvent::FocusIn) gridCellChanged(true);
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == optTransType[1] || o == optTransType[2] || o == optTransType[5]) {
            if (optTransType[5]->isChecked()) {
                unchoose(optTransType[5]);  // the list stays; the type keeps its value
            } else if (optTransType[1]->isChecked() || optTransType[2]->isChecked()) {
                unchoose(optTransType[1]);
                unchoose(optTransType[2]);
                ClearGrid();
            }
            return true;
        }
        if (o == optRefiled[0] || o == optRefiled[1]) {
            if (optRefiled[0]->isChecked() || optRefiled[1]->isChecked()) {
                unchoose(optRefiled[0]);
                unchoose(optRefiled[1]);
                ClearGrid();
            }
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// The Close button and Esc both end up here. Answering No ignores the event, which keeps the
// window open, and the base class sees the event only after Yes.
void frmTransmittalReport::closeEvent(QCloseEvent* e) {
    if (!ui::yesNo(QStringLiteral("Are sure to close Transmittal Report windows?"), QLatin1String(kMessage),
                   ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

// The approval comes first and the question second; refusing either leaves the batch and the grid
// untouched. After both, the batch is marked "NEW" and the grid is emptied in the column layout
// that the hospital uses.
void frmTransmittalReport::cmdClear_Click() {
    if (!revalidation::approve(QStringLiteral("Created another batch for transmittal"))) return;
    if (!ui::yesNo(QStringLiteral("Do you want enter another batch? Yes/No"), QString(), ui::Icon::None)) return;
    BatchStatus = QStringLiteral("NEW");
    chkTransmitted->setChecked(false);
    if (transmittal::transmittalOptions().claimDetailColumns)
        ClearGridNew();
    else
        ClearGrid();
}

// ---- codes of the options

QString frmTransmittalReport::memberTypeCode() const {
    // The code is the entry's position counted from 1: the third entry has index 2 and gives "3".
    // The order of the list is therefore part of the meaning of the code.
    const int entry = cmbType->findText(cmbType->currentText(), Qt::MatchExactly);
    return QString::number(entry + 1);  // a text that matches no entry gives "0"
}

QString frmTransmittalReport::refiledKind() const {
    if (optRefiled[0]->isChecked()) return QStringLiteral("R");
    if (optRefiled[1]->isChecked()) return QStringLiteral("D");
    return {};
}

// Direct Filing takes precedence over the therapy options. With nothing chosen the result is "O",
// the same as for Other.
QString frmTransmittalReport::transmittalKind() const {
    if (isTicked(chkDirect)) return QStringLiteral("D");
    static const char* const letters[] = {"H", "C", "R", "O", "T"};
    for (int i = 0; i < 5; ++i)
        if (OptCancer[i]->isChecked()) return QLatin1String(letters[i]);
    return QStringLiteral("O");
}

int frmTransmittalReport::chosenView() const {
    for (int i = 0; i < 5; ++i)
        if (optAll[i]->isChecked()) return i;
    return -1;
}

// The first four views give 1 to 4, so Case Rate at index 3 gives 4. Fee For Service at index 4
// and no choice at all both give 1, the code of All. LoadList tells them apart, where it needs to,
// by asking chosenView().
int frmTransmittalReport::viewCode() const {
    const int view = chosenView();
    return view >= 0 && view <= 3 ? view + 1 : 1;
}

// The flag runs the other way round from the box: ticked gives "0", unticked gives "1". The staged
// query takes the tick itself and not this flag.
QString frmTransmittalReport::sortFlag() const {
    return isTicked(chkAlphabetically) ? QStringLiteral("0") : QStringLiteral("1");
}

// The type is tested before the options because one of them can stay ticked while their frame is
// hidden. For any type but SSS and GSIS the category is therefore empty.
QString frmTransmittalReport::transmittalCategory() const {
    const QString type = cmbType->currentText().trimmed();
    if (type != QLatin1String("SSS") && type != QLatin1String("GSIS")) return {};
    if (optOptions[0]->isChecked()) return QStringLiteral("E");
    if (optOptions[1]->isChecked()) return QStringLiteral("P");
    if (optOptions[2]->isChecked()) return type == QLatin1String("GSIS") ? QStringLiteral("I") : QStringLiteral("S");
    return {};
}

// Gathers the state of the controls into one value. The refile kind is filled only when Refiled is
// ticked, and the category stays empty where transmittals go by case type, since the combo then
// holds case types and not member types.
transmittal::Options frmTransmittalReport::options() const {
    transmittal::Options o;
    o.memberTypeCode = memberTypeCode();
    o.refiled = isTicked(chkRefiled);
    o.refiledKind = o.refiled ? refiledKind() : QString();
    o.transmittalKind = transmittalKind();
    o.viewCode = viewCode();
    o.category = transmittal::transmittalOptions().caseTypes ? QString() : transmittalCategory();
    o.feeForServiceChosen = optTransType[1]->isChecked();
    o.caseRateChosen = optTransType[2]->isChecked();
    o.transDate = dpTransDate->date();
    return o;
}

// ---- the lists

namespace {
/// The empty grid: two rows (the headings and row "1") and seven columns of these headings and
/// widths in twips.
void emptyGrid(ListGrid* grid, const QString& format, const QList<int>& widths) {
    // The old rows go first, so that nothing of an earlier list is left when the grid is set up
    // again with its headings and one numbered row.
    grid->clearRows();
    grid->setCols(7);
    grid->setRows(2);
    grid->Clear();
    grid->setFormatString(format);
    for (int c = 0; c < widths.size(); ++c) grid->setColWidthTwips(c, widths[c]);
    grid->setTextMatrix(1, 0, QStringLiteral("1"));
}
// The column unit is a tenth of the grid's width: 8715 / 10 = 871.5, rounded to 872. The number
// column is then 872 twips wide, the admission number 1744 and each name 6104, so the columns
// together are wider than the grid.
const int kW0 = int(std::lround(kGridWidth / 10.0));
}  // namespace

// The last three widths are 0: Case Type, Tracking No. and the unnamed seventh column exist but
// are not seen.
void frmTransmittalReport::ClearGrid() {
    emptyGrid(flexMSHEntry, QStringLiteral("># |<Adm. # |<Patient Name |<Member Name |<Case Type |<Tracking No."),
              {kW0, 2 * kW0, 7 * kW0, 7 * kW0, 0, 0, 0});
}

// The layout for hospitals with claim details. It shows Confinement Date at 6104 twips and Claims
// at an eighth of the grid, 8715 / 8 = 1089.375, rounded to 1089; only the fifth column is hidden.
void frmTransmittalReport::ClearGridNew() {
    emptyGrid(flexMSHEntry, QStringLiteral("># |<Adm. # |<Patient Name |<Member Name |< |<Confinement Date |< Claims"),
              {kW0, 2 * kW0, 7 * kW0, 7 * kW0, 0, 7 * kW0, int(std::lround(kGridWidth / 8.0))});
}

// Returns the first row whose column 1 equals the trimmed number. The search starts at 1 to pass
// over the headings, so 0 can stand for "not found". A blank number would match the first row with
// a blank cell, so callers need a number that is not empty.
int frmTransmittalReport::SearchFromList(const QString& admNum) const {
    const QString wanted = admNum.trimmed();
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (flexMSHEntry->TextMatrix(r, 1).trimmed() == wanted) return r;
    return 0;
}

// Chooses between two sources for the grid: LoadList for the claims already transmitted, and the
// staged claims under a filter derived from the type, E-Claims, Refiled and the hospital's
// switches. The grid is emptied first, so it stays empty when neither source applies.
void frmTransmittalReport::optTransType_Click(int index) {
    transmittal::ModuleGlobals& m = transmittal::globals();
    cmdGenerateXML->setEnabled(index == 5);
    cmdForTransmittal->setEnabled(true);
    BatchStatus = QStringLiteral("NEW");
    ClearGrid();
    cmdGenerate->setEnabled(true);
    const bool transmitted = optTransType[5]->isChecked();
    // The passed type holds only while one of the three options is ticked; otherwise it becomes 2,
    // Case Rate. For example, a refresh with the stored type 1 after a double-click has cleared
    // the options continues as type 2. The value is stored before the view changes below because
    // the refresh they start reads it.
    m.TransmittalType = optTransType[1]->isChecked() || optTransType[2]->isChecked() || transmitted ? index : 2;
    const int type = m.TransmittalType;

    // the filter of the staged claims, and the Case Rate view it goes with
    using Filter = database::transmittals::StagedFilter;
    std::optional<Filter> filter;
    enum class CaseRateView { Keep, Choose, Unchoose } view = CaseRateView::Keep;
    const bool eclaims = isTicked(chkEClaims);
    const QString mt = memberTypeCode();
    const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
    if (client.stagedListByTypeAndTracking) {
        // For the entry with code 3 the type plays no part in the filter: it is always Fee For
        // Service, and E-Claims only selects tracked or untracked claims. With the other entries,
        // type 1 gives Fee For Service, type 5 no filter and the rest Case Rate.
        if (mt.toInt() != 3) {
            if (type == 5)
                filter = std::nullopt;
            else if (type == 1) {
                filter = eclaims ? Filter::FeeForServiceTracked : Filter::FeeForServiceUntracked;
                view = CaseRateView::Unchoose;
            } else {
                filter = eclaims ? Filter::CaseRateTracked : Filter::CaseRateUntracked;
                view = CaseRateView::Choose;
            }
        } else {
            filter = eclaims ? Filter::FeeForServiceTracked : Filter::FeeForServiceUntracked;
            view = CaseRateView::Unchoose;
        }
    } else if (eclaims) {
        if (type == 1) {
            filter = Filter::FeeForServiceTracked;
            view = CaseRateView::Unchoose;
        } else if (type == 2) {
            filter = Filter::CaseRateTracked;
            view = CaseRateView::Choose;
        }
    } else if (m.IsRefiledTransmittal) {
        filter = optRefiled[0]->isChecked()   ? Filter::UntrackedReturned
                 : optRefiled[1]->isChecked() ? Filter::UntrackedDenied
                                              : Filter::Untracked;
    } else if (type == 1) {
        filter = Filter::FeeForServiceUntracked;
        view = CaseRateView::Unchoose;
    } else {
        filter = Filter::CaseRateUntransmitted;
        if (type == 2) {
            m.IsCaseRateTransmittal = true;
            view = CaseRateView::Choose;
        }
    }
    // Taking the tick away starts no refresh, since handlers react only to a choice. Choosing Case
    // Rate does start one, nested in this call. The test for an existing tick keeps that from
    // repeating: the nested call finds the view chosen and goes straight on to its list.
    if (view == CaseRateView::Unchoose) unchoose(optAll[3]);
    if (view == CaseRateView::Choose && !optAll[3]->isChecked())
        optAll[3]->setChecked(true);  // its handler refreshes too

    // Transmitted claims are loaded here, and the return keeps the staged query below from
    // replacing them. The filter worked out above is not used in this case.
    if (type == 5 && (optAll[4]->isChecked() || transmitted)) {
        cmdForTransmittal->setEnabled(false);
        LoadList(dpTransDate->date(), memberTypeCode(), isTicked(chkRefiled));
        return;
    }
    if (!filter) {
        // the Transmitted type after a double-click un-chose it, with no staged-claims filter: the empty grid
        cmdGenerateXML->setEnabled(false);
        return;
    }

    database::transmittals::StagedQuery q;
    q.filter = *filter;
    q.memberTypeCode = mt;
    q.refiledFlag = refiledFlag();
    // The Hemodialysis tick goes into the query only for hospitals with that switch; for the
    // others the field keeps its default.
    if (client.hemoVoluntary) q.hemo = isTicked(chkHemo);
    q.alphabetical = isTicked(chkAlphabetically);
    q.firstTen = client.firstTenStaged;
    const db::Recordset rs = database::transmittals::stagedClaims(db::shared(), q);
    // Rows replace the emptied grid and enable the XML button. Without rows the grid keeps its
    // headings and the single row "1", and the button is disabled.
    if (!rs.isEmpty()) {
        flexMSHEntry->clearRows();
        flexMSHEntry->bind(rs);
        flexMSHEntry->setTextMatrix(0, 0, QStringLiteral("#"));
        cmdGenerateXML->setEnabled(true);
    } else {
        cmdGenerateXML->setEnabled(false);
    }
    // The count is written after binding, because it overwrites column 0 of the bound rows.
    RowNumber();
    flexMSHEntry->setRedraw(true);
}

// Loads the transmitted claims of a date and member type. The hospital's switches pick the
// procedure first, then the refile state, then the view option. Redrawing is off while the grid is
// emptied and filled, and the last row is selected at the end, so that the window is ready to add
// a claim.
void frmTransmittalReport::LoadList(const QDate& date, const QString& memberType, bool refiled) {
    ListGrid* grid = flexMSHEntry;
    grid->setRedraw(false);
    const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
    if (client.claimDetailColumns)
        ClearGridNew();
    else
        ClearGrid();
    const QString kind = transmittalKind(), sort = sortFlag(), refile = refiledKind();
    const int view = viewCode();
    QString procedure;
    // the day goes to the list as a date: no text to write and parse back for each load
    QVariantList args{dates::periodStart(date), memberType, sort, view, kind};
    // The order of these tests matters. Case types come before member categories, and both before
    // the refile kind, so with either switch on RTH or Denied does not change the procedure. With
    // neither, Refiled and RTH ticked lead to MedicTransmittalRefiled_RTHDenied_List with "R" as
    // the sixth argument after the five common ones.
    if (client.caseTypes) {
        procedure =
            refiled ? QStringLiteral("MedicTransmittalRefiled_List_New") : QStringLiteral("MedicTransmittal_List_New");
    } else if (client.memberCategories) {
        procedure = refiled ? QStringLiteral("MedicTransmittalRefiled_List") : QStringLiteral("MedicTransmittal_List");
        args << transmittalCategory();
    } else if (refiled && !refile.isEmpty()) {
        procedure = QStringLiteral("MedicTransmittalRefiled_RTHDenied_List");
        args << refile;
    } else if (refiled) {
        procedure = QStringLiteral("MedicTransmittalRefiled_List");
    } else {
        // Only this branch turns the view into a procedure of its own; the others receive it just
        // as the view code. Case Rate (3) and no choice (-1) both fall to the default.
        switch (chosenView()) {
            case 4:
                procedure = QStringLiteral("MedicTransmittal_List_FeeService");
                break;
            case 0:
                procedure = QStringLiteral("MedicTransmittal_List_All");
                break;
            case 1:
                procedure = QStringLiteral("MedicTransmittal_List_IN");
                break;
            case 2:
                procedure = QStringLiteral("MedicTransmittal_List_Out");
                break;
            default:
                procedure = QStringLiteral("MedicTransmittal_List");
                break;
        }
    }
    const db::Recordset rs = db::shared().call(procedure, args);
    if (rs.isEmpty()) {
        // the grid stays as emptied above
        grid->setTextMatrix(1, 0, QStringLiteral("1"));
        // An empty result marks the batch as "NEW", while a filled one clears the mark, so
        // BatchStatus tells whether the date already has transmitted claims for these options.
        BatchStatus = QStringLiteral("NEW");
        TransmittedListShown = false;
        cmdGenerateXML->setEnabled(false);
    } else {
        grid->clearRows();
        grid->bind(rs, {0, 1, 2, 3});
        grid->setTextMatrix(0, 0, QStringLiteral("#"));
        // A blank row is added below the bound ones for the next claim. If binding leaves 13 rows
        // with the headings, this makes 14, and row 13 is the one gridCellChanged treats as the
        // place to add.
        grid->setRows(grid->Rows() + 1);
        grid->setCols(5);
        // The fifth column is kept in the grid but hidden by its zero width, as only four columns
        // are bound.
        grid->setColWidthTwips(4, 0);
        TransmittedListShown = true;
        BatchStatus.clear();
        cmdGenerateXML->setEnabled(true);
    }
    RowNumber();
    grid->setRow(grid->Rows() - 1);
    grid->setRedraw(true);
    setAddCaption(QStringLiteral("&Add"));
}

// Counts the rows from 1 and leaves the headings in row 0 alone. The blank last row gets a number
// too: after 12 claims it shows 13.
void frmTransmittalReport::RowNumber() {
    for (int r = 1; r < flexMSHEntry->Rows(); ++r) flexMSHEntry->setTextMatrix(r, 0, QString::number(r));
}
