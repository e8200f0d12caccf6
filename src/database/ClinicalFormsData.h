// A claim's clinical forms: Claim Form 4 (Medicare.tbMedCF4, tbMedCF4Course), the TB-DOTS record (tbDots, tbDotsPage,
// tbDotsPhase) and the maternity record (tbMedMaternity). The statements that read and write them, as named functions
// with typed arguments and results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::clinical {

/// The texts of a claim's Claim Form 4 (Medicare.tbMedCF4).
struct Cf4Texts {
    QString chiefComplaint, historyOfIllness, pertinentFindings;
};
/// The claim's Claim Form 4 texts; none when it has none.
std::optional<Cf4Texts> cf4Texts(db::Connection& c, const QString& idNum);
/// Makes or replaces the claim's Claim Form 4 texts with the station, who encoded them and when.
void writeCf4Texts(db::Connection& c, const QString& idNum, const QString& stationId, const Cf4Texts& texts,
                   const QString& encodedBy, const QDateTime& encodedAt, const QString& caller);

/// One line of the course in the ward (Medicare.tbMedCF4Course): its date and the doctor's order or action.
struct Cf4CourseLine {
    QDateTime date;
    QString action;
};
/// The claim's course in the ward, in its order.
QList<Cf4CourseLine> cf4Course(db::Connection& c, const QString& idNum);
/// Replaces the claim's course in the ward by these lines, numbered in their order.
void replaceCf4Course(db::Connection& c, const QString& idNum, const QList<Cf4CourseLine>& lines,
                      const QString& caller);

}  // namespace database::clinical
