// The hospital information and module settings without widgets: what the screen loads, the check of
// the factor, the save in one transaction, and the running program's settings read again after it.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace masterfiles::hospital {

/// The screen's values as typed (texts untrimmed), the two dates and the three switches.
struct Info {
    QString name, address, accreditation, beds, category, pcf, account, package, administrator, adminTitle, mssd;
    QDate formsDate, benefitsDate;
    bool checkMdr = false, trackingNumber = false, reportDescription = false;
    int stamp = -1;  // the settings row's change stamp when it was read; -1 without a row
};

/// The stored row (the claims library's hospital record for the first five texts; the factor written
/// "#########0.00"); nullopt without a settings row.
std::optional<Info> load(db::Connection& c);

/// A factor that is not a number: the message that refuses it, else nullopt.
std::optional<QString> pcfProblem(const QString& pcf);

/// A text as the save sends it: every apostrophe replaced by a grave accent (`).
QString withGraveAccents(const QString& text);

/// Saves the sixteen values through Medic_UpdateHospitalInfo in one transaction (the hospital's five
/// texts, the administrator, the position and the social service officer withGraveAccents; the account
/// and the package trimmed, their apostrophes kept), first checking the
/// settings row's change stamp against `info.stamp` (database::stamps::check: a save of another
/// administrator since the load is refused with database::stamps::RecordChangedError, nothing
/// written); the stamp records `user`. Answers the row's new stamp.
int save(db::Connection& c, const Info& info, const QString& user);

/// After the save: the claims library's hospital record takes the five texts as typed, the hospital
/// settings and the phase switches are read again, then PCF takes the factor and Administrator and
/// AdminTitle the trimmed texts.
void applyToProgram(const Info& info);

/// The beds after the up (+1) or down (-1) arrow: down stops at 0; a text that is not a number counts 0.
QString stepBeds(const QString& beds, int step);

}  // namespace masterfiles::hospital
