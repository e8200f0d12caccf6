// The case-rate computation without widgets: the computation grid's rows and columns, its
// recalculation, the distribution of a case amount over the charge categories and the spread of the
// compensable total, for the in-patient and the out-patient screens.
#pragma once

#include "Money.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace computation {

/// Cells addressed as the grids address them (row 0 the heading, column 0 the category); every
/// value is text. The screens adapt their grid-entry control; tests use TextTable.
class CellTable {
public:
    virtual ~CellTable() = default;
    virtual QString text(int row, int col) const = 0;
    virtual void setText(int row, int col, const QString& text) = 0;
};

/// A plain table of texts.
class TextTable : public CellTable {
public:
    TextTable(int rows, int cols) : cells_(rows, QStringList(cols)) {}
    QString text(int row, int col) const override { return cells_.value(row).value(col); }
    void setText(int row, int col, const QString& t) override {
        if (row >= 0 && row < cells_.size() && col >= 0 && col < cells_[row].size()) cells_[row][col] = t;
    }

private:
    QVector<QStringList> cells_;
};

/// A grid cell or box as an amount: the amount it reads as ("1,234.50"), else its leading number, to
/// the centavo. The one reading of a computation cell: the recalculation, the distribution and the
/// computation form's binding read cells so.
Money cellAmount(const QString& text);

/// The columns of the computation grid, the same on both screens.
enum Column { Category = 0, ActualHB = 1, PhilHealth = 2, Patient = 3, Actual = 4, Refund = 5 };

/// What differs between the in-patient and the out-patient computation (docs/computation.md).
struct Policy {
    /// The category rows, from 1; the TOTAL row follows them.
    QStringList categories;
    /// Pattern of the insurer's shares the distribution writes ("Standard" when empty).
    QString sharePattern;
    /// Out-patient and the dated admission: a zero actual total leaves every cell as it is. In-patient
    /// (and the dated visit): the shares are 0.00 and the patient bears the (zero) charges.
    bool zeroTotalKeepsCells = false;
    /// In-patient client YV: after the passes the insurer's column takes the procedure's category amounts.
    bool categoryAmountsFromProcedure = false;
    /// Out-patient recalculation: the patient shares before the totals (the Patient TOTAL counts
    /// them), and the Actual HB TOTAL left to the grid's own column total.
    bool patientSharesFirst = false;
    bool totalsActualHB = true;
    /// After the passes no insurer's share stays above its row's actual (the excess goes to rows with
    /// room). Off: the last pass's shares stand as they are (the dated schedule's package split).
    bool sharesWithinActuals = true;
    /// A spread whose last pass misses its target puts what is missing (or too much) on the row with
    /// the largest actual charge, its share kept between 0 and that charge (the dated schedule).
    bool residueOnLargestRow = false;
    /// The distribution writes the patient's shares (actual − insurer) itself; off: the caller's
    /// recalculation decides them.
    bool distributionWritesPatient = true;
    /// The compensable spread prices a share above its row's actual again at once, at the next
    /// precision (the share already counted stays in the pass's total). Off (the visits): the share
    /// stands in the pass and the rows after it take the next precision.
    bool overBillShareRepriced = true;
    /// The compensable spread over a zero actual total keeps the insurer's shares and copies them
    /// into the compensable column (the visits); otherwise the shares are 0.00 and the patient
    /// bears the charges.
    bool zeroTotalCopiesShares = false;
    /// The compensable spread recalculates the grid after its passes. Off (the dated visit): the
    /// Patient cells and the TOTAL row keep their amounts until the next recalculation.
    bool compensableSpreadRecalculates = true;

    int totalRow() const { return int(categories.size()) + 1; }
    /// The grid row of a charge kind (0 room and board, 1 drugs, 2 X-ray/laboratory/others, 3 O.R.);
    /// -1 when the grid has no row of that kind (the out-patient grid has no room and board).
    int rowOf(int kind) const {
        const int first = 4 - int(categories.size());  // the kind of row 1
        return kind < first || kind > 3 ? -1 : kind - first + 1;
    }
    static Policy inPatient();
    static Policy outPatient();
    /// The dated rate schedule's in-patient grid: the in-patient rows, the Patient cells before the
    /// TOTAL row, the Actual HB TOTAL left to the case-type step (the recalculation totals Medicare,
    /// Patient and Actual); the package split writes plain two-decimal shares, keeps the last pass's
    /// shares and puts the residue of a split that never adds up on the largest row.
    static Policy datedInPatient();
    /// The dated rate schedule's out-patient grid: the visit's rows (no room and board), the totals of
    /// Medicare, Patient and Actual before the Patient cells, the package split as the in-patient one.
    static Policy datedOutPatient();
};

/// Most precisions tried by the proportional passes (2 to 22).
constexpr int kLastPrecision = 22;

/// The TOTAL row of the actual, insurer, patient and compensable columns, and, when `patientShares`,
/// each category's patient share = actual − insurer (the patient TOTAL is the one before that step,
/// unless the policy puts the shares first). Cells are read as an amount else their leading number,
/// rounded to two decimals.
void recalculate(CellTable& grid, const Policy& policy, bool patientShares);

/// The result of one proportional spread.
struct Spread {
    int precision = 2;  // the precision of the last pass
    int passes = 0;
    bool exact = false;  // the shares of the last pass add up to the target
    Money target;        // the amount spread: the smaller of the amount and the actual total
};

/// Spreads `amount` over the category rows in proportion to their actual charges (column 1):
/// share = min(amount, total) × (actual ÷ total rounded to p decimals, a half to the even digit),
/// raising p at once when a share exceeds its actual and after every pass whose shares miss the
/// target, up to precision 22. No share stays above its row's actual: the excess goes, in row
/// order, to the rows still below theirs. Writes the insurer and compensable columns and the patient
/// shares (actual − insurer). `categoryAmounts` (room and board, drugs, others, O.R.) replace the
/// insurer's column afterwards when the policy says so.
Spread distribute(CellTable& grid, const Policy& policy, Money amount, const QVector<Money>& categoryAmounts = {});

/// Spreads the claim's compensable total over the rows `fromRow`..last category the same way, but a
/// row whose share exceeds its actual is priced again at the next precision where the policy says so
/// (every share written counts in the pass's total); writes the insurer and compensable columns
/// ("########0.00"), then recalculates where the policy says so. Bounded at precision 22. A zero actual
/// total writes 0.00 to the insurer's and compensable columns and gives the patient the bill, or keeps
/// the insurer's shares where the policy says so.
Spread spreadCompensable(CellTable& grid, const Policy& policy, Money compensable, int fromRow, bool patientShares);

/// Removes the insurer's share: insurer and compensable 0.00, patient the actual charge, then
/// recalculates; rows from `fromRow` (the dated schedule keeps room and board: from Drugs).
void clearPhilHealth(CellTable& grid, const Policy& policy, bool patientShares, int fromRow = 1);

/// The hospital share and fee of a case rate as the slot holds them.
struct SlotPrice {
    Money hospital;
    Money fee;
};
/// First case rate: (rate − fee) × multiplier and fee × multiplier.
SlotPrice priceFirst(Money amount, Money pf, int multiplier);
/// Second case rate: its hospital part and fee (already by percentage) × multiplier.
SlotPrice priceSecond(Money hospital, Money fee, int multiplier);
/// The case amount of a pricing row: the four category columns, each taken to two decimals, added.
Money caseAmount(const QVector<Money>& categoryAmounts);

/// The window of the all-case-rates screens by the patient's earlier confinements (both screens share
/// the table: 1 another hospital and earlier ones more than 90 days back, 2 both within 90 days,
/// 3 another hospital alone, 4 only the 90-day check, 5 earlier ones within 90 days alone; 0 none).
struct ScreenLayout {
    int number = 0;
    int height = 0;  // the window's outer height, twips; 0: unchanged
    bool within90Shown = false;
    bool otherHospitalShown = false;
};
/// `previous`: earlier confinements with an insurer's share within 90 days this year; `otherHospital`: a
/// confinement in another hospital; `daysDiffer` is asked only with `previous`, `within90` only without
/// either.
template <typename DaysDiffer, typename Within90>
ScreenLayout screenLayout(bool previous, bool otherHospital, DaysDiffer daysDiffer, Within90 within90) {
    int n = 0;
    if (previous && otherHospital)
        n = daysDiffer() > 90 ? 1 : 2;
    else if (previous)
        n = daysDiffer() > 90 ? 0 : 5;
    else if (otherHospital)
        n = 3;
    else if (within90())
        n = 4;
    static const int heights[] = {0, 9060, 10020, 9720, 10065, 10200};
    return {n, heights[n], n == 2 || n == 4 || n == 5, n == 1 || n == 2 || n == 3};
}

/// One click of the HBPS button: the window's new outer height (twips), the HBPS frame's top (twips; 0
/// unchanged) and whether the frame counts as shown afterwards, from the height the window has and the
/// state of the toggle. The admission's four-way table, the visit's two heights.
struct HbpsToggle {
    int height = 0;
    int frameTop = 0;
    bool shown = false;
};
HbpsToggle hbpsToggle(bool shown, int height, bool visit);

}  // namespace computation
