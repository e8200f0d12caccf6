// frmLookUp: the case-rate search, its list and searches, and the pick with its rules.
#include "frmLookUp.h"

#include "CaseRateCaller.h"
#include "CaseRatesData.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "ClaimsData.h"
#include "CodeTablesData.h"
#include "Components.h"
#include "ComputationColumns.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PatientsData.h"
#include "Recordset.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lists and searches case rates and writes the picked one into the computation screen as its first
// or second case rate. Loading settles which case-rate table applies and fills the grid; typing or
// choosing a search kind refills it through the same fill routine. Selecting checks the rules
// first and only then changes the caller's controls, which are reached through CaseRateCaller.
// strCase and strPatType are only read here and steer the procedures, the rules and the choice of
// caller, so they must be set before the window is used. Unloading clears the claim key and
// restores the design state.
const QString kHeadings = QStringLiteral("<PackageID |<Code |<Package |<Hospital |<PF");
const QString kKinds[] = {QStringLiteral("Desc"), QStringLiteral("ICD"), QStringLiteral("RVS")};
constexpr int kColumns = 6;          // package id, code, description, hospital, fee, repeatable
constexpr int kDesignWidth = 12240;  // twips; the checklist widens the window to 13080

/// The search procedure of a case ("1" the first case rate, any other the second) and a kind.
QString searchProcedure(bool first, const QString& kind) {
    if (kind == QLatin1String("ICD"))
        return first ? QStringLiteral("Medicare..Medic_SearchICD_FirstCate_ICD")
                     : QStringLiteral("Medicare..Medic_SearchICD_SecondCate_ICD");
    if (kind == QLatin1String("RVS"))
        return first ? QStringLiteral("Medicare..Medic_SearchICD_FirstCate_RVS")
                     : QStringLiteral("Medicare..Medic_SearchICD_SecondCate_RVS");
    // Reached only for a description search, since ICD and RVS have returned above. With the
    // switch off, both case positions share one procedure; with it on, each has its own.
    if (!g().isAllowNewSearchingCaseRate) return QStringLiteral("Medicare..Medic_SearchNewCase_Description");
    return first ? QStringLiteral("Medicare..Medic_SearchNewCase_Description_FirstCase")
                 : QStringLiteral("Medicare..Medic_SearchNewCase_Description_SecondCase");
}

/// A cell read as a flag: "True", "1" (any case) are true.
bool cellIsTrue(const QString& text) {
    // A "Y" or "y" counts as true too. Surrounding blanks are ignored, and an empty cell is false.
    const QString t = text.trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1") ||
           t.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
}

/// A whole number of the 16-bit range, from a number read out of a text.
int to16Bit(double v) { return int(std::clamp(v, -32768.0, 32767.0)); }

}  // namespace

namespace kit = ui::kit;

frmLookUp::frmLookUp(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmLookUp"));
    setWindowTitle(QStringLiteral("Search"));
    auto* layout = new QVBoxLayout(this);

    // This hidden box is where the claim key is stored: IdNum and setIdNum read and write its
    // text, and the searches and rules take the key from it.
    txtID = kit::textBox(this, QStringLiteral("txtID"));
    txtID->setVisible(false);
    txtOld = kit::textBox(this, QStringLiteral("txtOld"));
    txtOld->setReadOnly(true);

    auto* top = new QHBoxLayout;
    auto* options = new QHBoxLayout;
    auto* fraSearch = kit::frame(this, QStringLiteral("fraSearchType"), QStringLiteral("Search by:"), options);
    // The captions must stay in the order of kKinds, because the button's index picks the kind: 0
    // is Desc, 1 is ICD, 2 is RVS.
    const char* captions[] = {"DESCRIPTION", "ICDCODE", "RVSCODE"};
    for (int i = 0; i < 3; ++i) {
        optSearchType[size_t(i)] =
            kit::option(fraSearch, QStringLiteral("optSearchType_%1").arg(i), QLatin1String(captions[i]));
        options->addWidget(optSearchType[size_t(i)]);
    }
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    top->addWidget(fraSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(txtOld);
    layout->addLayout(top);

    flxPackage = new ListGrid(this);
    flxPackage->setObjectName(QStringLiteral("flxPackage"));
    // fillGrid gives every column its width after each bind: the bind need not measure the rows
    flxPackage->setScreenSizedColumns(kColumns);
    layout->addWidget(flxPackage, 1);

    auto* bottom = new QHBoxLayout;
    auto* rep = new QHBoxLayout;
    Frame3 = kit::frame(this, QStringLiteral("Frame3"), QStringLiteral("No. of repetition:"), rep);
    // any text: the pick reads the number it begins with
    txtRepitition = kit::textBox(Frame3, QStringLiteral("txtRepitition"));
    rep->addWidget(txtRepitition);
    bottom->addWidget(Frame3);
    bottom->addStretch(1);
    // Index 0 is Close and index 1 is Select, the numbering the connections and restoreDesign rely
    // on. Select is added to the row first, so it stands before Close.
    const char* buttons[] = {"&Close", "&Select"};
    for (int i = 0; i < 2; ++i)
        cmdOptions[size_t(i)] = kit::button(this, QStringLiteral("cmdOptions_%1").arg(i), QLatin1String(buttons[i]));
    bottom->addWidget(cmdOptions[1]);
    bottom->addWidget(cmdOptions[0]);
    layout->addLayout(bottom);

    // Needs every control above to exist. It runs before the signals are connected, so setting the
    // starting values starts no search.
    restoreDesign();

    connect(txtSearch, &QLineEdit::textChanged, this, &frmLookUp::txtSearch_Change);
    for (int i = 0; i < 3; ++i)
        connect(optSearchType[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSearchType_Click(i); });
    // only a click on a row sets the repetition frame: the list's fill and the arrow keys leave it
    connect(flxPackage, &ListGrid::rowClicked, this, &frmLookUp::flxPackage_Click);
    connect(flxPackage, &ListGrid::rowDoubleClicked, this, &frmLookUp::cmdSelect_Click);
    connect(cmdOptions[1], &QPushButton::clicked, this, &frmLookUp::cmdSelect_Click);
    connect(cmdOptions[0], &QPushButton::clicked, this, &frmLookUp::cmdClose_Click);
    // however the window closes, it leaves as it was designed, without a claim key
    connect(this, &ui::Screen::unloaded, this, &frmLookUp::restoreDesign);
    computation::limitColumns(this);
}

QString frmLookUp::IdNum() const { return txtID->text(); }
void frmLookUp::setIdNum(const QString& key) { txtID->setText(key); }
QString frmLookUp::suffix() const { return txtOld->text(); }
void frmLookUp::setSuffix(const QString& s) { txtOld->setText(s); }

void frmLookUp::restoreDesign() {
    // the design values, which the main window's checklist changes before it shows the window
    cmdOptions[1]->setVisible(true);
    cmdOptions[0]->setText(QStringLiteral("&Close"));
    cmdOptions[0]->setMinimumWidth(0);
    cmdOptions[0]->setMaximumWidth(QWIDGETSIZE_MAX);
    // The width goes back to the design, but the height the user left is kept. Only a height of
    // 100 pixels or less is replaced by 6600 twips.
    resize(twips::toPixels(kDesignWidth), height() > 100 ? height() : twips::toPixels(6600));
    txtID->clear();
    {
        // Without the blocker, clearing the text would fire txtSearch_Change, which reloads the
        // whole list from the database while the window is closing.
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    txtRepitition->setText(QStringLiteral("1"));
    Frame3->setEnabled(false);
    // setChecked does not emit clicked, the signal the search is connected to, so going back to
    // the description search runs no query.
    optSearchType[0]->setChecked(true);
}

void frmLookUp::loadScreen() {
    try {
        // the claim key is the caller's (none for the checklist); its case-rate table decides the list
        bool current = false;
        QString date;
        modLookup::GetDateCaseRate(txtID->text().trimmed(), current, date);
        // Must be set before LoadPackageGrid, which passes this text to its procedure;
        // IsPackageMultiple uses it later as well. It is empty when the current table applies, and
        // the box is then hidden.
        txtOld->setText(current ? QString() : date);
        txtOld->setVisible(!current);
        LoadPackageGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

computation::CaseRateCaller* frmLookUp::callingScreen() const {
    // A null answer means there is no screen to write to: case "5", a patient type other than the
    // two below, a computation screen that is not loaded, or one that does not implement
    // CaseRateCaller. Select and Close then just close the window.
    if (strCase == QLatin1String("5")) return nullptr;
    QString name;
    if (strPatType == QLatin1String("INPATIENT"))
        name = QStringLiteral("frmMedComputationACR");
    else if (strPatType == QLatin1String("OUTPATIENT"))
        name = QStringLiteral("frmMedComputationOPACR");
    if (name.isEmpty() || !ui::screens().isLoaded(name)) return nullptr;
    return dynamic_cast<computation::CaseRateCaller*>(ui::screens().screen(name));
}

// ---- the list

void frmLookUp::fillGrid(const QString& procedure, const QVariantList& args, bool searchResult) {
    // The query runs before the grid is touched, so if it throws, the previous list stays as it
    // was with its redraw still on.
    const db::Recordset rs = db::shared().call(procedure, args);
    flxPackage->setRedraw(false);
    flxPackage->Clear();
    if (rs.isEmpty()) {
        flxPackage->setCols(kColumns);
        // Heading row plus one blank row, so row 1 exists and reads as empty text when nothing was
        // found.
        flxPackage->setRows(2);
    } else {
        flxPackage->bind(rs);
    }
    flxPackage->setCols(kColumns);
    flxPackage->setFormatString(kHeadings);
    // The last column, the repeatable flag, is shown only for search results. The plain list gives
    // it width 0, but flxPackage_Click still reads its text.
    const int widths[] = {1000, 1000, 7000, searchResult ? 1500 : 900, 900, searchResult ? 900 : 0};
    for (int c = 0; c < kColumns; ++c) flxPackage->setColWidthTwips(c, widths[c]);
    for (int c = kColumns; c < flxPackage->Cols(); ++c) flxPackage->setColWidthTwips(c, 0);
    flxPackage->setEnabled(!rs.isEmpty());
    flxPackage->setRedraw(true);
}

void frmLookUp::LoadPackageGrid() {
    fillGrid(QStringLiteral("Medicare..Medic_CaseRateList"), {strCase, txtOld->text()}, false);
}

void frmLookUp::SearchCaseRates(const QString& text, const QString& kind) {
    // The text is trimmed and gets a trailing percent sign, so " J18 " is sent as "J18%". Blank
    // text is sent as "%" alone.
    fillGrid(searchProcedure(strCase == QLatin1String("1"), kind), {text.trimmed() + QLatin1Char('%'), txtID->text()},
             true);
}

void frmLookUp::txtSearch_Change() {
    try {
        // An emptied search box goes back to the plain list for the case instead of searching for
        // "%".
        if (txtSearch->text().trimmed().isEmpty()) {
            LoadPackageGrid();
            return;
        }
        for (int i = 0; i < 3; ++i)
            if (optSearchType[size_t(i)]->isChecked()) {
                SearchCaseRates(txtSearch->text(), kKinds[i]);
                return;
            }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmLookUp::optSearchType_Click(int index) {
    try {
        // Unlike typing, choosing a kind searches even when the box is blank, with "%" as the
        // pattern.
        SearchCaseRates(txtSearch->text(), kKinds[index]);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmLookUp::flxPackage_Click() {
    const int row = flxPackage->Row();
    // Row 0 is the heading and never enables the frame. Disabling the frame also disables the
    // repetition box inside it, but leaves its text.
    Frame3->setEnabled(row > 0 && cellIsTrue(flxPackage->TextMatrix(row, 5)));
}

// ---- the rules

QString frmLookUp::GetPatientHospNum(const QString& key) {
    return database::patients::hospitalNumber(db::shared(), key, objectName() + QStringLiteral(".GetPatientHospNum"));
}

bool frmLookUp::daysDiffer(bool first) {
    // The heading row, or no current row, falls back to row 1, the same row cmdSelect_Click takes,
    // so the rule checks the very code being picked.
    const int row = std::max(1, flxPackage->Row());
    const QString code = flxPackage->TextMatrix(row, 1);
    const QString key = txtID->text();
    const QString hospNum = GetPatientHospNum(key);
    // the latest discharge among the patient's other claims with the same code in the same position
    const QDateTime discharged = database::claims::lastDischargeWithCaseRate(
        db::shared(), hospNum, code, first, key,
        objectName() +
            (first ? QStringLiteral(".GetFirstCaseRateDaysDiffer") : QStringLiteral(".GetSecondCaseRateDaysDiffer")));
    // No earlier discharge with this code means no conflict, and the server's time is not asked
    // for.
    if (!discharged.isValid()) return false;
    const QDateTime now = db::shared().serverTime(objectName() + QStringLiteral(".DaysDiffer"));
    // True means too soon, not that the days differ. Whole dates are compared and day 90 still
    // counts: in a common year, a discharge on 1 January blocks 1 April (90 days) but not 2 April
    // (91).
    return discharged.date().daysTo(now.date()) <= 90;
}

bool frmLookUp::GetFirstCaseRateDaysDiffer() { return daysDiffer(true); }
bool frmLookUp::GetSecondCaseRateDaysDiffer() { return daysDiffer(false); }

bool frmLookUp::IsPackageMultiple(const QString& packageId) {
    return database::caserates::canMultiple(db::shared(), txtOld->text(), packageId,
                                            objectName() + QStringLiteral(".IsPackageMultiple"));
}

Money frmLookUp::GetERConsultationFee(bool emergent) {
    return database::codes::erConsultationFee(db::shared(), emergent,
                                              objectName() + QStringLiteral(".GetERConsultationFee"))
        .value_or(Money());
}

bool frmLookUp::caseRateTermsInForce(const QString& admissionDate) const {
    // With the switch off the terms do not apply, whatever the admission date.
    if (!g().isAllowCaseRateTerms) return false;
    // an admission date the header does not show counts as before the terms
    return claimperiod::caseRateTermsDateReached(dates::parseDate(admissionDate));
}

// ---- Select and Close

void frmLookUp::cmdSelect_Click() {
    try {
        // an empty list's pick is its blank row
        computation::CaseRateCaller* caller = callingScreen();
        if (!caller) {
            unload();
            return;
        }
        const bool first = strCase == QLatin1String("1");
        const bool inPatient = strPatType == QLatin1String("INPATIENT");
        const int row = std::max(1, flxPackage->Row());
        const QString packageId = flxPackage->TextMatrix(row, 0);
        const QString code = flxPackage->TextMatrix(row, 1);
        const QString description = flxPackage->TextMatrix(row, 2);
        const QString pf = flxPackage->TextMatrix(row, 4);
        // Copied now because unload clears txtID, and the key comes from the caller's header in
        // the first place. It is needed again after the window has closed.
        const QString key = caller->headerClaimKey();
        const QString admission = caller->headerAdmissionDate();
        const int age = to16Bit(fmt::leadingNumber(caller->headerAge()));
        computation::CaseRateSlotControls ctl = caller->caseRateSlots();

        // the rules, before anything is written to the computation screen
        if (g().isValidate90daysCaserate && !code.isEmpty() && !IsPackageMultiple(packageId) &&
            (first ? GetFirstCaseRateDaysDiffer() : GetSecondCaseRateDaysDiffer())) {
            // The tests before this run cheapest first: an empty code or a package that may be
            // repeated passes without the patient's earlier claims being looked up. The window
            // stays open for another pick.
            ui::msg(QStringLiteral("Patient already availed the same Caserate within 90 days."), ui::Icon::Information,
                    QStringLiteral("Message"));
            return;
        }
        // Compares descriptions, not codes, with what the first slot shows now. The same case rate
        // may still be taken twice when IsAllowSecondCaseRate permits its package.
        if (!first && description == ctl.lblCaseRates[0]->text() && !modLookup::IsAllowSecondCaseRate(packageId)) {
            ui::msg(QStringLiteral("Already pick as first Case Rate!"), ui::Icon::Exclamation, QString());
            return;
        }
        bool enableManual = true;
        if (first && inPatient && caseRateTermsInForce(admission)) {
            if (!claimkey::isInPatient(key)) {
                // an out-patient visit computed on the in-patient screen: no minimum stay, no manual allocation
                enableManual = false;
            } else {
                // A stay equal to the required hours passes. With 48 required, 47 is refused
                // unless the claim is hemodialysis or chemotherapy or the code carries no
                // restriction; those two checks run only when the stay is too short.
                const int required = modLookup::GetCaseRateConditionHours(code, age);
                const int stay = modLookup::GetConfinementHours(key);
                if (stay < required && !modLookup::IsHemoChemo(key) &&
                    !modLookup::HasCaseRateWithoutRestriction(code)) {
                    ui::msg(QStringLiteral("Patient must have ") + QString::number(required) +
                                QStringLiteral(" hours of stay for ") + code +
                                QStringLiteral(" case or select P0000/P00000 as First Case or must be a "
                                               "Hemodialysis/Chemotherapy/Outpatient to "
                                               "continue."),
                            ui::Icon::None, QString());
                    return;
                }
            }
        }
        // The fee is multiplied by the unrounded factor, while the count is rounded to a whole
        // number and held to 16 bits: 1.6 gives a fee times 1.6 and a count of 2.
        const double factor = fmt::leadingNumber(txtRepitition->text());
        const int count = txtRepitition->text().trimmed().isEmpty() ? 1 : to16Bit(roundHalfEven(factor, 0));
        Money fee = fmt::leadingMoney(pf).times(factor);
        // ComputePackage is given the package id less one as text, so id "12" is passed as "11".
        // The combo box still shows the id itself.
        const QString lessOne = fmt::shortest(fmt::leadingNumber(packageId) - 1);
        const QString pattern = QStringLiteral("###,###,##0.00");

        // the pick, in the order the computation screen prices it
        if (first) {
            caller->setFirstProcMultiplier(count);
            ctl.lblCaseRates[0]->setText(description);
            ctl.txtIcdCode[0]->setText(code);
            ctl.cmbPackageID[0]->setEditText(packageId);
            caller->ComputePackage(0, lessOne);
            ICDRVSCode = code;
            // Written a second time so that the box holds the picked code after ComputePackage has
            // run.
            ctl.txtIcdCode[0]->setText(ICDRVSCode);
            ctl.cmdLookPackage1->setEnabled(description != QLatin1String("NONE"));
            if (ICDRVSCode == QLatin1String("OPER1")) {
                const bool emergent = ui::yesNo(
                    inPatient
                        ? QStringLiteral(
                              "CLICK YES IF ED CONSULTATION IS EMERGENT ER, CLICK NO IF ED CONSULTATION IS URGENT ER?")
                        : QStringLiteral(
                              "Click YES if ED CONSULTATION is EMERGENT ER, Click NO if ED CONSULTATION is URGENT ER?"),
                    QStringLiteral("Warning"), ui::Icon::None);
                // Replaces the fee worked out from the list, so neither the PF column nor the
                // repetition factor affects an OPER1 pick.
                fee = GetERConsultationFee(emergent);
            }
            *ctl.fee[0] = fee;
            ctl.lblfirstPF->setText(fmt::shortest(fee.toDouble()));
            ctl.lblPF->setText(fmt::number(*ctl.fee[0], pattern));
        } else {
            caller->setSecondProcMultiplier(count);
            ctl.lblCaseRates[1]->setText(description);
            ctl.txtIcdCode[1]->setText(code);
            ctl.cmbPackageID[1]->setEditText(packageId);
            ICDRVSCode = code;
            ctl.txtIcdCode[1]->setText(ICDRVSCode);
            // The order depends on the patient type: in-patient pricing runs before the second fee
            // is stored, out-patient pricing after the fee and the total are in place. Moving
            // either call changes what ComputePackage finds on the screen.
            if (inPatient) caller->ComputePackage(1, lessOne);
            *ctl.fee[1] = fee;
            ctl.lblSecondPF->setText(fmt::shortest(fee.toDouble()));
            // The label shows both fees together: a first fee of 3000 and a second of 2000 read
            // "5,000.00".
            ctl.lblPF->setText(fmt::number(*ctl.fee[0] + *ctl.fee[1], pattern));
            if (!inPatient) caller->ComputePackage(1, lessOne);
        }
        // From here on only locals are used, since unloading resets this window's key and fields.
        // The rule refusals above return before this point and keep the window open.
        unload();
        // When enableManual is false the button is left as it stands, not switched off.
        if (inPatient && enableManual) ctl.cmdManual->setEnabled(true);
        ctl.cmdSave->setEnabled(!mdlMembers::HasFirstCaseRate(key));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmLookUp::cmdClose_Click() {
    try {
        if (computation::CaseRateCaller* caller = callingScreen()) {
            computation::CaseRateSlotControls ctl = caller->caseRateSlots();
            // Closing without a pick still sets the caller's buttons: manual allocation is open
            // only while the case-rate terms are not in force, and Save only while
            // HasFirstCaseRate is false for the claim.
            ctl.cmdManual->setEnabled(!caseRateTermsInForce(caller->headerAdmissionDate()));
            ctl.cmdSave->setEnabled(!mdlMembers::HasFirstCaseRate(caller->headerClaimKey()));
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Outside the try block, so the window closes even after an error was shown.
    unload();
}
