// The hospital information and module settings.
#include "HospitalInfo.h"

#include "ClaimStore.h"
#include "Connection.h"
#include "Formats.h"
#include "Globals.h"
#include "RecordStamp.h"
#include "Settings.h"
#include "SettingsData.h"
#include "Stores.h"
#include "Transaction.h"

namespace masterfiles::hospital {

// Moves the hospital's settings between the database, the screen and the running program. load()
// joins two sources, the claims library's hospital record for the first five texts and the
// settings row for the rest, and gives nothing when there is no settings row. The stamp it returns
// travels in Info back to save(), which checks it before writing. applyToProgram() comes after a
// successful save, because it reads settings again before laying the typed values over them.
std::optional<Info> load(db::Connection& c) {
    const std::optional<database::settings::HospitalSettings> h = database::settings::hospitalSettings(c);
    if (!h) return std::nullopt;
    comp::ClaimHospitalRecord& record = ClaimLibrary().ClaimHospitalInfo();
    Info i;
    i.name = record.HospitalInfoName();
    i.address = record.HospitalInfoAddress();
    i.accreditation = record.HospitalInfoAccreditationNo();
    i.beds = record.HospitalInfoBeds();
    i.category = record.HospitalInfoCategory();
    // The factor leaves here as text with two decimals, 1.5 as "1.50"; pcfProblem() and save()
    // parse that text again.
    i.pcf = fmt::number(h->pcf, QStringLiteral("#########0.00"));
    i.account = h->accountNumber;
    i.package = h->newbornPackageId;
    i.administrator = h->administrator;
    i.adminTitle = h->adminTitle;
    i.formsDate = h->formsImplementation;
    i.benefitsDate = h->benefitsImplementation;
    i.checkMdr = h->phase1;
    i.trackingNumber = h->phase1_2;
    i.reportDescription = h->showReportDescription;
    i.mssd = h->mssd;
    i.stamp = h->stamp;
    return i;
}

// Only the parse decides: an empty text and one with a thousands comma, such as "1,250.00", are
// refused, while a negative number passes.
std::optional<QString> pcfProblem(const QString& pcf) {
    bool ok = false;
    pcf.trimmed().toDouble(&ok);
    if (ok) return std::nullopt;
    return QStringLiteral("PCF must be a number.");
}

QString withGraveAccents(const QString& text) { return QString(text).replace(QLatin1Char('\''), QLatin1Char('`')); }

namespace {
// The one settings row.
database::stamps::Record settingsRow() { return database::settings::hospitalRecord(); }
}  // namespace

int save(db::Connection& c, const Info& i, const QString& user) {
    const QString caller = QStringLiteral("frmHospInfo.cmdSave_Click");
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // The check stands inside the transaction and before the write, so a refusal leaves the
    // function with neither the procedure called nor the commit reached.
    int stamp = database::stamps::check(c, settingsRow(), i.stamp, user, caller);
    const auto grave = withGraveAccents;
    c.call(QStringLiteral("Medicare..Medic_UpdateHospitalInfo"),
           {grave(i.name), grave(i.address), grave(i.accreditation), grave(i.beds), grave(i.category),
            i.pcf.trimmed().toDouble(), i.account.trimmed(), i.package.trimmed(), grave(i.administrator),
            grave(i.adminTitle), dates::text(i.formsDate), dates::text(i.benefitsDate), i.checkMdr ? 1 : 0,
            i.trackingNumber ? 1 : 0, i.reportDescription ? 1 : 0, grave(i.mssd)});
    // A negative stamp means the check found no row to compare, so the stamp is read after the
    // write, still within the same transaction.
    if (stamp < 0) stamp = database::stamps::read(c, settingsRow(), caller);  // the row this save made
    t.commit();
    return stamp;
}

void applyToProgram(const Info& i) {
    comp::ClaimHospitalRecord& record = ClaimLibrary().ClaimHospitalInfo();
    record.setHospitalInfoName(i.name);
    record.setHospitalInfoAddress(i.address);
    record.setHospitalInfoAccreditationNo(i.accreditation);
    record.setHospitalInfoBeds(i.beds);
    record.setHospitalInfoCategory(i.category);
    settings::ValidateHospitalInfo();
    settings::LoadPhaseSettings();
    // after the reload, which reads the names as stored
    g().PCF = i.pcf.trimmed().toDouble();
    // The globals take the texts as typed, not as stored: "Director's Aide" keeps its apostrophe
    // here, while save() sent it with a grave accent.
    g().Administrator = i.administrator.trimmed();
    g().AdminTitle = i.adminTitle.trimmed();
}

// The floor is tested before the step is added, so it holds for steps of one. "12" goes up to
// "13", "abc" up to "1", and both "0" and "-4" go down to "0".
QString stepBeds(const QString& beds, int step) {
    bool ok = false;
    int n = beds.trimmed().toInt(&ok);
    if (!ok) n = 0;
    if (step < 0 && n <= 0) return QString::number(std::max(n, 0));
    return QString::number(n + step);
}

}  // namespace masterfiles::hospital
