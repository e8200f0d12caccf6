// The direct-filing screen's rules without widgets (frmDirectRules.h).
#include "frmDirectRules.h"

#include "ClaimsData.h"
#include "Connection.h"

#include <QLocale>

namespace direct {

namespace {
// Turns the direct-filing screen's typed and stored values into the texts, numbers and viewer
// properties it shows or prints. Nothing is kept between calls: the load functions read through
// the shared connection, and the rest compute from their arguments alone. A waiver print starts
// from a position in the kinds table, and that entry decides which date text and fields go to the
// viewer. One date format serves the list items in both directions, so an item's text can be read
// back as the same date.
const QString kDate = QStringLiteral("MM/dd/yyyy");
}

QString treatmentDateItem(const QDate& date) { return date.toString(kDate); }
// Text that doesn't fit the format gives an invalid QDate, so callers must check isValid() before
// using the result.
QDate treatmentDateOf(const QString& item) { return QDate::fromString(item.trimmed(), kDate); }

QString treatmentDatesText(const QList<QDate>& dates) {
    if (dates.isEmpty()) return {};
    QStringList first;
    // Stops before the last date, which alone carries the year. A single date leaves this list
    // empty, and the text is then just that date without " & ".
    for (qsizetype i = 0; i + 1 < dates.size(); ++i) first << dates[i].toString(QStringLiteral("MM/dd"));
    const QString last = dates.last().toString(kDate);
    return first.isEmpty() ? last : first.join(QStringLiteral(", ")) + QStringLiteral(" & ") + last;
}

const QVector<WaiverKind>& waiverKinds() {
    // The order matters: WaiverPrint::kind is a position in this table, so moving an entry changes
    // what a given kind prints.
    static const QVector<WaiverKind> kinds = {
        {QStringLiteral("Confinement"), QStringLiteral("CO"), 1, false, false},
        {QStringLiteral("Chemotherapy"), QStringLiteral("CH"), 2, false, true},
        {QStringLiteral("CAPD"), QStringLiteral("CA"), 3, false, true},
        {QStringLiteral("Other OPD w/ operation"), QStringLiteral("OPD"), 4, true, true},
    };
    return kinds;
}

std::optional<double> waiverAmount(const QString& text) {
    const QString t = text.trimmed();
    // An empty box or a lone point counts as zero here, before the parser could refuse it.
    if (t.isEmpty() || t == QLatin1String(".")) return 0.0;
    bool ok = false;
    // The C locale makes the point the decimal sign whatever the machine's regional settings, so
    // "312.5" reads as 312.5 everywhere.
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return value;
}

QVariantMap waiverViewerProperties(const WaiverPrint& p) {
    // A kind outside 0 to 3 falls back to the last entry, so a bad position never reads past the
    // table.
    const WaiverKind& kind = waiverKinds().value(p.kind, waiverKinds().last());
    QVariantMap m{{QStringLiteral("WhatReport"), 14},
                  {QStringLiteral("ReportType"), kind.reportType},
                  {QStringLiteral("WaiverType"), kind.code},
                  {QStringLiteral("Session"), QString::number(p.treatmentDates.size())},
                  {QStringLiteral("IdNum"), p.idNum},
                  {QStringLiteral("isSingleOR"), p.singleOR},
                  {QStringLiteral("AmountVariousOR"), p.amount},
                  {QStringLiteral("RefNum"), p.refNum.trimmed()}};
    if (kind.examinations) m.insert(QStringLiteral("ExamNameVarious"), p.examinations);
    // The kind's dates flag picks the text: a confinement admitted 01/05/2024 and discharged
    // 01/08/2024 gives "01/05/2024 - 01/08/2024", and the other kinds list their treatment dates.
    m.insert(QStringLiteral("TransDate"),
             kind.dates ? treatmentDatesText(p.treatmentDates)
                        : p.admitted.toString(kDate) + QStringLiteral(" - ") + p.discharged.toString(kDate));
    return m;
}

std::optional<StoredWaiver> loadWaiver(const QString& key, const QString& kindCode) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..MedicRep_Waiver"), {key.trimmed(), kindCode});
    if (rs.isEmpty()) return std::nullopt;
    return StoredWaiver{rs.text(QStringLiteral("Amount")), rs.text(QStringLiteral("ExamName")),
                        rs.text(QStringLiteral("RefNum")), rs.date(QStringLiteral("Confinement"))};
}

int form2Number(bool prePrinted, bool tbDots) {
    if (tbDots) return prePrinted ? 8 : 7;
    return prePrinted ? 4 : 3;
}

std::optional<StoredDirectFiling> loadStored(const QString& key) {
    const std::optional<database::claims::DirectFiling> stored =
        database::claims::directFiling(db::shared(), key.trimmed(), QStringLiteral("frmDirect.LoadInfo"));
    if (!stored) return std::nullopt;
    return StoredDirectFiling{stored->reason, stored->tbDots, stored->patientDays};
}

int daysShown(bool editable, int storedDays, const QDate& admitted, const QDate& discharged) {
    // Stored days of 0, which also stand for null, fall through to the computed count.
    if (editable && storedDays >= 1) return storedDays;
    // Counts midnights, not days touched: 01/05 to 01/08 gives 3, the same day gives 0, and a
    // discharge before the admission gives a negative number.
    return int(admitted.daysTo(discharged));
}

}  // namespace direct
