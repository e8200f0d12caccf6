// Transmittal rules shared by the transmittal screens: counters, number formats, numbers of a day.
#include "TransmittalNumbering.h"

#include "Connection.h"
#include "DbError.h"
#include "Recordset.h"
#include "TransmittalOptions.h"
#include "TransmittalsData.h"

#include <optional>

namespace transmittal {

namespace {
ModuleGlobals& theGlobals() {
    static ModuleGlobals g;
    return g;
}

const QString kCaller = QStringLiteral("frmTransmittalReport.TransNumber");

using database::transmittals::Counter;

/// The counter a client's number comes from; none when the options give none (counters by payment
/// kind with neither Fee For Service nor Case Rate chosen).
std::optional<Counter> counterOf(const Options& o) {
    switch (transmittalOptions().counter) {
        case NumberCounter::Sequence:
            return Counter::Sequence;
        case NumberCounter::ByPaymentKind:
            if (o.feeForServiceChosen) return o.refiled ? Counter::RefiledNumFFS : Counter::TransNumFFS;
            if (o.caseRateChosen) return o.refiled ? Counter::RefiledNumCaseRate : Counter::TransNumCaseRate;
            return std::nullopt;
        case NumberCounter::Common:
            break;
    }
    return o.refiled ? Counter::RefiledNum : Counter::TransNum;
}
}  // namespace

ModuleGlobals& globals() { return theGlobals(); }
void resetGlobals() { theGlobals() = ModuleGlobals{}; }

database::claims::NumberColumn numberColumn(const Options& o) {
    using database::claims::NumberColumn;
    if (!o.refiled) return NumberColumn::Transmittal;
    return o.refiledKind == QLatin1String("R") ? NumberColumn::Refiled : NumberColumn::RefiledDenied;
}

QString takeNumber(db::Connection& c, const Options& o) {
    const std::optional<Counter> counter = counterOf(o);
    if (!counter) return {};
    const auto row = database::transmittals::lockedCounter(c, *counter);
    const TransmittalOptions& client = transmittalOptions();
    if (!row || !row->value) {
        if (client.emptyCounterGoesOn)
            return {};  // the counter's update changes nothing; the generation goes on without a number
        throw db::DbError(
            QStringLiteral("The transmittal counter holds no number."), {}, {}, kCaller,
            QStringLiteral(
                "The transmittal counter %1 of Medicare.tbMedIndexNumber holds no number, so no transmittal number "
                "can be given. Nothing was written.")
                .arg(database::transmittals::counterName(*counter)));
    }
    const qint64 stored = *row->value;
    const int serverYear = c.serverTime(kCaller).date().year();
    QString number;
    if (client.numberFormat == NumberFormat::YearAndNext) {
        // the counter's year follows the server's: a new year is written before the sequence moves on,
        // and the number carries the server's year (the sequence does not restart)
        if (row->yearNow != serverYear) database::transmittals::setCounterYear(c, serverYear);
        number = QString::number(serverYear) + QLatin1Char('-') + QString::number(stored + 1);
    } else if (client.numberFormat == NumberFormat::ShortYearAndNext) {
        number = QString::number(serverYear % 1000) + QLatin1Char('-') + QString::number(stored + 1);
    } else {
        number = QString::number(stored);
    }
    database::transmittals::setCounter(c, *counter, stored + 1);
    return number;
}

int numbersGivenOnDay(db::Connection& c, const Options& o) {
    database::claims::DayNumbersFilter f;
    f.refiled = o.refiled;
    f.day = o.transDate;
    f.batch = o.viewCode;
    f.batchType = o.transmittalKind;
    f.memberTypeCode = o.memberTypeCode;
    // a member-type list of case types: the claim's case-type group
    f.byCaseTypeGroup = transmittalOptions().caseTypes;
    if (!f.byCaseTypeGroup && transmittalOptions().memberCategories) f.category = o.category;
    return database::claims::transmittalNumbersOnDay(c, f);
}

QString claimTransmittalNumber(db::Connection& c, const QString& key) {
    return database::claims::claimNumber(c, key.trimmed(), database::claims::NumberColumn::Transmittal,
                                         QStringLiteral("frmTransmittalReport.GetTransmittalNum"))
        .trimmed();
}

QString batchIndexNumber(db::Connection& c, const QString& firstKey, const QDate& transDate) {
    QString index = database::claims::indexNumber(c, firstKey.trimmed()).trimmed();
    if (index.isEmpty()) {
        const db::Recordset fresh = c.call(QStringLiteral("Medicare..Medic_GetIndexNumber"),
                                           {transDate.toString(QStringLiteral("MM/dd/yyyy"))});
        index = fresh.isEmpty() ? QString() : fresh.text(QStringLiteral("IndexNumber")).trimmed();
    }
    return index;
}

BatchNumbering::BatchNumbering(bool newBatch, bool manyNumbersOnDay, bool gridHasNumbers, const QString& taken,
                               const QString& batchNumber)
    : newBatch_(newBatch),
      many_(manyNumbersOnDay && transmittalOptions().dayWithManyNumbersMarksOnly),
      joining_(!newBatch && !many_ && gridHasNumbers),
      taken_(taken),
      batchNumber_(batchNumber) {}

ClaimNumber BatchNumbering::next(db::Connection& c, const QString& key) {
    // the letter shows the number of the last claim that was given one
    if (many_ && !newBatch_) return {true, false, {}};
    if (!joining_) {
        letter_ = taken_;
        return {false, newBatch_ || !taken_.isEmpty(), taken_};
    }
    const QString own = claimTransmittalNumber(c, key);
    if (!own.isEmpty()) batchNumber_ = own;
    letter_ = batchNumber_;
    return {false, true, batchNumber_};
}

}  // namespace transmittal
