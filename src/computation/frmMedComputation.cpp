// frmMedComputation: the first schedule's options of the in-patient computation screen, its save, its
// prints, slashing and side commands, and its previous-confinement notices.
#include "frmMedComputation.h"

#include "Busy.h"
#include "Components.h"
#include "ComputationPrints.h"
#include "ComputationScreenParts.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using computation::screen::employee;

frmMedComputation::frmMedComputation(QWidget* parent)
    : frmMedComputationNew(computation::FormOptions::firstScheduleInPatient(), parent) {
    setObjectName(QStringLiteral("frmMedComputation"));
    chkRecompute->setText(QStringLiteral("&Refresh Slashed Item"));
    // the dated schedule's cataract, manual allocation and recompute commands are not this schedule's
    if (auto* packages = findChild<QGroupBox*>(QStringLiteral("fraCompute3"))) packages->setVisible(false);
    cmdRecompute->setVisible(false);
    // the previous-confinement notices, between the patient and the options
    const auto notice = [this](const QString& name, const QString& text) {
        auto* w = new QWidget(this);
        w->setObjectName(name);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(ui::kit::label(w, text), 1);
        w->setVisible(false);
        return w;
    };
    Picture1 = notice(QStringLiteral("Picture1"), QStringLiteral("This patient has previous confinement w/in 90 days"));
    Picture2 =
        notice(QStringLiteral("Picture2"), QStringLiteral("This patient has previous confinement in other hospital"));
    cmdlist = ui::kit::button(Picture2, QStringLiteral("cmdlist"), QStringLiteral("List"));
    Picture2->layout()->addWidget(cmdlist);
    if (auto* column = qobject_cast<QBoxLayout*>(layout())) {
        column->insertWidget(1, Picture2);
        column->insertWidget(1, Picture1);
    }
    bindSlashingControls(geCompute, chkRecompute, cmdSave, cmdDistribute, cmdPrint34);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCharges, &QPushButton::clicked, this, [this] { cmdCharges_Click(); });
    connect(cmdMedItems, &QPushButton::clicked, this, [this] { cmdMedItems_Click(); });
    connect(cmdPrint34, &QPushButton::clicked, this, [this] { cmdPrint34_Click(); });
    connect(cmdTentative, &QPushButton::clicked, this, [this] { cmdTentative_Click(); });
    connect(cmdDistribute, &QPushButton::clicked, this, [this] { cmdDistribute_Click(); });
    connect(cmdSlashing, &QPushButton::clicked, this, [this] { cmdSlashing_Click(); });
    connect(cmdDx, &QPushButton::clicked, this, [this] { openByKey(QStringLiteral("frmDiagnosis")); });
    connect(cmdOP, &QPushButton::clicked, this, [this] { openByKey(QStringLiteral("frmProcedures")); });
    connect(cmdlist, &QPushButton::clicked, this, [this] { openByKey(QStringLiteral("frmListOtherHospital")); });
}

void frmMedComputation::loadScreen() {
    frmMedComputationNew::loadScreen();
    cmdRecompute->setVisible(false);
    // the change stamp of the computation as opened: a save checks that nobody saved it meanwhile
    form_.takeStamp(
        computation::ComputationForm::readSavedRow(idNum_.trimmed(), objectName() + QStringLiteral(".load")));
    if (isVisible()) layOutConfinementNotices();
}

// ---- the save

std::optional<QString> frmMedComputation::unreadableAmount() const {
    const auto readable = [](const QString& text) {
        bool ok = true;
        if (!text.trimmed().isEmpty()) fmt::amount(text, &ok);
        return ok;
    };
    static const char* const columns[] = {"", "Actual HB", "Medicare", "Patient"};
    for (int r = 1; r < form_.options().grid.totalRow(); ++r)
        for (int c = 1; c <= 3; ++c)
            if (!readable(geCompute->CellText(r, c)))
                return geCompute->CellText(r, 0) + QStringLiteral(", ") + QLatin1String(columns[c]);
    for (int r = 1; r < geDoctor->RowCount(); ++r) {
        if (geDoctor->CellText(r, 0).isEmpty()) continue;
        for (int c : {2, 3})
            if (!readable(geDoctor->CellText(r, c)))
                return QStringLiteral("doctor ") + geDoctor->CellText(r, 0) +
                       (c == 2 ? QStringLiteral(", Actual") : QStringLiteral(", Medicare"));
    }
    return std::nullopt;
}

std::array<computation::CategoryAmounts, 4> frmMedComputation::gridAmounts() const {
    std::array<computation::CategoryAmounts, 4> out;
    const computation::Policy& grid = form_.options().grid;
    for (int kind = 0; kind <= 3; ++kind) {
        const int row = grid.rowOf(kind);
        const auto cell = [&](int col) {
            return row < 0 ? Money() : computation::cellAmount(geCompute->CellText(row, col));
        };
        out[size_t(kind)] = {cell(1), cell(2), cell(3)};
    }
    return out;
}

void frmMedComputation::bindValues() {
    computation::ComputationValues& v = form_.values;
    form_.setClients(computation::ClientRules::current());
    v.key = idNum_.trimmed();
    v.hospitalNumber = hospNum_;
    // only the grid's own columns: Actual HB, Medicare and Patient of each category
    v.categories = gridAmounts();
    v.philHealthTotal = Money();
    for (const computation::CategoryAmounts& a : v.categories) v.philHealthTotal += a.philHealth;
    v.hospitalClaim = optPTB[1]->isChecked();
    v.late = chkLate->checkState() != Qt::Unchecked;
    v.package = chkPackage->checkState() == Qt::Checked;
    v.maximize = chkMaximize->checkState() != Qt::Unchecked;
    v.cataract = false;
    v.caseType = GetCase();
    v.memberType = cmbType->currentIndex() + 1;
    v.relativeValue = fmt::leadingNumber(lblRUV->text());
    v.rvs = lblRVS->text().trimmed();
    v.refreshSlashed = recomputeTicked_;
    v.doctors.clear();
    for (int r = 1; r < geDoctor->RowCount(); ++r) {
        const auto cell = [&](int col) { return geDoctor->CellText(r, col); };
        if (cell(0).isEmpty()) continue;
        v.doctors.push_back(
            {cell(0), computation::cellAmount(cell(2)), computation::cellAmount(cell(3)), Money(), Money(), cell(4)});
    }
}

frmMedComputation::SaveResult frmMedComputation::save() {
    // an amount that does not read stops the save before anything is written
    if (const std::optional<QString> cell = unreadableAmount()) {
        ui::msg(QStringLiteral("The amount in ") + *cell + QStringLiteral(" is not a number. Nothing was saved."),
                ui::Icon::Exclamation);
        return SaveResult::Failed;
    }
    bindValues();
    if (const std::optional<computation::Failure> refused = form_.checks()) {
        ui::msg(refused->message, refused->icon, refused->title);
        return SaveResult::Refused;
    }
    ui::setStatus(QStringLiteral("Saving Medicare Computations..."));
    try {
        // the computation log, every row and the doctors' lines: all of them or none
        db::Transaction t(db::shared(), objectName() + QStringLiteral(".cmdSave"), db::Transaction::Allocation);
        const int written = form_.save(t);
        t.commit();
        form_.values.stamp = written;  // Distribute and the prints leave the screen open to save again
    } catch (const std::exception& e) {
        ui::setStatus(QString());
        ui::showError(e);
        return SaveResult::Failed;
    }
    ui::setStatus(QString());
    savedEntry_ = true;
    exitWithoutAsking_ = true;
    if (closeAfterSave_) close();
    closeAfterSave_ = true;
    return SaveResult::Saved;
}

// ---- prints and side commands

void frmMedComputation::openByKey(const QString& screen) {
    ui::screens().open(screen, {{QStringLiteral("IdNum"), idNum_}});
    activate();
}

void frmMedComputation::cmdCharges_Click() {
    const ui::Busy busy;
    computation::prints::printCharges(idNum_, QStringLiteral("Medic_ChargesPatient"));
    activate();
}

void frmMedComputation::cmdMedItems_Click() {
    computation::prints::printMedicareItems(idNum_, lblPatInfo[0]->text());
    activate();
}

void frmMedComputation::cmdPrint34_Click() {
    closeAfterSave_ = false;
    // a refused save prints what the claim holds; a failed one prints nothing
    if (save() == SaveResult::Failed) return;
    form_.values.key = idNum_.trimmed();
    const bool distributeSlashing = g().isAllowDistributeSlashing;
    const int report = computation::first::partsReport(distributeSlashing, distributeSlashing && form_.isDistributed(),
                                                       chkPackage->isChecked(), false);
    computation::prints::showPartsThreeAndFour(objectName(), report, idNum_, shownKey(), lblPatInfo[0]->text(), false);
    activate();
}

void frmMedComputation::cmdTentative_Click() {
    closeAfterSave_ = false;  // the next Save keeps the screen open
    const comp::Admission& adm = PatientLibrary().clsAdmission();
    computation::prints::dumpActual({adm.IDNumber, adm.HospitalNumber, gridAmounts(), GetCase(), lblRVS->text(),
                                     lblRUV->text(), cmbType->currentIndex() + 1,
                                     chkMaximize->checkState() != Qt::Unchecked, idNum_, objectName()});
    computation::prints::showPartsThreeAndFour(objectName(), 44, idNum_, shownKey(), lblPatInfo[0]->text(), false);
    activate();
}

void frmMedComputation::cmdDistribute_Click() {
    closeAfterSave_ = false;
    if (save() == SaveResult::Failed) return;
    ui::screens().open(QStringLiteral("frmPHICAmountNew"), {{QStringLiteral("IdNum"), idNum_}});
    activate();
}

// ---- slashing

void frmMedComputation::cmdSlashing_Click() {
    const QString form = g().SlashingForm;
    cmdPrint34->setEnabled(true);
    if (form != QLatin1String("2")) cmdSave->setEnabled(true);
    cmdDistribute->setEnabled(true);
    const QString key = shownKey();
    QVariantMap properties{{QStringLiteral("IdNum"), key}, {QStringLiteral("CaseType"), GetCase()}};
    const QString screen = computation::prints::prepareSlashing(form, key, chkRecompute->isChecked(), false, properties,
                                                                objectName() + QStringLiteral(".cmdSlashing"));
    // the first member type is chosen (and its click handling run) for the screens other than "2"
    if (form != QLatin1String("2") && cmbType->currentIndex() < 0 && cmbType->count() > 0) {
        cmbType->setCurrentIndex(0);
        AskComputeUnderCaseType(false);  // the member-type list's own handling
    }
    properties.insert(QStringLiteral("MedType"), QString::number(cmbType->currentIndex() + 1));
    properties.insert(QStringLiteral("PatientType"), form_.options().dialogPatientType);
    properties.insert(QStringLiteral("NewCircularPatient"), false);
    properties.insert(QStringLiteral("Receiver"), QVariant::fromValue<QObject*>(this));
    ui::screens().open(screen, properties);
    // a slashing screen left in viewing mode changes nothing (frmSlashingNew always hands back)
    if (form == QLatin1String("2") || !ui::screens().property(screen, "ViewingOnly").toBool()) {
        for (int r = 1; r <= 4; ++r)
            geCompute->setCellText(r, 4, modLookup::GetTempActualTotal(idNum_, QString::number(r)));
        LoadTypeFixedAmount();
        RecomputeGrid();
    }
    activate();
}

// ---- the previous-confinement notices

bool frmMedComputation::CheckOtherConfinement() {
    const QDate admitted = dates::parseDate(lblPatInfo[1]->text().trimmed());
    if (!admitted.isValid()) return false;
    const QDate from(admitted.year(), 1, 1);
    const db::Recordset rs = db::shared().query(
        QStringLiteral(
            "SELECT COUNT(HospNum) AS AdmList FROM Patient_Data.tbPatient WHERE HospNum = ? AND AdmDate >= ? "
            "AND AdmDate < ?"),
        {hospNum_, from.startOfDay(), from.addYears(1).startOfDay()},
        objectName() + QStringLiteral(".CheckOtherConfinement"));
    return !rs.isEmpty() && rs.integer(QStringLiteral("AdmList")) > 1;
}

int frmMedComputation::GetDaysDiffer() {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetConfinedDaysDiffer"),
                                               {hospNum_, PatientLibrary().clsAdmission().IDNumber});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("DaysDiffer"));
}

void frmMedComputation::layOutConfinementNotices() {
    if (idNum_.isEmpty()) return;
    const computation::first::ConfinementNotices shown = computation::first::confinementNotices(
        CheckOtherConfinement(), mdlMembers::HasConfinementInOtherHospital(idNum_), [this] { return GetDaysDiffer(); });
    Picture1->setVisible(shown.within90Days);
    Picture2->setVisible(shown.otherHospital);
}

void frmMedComputation::resizeEvent(QResizeEvent* e) {
    frmMedComputationNew::resizeEvent(e);
    if (isVisible()) layOutConfinementNotices();
}

void frmMedComputation::showEvent(QShowEvent* e) {
    frmMedComputationNew::showEvent(e);
    layOutConfinementNotices();
}
