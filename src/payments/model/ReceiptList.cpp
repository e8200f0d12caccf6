// The receipt and voucher lists without widgets.
#include "ReceiptList.h"

#include "Formats.h"

#include <QHash>

namespace payments::receiptlist {

namespace {

// The day that stands for "no date" is sent the same way as an invalid QDate, so the procedures
// get one form of an empty date.
QVariant dateArg(const QDate& d) { return dates::isEmptySentinelDay(d) ? dates::toDb(QDate()) : dates::toDb(d); }

QString agency(bool allTypes, const QString& typeName) { return allTypes ? QStringLiteral("ALL - ") : typeName; }

}  // namespace

QString caption(int reportType) {
    switch (reportType) {
        case 1:
            return QStringLiteral("Refundable by O.R. #");
        case 2:
            return QStringLiteral("Payment Register");
        case 3:
            return QStringLiteral("Schedule of UnderPayment Per OR");
        // Any number other than 1 to 3 gets this caption, 0 and negative ones included.
        default:
            return QStringLiteral("O.R. Information");
    }
}

// The procedure's name and its arguments grow together, so a suffix and its arguments must be
// added in the same step. A voucher list of all types with dates runs Medic_APVListAllByDateRange
// with search, start and end; a receipt list of one type without dates runs Medic_ORList with
// member type and search.
Query listQuery(bool dateTicked, bool allTypes, Mode mode, const QString& memberType, const QString& search,
                const QDate& start, const QDate& end) {
    const QString kind = mode == Mode::Receipt ? QStringLiteral("OR") : QStringLiteral("APV");
    Query q;
    q.procedure = QStringLiteral("Medicare.dbo.Medic_") + kind + QStringLiteral("List");
    if (allTypes) {
        q.procedure += QStringLiteral("All");
    } else {
        // The member type has to go in before the search text, as the arguments are passed by
        // position.
        q.args << memberType;
    }
    q.args << search;
    if (dateTicked) {
        q.procedure += QStringLiteral("ByDateRange");
        q.args << dateArg(start) << dateArg(end);
    }
    return q;
}

Query detailsQuery(Mode mode, bool allReceipts, bool allTypes, bool dateTicked, const QString& number,
                   const QString& memberType, const QDate& start, const QDate& end) {
    const QString trimmed = number.trimmed();
    // Vouchers are settled first: neither the all-receipts choice nor the date range affects them,
    // just whether one member type is chosen.
    if (mode == Mode::Voucher) {
        if (allTypes) return {QStringLiteral("Medicare.dbo.Medic_APVBreakDownListAll"), {trimmed}};
        return {QStringLiteral("Medicare.dbo.Medic_APVBreakDownList"), {trimmed, memberType}};
    }
    // Same procedure as the last case, but with the member type as first argument in place of the
    // number and a fixed "1" as second. The number and the dates play no part.
    if (allReceipts)
        return {QStringLiteral("Medicare.dbo.Medic_ORBreakDownList"), {memberType.trimmed(), QStringLiteral("1")}};
    // Must stand before the plain all-types case, which would otherwise match as well and drop the
    // dates. The range is used with all types; a single member type goes on to the last case,
    // which takes no dates.
    if (allTypes && dateTicked)
        return {QStringLiteral("Medicare.dbo.Medic_ORBreakdownListAll_WDateRange"),
                {trimmed, dateArg(start), dateArg(end)}};
    if (allTypes) return {QStringLiteral("Medicare.dbo.Medic_ORBreakDownListAll"), {trimmed}};
    return {QStringLiteral("Medicare.dbo.Medic_ORBreakDownList"), {trimmed, memberType}};
}

bool generateEnabled(bool dateTicked, bool allReceipts, bool allTypes) {
    // False in one case alone: no dates, all receipts and all types together, which is a choice
    // that narrows nothing. Choosing one member type is enough to make it true.
    return dateTicked || !allReceipts || !allTypes;
}

Report generate(const Selection& s) {
    using Option = Selection::Option;
    const QString title = agency(s.allTypes, s.memberTypeName);
    // All receipts is decided before the option, so the two reports further down are reached for a
    // single number. With an option other than Receipt the answer is an empty Report, which
    // callers must expect.
    if (s.allReceipts) {
        if (s.option != Option::Receipt) return {};
        // The one report here that carries the date range, passed as text. Its ReportType comes
        // from the member-type choice and ignores s.reportType.
        return {QStringLiteral("frmView"),
                {{QStringLiteral("WhatReport"), 92},
                 {QStringLiteral("ORNumber"), s.number},
                 {QStringLiteral("MedicType"), s.memberType},
                 {QStringLiteral("Agency"), title},
                 {QStringLiteral("ReportType"), s.allTypes ? 2 : 1},
                 {QStringLiteral("PaymentByAPV"), false},
                 {QStringLiteral("StartDate"), s.start.toString(QStringLiteral("MM/dd/yyyy"))},
                 {QStringLiteral("EndDate"), s.end.toString(QStringLiteral("MM/dd/yyyy"))}}};
    }
    // This report and the voucher one share the number 24; PaymentByAPV and the name of the
    // number's parameter tell them apart. Their ReportType for all types differs too, 5 here and 2
    // there, so the two blocks cannot simply be merged.
    if (s.option == Option::Receipt)
        return {QStringLiteral("frmView"),
                {{QStringLiteral("WhatReport"), 24},
                 {QStringLiteral("ReportType"), s.allTypes ? 5 : s.reportType},
                 {QStringLiteral("ORNumber"), s.number},
                 {QStringLiteral("MedicType"), s.memberType},
                 {QStringLiteral("Agency"), title},
                 {QStringLiteral("PaymentByAPV"), false}}};
    if (s.option == Option::Voucher)
        return {QStringLiteral("frmView"),
                {{QStringLiteral("WhatReport"), 24},
                 {QStringLiteral("ReportType"), s.allTypes ? 2 : s.reportType},
                 {QStringLiteral("APVNumber"), s.number},
                 {QStringLiteral("MedicType"), s.memberType},
                 {QStringLiteral("Agency"), title},
                 {QStringLiteral("PaymentByAPV"), true}}};
    return {};
}

// The amount comes from the caller because the selection does not hold it. StartDate is taken from
// s.date, not from the range's s.start.
Report generatePaymentSummary(const Selection& s, double receiptAmount) {
    return {QStringLiteral("frmView3"),
            {{QStringLiteral("WhatReport"), 16},
             {QStringLiteral("TotalORAmount"), receiptAmount},
             {QStringLiteral("StartDate"), s.date},
             {QStringLiteral("ORNumber"), s.number},
             {QStringLiteral("MemberType"), paymentSummaryMemberType(s.memberTypeName)}}};
}

QString paymentSummaryMemberType(const QString& name) {
    static const QHash<QString, QString> codes{
        {QStringLiteral("SSS"), QStringLiteral("1")},       {QStringLiteral("GSIS"), QStringLiteral("2")},
        {QStringLiteral("Indigent"), QStringLiteral("3")},  {QStringLiteral("OWP"), QStringLiteral("4")},
        {QStringLiteral("Voluntary"), QStringLiteral("5")}, {QStringLiteral("Lifetime"), QStringLiteral("6")}};
    // A name outside the table is passed on unchanged instead of becoming empty. The match is
    // exact and case-sensitive: "Indigent" gives "3", "indigent" stays "indigent".
    return codes.value(name, name);
}

}  // namespace payments::receiptlist
