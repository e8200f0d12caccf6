// The entry screen's diagnosis grid driven by keys and clicks, the admitting member type and the
// dialog buttons of the doctors and diagnosis tabs.
#include "Connection.h"
#include "EntryClaims.h"
#include "EntryScreens.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmEntryACR.h"
#include "frmMedType.h"

#include <QTabWidget>

#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

/// Opens the screen on a claim and drives it while it is shown.
/// `tab` is brought forward first: only the shown tab's controls take the user's input.
void drive(const QString& key, int tab, const std::function<void(frmEntryACR*)>& fn) {
    ui::screens().script(QStringLiteral("frmEntryACR"), [&](QWidget* s) {
        auto* w = qobject_cast<frmEntryACR*>(s);
        w->stMed->setCurrentIndex(tab);
        fn(w);
    });
    ui::screens().open(QStringLiteral("frmEntryACR"), {{QStringLiteral("IdNum"), key}});
}

void typeInto(GridEntry* g, int row, int col, const QString& keys, Qt::Key end) {
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    for (const QChar ch : keys) QTest::keyClick(g->view(), ch.toLatin1());
    QTest::keyClick(g->view(), end);
}

void click(GridEntry* g, int row, int col) {
    g->setCurrentRow(row);
    g->setCurrentColumn(col);
    emit g->CellClick();
}

QStringList sides(const GridEntry* g, int row) {
    QStringList out;
    for (int c = 6; c <= 9; ++c) out << g->CellText(row, c);
    return out;
}

void setRow(GridEntry* g, int row, const QStringList& cells) {
    for (int c = 1; c <= 9; ++c) g->setCellText(row, c, c - 1 < cells.size() ? cells[c - 1] : QString());
}

QString medicareType(const QString& key) {
    return db::shared()
        .query(QStringLiteral("SELECT MedicareType FROM Patient_Data.tbPatient WHERE IDNum = ?"), {key})
        .text(QStringLiteral("MedicareType"));
}

QStringList logRemarks() {
    QStringList out;
    const db::Recordset rs = db::shared().query(QStringLiteral("SELECT Remarks FROM Medicare.tbMedLogs ORDER BY LogID"));
    for (const auto& r : rs.rows()) out << r[0].toString();
    return out;
}

}  // namespace

class tst_EntryGrids : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        entry::registerScreens();
        entryclaims::memberTypes();
        fixture::employee(QStringLiteral("E01"), QStringLiteral("pw"));
        fixture::login(QStringLiteral("E01"), QStringLiteral("pw"));
        g().ClientName = QStringLiteral("TEST");
        fixture::insert(QStringLiteral("Build_File.tbIcdDiagMain"), {{"Code", "A01"}, {"Description", "TYPHOID FEVER"}});
        fixture::insert(QStringLiteral("Medicare.tbAdmPHICTable"),
                        {{"PHICCode", "SS"}, {"PHICDescription", "SSS MEMBER"}, {"Sequence", 1}});
    }

    void codeLookUpOnEnterAndOnLeavingTheCell() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            GridEntry* dx = w->geDx;
            for (int r = 1; r <= 4; ++r) setRow(dx, r, {});
            typeInto(dx, 1, 2, QStringLiteral("a01 "), Qt::Key_Return);  // found: described, trimmed, capitals
            QCOMPARE(dx->CellText(1, 1), QString("TYPHOID FEVER"));
            QCOMPARE(dx->CellText(1, 2), QString("A01"));
            typeInto(dx, 2, 2, QStringLiteral("zz9"), Qt::Key_Return);  // not found: left as typed, no message
            QCOMPARE(dx->CellText(2, 1), QString());
            QCOMPARE(dx->CellText(2, 2), QString("zz9"));
            typeInto(dx, 3, 2, QStringLiteral("a01 "), Qt::Key_Left);  // leaving the cell looks up without trimming
            QCOMPARE(dx->CellText(3, 1), QString("TYPHOID FEVER"));
            QCOMPARE(dx->CellText(3, 2), QString("a01 "));
            dx->setCellText(4, 1, QStringLiteral("MY OWN WORDS"));  // a described row is never looked up
            typeInto(dx, 4, 2, QStringLiteral("a01"), Qt::Key_Return);
            QCOMPARE(dx->CellText(4, 1), QString("MY OWN WORDS"));
            dx->setCellText(4, 1, QStringLiteral("  "));  // blanks count as no description
            dx->setCurrentRow(4);
            dx->setCurrentColumn(2);
            emit dx->CellLeave(2);
            QCOMPARE(dx->CellText(4, 1), QString("TYPHOID FEVER"));
            QVERIFY(scripted::recorder().texts().isEmpty());
        });
    }

    void lateralityToggles() {
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            GridEntry* dx = w->geDx;
            setRow(dx, 1, {"PNEUMONIA", "J18.9"});
            click(dx, 1, 6);
            QCOMPARE(sides(dx, 1), QStringList({"X", "", "", ""}));
            click(dx, 1, 7);  // the mark moves
            QCOMPARE(sides(dx, 1), QStringList({"", "X", "", ""}));
            QCOMPARE(dx->CurrentColumn(), 9);
            click(dx, 1, 7);  // a second click clears it
            QCOMPARE(sides(dx, 1), QStringList({"", "", "", ""}));
            dx->setCellText(1, 8, QStringLiteral("x"));  // a small x is no mark
            click(dx, 1, 8);
            QCOMPARE(sides(dx, 1), QStringList({"", "", "X", ""}));

            // keys toggle too, unless the hospital allows typing in the Claim Form 2 fields
            g().isAllowFieldsCF2 = false;
            dx->setCurrentRow(1);
            dx->setCurrentColumn(6);
            QTest::keyClick(dx->view(), Qt::Key_Space);
            QCOMPARE(sides(dx, 1), QStringList({"X", "", "", ""}));
            g().isAllowFieldsCF2 = true;
            dx->setCurrentColumn(7);
            QTest::keyClick(dx->view(), Qt::Key_Space);
            QCOMPARE(sides(dx, 1), QStringList({"X", "", "", ""}));
            click(dx, 1, 7);
            QCOMPARE(sides(dx, 1), QStringList({"", "X", "", ""}));
            g().isAllowFieldsCF2 = false;
        });
    }

    void rowAboveRule_data() {
        QTest::addColumn<QStringList>("above");  // columns 1 to 9 of the row above
        QTest::addColumn<bool>("allowed");
        QTest::newRow("empty row") << QStringList{} << false;
        QTest::newRow("description without code") << QStringList{"PNEUMONIA"} << false;
        QTest::newRow("code only") << QStringList{"", "J18.9"} << true;
        QTest::newRow("description and code") << QStringList{"PNEUMONIA", "J18.9"} << true;
        QTest::newRow("code and RVS, no procedure") << QStringList{"", "J18.9", "47562"} << false;
        QTest::newRow("code and RVS, all marks")
            << QStringList{"", "J18.9", "47562", "", "", "X", "X", "X", "X"} << true;
        QTest::newRow("no description, code to date")
            << QStringList{"", "J18.9", "47562", "LAP CHOLE", "03/02/2024", "X"} << false;
        QTest::newRow("no description, RVS to date, no mark")
            << QStringList{"", "", "47562", "LAP CHOLE", "03/02/2024"} << false;
        QTest::newRow("no description, RVS to date, a mark")
            << QStringList{"", "", "47562", "LAP CHOLE", "03/02/2024", "X"} << true;
        QTest::newRow("a blank counts as filled") << QStringList{" ", " "} << true;
    }
    void rowAboveRule() {
        QFETCH(QStringList, above);
        QFETCH(bool, allowed);
        drive(entryclaims::storedInPatient(), 1, [&](frmEntryACR* w) {
            GridEntry* dx = w->geDx;
            setRow(dx, 1, {});  // only the row directly above counts
            setRow(dx, 2, above);
            setRow(dx, 3, {"PNEUMONIA", "J18.9"});
            click(dx, 3, 6);
            QCOMPARE(dx->CellText(3, 6), allowed ? QString("X") : QString());
        });
    }

    void admittingMemberType() {
        const QString key = entryclaims::storedInPatient();
        drive(key, 0, [&](frmEntryACR* w) {
            const QString before = medicareType(key);
            // the button refuses an empty code and one the member type list does not know
            for (const char* code : {"", " ", "ZZ"}) {
                w->txtMedCode->setText(QLatin1String(code));
                scripted::recorder().clear();
                w->cmdUpdateMedicare->click();
                QCOMPARE(scripted::recorder().texts().size(), 1);
                QCOMPARE(medicareType(key), before);
            }
            QVERIFY(logRemarks().isEmpty());

            // a known code is written at once with its audit row, and both boxes are read back
            w->txtMedCode->setText(QStringLiteral(" ss "));
            scripted::recorder().clear();
            w->cmdUpdateMedicare->click();
            QCOMPARE(medicareType(key), QString("SS"));
            QCOMPARE(logRemarks(), QStringList{"Data Entry: Update 1001 MedicareType to SS"});
            QCOMPARE(scripted::recorder().texts(), QStringList{"Membership updated."});
            QCOMPARE(w->txtMedCode->text(), QString("SS"));
            QCOMPARE(w->txtMedDescription->text(), QString("SSS MEMBER"));

            // Enter on an unknown code opens the picker: no choice writes nothing
            db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedLogs"));
            ui::screens().script("frmMedType", [](QWidget* f) { qobject_cast<frmMedType*>(f)->cmdCancel->click(); });
            w->txtMedCode->setText(QStringLiteral("Q"));
            QTest::keyClick(w->txtMedCode, Qt::Key_Return);
            QVERIFY(logRemarks().isEmpty());
            QCOMPARE(w->txtMedCode->text(), QString("Q"));
            // a pick is written without pressing Update
            db::shared().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET MedicareType = 'NN' WHERE IDNum = ?"), {key});
            ui::screens().script("frmMedType", [](QWidget* f) { qobject_cast<frmMedType*>(f)->cmdSelect->click(); });
            QTest::keyClick(w->txtMedCode, Qt::Key_Return);
            QCOMPARE(medicareType(key), QString("SS"));
            QCOMPARE(logRemarks(), QStringList{"Data Entry: Update 1001 MedicareType to SS"});
        });
    }

    void addAndRemoveDoctor() {
        const QString key = entryclaims::storedInPatient();
        drive(key, 3, [&](frmEntryACR* w) {
            GridEntry* docs = w->geDoctorsNew;
            const int rows = docs->RowCount();
            QVERIFY(rows > 2);
            const QString code = docs->CellText(1, 1).trimmed(), name = docs->CellText(1, 2).trimmed();
            auto stored = [&] {
                return db::shared()
                    .query(QStringLiteral("SELECT DocCode FROM Medicare.tbMedDoctors WHERE IDNum = ? AND DocCode = ?"),
                           {key, code})
                    .rowCount();
            };
            QCOMPARE(stored(), 1);
            docs->setCurrentRow(1);
            scripted::recorder().answers.enqueue(false);
            w->cmdDelete->click();
            QCOMPARE(stored(), 1);
            QCOMPARE(docs->RowCount(), rows);
            scripted::recorder().answers.enqueue(true);
            w->cmdDelete->click();
            QCOMPARE(stored(), 0);
            QCOMPARE(docs->RowCount(), rows - 1);
            QCOMPARE(logRemarks(), QStringList{"Data Entry: Deleted Doctor " + code + " " + name});

            w->cmdAddDoc->click();  // the last row holds a doctor: one empty row more
            QCOMPARE(docs->RowCount(), rows);
            QCOMPARE(docs->CurrentRow(), rows - 1);
            QCOMPARE(docs->CurrentColumn(), 1);
            w->cmdAddDoc->click();  // not while the last row has no doctor
            QCOMPARE(docs->RowCount(), rows);
            scripted::recorder().clear();
            w->cmdDelete->click();  // the empty row: nothing asked
            QCOMPARE(scripted::recorder().texts(), QStringList{"Please select a Doctor."});
            QVERIFY(scripted::recorder().asked.isEmpty());
        });
    }

    void dialogButtons() {
        const QString key = entryclaims::storedInPatient();
        drive(key, 3, [&](frmEntryACR* w) {
            QObject* grid = nullptr;
            QString servicesKey, proceduresKey;
            ui::screens().script("frmDoctorServices", [&](QWidget* f) {
                servicesKey = f->property("IdNum").toString();
                grid = f->property("GrdDoctors").value<QObject*>();
                f->close();
            });
            w->cmdServicesEntry->click();
            QCOMPARE(servicesKey, w->txtPatInfo[0]->text());
            QCOMPARE(grid, static_cast<QObject*>(w->geDoctors));
            ui::screens().script("frmProcedures", [&](QWidget* f) {
                proceduresKey = f->property("IdNum").toString();
                f->close();
            });
            w->Command1->click();
            QCOMPARE(proceduresKey, key);
        // the fixed doctors grid lies hidden under the specialization grid and takes no keyboard
        QCOMPARE(w->geDoctors->view()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->geDoctors->focusPolicy(), Qt::NoFocus);
        });
    }
};

PHIC_TEST(tst_EntryGrids)
#include "tst_EntryGrids.moc"
