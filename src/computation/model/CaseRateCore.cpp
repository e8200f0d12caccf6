// The case-rate computation without widgets.
#include "CaseRateCore.h"

#include "Formats.h"

#include <algorithm>

namespace computation {

namespace {

const QString kTotalPattern = QStringLiteral("######0.00");
const QString kCategoryPattern = QStringLiteral("########0.00");
const QString kPatientPattern = QStringLiteral("#########0.00");

Money cellMoney(const CellTable& grid, int row, int col) { return cellAmount(grid.text(row, col)); }

QString shareText(const Policy& policy, Money share) {
    return policy.sharePattern.isEmpty() ? fmt::standard(share.toDouble()) : fmt::number(share, policy.sharePattern);
}

/// No share above its row's actual: what a row's share exceeds its actual by is taken off it and
/// given, in row order, to the rows whose share is still below their actual, each up to its actual.
/// A part no row has room for is dropped (the shares then equal the actuals, above the target).
void keepWithinActuals(QVector<Money>& shares, const QVector<Money>& actuals) {
    Money residue;
    for (int i = 0; i < shares.size(); ++i)
        if (shares[i] > actuals[i]) {
            residue += shares[i] - actuals[i];
            shares[i] = actuals[i];
        }
    for (int i = 0; i < shares.size() && residue > Money(); ++i) {
        const Money room = actuals[i] - shares[i];
        if (room <= Money()) continue;
        const Money given = std::min(room, residue);
        shares[i] += given;
        residue -= given;
    }
}

/// What the last pass missed of the target, on the row (index into `actuals`) with the largest actual
/// charge (the first of equals), its share kept between 0 and that charge.
void residueOnLargest(QVector<Money>& shares, const QVector<Money>& actuals, Money target) {
    if (actuals.isEmpty()) return;
    Money sum;
    for (Money s : shares) sum += s;
    if (sum == target) return;
    const int largest = int(std::max_element(actuals.begin(), actuals.end()) - actuals.begin());
    Money& share = shares[largest];
    share = std::clamp(share + (target - sum), Money(), actuals[largest]);
}

}  // namespace

Money cellAmount(const QString& text) {
    bool ok = false;
    fmt::amount(text, &ok);
    // an amount is read exactly from its digits; anything else by its leading number
    return ok ? Money::fromText(text.trimmed()) : fmt::leadingMoney(text);
}

Policy Policy::inPatient() {
    Policy p;
    p.categories = {QStringLiteral("Room and Board"), QStringLiteral("Drugs"), QStringLiteral("Xray/Lab/Others"),
                    QStringLiteral("O.R.")};
    return p;
}

Policy Policy::outPatient() {
    Policy p;
    p.categories = {QStringLiteral("Drugs"), QStringLiteral("Xray/Lab/Others"), QStringLiteral("O.R.")};
    p.sharePattern = kCategoryPattern;
    p.zeroTotalKeepsCells = true;
    p.patientSharesFirst = true;
    p.totalsActualHB = false;
    // the compensable spread: the passes of the case rate's distribution, and a zero actual total
    // keeping the insurer's shares
    p.overBillShareRepriced = false;
    p.zeroTotalCopiesShares = true;
    return p;
}

Policy Policy::datedInPatient() {
    Policy p = inPatient();
    p.totalsActualHB = false;
    // the Patient cells before the TOTAL row: the Patient TOTAL adds the shares just written
    p.patientSharesFirst = true;
    p.sharePattern = kCategoryPattern;
    p.sharesWithinActuals = false;
    p.residueOnLargestRow = true;
    p.distributionWritesPatient = false;
    // a package split over no bill at all stops before its first share: the cells stay as they are
    p.zeroTotalKeepsCells = true;
    return p;
}

Policy Policy::datedOutPatient() {
    Policy p = datedInPatient();
    p.categories = outPatient().categories;
    p.zeroTotalKeepsCells = false;
    p.patientSharesFirst = false;
    p.overBillShareRepriced = false;
    p.zeroTotalCopiesShares = true;
    p.compensableSpreadRecalculates = false;
    return p;
}

void recalculate(CellTable& grid, const Policy& policy, bool patientShares) {
    const int total = policy.totalRow();
    const auto shares = [&] {
        for (int r = 1; r < total; ++r)
            grid.setText(r, Patient,
                         fmt::number(cellMoney(grid, r, ActualHB) - cellMoney(grid, r, PhilHealth), kTotalPattern));
    };
    if (patientShares && policy.patientSharesFirst) shares();
    for (int col = policy.totalsActualHB ? ActualHB : PhilHealth; col <= Actual; ++col) {
        Money sum;
        for (int r = 1; r < total; ++r) sum += cellMoney(grid, r, col);
        grid.setText(total, col, fmt::number(sum, kTotalPattern));
    }
    if (patientShares && !policy.patientSharesFirst) shares();
}

Spread distribute(CellTable& grid, const Policy& policy, Money amount, const QVector<Money>& categoryAmounts) {
    const int total = policy.totalRow();
    Spread out;
    Money actualTotal;
    for (int r = 1; r < total; ++r) actualTotal += fmt::amountMoney(grid.text(r, ActualHB));
    out.target = std::min(amount, actualTotal);
    if (actualTotal.isZero() && policy.zeroTotalKeepsCells) return out;

    if (actualTotal.isZero()) {
        // nothing to be proportional to: no insurer's share in any category
        for (int r = 1; r < total; ++r) {
            grid.setText(r, PhilHealth, shareText(policy, Money()));
            grid.setText(r, Actual, grid.text(r, PhilHealth));
        }
        out.passes = 1;
        out.exact = out.target.isZero();
    } else {
        const double base = out.target.toDouble();
        const double t = actualTotal.toDouble();
        QVector<Money> actuals, shares(total - 1);
        for (int r = 1; r < total; ++r) actuals << fmt::amountMoney(grid.text(r, ActualHB));
        int p = 2;
        for (;;) {
            ++out.passes;
            Money sum;  // the written shares, added exactly
            for (int r = 1; r < total; ++r) {
                const Money share = Money::fromDouble(base * roundHalfEven(actuals[r - 1].toDouble() / t, p));
                shares[r - 1] = share;
                grid.setText(r, PhilHealth, shareText(policy, share));
                grid.setText(r, Actual, grid.text(r, PhilHealth));
                sum += share;
                if (fmt::leadingMoney(grid.text(r, ActualHB)) < fmt::amountMoney(grid.text(r, PhilHealth))) ++p;
            }
            out.precision = p;
            if (sum == out.target) {
                out.exact = true;
                break;
            }
            if (p >= kLastPrecision) break;
            ++p;
        }
        // the last pass's shares may still put a row above its charge (300/198/102 of 300/200/100
        // add up to 600): those rows give the excess to rows with room
        if (policy.sharesWithinActuals) keepWithinActuals(shares, actuals);
        if (policy.residueOnLargestRow && !out.exact) residueOnLargest(shares, actuals, out.target);
        Money sum;
        for (int r = 1; r < total; ++r) {
            grid.setText(r, PhilHealth, shareText(policy, shares[r - 1]));
            grid.setText(r, Actual, grid.text(r, PhilHealth));
            sum += shares[r - 1];
        }
        out.exact = sum == out.target;
    }
    if (policy.categoryAmountsFromProcedure)
        for (int r = 1; r < total && r - 1 < categoryAmounts.size(); ++r)
            grid.setText(r, PhilHealth, fmt::shortest(categoryAmounts[r - 1].toDouble()));
    if (!policy.distributionWritesPatient) return out;
    for (int r = 1; r < total; ++r)
        grid.setText(r, Patient,
                     fmt::number(fmt::leadingMoney(grid.text(r, ActualHB)) - fmt::amountMoney(grid.text(r, PhilHealth)),
                                 kPatientPattern));
    return out;
}

Spread spreadCompensable(CellTable& grid, const Policy& policy, Money compensable, int fromRow, bool patientShares) {
    const int total = policy.totalRow();
    Spread out;
    Money actualTotal;
    for (int r = fromRow; r < total; ++r) actualTotal += fmt::amountMoney(grid.text(r, ActualHB));
    out.target = std::min(compensable, actualTotal);
    if (actualTotal.isZero() && policy.zeroTotalCopiesShares) {
        // nothing to divide: the shares stay and the compensable column takes them
        for (int r = fromRow; r < total; ++r)
            grid.setText(r, Actual, fmt::number(cellMoney(grid, r, PhilHealth), kCategoryPattern));
        out.passes = 1;
        out.exact = true;
        if (policy.compensableSpreadRecalculates) recalculate(grid, policy, patientShares);
        return out;
    }
    if (actualTotal.isZero()) {
        for (int r = fromRow; r < total; ++r) {
            grid.setText(r, PhilHealth, fmt::number(Money(), kCategoryPattern));
            grid.setText(r, Actual, fmt::number(Money(), kCategoryPattern));
            grid.setText(r, Patient, grid.text(r, ActualHB));
        }
        out.passes = 1;
        out.exact = out.target.isZero();
        if (policy.compensableSpreadRecalculates) recalculate(grid, policy, patientShares);
        return out;
    }
    const double base = out.target.toDouble();
    const double t = actualTotal.toDouble();
    QVector<Money> shares(total - fromRow), actuals;
    for (int r = fromRow; r < total; ++r) actuals << fmt::amountMoney(grid.text(r, ActualHB));
    int p = 2;
    for (;;) {
        ++out.passes;
        Money sum;
        for (int r = fromRow; r < total; ++r) {
            for (;;) {
                const Money share = Money::fromDouble(base * roundHalfEven(actuals[r - fromRow].toDouble() / t, p));
                shares[r - fromRow] = share;
                grid.setText(r, PhilHealth, fmt::number(share, kCategoryPattern));
                grid.setText(r, Actual, grid.text(r, PhilHealth));
                sum += share;
                // a share above its charge raises the precision; the admission's row is priced again at
                // once (the share already counted stays in the pass's total), the visit's stands and the
                // next rows take the next precision
                if (fmt::leadingMoney(grid.text(r, ActualHB)) < fmt::leadingMoney(grid.text(r, PhilHealth)) &&
                    p < kLastPrecision) {
                    ++p;
                    if (policy.overBillShareRepriced) continue;
                }
                break;
            }
        }
        out.precision = p;
        if (sum == out.target) {
            out.exact = true;
            break;
        }
        if (p >= kLastPrecision) break;
        ++p;
    }
    // no share stays above its row's actual (the visit's passes can end with one there), as in the
    // distribution
    const QVector<Money> passed = shares;
    if (policy.sharesWithinActuals) keepWithinActuals(shares, actuals);
    if (policy.residueOnLargestRow && !out.exact) residueOnLargest(shares, actuals, out.target);
    if (shares != passed)
        for (int r = fromRow; r < total; ++r) {
            grid.setText(r, PhilHealth, fmt::number(shares[r - fromRow], kCategoryPattern));
            grid.setText(r, Actual, grid.text(r, PhilHealth));
        }
    if (policy.compensableSpreadRecalculates) recalculate(grid, policy, patientShares);
    return out;
}

void clearPhilHealth(CellTable& grid, const Policy& policy, bool patientShares, int fromRow) {
    for (int r = fromRow; r < policy.totalRow(); ++r) {
        grid.setText(r, PhilHealth, QStringLiteral("0.00"));
        grid.setText(r, Actual, QStringLiteral("0.00"));
        grid.setText(r, Patient, grid.text(r, ActualHB));
    }
    recalculate(grid, policy, patientShares);
}

SlotPrice priceFirst(Money amount, Money pf, int multiplier) {
    return {(amount - pf).times(multiplier), pf.times(multiplier)};
}

SlotPrice priceSecond(Money hospital, Money fee, int multiplier) {
    return {hospital.times(multiplier), fee.times(multiplier)};
}

Money caseAmount(const QVector<Money>& categoryAmounts) {
    Money sum;
    for (Money m : categoryAmounts) sum += m;
    return sum;
}

HbpsToggle hbpsToggle(bool shown, int height, bool visit) {
    if (visit) return shown ? HbpsToggle{9225, 0, false} : HbpsToggle{10650, 0, true};
    if (!shown) return height == 9645 ? HbpsToggle{10995, 0, true} : HbpsToggle{10650, 8760, true};
    return height == 10995 ? HbpsToggle{9645, 0, true} : HbpsToggle{11520, 9720, false};
}

}  // namespace computation
