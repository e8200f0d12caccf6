// Payments by patient without widgets.
#include "PaymentsByPatient.h"

#include "Connection.h"
#include "Formats.h"
#include "Money.h"
#include "ReportRowsData.h"

namespace payments::bypatient {

namespace {
/// The report type as a number 1 to 9; 0 for anything else.
int typeNumber(const QString& reportType) {
    // Text that is not a whole number leaves ok false and counts as 0, as do numbers outside the
    // range: " 4 " gives 4, while "", "4a" and "10" give 0.
    bool ok = false;
    const int n = reportType.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 9 ? n : 0;
}
}  // namespace

QString caption(const QString& reportType) {
    // The remainder by 3 gives the kind: 1, 4 and 7 are under-paid, 2, 5 and 8 over-paid. Types 3,
    // 6 and 9 leave 0, but so does the 0 of an invalid type, so the default case has to ask again
    // to tell them apart.
    switch (typeNumber(reportType) % 3) {
        case 1:
            return QStringLiteral("Underpaid Claims");
        case 2:
            return QStringLiteral("Overpaid Claims");
        default:
            return typeNumber(reportType) == 0 ? QStringLiteral("Form1") : QStringLiteral("Fullypaid Claims");
    }
}

Search search(const QString& reportType, bool viewAll, const QDate& start, const QDate& end, int memberTypeCode,
              int patientTypeCode, const QString& user) {
    const int n = typeNumber(reportType);
    if (n == 0) return {};
    static const char* const kinds[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    static const char* const groups[] = {"", "ByIndividual", "ByCompany"};
    // The types run kind first, then group, so type 6 is index 5: 5 % 3 = 2 gives "FullyPaid" and
    // 5 / 3 = 1 gives "ByIndividual". Both indexes stay within 0 to 2 because n is 1 to 9 here.
    const QString kind = QLatin1String(kinds[(n - 1) % 3]), group = QLatin1String(groups[(n - 1) / 3]);
    // "All" goes between kind and group, so type 5 runs
    // MedicRep_GetPaymentOverPaidAllByIndividual. The member type code is not passed, and the
    // patient type takes its place as third argument.
    if (viewAll)
        return {QStringLiteral("MedicRep_GetPayment") + kind + QStringLiteral("All") + group,
                {start, end, QString::number(patientTypeCode), user}};
    return {QStringLiteral("MedicRep_GetPayment") + kind + group,
            {start, end, QString::number(memberTypeCode), user, QString::number(patientTypeCode)}};
}

db::Recordset rows(db::Connection& c, const QString& user) {
    // No report type comes in here, so the search must have run for this user before the rows are
    // read.
    const db::Recordset rs = database::reportrows::underpaidRows(c, user);
    db::Recordset out({QString(), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"), QStringLiteral("P.M.B."),
                       QStringLiteral("Amount Paid"), QStringLiteral("Excess/Credit Bal"), QStringLiteral("Admitted"),
                       QStringLiteral("Discharged"), QStringLiteral("MemberNumber"), QStringLiteral("Tick")});
    auto amount = [&](int i, const char* column) {
        return Money::fromVariant(rs.at(i, QLatin1String(column))).toPlain();
    };
    for (int i = 0; i < rs.rowCount(); ++i) {
        // Both dates come out of one text: from "01/02/2024-01/05/2024" the first ten characters
        // are the admission and the last ten the discharge. The values appended below are matched
        // to the captions above by position alone.
        const QString confinement = db::Recordset::toText(rs.at(i, QStringLiteral("Confinement")));
        out.appendRow({QString(), rs.at(i, QStringLiteral("IDNum")), rs.at(i, QStringLiteral("PatientName")),
                       amount(i, "HospitalClaim"), amount(i, "Payments"), amount(i, "Balance"),
                       confinement.left(10).trimmed(), confinement.right(10).trimmed(),
                       rs.at(i, QStringLiteral("MemberNumber")), QStringLiteral("0")});
    }
    return out;
}

}  // namespace payments::bypatient
