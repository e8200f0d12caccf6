// "Build File Case Rates".
#include "frmBuildCaseRate.h"

#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "DbError.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "GridHelpers.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cr = masterfiles::caserates;
using ui::kit::setOption;

namespace {
const QString kInformation = QStringLiteral("Information");

/// An exclusive pair of options in a captioned frame.
QGroupBox* optionPair(QWidget* parent, const QString& name, const QString& caption, QRadioButton*& first,
                      const QString& firstName, const QString& firstCaption, QRadioButton*& second,
                      const QString& secondName, const QString& secondCaption, QWidget* extra = nullptr) {
    // Radio buttons exclude each other within one parent, so every pair gets its own frame; two
    // pairs in one frame would switch each other off.
    auto* row = new QHBoxLayout;
    QGroupBox* f = ui::kit::frame(parent, name, caption, row);
    first = ui::kit::option(f, firstName, firstCaption);
    second = ui::kit::option(f, secondName, secondCaption);
    row->addWidget(first);
    row->addWidget(second);
    if (extra) {
        // The extra widget moves into the frame and is then enabled and disabled with it. This is
        // how View follows the terms frame.
        extra->setParent(f);
        row->addWidget(extra);
    }
    return f;
}

/// Keys of "Total " and "PF": digits, Backspace, Delete and one point.
bool amountKey(const QKeyEvent* k, const QString& boxText) {
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) return true;
    // A second point is refused: with "12.5" in the box, another "." does not pass.
    if (k->text() == QLatin1String(".")) return !boxText.contains(QLatin1Char('.'));
    return k->text().size() == 1 && k->text().at(0).isDigit();
}
// Arrows and Shift give no text, and Ctrl combinations give control characters, so neither counts
// as typing and the filter lets them through.
bool isTyping(const QKeyEvent* k) { return !k->text().isEmpty() && k->text().at(0).isPrint(); }
// Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
}  // namespace

// Builds the widgets and connections only; loadScreen sets the starting state and reads the list.
// Afterwards the screen moves between three states, set through setBoxesLocked, setSwitchesEnabled
// and setCommands: browsing, adding a new case rate, and editing the chosen one. blnAddNewCase
// tells the last two apart when Save is pressed.
frmBuildCaseRate::frmBuildCaseRate(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmBuildCaseRate"));
    setWindowTitle(QStringLiteral("Build File Case Rates"));
    auto* layout = new QVBoxLayout(this);

    // search line
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(label(this, QStringLiteral("Search Name")));
    txtSearch = textBox(this, QStringLiteral("txtSearch"));
    chkSeachOption = checkBox(this, QStringLiteral("chkSeachOption"), QStringLiteral("By Code"));
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(chkSeachOption);
    searchRow->addWidget(cmdSearch);
    layout->addLayout(searchRow);

    // entry frame
    auto* entryGrid = new QGridLayout;
    QGroupBox* fraEntry = frame(this, QStringLiteral("fraEntry"), QString(), entryGrid);
    txtCaseRate = new QPlainTextEdit(fraEntry);
    txtCaseRate->setObjectName(QStringLiteral("txtCaseRate"));
    // A plain-text box would otherwise take Tab as a character, and the keyboard user could not
    // leave it.
    txtCaseRate->setTabChangesFocus(true);
    txtCaseRate->setFixedHeight(54);
    txtNewCode = textBox(fraEntry, QStringLiteral("txtNewCode"));
    txtHCI = textBox(fraEntry, QStringLiteral("txtHCI"));
    txtHCIPercentage = textBox(fraEntry, QStringLiteral("txtHCIPercentage"));
    txtPF = textBox(fraEntry, QStringLiteral("txtPF"));
    txtPfPercentage = textBox(fraEntry, QStringLiteral("txtPfPercentage"));
    txtHospital = textBox(fraEntry, QStringLiteral("txtHospital"));
    txtCRatePercentage = textBox(fraEntry, QStringLiteral("txtCRatePercentage"));
    txtCRcode = textBox(fraEntry, QStringLiteral("txtCRcode"));
    entryGrid->addWidget(txtCaseRate, 0, 0, 1, 6);
    // Each entry line has a caption and a box, and a percentage beside it where one applies. Code
    // and Case Rate Code have none, hence the null pointers tested in the loop.
    const struct {
        const char* caption;
        QLineEdit* box;
        const char* pctCaption;
        QLineEdit* pct;
    } lines[] = {{"Code", txtNewCode, nullptr, nullptr},
                 {"HCI", txtHCI, "HCI (%)", txtHCIPercentage},
                 {"PF", txtPF, "PF (%)", txtPfPercentage},
                 {"Total ", txtHospital, "Total %", txtCRatePercentage},
                 {"Case Rate Code", txtCRcode, nullptr, nullptr}};
    // The count must match the table above, and the lines take grid rows 1 to 5. The frames below
    // are placed from row 6 on, so another line here would collide with them.
    for (int i = 0; i < 5; ++i) {
        entryGrid->addWidget(label(fraEntry, QLatin1String(lines[i].caption)), i + 1, 0);
        entryGrid->addWidget(lines[i].box, i + 1, 1);
        if (lines[i].pct) {
            entryGrid->addWidget(label(fraEntry, QLatin1String(lines[i].pctCaption)), i + 1, 2);
            entryGrid->addWidget(lines[i].pct, i + 1, 3);
        }
    }
    auto* switches = new QVBoxLayout;
    chkisallowSecondCR = checkBox(fraEntry, QStringLiteral("chkisallowSecondCR"), QStringLiteral("isallowSecondCR"));
    chkisACR = checkBox(fraEntry, QStringLiteral("chkisACR"), QStringLiteral("isACR"));
    chkCanMultiple = checkBox(fraEntry, QStringLiteral("chkCanMultiple"), QStringLiteral("Can Multiple"));
    chkisAllowFirstCR = checkBox(fraEntry, QStringLiteral("chkisAllowFirstCR"), QStringLiteral("isAllowFirstCR"));
    chkisAllowBothCR = checkBox(fraEntry, QStringLiteral("chkisAllowBothCR"), QStringLiteral("isAllowBothCR"));
    chkisZBenefit = checkBox(fraEntry, QStringLiteral("chkisZBenefit"), QStringLiteral("isZBenefit"));
    for (QCheckBox* b :
         {chkisallowSecondCR, chkisACR, chkCanMultiple, chkisAllowFirstCR, chkisAllowBothCR, chkisZBenefit})
        switches->addWidget(b);
    entryGrid->addLayout(switches, 1, 4, 3, 2);
    fraType = optionPair(fraEntry, QStringLiteral("fraType"), QStringLiteral("Type"), optSurgical,
                         QStringLiteral("optSurgical"), QStringLiteral("Surgical"), optMedical,
                         QStringLiteral("optMedical"), QStringLiteral("Medical"));
    fraSlashing = optionPair(fraEntry, QStringLiteral("fraSlashing"), QStringLiteral("Allow Slashing?"), optSlashingYes,
                             QStringLiteral("optSlashingYes"), QStringLiteral("Yes"), optSlashingNo,
                             QStringLiteral("optSlashingNo"), QStringLiteral("No"));
    // Created before its frame because optionPair takes it as the extra widget and moves it there.
    cmdView = button(fraEntry, QStringLiteral("cmdView"), QStringLiteral("View"));
    fraTerms = optionPair(fraEntry, QStringLiteral("fraTerms"), QStringLiteral("Allow Case Rate Terms"),
                          optAllowTermsYes, QStringLiteral("optAllowTermsYes"), QStringLiteral("Yes"), optAllowTermsNo,
                          QStringLiteral("optAllowTermsNo"), QStringLiteral("No"), cmdView);
    fraStatus = optionPair(fraEntry, QStringLiteral("fraStatus"), QStringLiteral("Status"), optActive,
                           QStringLiteral("optActive"), QStringLiteral("Active"), optInactive,
                           QStringLiteral("optInactive"), QStringLiteral("Inactive"));
    entryGrid->addWidget(fraType, 6, 0, 1, 2);
    entryGrid->addWidget(fraSlashing, 6, 2, 1, 2);
    entryGrid->addWidget(fraTerms, 4, 4, 2, 2);
    entryGrid->addWidget(fraStatus, 6, 4, 1, 2);
    layout->addWidget(fraEntry);

    // the code-picking frame, over the list while a new case rate is begun
    auto* pickGrid = new QGridLayout;
    frmSearch = frame(this, QStringLiteral("frmSearch"), QStringLiteral("Search Option"), pickGrid);
    optICD = option(frmSearch, QStringLiteral("optICD"), QStringLiteral("ICD Code"));
    txtSearchICD = textBox(frmSearch, QStringLiteral("txtSearchICD"));
    optRVS = option(frmSearch, QStringLiteral("optRVS"), QStringLiteral("RVS Code"));
    txtSearchRVS = textBox(frmSearch, QStringLiteral("txtSearchRVS"));
    txtCode = textBox(frmSearch, QStringLiteral("txtCode"));
    // Filled only by the ICD or RVS lookup, never by typing, so it holds a code that was found.
    // The description beside it stays editable.
    txtCode->setReadOnly(true);
    txtDesciption = textBox(frmSearch, QStringLiteral("txtDesciption"));
    cmdSearchOK = button(frmSearch, QStringLiteral("cmdSearchOK"), QStringLiteral("OK"));
    cmdSearchCancel = button(frmSearch, QStringLiteral("cmdSearchCancel"), QStringLiteral("Cancel"));
    cmdNewCaseRate = button(frmSearch, QStringLiteral("cmdNewCaseRate"), QStringLiteral("New"));
    pickGrid->addWidget(optICD, 0, 0);
    pickGrid->addWidget(txtSearchICD, 0, 1);
    pickGrid->addWidget(optRVS, 0, 2);
    pickGrid->addWidget(txtSearchRVS, 0, 3);
    pickGrid->addWidget(txtCode, 1, 0, 1, 1);
    pickGrid->addWidget(txtDesciption, 1, 1, 1, 3);
    auto* pickButtons = new QHBoxLayout;
    pickButtons->addStretch();
    for (QPushButton* b : {cmdSearchOK, cmdSearchCancel, cmdNewCaseRate}) pickButtons->addWidget(b);
    pickGrid->addLayout(pickButtons, 2, 0, 1, 4);
    // Shown only while a new case rate is begun; vkcmdNew_Click brings it up.
    frmSearch->setVisible(false);
    layout->addWidget(frmSearch);

    flxPackage = new ListGrid(this);
    flxPackage->setObjectName(QStringLiteral("flxPackage"));
    layout->addWidget(flxPackage, 1);
    lblMessage = label(this, QString(), QStringLiteral("lblMessage"));
    layout->addWidget(lblMessage);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    vkcmdNew = button(this, QStringLiteral("vkcmdNew"), QStringLiteral("New"));
    cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdEdit = button(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    cmdAdd = button(this, QStringLiteral("cmdAdd"), QStringLiteral("Save"));
    vkCommand1 = button(this, QStringLiteral("vkCommand1"), QStringLiteral("Close"));
    for (QPushButton* b : {vkcmdNew, cmdCancel, cmdEdit, cmdAdd, vkCommand1}) commands->addWidget(b);
    layout->addLayout(commands);
    // the second close, outside the visible area of the window
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    cmdClose->setVisible(false);

    ui::kit::entryOrder({txtSearch,
                         chkSeachOption,
                         cmdSearch,
                         txtCaseRate,
                         txtNewCode,
                         txtHCI,
                         txtHCIPercentage,
                         txtPF,
                         txtPfPercentage,
                         txtHospital,
                         txtCRatePercentage,
                         txtCRcode,
                         chkisallowSecondCR,
                         chkisACR,
                         chkCanMultiple,
                         chkisAllowFirstCR,
                         chkisAllowBothCR,
                         chkisZBenefit,
                         optAllowTermsYes,
                         optAllowTermsNo,
                         cmdView,
                         optSurgical,
                         optMedical,
                         optSlashingYes,
                         optSlashingNo,
                         optActive,
                         optInactive,
                         optICD,
                         txtSearchICD,
                         optRVS,
                         txtSearchRVS,
                         txtCode,
                         txtDesciption,
                         cmdSearchOK,
                         cmdSearchCancel,
                         cmdNewCaseRate,
                         flxPackage,
                         vkcmdNew,
                         cmdCancel,
                         cmdEdit,
                         cmdAdd,
                         vkCommand1});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(14000), twips::toPixels(10500)));

    // eventFilter sees only the boxes listed here. A box given a key rule there must be added here
    // too, or the rule never runs.
    for (QWidget* w :
         {static_cast<QWidget*>(txtSearch), static_cast<QWidget*>(txtHospital), static_cast<QWidget*>(txtPF),
          static_cast<QWidget*>(txtHCI), static_cast<QWidget*>(txtHCIPercentage),
          static_cast<QWidget*>(txtPfPercentage), static_cast<QWidget*>(txtCRatePercentage),
          static_cast<QWidget*>(txtNewCode), static_cast<QWidget*>(txtSearchICD), static_cast<QWidget*>(txtSearchRVS)})
        w->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { SearchPackage(txtSearch->text()); });
    // Both kinds of click load the row, but only the single click allows Edit afterwards.
    connect(flxPackage, &ListGrid::rowClicked, this, [this](int row) { flxPackage_Click(row, true); });
    connect(flxPackage, &ListGrid::rowDoubleClicked, this, [this](int row) { flxPackage_Click(row, false); });
    connect(vkcmdNew, &QPushButton::clicked, this, &frmBuildCaseRate::vkcmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmBuildCaseRate::cmdEdit_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmBuildCaseRate::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBuildCaseRate::cmdCancel_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmBuildCaseRate::cmdView_Click);
    connect(cmdSearchOK, &QPushButton::clicked, this, &frmBuildCaseRate::cmdSearchOK_Click);
    connect(cmdSearchCancel, &QPushButton::clicked, this, &frmBuildCaseRate::cmdSearchCancel_Click);
    connect(cmdNewCaseRate, &QPushButton::clicked, this, &frmBuildCaseRate::cmdNewCaseRate_Click);
    connect(optICD, &QRadioButton::clicked, this, &frmBuildCaseRate::optICD_Click);
    connect(optRVS, &QRadioButton::clicked, this, &frmBuildCaseRate::optRVS_Click);
    // Choosing Yes by hand makes the terms reachable at once. For a loaded case rate ShowCaseRate
    // sets the button from the stored terms.
    connect(optAllowTermsYes, &QRadioButton::clicked, this, [this] { cmdView->setEnabled(true); });
    connect(vkCommand1, &QPushButton::clicked, this, &ui::Screen::unload);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);

    comp::fields::limit(this, {{"txtSearch"},
                               {"txtNewCode", "Medicare.tbmedpackage_New", "Code"},
                               {"txtHCI"},
                               {"txtHCIPercentage"},
                               {"txtPF"},
                               {"txtPfPercentage"},
                               {"txtHospital"},
                               {"txtCRatePercentage"},
                               {"txtCRcode", "Medicare.tbmedpackage_New", "caseratecode"},
                               {"txtSearchICD", "Build_File.tbIcdDiagMain", "Code"},
                               {"txtSearchRVS", "Medicare.tbMedRVS", "Node_Key"},
                               {"txtCode", "Medicare.tbmedpackage_New", "Code"},
                               {"txtDesciption", "Medicare.tbmedpackage_New", "Package"}});
}

// The opening: the whole list, the entry empty and locked, only New, Search and Close to press.
void frmBuildCaseRate::loadScreen() {
    txtSearch->clear();
    chkSeachOption->setChecked(false);
    lblMessage->clear();
    // Cleared separately, because ClearCaseRateEntry leaves the Code box alone.
    txtNewCode->clear();
    ClearCaseRateEntry();
    setBoxesLocked(true, true, true);
    setOptionFramesEnabled(true);
    setSwitchesEnabled(false);
    // setSwitchesEnabled leaves this switch out, so disabling it once here is enough for the life
    // of the screen.
    chkisZBenefit->setEnabled(false);
    setCommands(true, true, false, false);
    cmdView->setEnabled(true);
    frmSearch->setVisible(false);
    for (QRadioButton* o : {optICD, optRVS}) setOption(o, false);
    for (QLineEdit* b : {txtSearchICD, txtSearchRVS, txtCode, txtDesciption}) b->clear();
    txtSearchICD->setEnabled(false);
    txtSearchRVS->setEnabled(false);
    blnAddNewCase = false;
    blnSameCaseCode = false;
    // The state is already set when the list is read, so a failed query leaves a usable screen
    // from which the user can still search or close.
    try {
        LoadCaseRateList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The list's headings after a bind: the query's column names, under a hidden first column.
void frmBuildCaseRate::LoadCaseRateList() {
    const db::Recordset rs = cr::list(db::shared());
    flxPackage->Clear();
    flxPackage->setFixedCols(1);
    flxPackage->bind(rs);
    // Keeps one blank row under the headings. Clicking it does nothing, because flxPackage_Click
    // ignores a row without a code.
    if (rs.isEmpty()) flxPackage->setRows(2);
    flxPackage->setColWidthTwips(0, 0);
    // Widths of columns 1 to 5. Column 1 holds the code and column 5 the package id;
    // flxPackage_Click and cmdAdd_Click read both by position, so the query must keep this order.
    const int widths[] = {1200, 6600, 1200, 1200, 1200};
    for (int c = 0; c < 5; ++c) flxPackage->setColWidthTwips(c + 1, widths[c]);
}

void frmBuildCaseRate::SearchPackage(const QString& text) {
    try {
        // The check box decides whether the text is matched against the code or the name.
        const db::Recordset rs = cr::search(db::shared(), text, chkSeachOption->isChecked());
        flxPackage->Clear();
        flxPackage->setFixedCols(1);
        flxPackage->bind(rs);
        if (rs.isEmpty()) flxPackage->setRows(2);
        // Replaces the query's column names by fixed headings. The columns must keep the positions
        // of LoadCaseRateList, since the same click and save code works on either list.
        flxPackage->setFormatString(
            QStringLiteral("Code |<Code |<Description |<HCI |<PF |PackageID                             "));
        // Column 0 has width 0 and needs no heading, so the one from the format string is removed.
        flxPackage->setTextMatrix(0, 0, QString());
        const int widths[] = {0, 1200, 6600, 1200, 1200, 1200};
        for (int c = 0; c < 6; ++c) flxPackage->setColWidthTwips(c, widths[c]);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Code and package id together pick the case rate. The entry boxes are filled through showEntry;
// the Code box and the terms are set here, because they are not part of it.
void frmBuildCaseRate::ShowCaseRate(const QString& code, const QString& packageId) {
    const cr::Shown s = cr::load(db::shared(), code, packageId);
    // Kept until Save, where cr::update compares it to notice that someone else has changed the
    // case rate since it was shown.
    shownStamp_ = s.stamp;
    // The row may have gone since the list was read; the entry is emptied so that it does not show
    // another case rate's values.
    if (!s.found) {
        ClearCaseRateEntry();
        return;
    }
    showEntry(s.entry);
    txtNewCode->setText(s.entry.code);
    setOption(s.termsActive ? optAllowTermsYes : optAllowTermsNo, true);
    // View opens the terms, so it is available only when the case rate has active ones.
    cmdView->setEnabled(s.termsActive);
}

bool frmBuildCaseRate::ValidateSameCaseCode(const QString& code) {
    // The answer is kept in the member as well as returned, so each check overwrites the one
    // before.
    blnSameCaseCode = cr::codeExists(db::shared(), code);
    return blnSameCaseCode;
}

void frmBuildCaseRate::Get_ICDCOdeName(const QString& code) {
    const std::optional<cr::Found> f = cr::icdCode(db::shared(), code);
    // An unknown code only brings a message; the code and description found earlier stay in their
    // boxes.
    if (!f) {
        ui::msg(QStringLiteral("ICD code not found.."), ui::Icon::Information, kInformation);
        return;
    }
    txtDesciption->setText(f->description);
    txtCode->setText(f->code);
}

void frmBuildCaseRate::Get_RVSCOdeName(const QString& code) {
    const std::optional<cr::Found> f = cr::rvsCode(db::shared(), code);
    if (!f) {
        ui::msg(QStringLiteral("RVS code not found..."), ui::Icon::Information, kInformation);
        return;
    }
    txtDesciption->setText(f->description);
    txtCode->setText(f->code);
}

// Leaves the Code box as it is, so callers that want it empty clear it themselves.
void frmBuildCaseRate::ClearCaseRateEntry() {
    for (QLineEdit* b : {txtPF, txtHospital, txtHCI, txtPfPercentage, txtCRatePercentage, txtHCIPercentage, txtCRcode})
        b->clear();
    txtCaseRate->clear();
    // Clears both buttons of each pair, which entry() then reads as "not chosen". In Qt a plain
    // setChecked(false) does not clear the checked button of an exclusive group, so this goes
    // through setOption.
    for (QRadioButton* o : {optActive, optInactive, optSurgical, optMedical, optSlashingYes, optSlashingNo,
                            optAllowTermsYes, optAllowTermsNo})
        setOption(o, false);
    for (QCheckBox* b :
         {chkisallowSecondCR, chkisACR, chkCanMultiple, chkisAllowFirstCR, chkisAllowBothCR, chkisZBenefit})
        b->setChecked(false);
}

// Collects the screen into one value without checking or converting it: amounts stay text, and
// cr::checks judges them before the save. The terms options are not part of it.
cr::Entry frmBuildCaseRate::entry() const {
    cr::Entry e;
    e.code = txtNewCode->text();
    e.description = txtCaseRate->toPlainText();
    e.total = txtHospital->text();
    e.pf = txtPF->text();
    e.hci = txtHCI->text();
    e.totalPercentage = txtCRatePercentage->text();
    e.pfPercentage = txtPfPercentage->text();
    e.hciPercentage = txtHCIPercentage->text();
    e.caseRateCode = txtCRcode->text();
    // The value stays unset when neither button is chosen, which differs from false. With Inactive
    // chosen it is set and false; on a cleared entry it has no value at all. The next two pairs
    // follow the same rule.
    if (optActive->isChecked() || optInactive->isChecked()) e.active = optActive->isChecked();
    if (optSurgical->isChecked() || optMedical->isChecked()) e.surgical = optSurgical->isChecked();
    if (optSlashingYes->isChecked() || optSlashingNo->isChecked()) e.allowSlashing = optSlashingYes->isChecked();
    e.allowSecondCR = chkisallowSecondCR->isChecked();
    e.acr = chkisACR->isChecked();
    e.canMultiple = chkCanMultiple->isChecked();
    e.allowFirstCR = chkisAllowFirstCR->isChecked();
    e.allowBothCR = chkisAllowBothCR->isChecked();
    // The clerk cannot change this switch, but it is read all the same, so an update writes back
    // the stored value.
    e.zBenefit = chkisZBenefit->isChecked();
    return e;
}

void frmBuildCaseRate::showEntry(const cr::Entry& e) {
    txtCaseRate->setPlainText(e.description);
    txtPF->setText(e.pf);
    txtHospital->setText(e.total);
    txtHCI->setText(e.hci);
    txtPfPercentage->setText(e.pfPercentage);
    txtCRatePercentage->setText(e.totalPercentage);
    txtHCIPercentage->setText(e.hciPercentage);
    txtCRcode->setText(e.caseRateCode);
    // A value missing in the database shows as the second button: Inactive, Medical or No. If such
    // a case rate is edited and saved, entry() then reads a definite false where there was none.
    setOption(e.active.value_or(false) ? optActive : optInactive, true);
    setOption(e.surgical.value_or(false) ? optSurgical : optMedical, true);
    setOption(e.allowSlashing.value_or(false) ? optSlashingYes : optSlashingNo, true);
    chkisallowSecondCR->setChecked(e.allowSecondCR);
    chkisACR->setChecked(e.acr);
    chkCanMultiple->setChecked(e.canMultiple);
    chkisAllowFirstCR->setChecked(e.allowFirstCR);
    chkisAllowBothCR->setChecked(e.allowBothCR);
    chkisZBenefit->setChecked(e.zBenefit);
}

// "Locked": the description, "HCI", "PF" and "Total "; the three percentages; the Code box.
void frmBuildCaseRate::setBoxesLocked(bool description, bool percentages, bool code) {
    txtCaseRate->setReadOnly(description);
    // The three amounts follow the description's flag, not a flag of their own, so a caller cannot
    // lock them separately.
    for (QLineEdit* b : {txtHCI, txtPF, txtHospital}) b->setReadOnly(description);
    for (QLineEdit* b : {txtHCIPercentage, txtPfPercentage, txtCRatePercentage}) b->setReadOnly(percentages);
    txtNewCode->setReadOnly(code);
}

void frmBuildCaseRate::setOptionFramesEnabled(bool on) {
    // Disabling a frame disables everything in it, so View goes with the terms frame even if it
    // was enabled before.
    for (QGroupBox* f : {fraType, fraSlashing, fraTerms, fraStatus}) f->setEnabled(on);
}

// The five switches the clerk may set; "isZBenefit" is never enabled.
void frmBuildCaseRate::setSwitchesEnabled(bool on) {
    for (QCheckBox* b : {chkisallowSecondCR, chkisACR, chkCanMultiple, chkisAllowFirstCR, chkisAllowBothCR})
        b->setEnabled(on);
}

// Three combinations are in use: browsing (list and New), adding (New, Save and Cancel) and
// editing (Save and Cancel). While adding or editing the list is disabled, so its current row
// cannot move; cmdAdd_Click relies on this to find the case rate being edited.
void frmBuildCaseRate::setCommands(bool list, bool newOn, bool edit, bool saveCancel) {
    flxPackage->setEnabled(list);
    vkcmdNew->setEnabled(newOn);
    cmdEdit->setEnabled(edit);
    cmdAdd->setEnabled(saveCancel);
    cmdCancel->setEnabled(saveCancel);
}

void frmBuildCaseRate::flxPackage_Click(int row, bool enableEdit) {
    const QString code = flxPackage->TextMatrix(row, 1);
    // Catches the blank row that stands in for an empty list.
    if (code.trimmed().isEmpty()) return;
    lblMessage->clear();
    try {
        ShowCaseRate(code, flxPackage->TextMatrix(row, 5));
    } catch (const std::exception& e) {
        ui::showError(e);
        // After a failed load Edit is not switched on, so the user is not led to edit values that
        // never arrived.
        return;
    }
    if (enableEdit) cmdEdit->setEnabled(true);
}

// Begins a new case rate with an empty entry and opens the picking frame above the list. From
// there the user takes a code found by ICD or RVS search, types one by hand through New, or
// cancels everything.
void frmBuildCaseRate::vkcmdNew_Click() {
    ClearCaseRateEntry();
    setBoxesLocked(false, false, true);
    setOptionFramesEnabled(true);
    setSwitchesEnabled(true);
    // New stays enabled, so pressing it again starts over with an empty entry. The list is off,
    // because a click there would load an existing case rate over the new one.
    setCommands(false, true, false, true);
    frmSearch->setVisible(true);
    for (QLineEdit* b : {txtNewCode, txtDesciption, txtCode, txtSearchICD, txtSearchRVS}) b->clear();
    // setBoxesLocked above has just locked the Code box; a new case rate is the one situation in
    // which it may be typed, so it is opened again here.
    txtNewCode->setReadOnly(false);
    // From now on Save inserts, and warnSameCode speaks up about codes in use.
    blnAddNewCase = true;
    txtCRcode->clear();
    txtCaseRate->setFocus();
}

void frmBuildCaseRate::optICD_Click() {
    txtSearchICD->setEnabled(true);
    // An ICD code implies the Medical type and an RVS code the Surgical one, so the choice also
    // sets the Type pair in the entry frame.
    setOption(optMedical, true);
    // Drops whatever the other kind of search had found, so an RVS code cannot be taken over under
    // the ICD option.
    for (QLineEdit* b : {txtSearchRVS, txtCode, txtDesciption, txtCRcode}) b->clear();
    txtSearchICD->setFocus();
}

void frmBuildCaseRate::optRVS_Click() {
    txtSearchRVS->setEnabled(true);
    setOption(optSurgical, true);
    for (QLineEdit* b : {txtSearchICD, txtCode, txtDesciption}) b->clear();
    txtSearchRVS->setFocus();
}

// Tests the searched code against the existing case rates again before taking it over. With a
// duplicate or an error the frame stays open and the entry is untouched. With neither ICD nor RVS
// chosen there is no code to test, and the boxes are taken as they are.
void frmBuildCaseRate::cmdSearchOK_Click() {
    try {
        if (optRVS->isChecked()) {
            if (ValidateSameCaseCode(txtSearchRVS->text())) {
                ui::msg(QStringLiteral(" RVS Code is already in the list.."), ui::Icon::Critical, kInformation);
                return;
            }
        } else if (optICD->isChecked()) {
            if (ValidateSameCaseCode(txtSearchICD->text())) {
                ui::msg(QStringLiteral("ICDCode is already in the list.."), ui::Icon::Critical, kInformation);
                return;
            }
        }
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    // The description may have been edited in the picking frame after the lookup; the edited text
    // is what goes into the entry.
    txtCaseRate->setPlainText(txtDesciption->text().trimmed());
    txtNewCode->setText(txtCode->text());
    frmSearch->setVisible(false);
    // Code and description are now filled, so the user goes on with the total.
    txtHospital->setFocus();
}

void frmBuildCaseRate::cmdSearchCancel_Click() {
    blnAddNewCase = false;
    frmSearch->setVisible(false);
    // Leaving the picking frame gives up the whole new case rate, not just the search: the entry
    // is emptied and locked again.
    cmdCancel_Click();
}

void frmBuildCaseRate::cmdNewCaseRate_Click() {
    // Closes the frame without taking anything over, for a code typed by hand. blnAddNewCase stays
    // true, so Save still inserts and leaving the Code box checks for duplicates.
    frmSearch->setVisible(false);
    txtNewCode->setFocus();
}

void frmBuildCaseRate::cmdEdit_Click() {
    // The Code box stays locked, since an edit does not rename the case rate.
    setBoxesLocked(false, false, true);
    setOptionFramesEnabled(true);
    setSwitchesEnabled(true);
    // New is off as well, unlike while adding: an edit must end with Save or Cancel.
    setCommands(false, false, false, true);
    // the stored Z-benefit switch stays as shown: an edit writes it back unchanged
}

// Serves both adding and editing and returns to browsing. Nothing is read back from the database;
// the user picks a row again to see its values.
void frmBuildCaseRate::cmdCancel_Click() {
    setBoxesLocked(true, true, true);
    setOptionFramesEnabled(false);
    setSwitchesEnabled(false);
    setCommands(true, true, false, false);
    txtNewCode->clear();
    blnAddNewCase = false;
    txtCRcode->clear();
    ClearCaseRateEntry();
}

// Checks the entry, then inserts or updates depending on blnAddNewCase. Every way out before the
// end leaves the typed values and the buttons as they are, so the user can correct the entry and
// press Save again.
void frmBuildCaseRate::cmdAdd_Click() {
    const cr::Entry e = entry();
    if (const std::optional<cr::Failure> f = cr::checks(e)) {
        // The stop flag only chooses the icon; a failure of either kind ends the save.
        ui::msg(f->message, f->stop ? ui::Icon::Critical : ui::Icon::Information, kInformation);
        // The failure names the box by its object name, so renaming a widget in the constructor
        // would lose the jump to it. An empty name means that no single box is to blame.
        if (QWidget* box = f->field.isEmpty() ? nullptr : findChild<QWidget*>(f->field)) box->setFocus();
        return;
    }
    const QString user = CurrentUser().EmployeeCode();
    try {
        if (blnAddNewCase) {
            cr::insert(db::shared(), e, user);
            ui::msg(QStringLiteral("New Case Rate Successfully Saved....!"), ui::Icon::Information, kInformation);
            // Taken before saveTail empties the description.
            lblMessage->setText(txtCaseRate->toPlainText() + QStringLiteral(" has been added."));
            setBoxesLocked(false, true, true);
            setOptionFramesEnabled(true);
        } else {
            // The row's code and package id identify the case rate, and the stamp from
            // ShowCaseRate shows whether it is still the one that was loaded. The current row is
            // still the edited one, because the list was disabled during the edit.
            const int row = flxPackage->Row();
            if (!cr::update(db::shared(), e, flxPackage->TextMatrix(row, 1), flxPackage->TextMatrix(row, 5),
                            shownStamp_, user)) {
                ui::msg(
                    QStringLiteral("This case rate was changed or removed at another workstation; nothing was updated. "
                                   "Cancel, and choose it again from the list."),
                    ui::Icon::Information, kInformation);
                // The edit stays open, so the user can still read what was typed before
                // cancelling.
                return;
            }
            ui::msg(QStringLiteral("Case Rate Successfully updated....!"), ui::Icon::Information, kInformation);
            lblMessage->setText(txtCaseRate->toPlainText() + QStringLiteral(" has been updated."));
            setBoxesLocked(true, true, true);
            setOptionFramesEnabled(false);
        }
    } catch (const std::exception& ex) {
        ui::showError(ex);
        return;
    }
    // Common end of both kinds of save: back to browsing, with the adding flag dropped so that the
    // next Save cannot insert by mistake.
    setSwitchesEnabled(false);
    setCommands(true, true, false, false);
    txtNewCode->clear();
    blnAddNewCase = false;
    saveTail();
}

// After either save: the entry emptied and the whole table listed again.
void frmBuildCaseRate::saveTail() {
    txtCRcode->clear();
    chkisZBenefit->setChecked(false);
    setOption(optAllowTermsYes, false);
    setOption(optAllowTermsNo, false);
    ClearCaseRateEntry();
    // The save has already succeeded here, so a failure to read the list is reported on its own
    // and does not undo it.
    try {
        // Reads the full list, so a search made before the save no longer narrows it.
        LoadCaseRateList();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmBuildCaseRate::cmdView_Click() {
    // The terms screen receives the code from the Code box, which holds the shown case rate's
    // code, along with the word "Code" as the case type.
    ui::screens().open(QStringLiteral("frmCaserateTerms"), {{QStringLiteral("CCode"), txtNewCode->text().trimmed()},
                                                            {QStringLiteral("CaseType"), QStringLiteral("Code")}});
}

// A code typed by hand that another case rate has: a warning only, while a new case rate is added
// (an edited case rate's own code always exists).
void frmBuildCaseRate::warnSameCode() {
    if (!blnAddNewCase || txtNewCode->text().trimmed().isEmpty()) return;
    try {
        if (ValidateSameCaseCode(txtNewCode->text()))
            ui::msg(QStringLiteral("Case Rate Code is already in the list.."), ui::Icon::Critical, kInformation);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Holds the key rules of the boxes registered in the constructor. Returning true swallows the key,
// so the box never sees it; returning false lets the box handle it as usual.
bool frmBuildCaseRate::eventFilter(QObject* o, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut && o == txtNewCode && !txtNewCode->isReadOnly()) {
        const auto* f = static_cast<QFocusEvent*>(ev);
        // Opening a menu or switching to another window also takes the focus, but the user has not
        // finished with the box then. The warning's own message box is such a window, so skipping
        // this reason also keeps one code from being reported twice.
        if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason) warnSameCode();
        // The event is passed on, as the box needs its own focus handling.
        return false;
    }
    if (ev->type() != QEvent::KeyPress) return ui::Screen::eventFilter(o, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    if (o == txtSearch) {
        if (isEnter(k)) {
            SearchPackage(txtSearch->text());
            return true;
        }
        // An apostrophe is dropped; other keys reach the search box.
        return k->text() == QLatin1String("'");
    }
    if (o == txtHospital || o == txtPF) {
        if (isEnter(k)) {
            focusNextChild();
            return true;
        }
        // Swallows only printable keys that do not fit an amount: a letter is dropped, a digit
        // passes, and arrows or Ctrl combinations pass because they are not typing.
        return isTyping(k) && !amountKey(k, static_cast<QLineEdit*>(o)->text());
    }
    if (o == txtHCI || o == txtHCIPercentage || o == txtPfPercentage || o == txtCRatePercentage)
        return numericKeyDropped(*k);  // Enter included
    if (o == txtNewCode && isEnter(k)) {
        // Enter checks the code without leaving the box, so the user can correct it straight away.
        warnSameCode();
        return true;
    }
    if ((o == txtSearchICD || o == txtSearchRVS) && isEnter(k)) {
        const bool icd = o == txtSearchICD;
        const QString code = static_cast<QLineEdit*>(o)->text().trimmed();
        try {
            // A code that already has a case rate is not looked up, so its name never reaches the
            // picking frame. Otherwise the option decides nothing here: the box in which Enter was
            // pressed selects the ICD or the RVS lookup.
            if (ValidateSameCaseCode(code))
                ui::msg(icd ? QStringLiteral("ICDCode is already in the list..")
                            : QStringLiteral("RVS Code is already in the list.."),
                        ui::Icon::Critical, kInformation);
            else if (icd)
                Get_ICDCOdeName(code);
            else
                Get_RVSCOdeName(code);
        } catch (const std::exception& e) {
            // Handled on the spot, since an exception must not leave a Qt event handler.
            ui::showError(e);
        }
        return true;
    }
    return ui::Screen::eventFilter(o, ev);
}
