// frmMedComputationACR: the screen, its opening and loading, the case-rate slots and their pricing.
#include "frmMedComputationACR.h"

#include "Busy.h"
#include "CaseRateTable.h"
#include "ClaimKey.h"
#include "Components.h"
#include "ComputationColumns.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "LateSubmission.h"
#include "Messages.h"
#include "PersonName.h"
#include "Transaction.h"
#include "Recordset.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kNone = QStringLiteral("NONE");
const QString kLabelPattern = QStringLiteral("###,###,##0.00");

QString employee() { return CurrentUser().EmployeeCode(); }

template <typename W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

QString packageText(const QComboBox* c) { return c->currentText(); }
void setPackageText(QComboBox* c, const QString& t) { c->setEditText(t); }

/// The grid-entry control seen by the computation core.
class GridCells : public computation::CellTable {
public:
    explicit GridCells(GridEntry* g) : g_(g) {}
    QString text(int row, int col) const override { return g_->CellText(row, col); }
    void setText(int row, int col, const QString& t) override { g_->setCellText(row, col, t); }

private:
    GridEntry* g_;
};

}  // namespace

frmMedComputationACR::frmMedComputationACR(QWidget* parent) : frmMedComputationACR(false, parent) {}

frmMedComputationACR::frmMedComputationACR(bool outPatient, QWidget* parent)
    : ui::Screen(parent),
      mOutPatient(outPatient),
      form_(outPatient ? computation::FormOptions::outPatient() : computation::FormOptions::inPatient(), computation::ClientRules::current()) {
    setObjectName(outPatient ? QStringLiteral("frmMedComputationOPACR") : QStringLiteral("frmMedComputationACR"));
    setWindowTitle(outPatient ? QStringLiteral("Automatic Computation (Out-Patient)") : QStringLiteral("Automatic Computation (In-Patient)"));
    ui::resizeWithinScreen(this, QSize(twips::toPixels(15000), twips::toPixels(10500)));
    auto* layout = new QVBoxLayout(this);

    auto* Frame1 = named(new QGroupBox(QStringLiteral("&Patient Information"), this), QStringLiteral("Frame1"));
    auto* info = new QGridLayout(Frame1);
    const char* inCaptions[] = {"Name", "Admitted", "Discharged", "Adm. No.", "Account", "Age"};
    const char* outCaptions[] = {"Name", "Registered", "", "Adm. #", "Account #", "Age"};
    for (int i = 0; i < 6; ++i) {
        info->addWidget(new QLabel(QLatin1String(outPatient ? outCaptions[i] : inCaptions[i]), Frame1), i / 3, (i % 3) * 2);
        lblPatInfo[i] = named(new QLabel(Frame1), QStringLiteral("lblPatInfo%1").arg(i));
        info->addWidget(lblPatInfo[i], i / 3, (i % 3) * 2 + 1);
    }
    txtDays = named(new QLineEdit(QStringLiteral("1"), Frame1), QStringLiteral("txtDays"));
    txtDays->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtDays));  // digits only
    txtConsumed = named(new QLineEdit(Frame1), QStringLiteral("txtConsumed"));
    txtAvailable = named(new QLineEdit(Frame1), QStringLiteral("txtAvailable"));
    cmbType = named(new QComboBox(Frame1), QStringLiteral("cmbType"));
    info->addWidget(new QLabel(QStringLiteral("Days"), Frame1), 2, 0);
    info->addWidget(daysWithArrows(Frame1), 2, 1);
    info->addWidget(txtConsumed, 2, 2);
    info->addWidget(txtAvailable, 2, 3);
    info->addWidget(cmbType, 2, 4, 1, 2);
    // the patient and the case rates side by side, the options below them: the screen fits a laptop
    auto* head = new QHBoxLayout;
    head->addWidget(Frame1, 1);
    layout->addLayout(head);

    auto* flags = new QWidget(this);
    auto* flagRow = new QHBoxLayout(flags);
    fraCompute0 = named(new QGroupBox(QStringLiteral("Case Type"), flags), QStringLiteral("fraCompute0"));
    auto* caseType = new QHBoxLayout(fraCompute0);
    optOrdinary = named(new QRadioButton(QStringLiteral("A"), fraCompute0), QStringLiteral("optOrdinary"));
    optIntensive = named(new QRadioButton(QStringLiteral("B"), fraCompute0), QStringLiteral("optIntensive"));
    optCatastrophic = named(new QRadioButton(QStringLiteral("C"), fraCompute0), QStringLiteral("optCatastrophic"));
    optD = named(new QRadioButton(QStringLiteral("D"), fraCompute0), QStringLiteral("optD"));
    for (QRadioButton* b : {optOrdinary, optIntensive, optCatastrophic, optD}) caseType->addWidget(b);
    fraOperation = named(new QGroupBox(QStringLiteral("Operation"), flags), QStringLiteral("fraOperation"));
    auto* op = new QHBoxLayout(fraOperation);
    optMinor = named(new QRadioButton(QStringLiteral("Minor"), fraOperation), QStringLiteral("optMinor"));
    optMedium = named(new QRadioButton(QStringLiteral("Medium"), fraOperation), QStringLiteral("optMedium"));
    optMajor = named(new QRadioButton(QStringLiteral("Major"), fraOperation), QStringLiteral("optMajor"));
    for (QRadioButton* b : {optMinor, optMedium, optMajor}) op->addWidget(b);
    fraCM = named(new QGroupBox(QStringLiteral("Credit Memo"), flags), QStringLiteral("fraCM"));
    auto* cm = new QHBoxLayout(fraCM);
    chkCM = named(new QCheckBox(QStringLiteral("CM"), fraCM), QStringLiteral("chkCM"));
    txtCM = named(new QLineEdit(fraCM), QStringLiteral("txtCM"));
    cm->addWidget(chkCM);
    cm->addWidget(txtCM);
    auto* ptb = named(new QGroupBox(QStringLiteral("Hosp Claim"), flags), QStringLiteral("fraPTB"));
    auto* ptbRow = new QHBoxLayout(ptb);
    optPTB[0] = named(new QRadioButton(QStringLiteral("No"), ptb), QStringLiteral("optPTB0"));
    optPTB[1] = named(new QRadioButton(QStringLiteral("Yes"), ptb), QStringLiteral("optPTB1"));
    ptbRow->addWidget(optPTB[0]);
    ptbRow->addWidget(optPTB[1]);
    auto* cat = named(new QGroupBox(QStringLiteral("Cataract"), flags), QStringLiteral("fraCataract"));
    auto* catRow = new QHBoxLayout(cat);
    optCataract[0] = named(new QRadioButton(QStringLiteral("Yes"), cat), QStringLiteral("optCataract0"));
    optCataract[1] = named(new QRadioButton(QStringLiteral("No"), cat), QStringLiteral("optCataract1"));
    catRow->addWidget(optCataract[0]);
    catRow->addWidget(optCataract[1]);
    chkLate = named(new QCheckBox(QStringLiteral("Late Submission"), flags), QStringLiteral("chkLate"));
    chkMaximize = named(new QCheckBox(QStringLiteral("Maximize"), flags), QStringLiteral("chkMaximize"));
    chkPackage = named(new QCheckBox(QStringLiteral("Package"), flags), QStringLiteral("chkPackage"));
    for (QWidget* w : std::initializer_list<QWidget*>{fraCompute0, fraOperation, fraCM, ptb, cat, chkLate, chkMaximize, chkPackage})
        flagRow->addWidget(w);
    layout->addWidget(flags);

    fraCompute5 = named(new QGroupBox(QStringLiteral("Case Rate"), this), QStringLiteral("fraCompute5"));
    auto* rates = new QGridLayout(fraCompute5);
    txtIcdCode1 = named(new QLineEdit(fraCompute5), QStringLiteral("txtIcdCode1"));
    txtIcdCode2 = named(new QLineEdit(fraCompute5), QStringLiteral("txtIcdCode2"));
    for (int i = 0; i < 2; ++i) {
        rates->addWidget(new QLabel(i == 0 ? QStringLiteral("First : ") : QStringLiteral("Second : "), fraCompute5), i, 0);
        rates->addWidget(i == 0 ? txtIcdCode1 : txtIcdCode2, i, 1);
        lblCaseRates[i] = named(new QLabel(kNone, fraCompute5), QStringLiteral("lblCaseRates%1").arg(i));
        rates->addWidget(lblCaseRates[i], i, 2);
        cmdLookPackage[i] = named(new QPushButton(QStringLiteral("Search"), fraCompute5), QStringLiteral("cmdLookPackage%1").arg(i));
        rates->addWidget(cmdLookPackage[i], i, 3);
        cmbPackage[i] = named(new QComboBox(fraCompute5), QStringLiteral("cmbPackage%1").arg(i));
        cmbPackageID[i] = named(new QComboBox(fraCompute5), QStringLiteral("cmbPackageID%1").arg(i));
        cmbPackageID[i]->setEditable(true);
        cmbPackageID[i]->setVisible(false);
        cmbPackage[i]->setVisible(false);
        txtTotalPackageAmount[i] = named(new QLineEdit(fraCompute5), QStringLiteral("txtTotalPackageAmount%1").arg(i));
        txtTotalPackageAmount[i]->setVisible(false);
        txtPF[i] = named(new QLineEdit(fraCompute5), QStringLiteral("txtPF%1").arg(i));
        txtPF[i]->setVisible(false);
    }
    head->addWidget(fraCompute5, 1);
    // Tab reads the top row, the patient then the case rates, before the options below it
    QWidget* before = cmbType;  // the patient frame's last field in Tab order
    for (QWidget* n = nextInFocusChain(); n != this; n = n->nextInFocusChain())
        if (Frame1->isAncestorOf(n) && (n->focusPolicy() & Qt::TabFocus)) before = n;
    for (QWidget* next : std::initializer_list<QWidget*>{txtIcdCode1, cmdLookPackage[0], txtIcdCode2, cmdLookPackage[1]}) {
        QWidget::setTabOrder(before, next);
        before = next;
    }

    auto* middle = new QWidget(this);
    auto* middleRow = new QHBoxLayout(middle);
    Frame2 = named(new QGroupBox(QStringLiteral("&Computation"), middle), QStringLiteral("Frame2"));
    auto* comp = new QVBoxLayout(Frame2);
    geCompute = named(new GridEntry(Frame2), QStringLiteral("geCompute"));
    lblPackageAmount = named(new QLabel(Frame2), QStringLiteral("lblPackageAmount"));
    chkRecompute = named(new QCheckBox(QStringLiteral("Refresh"), Frame2), QStringLiteral("chkRecompute"));
    comp->addWidget(geCompute, 1);
    comp->addWidget(lblPackageAmount);
    comp->addWidget(chkRecompute);
    buildAllocationControls(comp);
    fraCompute4 = named(new QGroupBox(QStringLiteral("Split Case"), middle), QStringLiteral("fraCompute4"));
    auto* split = new QVBoxLayout(fraCompute4);
    geCompute_Package = named(new GridEntry(fraCompute4), QStringLiteral("geCompute_Package"));
    split->addWidget(geCompute_Package);
    Frame3 = named(new QGroupBox(QStringLiteral("&Doctor's Professional Fee"), middle), QStringLiteral("Frame3"));
    auto* docs = new QGridLayout(Frame3);
    geDoctor = named(new GridEntry(Frame3), QStringLiteral("geDoctor"));
    lblfirstPF = named(new QLabel(Frame3), QStringLiteral("lblfirstPF"));
    lblSecondPF = named(new QLabel(Frame3), QStringLiteral("lblSecondPF"));
    lblPF = named(new QLabel(Frame3), QStringLiteral("lblPF"));
    txtTotalActualPF = named(new QLineEdit(Frame3), QStringLiteral("txtTotalActualPF"));
    lblRUV = named(new QLabel(Frame3), QStringLiteral("lblRUV"));
    lblRVS = named(new QLabel(Frame3), QStringLiteral("lblRVS"));
    docs->addWidget(geDoctor, 0, 0, 1, 6);
    docs->addWidget(new QLabel(QStringLiteral("1st"), Frame3), 1, 0);
    docs->addWidget(lblfirstPF, 1, 1);
    docs->addWidget(new QLabel(QStringLiteral("2nd"), Frame3), 1, 2);
    docs->addWidget(lblSecondPF, 1, 3);
    docs->addWidget(new QLabel(QStringLiteral("Total"), Frame3), 1, 4);
    docs->addWidget(lblPF, 1, 5);
    docs->addWidget(txtTotalActualPF, 2, 0, 1, 2);
    docs->addWidget(lblRVS, 2, 2, 1, 2);
    docs->addWidget(lblRUV, 2, 4, 1, 2);
    buildDoctorControls(docs);
    buildDoctorTypeMenu(docs);
    middleRow->addWidget(Frame2, 2);
    middleRow->addWidget(fraCompute4, 1);
    middleRow->addWidget(Frame3, 2);
    layout->addWidget(middle, 1);

    auto* buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    auto button = [&](QPushButton*& b, const char* name, const char* caption) {
        b = named(new QPushButton(QLatin1String(caption), buttons), QLatin1String(name));
        b->setAutoDefault(false);
        buttonRow->addWidget(b);
    };
    button(cmdSlashing, "cmdSlashing", "Slashing");
    button(cmdSave, "cmdSave", "&Save");
    button(cmdCancel, "cmdCancel", "&Close");
    button(cmdRecompute, "cmdRecompute", "Recompute");
    button(cmdTentative, "cmdTentative", "&Tentative Part 3 and 4");
    button(cmdDistribute, "cmdDistribute", "&Distribute");
    button(cmdPrint34, "cmdPrint34", "&Part 3 and 4");
    button(cmdManual, "cmdManual", "Manual &Allocation");
    layout->addWidget(buttons);
    buildSidePanels(layout);

    fraDescription = named(new QGroupBox(this), QStringLiteral("fraDescription"));
    auto* description = new QHBoxLayout(fraDescription);
    lblDescription = named(new QLabel(fraDescription), QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdHide = named(new QPushButton(QStringLiteral("Hide"), fraDescription), QStringLiteral("cmdHide"));
    description->addWidget(lblDescription, 1);
    description->addWidget(cmdHide);
    fraDescription->setVisible(false);

    // the state of a fresh screen
    optOrdinary->setChecked(true);
    optPTB[1]->setChecked(true);
    optCataract[1]->setChecked(true);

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
    for (QLabel* l : lblCaseRates) l->installEventFilter(this);
    cmbType->installEventFilter(this);
    for (QRadioButton* b : optCataract) connect(b, &QRadioButton::clicked, this, &frmMedComputationACR::optCataract_Click);
    connect(cmbType, &QComboBox::activated, this, &frmMedComputationACR::caseTypeCheck);
    connect(txtDays, &QLineEdit::textEdited, this, &frmMedComputationACR::caseTypeCheck);
    connect(geCompute, &GridEntry::CellChanged, this, [this] {
        // the visit's screen: with a first case rate chosen, the edited row's insurer's share is its
        // compensable amount as well
        const QString firstPackage = packageText(cmbPackageID[0]).trimmed();
        const int row = geCompute->CurrentRow();
        if (mOutPatient && !firstPackage.isEmpty() && firstPackage != QLatin1String("1") && row >= 1 && row < totalRow())
            geCompute->setCellText(row, 4, geCompute->CellText(row, 2));
        recalculate();
    });
    connect(geCompute, &GridEntry::Validate, this, [this](bool&) {
        // without a first case rate the older schedule's ceilings apply (in-patient only: the
        // visit's screen leaves the grid as it is)
        if (lblCaseRates[0]->text() != kNone) recalculate();
        else if (!mOutPatient) LoadMedAmount();
    });
    for (QRadioButton* b : {optOrdinary, optIntensive, optCatastrophic, optD})
        connect(b, &QRadioButton::clicked, this, &frmMedComputationACR::caseTypeOption_Click);
    for (QRadioButton* b : {optMinor, optMedium, optMajor})
        connect(b, &QRadioButton::clicked, this, [this, b] { operationSize_Click(b); });
    connect(geCompute_Package, &GridEntry::CellChanged, this, &frmMedComputationACR::totalPackageGrid);
    computation::limitColumns(this);
    keepFreshControls();
}

// ---- keys, claim key, policy

QString frmMedComputationACR::K() const { return lblPatInfo[3]->text().trimmed(); }

QString frmMedComputationACR::bareKey() const { return QString(lblPatInfo[3]->text()).remove(QLatin1Char(' ')); }

bool frmMedComputationACR::emergencyVisit() const {
    return isClient({"RAVO"}) && modLookup::GetERTag(idNum_.trimmed()) == QLatin1String("W/ ER") && !idNum_.isEmpty() &&
           !idNum_.back().isDigit();
}

bool frmMedComputationACR::patientShares() const {
    if (mOutPatient) return g().isAllowPatientAutomaticCompute;  // the visit's one switch, whatever Hosp Claim says
    return optPTB[1]->isChecked() ? g().isAllowPatientAutomaticCompute : g().isAllowDirectAutomaticCompute;
}

computation::Policy frmMedComputationACR::policy() const { return form_.policy(); }

QString frmMedComputationACR::patientType() const {
    return mOutPatient ? QStringLiteral("OUTPATIENT") : QStringLiteral("INPATIENT");
}

const comp::PatientRecord& frmMedComputationACR::patientRecord() const {
    if (mOutPatient) return PatientLibrary().clsOutPatient();
    return PatientLibrary().clsAdmission();
}

double frmMedComputationACR::kindAmount(int kind, int col) const {
    const int row = rowOf(kind);
    return row < 0 ? 0 : fmt::amountElseLeading(geCompute->CellText(row, col));
}

int frmMedComputationACR::daysAllowance() const {
    return mOutPatient && mdlMembers::IsHemodialysisOutPatient(idNum_.trimmed()) ? 90 : 45;
}

void frmMedComputationACR::recalculate() {
    GridCells cells(geCompute);
    computation::recalculate(cells, policy(), patientShares());
}

void frmMedComputationACR::turnOn(QRadioButton* option) {
    option->setChecked(true);
    if (option == optCataract[0] || option == optCataract[1]) optCataract_Click();
    if (option == optOrdinary || option == optIntensive || option == optCatastrophic || option == optD) caseTypeOption_Click();
    if (option == optMinor || option == optMedium || option == optMajor) operationSize_Click(option);
}

// ---- the load

namespace {
/// The screen's controls, each before the controls inside it; the inner parts of a grid or a list
/// box and the screen's own windows (menus) are not controls of the screen.
void forEachControl(QWidget* parent, const std::function<void(QWidget*)>& fn) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        fn(w);
        if (!qobject_cast<GridEntry*>(w) && !qobject_cast<QComboBox*>(w)) forEachControl(w, fn);
    }
}
}  // namespace

void frmMedComputationACR::keepFreshControls() {
    mFreshControls.clear();
    const QString title = windowTitle();
    mFreshControls.push_back([this, title] { setWindowTitle(title); });
    forEachControl(this, [this](QWidget* w) {
        const bool enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        const bool hidden = w->isHidden();
        std::function<void()> value;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            value = [l, text = l->text()] { l->setText(text); };
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            value = [e, text = e->text()] { e->setText(text); };
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            // one button at a time: an exclusive choice would refuse to uncheck its checked button
            value = [b, checked = b->isChecked()] {
                if (b->isChecked() == checked) return;
                const bool exclusive = b->autoExclusive();
                b->setAutoExclusive(false);
                b->setChecked(checked);
                b->setAutoExclusive(exclusive);
            };
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
            value = [c, items, index = c->currentIndex(), text = c->currentText()] {
                c->clear();
                c->addItems(items);
                c->setCurrentIndex(index);
                if (c->isEditable()) c->setEditText(text);
            };
        }
        mFreshControls.push_back([w = QPointer<QWidget>(w), enabled, hidden, value] {
            if (!w) return;
            // a fresh screen runs no handler of its controls
            const QSignalBlocker quiet(w);
            if (value) value();
            w->setEnabled(enabled);
            if (w->isHidden() != hidden) w->setHidden(hidden);
        });
    });
}

void frmMedComputationACR::placeFrames() {
    // the screen's layout, then the layout of each frame inside it, so that every grid has its size
    if (layout()) layout()->activate();
    forEachControl(this, [](QWidget* w) {
        if (w->layout()) w->layout()->activate();
    });
}

void frmMedComputationACR::resetForm() {
    for (const auto& restore : mFreshControls) restore();
    for (GridEntry* grid : {geCompute, geCompute_Package, geDoctor}) grid->ClearCells();
    mCloseConfirmed = mSavedEntry = mCaseTypeAsked = mCaseTypeActive = false;
    mComputationSaved = mSavedByCurrentUser = mIsMaximize = mIsCataract = mActualsReloaded = false;
    // the form's values of a fresh claim: no stamp, multipliers 1 until a stored computation or a pick
    // sets them, no picked codes, no credit memo of the last claim
    form_.values = {};
    form_.setClients(computation::ClientRules::current());
    mDoctorExpireDate.clear();
    mLoading = mCloseAfterSave = true;
    PackageLookedUp = false;
    mMemberCaseType.clear();
    mPicked = {};
    mLoadedActualPF = {};
    mCopiedActualPF = {};
    geCompute->setEditingEnabled(true);
    geDoctor->setEditingEnabled(true);
}

namespace {
// The category grids (computation and split case): the categories with a total row, the category
// column twice the unit width, the amount columns one unit each, the actual and patient columns locked.
void setUpCategoryGrid(GridEntry* g, const QString& header, const QStringList& categories, int unitWidth) {
    const int total = int(categories.size()) + 1;
    g->setColumnCount(8);
    g->setRowCount(total + 1);
    g->setHeaderFormat(header);
    const QStringList labels = categories + QStringList{QStringLiteral("TOTAL:")};
    for (int r = 0; r < labels.size(); ++r) g->setCellText(r + 1, 0, labels[r]);
    g->setColumnWidth(1, unitWidth);
    g->setColumnWidth(0, 2 * unitWidth);
    for (int c = 2; c <= 4; ++c) g->setColumnWidth(c, unitWidth);
    g->LockColumn(1, true);
    g->LockColumn(4, true);
    g->LockRow(total, true);
    for (int c = 1; c <= 4; ++c) g->SetColumnKind(c, GridEntry::AmountKind);
    for (int c = 2; c <= 5; ++c) g->SetColumnMaxLength(c, 12);
}
}  // namespace

void frmMedComputationACR::setUpComputeGrid() {
    setUpCategoryGrid(geCompute, QStringLiteral("<Category |>Actual HB |>Philhealth |>Patient |>Actual |>Refund"), policy().categories,
                      int(roundHalfAway(geCompute->Width() / 5.0, 0)));
}

void frmMedComputationACR::setUpPackageGrid() {
    setUpCategoryGrid(geCompute_Package, QStringLiteral("<Category |>Actual HB |>1st Case |>2nd Case |>Patient "), policy().categories,
                      geCompute_Package->Width() / 6);
}

void frmMedComputationACR::setUpDoctorGrid() { InitGridDoctor(); }

void frmMedComputationACR::setDays(int days) {
    const QString text = QString::number(std::min(days, 45));
    if (txtDays->text() == text) return;
    txtDays->setText(text);
    caseTypeCheck();
}

void frmMedComputationACR::loadDays(const QDateTime& admitted, const QString& discharge) {
    if (!admitted.isValid()) return;
    if (discharge.isEmpty()) {
        setDays(int(admitted.date().daysTo(g().ServerDate.date())));
        return;
    }
    lblPatInfo[2]->setText(QLatin1Char(' ') + dates::text(dates::parse(discharge)));
    setDays(int(admitted.date().daysTo(dates::parseDate(discharge))));
}

void frmMedComputationACR::loadHeader() {
    auto header = [this](const comp::PatientRecord& rec) {
        lblPatInfo[0]->setText(QLatin1Char(' ') + personname::display(rec.Patient.LastName, rec.Patient.FirstName, rec.Patient.MiddleName));
        lblPatInfo[3]->setText(QLatin1Char(' ') + rec.IDNumber);
        if (rec.AdmissionDate.isValid()) lblPatInfo[1]->setText(QLatin1Char(' ') + dates::text(rec.AdmissionDate));
        lblPatInfo[5]->setText(modLookup::GetPatientAge(rec.HospitalNumber));
    };
    if (mOutPatient) {
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (visit.OpenOutPatient(idNum_)) {
            header(visit);
            lblPatInfo[4]->setText(QLatin1Char(' ') + visit.Account.Company);
        }
        return;
    }
    // an emergency visit of client RAVO
    if (emergencyVisit()) {
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
        comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
        if (visit.OpenOutPatient(idNum_)) {
            header(visit);
            const QString discharge = mdlMembers::GetDischargeDate(idNum_);
            if (!discharge.isEmpty()) loadDays(visit.AdmissionDate, discharge);
        }
    }
    comp::Admission& adm = PatientLibrary().clsAdmission();
    if (adm.OpenAdmission(idNum_)) {
        header(adm);
        loadDays(adm.AdmissionDate, mdlMembers::GetDischargeDate(idNum_));
        lblPatInfo[4]->setText(QLatin1Char(' ') + adm.Account.Number);
    }
}

void frmMedComputationACR::loadActualCharges() {
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    ui::setStatus(QStringLiteral("Computing Actual Charges..."));
    if (mOutPatient) {
        // the visit's charges as the claims library answers them now (patient type 2)
        if (charges.LoadActualCharges(idNum_, employee(), 2)) {
            const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(), charges.ActualOR()};
            for (int kind = 1; kind <= 3; ++kind)
                geCompute->setCellText(rowOf(kind), 1, fmt::number(a[kind], QStringLiteral("########0.00")));
        }
        return;
    }
    if (emergencyVisit()) {
        if (charges.LoadActualCharges(idNum_, employee(), 2)) {
            const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(), charges.ActualOR()};
            for (int r = 1; r <= 4; ++r) geCompute->setCellText(r, 1, fmt::number(a[r - 1], QStringLiteral("########0.00")));
        }
        writeTempActuals();
        recalculate();
        return;
    }
    Money sum;
    if (!savedActual().isEmpty()) {
        const comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
        const Money a[] = {saved.SavedActualRoomBoard(), saved.SavedActualDrugs(), saved.SavedActualOthers(), saved.SavedActualOR()};
        for (int r = 1; r <= 4; ++r) {
            geCompute->setCellText(r, 1, fmt::plain(a[r - 1]));
            sum += a[r - 1];
        }
    } else if (charges.LoadActualCharges(idNum_, employee(), 1)) {
        const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(), charges.ActualOR()};
        for (int r = 1; r <= 4; ++r) {
            geCompute->setCellText(r, 1, fmt::number(a[r - 1], QStringLiteral("########0.00")));
            sum += a[r - 1];
        }
    }
    geCompute->setCellText(5, 1, fmt::shortest(sum.toDouble()));
}

void frmMedComputationACR::writeTempActuals() {
    for (int kind = 0; kind <= 3; ++kind)
        if (rowOf(kind) > 0) geCompute->setCellText(rowOf(kind), 4, modLookup::GetTempActualTotal(idNum_, QString::number(kind + 1)));
}

void frmMedComputationACR::loadMemberCaseType() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetMemberCaseType"), {idNum_});
    if (rs.isEmpty()) {
        // without a member case type the claim's case letter decides
        const QHash<QString, QRadioButton*> letters{{QStringLiteral("A"), optOrdinary}, {QStringLiteral("B"), optIntensive},
                                                    {QStringLiteral("C"), optCatastrophic}, {QStringLiteral("D"), optD}};
        if (QRadioButton* o = letters.value(CaseType(idNum_).trimmed())) turnOn(o);
        return;
    }
    mMemberCaseType = rs.text(QStringLiteral("CaseType")).trimmed();
    const QHash<QString, QRadioButton*> options{{QStringLiteral("O"), optOrdinary}, {QStringLiteral("I"), optIntensive},
                                                {QStringLiteral("C"), optCatastrophic}, {QStringLiteral("D"), optD}};
    if (QRadioButton* o = options.value(mMemberCaseType)) turnOn(o);
    const QString cmNumber = rs.text(QStringLiteral("CMNumber")).trimmed();
    if (!cmNumber.isEmpty()) {
        if (!chkCM->isChecked()) {
            chkCM->setChecked(true);
            mLoading = false;  // the credit-memo box's click while loading only clears the flag
        }
        txtCM->setText(cmNumber);
        restoreCreditMemo();
    } else {
        fraCM->setEnabled(false);
    }
    const QString opType = rs.text(QStringLiteral("OperationType")).trimmed();
    if (opType == QLatin1String("1")) turnOn(optMinor);
    else if (opType == QLatin1String("2")) turnOn(optMedium);
    else if (opType == QLatin1String("3")) turnOn(optMajor);
}

void frmMedComputationACR::loadDoctors() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetDoctorPF"), {idNum_});
    if (rs.isEmpty()) return;
    geDoctor->setRowCount(1);
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int row = geDoctor->RowCount();
        geDoctor->setRowCount(row + 1);
        const char* cols[] = {"DoctorID", "DoctorName", "Amount", "Medicare", "FirstCase", "SecondCase", "DocType"};
        for (int c = 0; c < 7; ++c) geDoctor->setCellText(row, c, db::Recordset::toText(rs.at(i, QLatin1String(cols[c]))));
    }
    for (int row = 1; row < geDoctor->RowCount() && row - 1 < int(mLoadedActualPF.size()); ++row)
        if (!geDoctor->CellText(row, 0).isEmpty()) mLoadedActualPF[size_t(row - 1)] = fmt::amountElseLeading(geDoctor->CellText(row, 2));
}

void frmMedComputationACR::loadClaimFlags() {
    const db::Recordset rs = savedActual();
    const QString code = rs.isEmpty() ? QString() : rs.text(QStringLiteral("PTB")).trimmed();
    mIsMaximize = !rs.isEmpty() && rs.flag(QStringLiteral("isMaximize"));
    mIsCataract = !rs.isEmpty() && rs.flag(QStringLiteral("isCataract"));
    turnOn(code == QLatin1String("N") ? optPTB[0] : optPTB[1]);
    chkMaximize->setChecked(mIsMaximize);
    if (mIsCataract) {
        turnOn(optCataract[0]);
        cmdSlashing->setEnabled(false);
    } else {
        turnOn(optCataract[1]);
    }
}

bool frmMedComputationACR::HasSavedComputation(const QString& key) {
    return !db::shared()
                .query(QStringLiteral("SELECT IDNum FROM Medicare.tbMedActual WHERE IDNum = ?"), {key}, objectName() + QStringLiteral(".HasSavedComputation"))
                .isEmpty();
}

void frmMedComputationACR::caseTypeCheck() { AskComputeUnderCaseType(); }

db::Recordset frmMedComputationACR::savedActual() {
    const auto read = [this] {
        return db::shared().query(
            QStringLiteral("SELECT UserID, ChangeStamp, COALESCE(isPTB, '') AS PTB, COALESCE(isMaximize, 0) AS isMaximize, "
                           "COALESCE(isCataract, 0) AS isCataract, COALESCE(FirstICDRVS, '') AS FirstICDRVS, "
                           "COALESCE(SecondICDRVS, '1') AS SecondICDRVS FROM Medicare.tbMedActual WHERE IDNum = ?"),
            {idNum_.trimmed()}, objectName() + QStringLiteral(".savedActual"));
    };
    if (!mOpening.active) return read();
    if (!mOpening.actual) mOpening.actual = read();
    return *mOpening.actual;
}

bool frmMedComputationACR::savedComputationLoaded() {
    comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    if (!mOpening.active) return saved.LoadSavedComputation(idNum_);
    if (!mOpening.savedComputation) mOpening.savedComputation = saved.LoadSavedComputation(idNum_);
    return *mOpening.savedComputation;
}

bool frmMedComputationACR::hasFirstCaseRate() {
    const QString key = lblPatInfo[3]->text().trimmed();
    if (!mOpening.active || key != idNum_.trimmed()) return mdlMembers::HasFirstCaseRate(key);
    if (!mOpening.hasFirstCaseRate) mOpening.hasFirstCaseRate = mdlMembers::HasFirstCaseRate(key);
    return *mOpening.hasFirstCaseRate;
}

void frmMedComputationACR::loadScreen() {
    // what the opening reads more than once is read once, until the opening ends however it ends
    mOpening = {};
    mOpening.active = true;
    struct EndOpening {
        OpeningReads& reads;
        ~EndOpening() { reads = {}; }
    } endOpening{mOpening};
    // 1. the claim's case-rate table
    bool current = false;
    QString date;
    modLookup::GetDateCaseRate(idNum_, current, date);
    suffix_ = current ? QString() : date;
    // 2.
    resetForm();
    placeFrames();
    // 3.
    setUpPackageGrid();
    if (mOutPatient) LoadMedicalFeesNote();
    // 4. slashing work rows (with the charge work rows of 5, one transaction)
    db::Transaction workRows(db::shared(), objectName() + QStringLiteral(".load"));
    if (g().isAllowSlashing) {
        if (g().SlashingForm == QLatin1String("1") || g().SlashingForm == QLatin1String("3")) {
            if (savedActual().isEmpty()) {
                db::shared().execute(QStringLiteral("DELETE FROM Medicare.Medic_DumpCompensable WHERE IDNum = ?"), {idNum_.trimmed()},
                                     objectName() + QStringLiteral(".load"));
                if (g().SlashingForm == QLatin1String("1"))
                    db::shared().execute(QStringLiteral("DELETE FROM Medicare.Medic_Compensable WHERE IDNum = ?"), {idNum_.trimmed()},
                                         objectName() + QStringLiteral(".load"));
            }
            if (g().SlashingForm == QLatin1String("3")) chkRecompute->setEnabled(false);
        }
    } else {
        cmdSlashing->setVisible(false);
        cmdDistribute->setVisible(false);
        chkRecompute->setVisible(false);
    }
    // 5.
    ui::setStatus(QStringLiteral("Loading Automatic Computation..."));
    ClaimLibrary().ClaimCharges().PrepareActualCharges(idNum_, employee());
    workRows.commit();
    // 6.
    setUpComputeGrid();
    // 7, 8. the header and the days (a visit has no days box)
    txtDays->setVisible(!mOutPatient);
    UpDown->setVisible(!mOutPatient);
    loadHeader();
    // 9. saved case rates
    loadFirstMultiplier(K());
    loadSecondMultiplier(K());
    LoadFirstCaseRate(modLookup::GetFirstICDRVS(K()));
    LoadSecondCaseRate(modLookup::GetSecondICDRVS(K()));
    // 10.
    if (packageText(cmbPackageID[0]) != QLatin1String("1")) {
        cmbPackage[1]->setEnabled(true);
        cmdLookPackage[1]->setEnabled(true);
    }
    // 11. member type
    mLoadSavedSilently = true;
    cmbType->clear();
    const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
    for (int i = 1; i <= types.Count(); ++i) cmbType->addItem(types.Item(i).TypeName);
    const int position = types.positionOf(mdlMembers::GetPatientMemberType(K()));
    cmbType->setCurrentIndex(std::max(0, position - 1));
    caseTypeCheck();
    // 12. late submission
    mComputationSaved = LateSubmission::shared().ComputationInBilling(K());
    chkLate->setEnabled(!mComputationSaved);
    if (!mComputationSaved) chkLate->setChecked(LateSubmission::shared().IsLateSubmission(K()));
    // 13. actual charges
    loadActualCharges();
    // 14.
    // (the visit's screen runs the option's action only when the option was not selected yet)
    if (!isClient({"XEB"}) && !(mOutPatient && optOrdinary->isChecked())) turnOn(optOrdinary);
    // 15.
    loadMemberCaseType();
    // 16.
    ui::setStatus(QString());
    setUpDoctorGrid();
    LoadAutomaticRUV(idNum_);
    caseTypeCheck();
    // 17.
    fraCompute4->setVisible(isClient({"ZUH"}));
    cmdManual->setVisible(isClient({"ZUH"}));
    showAllocationControls();
    showSidePanels();
    // 18.
    loadDoctors();
    // 19.
    if (g().isAllowSlashing && CheckCompensable()) cmdDistribute->setEnabled(true);
    // 20.
    loadClaimFlags();
    // 21.
    if (!isClient({"XEB"})) chkPackage->setVisible(false);
    if (isClient({"VULK"})) {
        chkPackage->setVisible(true);
        chkPackage->setEnabled(true);
    }
    if (g().isAllowDistributeSlashing) {
        cmdDistribute->setVisible(true);
        cmdTentative->setVisible(false);
    }
    // 22.
    cmdRecompute->setEnabled(modLookup::HasMenuRight(QStringLiteral("211")));
    // 23. first case rate
    const bool none = lblCaseRates[0]->text() == kNone;
    if (isClient({"ZUH"})) {
        LoadSavedCategoryAmounts(idNum_);
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(false);
        cmdPrint34->setEnabled(!none);
        if (none) ClearPhilHealthColumn();
    } else {
        cmdPrint34->setEnabled(!none);
        if (none) {
            cmdSlashing->setEnabled(true);
            ClearPhilHealthColumn();
        }
    }
    // 24. owner of the saved computation
    const db::Recordset owner = savedActual();
    form_.takeStamp(owner);
    // a computation nobody has saved yet, or saved without an owner (the demo hospital's), is open to
    // the user who computes it; one saved by another user is locked
    const QString savedBy = owner.isEmpty() ? QString() : owner.text(QStringLiteral("UserID")).trimmed();
    mSavedByCurrentUser = savedBy.isEmpty() || savedBy == employee();
    for (QGroupBox* f : {fraCompute5, Frame2, Frame3}) f->setEnabled(mSavedByCurrentUser);
    // 25.
    caseTypeCheck();
    writeTempActuals();
    recalculate();
    LoadAutomaticRUV(idNum_);
    // 27.
    if (savedActual().isEmpty() && modLookup::GetCFChargeAmount(idNum_) > Money()) ClearPhilHealthColumn();
    recalculate();
    // 28.
    // (the visit keeps its credit memo; it has no operation size)
    if (mOutPatient) fraOperation->setVisible(false);
    else if (!isClient({"RAVO"})) {
        for (QWidget* w : std::initializer_list<QWidget*>{chkCM, fraCM, fraOperation}) w->setVisible(false);
    }
    // 30. days of the year
    const comp::PatientRecord& patient = patientRecord();
    txtConsumed->setText(modLookup::GetConsumedDays(patient.HospitalNumber, mdlMembers::IsPHICMember(idNum_), idNum_));
    txtAvailable->setText(QString::number(std::max(0, daysAllowance() - int(fmt::leadingNumber(txtConsumed->text())))));
    // 31.
    GETFirstICDRVS(K());
    GETSecondICDRVS(K());
    // 32.
    cmdSave->setEnabled(!hasFirstCaseRate());
    activate();
}

void frmMedComputationACR::activate() {
    // a warning answered No closes the screen at once, without the exit question
    const auto stoppedAt = [this](const QString& warning) {
        if (ui::yesNo(warning + QLatin1Char('\n') + QStringLiteral("Do you wish to continue?"), QStringLiteral("Warning"), ui::Icon::Information))
            return false;
        mCloseConfirmed = true;
        close();
        return true;
    };
    if (mOutPatient) {
        // the visit's patient: the year's confinements of the overseas workers' fund, then of PhilHealth
        const QString hospNum = patientRecord().HospitalNumber;
        if (modLookup::GetPatientConfinementCount(hospNum, QString(), true) >= 45 &&
            stoppedAt(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.")))
            return;
        if (modLookup::GetPatientConfinementCount(hospNum, QString(), false) >= 45 &&
            stoppedAt(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.")))
            return;
    }
    const int allowance = daysAllowance();
    if (fmt::leadingNumber(txtConsumed->text()) > allowance &&
        stoppedAt(QStringLiteral("Warning:Patient already consumed the maximum of %1 days in a year for PhilHealth.").arg(allowance)))
        return;
    if (!mCaseTypeAsked && !mComputationSaved) chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty()) LoadAutomaticRUV(idNum_);
    if (!txtCM->text().isEmpty()) {
        chkLate->setEnabled(true);
        chkLate->setChecked(true);
    }
    mLoading = false;
}

// ---- the actual charges

bool frmMedComputationACR::CheckCompensable() {
    const QString table = modLookup::HasPackage(idNum_) ? QStringLiteral("Medicare.tbMedSOA") : QStringLiteral("Medicare.Medic_DumpCompensable");
    return !db::shared()
                .query(QStringLiteral("SELECT IDNum FROM ") + table + QStringLiteral(" WHERE IDNum = ? AND UserID = ?"), {K(), employee()},
                       objectName() + QStringLiteral(".CheckCompensable"))
                .isEmpty();
}

void frmMedComputationACR::LoadSavedCategoryAmounts(const QString& key) {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT COALESCE(MedRoomBoard, 0) AS MedRoomBoard, COALESCE(MedDrug, 0) AS MedDrug, COALESCE(MedOthers, 0) AS MedOthers, "
                       "COALESCE(MedOR, 0) AS MedOR FROM Medicare.tbMedActual WHERE IDNum = ?"),
        {key}, objectName() + QStringLiteral(".LoadSavedCategoryAmounts"));
    if (rs.isEmpty()) return;
    const char* cols[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    for (int kind = 0; kind <= 3; ++kind)
        if (rowOf(kind) > 0) geCompute->setCellText(rowOf(kind), 2, fmt::number(rs.money(QLatin1String(cols[kind])), QStringLiteral("########0.00")));
    writeTempActuals();
}

void frmMedComputationACR::spreadCompensable(Money total) {
    GridCells cells(geCompute);
    computation::spreadCompensable(cells, policy(), total, 2, patientShares());
}

void frmMedComputationACR::ClearPhilHealthColumn() {
    GridCells cells(geCompute);
    computation::clearPhilHealth(cells, policy(), patientShares());
}

void frmMedComputationACR::LoadTempActualAmount() {
    const comp::SavedComputationRecord& saved = ClaimLibrary().ClaimComputation().SavedComputation();
    using S = comp::SavedComputationRecord;
    for (int kind = 0; kind <= 3; ++kind) {
        if (rowOf(kind) < 0) continue;
        geCompute->setCellText(rowOf(kind), 2, fmt::plain(saved.amount(S::PhilHealth, S::Category(kind))));
        geCompute->setCellText(rowOf(kind), 3, fmt::plain(saved.amount(S::Patient, S::Category(kind))));
    }
    setRUV(fmt::number(saved.SavedRUV(), QStringLiteral("#########")));
    lblRVS->setText(saved.SavedRVS());
    mActualsReloaded = true;
}

void frmMedComputationACR::totalPackageGrid() {
    // the split-case grid's TOTAL row of its three case columns; the grid holds what the user types
    for (int col = 2; col <= 4; ++col) {
        Money sum;
        for (int r = 1; r < totalRow(); ++r) sum += Money::fromDouble(fmt::amountElseLeading(geCompute_Package->CellText(r, col)));
        geCompute_Package->setCellText(totalRow(), col, fmt::number(sum, QStringLiteral("######0.00")));
    }
}

void frmMedComputationACR::LoadActual_Less_Senior() {
    comp::ClaimChargesRecord& charges = ClaimLibrary().ClaimCharges();
    const Money a[] = {charges.ActualRoomAndBoard(), charges.ActualDrugs(), charges.ActualOthers(), charges.ActualOR()};
    Money sum;
    for (int kind = 0; kind <= 3; ++kind) {
        if (rowOf(kind) < 0) continue;
        const Money discount = a[kind].times(20.0 / 100.0);
        const Money net = a[kind] - discount;
        geCompute->setCellText(rowOf(kind), 1, fmt::number(net, QStringLiteral("########0.00")));
        sum += net;
    }
    geCompute->setCellText(totalRow(), 1, fmt::shortest(sum.toDouble()));
}

// ---- case rates

bool frmMedComputationACR::savedRowOf(const QString& key) {
    return key == idNum_.trimmed() ? !savedActual().isEmpty() : HasSavedComputation(key);
}

void frmMedComputationACR::loadFirstMultiplier(const QString& key) {
    if (savedRowOf(key)) setFirstProcMultiplier(modLookup::GetFirstMultiplier(key));
}

void frmMedComputationACR::loadSecondMultiplier(const QString& key) {
    if (savedRowOf(key)) setSecondProcMultiplier(modLookup::GetSecondMultiplier(key));
}

void frmMedComputationACR::showTotals() {
    lblPackageAmount->setText(fmt::number(fmt::leadingNumber(txtTotalPackageAmount[0]->text()) +
                                              fmt::leadingNumber(txtTotalPackageAmount[1]->text()),
                                          kLabelPattern));
}

void frmMedComputationACR::LoadFirstCaseRate(const QString& code) {
    const database::caserates::CaseRate r = database::caserates::find(db::shared(), suffix_, code);
    if (!r.found) {
        lblCaseRates[0]->setText(kNone);
        return;
    }
    setPackageText(cmbPackageID[0], r.packageId);
    lblCaseRates[0]->setText(r.package);
    const computation::SlotPrice price = computation::priceFirst(r.amount, r.pf, firstMultiplier());
    txtTotalPackageAmount[0]->setText(price.hospital);
    lblPackageAmount->setText(fmt::number(fmt::leadingNumber(price.hospital), kLabelPattern));
    txtPF[0]->setText(price.fee);
    lblPF->setText(fmt::number(fmt::leadingNumber(price.fee), kLabelPattern));
    lblfirstPF->setText(lblPF->text());
}

void frmMedComputationACR::LoadSecondCaseRate(const QString& code) {
    const database::caserates::CaseRate r = database::caserates::find(db::shared(), suffix_, code);
    if (!r.found) {
        lblCaseRates[1]->setText(kNone);
        return;
    }
    setPackageText(cmbPackageID[1], r.packageId);
    lblCaseRates[1]->setText(r.package);
    const computation::SlotPrice price = computation::priceSecond(r.secondHospital(), r.secondFee(), secondMultiplier());
    txtTotalPackageAmount[1]->setText(price.hospital);
    showTotals();
    txtPF[1]->setText(price.fee);
    lblPF->setText(fmt::number(fmt::leadingNumber(txtPF[0]->text()) + fmt::leadingNumber(txtPF[1]->text()), kLabelPattern));
    lblSecondPF->setText(fmt::number(fmt::leadingNumber(price.fee), kLabelPattern));
}

void frmMedComputationACR::GETFirstICDRVS(const QString& key) {
    const db::Recordset rs =
        key == idNum_.trimmed()
            ? savedActual()
            : db::shared().query(QStringLiteral("SELECT COALESCE(FirstICDRVS, '') AS FirstICDRVS FROM Medicare.tbMedActual WHERE IDNum = ?"), {key},
                                 objectName() + QStringLiteral(".GETFirstICDRVS"));
    txtIcdCode1->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("FirstICDRVS")));
}

void frmMedComputationACR::GETSecondICDRVS(const QString& key) {
    const db::Recordset rs =
        key == idNum_.trimmed()
            ? savedActual()
            : db::shared().query(QStringLiteral("SELECT COALESCE(SecondICDRVS, '1') AS SecondICDRVS FROM Medicare.tbMedActual WHERE IDNum = ?"),
                                 {key}, objectName() + QStringLiteral(".GETSecondICDRVS"));
    txtIcdCode2->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("SecondICDRVS")));
}

Money frmMedComputationACR::GetCaseRateAmount(int index) {
    const db::Recordset rs =
        index == 0 ? db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New"),
                                       {txtIcdCode1->text(), firstMultiplier(), packageText(cmbPackageID[0]), bareKey()})
                   : db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New_SecondCase"),
                                       {1, txtIcdCode2->text(), 1, secondMultiplier(), 1, packageText(cmbPackageID[1]), bareKey()});
    if (rs.isEmpty()) return {};
    return computation::caseAmount({rs.money(QStringLiteral("MedRoomBoard")), rs.money(QStringLiteral("MedDrugs")),
                                    rs.money(QStringLiteral("MedOthers")), rs.money(QStringLiteral("MedOR"))});
}

void frmMedComputationACR::ComputePackage(int index, const QString& packageId) {
    if (index < 0 || index > 1) return;
    mPicked[size_t(index)] = true;
    const QDate admitted = dates::parseDate(mdlMembers::GetAdmissionDate(idNum_));
    setPackageText(cmbPackageID[index], fmt::shortest(fmt::leadingNumber(packageId) + 1));
    txtTotalPackageAmount[index]->setText(fmt::shortest(GetCaseRateAmount(index).toDouble()));
    showTotals();
    // a claim without an admission date counts as before the benefits' implementation
    if (admitted.isValid() && admitted > g().BenefitsImplementationDate) {
        if (packageText(cmbPackageID[index]) != QLatin1String("1")) {
            fraCompute0->setEnabled(false);
            if (isClient({"ZUH"})) ClearPhilHealthColumn();
            else DistributeCaseRate();
        } else {
            if (isClient({"ZUH"}) && modLookup::GetCFChargeAmount(idNum_) > Money()) ClearPhilHealthColumn();
            fraCompute0->setEnabled(true);
            DistributeCaseRate();
        }
        recalculate();
    }
    if (isClient({"ZUH"})) {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    } else if (!isClient({"RAVO"})) {
        if (index == 0) cmdSlashing->setEnabled(false);
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
    }
    if (index == 0) turnOn(optCataract[1]);
}

void frmMedComputationACR::DistributeCaseRate() {
    const db::Recordset rs =
        PackageLookedUp
            ? db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New"),
                                {txtIcdCode1->text(), firstMultiplier(), packageText(cmbPackageID[0]), bareKey()})
            : db::shared().call(QStringLiteral("Medicare..Medic_CaseRateComputation_New_SecondCase"),
                                {txtIcdCode1->text(), txtIcdCode2->text(), firstMultiplier(), secondMultiplier(), packageText(cmbPackageID[0]),
                                 packageText(cmbPackageID[1]), bareKey()});
    Money amount;
    QVector<Money> categories(4);
    if (!rs.isEmpty()) {
        const char* cols[] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
        for (int i = 0; i < 4; ++i) categories[i] = rs.money(QLatin1String(cols[i]));
        amount = isClient({"YV"}) ? Money::fromDouble(fmt::leadingNumber(rs.text(QStringLiteral("MedRoomBoard"))) +
                                                      fmt::leadingNumber(rs.text(QStringLiteral("PF"))))
                                  : categories[0];
    }
    GridCells cells(geCompute);
    computation::distribute(cells, policy(), amount, categories);
    if (isClient({"YV"})) recalculate();
}

void frmMedComputationACR::optCataract_Click() {
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

void frmMedComputationACR::cmdLookPackage_Click(int index) {
    bool open = true;
    const int allowance = daysAllowance();
    if (fmt::leadingNumber(txtConsumed->text()) >= allowance)
        open = ui::yesNo(QStringLiteral("Patient has already consumed %1 days allowable for PhilHealth Claims, Do you want to proceed?").arg(allowance),
                         QStringLiteral("MESSAGE"), ui::Icon::None);
    if (index == 0) {
        PackageLookedUp = true;
        if (!mOutPatient) turnOn(optD);
    } else {
        PackageLookedUp = false;
    }
    if (open) {
        mPicked[size_t(index)] = false;
        ui::screens().open(QStringLiteral("frmLookUp"), {{QStringLiteral("strCase"), index == 0 ? QStringLiteral("1") : QStringLiteral("2")},
                                                         {QStringLiteral("strPatType"), patientType()},
                                                         {QStringLiteral("txtOld"), suffix_},
                                                         {QStringLiteral("IdNum"), idNum_}});
        // only a pick made in this search gives the slot's code
        if (mPicked[size_t(index)]) {
            const QString code = ui::screens().property(QStringLiteral("frmLookUp"), "ICDRVSCode").toString();
            form_.values.caseRates[size_t(index)].code = code;
        }
    }
    // Save stays as the search left it (enabled exactly while the claim has no first case rate
    // saved); without a search it keeps its state
    writeTempActuals();
    recalculate();
    if (g().isAlloSeniorDiscountPhic && fmt::leadingNumber(lblPatInfo[5]->text()) >= 60) LoadActual_Less_Senior();
    activate();
}

bool frmMedComputationACR::eventFilter(QObject* watched, QEvent* event) {
    // a click on a case rate's name shows the whole name in the description panel
    for (QLabel* l : lblCaseRates)
        if (watched == l && event->type() == QEvent::MouseButtonRelease) {
            fraDescription->move(twips::toPixels(1200), fraDescription->y());
            fraDescription->setVisible(true);
            fraDescription->raise();
            lblDescription->setText(l->text());
            return true;
        }
    // the member type is chosen with the mouse; its keys do nothing (the screen's own keys still reach it)
    if (watched == cmbType && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Escape && (key < Qt::Key_F1 || key > Qt::Key_F4)) return true;
    }
    // the RVS code's removal: a click on the visit's screen, a double click on the admission's
    if (watched == lblRVS && event->type() == (mOutPatient ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick)) {
        lblRVS_DblClick();
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

bool frmMedComputationACR::CheckisDistribute() {
    const db::Recordset rs = db::shared().query(
        QStringLiteral("SELECT isDistribute FROM Medicare.Medic_Compensable WHERE IDNum = ? AND isCompensable = 0 AND Position IN ('2', '3', '4') "
                       "LIMIT 1"),
        {idNum_}, objectName() + QStringLiteral(".CheckisDistribute"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"));
}

QString frmMedComputationACR::GetCase() const {
    QString letter;
    if (optOrdinary->isChecked()) letter = QStringLiteral("O");
    if (optIntensive->isChecked()) letter = QStringLiteral("I");
    if (optCatastrophic->isChecked()) letter = QStringLiteral("C");
    if (optD->isChecked()) letter = QStringLiteral("D");
    return letter;
}

void frmMedComputationACR::cmdDistribute_Click() {
    mCloseAfterSave = false;
    // the save runs first, with all its checks; the distribution opens only after it completed
    if (!save()) return;
    ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{QStringLiteral("IdNum"), idNum_}});
    activate();
}

// ---- closing

void frmMedComputationACR::clearCaseRateCodes() {
    txtIcdCode2->clear();
    txtIcdCode1->clear();
    lblCaseRates[0]->clear();
    lblCaseRates[1]->clear();
    form_.values.caseRates[0].code.clear();
    form_.values.caseRates[1].code.clear();
}

void frmMedComputationACR::cmdCancel_Click() {
    modLookup::InsertUserLog(employee(), QStringLiteral("Exit Automatic Computation"), idNum_.trimmed());
    clearCaseRateCodes();
    close();
}

void frmMedComputationACR::closeEvent(QCloseEvent* e) {
    if (!mCloseConfirmed && !ui::yesNo(QStringLiteral("Are you sure to exit this window?"), QString(), ui::Icon::Question)) {
        e->ignore();
        return;
    }
    ui::Screen::closeEvent(e);
}

void frmMedComputationACR::keyPressEvent(QKeyEvent* e) {
    auto run = [e](QPushButton* b) {
        if (b->isEnabled()) b->click();
        e->accept();
    };
    switch (e->key()) {
    case Qt::Key_Escape: close(); e->accept(); return;
    case Qt::Key_F1: run(cmdPrint34); return;
    case Qt::Key_F2: run(cmdSave); return;
    case Qt::Key_F3: run(cmdCancel); return;
    case Qt::Key_F4: run(cmdSlashing); return;
    default: ui::Screen::keyPressEvent(e);
    }
}
