// Transmittal rules shared by the transmittal screens: the module globals, the codes of a transmittal's
// options, the transmittal counter with each client's number format, the numbers already given on a
// day, the number each claim of a generation receives, and index numbers.
#pragma once

#include "ClaimsData.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace transmittal {

/// The module globals of the transmittal report that the list of claims for transmittal reads.
struct ModuleGlobals {
    /// The transmittal type chosen last: 1 Fee For Service, 2 Case Rate, 5 Transmitted.
    int TransmittalType = 5;
    /// True while the report's Refiled box is ticked.
    bool IsRefiledTransmittal = false;
    /// True when the claims for transmittal are listed as case-rate claims.
    bool IsCaseRateTransmittal = false;
};
ModuleGlobals& globals();
/// Puts the module globals back to their values before the report's first load (tests).
void resetGlobals();

/// The codes a transmittal's options give (the transmittal report's options, or another screen's).
struct Options {
    QString memberTypeCode = QStringLiteral("1");   // list position + 1; a case type code by case types
    bool refiled = false;                           // the Refiled box
    QString refiledKind;                            // "R" RTH, "D" Denied, "" neither (always "" when not refiled)
    QString transmittalKind = QStringLiteral("O");  // "D" direct filing, else H, C, R, O, T by the therapy option
    int viewCode = 1;                               // View List: All 1, I.P. 2, O.P. 3, Case Rate 4, else 1
    QString category;                               // the SSS/GSIS members' category: E, P, S, I or ""
    bool feeForServiceChosen = false;               // type options, for the counters by payment kind
    bool caseRateChosen = false;
    QDate transDate;
};

/// The claim's column that receives a number of these options: TransmittalNum, or when refiled
/// RefiledNum (RTH) or RefiledDeniedNum (Denied, or neither chosen).
database::claims::NumberColumn numberColumn(const Options& o);

/// Takes the next transmittal number in the client's format and advances its counter. Runs inside the
/// caller's transaction, which must be a db::Transaction::Allocation: the counter row is read locked,
/// so two workstations never receive one number. The year of a number is the server's. Raises
/// db::DbError when the counter the client uses holds no number (no counter row).
QString takeNumber(db::Connection& c, const Options& o);

/// The count of distinct transmittal numbers already given to claims tagged on the options' date, for
/// the same member type (or case-type group), batch, kind and (with member categories) category.
int numbersGivenOnDay(db::Connection& c, const Options& o);

/// The claim's own transmittal number ("" when it has none or no row).
QString claimTransmittalNumber(db::Connection& c, const QString& key);

/// The index number of a generation: the first claim's own index number, else a new one for the date.
QString batchIndexNumber(db::Connection& c, const QString& firstKey, const QDate& transDate);

/// What a claim of a generation receives.
struct ClaimNumber {
    bool markedOnly = false;  // only marked: no number, no index number, no transmittal record
    bool write = false;       // a number is written (else the claim keeps what it holds)
    QString number;
};

/// The numbers of one generation, decided claim by claim in grid order.
class BatchNumbering {
public:
    /// `newBatch`: the grid holds a new batch; `manyNumbersOnDay`: more than one number was already
    /// given on the day (heeded under TransmittalOptions::dayWithManyNumbersMarksOnly);
    /// `gridHasNumbers`: a claim of the grid shows a number (the hidden column); `taken`: the number taken for this
    /// generation ("" none); `batchNumber`: the last number a claim of the window's earlier generations
    /// carried ("" after the window's load). In a transmittal the claims join (not new, one number at most,
    /// numbers shown), a claim with a number keeps it and makes it the batch's number; a claim without
    /// one receives the batch's number as it stands then, so a claim above the first numbered one
    /// receives the earlier number ("" after the load).
    BatchNumbering(bool newBatch, bool manyNumbersOnDay, bool gridHasNumbers, const QString& taken,
                   const QString& batchNumber);
    ClaimNumber next(db::Connection& c, const QString& key);
    /// The number the letter shows: the taken one, or in a transmittal the claims join, the batch's
    /// number as the last claim left it.
    QString letterNumber() const { return letter_; }
    /// The batch's number as the last claim left it (the window keeps it for its next generation).
    QString batchNumber() const { return batchNumber_; }

private:
    bool newBatch_, many_, joining_;
    QString taken_, batchNumber_, letter_;
};

}  // namespace transmittal
