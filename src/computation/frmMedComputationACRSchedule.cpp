// The older schedule's controls on the case-rate computation screen: the case-type question that
// keeps or reloads a saved computation, the dated rate schedule's ceilings of drugs and of
// X-ray/laboratory/others, the operating-room amount of the operation size, the days' arrows and
// the claim's case letter.
#include "frmMedComputationACR.h"

#include "ComputationScreenParts.h"
#include "DatedRateCore.h"

#include "ChargesData.h"
#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "Recordset.h"
#include "clsNewRates.h"
#include "mdlMembers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString amountText(double value) { return fmt::number(value, QStringLiteral("#########0.00")); }

}  // namespace

void frmMedComputationACR::AskComputeUnderCaseType() {
    struct Option {
        QRadioButton* button;
        const char* code;
        const char* name;
    };
    const Option options[] = {{optOrdinary, "O", "Ordinary Case"},
                              {optIntensive, "I", "Intensive Case"},
                              {optCatastrophic, "C", "Catastrophic Case"},
                              {optD, "D", "Super Catastrophic Case"}};
    QString code, name;
    for (const Option& o : options)
        if (o.button->isChecked()) {
            code = QLatin1String(o.code);
            name = QLatin1String(o.name);
            break;
        }
    geCompute->setCurrentColumn(1);
    bool patientFromScreen = true;
    if (savedComputationLoaded()) {
        // the saved case type shows the saved amounts; another one asks at every run, the opening's own
        // runs included, but for the admission's run right after the saved amounts were shown, the
        // visit's first run of the opening, and an admission whose first case rate is saved
        const auto showSaved = [this, &patientFromScreen] {
            LoadTempActualAmount();
            patientFromScreen = false;
        };
        bool& silently = mOutPatient ? mLoadSavedSilently : mActualsReloaded;
        if (code == mMemberCaseType) {
            showSaved();
        } else if (silently) {
            showSaved();
            silently = false;
        } else if ((mOutPatient || !hasFirstCaseRate()) &&
                   !ui::yesNo(QStringLiteral("Do you want to compute under ") + name, QStringLiteral("REMARKS"),
                              ui::Icon::None)) {
            showSaved();
        }
        mCaseTypeActive = mCaseTypeAsked = true;
    } else if (optCataract[0]->isChecked() && !mOutPatient) {
        cmdSlashing->setEnabled(false);
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
    }
    if (patientFromScreen)
        for (int r = 1; r < totalRow(); ++r)
            geCompute->setCellText(r, 3,
                                   fmt::plain(fmt::leadingMoney(geCompute->CellText(r, 1)) -
                                              fmt::leadingMoney(geCompute->CellText(r, 2))));
    geCompute->TotalColumn(1, totalRow(), 1);
    if (mOutPatient) return;  // the visit's TOTAL row stays until the next recompute
    recalculate();
    if (form_.clients().roomAndBoardAllocation) {  // room and board: the in-patient grid only
        fraCompute7->setVisible(true);
        const Money roomAndBoard = database::charges::dailyBillRoomAndBoard(
            db::shared(), idNum_.trimmed(), objectName() + QStringLiteral(".AskComputeUnderCaseType"));
        geCompute->setCellText(1, 1, amountText(roomAndBoard.toDouble()));
    }
}

void frmMedComputationACR::caseTypeOption_Click() {
    AskComputeUnderCaseType();
    if (!cmdSlashing->isEnabled()) cmdSlashing->setEnabled(true);
}

bool frmMedComputationACR::loadScheduleRates(double& drugs, double& others) {
    QString code = QStringLiteral("O");
    if (optOrdinary->isChecked())
        code = QStringLiteral("O");
    else if (optIntensive->isChecked())
        code = QStringLiteral("I");
    else if (optCatastrophic->isChecked())
        code = QStringLiteral("C");
    else if (optD->isChecked())
        code = QStringLiteral("D");
    QString applied = mdlMembers::GetRatesAppliedDate(lblPatInfo[1]->text().trimmed());
    QString memberType = QString::number(mdlMembers::GetPatientMemberType(K()));
    clsNewRates& rates = clsNewRates::shared();
    if (!rates.LoadNewRates(code, memberType, applied)) return false;
    if (GetCase().isEmpty()) return false;
    drugs = rates.DrugRates().toDouble();
    others = rates.OtherRates().toDouble();
    return true;
}

// The schedule caps drugs and X-ray/laboratory/others wherever the computation's grid has their
// rows (the dated schedule's rules of the computation core); O.R. is never capped.
void frmMedComputationACR::LoadTypeFixedAmount() {
    double rates[2];
    if (!loadScheduleRates(rates[0], rates[1])) return;
    computation::screen::GridCells cells(geCompute);
    computation::dated::capToRates(cells, policy(), Money::fromDouble(rates[0]), Money::fromDouble(rates[1]));
}

void frmMedComputationACR::LoadMedAmount() {
    double rates[2];
    if (!loadScheduleRates(rates[0], rates[1])) return;
    computation::screen::GridCells cells(geCompute);
    computation::dated::recapToRates(cells, policy(), Money::fromDouble(rates[0]), Money::fromDouble(rates[1]));
}

QString frmMedComputationACR::CaseType(const QString& key) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medic_GetCaseType"), {key});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("CaseType"));
}

QWidget* frmMedComputationACR::daysWithArrows(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(txtDays);
    UpDown = new QWidget(box);
    UpDown->setObjectName(QStringLiteral("UpDown"));
    auto* arrows = new QVBoxLayout(UpDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    const auto arrow = [this, arrows](Qt::ArrowType type, const QString& name, int step) {
        auto* b = new QToolButton(UpDown);
        b->setObjectName(name);
        b->setArrowType(type);
        arrows->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, step] {
            const int days = int(fmt::leadingNumber(txtDays->text()));
            if (step < 0 && days < 2) return;
            txtDays->setText(QString::number(days + step));
            caseTypeCheck();  // the days' change handling
        });
    };
    arrow(Qt::UpArrow, QStringLiteral("UpDownUp"), 1);
    arrow(Qt::DownArrow, QStringLiteral("UpDownDown"), -1);
    row->addWidget(UpDown);
    row->addWidget(ui::kit::label(box, QStringLiteral("days"), QStringLiteral("lblDays")));
    return box;
}

void frmMedComputationACR::operationSize_Click(QRadioButton* option) {
    const QString sizes[] = {QStringLiteral("optMinor"), QStringLiteral("optMedium"), QStringLiteral("optMajor")};
    for (int size = 1; size <= 3; ++size)
        if (option->objectName() == sizes[size - 1] && option->isChecked() &&
            fmt::leadingMoney(geCompute->CellText(4, 1)) > Money())
            geCompute->setCellText(
                4, 2, amountText(computation::dated::operationSizeAmount(QString::number(size))->toDouble()));
    recalculate();
}
