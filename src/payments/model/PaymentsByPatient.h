// Payments by patient without widgets: the list kinds, the procedure each search runs with its
// arguments, and the user's rows of the payment-status table.
#pragma once

#include "Recordset.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace payments::bypatient {

/// The window's caption for a report type "1" to "9" (under-paid, over-paid, fully paid, three times:
/// both groups, individuals, companies); "Form1" for any other.
QString caption(const QString& reportType);

/// A search: the procedure of the report type and the member-type choice, and its arguments. The
/// procedure of one member type takes start, end, member type code, user, patient type code; that of
/// every type takes start, end, patient type code, user. Empty procedure for a report type outside
/// "1" to "9" (no search runs).
struct Search {
    QString procedure;
    QVariantList args;
};
Search search(const QString& reportType, bool viewAll, const QDate& start, const QDate& end, int memberTypeCode,
              int patientTypeCode, const QString& user);

/// The rows the last search of `user` left, as the list shows them: an empty tick cell, the claim key,
/// the patient's name, the claim, the payments and the balance with two decimals, the admission and
/// discharge dates, the member number and the tick flag "0"; by name, then key.
db::Recordset rows(db::Connection& c, const QString& user);

}  // namespace payments::bypatient
