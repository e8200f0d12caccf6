// Master data on two workstations: two administrators open one record, the first saves, then the
// second saves. The second is refused with who and when, and the record stays the first's; opened
// again, the second's save goes through.
#include "CaseRateMaster.h"
#include "CaseRateTerms.h"
#include "ComponentData.h"
#include "Connection.h"
#include "DoctorAccreditation.h"
#include "Fixture.h"
#include "Formats.h"
#include "HospitalInfo.h"
#include "RecordStamp.h"
#include "Schema.h"
#include "Setup.h"
#include "Signatories.h"
#include "TestMain.h"

#include <QTest>
#include <functional>

namespace {

using Station = std::shared_ptr<db::Connection>;

// One kind of master record: how it is seeded, opened (answering the stamp the editor holds), saved
// with the n-th value by a user, and read back.
struct Kind {
    // Stands word for word at the start of the expected message, so it must match how the saving
    // code names the record, key included, as in "Case rate A15 (42)".
    QString what;  // how the refusal names the record
    std::function<void()> seed;
    std::function<int(const Station&)> open;
    // The stamp comes from the caller, not from a fresh read, so that a test can save with one
    // that has gone stale.
    std::function<void(const Station&, int stamp, int n, const QString& user)> save;
    // Must read one value from one row, with the table's name straight after " FROM ": the test
    // also cuts the table out of this text to read ChangedAt.
    QString stored;  // the query of the value saved
};

QString value(int n) { return QStringLiteral("VALUE %1").arg(n); }

// Chooses by name and falls through to the doctor's accreditation, which has no test of its own
// name. A new kind therefore needs its branch before the last return, or it would run as an
// accreditation.
Kind kind(const QString& name) {
    namespace hosp = masterfiles::hospital;
    namespace cr = masterfiles::caserates;
    namespace terms = masterfiles::terms;
    namespace sig = masterfiles::signatories;
    namespace acc = masterfiles::accreditation;
    if (name == "hospital information")
        return {"The hospital information", [] { fixture::hospital(); },
                [](const Station& c) { return hosp::load(*c)->stamp; },
                [](const Station& c, int stamp, int n, const QString& user) {
                    // The record is read afresh to fill the other fields, then given the caller's
                    // stamp. Without that assignment the save would carry the current stamp and
                    // could not be refused.
                    hosp::Info i = *hosp::load(*c);
                    i.name = value(n);
                    i.stamp = stamp;
                    hosp::save(*c, i, user);
                },
                "SELECT HospitalName AS v FROM Medicare.tbMedHospital"};
    if (name == "case rate")
        return {"Case rate A15 (42)",
                [] {
                    fixture::insert(
                        "Medicare.tbmedpackage_New",
                        {{"PackageID", "42"}, {"Code", "A15"}, {"Package", "TB"}, {"Amount", "8000"}, {"PF", "2000"}});
                },
                [](const Station& c) { return cr::load(*c, "A15", "42").stamp; },
                [](const Station& c, int stamp, int n, const QString& user) {
                    cr::Entry e = cr::load(*c, "A15", "42").entry;
                    e.description = value(n);
                    // A failed check inside this function is recorded but leaves just the
                    // function, not the test; the refusal is an exception and passes through to
                    // the caller.
                    QVERIFY(cr::update(*c, e, "A15", "42", stamp, user));
                },
                "SELECT Package AS v FROM Medicare.tbmedpackage_New"};
    if (name == "case-rate term")
        return {"Term 1 of case rate A15",
                [] {
                    // The 24 hours read back as 1 through Hours / 24. A save with n = 1 stores 48,
                    // read as 2, and n = 3 stores 96, read as 4, so each differs from the seed.
                    fixture::insert("Medicare.tbmed_CaseRateTerms",
                                    {{"CRcode", "A15"}, {"TermNum", 1}, {"Terms", 4}, {"Age", 0}, {"Hours", 24}});
                },
                [](const Station& c) { return terms::stamp(*c, "A15", 1); },
                [](const Station& c, int stamp, int n, const QString& user) {
                    QVERIFY(terms::update(*c, "A15", 1, {"All", "", QString::number(24 * (n + 1)), true}, stamp, user));
                },
                "SELECT Hours / 24 AS v FROM Medicare.tbmed_CaseRateTerms"};
    if (name == "signatory")
        return {"Signatory 1",
                [] {
                    fixture::insert("Medicare.tbMedSignatory", {{"Code", 1},
                                                                {"Name", "DR. FIRST"},
                                                                {"Capacity", "DIRECTOR"},
                                                                {"isActive", 1},
                                                                {"isTransmittal", 0},
                                                                {"isCurrent", 0}});
                },
                [](const Station& c) { return sig::stamp(*c, 1); },
                [](const Station& c, int stamp, int n, const QString& user) {
                    sig::edit(*c, value(n), "DIRECTOR", 1, true, false, stamp, user);
                },
                "SELECT Name AS v FROM Medicare.tbMedSignatory"};
    // the accreditation reads and writes through the program's connection
    return {"The accreditation of doctor D001", [] { fixture::doctor("D001", "DR. ANA", {}, "123456789012"); },
            [](const Station& c) {
                // Makes the given workstation's connection the program's before loading. Saving
                // sets it again, because the other workstation may have been used in between.
                db::setShared(c);
                return acc::load("D001")->stamp;
            },
            [](const Station& c, int stamp, int n, const QString& user) {
                db::setShared(c);
                acc::DoctorAccreditation a = *acc::load("D001");
                // Eleven digits and n make twelve, so n must be a single digit. The seed ends in
                // 2, hence n = 1 and n = 3 give numbers that differ from it.
                a.number = QStringLiteral("12345678901%1").arg(n);
                a.validFrom = QDate(2024, 1, 1);
                a.validTo = QDate(2024, 12, 31);
                a.stamp = stamp;
                acc::save(a, user);
            },
            "SELECT PhilHealthNum AS v FROM Build_File.tbcoDoctor"};
}

}  // namespace

// The two connections in stations_ are made anew before each test and closed after it; they play
// the two administrators' programs.
class tst_MasterDataWorkstations : public QObject {
    Q_OBJECT

    fixture::TwoWorkstations stations_;

private slots:
    void init() {
        stations_ = fixture::resetProgramForTwoWorkstations();
        // The surname and first name appear in the refusal as "REYES, ANA (E01)", so changing them
        // here means changing the expected message.
        fixture::employee("E01", "pw", "8", "A", "S", "REYES", "ANA");
        fixture::employee("E02", "pw", "8", "A", "S", "SANTOS", "BEN");
    }
    void cleanup() { stations_.close(); }

    void aSaveAfterAnotherAdministratorsIsRefused_data() {
        QTest::addColumn<QString>("name");
        // The name serves both as the row's label and as the argument of kind().
        for (const char* name :
             {"hospital information", "case rate", "case-rate term", "signatory", "doctor accreditation"})
            QTest::newRow(name) << name;
    }
    void aSaveAfterAnotherAdministratorsIsRefused() {
        QFETCH(QString, name);
        const Station a = stations_.first, b = stations_.second;
        const Kind k = kind(name);
        k.seed();
        // Reads through the first connection even after the second has saved, so it also shows
        // that one workstation sees the other's save.
        const auto stored = [&] { return db::Recordset::toText(a->query(k.stored).rows().value(0).value(0)); };
        const QString before = stored();

        const int openedByA = k.open(a);
        const int openedByB = k.open(b);
        // Both opened before either saved, so they hold the same stamp. The first save makes it
        // stale for B.
        QCOMPARE(openedByA, openedByB);
        k.save(a, openedByA, 1, "E01");
        const QString savedByA = stored();
        // Without this check, a save that wrote nothing would let the later comparison with A's
        // value pass for the wrong reason.
        QVERIFY(savedByA != before);

        // Stays empty when no exception comes, so the comparison of the message below fails if B's
        // save is let through.
        QString refusal;
        try {
            k.save(b, openedByB, 2, "E02");
        } catch (const database::stamps::RecordChangedError& e) {
            refusal = e.message();
            QCOMPARE(e.changedBy(), QString("E01"));
        }
        // From "SELECT Name AS v FROM Medicare.tbMedSignatory" this takes
        // "Medicare.tbMedSignatory". The time is read from the record itself, so the message must
        // quote the stored time of A's save, not the moment of the refusal.
        const QDateTime at =
            a->query("SELECT ChangedAt FROM " + k.stored.section(" FROM ", 1).section(' ', 0, 0)).dateTime("ChangedAt");
        QCOMPARE(refusal, QString("%1 was saved by REYES, ANA (E01) on %2 at %3, after you opened it. Your changes "
                                  "were not saved, so that they do not overwrite that save; what you entered is kept. "
                                  "Open it again to see the other changes, then save yours.")
                              .arg(k.what, dates::text(at), dates::timeText(at)));
        QCOMPARE(stored(), savedByA);  // nothing of B's was written

        // opened again, B's save goes through, and A's earlier stamp is now the stale one
        k.save(b, k.open(b), 3, "E02");
        QVERIFY(stored() != savedByA);
        QVERIFY_THROWS_EXCEPTION(database::stamps::RecordChangedError, k.save(a, openedByA, 1, "E01"));
    }

    // A database from before the stamps keeps its master rows; each starts at stamp 0 and saves.
    void anOlderDatabaseUpgradesKeepingItsRows() {
        auto c = fixture::scratchDatabase();
        QList<db::UpgradeStep> before;
        // Steps numbered below 220 build the tables as they were without stamps; the rows are then
        // inserted before the remaining steps run.
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number < 220) before << s;
        db::schema::upgrade(*c, before);
        c->execute("INSERT INTO Medicare.tbMedHospital (HospitalName) VALUES ('OLD HOSPITAL')");
        c->execute(
            "INSERT INTO Medicare.tbMedSignatory (Code, Name, Capacity, isActive, isTransmittal, isCurrent) "
            "VALUES (7, 'DR. OLD', 'DIRECTOR', 1, 0, 1)");
        // Brings the database up to date. The query that follows names ChangeStamp, so it would
        // fail if the column had not been added.
        database::prepare(*c);
        QCOMPARE(c->query("SELECT HospitalName, ChangeStamp FROM Medicare.tbMedHospital").text("HospitalName"),
                 QString("OLD HOSPITAL"));
        QCOMPARE(masterfiles::signatories::stamp(*c, 7), 0);
        // The 0 before the user is the stamp the editor holds. It matches the upgraded row, so the
        // save is accepted and raises the stamp to 1.
        masterfiles::signatories::edit(*c, "DR. NEW", "DIRECTOR", 7, true, false, 0, "E01");
        QCOMPARE(masterfiles::signatories::stamp(*c, 7), 1);
        QCOMPARE(c->query("SELECT Name FROM Medicare.tbMedSignatory WHERE Code = 7").text("Name"), QString("DR. NEW"));
    }
};

PHIC_TEST(tst_MasterDataWorkstations)
#include "tst_MasterDataWorkstations.moc"
