// The doctors' professional-fee grid of the computation screen: doctors added by code or search,
// the covered fee split over the two case rates, accreditation reminders, the fee ceiling of two
// clients, the specialization panel, new rows and the nurse's note of the fees.
#include "frmMedComputationACR.h"

#include "DoctorGrid.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "mdlMembers.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Amount texts of the grid and its total.
QString feeText(Money value) { return fmt::number(value, QStringLiteral("#######0.00")); }
const QString kOverCaseRate = QStringLiteral("You entered an amount that is greater than the Case rate's amount!");
}  // namespace

// Creates the controls around the doctors' grid and connects the grid's events. Enter, a click and
// leaving a cell have their own handlers; the other keys only refresh the total.
void frmMedComputationACR::buildDoctorControls(QGridLayout* frame) {
    cmdAdd = ui::kit::button(Frame3, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdMD = ui::kit::button(Frame3, QStringLiteral("cmdMD"), QStringLiteral("&MD"));
    txtPFpackage = ui::kit::textBox(Frame3, QStringLiteral("txtPFpackage"));
    txtPFpackage->setText(QStringLiteral("0"));
    // Stays hidden; the fee ceiling checks write the total they compared into it.
    txtPFpackage->setVisible(false);
    auto* spec = new QHBoxLayout;
    fraDocSpec = ui::kit::frame(Frame3, QStringLiteral("fraDocSpec"), QString(), spec);
    lblDocSpec = ui::kit::label(fraDocSpec, QString(), QStringLiteral("lblDocSpec"));
    spec->addWidget(lblDocSpec);
    fraDocSpec->setVisible(false);
    frame->addWidget(cmdAdd, 3, 0);
    frame->addWidget(cmdMD, 3, 1);
    // the visit's frame has no "&MD"
    cmdMD->setVisible(!mOutPatient);
    frame->addWidget(fraDocSpec, 3, 2, 1, 4);
    // doctors() builds a small DoctorGrid around the same three widgets at each call, so nothing
    // has to be kept between calls.
    connect(cmdAdd, &QPushButton::clicked, this, [this] { doctors().addRow(); });
    connect(cmdMD, &QPushButton::clicked, this, &frmMedComputationACR::cmdMD_Click);
    // Key 13 is Enter, the one key that looks up the doctor and works out the row again.
    connect(geDoctor, &GridEntry::CellKeyPress, this, [this](int& key) {
        if (key == 13)
            geDoctor_Enter();
        else
            txtTotalActualPF->setText(feeText(TotalDoctorsPF()));
    });
    connect(geDoctor, &GridEntry::CellLeave, this, [this](int) { geDoctor_CellLeave(); });
    connect(geDoctor, &GridEntry::CellButtonClick, this, &frmMedComputationACR::geDoctor_ButtonClick);
    connect(geDoctor, &GridEntry::CellClick, this, &frmMedComputationACR::geDoctor_Click);
    connect(geDoctor, &GridEntry::CellChanged, this, [this] { txtTotalActualPF->setText(feeText(TotalDoctorsPF())); });
    connect(geDoctor, &GridEntry::LostFocus, this, [this] { fraDocSpec->setVisible(false); });
}

// Lays out the columns the handlers address by number: code, name, Actual, PhilHealth, the two
// case parts, Spec, and a last one of no width. Moving a column means changing those numbers
// throughout the doctors' code.
void frmMedComputationACR::InitGridDoctor() {
    geDoctor->setColumnCount(8);
    geDoctor->setFixedColumnCount(0);  // the code column takes typing
    geDoctor->setRowCount(2);
    geDoctor->setHeaderFormat(
        QStringLiteral("<Code |<Doctor's Name |>Actual |>PhilHealth |>1st Case |> 2nd Case |> Spec |"));
    geDoctor->SetColumnMaxLength(0, 15);
    geDoctor->SetColumnMaxLength(2, 8);
    geDoctor->SetColumnMaxLength(3, 8);
    // The widths derive from a seventh of the grid less 50: a width of 7000 gives a unit of 950,
    // so the code gets 600 and the name 1900.
    const int unit = int(roundHalfAway(geDoctor->Width() / 7.0, 0)) - 50;
    geDoctor->setColumnWidth(2, unit);
    geDoctor->setColumnWidth(0, unit - 350);
    geDoctor->setColumnWidth(1, 2 * unit);
    for (int c = 3; c <= 5; ++c) geDoctor->setColumnWidth(c, unit);
    geDoctor->setColumnWidth(6, 500);
    geDoctor->setColumnWidth(7, 0);
    geDoctor->SetColumnKind(0, GridEntry::TextKind);
    for (int c = 2; c <= 5; ++c) geDoctor->SetColumnKind(c, GridEntry::AmountKind);
    geDoctor->LockColumn(1, true);
    // The Actual column takes typing only when the user setting allows changing doctors' fees.
    geDoctor->LockColumn(2, !g().isAllowUpdateDoctorPF);
    // Column 3 is not typed because coveredFee derives it from columns 4 and 5, and Spec is filled
    // through the right-click menu.
    for (int c : {3, 6, 7}) geDoctor->LockColumn(c, true);
    geDoctor->SetColumnButton(0, 1);
}

// Adds up column 3, the PhilHealth fees, not the Actual column, although the box that shows the
// result is called txtTotalActualPF. Row 0 is the heading.
Money frmMedComputationACR::TotalDoctorsPF() const {
    Money total;
    for (int r = 1; r < geDoctor->RowCount(); ++r) total += fmt::leadingMoney(geDoctor->CellText(r, 3));
    return total;
}

Money frmMedComputationACR::caseRatesFee() const {
    return Money::fromDouble(roundHalfEven(fmt::amountElseLeading(lblPF->text()), 0));
}

// Replaces the row's PhilHealth fee with the sum of its two case parts: 1500 and 500 give 2000.00.
// Whatever stood in column 3 before is lost, so the totals must be taken after this call.
void frmMedComputationACR::coveredFee(int row) {
    geDoctor->setCellText(
        row, 3, feeText(fmt::leadingMoney(geDoctor->CellText(row, 4)) + fmt::leadingMoney(geDoctor->CellText(row, 5))));
}

computation::screen::DoctorGrid frmMedComputationACR::doctors() const { return {geDoctor, fraDocSpec, lblDocSpec}; }

// Looks up the accreditation's expiry date by the row's doctor code and warns when it has passed
// or is near. The date stays in mDoctorExpireDate.
void frmMedComputationACR::accreditationReminder(int row) {
    mDoctorExpireDate = mdlMembers::GetDoctorPHICExpireDate(geDoctor->CellText(row, 0));
    // The bare date mask and an empty text both mean that there is no date, and no reminder is
    // shown.
    if (mDoctorExpireDate != QLatin1String("  /  /    ") && !mDoctorExpireDate.isEmpty()) {
        const QDate expires = dates::parseDate(mDoctorExpireDate);
        // A text that is no valid date counts as 0 days left, so it is never reported as expired
        // but can still bring up the second reminder.
        const qint64 days = expires.isValid() ? QDate::currentDate().daysTo(expires) : 0;
        const QString doctor =
            QStringLiteral("PhilHealth Acrreditation License for Dr. ") + geDoctor->CellText(row, 1).trimmed();
        // The day of expiry itself gives 0 and is not yet expired; the day after gives -1 and is.
        // With a prompt setting of 30 the second reminder starts at 29 days left.
        if (days < 0) {
            ui::msg(doctor + QStringLiteral(" was already expired : ") + mDoctorExpireDate, ui::Icon::Exclamation,
                    QStringLiteral("REMINDERS!!"));
            if (!mOutPatient)
                geDoctor->setCellText(row, 3, QStringLiteral("0.00"));  // the visit's reminder changes no cell
        } else if (days < fmt::leadingNumber(mdlMembers::GetDaysToPromptPFExpiry())) {
            // each screen words its reminder its own way
            const QString willExpire =
                mOutPatient ? QStringLiteral(" will be expired on : ") : QStringLiteral(" will expired on : ");
            ui::msg(doctor + willExpire + mDoctorExpireDate, ui::Icon::Exclamation, QStringLiteral("REMINDERS!!"));
        }
    }
}

// Handles Enter on an admission: doctor by code, empty Actual fee, reminder, ceiling, then covered
// fee and total. A visit goes to visitDoctorEnter and does none of this.
void frmMedComputationACR::geDoctor_Enter() {
    const int row = geDoctor->CurrentRow();
    if (mOutPatient) {
        visitDoctorEnter(row);
        return;
    }
    // the code column: a doctor by code, else through the search
    if (doctors().enterCode(row, idNum_)) geDoctor->setCellText(row, 5, geDoctor->CellText(row, 2));
    // an empty actual fee
    if (geDoctor->CellText(row, 2).isEmpty() && g().isAllowUpdateDoctorPF) {
        // An Actual fee left empty starts out as the PhilHealth fee; a typed one, even 0.00, is
        // not replaced.
        geDoctor->setCellText(row, 2, geDoctor->CellText(row, 3));
        if (form_.clients().doctorFeeOnTop) {
            geDoctor->setCellText(row, 5, geDoctor->CellText(row, 2));
            geDoctor->setCellText(
                row, 2,
                feeText(fmt::leadingMoney(geDoctor->CellText(row, 3)) + fmt::leadingMoney(geDoctor->CellText(row, 5))));
        }
    }
    // accreditation reminders
    accreditationReminder(row);
    const Money fee = caseRatesFee();
    geDoctor->setEnabled(true);
    // the fee ceiling of two clients
    if (form_.clients().doctorFeeCeiling) {
        const Money total = TotalDoctorsPF();
        txtPFpackage->setText(feeText(total));
        cmdSave->setEnabled(!mdlMembers::HasFirstCaseRate(K()));
        // A total equal to the fee passes. Above it the method ends here, before coveredFee, so
        // the row's PhilHealth fee is not rebuilt from its case parts.
        if (total > fee) {
            ui::msg(kOverCaseRate, ui::Icon::None);
            return;
        }
    }
    // the covered fee and the total
    coveredFee(row);
    // Comes after coveredFee because the total is summed from the column that call writes.
    txtTotalActualPF->setText(feeText(TotalDoctorsPF()));
}

// Enter in the visit's doctors' grid: the code column looks the doctor up (and, for two clients,
// holds the total against the case rates' fee without undoing anything), then the reminder, the
// row's covered fee as its case parts and the total, in that order.
void frmMedComputationACR::visitDoctorEnter(int row) {
    // Only Enter in the code column looks up a doctor and checks the ceiling; in the other columns
    // the reminder, the covered fee and the total still run.
    if (geDoctor->CurrentColumn() == 0) {
        doctors().enterCode(row, idNum_);
        if (form_.clients().doctorFeeCeiling) {
            const Money total = TotalDoctorsPF();
            txtPFpackage->setText(feeText(total));
            if (total > caseRatesFee()) ui::msg(kOverCaseRate, ui::Icon::None);
            cmdSave->setEnabled(!mdlMembers::HasFirstCaseRate(K()));
        }
    }
    accreditationReminder(row);
    coveredFee(row);
    txtTotalActualPF->setText(feeText(TotalDoctorsPF()));
}

// Works the row out again when the code column is left with a text in it. Leaving another cell, or
// an empty code, only refreshes the total.
void frmMedComputationACR::geDoctor_CellLeave() {
    const int row = geDoctor->CurrentRow();
    if (geDoctor->CurrentColumn() == 0 && !geDoctor->CurrentText().isEmpty()) {
        // This check has its own client setting, apart from the one used on Enter, and applies to
        // admissions only.
        if (form_.clients().doctorFeeCeilingOnLeave && !mOutPatient) {
            const Money fee = caseRatesFee();
            const Money total = TotalDoctorsPF();
            txtPFpackage->setText(feeText(total));
            // With a fee of 2000, a total of 2000.00 passes while 2000.50 brings the message and
            // turns Save off. Save comes back at a later leave of a filled code cell with the
            // total within the fee.
            if (total > fee) {
                ui::msg(kOverCaseRate, ui::Icon::None);
                cmdSave->setEnabled(false);
                return;
            }
            cmdSave->setEnabled(true);
        }
        coveredFee(row);
    }
    txtTotalActualPF->setText(feeText(TotalDoctorsPF()));
}

void frmMedComputationACR::geDoctor_ButtonClick() {
    const int row = geDoctor->CurrentRow();
    // When lookUp reports false the lock on the Actual column is left as it is.
    if (!doctors().lookUp(row, idNum_)) return;
    // Compares the text itself, so only a cell reading exactly 0.00 counts, not an empty one or a
    // plain 0. The lock belongs to the whole column, not to this row.
    if (g().isAllowUpdateDoctorPF && geDoctor->CellText(row, 2) == QLatin1String("0.00"))
        geDoctor->LockColumn(2, false);
}

// Shows the specialization panel for the clicked row, which stays up until the grid loses the
// focus, and brings the row's covered fee and the total up to date.
void frmMedComputationACR::geDoctor_Click() {
    const int row = geDoctor->CurrentRow();
    doctors().showSpecialization(row);
    coveredFee(row);
    txtTotalActualPF->setText(feeText(TotalDoctorsPF()));
}

void frmMedComputationACR::cmdMD_Click() {
    ui::screens().open(QStringLiteral("frmDoctorsFee"), {{QStringLiteral("IdNum"), idNum_}});
    activate();
}
