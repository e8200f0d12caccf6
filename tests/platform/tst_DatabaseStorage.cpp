// Storage the program cannot write: a database folder it may not write in (refused by name at the
// start), a full disk and unwritable files met by a statement (told in words with the folder or server).
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Setup.h"
#include "TestMain.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {
constexpr int kNoOtherUser = 77;  // the child could not become another user
constexpr QFile::Permissions kReadOnlyFolder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

QString nativePath(const QString& folder) { return QDir::toNativeSeparators(QDir(folder).absolutePath()); }
}  // namespace

// Opens and prepares the database of the arguments as the program starts, as a user other than root
// (root writes in any folder); prints the error's message, or "opened".
PHIC_TEST_CHILD(startInFolder) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return kNoOtherUser;
    try {
        auto c = db::Connection::open(fixture::fromArgs(args));
        database::prepare(*c);
        std::fputs("opened", stdout);
        return 0;
    } catch (const db::DbError& e) {
        std::fputs(qPrintable(e.message()), stdout);
        return 1;
    }
}

class tst_DatabaseStorage : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    // SQLite keeps each file's journal in the folder while it saves: a folder the program may not write
    // in is refused at the start by name, before any statement, as a file it may not write is
    void aFolderTheProgramMayNotWriteInIsNamed_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("the database is there") << true;
        QTest::newRow("a first start in a folder not made yet") << false;
    }
    void aFolderTheProgramMayNotWriteInIsNamed() {
        if (fixture::engine() != db::Engine::SQLite) QSKIP("SQLite's folder");
        QFETCH(bool, existing);
        QTemporaryDir base(QDir::temp().filePath("phic-folder-XXXXXX"));
        QVERIFY(QFile::setPermissions(base.path(), kOpenFolder));
        const QString locked = base.filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        const QString folder = existing ? locked : QDir(locked).filePath("db");
        if (existing) {
            auto c = db::Connection::open({db::Engine::SQLite, folder, {}});
            database::prepare(*c);
            c.reset();
            // the files themselves may be written: only the folder is in the way
            for (const QString& f : QDir(folder).entryList(QDir::Files))
                QVERIFY(QFile::setPermissions(QDir(folder).filePath(f), QFile::ReadOwner | QFile::WriteOwner |
                                                                            QFile::ReadGroup | QFile::WriteGroup |
                                                                            QFile::ReadOther | QFile::WriteOther));
        }
        QVERIFY(QFile::setPermissions(locked, kReadOnlyFolder));
        const testing::ChildResult r = testing::runChild("startInFolder", {"sqlite", folder});
        QVERIFY(QFile::setPermissions(locked, kOpenFolder));
        if (r.exitCode == kNoOtherUser) QSKIP("the test cannot run a process as another user");
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, existing ? "Cannot use the database folder " + nativePath(folder) +
                                       ".\nthe program may not write in it (see the folder's permissions); each "
                                       "database file keeps its journal there while a save runs\n(Connection.open)"
                                 : "Cannot make the database folder " + nativePath(folder) +
                                       ".\nthe program may not make it (see the permissions of the folder above "
                                       "it)\n(Connection.open)");
    }

    // a statement that meets a full disk, or files it may not write, says so in words with the place,
    // the driver's text after it
    void storageFaultsAreToldInWords_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a full disk") << "full";
        QTest::newRow("files the program may not write") << "read-only";
    }
    void storageFaultsAreToldInWords() {
        QFETCH(QString, fault);
        const bool sqlite = fixture::engine() == db::Engine::SQLite;
        if (!sqlite && fault == "read-only") QSKIP("the server's files are its own");
        const db::ConnectionSettings s = fixture::emptyDatabase("storage");
        auto c = db::Connection::open(s);
        QString lead;
        try {
            if (!sqlite) {
                // the server's answer when its disk is full
                c->execute("DO $$ BEGIN RAISE EXCEPTION 'could not extend file' USING ERRCODE = 'disk_full'; END $$",
                           {}, "tst.storage");
                QFAIL("the statement should fail");
            }
            c->execute("CREATE TABLE Medicare.tbFill (Remarks TEXT)");
            if (fault == "full") {
                // the file may grow no further than it is now
                const int pages = c->query("PRAGMA Medicare.page_count").at(0, 0).toInt();
                c->execute(QString("PRAGMA Medicare.max_page_count = %1").arg(pages));
            } else {
                c->execute("PRAGMA query_only = 1");
            }
            for (int i = 0; i < 1000; ++i)
                c->execute("INSERT INTO Medicare.tbFill (Remarks) VALUES (?)", {QString(4000, QLatin1Char('x'))},
                           "tst.storage");
            QFAIL("the statement should fail");
        } catch (const db::DbError& e) {
            const QString place =
                sqlite ? "the database folder " + nativePath(s.sqliteFolder) : "the database server " + c->serverName();
            lead = fault == "read-only"
                       ? "The program may not write in " + place +
                             " or its database files (see their permissions); this action was not completed."
                   : sqlite ? "The disk that holds " + place +
                                  " is full; this action was not completed. Free space on that disk, then try again."
                            : "The disk of " + place +
                                  " is full; this action was not completed. Ask the server's administrator to free "
                                  "space on it, then try again.";
            QCOMPARE(e.message(), lead + "\n" + e.driverText() + "\n(tst.storage)");
            QVERIFY(!e.driverText().isEmpty());
        }
        QVERIFY(!lead.isEmpty());
    }
};

PHIC_TEST(tst_DatabaseStorage)
#include "tst_DatabaseStorage.moc"
