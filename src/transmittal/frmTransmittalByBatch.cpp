// Transmittal by batch: controls, set-up, the number lists, the claim lists, allocation, exclusion,
// the submission date and the reprint of a number's letter.
#include "frmTransmittalByBatch.h"

#include "CaseRatesData.h"
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"
#include "TransmittalLetter.h"
#include "TransmittalOptions.h"
#include "TransmittalStaging.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace kit = ui::kit;

namespace {
// Shows the transmittal numbers of one date with their claims, and from there allocates numbers,
// excludes claims, stores submission dates and reprints the letter. Changing the date, the type or
// the refiled choice ends in reload, which clears the first tab's grids, binds both number lists,
// then reads the claims of the chosen number and those open for allocation. The grids hold the
// working state: the current row of grdBatch is the chosen number, and zero-width flag columns
// hold the ticks. A claim list must be loaded before its set-up, which writes the ticks over a
// loaded column.
const QString kFirstList = QStringLiteral(
    "|^Adm. #|<Patient Name |^Confinement |^Member # |<Member Name |<Case Type |<Tracking Number|<Voluntary");
const QString kSecondList = QStringLiteral(
    "|^Adm. #|<Patient Name |^Confinement |^Member # |<Member Name |<Case Type |<Tracking No.|<Voluntary");
// Widths for columns 0 to 7 of nine. The tick flag (6) and the tracking number (7) are 0 wide, so
// they stay out of sight while the code reads them; column 8 gets no width from here.
const int kListWidths[] = {300, 1000, 4500, 2000, 1500, 2500, 0, 0};
const int kFlag = 6;       // the claim lists' tick flag (the package code right after a load)
const int kBatchFlag = 2;  // the number lists' tick flag
// the batch-kind options' places (twips): the first one's left and the step from one to the next
const int kKindLeft = 120;
const int kKindStep = 1300;
// each kind as wide as its caption needs, side by side
const int kKindLefts[] = {120, 1110, 2800, 3890, 4980}, kKindWidths[] = {990, 1690, 1090, 1090, 790};

ListGrid* grid(QWidget* parent, const char* name) {
    auto* g = new ListGrid(parent);
    g->setObjectName(QLatin1String(name));
    g->setFixedCols(1);
    return g;
}

void setUpList(ListGrid* g, const QString& format) {
    g->setCols(9);
    g->setFormatString(format);
    for (int c = 0; c < 8; ++c) g->setColWidthTwips(c, kListWidths[c]);
}

void setUpBatches(ListGrid* g, int width) {
    g->setCols(3);
    g->setFormatString(QStringLiteral("|^Batch #"));
    g->setColWidthTwips(0, 300);
    g->setColWidthTwips(1, width);
    g->setColWidthTwips(2, 0);
}
}  // namespace

// Builds and connects the controls; data waits for loadScreen. The Patient Type, batch kind,
// Hemodialysis, Voluntary and E-Claims controls have no connection here, so a click on them does
// not reload the lists.
frmTransmittalByBatch::frmTransmittalByBatch(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmTransmittalByBatch"));
    setWindowTitle(QStringLiteral("Transmittal by Batch"));
    auto* layout = new QVBoxLayout(this);

    auto* filters = new QGroupBox(this);
    auto* f = new QGridLayout(filters);
    auto* Label1 = new QLabel(QStringLiteral("Transmittal Date"), filters);
    Label1->setObjectName(QStringLiteral("Label1"));
    f->addWidget(Label1, 0, 0);
    dpTransDate = new QDateEdit(filters);
    dpTransDate->setObjectName(QStringLiteral("dpTransDate"));
    dpTransDate->setCalendarPopup(true);
    dpTransDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    f->addWidget(dpTransDate, 0, 1);
    Label2 = new QLabel(QStringLiteral("Medicare Type"), filters);
    Label2->setObjectName(QStringLiteral("Label2"));
    f->addWidget(Label2, 0, 2);
    cmbType = new QComboBox(filters);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    f->addWidget(cmbType, 0, 3);
    chkRefile = kit::checkBox(filters, QStringLiteral("chkRefile"), QStringLiteral("Refiled"));
    f->addWidget(chkRefile, 1, 0);
    auto* refile = new QWidget(filters);
    auto* rl = new QHBoxLayout(refile);
    const char* refiledCaptions[] = {"RTH", "Denied"};
    for (int i = 0; i < 2; ++i) {
        optRefiled[i] = kit::option(refile, QStringLiteral("optRefiled%1").arg(i), QLatin1String(refiledCaptions[i]));
        optRefiled[i]->setEnabled(false);  // with Refiled ticked only
        rl->addWidget(optRefiled[i]);
    }
    f->addWidget(refile, 1, 1);
    // the batch kinds in a row, at their twips places (the set-up moves Hemo and Chemo where the other
    // kinds are hidden)
    auto* kinds = new QWidget(filters);
    kinds->setObjectName(QStringLiteral("kinds"));
    const char* kindCaptions[] = {"Hemo", "Radio Therapy", "Chemo", "Other", "TP"};
    for (int i = 0; i < 5; ++i)
        OptCancer[i] =
            kit::place(kit::option(kinds, QStringLiteral("OptCancer%1").arg(i), QLatin1String(kindCaptions[i])),
                       kKindLefts[i], 300, kKindWidths[i], 255);
    // The options are placed by hand and no layout sizes their container, so it needs its own
    // minimum: 120 + 5 * 1300 = 6620 twips across.
    kinds->setMinimumSize(twips::toPixels(kKindLeft + 5 * kKindStep), twips::toPixels(600));
    f->addWidget(kinds, 1, 2, 1, 2);
    Frame2 = kit::frame(filters, QStringLiteral("Frame2"), QStringLiteral("Patient Type"));
    auto* pl = new QHBoxLayout(Frame2);
    const char* viewCaptions[] = {"&All", "&I.P.", "&O.P.", "&Package"};
    for (int i = 0; i < 4; ++i) {
        optAll[i] = kit::option(Frame2, QStringLiteral("optAll%1").arg(i), QLatin1String(viewCaptions[i]));
        pl->addWidget(optAll[i]);
    }
    f->addWidget(Frame2, 2, 0, 1, 3);
    fraRAVO = new QWidget(filters);
    fraRAVO->setObjectName(QStringLiteral("fraRAVO"));
    auto* hemoVoluntary = new QHBoxLayout(fraRAVO);
    chkHemo = kit::checkBox(fraRAVO, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkVoluntary = kit::checkBox(fraRAVO, QStringLiteral("chkVoluntary"), QStringLiteral("Voluntary"));
    hemoVoluntary->addWidget(chkHemo);
    hemoVoluntary->addWidget(chkVoluntary);
    f->addWidget(fraRAVO, 2, 3);
    chkEClaims = kit::checkBox(filters, QStringLiteral("chkEClaims"), QStringLiteral("E-Claims"));
    f->addWidget(chkEClaims, 3, 0);
    layout->addWidget(filters);

    tabTransmittal = new QTabWidget(this);
    tabTransmittal->setObjectName(QStringLiteral("tabTransmittal"));
    auto* tab0 = new QWidget;
    auto* t0 = new QHBoxLayout(tab0);
    auto* fraBatch = new QGroupBox(QStringLiteral("Batch Number"), tab0);
    grdBatch = grid(fraBatch, "grdBatch");
    (new QVBoxLayout(fraBatch))->addWidget(grdBatch);
    auto* fraList = new QGroupBox(QStringLiteral("Transmittal List"), tab0);
    grdTransmittalList = grid(fraList, "grdTransmittalList");
    (new QVBoxLayout(fraList))->addWidget(grdTransmittalList);
    t0->addWidget(fraBatch, 1);
    t0->addWidget(fraList, 4);
    tabTransmittal->addTab(tab0, QStringLiteral("For Transmittal"));
    auto* tab1 = new QWidget;
    auto* t1 = new QGridLayout(tab1);
    auto* Frame5 = new QGroupBox(QStringLiteral("Transmittal Number"), tab1);
    grdBatch2 = grid(Frame5, "grdBatch2");
    (new QVBoxLayout(Frame5))->addWidget(grdBatch2);
    auto* Frame4 = new QGroupBox(QStringLiteral("Transmittal List"), tab1);
    grdTransmittalList2 = grid(Frame4, "grdTransmittalList2");
    (new QVBoxLayout(Frame4))->addWidget(grdTransmittalList2);
    cmdUpdate = kit::button(tab1, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    auto* Label3 = new QLabel(QStringLiteral("Mark check the batch number and the patient if you want to allocate "
                                             "patient's transmittal # then click UPDATE Button..."),
                              tab1);
    Label3->setWordWrap(true);
    t1->addWidget(Frame5, 0, 0);
    t1->addWidget(Frame4, 0, 1, 1, 2);
    t1->addWidget(Label3, 1, 1);
    t1->addWidget(cmdUpdate, 1, 2);
    t1->setColumnStretch(1, 4);
    tabTransmittal->addTab(tab1, QStringLiteral("Allocation of Transmittal #"));
    layout->addWidget(tabTransmittal, 1);

    auto* bottom = new QHBoxLayout;
    chkSubmitDate = kit::checkBox(this, QStringLiteral("chkSubmitDate"), QStringLiteral("Enter Submission Date"));
    dtSubmitDate = new QDateEdit(this);
    dtSubmitDate->setObjectName(QStringLiteral("dtSubmitDate"));
    dtSubmitDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtSubmitDate->setCalendarPopup(true);
    // The lowest date is the empty day because SubmissionDate shows that day when the stored date
    // is not valid; with a higher minimum the picker would not take it.
    dtSubmitDate->setMinimumDate(dates::emptyDay());
    cmdSaveSubmit = kit::button(this, QStringLiteral("cmdSaveSubmit"), QStringLiteral("Save"));
    cmdGenerate = kit::button(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton* b : {cmdUpdate, cmdSaveSubmit, cmdGenerate, cmdClose}) b->setAutoDefault(false);
    bottom->addWidget(chkSubmitDate);
    bottom->addWidget(dtSubmitDate);
    bottom->addWidget(cmdSaveSubmit);
    bottom->addStretch();
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);
    resize(900, 560);

    // dateChanged also fires when code sets the date, unlike clicked and activated below, which
    // setChecked and setCurrentIndex do not raise. That is why loadScreen blocks this picker's
    // signals while it fills the screen.
    connect(dpTransDate, &QDateEdit::dateChanged, this, [this] { reload(); });
    connect(cmbType, qOverload<int>(&QComboBox::activated), this, [this] { reload(); });
    connect(chkRefile, &QCheckBox::clicked, this, [this] { chkRefile_Click(); });
    for (QRadioButton* o : optRefiled) connect(o, &QRadioButton::clicked, this, [this] { reload(); });
    connect(grdBatch, &ListGrid::rowClicked, this,
            [this](int row) { ui::safely([this, row] { grdBatch_Click(row); }); });
    connect(grdBatch2, &ListGrid::rowClicked, this, [this](int row) { grdBatch2_Click(row); });
    connect(grdTransmittalList, &ListGrid::rowClicked, this, [this](int row) { grdTransmittalList_Click(row); });
    connect(grdTransmittalList2, &ListGrid::rowClicked, this, [this](int row) { grdTransmittalList2_Click(row); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(chkSubmitDate, &QCheckBox::clicked, this, [this] { chkSubmitDate_Click(); });
    connect(cmdSaveSubmit, &QPushButton::clicked, this, [this] { cmdSaveSubmit_Click(); });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
}

bool frmTransmittalByBatch::caseTypes() const { return transmittal::transmittalOptions().caseTypes; }

void frmTransmittalByBatch::loadScreen() {
    loading_ = true;
    const QSignalBlocker block(dpTransDate);
    const transmittal::TransmittalOptions& client = transmittal::transmittalOptions();
    // the server's date, the latest the picker takes
    const QDate server = g().ServerDate.date();
    // The maximum is set first because QDateEdit keeps a date within its range: on a second load
    // the earlier maximum could hold the new date back.
    dpTransDate->setMaximumDate(server);
    dpTransDate->setDate(server);
    fraRAVO->setVisible(client.hemoVoluntary);
    cmbType->clear();
    if (caseTypes()) {
        Label2->setText(QStringLiteral("Case Type"));
        cmbType->addItems(
            database::caserates::caseTypeNames(db::shared(), QStringLiteral("frmTransmittalByBatch.LoadCaseTypes")));
        cmbType->setCurrentText(QStringLiteral("Medical"));
        cmbType->setCurrentIndex(CaseType);
    } else {
        Label2->setText(QStringLiteral("Medicare Type"));
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        for (int n = 1; n <= types.Count(); ++n) cmbType->addItem(types.Item(n).TypeName);
        cmbType->setCurrentIndex(MedicType);
    }
    dtSubmitDate->setEnabled(false);
    cmdSaveSubmit->setEnabled(false);
    chkSubmitDate->setChecked(false);
    // the batch kinds: all five for the client that has them, else Hemo and Chemo alone, moved
    for (int i = 0; i < 5; ++i) {
        OptCancer[i]->setVisible(client.allTherapyKinds || i == 0 || i == 2);
        kit::place(OptCancer[i], kKindLefts[i], 300, kKindWidths[i], 255);
    }
    if (!client.allTherapyKinds) {
        // Each is 1300 - 60 = 1240 twips wide, so Hemo ends at 2340 and Chemo starts at 2395
        // without overlap.
        kit::place(OptCancer[0], 1100, 300, kKindStep - 60, 255);
        kit::place(OptCancer[2], 2395, 300, kKindStep - 60, 255);
    }
    // the batch kind: H Hemo, C Chemo, R Radio Therapy, T TP, anything else Other
    const QString kind = BatchType.trimmed();
    // Compared after trimming and with case, so an empty BatchType gives 3, Other. Where the
    // client shows just Hemo and Chemo, option 3 is checked but hidden, and neither visible option
    // appears chosen.
    const int kindOption = kind == QLatin1String("H")   ? 0
                           : kind == QLatin1String("C") ? 2
                           : kind == QLatin1String("R") ? 1
                           : kind == QLatin1String("T") ? 4
                                                        : 3;
    OptCancer[kindOption]->setChecked(true);
    optAll[0]->setChecked(true);
    tabTransmittal->setTabEnabled(1, true);
    tabTransmittal->setCurrentIndex(0);
    loading_ = false;
    // choosing the type is its click: the lists load
    reload();
}

// Ticking Refiled enables RTH and Denied without choosing one, so refileCode stays empty until one
// is clicked. Unticking clears both, so that no old kind reaches the next query. Either way one
// reload follows.
void frmTransmittalByBatch::chkRefile_Click() {
    const bool on = chkRefile->isChecked();
    for (QRadioButton* o : optRefiled) {
        o->setEnabled(on);
        if (!on) {
            // Qt does not let setChecked(false) clear the checked button of an exclusive group.
            // Exclusivity is lifted for that one call and then restored, so that RTH and Denied
            // again rule each other out.
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
    }
    reload();
}

// The combo's rows count from 0 and the code from 1: the first entry gives "1". A combo without a
// selection has index -1 and gives "0".
QString frmTransmittalByBatch::memberTypeCode() const { return QString::number(cmbType->currentIndex() + 1); }

// Returns 0 for All, 1 for I.P., 2 for O.P., 3 for Package, and -1 when none is checked, which
// LoadTransmittalList brings about when it takes Package off. Callers must allow for -1.
int frmTransmittalByBatch::chosenView() const {
    for (int i = 0; i < 4; ++i)
        if (optAll[i]->isChecked()) return i;
    return -1;
}

QString frmTransmittalByBatch::refileCode() const {
    if (optRefiled[0]->isChecked()) return QStringLiteral("R");
    if (optRefiled[1]->isChecked()) return QStringLiteral("D");
    return {};
}

// Refreshes all four grids in one pass. Refiled is copied from the check box here, and the update
// and the letter later use the stored value, so they act on the mode the lists were read with.
void frmTransmittalByBatch::reload() {
    if (loading_) return;
    Refiled = chkRefile->isChecked() ? 1 : 0;
    TransDate = dpTransDate->date();
    const std::array<ListGrid*, 4> grids{grdBatch, grdBatch2, grdTransmittalList, grdTransmittalList2};
    // Redraw is turned back on after ui::safely and not inside it, so that a step that throws does
    // not leave the grids frozen. Grid_InitTransmittal already turns it on for grdTransmittalList
    // on its way.
    for (ListGrid* g : grids) g->setRedraw(false);
    ui::safely([this] {
        ClearGrid();
        ClearGrid_Transnum();
        LoadGrid();
        // Must come before Grid_InitTransmittal: it reads the package code from column 6, which
        // the set-up then replaces with the tick. Read after the set-up, each claim would show 1
        // and pass for one without a package.
        LoadTransmittalList();
        Init_Grid();
        Grid_InitTransmittal();
        LoadTransmittalList2();
        Init_Grid2();
    });
    for (ListGrid* g : grids) g->setRedraw(true);
}

// ---- the number lists

void frmTransmittalByBatch::LoadGrid() {
    const bool refiled = chkRefile->isChecked();
    // Decides how the procedure is asked, as A or as B. Both send P for Package, but for All A
    // sends an empty package and B sends F. The Denied kind goes with A alone, the member category
    // with B alone.
    const bool familyA = g().isAllowNewTransmital;
    QString package, refileKind;
    if (familyA) {
        package = optAll[3]->isChecked() ? QStringLiteral("P") : QString();
        if (refiled && optRefiled[1]->isChecked() && !optRefiled[0]->isChecked()) refileKind = QStringLiteral("D");
    } else {
        const int view = chosenView();
        package = view == 3 ? QStringLiteral("P") : view == 0 ? QStringLiteral("F") : QString();
    }
    const QString category =
        !familyA && transmittal::transmittalOptions().memberCategories ? TransMemType.trimmed() : QString();
    const db::Recordset rs = db::shared().call(
        QStringLiteral("Medicare..Medic_TransmittalBatchNumbers"),
        {dates::periodStart(dpTransDate->date()), familyA ? QStringLiteral("A") : QStringLiteral("B"), refiled ? 1 : 0,
         CaseType, memberTypeCode(), package, refileKind, category, caseTypes() ? 1 : 0});
    if (rs.isEmpty()) {
        // the second number list is cleared too, so that no number of another date can be allocated
        grdBatch2->clearRows();
        grdBatch2->setRows(2);
        return;
    }
    // Both lists are bound to the same result, so row n is the same number in both.
    // cmdUpdate_Click depends on this when it carries its row in grdBatch2 over to grdBatch.
    grdBatch->bind(rs);
    grdBatch2->bind(rs);
    grdBatch->setEnabled(true);
    grdBatch2->setEnabled(true);
}

// Keeps two marks in step: the text 1 or 0 in the flag column, which the code tests, and the check
// box in column 0, which the user sees. Changing one alone would make the screen disagree with
// what an update does.
void frmTransmittalByBatch::setTick(ListGrid* grid, int row, int flagCol, bool ticked) {
    // the mark beside what column 0 holds: nothing on a listed row, the row's number on a cleared one
    grid->setTextMatrix(row, flagCol, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setCellChecked(row, 0, ticked);
}

// Ticks the first number and makes its row the current one, so tick and chosenBatch agree. With
// the heading alone the current row is 0, for which chosenBatch gives an empty text.
void frmTransmittalByBatch::Init_Grid() {
    setUpBatches(grdBatch, 1800);
    for (int r = 1; r < grdBatch->Rows(); ++r) setTick(grdBatch, r, kBatchFlag, r == 1);
    grdBatch->setRow(grdBatch->Rows() > 1 ? 1 : 0);
}

// Unlike on the first tab, nothing starts ticked here: the user has to tick a number and the
// claims before Update writes anything.
void frmTransmittalByBatch::Init_Grid2() {
    setUpBatches(grdBatch2, 1500);
    for (int r = 1; r < grdBatch2->Rows(); ++r) setTick(grdBatch2, r, kBatchFlag, false);
    setUpList(grdTransmittalList2, kSecondList);
    for (int r = 1; r < grdTransmittalList2->Rows(); ++r) setTick(grdTransmittalList2, r, kFlag, false);
    if (grdTransmittalList2->Rows() > 1) grdTransmittalList2->setRow(1);
}

// The emptied lists take their headings and widths once loaded (Init_Grid, Grid_InitTransmittal).
void frmTransmittalByBatch::ClearGrid_Transnum() {
    // Leaves the heading and one blank line. LoadGrid does not clear grdBatch when the date has no
    // numbers, so without this step the previous date's numbers would remain and could be chosen.
    grdBatch->clearRows();
    grdBatch->setRows(2);
    for (int r = 1; r < grdBatch->Rows(); ++r) grdBatch->setTextMatrix(r, 0, QString::number(r));
}

// Goes by the current row, not by the tick, so code that moves the tick must also call setRow. The
// claim list, the submission date and the letter take their number from here.
QString frmTransmittalByBatch::chosenBatch() const {
    const int row = grdBatch->Row();
    return row > 0 ? grdBatch->TextMatrix(row, 1).trimmed() : QString();
}

// A click on the number already ticked keeps the tick and reads its claims again. setRow must
// precede LoadTransmittalList, which finds its number through chosenBatch.
void frmTransmittalByBatch::grdBatch_Click(int row) {
    if (row < 1 || row >= grdBatch->Rows()) return;
    if (grdBatch->TextMatrix(row, kBatchFlag) != QLatin1String("1"))
        for (int r = 1; r < grdBatch->Rows(); ++r) setTick(grdBatch, r, kBatchFlag, r == row);
    grdBatch->setRow(row);
    LoadTransmittalList();
    Grid_InitTransmittal();
}

// At most one number is ticked. With row 2 ticked, a click on 3 leaves 3 alone ticked; another
// click on 3 leaves none, and Update then asks for a number.
void frmTransmittalByBatch::grdBatch2_Click(int row) {
    if (row < 1 || row >= grdBatch2->Rows()) return;
    const bool wasTicked = grdBatch2->TextMatrix(row, kBatchFlag) == QLatin1String("1");
    grdBatch2->setRedraw(false);
    for (int r = 1; r < grdBatch2->Rows(); ++r) setTick(grdBatch2, r, kBatchFlag, !wasTicked && r == row);
    grdBatch2->setRow(row);
    grdBatch2->setRedraw(true);
}

// ---- the claim lists

void frmTransmittalByBatch::LoadTransmittalList() {
    // The first matching case chooses the procedure: member categories, then case types, then
    // Refiled, then the plain list. The six leading arguments are common; the first case adds the
    // category and the third the refile code. For a case-type client a refiled list therefore
    // differs by the Refiled argument alone.
    const QString batch = chosenBatch();
    const QVariantList head{
        dates::periodStart(dpTransDate->date()), memberTypeCode(), PatientType, BatchType.trimmed(), batch, Refiled};
    db::Connection& c = db::shared();
    db::Recordset rs;
    if (transmittal::transmittalOptions().memberCategories) {
        QVariantList args = head;
        args << TransMemType.trimmed();
        rs = c.call(QStringLiteral("Medicare..Medic_TransmittalListByBatch"), args);
    } else if (caseTypes()) {
        rs = c.call(QStringLiteral("Medicare..Medic_TransmittalListByBatch_New"), head);
    } else if (chkRefile->isChecked()) {
        QVariantList args = head;
        args << refileCode();
        rs = c.call(QStringLiteral("Medicare..Medic_TransmittalListByBatch_Refile"), args);
    } else {
        rs = c.call(QStringLiteral("Medicare..Medic_TransmittalListByBatch"), head);
    }
    if (rs.isEmpty()) {
        Init_Grid();
        grdTransmittalList->setEnabled(false);
    } else {
        grdTransmittalList->bind(rs);
        grdTransmittalList->setEnabled(true);
    }
    if (transmittal::transmittalOptions().memberCategories) return;
    if (grdTransmittalList->isEnabled() && grdTransmittalList->Row() > 0) {
        // The current row decides for the whole list. Its column 6 still holds the loaded package
        // code, where 1 means no package and anything else checks Package; a filled tracking
        // number in column 7 ticks E-Claims.
        const int row = grdTransmittalList->Row();
        // "&Package" follows the claim; taken off a claim without a package, no option stays chosen
        if (grdTransmittalList->TextMatrix(row, kFlag) != QLatin1String("1")) {
            optAll[3]->setChecked(true);
        } else if (optAll[3]->isChecked()) {
            optAll[3]->setAutoExclusive(false);
            optAll[3]->setChecked(false);
            optAll[3]->setAutoExclusive(true);
        }
        chkEClaims->setChecked(!grdTransmittalList->TextMatrix(row, 7).isEmpty());
    }
    if (transmittal::transmittalOptions().hemoVoluntary) {
        // Here the last row decides, not the current one: the heading and three claims make 4
        // rows, so row 3 is read. A blank key skips the lookup and leaves Hemodialysis unticked.
        const int last = grdTransmittalList->Rows() - 1;
        chkVoluntary->setChecked(last > 0 && grdTransmittalList->TextMatrix(last, 8) == QLatin1String("5"));
        const QString key = last > 0 ? grdTransmittalList->TextMatrix(last, 1).trimmed() : QString();
        chkHemo->setChecked(!key.isEmpty() && modLookup::IsHemoPatient(key));
    }
}

// The rows start ticked because the listed claims already belong to the number; taking a tick off
// is the request to exclude, handled in grdTransmittalList_Click.
void frmTransmittalByBatch::Grid_InitTransmittal() {
    grdTransmittalList->setRedraw(false);
    setUpList(grdTransmittalList, kFirstList);
    for (int r = 1; r < grdTransmittalList->Rows(); ++r) setTick(grdTransmittalList, r, kFlag, true);
    if (grdTransmittalList->Rows() > 1) grdTransmittalList->setRow(1);
    grdTransmittalList->setRedraw(true);
}

void frmTransmittalByBatch::ClearGrid() {
    grdTransmittalList->clearRows();
    grdTransmittalList->setRows(2);
    for (int r = 1; r < grdTransmittalList->Rows(); ++r) grdTransmittalList->setTextMatrix(r, 0, QString::number(r));
}

void frmTransmittalByBatch::LoadTransmittalList2() {
    // The fifth argument is an empty text where LoadTransmittalList sends the chosen number, so
    // this list does not depend on the row chosen in grdBatch. Neither member category nor refile
    // code is sent.
    QVariantList args{dates::periodStart(dpTransDate->date()),
                      memberTypeCode(),
                      PatientType,
                      BatchType.trimmed(),
                      QString(),
                      Refiled};
    const db::Recordset rs =
        db::shared().call(caseTypes() ? QStringLiteral("Medicare..Medic_TransmittalListByBatch_New")
                                      : QStringLiteral("Medicare..Medic_TransmittalListByBatch"),
                          args);
    if (rs.isEmpty()) {
        grdTransmittalList2->clearRows();
        grdTransmittalList2->setRows(2);
        tabTransmittal->setTabEnabled(1, false);
        tabTransmittal->setCurrentIndex(0);
        return;
    }
    grdTransmittalList2->bind(rs);
    grdTransmittalList2->setEnabled(true);
    // Brings the second tab forward whenever there are claims to allocate, on a plain reload too,
    // so the screen can open there although loadScreen selects the first tab.
    tabTransmittal->setCurrentIndex(1);
}

// Excludes one claim from its number after a confirmation; without the IsAllowDeleteTransmittal
// right a click changes nothing.
void frmTransmittalByBatch::grdTransmittalList_Click(int row) {
    if (!g().IsAllowDeleteTransmittal || row < 1 || row >= grdTransmittalList->Rows()) return;
    // an emptied first row is asked about like any other; the procedure then gets the empty key
    const QString key = grdTransmittalList->TextMatrix(row, 1).trimmed();
    // The tick goes off before the question, so the grid shows which claim is meant; a No or a
    // failed delete puts it back.
    if (grdTransmittalList->TextMatrix(row, kFlag) == QLatin1String("1"))
        setTick(grdTransmittalList, row, kFlag, false);
    if (!ui::yesNo(QStringLiteral("Are you sure you want to exclude this patient?"), QStringLiteral("WARNING"),
                   ui::Icon::None)) {
        setTick(grdTransmittalList, row, kFlag, true);
        return;
    }
    db::Connection& c = db::shared();
    try {
        db::Transaction t(c, QStringLiteral("frmTransmittalByBatch.exclude"));
        c.call(QStringLiteral("Medicare..Medic_DeleteTransmittal"), {key, 0});
        t.commit();
    } catch (const std::exception& e) {
        setTick(grdTransmittalList, row, kFlag, true);
        ui::showError(e);
        return;
    }
    // Row 1 is blanked and not removed, which keeps a line under the heading when it was the last
    // claim. The blank line has no key, so cmdGenerate_Click passes over it.
    if (row == 1) {
        for (int col = 1; col <= 8; ++col) grdTransmittalList->setTextMatrix(1, col, QString());
        grdTransmittalList->setCellChecked(1, 0, false);
    } else {
        grdTransmittalList->RemoveItem(row);
    }
}

void frmTransmittalByBatch::grdTransmittalList2_Click(int row) {
    if (row < 1 || row >= grdTransmittalList2->Rows() || grdTransmittalList2->TextMatrix(row, 1).trimmed().isEmpty())
        return;
    setTick(grdTransmittalList2, row, kFlag, grdTransmittalList2->TextMatrix(row, kFlag) != QLatin1String("1"));
}

// Gives the ticked claims the ticked number in one transaction, then shows that number's claims in
// the first list. Row 0 is the heading, so numberRow 0 can stand for nothing ticked.
void frmTransmittalByBatch::cmdUpdate_Click() {
    int numberRow = 0;
    // the first ticked number, the empty number (the claims of the date without one) included
    for (int r = 1; r < grdBatch2->Rows() && numberRow == 0; ++r)
        if (grdBatch2->TextMatrix(r, kBatchFlag) == QLatin1String("1")) numberRow = r;
    if (numberRow == 0) {
        ui::msg(QStringLiteral("Mark check the batch number to allocate."), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    QStringList keys;
    for (int r = 1; r < grdTransmittalList2->Rows(); ++r)
        if (grdTransmittalList2->TextMatrix(r, kFlag) == QLatin1String("1") &&
            !grdTransmittalList2->TextMatrix(r, 1).trimmed().isEmpty())
            keys << grdTransmittalList2->TextMatrix(r, 1).trimmed();
    // with no claim ticked nothing is written; the number still becomes the chosen batch
    const QString number = grdBatch2->TextMatrix(numberRow, 1).trimmed();
    // A refiled claim has a number column of its own, so the number of its first transmittal is
    // not the one tested or written. The choice follows Refiled as the last reload stored it.
    const auto column =
        Refiled == 1 ? database::claims::NumberColumn::Refiled : database::claims::NumberColumn::Transmittal;
    db::Connection& c = db::shared();
    try {
        db::Transaction t(c, QStringLiteral("frmTransmittalByBatch.cmdUpdate"), db::Transaction::Allocation);
        for (const QString& key : keys) {
            // a claim another workstation numbered meanwhile keeps its number: the allocation stops
            const int changed = database::claims::setClaimNumberIfNone(
                c, key, column, number, QStringLiteral("frmTransmittalByBatch.cmdUpdate"));
            // The throw leaves before the commit, which is what makes the message true: with three
            // claims ticked and the second already numbered, the first is not kept and the third
            // is not tried.
            if (changed == 0)
                throw db::DbError(
                    QStringLiteral(
                        "The claim %1 was given a transmittal number at another workstation. Nothing was allocated.")
                        .arg(key),
                    QStringLiteral("frmTransmittalByBatch.cmdUpdate"), {},
                    QStringLiteral("frmTransmittalByBatch.cmdUpdate"));
        }
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        ui::safely([this] {
            LoadTransmittalList2();
            Init_Grid2();
        });
        return;
    }
    // Tick and current row move together before the claim lists are read again, so
    // LoadTransmittalList shows the number just used with its newly added claims.
    for (int r = 1; r < grdBatch->Rows(); ++r) setTick(grdBatch, r, kBatchFlag, r == numberRow);
    if (numberRow < grdBatch->Rows()) grdBatch->setRow(numberRow);
    ui::safely([this] {
        LoadTransmittalList2();
        Init_Grid2();
        LoadTransmittalList();
        Grid_InitTransmittal();
    });
}

// ---- the submission date

void frmTransmittalByBatch::chkSubmitDate_Click() {
    const bool on = chkSubmitDate->isChecked();
    dtSubmitDate->setEnabled(on);
    cmdSaveSubmit->setEnabled(on);
    if (on) ui::safely([this] { SubmissionDate(); });
}

void frmTransmittalByBatch::SubmissionDate() {
    // Three outcomes: no value leaves the picker as it is, an invalid date shows the empty day,
    // and a valid one shows its date part.
    const auto when = database::claims::latestSubmissionDate(db::shared(), chosenBatch());
    if (!when) return;
    dtSubmitDate->setDate(when->isValid() ? when->date() : dates::emptyDay());
}

void frmTransmittalByBatch::cmdSaveSubmit_Click() {
    // The date goes to the number chosen on the first tab, whichever tab is in front. The success
    // message comes after the commit, so a failed write does not show it.
    const QString batch = chosenBatch();
    db::Connection& c = db::shared();
    try {
        db::Transaction t(c, QStringLiteral("frmTransmittalByBatch.cmdSaveSubmit"));
        database::claims::setSubmissionDate(c, batch, dtSubmitDate->date());
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::msg(QStringLiteral("Submission Date Successfully Save.."), ui::Icon::Information);
}

// ---- the reprint of the letter

void frmTransmittalByBatch::cmdGenerate_Click() {
    const QString employee = CurrentUser().EmployeeCode().trimmed();
    const QString date = dates::text(dpTransDate->date());
    const int view = chosenView();
    // View plus one, so All is 1, I.P. 2, O.P. 3 and Package 4; with none chosen it is 1, the same
    // as All.
    const int batchKind = view < 0 ? 1 : view + 1;
    QStringList keys, names;
    for (int r = 1; r < grdTransmittalList->Rows(); ++r) {
        const QString key = grdTransmittalList->TextMatrix(r, 1).trimmed();
        if (key.isEmpty()) continue;
        keys << key;
        names << grdTransmittalList->TextMatrix(r, 2);
    }
    QStringList madeForLetter;
    db::Connection& c = db::shared();
    try {
        if (!caseTypes()) MedicareTypeLibrary().SelectMemberType(memberTypeCode());
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
        // the reprint records and the letter's rows of the listed claims, all or none
        db::Transaction t(c, QStringLiteral("frmTransmittalByBatch.cmdGenerate"));
        for (const QString& key : keys)
            c.call(QStringLiteral("Medicare..Medic_InsertTransmittal_Reprint"),
                   {key, employee, date, Refiled != 0 ? 1 : 0, batchKind});
        // The returned keys are kept for takeOffLetter, which is called once frmView has been
        // opened. The reprint records and the letter's rows are committed before that screen
        // opens.
        madeForLetter = transmittal::putOnLetter(c, keys, names, employee);
        t.commit();
    } catch (const std::exception&) {
        return;  // the reprint ends quietly at its first failing step
    }
    // The count follows the view: of five claims, three of them in-patient, All counts 5, I.P. 3
    // and O.P. 2. Package and no choice count 0.
    int count = 0;
    for (const QString& key : keys) {
        if (view == 0)
            ++count;
        else if (view == 1 && claimkey::isInPatient(key))
            ++count;
        else if (view == 2 && !claimkey::isInPatient(key))
            ++count;
    }
    // The caption goes by the first row alone: OUTPATIENT when its key is not an in-patient one,
    // unless OutRightDeduction is set, which wins.
    const QString firstKey = grdTransmittalList->Rows() > 1 ? grdTransmittalList->TextMatrix(1, 1) : QString();
    QVariantMap p{
        {QStringLiteral("ReportOption"), std::max(0, view)},
        {QStringLiteral("WhatReport"), 3},
        {QStringLiteral("StartCount"), QString::number(count)},
        {QStringLiteral("CaptionName"), OutRightDeduction                 ? QStringLiteral("Outright Deduction")
                                        : claimkey::isInPatient(firstKey) ? QString()
                                                                          : QStringLiteral("OUTPATIENT")},
        {QStringLiteral("UserName"), CurrentUser().EmployeeName()},
        {QStringLiteral("UserID"), employee},
        {QStringLiteral("Signatory"), ClaimLibrary().ClaimSignatory().SignatoryName().toUpper()},
        {QStringLiteral("OffCap"), ClaimLibrary().ClaimSignatory().SignatoryCapacity()},
        {QStringLiteral("DateSigned"), date},
        {QStringLiteral("Direct"), DirectFile},
        {QStringLiteral("Refiled"), Refiled == 1},
        {QStringLiteral("PatientType"), keys.isEmpty() ? QStringLiteral("0") : QString::number(batchKind)},
        {QStringLiteral("TransmittalNum"), chosenBatch()},
        {QStringLiteral("TrackingNumber"), chkEClaims->isChecked() ? QStringLiteral("True") : QStringLiteral("False")}};
    transmittal::addLetterTypeLines(
        p, {caseTypes(), cmbType->currentText(), chkHemo->isChecked(), chkVoluntary->isChecked(),
            OptCancer[0]->isChecked(), OptCancer[2]->isChecked()});
    ui::screens().open(QStringLiteral("frmView"), p);
    try {
        // A new transaction, since the first was committed before the report opened. The quality
        // trail below has another of its own, so a failure there does not undo what takeOffLetter
        // did.
        db::Transaction t(c, QStringLiteral("frmTransmittalByBatch.cmdGenerate"));
        transmittal::takeOffLetter(c, madeForLetter, employee);
        t.commit();
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
        if (transmittal::transmittalOptions().qualityObjectiveTrail) {
            const QString user = modLookup::GetUserName(employee);
            db::Transaction q(c, QStringLiteral("frmTransmittalByBatch.qualityObjective"));
            // each key as the list holds it
            for (int r = 1; r < grdTransmittalList->Rows(); ++r) {
                // The loop goes back to the grid because keys holds trimmed texts; trimming here
                // just tests for a blank line.
                const QString asHeld = grdTransmittalList->TextMatrix(r, 1);
                if (!asHeld.trimmed().isEmpty())
                    c.call(QStringLiteral("Medicare..sp_Medic_UpdateQOTransmittal"), {asHeld, user, date});
            }
            q.commit();
        }
    } catch (const std::exception&) {
        // quietly, as the steps before the letter
    }
}
