// The receipt and voucher lists without widgets: the procedure each list and breakdown load runs with
// its arguments, the Generate rule and the report Generate asks for.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace payments::receiptlist {

/// The window's caption for its report type: 1 "Refundable by O.R. #", 2 "Payment Register",
/// 3 "Schedule of UnderPayment Per OR"; "O.R. Information" for any other.
QString caption(int reportType);

/// Which list the window shows: receipts ("OR" selected) or vouchers (any other option).
enum class Mode { Receipt, Voucher };

/// A procedure and its arguments. Dates go as date values; a null date (no date, or a picker at the
/// empty-date day 1/1/1990) goes as Null, which leaves that side of the period open.
struct Query {
    QString procedure;
    QVariantList args;
};

/// The list load by the three switches: "Date" ticked, "All" member types ticked, the mode.
Query listQuery(bool dateTicked, bool allTypes, Mode mode, const QString& memberType, const QString& search,
                const QDate& start, const QDate& end);

/// The patients of one receipt or voucher. Receipts: with "All" receipts ticked the breakdown by
/// member type with the member-type code as the number and "1" as the member type; else with "All"
/// member types the breakdown of every type (with "Date" ticked, of the period); else of the type.
/// Vouchers: of every type with "All" member types ticked, else of the type.
Query detailsQuery(Mode mode, bool allReceipts, bool allTypes, bool dateTicked, const QString& number,
                   const QString& memberType, const QDate& start, const QDate& end);

/// "&Generate Report" is disabled when "Date" is clear while "All" receipts and "All" member types are
/// both ticked, and enabled otherwise.
bool generateEnabled(bool dateTicked, bool allReceipts, bool allTypes);

/// What Generate needs of the window.
struct Selection {
    enum class Option { Receipt, Voucher, Date } option = Option::Receipt;
    bool allReceipts = false, allTypes = false;
    int reportType = 0;      // the window's
    QString number;          // column 0 of the current row of the list
    QString date;            // its column 1
    QString memberType;      // the code of the chosen member type
    QString memberTypeName;  // its name
    QDate start, end;        // the pickers
};

/// The viewer and its properties; no screen when no report opens.
struct Report {
    QString screen;
    QVariantMap properties;
};

/// The report where the payment summary is not asked (`paymentSummaryReport` off): report 92 for "All"
/// receipts (receipts only), report 24 for a receipt or a voucher; none for the "Date" option.
Report generate(const Selection& s);

/// The summary of the insurer's payment (the third viewer's report 16), where the option
/// `paymentSummaryReport` asks it; `receiptAmount` is the cashier's amount of the receipt (0 when the
/// cashier does not hold it).
Report generatePaymentSummary(const Selection& s, double receiptAmount);

/// The payment summary's member-type code of a type name: "SSS" "1", "GSIS" "2", "Indigent" "3", "OWP" "4",
/// "Voluntary" "5", "Lifetime" "6" (exact); any other name unchanged.
QString paymentSummaryMemberType(const QString& name);

}  // namespace payments::receiptlist
