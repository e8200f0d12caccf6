// frmSlashingInfo: the patient header, the member and case types, and the opening of the slashing
// screen for the pharmacy.
#include "frmSlashingInfo.h"

#include "ClaimKey.h"
#include "Components.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "PersonName.h"
#include "SlashingCore.h"
#include "mdlMembers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kit = ui::kit;
namespace sl = computation::slashing;

// Shows a claim's patient header and lets the pharmacy settle its case type and member type before
// slashing. loadScreen fills the header first, because that step finds workKey_, the number the
// later steps use. The button then records the case type and opens frmSlashingNew with the choices
// as properties. In-patient admissions and out-patient visits are read from different records but
// fill the same five labels.
frmSlashingInfo::frmSlashingInfo(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSlashingInfo"));
    setWindowTitle(QStringLiteral("Pharmacy's Slashing "));
    auto* layout = new QVBoxLayout(this);
    QGroupBox* patient =
        kit::frame(this, QStringLiteral("fraPatient"), QStringLiteral("&Patient Information"), new QGridLayout);
    auto* grid = static_cast<QGridLayout*>(patient->layout());
    for (int i = 0; i < 5; ++i)
        lblPatInfo[size_t(i)] = kit::label(patient, QString(), QStringLiteral("lblPatInfo_%1").arg(i));
    // Pairs a label's index with its caption in display order, which differs from index order. For
    // example, {4, "Account #"} puts lblPatInfo[4] in the second row.
    const std::pair<int, const char*> captions[] = {
        {0, "Name"}, {4, "Account #"}, {1, "Adm. Date"}, {3, "Adm. #"}, {2, "Disch. Date"}};
    int row = 0;
    for (auto [index, caption] : captions) {
        grid->addWidget(kit::label(patient, QLatin1String(caption)), row, 0);
        grid->addWidget(lblPatInfo[size_t(index)], row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(patient);

    auto* choices = new QHBoxLayout;
    QGroupBox* caseType = kit::frame(this, QStringLiteral("fraCaseType"), QStringLiteral("Case Type"), new QHBoxLayout);
    optOrdinary = kit::option(caseType, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive = kit::option(caseType, QStringLiteral("optIntensive"), QStringLiteral("B"));
    optCatastrophic = kit::option(caseType, QStringLiteral("optCatastrophic"), QStringLiteral("C"));
    optD = kit::option(caseType, QStringLiteral("optD"), QStringLiteral("D"));
    for (QRadioButton* o : {optOrdinary, optIntensive, optCatastrophic, optD}) caseType->layout()->addWidget(o);
    choices->addWidget(caseType);
    QGroupBox* type = kit::frame(this, QStringLiteral("fraType"), QStringLiteral("Ty&pe"), new QHBoxLayout);
    cmbType = new QComboBox(type);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    type->layout()->addWidget(cmbType);
    choices->addWidget(type, 1);
    layout->addLayout(choices);

    ChkRecompute = kit::checkBox(this, QStringLiteral("ChkRecompute"), QStringLiteral("&Refresh Slashed Item"));
    layout->addWidget(ChkRecompute);
    cmdSlashing = kit::button(this, QStringLiteral("cmdSlashing"), QStringLiteral("SLASHING"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    kit::commandRow(layout, {cmdSlashing, cmdExit});
    kit::entryOrder({optOrdinary, optIntensive, optCatastrophic, optD, cmbType, ChkRecompute, cmdSlashing, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(6500), twips::toPixels(4500)));

    connect(cmdSlashing, &QPushButton::clicked, this, &frmSlashingInfo::cmdSlashing_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSlashingInfo::unload);
}

// LoadInfo must run before the member type is looked up, since it sets workKey_. The combo box is
// emptied before filling, so a second opening does not double its entries.
void frmSlashingInfo::loadScreen() {
    ChkRecompute->setChecked(false);
    try {
        LoadInfo();
        cmbType->clear();
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        // The library's list counts from 1 and the combo box from 0, so type i lands at index i -
        // 1.
        for (int i = 1; i <= types.Count(); ++i) cmbType->addItem(types.Item(i).TypeName);
        // With five types, position 3 selects index 2, while 0 or 7 falls back to index 0. With no
        // types at all the index is -1, which means no selection.
        const int position = mdlMembers::GetPatientMemberType(workKey_);
        // a member type beyond the list chooses the first entry
        cmbType->setCurrentIndex(position >= 1 && position <= cmbType->count() ? position - 1
                                                                               : (cmbType->count() ? 0 : -1));
        LoadCaseType();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Clears the labels and workKey_ before looking anything up, so a claim that cannot be opened
// leaves them empty instead of showing the previous patient. The form of the key decides whether
// an admission or an out-patient visit is opened.
void frmSlashingInfo::LoadInfo() {
    for (QLabel* l : lblPatInfo) l->clear();
    workKey_.clear();
    const QString key = IdNum.trimmed();
    // Shared by both branches, as an admission and a visit can each be passed as a PatientRecord.
    auto name = [this](const comp::PatientRecord& r) {
        lblPatInfo[0]->setText(QLatin1Char(' ') +
                               personname::display(r.Patient.LastName, r.Patient.FirstName, r.Patient.MiddleName));
    };
    if (claimkey::isInPatient(key)) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        if (!adm.OpenAdmission(key)) return;
        name(adm);
        lblPatInfo[4]->setText(QLatin1Char(' ') + adm.Account.Number);
        if (adm.AdmissionDate.isValid())
            lblPatInfo[1]->setText(QLatin1Char(' ') + dates::text(adm.AdmissionDate.date()));
        // The trimmed number is kept apart from the label text, which has a leading space added
        // for display.
        workKey_ = adm.IDNumber.trimmed();
        lblPatInfo[3]->setText(QLatin1Char(' ') + adm.IDNumber);
        // The discharge date arrives as text and is empty when there is none; the label then stays
        // blank. Otherwise it is parsed and written again in the screen's date format.
        const QString discharge = mdlMembers::GetDischargeDate(key);
        if (!discharge.isEmpty())
            lblPatInfo[2]->setText(QLatin1Char(' ') + dates::text(dates::parse(discharge).date()));
        return;
    }
    // An out-patient visit shows the account's company where an admission shows the account
    // number, and its one date serves as both admission and discharge date.
    comp::OutPatientVisit& visit = PatientLibrary().clsOutPatient();
    if (!visit.OpenOutPatient(key)) return;
    name(visit);
    lblPatInfo[4]->setText(visit.Account.Company);
    lblPatInfo[1]->setText(dates::text(visit.AdmissionDate.date()));
    workKey_ = visit.IDNumber.trimmed();
    lblPatInfo[3]->setText(visit.IDNumber);
    lblPatInfo[2]->setText(lblPatInfo[1]->text());
}

// Turns the recorded case type into an option letter. A claim with no record passes an empty text,
// and whatever does not come back as B, C or D selects option A.
void frmSlashingInfo::LoadCaseType() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetPatientCaseType"), {IdNum});
    const QString option = sl::caseOption(rs.isEmpty() ? QString() : rs.text(QStringLiteral("CaseType")));
    QRadioButton* chosen = option == QLatin1String("B")   ? optIntensive
                           : option == QLatin1String("C") ? optCatastrophic
                           : option == QLatin1String("D") ? optD
                                                          : optOrdinary;
    kit::setOption(chosen, true);
}

// The way back from LoadCaseType: the checked button gives a letter, which sl::caseCode turns into
// the code to record. With none of B, C or D checked the letter is A.
QString frmSlashingInfo::caseCode() const {
    const QString option = optIntensive->isChecked()      ? QStringLiteral("B")
                           : optCatastrophic->isChecked() ? QStringLiteral("C")
                           : optD->isChecked()            ? QStringLiteral("D")
                                                          : QStringLiteral("A");
    return sl::caseCode(option);
}

void frmSlashingInfo::cmdSlashing_Click() {
    // an admission or visit that could not be opened leaves the "Adm. #" empty: the case type is still
    // recorded under the claim key, and the clearing and the slashing screen take the empty number
    const QString code = caseCode();
    try {
        // The case type is recorded under IdNum, while workKey_ names the work rows to clear when
        // the box is checked.
        sl::recordCaseType(db::shared(), IdNum, code, ChkRecompute->isChecked(), workKey_);
    } catch (const std::exception& e) {
        ui::showError(e);
        // The slashing screen is not opened unless the case type was recorded.
        return;
    }
    // The member type is passed as a position counted from 1 with a space in front: index 2
    // becomes " 3", and no selection becomes " 0". Refreshed repeats the check box, so that
    // frmSlashingNew reads the new list of items instead of its usual one.
    ui::screens().open(
        QStringLiteral("frmSlashingNew"),
        {{QStringLiteral("IdNum"), workKey_},
         {QStringLiteral("CaseType"), code},
         {QStringLiteral("MedType"), QLatin1Char(' ') + QString::number(cmbType->currentIndex() + 1)},
         {QStringLiteral("PatientType"),
          claimkey::isInPatient(IdNum.trimmed()) ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT")},
         {QStringLiteral("Department"), sl::kPharmacy},
         {QStringLiteral("Refreshed"), ChkRecompute->isChecked()}});
}
