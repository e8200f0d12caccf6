// The availment history's core.
#include "AvailmentCore.h"

#include "Connection.h"
#include "PatientsData.h"

namespace availment {

// Answers the availment history of a member or patient account as rows, a day count and a warning
// text. What differs between the two kinds, apart from the limit, the start date, the wording and
// the day count procedure, sits in two tables built on first use, so searches and account reads
// share one path. load ties the pieces together: account rows first, then the days, then the limit
// those days are measured against.
const Twin& twin(Kind kind) {
    static const Twin member{
        QStringLiteral("Member Account"),
        {QStringLiteral("Last Name"), QStringLiteral("Adm. #"), QStringLiteral("Member #")},
        0,
        QStringLiteral("Medicare..Medic_SearchMemberAccount"),
        QStringLiteral("Medicare..Medic_GetMemberAccount"),
        QStringLiteral("^Adm. No. |<Hospital No. |<Patient Name |^Adm. Date |^Dcr. Date |^PERIOD   |>Room and Board "
                       "|>Medicine and Drugs |>Others |>OR |>Outside Med"),
        {1000, 1000, 3000, 1200, 1200, 800, 1500, 1500, 1500, 1500, 1500},
        3,
        false};
    // By the headings, column 3 is the discharge date here, while the member list, which has a
    // patient name column, holds the admission date there. Reordering a header means checking
    // warningColumn and the widths, which are matched by position.
    static const Twin patient{
        QStringLiteral("Patient Account"),
        {QStringLiteral("Last Name"), QStringLiteral("Adm. #"), QStringLiteral("Hospital #")},
        2,
        QStringLiteral("Medicare..Medic_SearchPatientAccount"),
        QStringLiteral("Medicare..Medic_GetPatientAccount"),
        QStringLiteral("^Adm. No. |<Hospital No. |^Adm. Date |^Dcr. Date |^PERIOD   |>Diagnosis  |>Room and Board "
                       "|>Medicine and Drugs |>Others |>OR |>Outside Med"),
        {1000, 1000, 1200, 1200, 800, 0, 1500, 1500, 1500, 1500, 1500},
        3,
        true};
    return kind == Kind::Member ? member : patient;
}

QString searchCode(int choice) {
    if (choice == 0) return QStringLiteral("1");
    if (choice == 1) return QStringLiteral("2");
    return QStringLiteral("3");
}

int limit(Kind kind, bool hemodialysis) { return kind == Kind::Patient && hemodialysis ? 90 : 45; }

QString warning(Kind kind, int days, bool hemodialysis, const QString& lastRowDate) {
    const int most = limit(kind, hemodialysis);
    // Reaching the limit already warns: with a limit of 45, 44 days give no text and 45 days do.
    if (days < most) return {};
    return QStringLiteral("Warning:%1 already consumed the maximum of %2 days since ")
               .arg(kind == Kind::Member ? QStringLiteral("Member") : QStringLiteral("Patient"))
               .arg(most) +
           lastRowDate + QLatin1Char('.');
}

QDate initialStart(Kind kind, const QDate& today) {
    return kind == Kind::Member ? QDate(2012, 9, 26) : QDate(today.year(), 1, 1);
}

db::Recordset search(Kind kind, const QString& text, const QString& code) {
    return db::shared().call(twin(kind).searchProcedure, {text.trimmed(), code});
}

db::Recordset account(Kind kind, const QString& key, const QDate& start) {
    return db::shared().call(twin(kind).accountProcedure, {key, start});
}

int dayCount(Kind kind, const QString& key, const QDate& start) {
    const db::Recordset rs =
        db::shared().call(kind == Kind::Member ? QStringLiteral("Medicare..Medic_MemberCountConfinementNotice")
                                               : QStringLiteral("Medicare..Medic_PatientCountConfinementNotice"),
                          {key, start});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPeriod"), 0);
}

bool hasHemodialysisVisit(const QString& hospNum) {
    if (hospNum.trimmed().isEmpty()) return false;
    return database::patients::hasHemodialysisVisit(db::shared(), hospNum.trimmed());
}

Load load(Kind kind, const QString& key, const QDate& start, const QString& lastRowDateIfNoRows) {
    Load l;
    l.rows = account(kind, key, start);
    l.days = dayCount(kind, key, start);
    const int column = twin(kind).warningColumn;
    // The date comes from the last row in the order the procedure answered; with no rows the
    // caller's own date is used.
    const QString lastDate =
        l.rows.isEmpty() ? lastRowDateIfNoRows : db::Recordset::toText(l.rows.at(l.rows.rowCount() - 1, column));
    // 45 is the lower of the two limits, so below it no warning is possible and the visit query is
    // skipped. At 60 days a patient with a visit falls under the limit of 90 and gets no warning;
    // without one the warning names 45.
    const bool hemo = kind == Kind::Patient && l.days >= 45 && hasHemodialysisVisit(key);
    l.warning = warning(kind, l.days, hemo, lastDate);
    return l;
}

}  // namespace availment
