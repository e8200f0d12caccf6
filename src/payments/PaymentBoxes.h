// What the payment screens build and show alike: the entry screens' (one claim's payment, a receipt's
// batch) payment date, split boxes, doctors' list and audit rows, the claim's header of every payment
// screen, and the claim's status of the payment list and the letter.
#pragma once

#include "FieldLimits.h"
#include "PaymentEntry.h"
#include "PaymentsCore.h"

#include <QList>
#include <QPair>
#include <QString>

#include <array>

class QDate;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace payments::boxes {

/// The boxes of a payment's split: the four charge categories and the tax, read and shown only by
/// readSplit and showSplit (the screen holding them keeps them private).
class SplitBoxes {
public:
    SplitBoxes() = default;
    SplitBoxes(QLineEdit* roomBoard, QLineEdit* drugs, QLineEdit* others, QLineEdit* operatingRoom, QLineEdit* tax)
        : roomBoard_(roomBoard), drugs_(drugs), others_(others), operatingRoom_(operatingRoom), tax_(tax) {}

private:
    friend Split readSplit(const SplitBoxes& b, bool withTax);
    friend void showSplit(const SplitBoxes& b, const Split& s, const QString& pattern, bool withTax);

    QLineEdit* roomBoard_ = nullptr;
    QLineEdit* drugs_ = nullptr;
    QLineEdit* others_ = nullptr;
    QLineEdit* operatingRoom_ = nullptr;
    QLineEdit* tax_ = nullptr;
};

/// The split's boxes on `parent`: `txtRoomBoard`, `txtDrugs`, `txtOthers`, `txtORAmt` and `txtTax`,
/// ten characters each, also handed to the screen's own members.
SplitBoxes splitBoxes(QWidget* parent, QLineEdit*& roomBoard, QLineEdit*& drugs, QLineEdit*& others,
                      QLineEdit*& operatingRoom, QLineEdit*& tax);

/// The payment date picker `dtPayment` on `parent`: "MM/dd/yyyy", with its calendar.
QDateEdit* dateBox(QWidget* parent);

/// TIRB pays no tax: the tax box and its caption are hidden; shown for every other client.
void showTaxBox(QLineEdit* tax, QLabel* caption);

/// The split as its boxes hold it, each box read by its leading number (`boxAmount`); the tax 0
/// unless `withTax`.
Split readSplit(const SplitBoxes& b, bool withTax);

/// The split shown in its boxes in `pattern` (an empty pattern: the amount's shortest form); the tax
/// box only when `withTax`.
void showSplit(const SplitBoxes& b, const Split& s, const QString& pattern, bool withTax);

/// The captions of the claim's header ("Name", "Hospital #" or for the claim's key "Adm. #",
/// "Confinement", "Member", "Number", "Date of Claim") with the six labels that show it, for
/// `ui::kit::rows`.
QList<QPair<QString, QWidget*>> headerRows(QLabel* const* labels, HeaderId second);

/// The six labels show the claim's header (`claimHeader`).
void showHeader(QLabel* const* labels, const std::array<QString, 6>& header);

/// The top of the payment list and the letter: the claim's header frame `info` on the left and the
/// claim's status frames stacked on its right, "Details" (`fraDetails`: the three `amounts` "Total
/// Hospital Claim", `paidCaption` and "Balance", whose caption `Label1_6` turns to "Refund") over
/// " Status " (`fraStatus`: `optUnder`, `optFull`, `optOver`; with `showOnly` the mouse and the focus
/// pass the options by).
QHBoxLayout* statusRow(QWidget* screen, QWidget* info, const QString& paidCaption, bool showOnly, QLabel** amounts,
                       QLabel*& balanceCaption, QRadioButton*& under, QRadioButton*& full, QRadioButton*& over);

/// The status shown: the three amounts, the balance's caption and the status's option.
void showStatus(const StatusView& v, QLabel* const* amounts, QLabel* balanceCaption, QRadioButton* under,
                QRadioButton* full, QRadioButton* over);

/// The column limits of the boxes both entry screens have: the receipt (`ORNumber`) and the voucher
/// (`APVNum`) by their columns, the payment, the split and what remains of the receipt as amounts.
QList<comp::fields::Column> entryLimits();

/// "View Doctor": the audit row `logText` under the claim's key, then the claim's doctors' fee list
/// for the payment date and the receipt; an error is shown and opens nothing.
void openDoctorList(const QString& logText, const QString& idNum, const QDate& datePaid, const QString& receipt);

/// The audit row `text` under `idNum` by the user signed in; an error is shown.
void audit(const QString& text, const QString& idNum);

}  // namespace payments::boxes
