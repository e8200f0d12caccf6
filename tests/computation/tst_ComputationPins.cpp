// Pins of the computation screen, taken before its values moved into the computation form: for a
// fixture admission and a fixture visit, what the opening does (the questions and messages in
// order, every named control's state afterwards and, on SQLite, every statement in the order the
// opening's handlers ran them) and what a save writes (the rows of every table it touches, and on
// SQLite its writing statements in order). Each is compared with the file of the same name in
// pins/; PHIC_WRITE_PINS=1 writes the files instead (only when a change of behaviour is meant).
#include "Child.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "StatementCount.h"
#include "TestMain.h"
#include "frmMedComputationACR.h"
#include "frmMedComputationOPACR.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

using computationtest::kUser;

/// The pins beside this file (the compiler names it relative to the build folder, the parent of the executable's).
QString pinDir() {
    // `absoluteFilePath` leaves an already absolute `__FILE__` as it is, so a build that passes
    // full source paths finds the same folder.
    const QString source = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                               .absoluteFilePath(QString::fromUtf8(__FILE__));
    return QFileInfo(source).absolutePath() + QStringLiteral("/pins/");
}

/// Compares `lines` with the pin file `name` (or writes it under PHIC_WRITE_PINS=1).
void comparePin(const QString& name, const QStringList& lines) {
    // `name` is appended directly, so it relies on the trailing slash that `pinDir` adds.
    QFile f(pinDir() + name);
    // An unset or non-numeric variable reads as 0 and means compare. The writing branch returns
    // before the comparison, so a run that writes pins proves nothing about the behaviour.
    if (qEnvironmentVariableIntValue("PHIC_WRITE_PINS") == 1) {
        QDir().mkpath(pinDir());
        // A failed QVERIFY in this helper returns from the helper only. The calling test carries
        // on, so a mismatch at the opening does not keep the save from being run and compared.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("no pin file ") + f.fileName()));
    // The file is read and written without text translation, so its lines must end in a bare
    // newline; a carriage return would stay in the line and make it differ.
    QStringList pinned = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The writer ends the last line with a newline too, so "a\nb\n" splits into "a", "b" and an
    // empty string. That one entry is dropped to keep the counts equal.
    if (!pinned.isEmpty() && pinned.last().isEmpty()) pinned.removeLast();
    // The common part is compared first, so the failure names the first line that differs and
    // shows both texts. The size check after the loop then catches lines missing or added at the
    // end.
    for (int i = 0; i < std::min(pinned.size(), lines.size()); ++i)
        QVERIFY2(pinned[i] == lines[i], qPrintable(QStringLiteral("%1, line %2:\n  pinned: %3\n  now:    %4")
                                                       .arg(name)
                                                       .arg(i + 1)
                                                       .arg(pinned[i], lines[i])));
    QCOMPARE(lines.size(), pinned.size());
}

/// Every named control of the screen: its kind of value, enabled, shown; the grids cell by cell.
QStringList controls(QWidget* screen) {
    // The order is that of the widget tree as `findChildren` walks it, so creating or reparenting
    // controls in another order changes the pin even when their values stay the same.
    QStringList out{QStringLiteral("title ") + screen->windowTitle()};
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // Qt gives its own inner widgets names starting with "qt_"; they are not part of the
        // screen's behaviour.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // The direct children of a grid are left out because the grid's own line already gives its
        // cells.
        if (w->parentWidget() && qobject_cast<GridEntry*>(w->parentWidget())) continue;
        QString value;
        // The first matching type decides. A button that cannot be checked matches none of the
        // branches and keeps an empty value, so its line pins only whether it is enabled and
        // shown, not its caption.
        if (auto* l = qobject_cast<QLabel*>(w))
            value = QLatin1Char('"') + l->text() + QLatin1Char('"');
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            value = QLatin1Char('"') + e->text() + QLatin1Char('"');
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            value = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* c = qobject_cast<QComboBox*>(w))
            value = QStringLiteral("%1 items, \"%2\"").arg(c->count()).arg(c->currentText());
        else if (auto* g = qobject_cast<GridEntry*>(w)) {
            QStringList cells;
            for (int r = 0; r < g->RowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < g->ColumnCount(); ++c) row << g->CellText(r, c);
                cells << row.join(QLatin1Char('|'));
            }
            // A grid of two rows and two columns reads "a|b / c|d".
            value = cells.join(QStringLiteral(" / "));
        }
        // The four texts go in with a single `arg` call, so a "%1" inside a control's own text is
        // not replaced. `isVisibleTo` asks whether the control would show if the screen did, so
        // the result does not depend on the screen itself being shown. An enabled, shown control
        // has two spaces between its name and value.
        out << QStringLiteral("%1 %2%3 %4")
                   .arg(w->objectName(), w->isEnabled() ? QString() : QStringLiteral("disabled "),
                        w->isVisibleTo(screen) ? QString() : QStringLiteral("hidden"), value);
    }
    return out;
}

// Questions come first and messages after them, each kind in its own order; how the two were
// interleaved is not recorded. The recorder accumulates, so callers clear it before the step they
// want to pin.
QStringList dialogue() {
    QStringList out;
    for (const scripted::Message& m : scripted::recorder().asked) out << QStringLiteral("asked: ") + m.text;
    for (const scripted::Message& m : scripted::recorder().shown)
        out << QStringLiteral("shown: ") + m.text + QStringLiteral(" (") + m.title + QLatin1Char(')');
    return out;
}

/// A value as both engines show it: numbers without trailing zeros, times the server set as "<time>".
QString normal(const QString& column, const QVariant& v) {
    // Null is tested before the time columns, so a stamp that was never set still pins as NULL and
    // differs from one that was filled. An empty string stays empty.
    if (v.isNull()) return QStringLiteral("NULL");
    // These names are lower case, so the caller must pass the column name in lower case.
    static const QStringList stamps{"logdate", "changedat",    "allocationdate", "datecreated",
                                    "logtime", "computeddate", "loginperiod"};
    if (stamps.contains(column)) return QStringLiteral("<time>");
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    const QString t = v.toString().trimmed();
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    // Text with a leading zero, such as "007", is taken as a code and kept whole, while "0" and
    // "0.50" count as numbers.
    if (number.match(t).hasMatch() &&
        !(t.size() > 1 && t.startsWith(QLatin1Char('0')) && !t.startsWith(QLatin1String("0.")))) {
        // Four decimals are always printed, so the loop stops at the point at the latest and
        // cannot eat zeros of the whole part: 3000 becomes "3000.0000", then "3000.", then "3000",
        // and 250.5 ends as "250.5". Differences beyond the fourth decimal vanish.
        QString s = QString::number(t.toDouble(), 'f', 4);
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        // A tiny negative such as -0.00001 rounds to "-0.0000" and is cut down to "-0", which must
        // pin the same as zero.
        return s == QLatin1String("-0") ? QStringLiteral("0") : s;
    }
    // a date-time SQLite keeps as text
    static const QRegularExpression when(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d[ T]\\d\\d:\\d\\d"));
    // Sixteen characters reach to the minutes: "2014-03-10T10:00:25" becomes "2014-03-10 10:00",
    // the same form that a real date-time value gets above.
    if (when.match(t).hasMatch()) return t.left(16).replace(QLatin1Char('T'), QLatin1Char(' '));
    return t;
}

/// The rows of the claim in every table the opening and the save touch, each row's columns sorted.
QStringList rows(const QString& key) {
    // The pin follows this order. A table that the save starts to write must be added here or its
    // rows go unpinned, and it needs an IDNum column for the query below.
    const char* tables[] = {"Medicare.tbMedActual",
                            "Medicare.tbMedActual_Package",
                            "Medicare.tbMedCM",
                            "Medicare.tbMedPatient",
                            "Medicare.tbMedSOA",
                            "Medicare.Medic_Compensable",
                            "Medicare.Medic_DumpCompensable",
                            "Medicare.tbMedActualDoctor",
                            "Medicare.tbMedComputedLog",
                            "Medicare.tbMedLogs",
                            "Patient_Data.tbPatient",
                            "Patient_Data.tbOutPatient",
                            "Billing.tbBillDailyBill",
                            "Billing.tbBillOPDailyOut"};
    QStringList out;
    for (const char* table : tables) {
        const db::Recordset rs =
            db::shared().query(QStringLiteral("SELECT * FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {key});
        QStringList lines;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (const QString& column : rs.columns()) {
                const QString c = column.toLower();
                // Generated numbers depend on earlier inserts, not on the behaviour being pinned.
                // "id" and "logid" are skipped; "idnum" and "doctorid" are kept.
                if (c == QLatin1String("id") || (c.endsWith(QLatin1String("id")) && c.startsWith(QLatin1String("log"))))
                    continue;  // identities
                cells << c + QLatin1Char('=') + normal(c, rs.at(r, column));
            }
            // Sorting by name makes the pin independent of the order in which the table declares
            // its columns.
            cells.sort();
            lines << QLatin1String(table) + QLatin1Char(' ') + cells.join(QStringLiteral(", "));
        }
        // The query has no ORDER BY, so the rows are sorted here. A table without rows for the
        // claim adds no line, and a deleted row shows up as a missing one.
        lines.sort();
        out << lines;
    }
    return out;
}

// Keeps the statements that begin with a writing keyword, in the order they ran. The upper-case
// copy serves only the test; the pinned text keeps its own case, with runs of white space reduced
// to one space.
QStringList writes(const QStringList& statements) {
    QStringList out;
    for (const QString& s : statements) {
        const QString t = s.trimmed().toUpper();
        if (t.startsWith(QLatin1String("INSERT")) || t.startsWith(QLatin1String("UPDATE")) ||
            t.startsWith(QLatin1String("DELETE")) || t.startsWith(QLatin1String("REPLACE")))
            out << s.simplified();
    }
    return out;
}

// Puts each statement on one line, since the pin files are compared line by line; re-indenting the
// SQL in the source then leaves the pins unchanged.
QStringList simplified(const QStringList& statements) {
    QStringList out;
    for (const QString& s : statements) out << s.simplified();
    return out;
}

// Adds one bill line. Item and reference are the same for all of them, so a claim's lines differ
// only by `revenue` and `amount`.
void billLine(const QString& table, const QString& key, const QString& revenue, double amount) {
    fixture::insert(table, {{"IDNum", key},
                            {"RevenueID", revenue},
                            {"ItemID", "I1"},
                            {"RefNum", "R1"},
                            {"Amount", amount},
                            {"Quantity", 1}});
}

}  // namespace

// Both tests take the same path: insert the claim, clear the recorder and start counting, open the
// screen and pin it, edit it, clear and reset, click Save, then pin the messages, rows and writing
// statements. Keep that order, or one step's messages and statements end up in another step's pin.
class tst_ComputationPins : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so both start from the same date, switches, doctor and case
    // rates. A change here can alter the pins of both.
    void init() {
        computationtest::setUp();
        // A fixed date, nine days after the admission's second date and one hour after the visit.
        g().ServerDate = QDateTime(QDate(2014, 3, 10), QTime(10, 0));
        g().isallowSplitCaserate = g().isAllowSlashing = g().isAllowMaximize = g().isAllowLateSubmission = true;
        g().isAllowPatientAutomaticCompute = true;
        g().SlashingForm = QStringLiteral("1");
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        computationtest::caseRate(QStringLiteral("A91"), QStringLiteral("5"), QStringLiteral("DENGUE FEVER"), 10000,
                                  3000);
        computationtest::caseRate(QStringLiteral("J18"), QStringLiteral("7"), QStringLiteral("PNEUMONIA"), 15000, 4500,
                                  50);
    }

    // An admission saved once (a case rate, a doctor, a credit memo, flags), opened again and saved
    // with changes.
    void admission() {
        const QString key = QStringLiteral("3001");
        fixture::admission(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 2, 25), QTime(8, 0)),
                           QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
        const char* revenues[] = {"RB", "DR", "LB", "OR"};
        // Amounts pair with `revenues` by index, and the loop's bound must follow both arrays.
        // They match the Actual columns of the saved computation below: room 4000, drugs 3000,
        // others 2000, operating room 1000.
        const double amounts[] = {4000, 3000, 2000, 1000};
        for (int i = 0; i < 4; ++i)
            billLine(QStringLiteral("Billing.tbBillDailyBill"), key, QLatin1String(revenues[i]), amounts[i]);
        fixture::insert(QStringLiteral("Medicare.Medic_Compensable"), {{"IDNum", key},
                                                                       {"Code", "I1"},
                                                                       {"RevenueID", "DR"},
                                                                       {"LocationID", "20"},
                                                                       {"Position", "2"},
                                                                       {"isCompensable", 0},
                                                                       {"Amount", 3000}});
        fixture::insert(QStringLiteral("Medicare.tbMedCM"), {{"IDNum", key},
                                                             {"CMNumber", "CM-1"},
                                                             {"CMRoomBoard", 400},
                                                             {"CMDrug", 250.5},
                                                             {"CMOthers", 0},
                                                             {"CMOR", 0}});
        // The earlier save that the screen finds on opening. Its codes and package numbers, A91
        // with 5 and J18 with 7, must agree with the case rates set in `init`.
        fixture::insert(QStringLiteral("Medicare.tbMedActual"), {{"IDNum", key},
                                                                 {"UserID", kUser},
                                                                 {"CaseType", "I"},
                                                                 {"OperationType", "2"},
                                                                 {"isPTB", "Y"},
                                                                 {"FirstICDRVS", "A91"},
                                                                 {"SecondICDRVS", "J18"},
                                                                 {"PackageID", "5"},
                                                                 {"PackageIDSecondary", "7"},
                                                                 {"FirstMultiplier", 1},
                                                                 {"SecondMultiplier", 2},
                                                                 {"ChangeStamp", 3},
                                                                 {"ActualRoomBoard", 4000},
                                                                 {"ActualDrug", 3000},
                                                                 {"ActualOthers", 2000},
                                                                 {"ActualOR", 1000},
                                                                 {"MedDrug", 1500}});
        // The two case shares add up to the Medicare fee: 1500 + 500 = 2000, out of an actual
        // 2500.
        fixture::insert(QStringLiteral("Medicare.tbMedActualDoctor"), {{"IDNum", key},
                                                                       {"DoctorID", "D1"},
                                                                       {"ActualPF", 2500},
                                                                       {"MedicarePF", 2000},
                                                                       {"FirstCase", 1500},
                                                                       {"SecondCase", 500},
                                                                       {"DocType", "S"},
                                                                       {"UserID", kUser}});
        scripted::recorder().clear();
        // Constructed after the fixture's inserts, so those do not count as statements of the
        // opening.
        statements::Counter counter(db::shared());
        frmMedComputationACR* w = computationtest::open(key);
        // Copied before the pin is made, so nothing that runs later can add to the opening's list.
        const QStringList opening = simplified(counter.texts());
        comparePin(QStringLiteral("admission-open.txt"), dialogue() + controls(w));
        if (counter.available()) comparePin(QStringLiteral("admission-open-statements.txt"), opening);

        // the user's changes, then the save
        child::of<GridEntry>(w, "geCompute")->setCellText(1, 2, QStringLiteral("3,500.25"));
        child::of<GridEntry>(w, "geCompute")->setCellText(3, 2, QStringLiteral("1200"));
        // Called once both cells are changed, so the same pass sees 3,500.25 and 1200.
        w->recalculate();
        child::of<QRadioButton>(w, "optMajor")->setChecked(true);
        child::of<QComboBox>(w, "cmbType")->setCurrentIndex(1);
        child::of<QCheckBox>(w, "chkMaximize")->setChecked(true);
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral("12.50 units"));
        // `normal` trims values, so the row pin would read 47562 whether or not the outer spaces
        // reached the table.
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562 "));
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 3, QStringLiteral("1,800.00"));
        child::of<QLineEdit>(w, "txtTotalActualPF")->setText(QStringLiteral("2500.00"));
        // `click` does nothing on a disabled button, so without this the save would not run.
        child::of<QPushButton>(w, "cmdSave")->setEnabled(true);  // as a new search of the first case rate leaves it
        scripted::recorder().clear();
        // The same counter ran through the opening and the edits; without the reset their writes
        // would be listed as the save's.
        counter.reset();
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY2(w->SavedEntry(), qPrintable(dialogue().join(QLatin1Char('\n'))));
        // Taken before `rows` sends its own queries over the same connection.
        const QStringList saving = writes(counter.texts());
        comparePin(QStringLiteral("admission-save.txt"), dialogue() + rows(key));
        if (counter.available()) comparePin(QStringLiteral("admission-save-statements.txt"), saving);
    }

    // A visit with both case rates picked, saved by the hospital's claim.
    void visit() {
        const QString key = QStringLiteral("5001B");
        fixture::visit(key, QStringLiteral("H-1"), QDateTime(QDate(2014, 3, 10), QTime(9, 0)));
        fixture::insert(QStringLiteral("Medicare.tbMedPatient"), {{"IDNum", key}, {"HospNum", "H-1"}});
        const char* revenues[] = {"DR", "LB", "OR"};
        const double amounts[] = {3000, 2000, 1000};
        for (int i = 0; i < 3; ++i)
            billLine(QStringLiteral("Billing.tbBillOPDailyOut"), key, QLatin1String(revenues[i]), amounts[i]);
        scripted::recorder().clear();
        statements::Counter counter(db::shared());
        auto* w = computationtest::openScreen<frmMedComputationOPACR>(QStringLiteral("frmMedComputationOPACR"), key);
        // Shown before the statements are copied, so what the show handlers run belongs to the
        // opening.
        w->show();
        const QStringList opening = simplified(counter.texts());
        comparePin(QStringLiteral("visit-open.txt"), dialogue() + controls(w));
        if (counter.available()) comparePin(QStringLiteral("visit-open-statements.txt"), opening);

        computationtest::pick(w, 0, QStringLiteral("5"), QStringLiteral("A91"), QStringLiteral("DENGUE FEVER"), 3000,
                              1);
        // 2250 is half of the 4500 that `init` gives J18, while the first pick carries A91's 3000
        // in full.
        computationtest::pick(w, 1, QStringLiteral("7"), QStringLiteral("J18"), QStringLiteral("PNEUMONIA"), 2250, 1);
        w->setFirstICDRVS(QStringLiteral("A91"));
        w->setSecondICDRVS(QStringLiteral("J18"));
        child::of<GridEntry>(w, "geDoctor")->setRowCount(3);
        // One entry per column, from 0 to 6. The case shares 700 and 500 add up to the 1200 before
        // them.
        const QStringList doctor{"D1", "SANTOS, MARIA", "1,500.00", "1200.00", "700.00", "500.00", "A"};
        for (int c = 0; c < doctor.size(); ++c) child::of<GridEntry>(w, "geDoctor")->setCellText(1, c, doctor[c]);
        scripted::recorder().clear();
        // Leaves the statements run by the picks and the grid edits out of the save's pin.
        counter.reset();
        child::of<QPushButton>(w, "cmdSave")->click();
        QVERIFY(w->SavedEntry());
        const QStringList saving = writes(counter.texts());
        comparePin(QStringLiteral("visit-save.txt"), dialogue() + rows(key));
        if (counter.available()) comparePin(QStringLiteral("visit-save-statements.txt"), saving);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc include below must stay for its
// slots to be found and run.
PHIC_TEST(tst_ComputationPins)
#include "tst_ComputationPins.moc"
