// A list's load: the first page at once, the rest from a connection of its own kept across loads, and
// what arrives when the rest no longer begins with the page, fails, or is no longer wanted.
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "ListGrid.h"
#include "ListLoad.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <atomic>

namespace {

db::Recordset rows(const QStringList& keys) {
    db::Recordset rs({QStringLiteral("Name"), QStringLiteral("Key"), QStringLiteral("Hidden")});
    for (const QString& key : keys) rs.appendRow({key.toLower(), key, key + QStringLiteral("!")});
    return rs;
}

// The server session of a connection (PostgreSQL), to tell two connections apart beyond their names.
QString session(db::Connection& c) {
    if (c.engine() != db::Engine::PostgreSQL) return {};
    return QLatin1Char('/') + c.query(QStringLiteral("SELECT pg_backend_pid() AS n")).text(QStringLiteral("n"));
}

QStringList keys(const db::Recordset& rs) {
    QStringList out;
    for (const QVariantList& row : rs.rows()) out << row.value(1).toString();
    return out;
}

}  // namespace

class tst_ListLoad : public QObject {
    Q_OBJECT
private slots:
    // a database a second connection reaches (SQLite on files; PostgreSQL)
    void init() { ws_ = fixture::resetProgramForTwoWorkstations(); }
    void cleanup() {
        db::ListLoad::setPageSize(200);
        ws_.close();
    }

    // What the background read answers decides what arrives: the rows after the page, the whole answer
    // when it no longer begins with the page (a row changed between the two reads), or the failure.
    void theBackgroundAnswerDecidesWhatArrives_data() {
        QTest::addColumn<QStringList>("whole");
        QTest::addColumn<QStringList>("arrived");
        QTest::addColumn<QStringList>("restarted");
        QTest::addColumn<bool>("fails");
        QTest::newRow("the rest") << QStringList{"A", "B", "C", "D", "E"} << QStringList{"D", "E"} << QStringList{}
                                  << false;
        QTest::newRow("a page exactly") << QStringList{"A", "B", "C"} << QStringList{} << QStringList{} << false;
        QTest::newRow("a row changed") << QStringList{"A", "X", "C", "D"} << QStringList{}
                                       << QStringList{"A", "X", "C", "D"} << false;
        QTest::newRow("a row gone") << QStringList{"A", "B"} << QStringList{} << QStringList{"A", "B"} << false;
        QTest::newRow("failed") << QStringList{} << QStringList{} << QStringList{} << true;
    }
    void theBackgroundAnswerDecidesWhatArrives() {
        QFETCH(QStringList, whole);
        QFETCH(QStringList, arrived);
        QFETCH(QStringList, restarted);
        QFETCH(bool, fails);
        db::ListLoad::setPageSize(3);
        db::ListLoad load;
        QSignalSpy rowsSpy(&load, &db::ListLoad::rowsArrived), restartSpy(&load, &db::ListLoad::restarted),
            finishSpy(&load, &db::ListLoad::finished), failSpy(&load, &db::ListLoad::failed);
        const QThread* caller = QThread::currentThread();
        std::atomic<bool> elsewhere{false};
        const db::Recordset page = load.start(db::shared(), [&](db::Connection& c, int limit) {
            if (limit > 0) return rows({"A", "B", "C"});
            elsewhere = QThread::currentThread() != caller && &c != &db::shared();
            if (fails) throw db::DbError(QStringLiteral("the server went away"));
            return rows(whole);
        });
        QCOMPARE(keys(page), QStringList({"A", "B", "C"}));
        QVERIFY(load.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
        QVERIFY(elsewhere);  // on a connection and a thread of its own
        QCOMPARE(failSpy.size(), fails ? 1 : 0);
        QCOMPARE(finishSpy.size(), fails ? 0 : 1);
        QCOMPARE(rowsSpy.size(), fails || !restarted.isEmpty() ? 0 : 1);
        if (!rowsSpy.isEmpty()) QCOMPARE(keys(rowsSpy[0][0].value<db::Recordset>()), arrived);
        QCOMPARE(restartSpy.size(), restarted.isEmpty() ? 0 : 1);
        if (!restartSpy.isEmpty()) QCOMPARE(keys(restartSpy[0][0].value<db::Recordset>()), restarted);
    }

    // A page not full is the whole list; an in-memory database reads the whole list at once.
    void aShortListOrAnInMemoryDatabaseIsOneRead() {
        db::ListLoad::setPageSize(3);
        QList<int> limits;  // the reads on the caller's thread
        const QThread* caller = QThread::currentThread();
        auto read = [&](db::Connection&, int limit) {
            if (QThread::currentThread() == caller) limits << limit;
            return rows({"A", "B"});
        };
        db::ListLoad load;  // let go first: a server's read stopped for the short page may still run
        QCOMPARE(load.start(db::shared(), read).rowCount(), 2);
        QVERIFY(!load.loading());
        const auto memory = db::Connection::open({db::Engine::SQLite, {}, {}});
        QCOMPARE(load.start(*memory, read).rowCount(), 2);
        QVERIFY(!load.loading());
        QCOMPARE(limits, QList<int>({3, 0}));
    }

    // A load started again (or cancelled, or let go) gives nothing more of the earlier one.
    void aLoadStartedAgainGivesNothingOfTheEarlierOne() {
        db::ListLoad::setPageSize(1);
        QList<QStringList> arrived;
        {
            db::ListLoad load;
            connect(&load, &db::ListLoad::rowsArrived, this, [&](const db::Recordset& rs) { arrived << keys(rs); });
            load.start(db::shared(), [](db::Connection&, int limit) {
                if (limit > 0) return rows({"A"});
                QThread::msleep(200);
                return rows({"A", "OLD"});
            });
            load.start(db::shared(), [](db::Connection&, int limit) {
                return rows(limit > 0 ? QStringList{"A"} : QStringList{"A", "NEW"});
            });
            QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
            QTest::qWait(400);
            QCOMPARE(arrived, QList<QStringList>({{"NEW"}}));
            load.start(db::shared(), [](db::Connection&, int limit) {
                if (limit > 0) return rows({"A"});
                QThread::msleep(200);
                return rows({"A", "LATE"});
            });
            load.cancel();
            QVERIFY(!load.loading());
            load.start(db::shared(), [](db::Connection&, int limit) {
                if (limit > 0) return rows({"A"});
                QThread::msleep(200);
                return rows({"A", "GONE"});
            });
        }  // let go while reading: it waits for its thread
        QTest::qWait(400);
        QCOMPARE(arrived, QList<QStringList>({{"NEW"}}));
    }

    // A SQLite read no longer wanted stops at once (SQLite runs it in the program, where nothing else stops
    // it): a load cancelled, or let go as the window closes, does not wait out its whole read, and the
    // reader then reads the next load's rest as before.
    void aSQLiteReadNoLongerWantedStopsAtOnce() {
        if (db::shared().engine() != db::Engine::SQLite) QSKIP("a server's statement is cancelled on the server");
        db::ListLoad::setPageSize(1);
        std::atomic<int> reading{0};
        std::atomic<int> stopped{0};
        auto slow = [&](db::Connection& c, int limit) {
            if (limit > 0) return rows({"A"});
            ++reading;
            try {
                // a read of a minute or so
                c.query(
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                   "30000000) SELECT COUNT(*) AS n FROM n"));
            } catch (const db::DbError&) {
                ++stopped;
                throw;
            }
            return rows({"A", "SLOW"});
        };
        QElapsedTimer clock;
        {
            db::ListLoad load;
            load.start(db::shared(), slow);
            QTRY_VERIFY_WITH_TIMEOUT(reading == 1, 10000);
            QTest::qWait(300);  // its statement runs
            load.cancel();
            QTRY_VERIFY_WITH_TIMEOUT(stopped == 1, 3000);
            QSignalSpy arrived(&load, &db::ListLoad::rowsArrived);
            load.start(db::shared(), [](db::Connection&, int limit) {
                return rows(limit > 0 ? QStringList{"A"} : QStringList{"A", "NEXT"});
            });
            QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
            QCOMPARE(arrived.size(), 1);
            QCOMPARE(keys(arrived[0][0].value<db::Recordset>()), QStringList({"NEXT"}));

            load.start(db::shared(), slow);
            QTRY_VERIFY_WITH_TIMEOUT(reading == 2, 10000);
            QTest::qWait(300);
            clock.start();
        }  // let go while reading, as the window does when it closes
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(int(stopped), 2);
    }

    // The whole answers of loads one after the other are read on one connection, kept open between them
    // (no new connection, no new server session per load); a new load of a list ready sooner than its
    // reader connects takes its answer all the same.
    void aReaderIsKeptAcrossLoads() {
        db::ListLoad::setPageSize(1);
        db::ListLoad load;
        QStringList used;  // the connection of each background read
        auto read = [&](db::Connection& c, int limit) {
            if (limit > 0) return rows({"A"});
            used << c.handle().connectionName() + session(c);
            return rows({"A", "B"});
        };
        for (int n = 0; n < 3; ++n) {
            QSignalSpy arrived(&load, &db::ListLoad::rowsArrived);
            load.start(db::shared(), read);
            QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
            QCOMPARE(arrived.size(), 1);
        }
        QCOMPARE(used.size(), 3);
        QCOMPARE(used.count(used[0]), 3);
        QVERIFY(used[0] != db::shared().handle().connectionName() + session(db::shared()));
    }

    // A reader runs one read at a time. A load started again while its dropped read still runs reads after
    // it on the same connection (the read of a load dropped before it began is skipped); another load that
    // wants its rest meanwhile reads on a connection of its own. Once free, one reader is kept open, the other
    // closed; the last ListLoad closes it.
    void aReaderRunsOneReadAtATime() {
        db::ListLoad::setPageSize(1);
        const QStringList before = QSqlDatabase::connectionNames();
        QSemaphore reading, release;
        QMutex lock;
        QStringList reads;  // "rest:connection", in the order they begin
        auto rest = [&](const QString& name, db::Connection& c) {
            const QMutexLocker locked(&lock);
            reads << name + QLatin1Char(':') + c.handle().connectionName();
        };
        auto begun = [&] {
            const QMutexLocker locked(&lock);
            QStringList names;
            for (const QString& read : reads) names << read.section(QLatin1Char(':'), 0, 0);
            return names;
        };
        auto connectionOf = [&](const QString& name) {
            const QMutexLocker locked(&lock);
            for (const QString& read : reads)
                if (read.startsWith(name + QLatin1Char(':'))) return read.section(QLatin1Char(':'), 1);
            return QString();
        };
        auto list = [&](const QString& name, bool blocks = false) {
            return [&, name, blocks](db::Connection& c, int limit) {
                if (limit > 0) return rows({"A"});
                rest(name, c);
                if (blocks) {
                    reading.release();
                    release.tryAcquire(1, 10000);  // busy until the test lets it end
                }
                return rows({"A", name});
            };
        };
        {
            db::ListLoad first, second;
            QSignalSpy firstRows(&first, &db::ListLoad::rowsArrived), secondRows(&second, &db::ListLoad::rowsArrived);
            first.start(db::shared(), list("OLD", true));
            QTRY_VERIFY_WITH_TIMEOUT(reading.available() > 0, 10000);
            reading.acquire();
            first.start(db::shared(), list("SKIPPED"));
            first.start(db::shared(), list("NEW"));
            QTest::qWait(300);
            QVERIFY(first.loading());
            QCOMPARE(begun(), QStringList{"OLD"});

            second.start(db::shared(), list("OTHER"));
            QTRY_VERIFY_WITH_TIMEOUT(!second.loading(), 10000);
            QCOMPARE(keys(secondRows[0][0].value<db::Recordset>()), QStringList{"OTHER"});
            QVERIFY(connectionOf("OTHER") != connectionOf("OLD"));

            release.release();
            QTRY_VERIFY_WITH_TIMEOUT(!first.loading(), 10000);
            QCOMPARE(firstRows.size(), 1);
            QCOMPARE(keys(firstRows[0][0].value<db::Recordset>()), QStringList{"NEW"});
            QCOMPARE(begun(), QStringList({"OLD", "OTHER", "NEW"}));
            QCOMPARE(connectionOf("NEW"), connectionOf("OLD"));
            // both free: the one used last is kept, the other closed, and the next load reads on it
            QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
            QVERIFY(!QSqlDatabase::connectionNames().contains(connectionOf("OTHER")));
            second.start(db::shared(), list("AGAIN"));
            QTRY_VERIFY_WITH_TIMEOUT(!second.loading(), 10000);
            QCOMPARE(connectionOf("AGAIN"), connectionOf("NEW"));
            QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
        }
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    // The whole answer is read once the page is full, never beside it (it would take the server's workers
    // from the page), nor while the event loop's next turn paints the page, and never for a short page.
    void theRestIsReadOnceThePageIsFull() {
        db::ListLoad::setPageSize(2);
        QSemaphore wholeBegun;
        std::atomic<int> wholeReads{0};
        bool beside = true;
        db::ListLoad load;
        load.start(db::shared(), [&](db::Connection&, int limit) {
            if (limit > 0) {
                beside = wholeBegun.tryAcquire(1, 300);
                return rows({"A", "B"});
            }
            ++wholeReads;
            wholeBegun.release();
            return rows({"A", "B", "C"});
        });
        QVERIFY(!beside);
        QCoreApplication::processEvents();  // the turn that paints the page
        QVERIFY(!wholeBegun.tryAcquire(1, 300));
        QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
        QCOMPARE(int(wholeReads), 1);

        QSignalSpy arrived(&load, &db::ListLoad::rowsArrived), failed(&load, &db::ListLoad::failed);
        load.start(db::shared(), [&](db::Connection&, int limit) {
            if (limit <= 0) ++wholeReads;
            return rows({"A"});
        });
        QVERIFY(!load.loading());
        QTest::qWait(100);
        QCOMPARE(int(wholeReads), 1);
        QCOMPARE(arrived.size() + failed.size(), 0);
    }

    // The first page is planned for its values (a server's plan kept for any LIMIT reads as for the whole
    // answer), and the session plans as before once the page is read, whether the read answered or failed.
    void theFirstPageIsPlannedForItsValues() {
        if (db::shared().engine() != db::Engine::PostgreSQL) QSKIP("SQLite plans at each run");
        db::Connection& c = db::shared();
        const auto mode = [&c] { return c.query(QStringLiteral("SHOW plan_cache_mode")).at(0, 0).toString(); };
        const QString before = mode();
        QStringList during;
        db::ListLoad load;
        load.start(c, [&](db::Connection&, int limit) {
            if (limit > 0) during << mode();
            return rows({"A"});
        });
        QCOMPARE(during, QStringList({QStringLiteral("force_custom_plan")}));
        QCOMPARE(mode(), before);
        QVERIFY_THROWS_EXCEPTION(db::DbError, load.start(c, [](db::Connection& on, int) -> db::Recordset {
            return on.query(QStringLiteral("SELECT 1 / (0 * ?) AS n"), {1});
        }));
        QCOMPARE(mode(), before);
    }

    // A kept connection the server ended meanwhile (a restart, an administrator) is made again: the load
    // reads its rest on a new session instead of failing.
    void aKeptConnectionTheServerEndedIsMadeAgain() {
        if (db::shared().engine() != db::Engine::PostgreSQL) QSKIP("only a server ends a session");
        db::ListLoad::setPageSize(1);
        db::ListLoad load;
        QList<qint64> sessions;
        auto read = [&](db::Connection& c, int limit) {
            if (limit > 0) return rows({"A"});
            sessions << c.query(QStringLiteral("SELECT pg_backend_pid() AS n")).integer(QStringLiteral("n"));
            return rows({"A", "B"});
        };
        load.start(db::shared(), read);
        QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
        QCOMPARE(sessions.size(), 1);
        ws_.second->query(QStringLiteral("SELECT pg_terminate_backend(?)"), {sessions[0]});
        QTRY_VERIFY_WITH_TIMEOUT(
            ws_.second->query(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ?"), {sessions[0]}).isEmpty(),
            10000);
        QSignalSpy arrived(&load, &db::ListLoad::rowsArrived), failed(&load, &db::ListLoad::failed);
        load.start(db::shared(), read);
        QTRY_VERIFY_WITH_TIMEOUT(!load.loading(), 10000);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(sessions.size(), 2);
        QVERIFY(sessions[1] != sessions[0]);
    }

    // A statement whose third row fails raises its error: its first two rows are no shorter answer (a
    // list read in the background would have arrived without its later rows).
    void aRowThatFailsFailsTheRead() {
        const QString sql = db::shared().engine() == db::Engine::PostgreSQL
                                ? QStringLiteral(
                                      "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 5) "
                                      "SELECT CASE WHEN n = 3 THEN 1 / (n - 3) ELSE n END FROM s")
                                : QStringLiteral(
                                      "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 5) "
                                      "SELECT CASE WHEN n = 3 THEN abs(-9223372036854775807 - 1) ELSE n END FROM s");
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::shared().query(sql));
        int seen = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::shared().forEachRow(sql, {}, QStringLiteral("test"),
                                                                      [&](const QVariantList&) { ++seen; }));
        QCOMPARE(seen, 2);
    }

    // Rows appended to a bound grid read the bound columns, also after a cell was written.
    void appendedRowsReadTheBoundColumns() {
        ListGrid g;
        g.bind(rows({"A", "B"}), {1, 0});
        g.setRow(2);
        g.appendRows(rows({"C"}));
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(3, 0), QString("C"));
        QCOMPARE(g.TextMatrix(3, 1), QString("c"));
        QCOMPARE(g.Row(), 2);
        g.setTextMatrix(1, 1, QStringLiteral("own"));
        g.appendRows(rows({"D"}));
        QCOMPARE(g.TextMatrix(4, 0), QString("D"));
        QCOMPARE(g.TextMatrix(4, 1), QString("d"));
        QCOMPARE(g.Cols(), 2);
    }

private:
    fixture::TwoWorkstations ws_;
};

PHIC_TEST(tst_ListLoad)
#include "tst_ListLoad.moc"
