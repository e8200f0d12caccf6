// The new-format entry screen's save, print and online member check: the form model's steps under
// the new format's options in one transaction, the screen's own procedures, Claim Form 2 by name.
#include "AppSettings.h"
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "ComponentData.h"
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Procedures.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "ScriptedMemberCheck.h"
#include "TestMain.h"
#include "frmEntry.h"
#include "procedures/Registration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The screen host opens the form by name with the claim's key, and the open instance is fetched
// back from the host by the same name. Days are set to 4 so that a save is not held up for want of
// them. Clearing the recorder drops whatever was shown during loading, so message counts in the
// tests start from the first press.
frmEntry* open(const QString& key) {
    ui::screens().open(QStringLiteral("frmEntry"), {{QStringLiteral("IdNum"), key}});
    auto* w = qobject_cast<frmEntry*>(ui::screens().screen(QStringLiteral("frmEntry")));
    child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral("4"));
    scripted::recorder().clear();
    return w;
}

// Gives the first column of the result as text, so a query has to name the wanted column first.
// "<no row>" keeps a missing row apart from a row whose column is empty.
QString text(const QString& sql, const QVariantList& params = {}) {
    const db::Recordset rs = db::shared().query(sql, params);
    return rs.isEmpty() ? QStringLiteral("<no row>") : rs.text(rs.columns().value(0));
}

// A table name cannot be bound as a parameter, so it is joined into the statement; pass literal
// names only.
int count(const QString& table) {
    return db::shared().query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table).integer(QStringLiteral("n"));
}

/// Every row of the tables a save writes, as text.
QStringList savedRows() {
    QStringList out;
    // A table left out of this list could change without the before and after comparison noticing.
    for (const char* table :
         {"Medicare.tbMedPatient", "Medicare.tbMedDoctors", "Medicare.tbMedDiagnosis", "Medicare.tbMedActual",
          "Medicare.tbMedClaim", "Medicare.tbMedMember", "Medicare.tbMedEmployer", "Medicare.tbMedPrintRegister"}) {
        const db::Recordset rs = db::shared().query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        for (const QVariantList& r : rs.rows()) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            // The table name in front keeps equal rows of two tables apart, and shows in a failed
            // comparison where the difference lies.
            out << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    // Without ORDER BY the engine may return rows in a different order each time; sorting makes
    // two snapshots comparable.
    out.sort();
    return out;
}

// One recorded procedure call: the name it was registered under and its arguments by position.
struct Call {
    QString procedure;
    QVariantList args;
};

// One call of the print hook, with the three values the screen handed over.
struct PrintRequest {
    QString key;
    int layout = 0;
    bool hideDoctor = false;
};

}  // namespace

// Each test drives the real screen through its controls and then reads the database, the recorded
// messages or the hooks. The procedure registry, the globals, the Claim Form 2 values and the
// print hook are shared by the whole program, so init() sets them and cleanup() undoes the hook
// and the new format's procedures.
class tst_EntryNewFormatSave : public QObject {
    Q_OBJECT
    QList<Call> calls;
    // Filled by the hook that init() installs, so a print leaves an entry here and nothing goes to
    // paper.
    QList<PrintRequest> prints;

    /// The screen's own procedures record their arguments and write nothing.
    void recordOwnProcedures() {
        // Adding under an existing name replaces the real procedure until cleanup() registers it
        // again. The lambda may keep the bare name pointer because string literals live as long as
        // the program.
        for (const char* name : {"Medic_SaveDiagnosis", "Medic_SavePhysicianInfo", "Medic_SaveCardiologistInfo"})
            db::ProcedureRegistry::instance().add(QLatin1String(name),
                                                  [this, name](db::Connection&, const db::ProcArgs& a) {
                                                      QVariantList args;
                                                      // The values are copied out one by one, since the
                                                      // argument object is only borrowed for the length of
                                                      // the call.
                                                      for (int i = 0; i < a.count(); ++i) args << a.at(i);
                                                      calls << Call{QLatin1String(name), args};
                                                      return db::Recordset();
                                                  });
    }

private slots:
    // The reset comes first because everything after it builds on a fresh program state. The user
    // validation screen is replaced by a bare one and UserValidated is already set, so no test has
    // to answer for the clerk's identity.
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        ui::screens().registerScreen("frmTransaction_UserValidation", [] { return new ui::Screen; });
        entryclaims::clerkSession();
        // A neutral client name; tests of client-specific steps overwrite it with "ZUH" or "XEB"
        // afterwards.
        g().ClientName = QStringLiteral("TEST");
        g().UserValidated = true;
        calls.clear();
        prints.clear();
        // These values outlive a screen, so a previous test's diagnosis rows or maternity flag
        // would otherwise still be there.
        core::claimForm2Values() = {};
        core::claimForm2Printing().PrintClaimForm2 = [this](const QString& key, int layout, bool hide) {
            prints << PrintRequest{key, layout, hide};
        };
    }
    // The print hook captures this object and must not outlast it. Registering the new format's
    // procedures again undoes the recording and failing versions; Medic_SaveFooterRemarks belongs
    // to another set and is put back by its own test.
    void cleanup() {
        core::claimForm2Printing() = {};
        database::procedures::registerNewFormatEntry(db::ProcedureRegistry::instance());
    }

    // ---------------------------------------------------------------- the hand-over and the save

    void ageHandedOver_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // An age ending in a capital D or M is stored as 0 whole years, with or without a space
        // before the letter: both "15 D" and "3M" give "0".
        QTest::newRow("days") << "15 D"
                              << "0";
        QTest::newRow("months") << "3M"
                                << "0";
        QTest::newRow("years") << "45"
                               << "45";
        // Only the capital letter counts as a unit. "15 d" is stored as typed, which also shows
        // that the column takes text.
        QTest::newRow("small d: unchanged") << "15 d"
                                            << "15 d";
        // Empty must stay empty: a 0 here would claim an age below one year.
        QTest::newRow("empty") << ""
                               << "";
    }
    void ageHandedOver() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        // Box 7 of the patient boxes holds the age.
        child::of<QLineEdit>(w, "txtPatInfo", 7)->setText(typed);
        child::press(w, "cmdSave");
        // On failure the recorded messages are printed, so a refused save tells its reason.
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(text("SELECT Age FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), stored);
    }

    // Fills a few cells on rows that the screen's own procedures write, saves once, and reads each
    // value back from its column. The typed values carry extra blanks or a different format where
    // the save is expected to tidy them.
    void saveWritesTheClaimAndTheScreensOwnRows() {
        const QString key = entryclaims::storedInPatient();
        fixture::doctor(QStringLiteral("D77"), QStringLiteral("DR. HEART"));
        fixture::doctor(QStringLiteral("D78"), QStringLiteral("DR. THIRD"));
        // Set before the screen opens; the 6 days typed below are then expected in PatientDays.
        g().IsAllowEditPatientDays = true;
        frmEntry* w = open(key);
        // Row 6 is the first diagnosis row handed to Medic_SaveDiagnosis, and its row number
        // becomes DiagID.
        child::of<GridEntry>(w, "geDx")->setCellText(6, 1, QStringLiteral("ANEMIA"));
        child::of<GridEntry>(w, "geDx")->setCellText(6, 2, QStringLiteral("D64.9"));
        // The grid row decides the doctor's type: row 3 is a cardiologist row and is stored as
        // "C", row 9 is the third physician and is stored as "P3". Column 3 goes to ActualPF and
        // column 7 to DatePerformed.
        child::of<GridEntry>(w, "geDoctors")->setCellText(3, 1, QStringLiteral("D77"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(3, 3, QStringLiteral("1500.50"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(3, 7, QStringLiteral("3/5/2008"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(9, 1, QStringLiteral("D78"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(9, 6, QStringLiteral("VISIT"));
        // The blanks on both sides must be gone in the stored remark, "FOOT".
        child::of<QPlainTextEdit>(w, "txtFooter")->setPlainText(QStringLiteral("  FOOT  "));
        child::of<QLineEdit>(w, "txtIllnessCode")->setText(QStringLiteral("IC1"));
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("99213"));
        child::of<QCheckBox>(w, "chkrefile")->setChecked(false);
        // Replaces the 4 from open(); the blanks must not reach the column, which ends up as "6".
        child::of<QLineEdit>(w, "txtDays")->setText(QStringLiteral(" 6 "));
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(text("SELECT Diagnosis FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 6", {key}),
                 QString("ANEMIA"));
        QCOMPARE(text("SELECT ICDCode FROM Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 6", {key}),
                 QString("D64.9"));
        QCOMPARE(text("SELECT DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = 'D77'", {key}),
                 QString("C"));
        QCOMPARE(text("SELECT DocType FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = 'D78'", {key}),
                 QString("P3"));
        // Compared as money and not as text, since engines may write the same amount as 1500.5 or
        // 1500.50.
        QCOMPARE(Money::fromVariant(db::shared()
                                        .query("SELECT ActualPF FROM Medicare.tbMedDoctors WHERE IDNum = ? AND "
                                               "DocCode = 'D77'",
                                               {key})
                                        .rows()[0][0]),
                 Money::fromText("1500.5"));
        // "3/5/2008" is read month first, giving 5 March. Only the date part is compared, so a
        // time added by the column type does not matter.
        QCOMPARE(
            db::Recordset::toDateTime(
                db::shared()
                    .query("SELECT DatePerformed FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = 'D77'", {key})
                    .rows()[0][0])
                .date(),
            QDate(2008, 3, 5));
        QCOMPARE(text("SELECT FooterRemarks FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("FOOT"));
        QCOMPARE(text("SELECT RVS FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("99213"));
        QCOMPARE(text("SELECT TagRefiled FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("0"));
        QCOMPARE(text("SELECT PatientDays FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("6"));
        // The same save also fills the values for Claim Form 2. That array counts from 0, so grid
        // row 6 is index 5, and field 0 is the diagnosis text.
        QCOMPARE(core::claimForm2Values().DiagnosisRowFields[5][0], QString("ANEMIA"));
        // reopened, the doctors stand on the rows they were saved from
        frmEntry* again = open(key);
        QCOMPARE(child::of<GridEntry>(again, "geDoctors")->CellText(3, 1), QString("D77"));
        QCOMPARE(child::of<GridEntry>(again, "geDoctors")->CellText(9, 1), QString("D78"));
        // Marked as saved so that closing has no unsaved entry to ask about.
        again->EntrySaved = true;
        again->close();
    }

    // Checks the order and position of the arguments, which a database check could miss when two
    // neighbouring values are equal or empty.
    void ownStatementsCarryTheirArguments() {
        // From here on the three procedures write nothing, so this test looks at the calls and not
        // at the tables.
        recordOwnProcedures();
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        // Every cell gets its own text, T6 to T20 and C6 to C20, so a swapped or shifted argument
        // shows at once.
        for (int r = 6; r <= 20; ++r) {
            child::of<GridEntry>(w, "geDx")->setCellText(r, 1, QStringLiteral("T%1").arg(r));
            child::of<GridEntry>(w, "geDx")->setCellText(r, 2, QStringLiteral("C%1").arg(r));
        }
        // Only row 13, the fourth physician, is filled; the other five doctor rows stay empty to
        // show what an empty row sends.
        child::of<GridEntry>(w, "geDoctors")->setCellText(13, 1, QStringLiteral("D13"));
        child::of<GridEntry>(w, "geDoctors")->setCellText(13, 4, QStringLiteral("1500.50"));
        child::press(w, "cmdSave");
        QVERIFY(w->EntrySaved);
        // One call for the diagnoses and one for each of the six doctor rows.
        QCOMPARE(calls.size(), 7);
        // the diagnosis rows: key, texts 6–15, codes 6–15, texts 16–20, codes 16–20
        QCOMPARE(calls[0].procedure, QString("Medic_SaveDiagnosis"));
        // The list comes to 31 values: the key, 10 texts, 10 codes, then 5 texts and 5 codes. Rows
        // 16 to 20 follow as a block of their own, so the order is not simply by row.
        QStringList expected{key};
        for (int r = 6; r <= 15; ++r) expected << QStringLiteral("T%1").arg(r);
        for (int r = 6; r <= 15; ++r) expected << QStringLiteral("C%1").arg(r);
        for (int r = 16; r <= 20; ++r) expected << QStringLiteral("T%1").arg(r);
        for (int r = 16; r <= 20; ++r) expected << QStringLiteral("C%1").arg(r);
        QStringList sent;
        for (const QVariant& v : calls[0].args) sent << v.toString();
        QCOMPARE(sent, expected);
        // physicians 3 and 4, then the four cardiologists, a call for every row, empty or not
        const QList<std::pair<const char*, int>> rows{
            {"Medic_SavePhysicianInfo", 9},    {"Medic_SavePhysicianInfo", 13},    {"Medic_SaveCardiologistInfo", 3},
            {"Medic_SaveCardiologistInfo", 7}, {"Medic_SaveCardiologistInfo", 11}, {"Medic_SaveCardiologistInfo", 15}};
        // The first call is the diagnosis one, hence the offset of 1 into the recorded calls.
        for (int i = 0; i < rows.size(); ++i) {
            const Call& c = calls[i + 1];
            QCOMPARE(c.procedure, QLatin1String(rows[i].first));
            QCOMPARE(c.args.size(), 8);
            // The last of the eight arguments is the grid row, which tells the rows apart even
            // when everything else is empty.
            QCOMPARE(c.args[7].toInt(), rows[i].second);
            const bool filled = rows[i].second == 13;
            QCOMPARE(c.args[1].toString(), filled ? QString("D13") : QString());
            // No date was typed in any row, so the argument must be null or an invalid date, not
            // today's.
            QVERIFY(c.args[3].isNull() || !c.args[3].toDate().isValid());
            // The amount typed in column 4 arrives as argument 5, while argument 4 stays zero even
            // for the filled row. An empty row sends zero for both.
            QCOMPARE(Money::fromVariant(c.args[5]), filled ? Money::fromText("1500.5") : Money());
            QCOMPARE(Money::fromVariant(c.args[4]), Money());
        }
    }

    void failureLeavesTheDatabaseAsBefore_data() {
        QTest::addColumn<bool>("lastStatement");
        QTest::newRow("the last statement") << true;
        QTest::newRow("a procedure in the middle") << false;
    }
    // Breaks the save at one of two places and expects every saved table to be exactly as before,
    // then repairs the cause and saves from the same screen. A partial write would show as a
    // difference in the snapshot.
    void failureLeavesTheDatabaseAsBefore() {
        QFETCH(bool, lastStatement);
        const QString key = entryclaims::storedInPatient();
        g().ClientName = QStringLiteral("ZUH");  // the transmittal category is the save's last statement
        frmEntry* w = open(key);
        // Taken after opening, so that only what the save itself does is compared.
        const QStringList before = savedRows();
        // With the column renamed, the statement that writes TransMemberType fails in the engine
        // itself, after all earlier statements have already run.
        if (lastStatement)
            db::shared().execute("ALTER TABLE Medicare.tbMedPatient RENAME COLUMN TransMemberType TO TransMemberType0");
        else
            db::ProcedureRegistry::instance().add("Medic_SaveCardiologistInfo",
                                                  [](db::Connection& c, const db::ProcArgs&) {
                                                      // A real SQL error on the save's own connection,
                                                      // raised after the diagnosis and physician calls
                                                      // have gone through.
                                                      c.query("SELECT NoSuchColumn FROM Medicare.tbMedPatient");
                                                      return db::Recordset();
                                                  });
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("99999"));
        // Together with RVS this gives the save something to write, so an unchanged snapshot
        // proves a rollback and not an empty save.
        child::of<QLineEdit>(w, "txtPatInfo", 2)->setText(QStringLiteral("CHANGED"));
        child::press(w, "cmdSave");
        // Renamed back before the first check, because a failing check returns from the function
        // and would leave the column renamed for later tests.
        if (lastStatement)
            db::shared().execute("ALTER TABLE Medicare.tbMedPatient RENAME COLUMN TransMemberType0 TO TransMemberType");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(!w->EntrySaved);
        QCOMPARE(savedRows(), before);
        // The typed entry must survive the failure, so the clerk does not have to enter it again.
        QCOMPARE(child::of<QLineEdit>(w, "txtRVS")->text(), QString("99999"));
        // once the statement works again the same screen saves
        database::procedures::registerNewFormatEntry(db::ProcedureRegistry::instance());
        scripted::recorder().clear();
        child::press(w, "cmdSave");
        QVERIFY2(w->EntrySaved, qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(text("SELECT RVS FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("99999"));
        QCOMPARE(text("SELECT LastName FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("CHANGED"));
        // This category is written by the last statement, so finding it shows that the second save
        // ran to its end.
        QCOMPARE(text("SELECT TransMemberType FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("E"));
    }

    // Footer remarks are the exception to all or nothing: their error is reported and the
    // remaining data is still stored. On PostgreSQL a failed statement blocks the rest of its
    // transaction until a rollback, at least to a savepoint, so the stored RVS shows that the
    // failure was contained.
    void footerErrorIsShownAndTheSaveGoesOn() {
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        db::ProcedureRegistry::instance().add("Medic_SaveFooterRemarks", [](db::Connection& c, const db::ProcArgs&) {
            c.query("SELECT NoSuchColumn FROM Medicare.tbMedPatient");  // aborts the transaction on PostgreSQL
            return db::Recordset();
        });
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("77777"));
        child::press(w, "cmdSave");
        // Put back before any check can leave the function early, since cleanup() does not restore
        // this procedure.
        database::procedures::registerEntrySave(db::ProcedureRegistry::instance());
        const QList<scripted::Message> shown = scripted::recorder().shown;
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith("Error occured while saving Footer remarks. "));
        QCOMPARE(shown[0].title, QString("Error"));
        QVERIFY(w->EntrySaved);
        QCOMPARE(text("SELECT RVS FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("77777"));
    }

    // ---------------------------------------------------------------- the print

    void printSavesAndPrintsByLayout_data() {
        QTest::addColumn<bool>("prePrinted");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("maternity");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("isMaternity");  // what IsMaternityPackage holds after (it starts true)
        // With the first form option the maternity box picks layout 6 or 4 and overwrites the
        // maternity flag. The second and third options lead to 10 and 11 and leave the flag as it
        // was.
        QTest::newRow("pre-printed #1 maternity") << true << 0 << true << 6 << true;
        QTest::newRow("pre-printed #1") << true << 0 << false << 4 << false;
        QTest::newRow("printed #2 keeps the maternity value") << false << 1 << false << 10 << true;
        QTest::newRow("pre-printed #3") << true << 2 << false << 11 << true;
    }
    void printSavesAndPrintsByLayout() {
        QFETCH(bool, prePrinted);
        QFETCH(int, variant);
        QFETCH(bool, maternity);
        QFETCH(int, layout);
        QFETCH(bool, isMaternity);
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        // Starting from true makes an untouched flag distinguishable from one that was set to
        // false.
        core::claimForm2Values().IsMaternityPackage = true;
        // This button only brings up the frame with the print options; cmdPrint below saves and
        // prints.
        child::press(w, "cmdPrintClaim");
        QVERIFY(!child::of<QGroupBox>(w, "fraPrint")->isHidden());
        child::of<QRadioButton>(w, "OptPrint", prePrinted ? 0 : 1)->setChecked(true);
        child::of<QRadioButton>(w, "optHemo", size_t(variant))->setChecked(true);
        child::of<QCheckBox>(w, "chkMaternity")->setChecked(maternity);
        child::of<QCheckBox>(w, "chkHideDoctor")->setChecked(false);
        // Set explicitly because the choice is kept in the settings; it is read back below as "0".
        child::of<QCheckBox>(w, "chkprintTrackingNumberForm2")->setChecked(false);
        child::of<QLineEdit>(w, "txtDays")->clear();  // a print is not refused for the days
        child::of<QLineEdit>(w, "txtRVS")->setText(QStringLiteral("55555"));
        child::press(w, "cmdPrint");
        // Any message at all fails the test, not just an error.
        QVERIFY2(scripted::recorder().texts().isEmpty(), qPrintable(scripted::recorder().texts().join(" / ")));
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints[0].key, key);
        QCOMPARE(prints[0].layout, layout);
        QCOMPARE(prints[0].hideDoctor, false);
        QCOMPARE(core::claimForm2Values().IsPrePrinted, prePrinted);
        QCOMPARE(core::claimForm2Values().IsMaternityPackage, isMaternity);
        QCOMPARE(core::claimForm2Values().PayToText, QString("Pay to the Doctor"));
        QCOMPARE(core::claimForm2Values().PayServiceText, QString("Pay"));
        QCOMPARE(appSettings().value("MEDICARE/printTrackingNumberForm2").toString(), QString("0"));
        // The RVS typed just before printing is in the database, so the print did save first.
        QCOMPARE(text("SELECT RVS FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("55555"));
        // One print leaves exactly one row in the register.
        QCOMPARE(count("Medicare.tbMedPrintRegister"), 1);
        // the screen stays open, its frame hidden; closing asks nothing
        QVERIFY(w->EntrySaved);
        QVERIFY(child::of<QGroupBox>(w, "fraPrint")->isHidden());
        w->close();
        QVERIFY(scripted::recorder().asked.isEmpty());
    }

    void unprintedListQuestion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // For this client a print asks a question first. Either answer lets the print go on; it only
    // decides whether the claim is marked as printed.
    void unprintedListQuestion() {
        QFETCH(bool, answer);
        const QString key = entryclaims::storedInPatient();
        g().ClientName = QStringLiteral("XEB");
        frmEntry* w = open(key);
        // Queued before the press, because the question is asked and answered while the press is
        // still running.
        scripted::recorder().answers.enqueue(answer);
        child::press(w, "cmdPrint");
        QCOMPARE(scripted::recorder().asked.size(), 1);
        QCOMPARE(scripted::recorder().asked[0].title, QString("OPTION"));
        QCOMPARE(prints.size(), 1);
        // COALESCE turns a null into 0, so "no" holds whether the column was never set or holds a
        // zero.
        QCOMPARE(text("SELECT COALESCE(isForm2Printed, 0) FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}),
                 answer ? QString("1") : QString("0"));
    }

    // ---------------------------------------------------------------- online member check

    void memberCheckStoresTheTrackingNumber() {
        // The scripted check takes the place of the online service: it keeps each request and
        // gives the answer prepared for it.
        scripted::MemberCheck& check = scripted::installMemberCheck();
        // Has to be set before opening, since the screen is expected to come up with the check
        // button in place of the print button.
        g().ActivatePhase1_2 = true;
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        QVERIFY(child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        // Blanks and the slash are dropped from the text form, giving 01050000001-1. The number
        // form loses the hyphen too, giving the twelve digits 010500000011.
        child::of<QLineEdit>(w, "txtMemNumber")->setText(QStringLiteral(" 01/050000001-1 "));
        // Row 6 of the charges supplies the amounts of the request: column 1 the total charges,
        // column 2 the claim. 2000.00 is 200000 centavos and 800.00 is 80000.
        child::of<GridEntry>(w, "geCharges")->setCellText(6, 1, QStringLiteral("2000.00"));
        child::of<GridEntry>(w, "geCharges")->setCellText(6, 2, QStringLiteral("800.00"));
        check.answer(QStringLiteral("AB-12-3"));
        child::press(w, "cmdChkMDR");
        QCOMPARE(check.requests.size(), 1);
        const comp::MemberCheckRequest& r = check.requests[0];
        QCOMPARE(r.MemberCheckNumberText, QString("01050000001-1"));
        QCOMPARE(r.MemberCheckNumber, QString("010500000011"));
        QCOMPARE(r.MemberCheckTotalCharges, Money::fromCentavos(200000));
        QCOMPARE(r.MemberCheckClaimAmount, Money::fromCentavos(80000));
        // The answer "AB-12-3" is stored without its hyphens.
        QCOMPARE(text("SELECT TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("AB123"));
        // With a tracking number stored the two buttons change places, so the claim can now be
        // printed.
        QVERIFY(child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        QVERIFY(!child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(child::of<QGroupBox>(w, "fraWait")->isHidden());
    }

    // A cancelled or failed check stores nothing and says so (an answer without digits:
    // tst_EntryNewFormatKeys).
    void failedMemberCheckStoresNothing() {
        scripted::MemberCheck& check = scripted::installMemberCheck();
        g().ActivatePhase1_2 = true;
        const QString key = entryclaims::storedInPatient();
        frmEntry* w = open(key);
        // An old number in the row tells "nothing was stored" apart from a column that the failure
        // had blanked.
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TrackingNumber = 'OLD123' WHERE IDNum = ?", {key});
        check.fail(QStringLiteral("cancelled by the clerk"));
        child::press(w, "cmdChkMDR");
        QCOMPARE(text("SELECT TrackingNumber FROM Medicare.tbMedPatient WHERE IDNum = ?", {key}), QString("OLD123"));
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QVERIFY(scripted::recorder().shown[0].text.contains("Nothing was stored"));
        QVERIFY(!child::of<QPushButton>(w, "cmdChkMDR")->isHidden());
        // The button must be usable again so that the clerk can retry, while printing stays out of
        // reach.
        QVERIFY(child::of<QPushButton>(w, "cmdChkMDR")->isEnabled());
        QVERIFY(child::of<QPushButton>(w, "cmdPrintClaim")->isHidden());
        QVERIFY(child::of<QGroupBox>(w, "fraWait")->isHidden());
    }
};

PHIC_TEST(tst_EntryNewFormatSave)
#include "tst_EntryNewFormatSave.moc"
