// The benchmarks of ClaimBenchmarks.h, each program path beside its floor.
#include "ClaimBenchmarks.h"

#include "Components.h"
#include "DbError.h"
#include "Reads.h"
#include "Session.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <cstdio>
#include <functional>

namespace bench {

// ---- the claim store

// Claims spread over the whole hospital, opened in turn.
const QStringList& claimKeys() {
    static QStringList keys;
    if (!keys.isEmpty()) return keys;
    const PlainRows all = session().plain(QStringLiteral("SELECT IDNum FROM Medicare.tbMedPatient ORDER BY IDNum"));
    const int want = 64;
    for (int i = 0; i < want && !all.isEmpty(); ++i) {
        const QString key = all[qsizetype(i) * all.size() / want].first().toString();
        if (!keys.contains(key)) keys << key;
    }
    if (keys.isEmpty()) throw db::DbError(QStringLiteral("the hospital has no claim"));
    return keys;
}

QString nextKey() {
    static int n = 0;
    const QStringList& keys = claimKeys();
    return keys[n++ % keys.size()];
}

PlainClaim openPlain(const QString& key) {
    PlainClaim c;
    c.header =
        plainMaps(
            QStringLiteral("SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.Street, p.Barangay, "
                           "p.ZipCode, p.Age, p.Sex, p.Condition, p.CaseCode, p.AdmDate, p.DcrDate, p.DischargeText, "
                           "p.DischargeTime, p.PTBFlag, p.ClaimDate, p.EncoderUserID, p.AdmDiagnosis, p.MemberNumber, "
                           "p.MemberType, p.PaymentDenied, p.isRefunded, p.RefundDate, p.ChangeStamp, r.Relationship "
                           "FROM Medicare.tbMedPatient p LEFT JOIN Medicare.tbMedRelationship r ON r.IDNum = p.IDNum "
                           "WHERE p.IDNum = ?"),
            {key})
            .value(0);
    if (c.header.isEmpty()) return c;
    const QString number = c.header.value("membernumber").toString().trimmed();
    if (!number.isEmpty())
        c.member = plainMaps(QStringLiteral(
                                 "SELECT m.MemberNumber, m.MemberType, m.LastName, m.FirstName, m.MiddleName, "
                                 "m.HouseStreet, m.Barangay, m.Province, m.ZipCode, m.BirthDate, m.EmployerNum, "
                                 "e.EmployerNum AS EmployerKey, e.Name AS EmployerName, e.Address AS EmployerAddress "
                                 "FROM Medicare.tbMedMember m LEFT JOIN Medicare.tbMedEmployer e ON e.EmployerNum = "
                                 "m.EmployerNum WHERE m.MemberNumber = ?"),
                             {number})
                       .value(0);
    c.diagnoses = plainMaps(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Medicare.tbMedDiagnosis "
                                           "WHERE IDNum = ? AND DiagID > 0 ORDER BY DiagID"),
                            {key});
    c.computation =
        plainMaps(QStringLiteral("SELECT ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
                                 "MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR, RUV, RVS "
                                 "FROM Medicare.tbMedActual WHERE IDNum = ?"),
                  {key})
            .value(0);
    c.breakdown =
        plainMaps(QStringLiteral("SELECT ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, "
                                 "MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, "
                                 "PatOthers, PatOR, PatOutside FROM Medicare.tbMedClaim WHERE IDNum = ?"),
                  {key})
            .value(0);
    c.doctors = plainMaps(
        QStringLiteral("SELECT d.DocCode, d.DocType, d.ServicePerformed, d.DatePerformed, d.ActualPF, d.MedicarePF, "
                       "d.PatientPF, COALESCE(d.DoctorName, m.DoctorName) AS DoctorName, COALESCE(d.PHICNumber, "
                       "m.PhilHealthNum) AS PHICNumber, COALESCE(d.TinNumber, m.TinNumber) AS TinNumber, "
                       "d.SurgeonOperationDate FROM Medicare.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m "
                       "ON m.DoctorID = d.DocCode WHERE d.IDNum = ? ORDER BY COALESCE(d.OrderNum, 0), d.DocCode"),
        {key});
    c.payments = plainMaps(QStringLiteral("SELECT PaymentOrder, ORNumber, DatePaid, Amount, Tax FROM "
                                          "Medicare.tbMedPayment WHERE IDNum = ? ORDER BY PaymentOrder"),
                           {key});
    return c;
}

namespace {

Timed programOpenOf(const QString& key) {
    Stopwatch clock;
    if (!ClaimLibrary().OpenClaim(key)) throw db::DbError(QStringLiteral("claim %1 did not open").arg(key));
    return {clock.seconds(), -1};
}

Timed floorOpenOf(const QString& key) {
    Stopwatch clock;
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
    return {clock.seconds(), -1};
}

}  // namespace

// A claim's row reads what its program reads: before the floor's first run, untimed, the program's side
// and then the floor take the same claims on the program's connection, traced (the program's side once
// more before each, so that what it keeps from one claim to the next is kept), and a floor that reads
// another column, or a column of another row, fails the run, as a report dialog's floor that answers other
// rows than its report fails. Every fourth of the claims the rows open is checked, so that claims with
// and without diagnoses, doctors and payments are. The trace is SQLite's: the floors' statements are the
// same on PostgreSQL.
void checkReads(const QString& row, const QStringList& keys, const std::function<Timed(const QString&)>& program,
                const std::function<Timed(const QString&)>& floor) {
    static QSet<QString> checked;
    if (checked.contains(row)) return;
    checked.insert(row);
    QSqlDatabase handle = session().handle();
    qint64 rows = 0, statements = 0;
    for (int i = 0; i < keys.size(); i += 4) {
        const QString& key = keys[i];
        program(key);
        Reads read;
        {
            const ReadTrace trace(handle);
            if (!trace.available()) return;
            program(key);
            read = trace.reads();
        }
        settle();
        const ReadTrace trace(handle);
        floor(key);
        const QString differ = readsDifference(read, trace.reads());
        if (!differ.isEmpty())
            throw db::DbError(row + QStringLiteral(", claim ") + key + QStringLiteral(": ") + differ);
        rows += read.rows;
        statements += read.statements.size();
    }
    if (printingStatements())
        std::fprintf(stderr, "%s: the floor read the values the program read (%lld rows in %lld statements)\n",
                     qPrintable(row), qlonglong(rows), qlonglong(statements));
}

Timed programOpen() {
    session().window();
    return programOpenOf(nextKey());
}

Timed floorOpen() {
    session().handle();
    const QString key = nextKey();
    checkReads(QStringLiteral("claim.open"), claimKeys(), programOpenOf, floorOpenOf);
    return floorOpenOf(key);
}

Timed programSave() {
    session().window();
    const QString key = nextKey();
    if (!ClaimLibrary().OpenClaim(key)) throw db::DbError(QStringLiteral("claim %1 did not open").arg(key));
    return rolledBack([] {
        Stopwatch clock;
        ClaimLibrary().SaveClaim();
        return Timed{clock.seconds(), -1};
    });
}

// The claim's rows written back by their keys in the caller's transaction (rolledBack; the store no
// longer reads the claim again after its save, so neither does the floor).
Timed floorSaveOpened(const PlainClaim& c, const QString& key, const std::function<void()>& alsoInTransaction) {
    auto values = [](const QVariantMap& row, const char* columns) {
        QVariantList v;
        for (const QString& col : QString::fromLatin1(columns).split(QLatin1Char(',')))
            v << row.value(col.trimmed().toLower());
        return v;
    };
    Stopwatch clock;
    {
        const char* header =
            "HospNum, MemberNumber, MemberType, AdmDate, DcrDate, Age, LastName, FirstName, MiddleName, Street, "
            "Barangay, "
            "ZipCode, Sex, Condition, CaseCode, DischargeText, DischargeTime, PTBFlag, EncoderUserID, AdmDiagnosis";
        auto sets = [](const char* columns) {
            QStringList s;
            for (const QString& col : QString::fromLatin1(columns).split(QLatin1Char(',')))
                s << col.trimmed() + QStringLiteral(" = ?");
            return s.join(QStringLiteral(", "));
        };
        // the claim's change stamp moves on at every save, so the commit has a page to write, as the
        // program's has; the row is written only while it holds the stamp it was opened with
        session().plainExecute(
            QStringLiteral("UPDATE Medicare.tbMedPatient SET %1, ChangeStamp = COALESCE(ChangeStamp, 0) + 1 "
                           "WHERE IDNum = ? AND COALESCE(ChangeStamp, 0) = ?")
                .arg(sets(header)),
            values(c.header, header) << key << c.header.value("changestamp").toInt());
        session().plainExecute(
            QStringLiteral("UPDATE Medicare.tbMedRelationship SET Relationship = ?, MemberNumber = ? WHERE IDNum = ?"),
            values(c.header, "Relationship, MemberNumber") << key);
        const char* member = "LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate";
        session().plainExecute(
            QStringLiteral("UPDATE Medicare.tbMedMember SET %1 WHERE MemberNumber = ?").arg(sets(member)),
            values(c.member, member) << c.header.value("membernumber"));
        const char* amounts =
            "ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedOR, MedRoomBoard, MedDrug, "
            "MedOthers, "
            "MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside";
        session().plainExecute(QStringLiteral("UPDATE Medicare.tbMedClaim SET %1 WHERE IDNum = ?").arg(sets(amounts)),
                               values(c.breakdown, amounts) << key);
        for (const QVariantMap& d : c.diagnoses)
            session().plainExecute(
                QStringLiteral(
                    "UPDATE Medicare.tbMedDiagnosis SET Diagnosis = ?, ICDCode = ? WHERE IDNum = ? AND DiagID = ?"),
                values(d, "Diagnosis, ICDCode") << key << d.value("diagid"));
        const char* doctor =
            "DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, DatePerformed, DoctorName, PHICNumber, "
            "TinNumber, SurgeonOperationDate";
        // each doctor in the order read, its place written as the list's
        for (int i = 0; i < c.doctors.size(); ++i)
            session().plainExecute(
                QStringLiteral("UPDATE Medicare.tbMedDoctors SET %1, OrderNum = ? WHERE IDNum = ? AND DocCode = ?")
                    .arg(sets(doctor)),
                values(c.doctors[i], doctor) << i + 1 << key << c.doctors[i].value("doccode"));
        if (alsoInTransaction) alsoInTransaction();
    }
    return {clock.seconds(), -1};
}

Timed floorSave() {
    session().handle();
    const QString key = nextKey();
    const PlainClaim c = openPlain(key);
    return rolledBack([&] { return floorSaveOpened(c, key); });
}

}  // namespace bench
