// The doctors' accreditation build file's values, checks and save.
#include "DoctorAccreditation.h"

#include "Connection.h"
#include "DoctorsData.h"
#include "Errors.h"
#include "Formats.h"
#include "RecordStamp.h"
#include "Transaction.h"

namespace masterfiles::accreditation {

namespace {
// One caller name serves the transaction, the stamp check, the update and the log entry of a save.
const QString kSave = QStringLiteral("frmBuildFilePHICDoc.cmdSave");

QDate day(const db::Recordset& rs, const QString& column) {
    const QDate d = rs.isNull(column) ? QDate() : rs.dateTime(column).date();
    // A null column and the sentinel day that stands for "no date" both come back as a null QDate,
    // so the two cannot be told apart after loading.
    return d.isValid() && !dates::isEmptySentinelDay(d) ? d : QDate();
}
}  // namespace

db::Recordset search(const QString& text, const QString& field) {
    return db::shared().call(QStringLiteral("Medicare..Medic_LoadDoctors"), {text.trimmed(), field});
}

namespace {
database::stamps::Record doctorRow(const QString& code) { return database::doctors::accreditationRecord(code); }
}  // namespace

std::optional<DoctorAccreditation> load(const QString& code) {
    // Only the first row of the result is used, and no row means there is no such doctor.
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_LoadDoctorsInfo"), {code.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    DoctorAccreditation a;
    a.code = rs.text(QStringLiteral("code"));
    a.name = rs.text(QStringLiteral("DocName"));
    a.specialization = rs.text(QStringLiteral("Specialization"));
    a.number = rs.text(QStringLiteral("PHICNum"));
    a.validFrom = day(rs, QStringLiteral("PHICValidFrom"));
    a.validTo = day(rs, QStringLiteral("PHICValidTo"));
    // The stamp row is found by the code the procedure answered, or by the code asked for when
    // that one is empty. save() builds its row from a.code alone.
    a.stamp = database::stamps::read(db::shared(), doctorRow(a.code.isEmpty() ? code : a.code),
                                     QStringLiteral("frmBuildFilePHICDoc.LoadDoctorsInfo"));
    return a;
}

QString refusal(const QString& number, const QDate& validFrom, const QDate& validTo) {
    const qsizetype length = number.trimmed().size();
    // Both ends are allowed: 12 and 14 characters pass, 11 and 15 are refused. Only the length is
    // tested after trimming, not which characters are used.
    if (length < 12 || length > 14) return QStringLiteral("Invalid PHIC Accreditation Number! Please verify.");
    // A date counts as missing when it is null, as day() leaves it, or when it is the empty day
    // itself.
    const auto empty = [](const QDate& d) { return !d.isValid() || d == dates::emptyDay(); };
    if (empty(validFrom) || empty(validTo)) return QStringLiteral("Invalid Philhealth Validation Date! Please verify.");
    return {};
}

QString logRemark(const DoctorAccreditation& a) {
    return QStringLiteral("Dr. ") + a.code.trimmed() + QStringLiteral("; Validation Date ") + dates::text(a.validFrom) +
           QStringLiteral(" - ") + dates::text(a.validTo) + QStringLiteral("; AccrNo. ") + a.number.trimmed();
}

// The values are not checked again here, so the caller has to run refusal() first and save only
// when it answers an empty text.
void save(const DoctorAccreditation& a, const QString& user) {
    db::Connection& c = db::shared();
    db::Transaction t(c, kSave, db::Transaction::Allocation);
    // a doctor removed meanwhile is told below, as before
    if (a.stamp >= 0) database::stamps::check(c, doctorRow(a.code), a.stamp, user, kSave);
    const int updated =
        database::doctors::setAccreditation(c, a.code.trimmed(), a.validFrom, a.validTo, a.number.trimmed(), kSave);
    // The throw leaves before the commit, so the transaction is rolled back for any count but 1,
    // also when more than one row was touched.
    if (updated != 1)
        throw AppError(
            QStringLiteral("Doctor %1 is no longer in the doctor file: nothing was saved.").arg(a.code.trimmed()));
    // The log entry is written inside the same transaction, so a failure here also undoes the
    // accreditation just set.
    database::doctors::logAccreditation(c, user, logRemark(a), kSave);
    t.commit();
}

}  // namespace masterfiles::accreditation
