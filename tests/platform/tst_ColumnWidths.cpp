// The widths of the program's text columns: read from the schema scripts, the person-name widening step,
// and the server's own widths.
#include "ColumnWidths.h"
#include "Connection.h"
#include "DbError.h"
#include "Fixture.h"
#include "Schema.h"
#include "Setup.h"
#include "TestMain.h"

#include <QSet>
#include <QTest>

// Checks that the column widths the program works with are the true ones, by comparing three
// sources: the text of the schema scripts, the lookup built on the upgrade steps, and the live
// server. The first tests feed small scripts to the reader and look up known columns; later ones
// compare the whole set with the server's catalogue in both directions. The last two build a
// scratch database from the earlier steps only, put rows in, run the remaining steps and then fill
// the widened columns to the brim. SQLite keeps no widths, so the checks that rely on the server
// refusing or reporting a length run on PostgreSQL alone.
class tst_ColumnWidths : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void theReadingOfAScript_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("width");
        // The script gathers the awkward cases: a CREATE TABLE inside a comment, a comma inside
        // NUMERIC(14,2), lower-case varchar with a blank before its bracket, and a key clause that
        // looks like a column.
        const QString table =
            "-- a comment: CREATE TABLE Medicare.tbNot (x VARCHAR(9));\n"
            "CREATE TABLE IF NOT EXISTS Medicare.tbA (\n    Code VARCHAR(10) NOT NULL,\n"
            "    Amount NUMERIC(14,2),\n    Name varchar (40),\n    Flag CHAR(1),\n    Note TEXT,\n"
            "    PRIMARY KEY (Code)\n);\n";
        QTest::newRow("varchar") << table << "medicare.tba.code" << 10;
        // A reader that split the columns at every comma would cut NUMERIC(14,2) in two and could
        // lose its place before Name.
        QTest::newRow("after a comma inside a type") << table << "medicare.tba.name" << 40;
        QTest::newRow("char") << table << "medicare.tba.flag" << 1;
        // A column without a length is still listed, with width 0; the same goes for the number
        // below.
        QTest::newRow("text has none") << table << "medicare.tba.note" << 0;
        QTest::newRow("numeric has none") << table << "medicare.tba.amount" << 0;
        QTest::newRow("added column") << table + "ALTER TABLE Medicare.tbA ADD COLUMN Extra VARCHAR(8);"
                                      << "medicare.tba.extra" << 8;
        // The later statement wins: Name is created with 40 and ends with 60.
        QTest::newRow("widened later") << table + "ALTER TABLE Medicare.tbA ALTER COLUMN Name TYPE VARCHAR(60);"
                                       << "medicare.tba.name" << 60;
        QTest::newRow("a bare name is Medicare's") << "CREATE TABLE tbB (Code VARCHAR(7));"
                                                   << "medicare.tbb.code" << 7;
        // The quotes are not part of the key, and the key is in lower case even for quoted names.
        QTest::newRow("quoted names") << "CREATE TABLE \"Password\".tbC (\"Code\" VARCHAR(5));"
                                      << "password.tbc.code" << 5;
    }
    void theReadingOfAScript() {
        QFETCH(QString, script);
        QFETCH(QString, column);
        QFETCH(int, width);
        const QHash<QString, int> widths = database::columnWidthsOf({script});
        // The presence of the key is checked first, because value() returns 0 for a missing key
        // and would satisfy the rows that expect 0.
        QVERIFY2(widths.contains(column), qPrintable(QStringList(widths.keys()).join(", ")));
        QCOMPARE(widths.value(column), width);
        QVERIFY(!widths.contains("medicare.tbnot.x"));
        // The PRIMARY KEY clause must not be taken for a column called primary.
        QVERIFY(!widths.contains("medicare.tba.primary"));
    }

    void theProgramsWidths_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("width");
        QTest::newRow("employee's last name") << "Password.tbPasswordMaster"
                                              << "LastName" << 60;
        QTest::newRow("employee's first name") << "Password.tbPasswordMaster"
                                               << "FirstName" << 60;
        QTest::newRow("login's last name") << "Password.tbPasswordMain"
                                           << "LastName" << 60;
        // The lookup ignores case in schema, table and column alike.
        QTest::newRow("any case") << "password.TBPASSWORDMAIN"
                                  << "lastname" << 60;
        QTest::newRow("patient's middle name") << "Medicare.tbMedPatient"
                                               << "MiddleName" << 60;
        QTest::newRow("member's first name") << "Medicare.tbMedMember"
                                             << "FirstName" << 60;
        QTest::newRow("master's last name") << "Patient_Data.tbMaster"
                                            << "LastName" << 60;
        QTest::newRow("employee ID") << "Password.tbPasswordMain"
                                     << "EmployeeID" << 20;
        QTest::newRow("scrambled password") << "Password.tbPasswordMain"
                                            << "Password" << 100;
        QTest::newRow("tracking number") << "Medicare.tbMedPatient"
                                         << "TrackingNumber" << 30;
        QTest::newRow("added by step 30") << "Medicare.tbMedDoctors"
                                          << "DoctorName" << 100;
        QTest::newRow("widened by step 41 (C++)") << "Patient_Data.tbCompanyAccount"
                                                  << "Company" << 150;
        QTest::newRow("voucher number, widened by step 240") << "Medicare.tbMedPayment"
                                                             << "APVNum" << 100;
        QTest::newRow("illness code, widened by step 240") << "Medicare.tbMedPatient"
                                                           << "IllnessCode" << 5000;
        // Two tables have a column of this name. Only the claim's is widened to 5000; the next row
        // pins the computation's at 20, so a widening applied by column name alone would be
        // caught.
        QTest::newRow("relative value scale, widened by step 240") << "Medicare.tbMedPatient"
                                                                   << "RVS" << 5000;
        QTest::newRow("the computation's RVS keeps its width") << "Medicare.tbMedActual"
                                                               << "RVS" << 20;
        // Width 0 stands for a column without a limit, here long text and below a timestamp.
        QTest::newRow("CF4 text") << "Medicare.tbMedCF4"
                                  << "ChiefComplaint" << 0;
        QTest::newRow("a timestamp") << "Medicare.tbMedLogs"
                                     << "LoginPeriod" << 0;
    }
    void theProgramsWidths() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, width);
        QCOMPARE(database::columnWidth(table, column), width);
    }

    // A misspelt name has to raise an error rather than return 0, since 0 already means that a
    // column has no limit. The first line has a real table with a wrong column, the second a wrong
    // table with a real column name.
    void anUnknownColumnIsAMistake() {
        QVERIFY_THROWS_EXCEPTION(db::DbError, database::columnWidth("Password.tbPasswordMain", "NoSuchColumn"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, database::columnWidth("Password.tbNoSuchTable", "LastName"));
    }

    void everyPersonNameHoldsSixty() {
        const QHash<QString, int> widths = database::columnWidths();
        int names = 0;
        for (auto it = widths.begin(); it != widths.end(); ++it) {
            // Keys have the form schema.table.column, so the part after the last point is the
            // column.
            const QString column = it.key().section('.', -1);
            if (column != "lastname" && column != "firstname" && column != "middlename") continue;
            ++names;
            // Wider than 60 is accepted; the message names the column that falls short.
            QVERIFY2(it.value() >= 60, qPrintable(QString("%1 holds %2").arg(it.key()).arg(it.value())));
        }
        // The fixed count keeps the loop from passing with nothing found. A person-name column
        // added to the schema, or dropped from it, means changing this number.
        QCOMPARE(names, 12);
    }

    void theServerHoldsTheWidthsTheProgramReads() {
        if (fixture::engine() != db::Engine::PostgreSQL) QSKIP("SQLite keeps no width");
        // The catalogue gives a length for character columns that have a limit; those without one
        // are filtered out here. Schema names are in lower case because PostgreSQL folds unquoted
        // names that way.
        const db::Recordset rs = db::shared().query(
            "SELECT table_schema, table_name, column_name, character_maximum_length AS width FROM "
            "information_schema.columns "
            "WHERE table_schema IN ('medicare', 'password', 'patient_data', 'build_file', 'inventory', 'reports', "
            "'billing', 'station') AND character_maximum_length IS NOT NULL");
        const QHash<QString, int> widths = database::columnWidths();
        QStringList differ;
        QSet<QString> seen;
        for (int r = 0; r < rs.rowCount(); ++r) {
            // Builds the same lower-case schema.table.column key that the program's table uses, so
            // the two can be compared directly.
            const QString key =
                QStringList{rs.at(r, 0).toString(), rs.at(r, 1).toString(), rs.at(r, 2).toString()}.join('.').toLower();
            // the schema layer's own bookkeeping (the version table, each database's mark) is no step's
            if (key.startsWith("medicare.tbappschemaversion.") || rs.at(r, 1).toString() == "tbappdatabasefile")
                continue;
            // The exemption covers test tables the program does not know; one it does know is
            // still compared.
            if (!widths.contains(key) && rs.at(r, 1).toString().startsWith("tbtest")) continue;  // other tests' tables
            // Marked as seen before the widths are compared, so a column with a differing width is
            // reported once and not also as absent from the server.
            seen.insert(key);
            const int server = rs.at(r, 3).toInt();
            if (!widths.contains(key))
                differ << key + ": unknown to the program";
            else if (widths.value(key) != server)
                differ << QString("%1: program %2, server %3").arg(key).arg(widths.value(key)).arg(server);
        }
        // The way back: columns the program believes in but the server lacks. Those of width 0 are
        // left out, because the query above does not return them.
        for (auto it = widths.begin(); it != widths.end(); ++it)
            if (it.value() > 0 && !seen.contains(it.key())) differ << it.key() + ": not on the server";
        // Differences are gathered first and reported together, so one run shows the complete
        // list.
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join("; ")));
    }

    // A value longer than its column is the program's message on a server that keeps widths, never
    // the driver's text.
    void anOverlongValueIsTheProgramsMessage() {
        if (fixture::engine() != db::Engine::PostgreSQL) QSKIP("SQLite keeps no width");
        try {
            // 21 characters go into the 20 wide EmployeeID. The last argument names the place of
            // the call and comes back in brackets at the end of the message.
            db::shared().execute("INSERT INTO Password.tbPasswordMain (EmployeeID, Password) VALUES (?, ?)",
                                 {QString(21, QLatin1Char('X')), "p"}, "tst_ColumnWidths.overlong");
            // Reached only when the insert succeeds; the macro records the failure and leaves the
            // test.
            QFAIL("a 21-character employee code fits a 20-character column");
        } catch (const db::DbError& e) {
            QVERIFY2(e.message().startsWith("A value is longer than the database can hold"), qPrintable(e.message()));
            // These words are the PostgreSQL name of the type, so finding them would mean that the
            // driver's own text had leaked into the message.
            QVERIFY2(!e.message().contains("character varying"), qPrintable(e.message()));
            QVERIFY(e.message().endsWith("(tst_ColumnWidths.overlong)"));
        }
        // the connection goes on
        QVERIFY(db::shared().query("SELECT 1 AS one", {}, "tst_ColumnWidths.after").integer("one") == 1);
    }

    void anOlderDatabaseGetsItsNamesWidened() {
        // a database of the baseline only: names 50 wide, with a row
        auto c = fixture::scratchDatabase();
        QList<db::UpgradeStep> baseline;
        // Keeps the steps numbered up to 1, which gives the oldest database the later steps must
        // be able to upgrade.
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number <= 1) baseline << s;
        db::schema::upgrade(*c, baseline);
        // Padded to exactly 50 characters, the full old width, so a widening that cut or padded
        // the value would change it.
        const QString fifty = QString("OLD").leftJustified(50, 'A');
        c->execute("INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES (?, ?, ?)",
                   {"OLD1", fifty, fifty});
        // The complete list is passed although the baseline has already run: the steps done before
        // are skipped, and the result is the number newly run.
        QVERIFY(db::schema::upgrade(*c, database::upgradeSteps()) > 0);
        QCOMPARE(c->query("SELECT LastName FROM Password.tbPasswordMaster WHERE EmployeeID = 'OLD1'").text("LastName"),
                 fifty);
        // every widened column takes 60 characters now, on either engine
        const QString sixty = QString("NEW").leftJustified(60, 'B');
        // Pairs each table with the column that identifies the test row in it.
        const QList<QPair<QString, QString>> rows{{"Medicare.tbMedPatient", "IDNum"},
                                                  {"Medicare.tbMedMember", "MemberNumber"},
                                                  {"Patient_Data.tbMaster", "HospNum"},
                                                  {"Password.tbPasswordMain", "EmployeeID"},
                                                  {"Password.tbPasswordMaster", "EmployeeID"}};
        for (const auto& [table, key] : rows) {
            // Not every table has to have all three name columns; those missing from the program's
            // widths are left out of the statement.
            QStringList names;
            for (const char* column : {"LastName", "FirstName", "MiddleName"})
                if (database::columnWidths().contains((table + "." + column).toLower())) names << column;
            // One placeholder more than there are names, for the key. With three names this gives
            // four marks and the values K60 and three times the sixty characters, in the same
            // order as the columns.
            QStringList marks(names.size() + 1, "?");
            QVariantList values{"K60"};
            for (int i = 0; i < names.size(); ++i) values << sixty;
            // Table and column names cannot be bound as parameters, so they are put into the text
            // from the fixed list above, while the values stay bound.
            c->execute(
                QString("INSERT INTO %1 (%2, %3) VALUES (%4)").arg(table, key, names.join(", "), marks.join(", ")),
                values);
            const db::Recordset rs =
                c->query(QString("SELECT %1 FROM %2 WHERE %3 = 'K60'").arg(names.join(", "), table, key));
            for (const QString& column : names) QCOMPARE(rs.text(column), sixty);
        }
        // the server still refuses more: the screens and save paths must stop it first
        if (fixture::engine() == db::Engine::PostgreSQL)
            QVERIFY_THROWS_EXCEPTION(
                db::DbError, c->execute("INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName) VALUES (?, ?)",
                                        {"K61", sixty + "C"}));
    }

    // A database made before the voucher number and the claim's illness code and relative value scale
    // were widened keeps its payments and claims, and then takes the boxes' full lengths, on either
    // engine.
    void anOlderDatabaseGetsItsBoxWidths() {
        auto c = fixture::scratchDatabase();
        QList<db::UpgradeStep> older;
        // Stops short of step 240, the one that widens the voucher number, the illness code and
        // the relative value scale.
        for (const db::UpgradeStep& s : database::upgradeSteps())
            if (s.number < 240) older << s;
        db::schema::upgrade(*c, older);
        // Thirty characters fill the old voucher number completely, which the refusal of one more
        // below confirms.
        const QString thirty = QString("APV").leftJustified(30, '3');
        const QString twenty = QString("ILL").leftJustified(20, '2');
        c->execute(
            "INSERT INTO Medicare.tbMedPayment (IDNum, PaymentOrder, ORNumber, Amount, APVNum) "
            "VALUES (?, ?, ?, ?, ?)",
            {"2403000001", 1, "OR1", "1000.00", thirty});
        c->execute("INSERT INTO Medicare.tbMedPatient (IDNum, IllnessCode, RVS) VALUES (?, ?, ?)",
                   {"2403000001", twenty, twenty});
        // The update has no WHERE clause and needs the payment inserted above: on an empty table
        // it would touch no row and raise no error.
        if (fixture::engine() == db::Engine::PostgreSQL)  // the older width still holds
            QVERIFY_THROWS_EXCEPTION(db::DbError,
                                     c->execute("UPDATE Medicare.tbMedPayment SET APVNum = ?", {thirty + "X"}));

        // The number of steps run must equal the number left out before, so no earlier step is
        // repeated and none is missed. The cast brings the size difference to the int that
        // upgrade() returns.
        QCOMPARE(db::schema::upgrade(*c, database::upgradeSteps()),
                 int(database::upgradeSteps().size() - older.size()));
        QCOMPARE(c->query("SELECT APVNum FROM Medicare.tbMedPayment WHERE IDNum = '2403000001'").text("APVNum"),
                 thirty);
        // The old values are read before anything is overwritten, to show that the widening itself
        // kept them.
        const db::Recordset kept =
            c->query("SELECT IllnessCode, RVS FROM Medicare.tbMedPatient WHERE IDNum = '2403000001'");
        QCOMPARE(kept.text("IllnessCode"), twenty);
        QCOMPARE(kept.text("RVS"), twenty);

        // The new values are exactly as long as the new limits, 100 and 5000, and are read back in
        // full further down, which would reveal a silent cut.
        const QString hundred = QString("APV").leftJustified(100, 'H');
        const QString long5000 = QString("ILL").leftJustified(5000, 'L');
        c->execute("UPDATE Medicare.tbMedPayment SET APVNum = ? WHERE IDNum = '2403000001'", {hundred});
        c->execute("UPDATE Medicare.tbMedPatient SET IllnessCode = ?, RVS = ? WHERE IDNum = '2403000001'",
                   {long5000, long5000});
        QCOMPARE(c->query("SELECT APVNum FROM Medicare.tbMedPayment WHERE IDNum = '2403000001'").text("APVNum"),
                 hundred);
        const db::Recordset widened =
            c->query("SELECT IllnessCode, RVS FROM Medicare.tbMedPatient WHERE IDNum = '2403000001'");
        QCOMPARE(widened.text("IllnessCode"), long5000);
        QCOMPARE(widened.text("RVS"), long5000);
        // One character over the new limit, 101, is refused again, so the column was widened to
        // 100 and not freed of its limit.
        if (fixture::engine() == db::Engine::PostgreSQL)  // and no more than that
            QVERIFY_THROWS_EXCEPTION(db::DbError,
                                     c->execute("UPDATE Medicare.tbMedPayment SET APVNum = ?", {hundred + "X"}));
    }
};

PHIC_TEST(tst_ColumnWidths)
#include "tst_ColumnWidths.moc"
