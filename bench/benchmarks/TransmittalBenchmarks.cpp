// The benchmarks of TransmittalBenchmarks.h, each program path beside its floor.
#include "TransmittalBenchmarks.h"

#include "AppSettings.h"
#include "ClaimsFileFloor.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "ListGrid.h"
#include "Session.h"
#include "TransmittalNumbering.h"
#include "frmForTransmittal.h"
#include "frmStatusofClaims.h"
#include "frmTransmittalByBatch.h"
#include "frmTransmittalReport.h"
#include "frmXML.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTemporaryDir>

namespace bench {

namespace {

// ---- the Transmittal Report: the claims transmitted on a date

// A day with transmitted claims of member type 1 (the day of the 500th latest transmittal), found once.
QDate transmittalDay() {
    static QDate day;
    if (!day.isValid()) {
        const PlainRows rows = session().plain(QStringLiteral(
            "SELECT TransDate FROM Medicare.tbMedPatient WHERE TagTransmittal = 1 "
            "AND MemberType = '1' AND TransDate IS NOT NULL ORDER BY TransDate DESC LIMIT 1 OFFSET 500"));
        if (rows.isEmpty()) throw db::DbError(QStringLiteral("no transmitted claim"));
        day = db::Recordset::toDateTime(rows.first().first()).date();
        if (!day.isValid())
            day = QDate::fromString(rows.first().first().toString().left(10), QStringLiteral("yyyy-MM-dd"));
    }
    return day;
}

}  // namespace

// The window loaded with the View List "&All" (fee-for-service type, so that the view stays), then
// the list of the day timed.
Timed programTransmittedList() {
    session().window();
    const QDate day = transmittalDay();
    auto* w = static_cast<frmTransmittalReport*>(ui::screens().screen(QStringLiteral("frmTransmittalReport")));
    w->loadScreen();
    w->findChild<QRadioButton*>(QStringLiteral("optTransType1"))->setChecked(true);
    w->findChild<QRadioButton*>(QStringLiteral("optAll0"))->setChecked(true);
    Stopwatch clock;
    w->LoadList(day, QStringLiteral("1"), false);
    return {clock.seconds(), w->findChild<ListGrid*>(QStringLiteral("flexMSHEntry"))->Rows() - 2};
}

Timed floorTransmittedList() {
    session().handle();
    const QDate day = transmittalDay();
    Stopwatch clock;
    const PlainRows rows = session().plain(
        QStringLiteral(
            "SELECT A.IDNum, A.LastName, A.FirstName, A.MiddleName, M.LastName, M.FirstName, M.MiddleName, "
            "A.TransmittalNum "
            "FROM Medicare.tbMedPatient A LEFT JOIN Medicare.tbMedMember M ON M.MemberNumber = A.MemberNumber "
            "WHERE A.TransDate >= ? AND A.TransDate < ? AND A.MemberType = '1' AND A.TagTransmittal = 1 "
            "ORDER BY A.TransmittalNum, A.IDNum"),
        {dbDate(day), dbDate(day.addDays(1))});
    return {clock.seconds(), rows.size()};
}

namespace {

// ---- the claim status list: the claims transmitted in the month (or the year) of the transmittal day

// The first and last day of the period: the transmittal day's month, or its year.
std::pair<QDate, QDate> statusPeriod(bool year) {
    const QDate day = transmittalDay();
    if (year) return {QDate(day.year(), 1, 1), QDate(day.year(), 12, 31)};
    return {QDate(day.year(), day.month(), 1), QDate(day.year(), day.month(), day.daysInMonth())};
}

}  // namespace

Timed programClaimStatus(bool year) {
    session().window();
    const auto [first, last] = statusPeriod(year);
    auto* w = static_cast<frmStatusofClaims*>(ui::screens().screen(QStringLiteral("frmStatusofClaims")));
    w->StartDate = first.toString(QStringLiteral("MM/dd/yyyy"));
    w->EndDate = last.toString(QStringLiteral("MM/dd/yyyy"));
    Stopwatch clock;
    w->loadScreen();
    return {clock.seconds(), control<ListGrid>(w, QStringLiteral("grdClaimStatus"))->Rows() - 1};
}

Timed floorClaimStatus(bool year) {
    session().handle();
    const auto [first, last] = statusPeriod(year);
    Stopwatch clock;
    const PlainRows rows =
        session().plain(QStringLiteral("SELECT A.IDNum, A.TransDate, (SELECT MAX(Y.DatePaid) FROM "
                                       "Medicare.tbMedPayment Y WHERE Y.IDNum = A.IDNum), "
                                       "A.PHICReceived, A.PHICRefiledReceived, A.TagRefiled, A.ReasonDenied, "
                                       "A.ReasonDeniedMain FROM Medicare.tbMedPatient A "
                                       "WHERE A.TransDate >= ? AND A.TransDate < ? ORDER BY A.TransDate, A.IDNum"),
                        {dbDate(first), dbDate(last.addDays(1))});
    return {clock.seconds(), rows.size()};
}

// ---- transmittal by batch: the numbers of a date, the claims of the first, the claims without one

// The window opened on the day, then a reload of its lists timed.
Timed programBatchLists() {
    session().window();
    const QDate day = transmittalDay();
    auto* w = static_cast<frmTransmittalByBatch*>(ui::screens().screen(QStringLiteral("frmTransmittalByBatch")));
    w->loadScreen();
    {
        auto* date = control<QDateEdit>(w, QStringLiteral("dpTransDate"));
        const QSignalBlocker block(date);
        date->setDate(day);
    }
    Stopwatch clock;
    w->reload();
    const double seconds = clock.seconds();
    qint64 rows = 0;
    for (const char* name : {"grdBatch", "grdTransmittalList", "grdTransmittalList2"}) {
        const auto* g = control<ListGrid>(w, QString::fromLatin1(name));
        for (int r = 1; r < g->Rows(); ++r) rows += g->TextMatrix(r, 1).trimmed().isEmpty() ? 0 : 1;
    }
    return {seconds, rows};
}

Timed floorBatchLists() {
    session().handle();
    const QDate day = transmittalDay();
    const QVariantList period{dbDate(day), dbDate(day.addDays(1))};
    Stopwatch clock;
    const PlainRows numbers = session().plain(
        QStringLiteral("SELECT DISTINCT A.TransmittalNum FROM Medicare.tbMedPatient A LEFT JOIN Medicare.tbMedActual D "
                       "ON D.IDNum = A.IDNum "
                       "WHERE A.TransDate >= ? AND A.TransDate < ? AND A.MemberType = '1' AND A.TransmittalNum <> '' "
                       "AND COALESCE(D.PackageID, '1') = '1' ORDER BY 1"),
        period);
    qint64 rows = numbers.size();
    const QString claims = QStringLiteral(
        "SELECT A.IDNum, A.LastName, A.FirstName, A.MiddleName, A.AdmDate, A.DcrDate, A.MemberNumber, M.LastName, "
        "M.FirstName, "
        "D.PackageID, A.TrackingNumber, A.MemberType FROM Medicare.tbMedPatient A "
        "LEFT JOIN Medicare.tbMedMember M ON M.MemberNumber = A.MemberNumber LEFT JOIN Medicare.tbMedActual D ON "
        "D.IDNum = A.IDNum "
        "WHERE A.TransDate >= ? AND A.TransDate < ? AND A.MemberType = '1' AND %1 ORDER BY A.LastName, A.IDNum");
    QVariantList first = period;
    first << (numbers.isEmpty() ? QVariant(QString()) : numbers.first().first());
    rows += session().plain(claims.arg(QStringLiteral("A.TransmittalNum = ?")), first).size();
    rows += session().plain(claims.arg(QStringLiteral("COALESCE(A.TransmittalNum, '') = ''")), period).size();
    return {clock.seconds(), rows};
}

// ---- the list of claims for transmittal: the computed fee-for-service claims of member type 1 not
// transmitted yet

Timed programReadyClaims() {
    session().window();
    auto* w = static_cast<frmForTransmittal*>(ui::screens().screen(QStringLiteral("frmForTransmittal")));
    w->MemberType = QStringLiteral("1");
    w->Refiled = false;
    w->setProperty("Transmittal", QVariant::fromValue<QObject*>(nullptr));
    transmittal::globals().IsCaseRateTransmittal = false;  // the fee-for-service list, whatever the report left
    Stopwatch clock;
    w->loadScreen();
    return {clock.seconds(), control<ListGrid>(w, QStringLiteral("grdForTransmittal"))->Rows() - 1};
}

Timed floorReadyClaims() {
    session().handle();
    Stopwatch clock;
    // the member type bound and trimmed as the list states it: PostgreSQL, told the literal '1' (a
    // common type), hashes the claims and reads every row of tbMedActual; told the list's condition it
    // probes tbMedActual by key for each claim not transmitted, as the list's own statement runs
    const PlainRows rows = session().plain(
        QStringLiteral(
            "SELECT A.IDNum, A.LastName, A.FirstName, A.MiddleName, A.AdmDate, A.DcrDate, A.MemberNumber FROM "
            "Medicare.tbMedPatient A "
            "JOIN Medicare.tbMedActual D ON D.IDNum = A.IDNum WHERE TRIM(A.MemberType) = ? AND A.TransDate IS NULL "
            "AND COALESCE(D.PackageID, '1') = '1' ORDER BY A.LastName, A.IDNum"),
        {QStringLiteral("1")});
    return {clock.seconds(), rows.size()};
}

namespace {

// ---- the electronic claims file of the busiest transmittal date, beside the reads of its rows

/// The date of the transmittal with the most claims.
QDate busiestTransmittalDay() {
    static QDate day;
    if (!day.isValid()) {
        if (!db::hasShared()) session().window();
        const db::Recordset rs = db::shared().query(QStringLiteral(
            "SELECT MIN(TransDate) AS TransDate FROM Medicare.tbMedPatient WHERE TransmittalNum = (SELECT "
            "TransmittalNum FROM "
            "Medicare.tbMedPatient WHERE TransmittalNum IS NOT NULL GROUP BY TransmittalNum ORDER BY COUNT(*) DESC, "
            "TransmittalNum LIMIT 1)"));
        day = rs.isEmpty() ? QDate() : rs.date(QStringLiteral("TransDate"));
        if (!day.isValid()) throw db::DbError(QStringLiteral("the hospital has no transmittal"));
    }
    return day;
}

/// The claims transmitted on that date: the claims of the file (counted once, untimed).
qint64 dayClaims() {
    static qint64 n = -1;
    if (n < 0) {
        const QDate day = busiestTransmittalDay();
        const PlainRows rows = session().plain(
            QStringLiteral("SELECT COUNT(*) FROM Medicare.tbMedPatient WHERE TransDate >= ? AND TransDate < ?"),
            {dbDate(day), dbDate(day.addDays(1))});
        n = rows.isEmpty() ? 0 : rows.first().first().toLongLong();
    }
    return n;
}

// The bytes of the program's last file: the floor writes the same bytes.
QByteArray& claimsFileBytes() {
    static QByteArray bytes;
    return bytes;
}

}  // namespace

Timed programClaimsFile() {
    session().window();
    static QTemporaryDir folder;
    appSettings().setValue(QStringLiteral("eclaims/outputFolder"), folder.path());
    auto* s = qobject_cast<frmXML*>(ui::screens().screen(QStringLiteral("frmXML")));
    if (!s) throw db::DbError(QStringLiteral("the electronic claims screen is not built"));
    s->TransDate = dates::text(busiestTransmittalDay());
    for (const QFileInfo& f : QDir(folder.path()).entryInfoList(QDir::Files)) QFile::remove(f.filePath());
    Stopwatch clock;
    if (!s->WriteXmlAll()) throw db::DbError(QStringLiteral("the electronic claims file was not written"));
    const double seconds = clock.seconds();
    for (const QFileInfo& f : QDir(folder.path()).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly)) claimsFileBytes() = file.readAll();
    }
    return {seconds, dayClaims()};
}

// The floor: what the writer reads, plainly (the claims' own columns in one statement, then each list
// of all the day's claims in one statement: diagnoses and procedures, doctors, case rates, drugs of
// both bill tables), the file's text made from those rows in plain code, and its bytes written as the
// program writes its file (replaced whole, readable by its owner alone). Its bytes must be the
// program's: a floor that writes another file measures nothing.
Timed floorClaimsFile() {
    session().handle();
    if (claimsFileBytes().isEmpty()) programClaimsFile();  // the program's bytes, to compare
    const QDate day = busiestTransmittalDay();
    // the day's bounds in the text the program binds (a QDateTime bound as it is reaches SQLite as
    // "yyyy-MM-ddThh:mm:ss", which no stored time matches: the floor read no claim at all)
    const QVariantList period{dbDate(day), dbDate(day.addDays(1))};
    static QTemporaryDir folder;
    Stopwatch clock;
    const ClaimsFileRows rows = readClaimsFileRows(period);
    if (rows.claims.isEmpty()) throw db::DbError(QStringLiteral("the floor read no claim"));
    const QByteArray bytes = claimsFileText(rows);
    QSaveFile file(folder.path() + QStringLiteral("/claims.xml"));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit())
        throw db::DbError(QStringLiteral("the floor's file was not written"));
    const double seconds = clock.seconds();
    if (bytes != claimsFileBytes()) {
        // where the two files part, for whoever mends the floor
        qsizetype at = 0;
        while (at < bytes.size() && at < claimsFileBytes().size() && bytes.at(at) == claimsFileBytes().at(at)) ++at;
        throw db::DbError(
            QStringLiteral("the floor's file differs from the program's at byte %1: \"%2\" against \"%3\"")
                .arg(at)
                .arg(QString::fromUtf8(bytes.mid(qMax<qsizetype>(0, at - 60), 160)),
                     QString::fromUtf8(claimsFileBytes().mid(qMax<qsizetype>(0, at - 60), 160))));
    }
    return {seconds, qint64(rows.claims.size())};
}

}  // namespace bench
