// What the two payment entry screens build and show alike.
#include "PaymentBoxes.h"

#include "Components.h"
#include "CurrentUser.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "PaymentsOptions.h"
#include "ScreenHost.h"
#include "modLookup.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace payments::boxes {

namespace kit = ui::kit;

// The returned object and the caller's five pointers refer to the same widgets. The object names
// must stay equal to those in entryLimits, which lists the boxes by name.
SplitBoxes splitBoxes(QWidget* parent, QLineEdit*& roomBoard, QLineEdit*& drugs, QLineEdit*& others,
                      QLineEdit*& operatingRoom, QLineEdit*& tax) {
    roomBoard = kit::textBox(parent, QStringLiteral("txtRoomBoard"), 10);
    drugs = kit::textBox(parent, QStringLiteral("txtDrugs"), 10);
    others = kit::textBox(parent, QStringLiteral("txtOthers"), 10);
    operatingRoom = kit::textBox(parent, QStringLiteral("txtORAmt"), 10);
    tax = kit::textBox(parent, QStringLiteral("txtTax"), 10);
    return {roomBoard, drugs, others, operatingRoom, tax};
}

// The parent owns the widget, as usual in Qt, so the caller must not delete it.
QDateEdit* dateBox(QWidget* parent) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QStringLiteral("dtPayment"));
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Only visibility changes: a hidden box keeps its text, and readSplit ignores it only when called
// with withTax false. The caption may be null.
void showTaxBox(QLineEdit* tax, QLabel* caption) {
    const bool shown = paymentsOptions().withholdingTax;
    tax->setVisible(shown);
    if (caption) caption->setVisible(shown);
}

// Needs a SplitBoxes made with real boxes, since a default one holds null pointers. Without tax
// the tax box is not touched, and its share is an empty Money.
Split readSplit(const SplitBoxes& b, bool withTax) {
    return Split{boxAmount(b.roomBoard_->text()), boxAmount(b.drugs_->text()), boxAmount(b.others_->text()),
                 boxAmount(b.operatingRoom_->text()), withTax ? boxAmount(b.tax_->text()) : Money()};
}

// The shortest form goes through a double, while a pattern formats the Money itself. When withTax
// is false the tax box keeps whatever text it had.
void showSplit(const SplitBoxes& b, const Split& s, const QString& pattern, bool withTax) {
    const auto text = [&](Money m) {
        return pattern.isEmpty() ? fmt::shortest(m.toDouble()) : fmt::number(m, pattern);
    };
    b.roomBoard_->setText(text(s.roomBoard));
    b.drugs_->setText(text(s.drugs));
    b.others_->setText(text(s.others));
    b.operatingRoom_->setText(text(s.operatingRoom));
    if (withTax) b.tax_->setText(text(s.tax));
}

// labels must hold six entries in this order, because showHeader fills them by the same index;
// only the caption of index 1 depends on second.
QList<QPair<QString, QWidget*>> headerRows(QLabel* const* labels, HeaderId second) {
    const QString id = second == HeaderId::HospitalNumber ? QStringLiteral("Hospital #") : QStringLiteral("Adm. #");
    return {{QStringLiteral("Name"), labels[0]},        {id, labels[1]},
            {QStringLiteral("Confinement"), labels[2]}, {QStringLiteral("Member"), labels[3]},
            {QStringLiteral("Number"), labels[4]},      {QStringLiteral("Date of Claim"), labels[5]}};
}

void showHeader(QLabel* const* labels, const std::array<QString, 6>& header) {
    for (int i = 0; i < 6; ++i) labels[i]->setText(header[i]);
}

// The caller supplies room for three label pointers in amounts and receives the other widgets
// through the references. The layout comes back without a parent, so the caller has to install it
// on a widget or in another layout.
QHBoxLayout* statusRow(QWidget* screen, QWidget* info, const QString& paidCaption, bool showOnly, QLabel** amounts,
                       QLabel*& balanceCaption, QRadioButton*& under, QRadioButton*& full, QRadioButton*& over) {
    QGroupBox* details = kit::frame(screen, QStringLiteral("fraDetails"), QStringLiteral("Details"));
    for (int i = 0; i < 3; ++i) amounts[i] = kit::label(details, {}, QStringLiteral("lblDetails_%1").arg(i));
    kit::rows(details, {{QStringLiteral("Total Hospital Claim"), amounts[0]},
                        {paidCaption, amounts[1]},
                        {QStringLiteral("Balance"), amounts[2]}});
    balanceCaption = kit::namedLabel(details, QStringLiteral("Balance"), QStringLiteral("Label1_6"));

    QGroupBox* status = kit::frame(screen, QStringLiteral("fraStatus"), QStringLiteral(" Status "), new QHBoxLayout);
    under = kit::option(status, QStringLiteral("optUnder"), QStringLiteral("Under Paid"));
    full = kit::option(status, QStringLiteral("optFull"), QStringLiteral("Fully Paid"));
    over = kit::option(status, QStringLiteral("optOver"), QStringLiteral("Over Paid"));
    for (QRadioButton* o : {under, full, over}) {
        if (showOnly) {
            // The options are kept enabled so that they are not greyed out, and showStatus can
            // still switch them from code; only clicks and keyboard focus are shut out.
            o->setAttribute(Qt::WA_TransparentForMouseEvents);
            o->setFocusPolicy(Qt::NoFocus);
        }
        status->layout()->addWidget(o);
    }
    auto* top = new QHBoxLayout;
    // Stretch 3 against 2 gives the claim's header about three fifths of the width.
    top->addWidget(info, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(details);
    right->addWidget(status);
    top->addLayout(right, 2);
    return top;
}

// Expects the widgets that statusRow handed out, with amounts in the same order: claim, paid,
// balance. The balance caption may be null.
void showStatus(const StatusView& v, QLabel* const* amounts, QLabel* balanceCaption, QRadioButton* under,
                QRadioButton* full, QRadioButton* over) {
    amounts[0]->setText(v.hospitalClaimText);
    amounts[1]->setText(v.totalPaidText);
    amounts[2]->setText(v.balanceText);
    if (balanceCaption) balanceCaption->setText(v.balanceCaption);
    // Any status other than Under or Fully selects the over-paid option, so a new Status value
    // would show as over paid until it gets its own case.
    kit::setOption(v.status == Status::Under ? under : v.status == Status::Fully ? full : over, true);
}

// Entries with a table and column take their limit from that column; entries with only a box name
// are the amounts. A box renamed on screen must be renamed here as well.
QList<comp::fields::Column> entryLimits() {
    return {{"txtPayment", "Medicare.tbMedPayment", "ORNumber"},
            {"txtAPVNum", "Medicare.tbMedPayment", "APVNum"},
            {"txtEntry"},
            {"txtRoomBoard"},
            {"txtDrugs"},
            {"txtOthers"},
            {"txtORAmt"},
            {"txtTax"},
            {"txtORAmount"}};
}

// Both steps share one guarded call, so a failure to write the audit row also keeps the list from
// opening. The three parameter names are the keys handed to the opened screen.
void openDoctorList(const QString& logText, const QString& idNum, const QDate& datePaid, const QString& receipt) {
    ui::safely([&] {
        modLookup::InsertUserLog(CurrentUser().EmployeeCode(), logText, idNum);
        ui::screens().open(QStringLiteral("frmDoctorListPatient"), {{QStringLiteral("IDNumber"), idNum},
                                                                    {QStringLiteral("DatePaid"), datePaid},
                                                                    {QStringLiteral("ORNumber"), receipt}});
    });
}

// The guard wraps only the logging, so a failure here is shown to the user instead of being thrown
// at the caller.
void audit(const QString& text, const QString& idNum) {
    ui::safely([&] { modLookup::InsertUserLog(CurrentUser().EmployeeCode(), text, idNum); });
}

}  // namespace payments::boxes
