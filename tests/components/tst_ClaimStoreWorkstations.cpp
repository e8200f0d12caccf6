// The claim store on two workstations: each its own store and its own connection to one database; a
// save that another workstation's save came before is refused with who and when, and writes nothing.
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Formats.h"
#include "Lookup.h"
#include "Setup.h"
#include "TestMain.h"
#include "Transaction.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// One workstation: a claim store of its own on a connection of its own. Every call runs with that
// connection as the program's (the store works on the shared connection).
struct Workstation {
    std::shared_ptr<db::Connection> connection;
    comp::ClaimStore store;

    bool open(const QString& key) {
        db::setShared(connection);
        return store.OpenClaim(key);
    }
    void save() {
        db::setShared(connection);
        store.SaveClaim();
    }
    // the save, refused: the refusal's text ("" when the save went through or failed otherwise)
    QString refusedSave() {
        try {
            save();
        } catch (const database::stamps::RecordChangedError& e) {
            return e.message();
        }
        return {};
    }
};

// The claim as a store that opens it now sees it.
QStringList stored(const QString& key) {
    comp::ClaimStore reader;
    if (!reader.OpenClaim(key)) return {QStringLiteral("(no claim)")};
    return claims::snapshot(reader);
}

int physiciansAtRankP(const QString& key) {
    return db::lookupInt(
        QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocType = 'P'"), {key},
        QStringLiteral("n"));
}

QDateTime changedAt(const QString& key) {
    return db::shared()
        .query(QStringLiteral("SELECT ChangedAt FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key})
        .dateTime(QStringLiteral("ChangedAt"));
}

// "on 03/05/2024 at 10:15:02", as the refusal says when
QString when(const QDateTime& at) { return QStringLiteral("on %1 at %2").arg(dates::text(at), dates::timeText(at)); }
}  // namespace

class tst_ClaimStoreWorkstations : public QObject {
    Q_OBJECT

    fixture::TwoWorkstations stations_;
    std::shared_ptr<db::Connection> first_, second_;

private slots:
    void init() {
        stations_ = fixture::resetProgramForTwoWorkstations();
        first_ = stations_.first;
        second_ = stations_.second;
        claims::doctor(QStringLiteral("D11"), QStringLiteral("DR. ONE"));
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"),
                          QStringLiteral("S"), QStringLiteral("REYES"), QStringLiteral("ANA"));
        fixture::employee(QStringLiteral("E02"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"),
                          QStringLiteral("S"), QStringLiteral("SANTOS"), QStringLiteral("BEN"));
    }
    void cleanup() {
        first_.reset();
        second_.reset();
        stations_.close();
    }

    // Clerks A and B open one claim; A saves, then B saves: B is refused, the claim stays A's whole.
    void secondSaveOfAnOpenedClaimIsRefused() {
        const QString key = QStringLiteral("240000123");
        Workstation a{first_, {}}, b{second_, {}};
        claims::fillClaim(a.store, key, 3);  // the claim as first stored
        a.save();
        QVERIFY(a.open(key));
        QVERIFY(b.open(key));

        claims::fillClaim(a.store, key, 1);  // encoder E01
        a.save();
        const QStringList savedByA = stored(key);
        QCOMPARE(savedByA, claims::snapshot(a.store));

        claims::fillClaim(b.store, key, 2);
        const QStringList typedByB = claims::snapshot(b.store);
        const QString refusal = b.refusedSave();
        QCOMPARE(refusal,
                 QStringLiteral(
                     "Claim 240000123 was saved by REYES, ANA (E01) %1, after you opened it. Your changes were not "
                     "saved, so that they do not overwrite that save; what you entered is kept. Open the claim "
                     "again to see the other changes, then save yours.")
                     .arg(when(changedAt(key))));
        // nothing of B's is stored: the header, the diagnoses and the doctors are A's, once
        QCOMPARE(stored(key), savedByA);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 4);
        QCOMPARE(physiciansAtRankP(key), 1);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDiagnosis"), key), 3);
        // what B entered is still in B's store
        QCOMPARE(claims::snapshot(b.store), typedByB);

        // B opens the claim again, enters the changes again and saves: that goes through
        QVERIFY(b.open(key));
        QCOMPARE(claims::snapshot(b.store), savedByA);
        claims::fillClaim(b.store, key, 2);
        b.save();
        QCOMPARE(stored(key), claims::snapshot(b.store));
        QCOMPARE(b.store.ClaimLastName(), QStringLiteral("DELA CRUZ2"));
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 4);
        QCOMPARE(physiciansAtRankP(key), 1);
        // and now A's store is the stale one
        claims::fillClaim(a.store, key, 1);
        QVERIFY(a.refusedSave().startsWith(QStringLiteral("Claim 240000123 was saved by SANTOS, BEN (E02) on ")));
        QCOMPARE(stored(key), claims::snapshot(b.store));
    }

    // Two clerks make the same claim: the first save makes it, the second is refused the same way.
    void secondFirstSaveOfANewClaimIsRefused() {
        const QString key = QStringLiteral("240000456B");
        Workstation a{first_, {}}, b{second_, {}};
        QVERIFY(!a.open(key));
        QVERIFY(!b.open(key));
        claims::fillClaim(a.store, key, 1);
        a.save();
        const QStringList savedByA = stored(key);

        claims::fillClaim(b.store, key, 2);
        const QStringList typedByB = claims::snapshot(b.store);
        QCOMPARE(b.refusedSave(),
                 QStringLiteral("Claim 240000456B was saved by REYES, ANA (E01) %1, after you opened it. Your "
                                "changes were not saved, so that they do not overwrite that save; what you "
                                "entered is kept. Open the claim again to see the other changes, then save yours.")
                     .arg(when(changedAt(key))));
        QCOMPARE(stored(key), savedByA);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 4);
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedRelationship"), key), 1);
        QCOMPARE(claims::snapshot(b.store), typedByB);

        QVERIFY(b.open(key));
        claims::fillClaim(b.store, key, 2);
        b.save();
        QCOMPARE(stored(key), claims::snapshot(b.store));
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedDoctors"), key), 4);
    }

    // The stamp is compared with the claim's row locked: a save waits for another workstation's
    // transaction on the claim and then sees what that transaction stored.
    void saveWaitsForTheOtherWorkstationAndSeesItsSave() {
        const QString key = QStringLiteral("240000789");
        Workstation a{first_, {}}, b{second_, {}};
        claims::fillClaim(a.store, key, 1);
        a.save();
        QVERIFY(b.open(key));
        claims::fillClaim(b.store, key, 2);

        // b's connection gives up waiting after a moment
        second_->execute(fixture::engine() == db::Engine::SQLite ? QStringLiteral("PRAGMA busy_timeout = 50")
                                                                 : QStringLiteral("SET lock_timeout = '200ms'"));
        {
            // another workstation is saving the claim: its transaction holds the claim's row
            db::Transaction other(*first_, QStringLiteral("the other save"));
            first_->execute(
                QStringLiteral("UPDATE Medicare.tbMedPatient SET ChangeStamp = ChangeStamp + 1, ChangedBy = 'E02', "
                               "ChangedAt = ?, LastName = 'OTHER' WHERE IDNum = ?"),
                {QDateTime(QDate(2024, 3, 9), QTime(10, 15, 2)), key});
            QVERIFY_THROWS_EXCEPTION(db::DbError, b.save());  // it waited, then gave up: nothing read past the lock
            db::setShared(first_);
            other.commit();
        }
        QVERIFY(b.refusedSave().startsWith(QStringLiteral(
            "Claim 240000789 was saved by SANTOS, BEN (E02) on 03/09/2024 at 10:15:02, after you opened it.")));
        QCOMPARE(db::lookupText(QStringLiteral("SELECT LastName FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key},
                                QStringLiteral("LastName")),
                 QStringLiteral("OTHER"));
        QCOMPARE(b.store.ClaimLastName(), QStringLiteral("DELA CRUZ2"));
    }

    // Reading the claim again in the middle of an edit (a print, a save the caller's transaction rolled
    // back) keeps the stamp the edit started from: a save another workstation made meanwhile still
    // refuses the next save.
    void readingAgainKeepsTheStampOfTheEdit() {
        const QString key = QStringLiteral("240000654");
        Workstation a{first_, {}}, b{second_, {}};
        claims::fillClaim(a.store, key, 1);
        a.save();
        QVERIFY(a.open(key));
        QVERIFY(b.open(key));

        // a's save inside a transaction of its caller, which rolls back; then b saves
        {
            db::setShared(first_);
            db::Transaction t(*first_, QStringLiteral("the entry save"));
            claims::fillClaim(a.store, key, 3);
            a.save();
        }
        claims::fillClaim(b.store, key, 2);
        b.save();
        const QStringList savedByB = stored(key);
        db::setShared(first_);
        a.store.SaveRolledBack();
        QCOMPARE(claims::snapshot(a.store), savedByB);  // what is stored, with the stamp a had
        claims::fillClaim(a.store, key, 3);
        QVERIFY(a.refusedSave().startsWith(QStringLiteral("Claim 240000654 was saved by SANTOS, BEN (E02) on ")));
        QCOMPARE(stored(key), savedByB);

        // a print reads the claim again: the store shows b's next save and still refuses a's
        QVERIFY(a.open(key));
        QVERIFY(b.open(key));
        claims::fillClaim(b.store, key, 2);
        b.store.setClaimLastName(QStringLiteral("AGAIN"));
        b.save();
        db::setShared(first_);
        QVERIFY(a.store.RereadClaim(key));
        QCOMPARE(a.store.ClaimLastName(), QStringLiteral("AGAIN"));
        claims::fillClaim(a.store, key, 3);
        QVERIFY(a.refusedSave().startsWith(QStringLiteral("Claim 240000654 was saved by SANTOS, BEN (E02) on ")));
        QCOMPARE(stored(key), claims::snapshot(b.store));
    }

    // A claim removed after the store opened it is not made again by the store's save.
    void claimRemovedMeanwhileIsNotMadeAgain() {
        const QString key = QStringLiteral("240000321");
        Workstation a{first_, {}}, b{second_, {}};
        claims::fillClaim(a.store, key, 1);
        a.save();
        QVERIFY(b.open(key));
        db::setShared(first_);
        db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedPatient WHERE IDNum = ?"), {key});
        QCOMPARE(b.refusedSave(),
                 QStringLiteral(
                     "Claim 240000321 was not saved: it was removed on another workstation after you opened it."));
        QCOMPARE(claims::rows(QStringLiteral("Medicare.tbMedPatient"), key), 0);
    }
};

PHIC_TEST(tst_ClaimStoreWorkstations)
#include "tst_ClaimStoreWorkstations.moc"
