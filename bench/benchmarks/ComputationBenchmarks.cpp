// The benchmarks of ComputationBenchmarks.h, each program path beside its floor.
#include "ComputationBenchmarks.h"

#include "ChargeCategory.h"
#include "DatedRateCore.h"
#include "DbError.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "Money.h"
#include "PlainScreen.h"
#include "Session.h"
#include "frmLookUp.h"
#include "frmMedComputationACR.h"
#include "frmMedComputationNew.h"
#include "frmSlashingNew.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTime>

namespace bench {

// ---- the computation screen: an admission opened and a case rate priced, beside the reads of both and
// the charge work rows the opening writes

QString nextAdmission() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        keys = spreadSample(
            QStringLiteral("SELECT IDNum FROM Patient_Data.tbPatient WHERE DcrDate IS NOT NULL ORDER BY IDNum"));
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no discharged admission"));
    }
    return keys[n++ % keys.size()];
}

namespace {

/// Out-patient visits with a bill, spread over the hospital's visits.
QString nextVisit() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        keys = spreadSample(QStringLiteral(
            "SELECT IDNum FROM Patient_Data.tbOutPatient o WHERE EXISTS (SELECT 1 FROM Billing.tbBillOPDailyOut b "
            "WHERE b.IDNum = o.IDNum) ORDER BY IDNum"));
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no out-patient visit with a bill"));
    }
    return keys[n++ % keys.size()];
}

}  // namespace

const ComputationKind kInPatient{QStringLiteral("frmMedComputationACR"), nextAdmission,
                                 QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("Billing.tbBillDailyBill")};

const ComputationKind kOutPatient{QStringLiteral("frmMedComputationOPACR"), nextVisit,
                                  QStringLiteral("Patient_Data.tbOutPatient"),
                                  QStringLiteral("Billing.tbBillOPDailyOut")};

const ComputationKind kDatedInPatient{QStringLiteral("frmMedComputationNew"), nextAdmission,
                                      QStringLiteral("Patient_Data.tbPatient"),
                                      QStringLiteral("Billing.tbBillDailyBill")};

const ComputationKind kDatedOutPatient{QStringLiteral("frmMedComputationOPNew"), nextVisit,
                                       QStringLiteral("Patient_Data.tbOutPatient"),
                                       QStringLiteral("Billing.tbBillOPDailyOut")};

const ComputationKind kFirstOutPatient{QStringLiteral("frmMedComputationOP"), nextVisit,
                                       QStringLiteral("Patient_Data.tbOutPatient"),
                                       QStringLiteral("Billing.tbBillOPDailyOut"), true};

const ComputationKind kFirstInPatient{QStringLiteral("frmMedComputation"), nextAdmission,
                                      QStringLiteral("Patient_Data.tbPatient"),
                                      QStringLiteral("Billing.tbBillDailyBill"), true};

Timed programComputation(const ComputationKind& kind) {
    session().window();
    const QString key = kind.next();
    const ScopedScript painted(kind.screen);
    Stopwatch clock;
    ui::screens().open(kind.screen, {{QStringLiteral("IdNum"), key}});
    auto* s = qobject_cast<frmMedComputationACR*>(ui::screens().screen(kind.screen));
    if (!s) throw db::DbError(QStringLiteral("the computation screen is not built"));
    // the search's pick of pneumonia (package 1), as the case-rate search hands it over
    computation::CaseRateCaller& caller = *s;
    const computation::CaseRateSlotControls slot = caller.caseRateSlots();
    caller.setFirstProcMultiplier(1);
    slot.lblCaseRates[0]->setText(QStringLiteral("PNEUMONIA, UNSPECIFIED ORGANISM"));
    slot.txtIcdCode[0]->setText(QStringLiteral("J18.9"));
    slot.cmbPackageID[0]->setEditText(QStringLiteral("1"));
    caller.ComputePackage(0, QStringLiteral("0"));
    return {clock.seconds(), -1};
}

Timed floorComputation(const ComputationKind& kind) {
    session().handle();
    const QString key = kind.next();
    const ScreenShape& shape = screenShape(kind.screen);
    Stopwatch clock;
    qint64 rows = 0;
    // the confinement with its patient (name, age), the claim (member type, late filing), the bill by
    // revenue, the saved computation with its credit memo, the doctors, the procedure's relative value,
    // the member types, the dated case-rate periods and the member's confinements of the year (the days
    // used): what the screen shows
    const QList<QVariantMap> stay =
        plainMaps(QStringLiteral("SELECT a.*, m.LastName, m.FirstName, m.MiddleName, m.BirthDate FROM %1 a JOIN "
                                 "Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                                 "WHERE a.IDNum = ?")
                      .arg(kind.patients),
                  {key});
    rows += stay.size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key}).size();
    rows +=
        plainMaps(QStringLiteral("SELECT RevenueID, SUM(Amount) AS Amount FROM %1 WHERE IDNum = ? GROUP BY RevenueID")
                      .arg(kind.bill),
                  {key})
            .size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedActual a LEFT JOIN Medicare.tbMedCM m ON m.IDNum = "
                                     "a.IDNum WHERE a.IDNum = ?"),
                      {key})
                .size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedDoctors WHERE IDNum = ?"), {key}).size();
    rows += plainMaps(QStringLiteral("SELECT d.RVSCode, r.Unit FROM Medicare.tbMedDiagnosis d LEFT JOIN "
                                     "Medicare.tbMedRVS r ON r.Node_Key = d.RVSCode "
                                     "WHERE d.IDNum = ?"),
                      {key})
                .size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedType"), {}).size();
    const QVariant admitted = stay.isEmpty() ? QVariant() : stay.first().value(QStringLiteral("admdate"));
    rows += plainMaps(QStringLiteral("SELECT DateValue FROM Medicare.tbMedDatedCaseRate WHERE ValidFrom <= ? AND "
                                     "(ValidTo IS NULL OR ? < ValidTo)"),
                      {admitted, admitted})
                .size();
    const QList<QVariantMap> member = plainMaps(
        QStringLiteral("SELECT REPLACE(MemberNumber, '-', '') AS digits FROM Medicare.tbMedForm1 WHERE IDNum = ?"),
        {key});
    if (!member.isEmpty())
        rows += plainMaps(QStringLiteral("SELECT a.AdmDate, a.DcrDate FROM Medicare.tbMedForm1 f JOIN "
                                         "Patient_Data.tbPatient a ON a.IDNum = f.IDNum "
                                         "WHERE REPLACE(f.MemberNumber, '-', '') = ? AND a.AdmDate >= ?"),
                          {member.first().value(QStringLiteral("digits")),
                           QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime(0, 0))})
                    .size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbmedpackage_New WHERE PackageID = ? AND Code = ?"),
                      {QStringLiteral("1"), QStringLiteral("J18.9")})
                .size();
    // the screen replaces the user's charge work rows of the claim at each opening: the same writes
    QSqlDatabase h = session().handle();
    if (!h.transaction()) throw db::DbError(h.lastError().text());
    const QString user = QStringLiteral("BENCH");
    try {
        session().plainExecute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"),
                               {key, user});
        session().plainExecute(
            QStringLiteral(
                "INSERT INTO REPORTS.rpt_ChargeWork (IDNum, UserID, RevenueID, ItemID, RefNum, Quantity, Amount) "
                "SELECT IDNum, ?, RevenueID, ItemID, RefNum, Quantity, Amount FROM %1 WHERE IDNum = ?")
                .arg(kind.bill),
            {user, key});
    } catch (...) {
        h.rollback();
        throw;
    }
    if (!h.commit()) throw db::DbError(h.lastError().text());
    showPlainScreen(shape);
    return {clock.seconds(), rows};
}

// ---- the dated-rate computation screen: an admission opened and priced under the dated schedule
// (its limits, the doctors' fees), beside the reads of the same rows and the charge work rows

Timed programDatedComputation(const ComputationKind& kind) {
    session().window();
    const QString key = kind.next();
    const ScopedScript painted(kind.screen);
    Stopwatch clock;
    ui::screens().open(kind.screen, {{QStringLiteral("IdNum"), key}});
    auto* s = qobject_cast<frmMedComputationNew*>(ui::screens().screen(kind.screen));
    if (!s) throw db::DbError(kind.screen + QStringLiteral(" is not built"));
    // another case type priced again
    s->LoadTempAmounts(false);
    const double seconds = clock.seconds();
    // the first claim of each screen: the limits come from the schedule (the drugs limit, cleared and
    // priced again, is filled; a claim the schedule does not price leaves it empty)
    // (the dated screens only: the first schedule prices from its own tables, checked by its tests)
    static QSet<QString> checked;
    if (!kind.firstSchedule && !checked.contains(kind.screen)) {
        const bool visit = kind.patients == QLatin1String("Patient_Data.tbOutPatient");
        const int drugs =
            (visit ? computation::Policy::datedOutPatient() : computation::Policy::datedInPatient()).rowOf(1);
        auto* grid = s->findChild<GridEntry*>(QStringLiteral("geCompute"));
        grid->setCellText(drugs, computation::PhilHealth, QString());
        s->LoadTempAmounts(false);
        if (Money::fromText(grid->CellText(drugs, computation::PhilHealth)) <= Money())
            throw db::DbError(QStringLiteral("%1 priced no limit of %2 from the dated schedule").arg(kind.screen, key));
        checked.insert(kind.screen);
    }
    return {seconds, -1};
}

namespace {

/// What a schedule's limits are looked up by: the confinement's date, the claim's member type, the
/// saved computation's case letter and relative value units.
struct ScheduleKeys {
    QVariant admitted;
    QString memberType;
    QString caseLetter;
    QString ruv;
    bool visit = false;
};

/// The keys as the screen takes them: the claim's member type ("1" without one), the saved case letter
/// ("O", the first option, without a saved one the schedule knows), the saved units ("" without).
ScheduleKeys scheduleKeys(const QVariant& admitted, const QList<QVariantMap>& claim, const QList<QVariantMap>& saved,
                          bool visit) {
    ScheduleKeys k{admitted, QStringLiteral("1"), QStringLiteral("O"), QString(), visit};
    const int type = claim.isEmpty() ? 0 : claim.first().value(QStringLiteral("membertype")).toInt();
    if (type > 0) k.memberType = QString::number(type);
    if (!saved.isEmpty()) {
        const QString letter = saved.first().value(QStringLiteral("casetype")).toString().trimmed();
        if (computation::dated::caseTypeOfLetter(letter)) k.caseLetter = letter;
        const double units = saved.first().value(QStringLiteral("ruv")).toDouble();
        if (units > 0) k.ruv = QString::number(units);
    }
    return k;
}

/// The rows of a schedule's limits. The dated schedule: its rates of the member type and case letter
/// in the revision in force on that date, the first case number's O.R. bands of that revision, the
/// member type's count of O.R. rates and the O.R. rate of the units. The first schedule: its rates of
/// the member type, case D's row, its O.R. amounts and bands.
qint64 datedRates(const ScheduleKeys& k) {
    const QString revision =
        QStringLiteral("(SELECT MAX(AppliedDate) FROM Medicare.tbMedNewRates WHERE AppliedDate <= ?)");
    qint64 rows = plainMaps(QStringLiteral("SELECT RoomAndBoard, Drugs, Others FROM Medicare.tbMedNewRates WHERE "
                                           "Type = ? AND Category = ? AND AppliedDate = ") +
                                revision,
                            {k.memberType, k.caseLetter, k.admitted})
                      .size();
    rows += plainMaps(QStringLiteral("SELECT FromRUV, RUVRate FROM Medicare.tbMedNewORRates WHERE Type = '1' AND "
                                     "AppliedDate = ") +
                          revision,
                      {k.admitted})
                .size();
    rows +=
        plainMaps(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedNewORRates WHERE Type = ?"), {k.memberType})
            .size();
    if (!k.ruv.isEmpty())
        rows += plainMaps(QStringLiteral("SELECT RUVRate FROM Medicare.tbMedNewORRates WHERE Type = ? AND ? BETWEEN "
                                         "FromRUV AND ToRUV"),
                          {k.visit ? QStringLiteral("1")
                                   : QString::number(computation::dated::caseTypeOfLetter(k.caseLetter)->orIndex),
                           k.ruv.toDouble()})
                    .size();
    return rows;
}

qint64 firstScheduleRates(const ScheduleKeys&) {
    return plainMaps(
               QStringLiteral("SELECT Category, RoomAndBoard, Drugs, Others FROM Medicare.tbMedRates WHERE Type = "
                              "? OR (Category = 'D' AND Type = '1')"),
               {QStringLiteral("1")})
               .size() +
           plainMaps(QStringLiteral("SELECT Item, Amount FROM Medicare.tbMedORFixedRates WHERE Type = ? ORDER BY Item"),
                     {QStringLiteral("1")})
               .size() +
           plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedORRates"), {}).size();
}

/// The first schedule's rows of a visit's limits: as an admission's, without the RUV's bands.
qint64 firstScheduleVisitRates(const ScheduleKeys&) {
    return plainMaps(QStringLiteral("SELECT Category, Drugs, Others FROM Medicare.tbMedRates WHERE Type = "
                                    "? OR (Category = 'D' AND Type = '1')"),
                     {QStringLiteral("1")})
               .size() +
           plainMaps(QStringLiteral("SELECT Item, Amount FROM Medicare.tbMedORFixedRates WHERE Type = ? ORDER BY Item"),
                     {QStringLiteral("1")})
               .size();
}

Timed floorScheduleComputation(const ComputationKind& kind, qint64 (*scheduleRates)(const ScheduleKeys& keys),
                               const QString& screen) {
    session().handle();
    const QString key = kind.next();
    const ScreenShape& shape = screenShape(screen);
    Stopwatch clock;
    qint64 rows = 0;
    // the confinement (or visit) with its patient, the claim, the bill by revenue, the saved computation
    // with its case type and credit memo, the doctors, the procedure's relative value, the member types,
    // the schedule's rates and O.R. bands, the patient's days of the year: what the screen shows
    const QList<QVariantMap> stay =
        plainMaps(QStringLiteral("SELECT a.*, m.LastName, m.FirstName, m.MiddleName, m.BirthDate FROM %1 a JOIN "
                                 "Patient_Data.tbMaster m ON m.HospNum = a.HospNum WHERE a.IDNum = ?")
                      .arg(kind.patients),
                  {key});
    rows += stay.size();
    const QList<QVariantMap> claim =
        plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key});
    rows += claim.size();
    rows +=
        plainMaps(QStringLiteral("SELECT RevenueID, SUM(Amount) AS Amount FROM %1 WHERE IDNum = ? GROUP BY RevenueID")
                      .arg(kind.bill),
                  {key})
            .size();
    const QList<QVariantMap> saved =
        plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedActual a LEFT JOIN Medicare.tbMedCM m ON m.IDNum = "
                                 "a.IDNum WHERE a.IDNum = ?"),
                  {key});
    rows += saved.size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {key}).size();
    rows += plainMaps(QStringLiteral("SELECT d.RVSCode, r.Unit FROM Medicare.tbMedDiagnosis d LEFT JOIN "
                                     "Medicare.tbMedRVS r ON r.Node_Key = d.RVSCode WHERE d.IDNum = ?"),
                      {key})
                .size();
    rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedType"), {}).size();
    const QVariant admitted = stay.isEmpty() ? QVariant() : stay.first().value(QStringLiteral("admdate"));
    const bool visit = kind.patients == QLatin1String("Patient_Data.tbOutPatient");
    rows += scheduleRates(scheduleKeys(admitted, claim, saved, visit));
    const QVariant hospNum = stay.isEmpty() ? QVariant() : stay.first().value(QStringLiteral("hospnum"));
    rows += plainMaps(QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data.tbPatient WHERE HospNum = ? AND "
                                     "AdmDate >= ? AND DcrDate IS NOT NULL"),
                      {hospNum, QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime(0, 0))})
                .size();
    if (visit && kind.firstSchedule) {
        // the first schedule's visit: its one notice, the confinements in other hospitals
        rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbPHICOtherHospital WHERE IDNum = ?"), {key}).size();
    } else if (visit) {
        // the visit's notices: the patient's computed visits of the year or the last 90 days, the latest
        // earlier visit, the confinements in other hospitals
        const QDate visited = admitted.toDateTime().date();
        rows +=
            plainMaps(QStringLiteral("SELECT COUNT(*) AS n FROM Patient_Data.tbOutPatient a JOIN Medicare.tbMedActual "
                                     "c ON c.IDNum = a.IDNum WHERE c.MedDrug + c.MedOthers + c.MedOR > 0 AND "
                                     "a.HospNum = ? AND a.AdmDate >= ?"),
                      {hospNum, QDate(visited.year(), 1, 1).addDays(-90).startOfDay()})
                .size();
        rows +=
            plainMaps(QStringLiteral("SELECT MAX(AdmDate) AS AdmDate FROM Patient_Data.tbOutPatient WHERE HospNum = "
                                     "? AND AdmDate < ?"),
                      {hospNum, admitted})
                .size();
        rows += plainMaps(QStringLiteral("SELECT * FROM Medicare.tbPHICOtherHospital WHERE IDNum = ?"), {key}).size();
    }
    QSqlDatabase h = session().handle();
    if (!h.transaction()) throw db::DbError(h.lastError().text());
    const QString user = QStringLiteral("BENCH");
    try {
        session().plainExecute(QStringLiteral("DELETE FROM REPORTS.rpt_ChargeWork WHERE IDNum = ? AND UserID = ?"),
                               {key, user});
        session().plainExecute(
            QStringLiteral(
                "INSERT INTO REPORTS.rpt_ChargeWork (IDNum, UserID, RevenueID, ItemID, RefNum, Quantity, Amount) "
                "SELECT IDNum, ?, RevenueID, ItemID, RefNum, Quantity, Amount FROM %1 WHERE IDNum = ?")
                .arg(kind.bill),
            {user, key});
    } catch (...) {
        h.rollback();
        throw;
    }
    if (!h.commit()) throw db::DbError(h.lastError().text());
    showPlainScreen(shape);
    return {clock.seconds(), rows};
}

}  // namespace

Timed floorDatedComputation(const ComputationKind& kind) {
    return floorScheduleComputation(kind, datedRates, kind.screen);
}

Timed floorFirstComputation() {
    return floorScheduleComputation(kInPatient, firstScheduleRates, kFirstInPatient.screen);
}

Timed floorFirstVisitComputation() {
    return floorScheduleComputation(kFirstOutPatient, firstScheduleVisitRates, kFirstOutPatient.screen);
}

// ---- the first schedule's computation screen: an admission opened and priced under the first schedule

Timed programFirstComputation() { return programDatedComputation(kFirstInPatient); }

// ---- the first schedule's visit screen: a visit opened and priced under the first schedule

Timed programFirstVisitComputation() { return programDatedComputation(kFirstOutPatient); }

// ---- the computation screen's save: an opened admission's computation written, beside the plain
// writes of the same rows in one transaction

Timed programComputationSave(const ComputationKind& kind) {
    session().window();
    const QString key = kind.next();
    ui::screens().open(kind.screen, {{QStringLiteral("IdNum"), key}});
    QWidget* s = ui::screens().screen(kind.screen);
    auto* save = s ? s->findChild<QPushButton*>(QStringLiteral("cmdSave")) : nullptr;
    if (!save) throw db::DbError(QStringLiteral("the computation screen is not built"));
    save->setEnabled(true);
    const Timed timed = rolledBack([&] {
        Stopwatch clock;
        save->click();
        return Timed{clock.seconds(), -1};
    });
    if (!ui::screens().property(kind.screen, "SavedEntry").toBool())
        throw db::DbError(QStringLiteral("the computation of %1 was not saved").arg(key));
    return timed;
}

// The dated-rate screen saves the same rows as the all-case-rates screen (no case-rate amounts): its
// floor is that save's.
Timed programDatedComputationSave() {
    session().window();
    const QString key = nextAdmission();
    ui::screens().open(QStringLiteral("frmMedComputationNew"), {{QStringLiteral("IdNum"), key}});
    auto* s = qobject_cast<frmMedComputationNew*>(ui::screens().screen(QStringLiteral("frmMedComputationNew")));
    if (!s) throw db::DbError(QStringLiteral("the dated-rate computation screen is not built"));
    // the insurer's shares within the bill, as a save the clerk can make
    auto* grid = s->findChild<GridEntry*>(QStringLiteral("geCompute"));
    auto* save = s->findChild<QPushButton*>(QStringLiteral("cmdSave"));
    for (int r = 1; r <= 4; ++r) grid->setCellText(r, 2, grid->CellText(r, 1));
    s->RecomputeGrid();
    save->setEnabled(true);
    const Timed timed = rolledBack([&] {
        Stopwatch clock;
        save->click();
        return Timed{clock.seconds(), -1};
    });
    if (!s->SavedEntry())
        throw db::DbError(QStringLiteral("the dated-rate computation of %1 was not saved: %2")
                              .arg(key, session().takeErrors().join(QStringLiteral("; "))));
    return timed;
}

Timed floorComputationSave(const ComputationKind& kind) {
    session().handle();
    const QString key = kind.next();
    const QList<QVariantMap> doctors =
        plainMaps(QStringLiteral("SELECT * FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {key});
    return rolledBack([&] {
        Stopwatch clock;
        // the change stamp that a save from another workstation would have moved
        plainMaps(QStringLiteral("SELECT ChangeStamp, UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
        session().plainExecute(
            QStringLiteral("INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks) VALUES (?, ?, ?)"),
            {key, QStringLiteral("BENCH"), QStringLiteral("Computed!")});
        session().plainExecute(QStringLiteral("DELETE FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
        QVariantList values{key, QStringLiteral("BENCH")};
        for (int i = 0; i < 12; ++i) values << 100.0;
        values << QStringLiteral("1") << QStringLiteral("Y") << QStringLiteral("O") << 1;
        session().plainExecute(
            QStringLiteral(
                "INSERT INTO Medicare.tbMedActual (IDNum, UserID, ActualRoomBoard, ActualDrug, ActualOthers, "
                "ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR, "
                "FilingCode, isPTB, CaseType, ChangeStamp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)"),
            values);
        if (!kind.firstSchedule)
            session().plainExecute(QStringLiteral("DELETE FROM Medicare.tbMedCM WHERE IDNum = ?"), {key});
        session().plainExecute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET MemberType = ?, LateSubmission = ? WHERE IDNum = ?"),
            {QStringLiteral("1"), 0, key});
        session().plainExecute(QStringLiteral("DELETE FROM Medicare.tbMedActualDoctor WHERE IDNum = ?"), {key});
        for (const QVariantMap& d : doctors)
            session().plainExecute(
                QStringLiteral(
                    "INSERT INTO Medicare.tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, UserID) "
                    "VALUES (?, ?, ?, ?, ?, ?)"),
                {key, d.value("doctorid"), d.value("doctype"), d.value("actualpf"), d.value("medicarepf"),
                 QStringLiteral("BENCH")});
        session().plainExecute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(kind.patients), {key});
        // the audit line of the save
        if (!kind.firstSchedule)
            session().plainExecute(
                QStringLiteral("INSERT INTO Medicare.tbMedLogs (UserID, Remarks, LoginPeriod, IDNum) "
                               "VALUES (?, ?, CURRENT_TIMESTAMP, ?)"),
                {QStringLiteral("BENCH"), QStringLiteral("Adm#: ") + key + QStringLiteral(" - Click Save Computation"),
                 key});
        return Timed{clock.seconds(), -1};
    });
}

// ---- the case-rate search: its first 100 case rates, and a search by description, beside the plain reads

Timed programCaseRateSearch(const QString& text) {
    session().window();
    const QString key = nextAdmission();
    const ScopedScript search(QStringLiteral("frmLookUp"), [text](QWidget* w) {
        auto* s = qobject_cast<frmLookUp*>(w);
        if (s && !text.isEmpty()) control<QLineEdit>(s, QStringLiteral("txtSearch"))->setText(text);
    });
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmLookUp"),
                       {{QStringLiteral("strCase"), QStringLiteral("1")}, {QStringLiteral("IdNum"), key}});
    auto* s = qobject_cast<frmLookUp*>(ui::screens().screen(QStringLiteral("frmLookUp")));
    if (!s) throw db::DbError(QStringLiteral("the case-rate search is not built"));
    return {clock.seconds(), -1};
}

Timed floorCaseRateSearch(const QString& text) {
    session().handle();
    const QString key = nextAdmission();
    const ScreenShape& shape = screenShape(QStringLiteral("frmLookUp"));
    Stopwatch clock;
    const QString columns = QStringLiteral(
        "SELECT PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, canMultiple "
        "FROM Medicare.tbmedpackage_New WHERE Status = 1 AND isACR = 1");
    qint64 rows = plainMaps(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key}).size();
    rows += plainMaps(columns + QStringLiteral(" ORDER BY PackageID, Code LIMIT 100"), {}).size();
    if (!text.isEmpty())
        rows += plainMaps(columns + QStringLiteral(" AND UPPER(Package) LIKE ? ORDER BY PackageID, Code"),
                          {text + QLatin1Char('%')})
                    .size();
    showPlainScreen(shape);
    return {clock.seconds(), rows};
}

namespace {

// ---- the slashing screen: the item list of a claim with 2,000 charge lines, beside the plain reads of
// the list's rows

QString nextSlashingBillKey() {
    static QStringList keys;
    static int n = 0;
    if (keys.isEmpty()) {
        for (const QVariantList& row : session().plain(
                 QStringLiteral("SELECT IDNum FROM Billing.tbBillDailyBill GROUP BY IDNum HAVING COUNT(*) >= 2000 "
                                "ORDER BY IDNum")))
            keys << row.first().toString();
        if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no claim with 2,000 charge lines"));
    }
    return keys[n++ % keys.size()];
}

}  // namespace

Timed programSlashingList() {
    session().window();
    const QString key = nextSlashingBillKey();
    const ScopedScript painted(QStringLiteral("frmSlashingNew"));
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmSlashingNew"), {{QStringLiteral("IdNum"), key},
                                                          {QStringLiteral("CaseType"), QStringLiteral("O")},
                                                          {QStringLiteral("MedType"), QStringLiteral(" 1")},
                                                          {QStringLiteral("PatientType"), QStringLiteral("INPATIENT")},
                                                          {QStringLiteral("Department"), QStringLiteral("BILLING")},
                                                          {QStringLiteral("Refreshed"), false},
                                                          {QStringLiteral("NewCircularPatient"), true}});
    auto* s = qobject_cast<frmSlashingNew*>(ui::screens().screen(QStringLiteral("frmSlashingNew")));
    if (!s) throw db::DbError(QStringLiteral("the slashing screen is not built"));
    const qint64 rows = control<ListGrid>(s, QStringLiteral("grdCompensable"))->Rows() - 1;
    if (rows < 2000) throw db::DbError(QStringLiteral("the slashing list of %1 has %2 rows").arg(key).arg(rows));
    return {clock.seconds(), rows};
}

// The floor: the saved computation's owner, the bill's hospital charge lines as the list shows them
// (the charge-item master's description, else the revenue code's name; the charge category, lines of no
// hospital charge left out; in the list's order: category, revenue, item, reference) and the claim's
// tags, read plainly.
Timed floorSlashingList() {
    session().handle();
    const QString key = nextSlashingBillKey();
    const QString category = database::chargecategory::sql();
    const ScreenShape& shape = screenShape(QStringLiteral("frmSlashingNew"));
    PlainShow shown;
    Stopwatch clock;
    session().plain(QStringLiteral("SELECT UserID FROM Medicare.tbMedActual WHERE IDNum = ?"), {key});
    const PlainRows lines = session().plain(
        QStringLiteral("SELECT b.ItemID, COALESCE((SELECT MIN(i.Description) FROM "
                       "Build_File.tbcoMedicareItem i WHERE i.ItemID = b.ItemID), r.ItemName, b.ItemID), "
                       "b.Amount, b.RevenueID, b.Quantity, %1, r.LocationID, b.RefNum FROM "
                       "Billing.tbBillDailyBill b LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = "
                       "b.RevenueID WHERE b.IDNum = ? AND %1 <> 'N' ORDER BY 6, b.RevenueID, b.ItemID, "
                       "b.RefNum")
            .arg(category),
        {key});
    const qint64 rows = lines.size();
    session().plain(QStringLiteral("SELECT Code, RevenueID, RefNum, isCompensable, UserID FROM "
                                   "Medicare.Medic_DumpCompensable WHERE IDNum = ?"),
                    {key});
    shown.tables << lines;  // the window's one list, of the lines read
    showPlainScreen(shape, shown);
    return {clock.seconds(), rows};
}

}  // namespace bench
