// "Hospital Info".
#include "frmHospInfo.h"

#include "CodeSearch.h"
#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "HospitalInfo.h"
#include "Keys.h"
#include "Kit.h"
#include "ListPatients.h"
#include "Messages.h"
#include "UpDown.h"
#include "frmTransaction_UserValidation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace hosp = masterfiles::hospital;

namespace {
// Shows the hospital's record and module settings in one form and writes them back after an
// approval. The constructor builds the fields, loadScreen fills them from hosp::load, and
// cmdSave_Click gathers them into one hosp::Info for hosp::save. The account and package boxes are
// checked as they lose the focus: eventFilter calls checkAccount or checkPackage, and searchFrom
// sends the "..." buttons down the same path. Two flags steer this: searchRequested_ makes the
// next check search with an empty text, and checking_ keeps a running check from starting another.
// stamp_ carries the row's change stamp from load to save.
ListPatients& packages() {
    static ListPatients own;  // the screen keeps its own package search
    return own;
}
}  // namespace

frmHospInfo::frmHospInfo(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmHospInfo"));
    setWindowTitle(QStringLiteral("Hospital Info"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    QGroupBox* fra = frame(this, QStringLiteral("fraHospInfo"), QString(), grid);
    // The boxes are addressed by position from here on, so one added in the middle would shift the
    // meaning of those after it. The event filter on them is what tells eventFilter that a box
    // lost the focus.
    for (int i = 0; i <= 12; ++i) {
        QLineEdit* box = textBox(fra, QStringLiteral("txtHospInfo%1").arg(i));
        box->installEventFilter(this);
        ui::selectAllOnFocus(box);
        txtHospInfo << box;
    }
    txtHospInfo[1]->setMaxLength(50);  // the address: 50 characters of its wider column
    // Boxes 7 and 8 only show the company name and package description that the checks find for
    // the codes in boxes 6 and 9; Save does not send them.
    txtHospInfo[7]->setReadOnly(true);
    txtHospInfo[8]->setReadOnly(true);
    ui::upperCaseInput(txtHospInfo[6]);
    ui::upperCaseInput(txtHospInfo[9]);
    upBeds = new UpDown(fra);
    upBeds->setObjectName(QStringLiteral("upBeds"));
    cmdAccountSearch = button(fra, QStringLiteral("cmdAccountSearch"), QStringLiteral("..."));
    cmdNBPSearch = button(fra, QStringLiteral("cmdNBPSearch"), QStringLiteral("..."));
    dtpFormsDate = new QDateEdit(fra);
    dtpFormsDate->setObjectName(QStringLiteral("dtpFormsDate"));
    dtpBenefitsDate = new QDateEdit(fra);
    dtpBenefitsDate->setObjectName(QStringLiteral("dtpBenefitsDate"));
    for (QDateEdit* d : {dtpFormsDate, dtpBenefitsDate}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    int r = 0;
    // each caption is its first field's label, so its "&" is an access key and never shows. The columns:
    // the captions, the codes and numbers, their "..." buttons and up-down, and the names: a line's last
    // box or text takes the rest of the line, so a name or an address shows whole; the code boxes are as
    // wide as the widest code needs
    auto line = [&](const QString& caption, QList<QWidget*> widgets) {
        QLabel* l = label(fra, caption);
        l->setBuddy(widgets.first());
        grid->addWidget(l, r, 0);
        int c = 1;
        for (QWidget* w : widgets) {
            // Example: the account line puts box 6 in column 1, its button in column 2 and box 7
            // in column 3, where -1 spans it to the right edge. The beds line ends with the
            // up-down, neither a line edit nor a label, so it is left-aligned in its own cell.
            const bool last = w == widgets.last();
            if (last && (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)))
                grid->addWidget(w, r, c, 1, -1);
            else
                grid->addWidget(w, r, c, Qt::AlignLeft);
            ++c;
        }
        ++r;
    };
    grid->setColumnStretch(3, 1);
    line(QStringLiteral("&Hospital Name"), {txtHospInfo[0]});
    line(QStringLiteral("&Address"), {txtHospInfo[1]});
    line(QStringLiteral("A&ccreditation #"), {txtHospInfo[2]});
    line(QStringLiteral("&Beds"), {txtHospInfo[3], upBeds});
    line(QStringLiteral("&Category"),
         {txtHospInfo[4], label(fra, QStringLiteral("1 - Primary; 2 - Secondary; 3 - Tertiary"))});
    line(QStringLiteral("&PCF"), {txtHospInfo[5]});
    line(QStringLiteral("Account #"), {txtHospInfo[6], cmdAccountSearch, txtHospInfo[7]});
    line(QStringLiteral("Newborn Pack."), {txtHospInfo[9], cmdNBPSearch, txtHospInfo[8]});
    line(QStringLiteral("&Administrator"), {txtHospInfo[10]});
    line(QStringLiteral("&Admin. Position"), {txtHospInfo[11]});
    line(QStringLiteral("Medical Social Service Division OIC"), {txtHospInfo[12]});
    line(QStringLiteral("&Forms Implementation"), {dtpFormsDate});
    line(QStringLiteral("&Benefit Package Implementation"), {dtpBenefitsDate});
    layout->addWidget(fra);
    auto* phaseRow = new QHBoxLayout;
    QGroupBox* phase = frame(this, QStringLiteral("fraPhase1"), QStringLiteral("Activate Phase 1"), phaseRow);
    chkPhase1 << checkBox(phase, QStringLiteral("chkPhase1_0"), QStringLiteral("Check MDR"))
              << checkBox(phase, QStringLiteral("chkPhase1_1"), QStringLiteral("Generate Tracking Number"));
    phaseRow->addWidget(chkPhase1[0]);
    phaseRow->addWidget(chkPhase1[1]);
    layout->addWidget(phase);
    chkReportDescription =
        checkBox(this, QStringLiteral("chkReportDescription"), QStringLiteral("Show Report Description"));
    layout->addWidget(chkReportDescription);
    const ButtonRow buttons = okCancelRow(this, layout, QStringLiteral("cmdSave"), QStringLiteral("&Save"),
                                          QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdSave = buttons.ok;
    cmdClose = buttons.cancel;
    entryOrder({txtHospInfo[0], txtHospInfo[1],  txtHospInfo[2],       txtHospInfo[3],  upBeds,         txtHospInfo[4],
                txtHospInfo[5], txtHospInfo[6],  cmdAccountSearch,     txtHospInfo[7],  txtHospInfo[9], cmdNBPSearch,
                txtHospInfo[8], txtHospInfo[10], txtHospInfo[11],      txtHospInfo[12], dtpFormsDate,   dtpBenefitsDate,
                chkPhase1[0],   chkPhase1[1],    chkReportDescription, cmdSave,         cmdClose});
    comp::fields::limit(this, {{"txtHospInfo0", "Medicare.tbMedHospital", "HospitalName"},
                               {"txtHospInfo1", "Medicare.tbMedHospital", "Address"},
                               {"txtHospInfo2", "Medicare.tbMedHospital", "AccreditationNum"},
                               {"txtHospInfo3", "Medicare.tbMedHospital", "Beds"},
                               {"txtHospInfo4", "Medicare.tbMedHospital", "Category"},
                               {"txtHospInfo5"},
                               {"txtHospInfo6", "Medicare.tbMedHospital", "AccountNum"},
                               {"txtHospInfo7"},
                               {"txtHospInfo8"},
                               {"txtHospInfo9", "Medicare.tbMedHospital", "NewBornPackageID"},
                               {"txtHospInfo10", "Medicare.tbMedHospital", "Administrator"},
                               {"txtHospInfo11", "Medicare.tbMedHospital", "AdminTitle"},
                               {"txtHospInfo12", "Medicare.tbMedHospital", "MSSD"}});
    txtHospInfo[5]->setMaxLength(10);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(12000), twips::toPixels(7800)));

    connect(upBeds, &UpDown::up, this, [this] { txtHospInfo[3]->setText(hosp::stepBeds(txtHospInfo[3]->text(), 1)); });
    connect(upBeds, &UpDown::down, this,
            [this] { txtHospInfo[3]->setText(hosp::stepBeds(txtHospInfo[3]->text(), -1)); });
    connect(cmdAccountSearch, &QPushButton::clicked, this, [this] { searchFrom(txtHospInfo[6]); });
    connect(cmdNBPSearch, &QPushButton::clicked, this, [this] { searchFrom(txtHospInfo[9]); });
    connect(cmdSave, &QPushButton::clicked, this, &frmHospInfo::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
}

// Blanks the texts, ticks and stamp before it reads, so that a missing row or a failed load does
// not leave those of an earlier opening on the form.
void frmHospInfo::loadScreen() {
    for (QLineEdit* box : txtHospInfo) box->clear();
    for (QCheckBox* c : {chkPhase1[0], chkPhase1[1], chkReportDescription}) c->setChecked(false);
    stamp_ = -1;
    try {
        if (const auto info = hosp::load(db::shared())) {
            stamp_ = info->stamp;
            const QList<QString> texts{info->name,     info->address, info->accreditation, info->beds,
                                       info->category, info->pcf,     info->account};
            // The list's order is the box order: seven texts for boxes 0 to 6. Boxes 7 and 8 are
            // left to the checks at the end.
            for (int i = 0; i < texts.size(); ++i) txtHospInfo[i]->setText(texts[i]);
            txtHospInfo[9]->setText(info->package);
            txtHospInfo[10]->setText(info->administrator);
            txtHospInfo[11]->setText(info->adminTitle);
            txtHospInfo[12]->setText(info->mssd);
            // A date box can't show an invalid date, so a row without one shows 01/01/2000. Save
            // reads the box, so that date is then what it passes on.
            dtpFormsDate->setDate(info->formsDate.isValid() ? info->formsDate : QDate(2000, 1, 1));
            dtpBenefitsDate->setDate(info->benefitsDate.isValid() ? info->benefitsDate : QDate(2000, 1, 1));
            chkPhase1[0]->setChecked(info->checkMdr);
            chkPhase1[1]->setChecked(info->trackingNumber);
            chkReportDescription->setChecked(info->reportDescription);
        }
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Opening the form asks for no search, so the flag is dropped first. The checks then look up
    // the names for the loaded codes, or clear a name whose code is empty.
    searchRequested_ = false;
    checkAccount();
    checkPackage();
}

// Runs a field's check as it loses the focus. value() gives null for a position not yet filled, so
// events that arrive while the constructor is still adding boxes do no harm. The event goes on to
// the base class whatever the check answered.
bool frmHospInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !checking_) {
        // The focus is still moving while this event is handled, so the refused field takes it
        // back through a zero timer, once the event loop runs again; a direct setFocus could be
        // undone by the move in progress.
        if (watched == txtHospInfo.value(6) && !checkAccount())
            QTimer::singleShot(0, txtHospInfo[6], qOverload<>(&QWidget::setFocus));
        else if (watched == txtHospInfo.value(9) && !checkPackage())
            QTimer::singleShot(0, txtHospInfo[9], qOverload<>(&QWidget::setFocus));
    }
    return ui::Screen::eventFilter(watched, event);
}

// A "..." button: the search is requested, the focus goes into the field and a Tab follows, so that
// the field's check (when it loses the focus) runs at once with an empty search text.
void frmHospInfo::searchFrom(QLineEdit* box) {
    // The flag must be up before the Tab, because the check that the Tab sets off reads it.
    // sendEvent delivers the key before it returns, so the check runs inside this call and not
    // later.
    searchRequested_ = true;
    box->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &tab);
}

// The account as typed (or the search's pick): its company's name beside it, else refused.
bool frmHospInfo::checkAccount() {
    const QString text = txtHospInfo[6]->text().trimmed();
    // Reading the flag also clears it, so one click on "..." serves one check and the next loss of
    // focus goes back to the typed text. A blank box without a request is accepted, and the old
    // name goes with it.
    const bool requested = std::exchange(searchRequested_, false);
    if (text.isEmpty() && !requested) {
        txtHospInfo[7]->clear();
        return true;
    }
    // Raised during the lookup, because a window opened by it would take the focus and could send
    // another FocusOut through eventFilter. It is lowered after the catch, so a caught error does
    // not leave the checks switched off.
    checking_ = true;
    bool found = false;
    try {
        found = CodeSearch().SearchListing(3, requested ? QString() : text);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    checking_ = false;
    if (!found) {
        ui::msg(QStringLiteral("Account Code does not exist..."), ui::Icon::Critical, QString());
        return false;
    }
    // The box takes the number of the record found in place of the typed text, so number and name
    // come from the same record.
    txtHospInfo[6]->setText(CodeSearch().CompanyRecord().AccountNumber);
    txtHospInfo[7]->setText(CodeSearch().CompanyRecord().CompanyName);
    return true;
}

// Works as checkAccount does, with this screen's own ListPatients as the search. A refusal gives
// no message of its own here; the false lets eventFilter return the focus to box 9.
bool frmHospInfo::checkPackage() {
    const QString text = txtHospInfo[9]->text();
    const bool requested = std::exchange(searchRequested_, false);
    if (text.isEmpty() && !requested) {
        txtHospInfo[8]->clear();
        return true;
    }
    checking_ = true;
    bool found = false;
    try {
        found = packages().SearchPackage(requested ? QString() : text);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    checking_ = false;
    if (!found) return false;
    txtHospInfo[9]->setText(packages().code());
    txtHospInfo[8]->setText(packages().Description());
    return true;
}

// Collects the form, then takes it through three gates in order: the PCF test, the approval and
// the save. A stop at any of them leaves the form open with its entries.
void frmHospInfo::cmdSave_Click() {
    hosp::Info i;
    i.name = txtHospInfo[0]->text();
    i.address = txtHospInfo[1]->text();
    i.accreditation = txtHospInfo[2]->text();
    i.beds = txtHospInfo[3]->text();
    i.category = txtHospInfo[4]->text();
    i.pcf = txtHospInfo[5]->text();
    i.account = txtHospInfo[6]->text();
    i.package = txtHospInfo[9]->text();
    i.administrator = txtHospInfo[10]->text();
    i.adminTitle = txtHospInfo[11]->text();
    i.mssd = txtHospInfo[12]->text();
    i.formsDate = dtpFormsDate->date();
    i.benefitsDate = dtpBenefitsDate->date();
    i.checkMdr = chkPhase1[0]->isChecked();
    i.trackingNumber = chkPhase1[1]->isChecked();
    i.reportDescription = chkReportDescription->isChecked();
    i.stamp = stamp_;
    // Tested before the approval, so that nobody is asked to approve an entry that would be
    // refused anyway.
    if (const auto problem = hosp::pcfProblem(i.pcf)) {
        ui::msg(*problem, ui::Icon::Exclamation);
        txtHospInfo[5]->setFocus();
        return;
    }
    if (!revalidation::approve(QStringLiteral("Update Hospital Info"))) return;
    try {
        // The new stamp is kept before the settings are applied to the running program. If
        // applyToProgram throws, the save has already returned and the form stays open; another
        // Save then sends the new stamp and not the old one.
        stamp_ = hosp::save(db::shared(), i, CurrentUser().EmployeeCode());
        hosp::applyToProgram(i);
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::msg(QStringLiteral(
                "Settings has been successfully saved.  Restart module in order for new settings to take effect."),
            ui::Icon::None, QString());
    unload();
}
