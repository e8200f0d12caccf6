// The dated rate schedule's in-patient computation screen on fixture claims: the opening's limits,
// the 45-day warnings, the saved computation's prompt, the days and the grid's edits, and the
// doctors' fees and types.
#include "Child.h"
#include "Components.h"
#include "ComputationTest.h"
#include "Connection.h"
#include "Formats.h"
#include "GridEntry.h"
#include "TestMain.h"
#include "UpDown.h"
#include "frmMedComputationNew.h"
#include "frmMedComputationOPNew.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace computationtest;

namespace {

const QString kClaim = QStringLiteral("2001");

frmMedComputationNew* openDated(const QString& key) {
    return openScreen<frmMedComputationNew>(QStringLiteral("frmMedComputationNew"), key);
}

/// The questions asked, but the exit question of the scripted host's closing.
QList<scripted::Message> asked() {
    QList<scripted::Message> out;
    for (const scripted::Message& m : scripted::recorder().asked)
        if (m.text != QLatin1String("Are you sure to exit this window?")) out << m;
    return out;
}

QStringList column(frmMedComputationNew* w, int col) {
    QStringList out;
    for (int r = 1; r <= 5; ++r) out << child::of<GridEntry>(w, "geCompute")->CellText(r, col);
    return out;
}

/// The claim's computation saved earlier under case type "I": insurer 100, 200, 300, 0.
void savedComputation() {
    ClaimLibrary().ClaimComputation().SavedComputation().SaveComputation(
        kClaim, QStringLiteral("H-1"), Money::fromText("9000"), Money::fromText("8000"), Money::fromText("6000"),
        Money::fromText("5000"), Money::fromText("100"), Money::fromText("200"), Money::fromText("300"), Money(),
        Money::fromText("8900"), Money::fromText("7800"), Money::fromText("5700"), Money::fromText("5000"), kUser, 1, 1,
        0, QString());
    db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CaseType = 'I' WHERE IDNum = ?"), {kClaim});
}

}  // namespace

class tst_ComputationDated : public QObject {
    Q_OBJECT
private slots:
    void init() {
        setUp();
        fixture::admission(kClaim, QStringLiteral("H-1"), QDateTime(QDate(2010, 6, 1), QTime(8, 0)),
                           QDateTime(QDate(2010, 6, 6), QTime(10, 0)));
        charges(kClaim, {"9000", "8000", "6000", "5000"});
        datedRate("O", 300, 2700, 1800);
        datedRate("I", 400, 6000, 4000);
        datedRate("C", 500, 30000, 25000);
    }

    void openingComputesTheLimits() {
        frmMedComputationNew* w = openDated(kClaim);
        QCOMPARE(w->windowTitle(), QString("Automatic Computation (In-Patient)"));
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("5"));
        QVERIFY(child::of<QRadioButton>(w, "optOrdinary")->isChecked());
        QCOMPARE(column(w, 2).mid(0, 3), (QStringList{"1500.00", "2700.00", "1800.00"}));
        QCOMPARE(column(w, 3).mid(0, 3), (QStringList{"7500.00", "5300.00", "4200.00"}));
        // the days recompute room and board alone
        child::of<UpDown>(w, "UpDown")->upArrow()->click();
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("6"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("1800.00"));
        // another case type: every row
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(column(w, 2).mid(0, 3), (QStringList{"2400.00", "6000.00", "4000.00"}));
        QCOMPARE(w->GetCase(), QString("I"));
        // the TOTAL is current after the recalculation
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(5, 2).toDouble(),
                 2400.0 + 6000 + 4000 + child::of<GridEntry>(w, "geCompute")->CellText(4, 2).toDouble());
        // no saved computation: no question
        QVERIFY(asked().isEmpty());
        w->hide();
    }

    // The days' up-down control: its arrows and the Up and Down keys step the days, down never below
    // 1. The package frame has no caption of its own and none beside the cataract options.
    void daysUpDownAndPackageFrame() {
        frmMedComputationNew* w = openDated(kClaim);
        w->show();
        auto* days = child::of<QLineEdit>(w, "txtDays");
        auto* arrows = child::of<UpDown>(w, "UpDown");
        QCOMPARE(arrows->parentWidget()->objectName(), QString("fraCompute1"));
        arrows->downArrow()->click();
        QCOMPARE(days->text(), QString("4"));
        arrows->setFocus();
        QTest::keyClick(arrows, Qt::Key_Up);
        QTest::keyClick(arrows, Qt::Key_Up);
        QCOMPARE(days->text(), QString("6"));
        days->setText(QStringLiteral("1"));
        QTest::keyClick(arrows, Qt::Key_Down);
        QCOMPARE(days->text(), QString("1"));
        for (const QPushButton* b : w->findChildren<QPushButton*>())
            QVERIFY2(b->text() != QLatin1String("+") && b->text() != QLatin1String("-"), qPrintable(b->objectName()));
        auto* packages = child::of<QGroupBox>(w, "fraCompute3");
        QCOMPARE(packages->title(), QString());
        QStringList captions;
        for (const QLabel* l : packages->findChildren<QLabel*>()) captions << l->text();
        QCOMPARE(captions, QStringList{"/"});
        QCOMPARE(child::of<QRadioButton>(w, "optCataract", 0)->parentWidget(), packages);
        w->hide();
    }

    void gridEdits() {
        frmMedComputationNew* w = openDated(kClaim);
        // leaving the grid re-caps drugs above its Actual at the drugs rate
        child::of<GridEntry>(w, "geCompute")->setCellText(2, 2, QStringLiteral("9999.00"));
        bool cancel = false;
        emit child::of<GridEntry>(w, "geCompute")->Validate(cancel);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("2700.00"));
        // an operation size writes the O.R. amount, uncapped
        child::of<QRadioButton>(w, "optMinor")->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(4, 2), QString("1200.00"));
        // FP copies Medicare into Actual while no saved computation is shown
        child::of<QRadioButton>(w, "optFP")->click();
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 4), QString("2700.00"));
        // clearing moves drugs, others and O.R. to the patient, room and board stays
        w->ClearMedicareAmounts();
        QCOMPARE(column(w, 2).mid(0, 4), (QStringList{"1500.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(5, 2), QString("1500.00"));
        w->hide();
    }

    // A limit capped at an empty Actual: drugs take the Actual's empty text, the O.R. its amount 0 in
    // the O.R. cap's pattern, "0.00"; the patient bears both.
    void limitsCappedAtAnEmptyActual() {
        const double bands[4][3] = {{0, 30, 1000}, {31, 80, 3000}, {81, 200, 7000}, {201, 500, 12000}};
        for (const auto& band : bands)
            fixture::insert(QStringLiteral("Medicare.tbMedNewORRates"),
                            {{"Type", "1"},
                             {"AppliedDate", QDateTime(QDate(2009, 4, 5), QTime())},
                             {"FromRUV", band[0]},
                             {"ToRUV", band[1]},
                             {"RUVRate", band[2]}});
        frmMedComputationNew* w = openDated(kClaim);
        auto* grid = child::of<GridEntry>(w, "geCompute");
        grid->setCellText(4, 4, QStringLiteral("2,000.00"));
        child::of<QRadioButton>(w, "optIntensive")->click();
        QCOMPARE(grid->CellText(4, 2), QString("2000.00"));  // the band's 3000 capped at the Actual's amount
        grid->setCellText(4, 4, QString());
        grid->setCellText(2, 4, QString());
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(grid->CellText(4, 2), QString("0.00"));
        QCOMPARE(grid->CellText(4, 3), QString("5000.00"));
        QCOMPARE(grid->CellText(2, 2), QString());
        QCOMPARE(grid->CellText(2, 3), QString("8000.00"));
        w->hide();
    }

    void savedComputationPrompt() {
        savedComputation();
        scripted::recorder().clear();
        frmMedComputationNew* w = openDated(kClaim);
        // the opening shows the saved amounts and asks nothing
        QVERIFY(child::of<QRadioButton>(w, "optIntensive")->isChecked());
        QCOMPARE(column(w, 2).mid(0, 3), (QStringList{"100.00", "200.00", "300.00"}));
        QVERIFY(asked().isEmpty());
        // the first other case type shows them again unasked, the next one asks
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QVERIFY(asked().isEmpty());
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("200.00"));
        scripted::recorder().answers.enqueue(false);
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(asked().size(), 1);
        QCOMPARE(asked().first().text, QString("Do you want to compute under Catastrophic Case"));
        QCOMPARE(asked().first().title, QString("REMARKS"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(2, 2), QString("200.00"));  // No: the saved amounts
        // No set the flag again: the next other case type is shown unasked, then Yes computes
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QCOMPARE(asked().size(), 1);
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        QCOMPARE(asked().size(), 2);
        // capped at the Actual, its text kept
        QCOMPARE(column(w, 2).mid(0, 3), (QStringList{"2500.00", "8,000.00", "6,000.00"}));
        w->hide();
    }

    // A Yes to "Do you want to compute under …" is not remembered: every application of another case
    // type than the saved one asks again (the days, the member type, the option chosen again).
    void theQuestionComesAtEveryApplication() {
        savedComputation();
        scripted::recorder().clear();
        frmMedComputationNew* w = openDated(kClaim);
        child::of<QRadioButton>(w, "optCatastrophic")->click();  // shown once more unasked after the opening's showing
        QVERIFY(asked().isEmpty());
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QCOMPARE(asked().size(), 1);
        QCOMPARE(asked().first().text, QString("Do you want to compute under Ordinary Case"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("1500.00"));
        scripted::recorder().answers.enqueue(true);
        child::of<UpDown>(w, "UpDown")->upArrow()->click();
        QCOMPARE(asked().size(), 2);
        QCOMPARE(asked().last().text, QString("Do you want to compute under Ordinary Case"));
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->CellText(1, 2), QString("1800.00"));  // six days computed
        scripted::recorder().answers.enqueue(true);
        emit child::of<QComboBox>(w, "cmbType")->activated(0);
        QCOMPARE(asked().size(), 3);
        scripted::recorder().answers.enqueue(true);
        child::of<QRadioButton>(w, "optOrdinary")->click();
        QCOMPARE(asked().size(), 4);
        w->hide();
    }

    // The Edit menu: each item enabled exactly while its command is; its key runs the command once
    // while the command is enabled, nothing while it is not.
    void editMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key");
        QTest::newRow("Save, F2") << "mnuSave"
                                  << "cmdSave" << int(Qt::Key_F2);
        QTest::newRow("Slashing, F4") << "mnuSlashing"
                                      << "cmdSlashing" << int(Qt::Key_F4);
        QTest::newRow("Exit, F3") << "mnuExit"
                                  << "cmdCancel" << int(Qt::Key_F3);
        QTest::newRow("Part 3 And 4, F1") << "mnuPart34"
                                          << "cmdPrint34" << int(Qt::Key_F1);
    }
    void editMenu() {
        QFETCH(QString, item);
        QFETCH(QString, command);
        QFETCH(int, key);
        frmMedComputationNew* w = openDated(kClaim);
        w->show();
        QAction* action = w->findChild<QAction*>(item);
        auto* button = w->findChild<QPushButton*>(command);
        QVERIFY(action && button);
        QVERIFY(child::of<QMenu>(w, "mnuEdit")->actions().contains(action));
        QCOMPARE(action->shortcut(), QKeySequence(key));
        QCOMPARE(action->isEnabled(), button->isEnabled());
        QSignalSpy runs(button, &QPushButton::clicked);
        button->setEnabled(false);
        QVERIFY(!action->isEnabled());
        QTest::keyClick(w, Qt::Key(key));
        action->trigger();
        QCOMPARE(runs.count(), 0);
        button->setEnabled(true);
        QVERIFY(action->isEnabled());
        if (command == QLatin1String("cmdCancel")) scripted::recorder().answers.enqueue(false);  // stay open
        QTest::keyClick(w, Qt::Key(key));
        QCOMPARE(runs.count(), 1);
        if (command == QLatin1String("cmdCancel")) {
            scripted::recorder().answers.enqueue(false);
            action->trigger();
            QCOMPARE(runs.count(), 2);
        }
        w->hide();
    }

    // The grids are laid out before they take their widths: each unit is its grid's shown width (one
    // sixth of the computation grid, a half to the even neighbour; a fifth less 75 twips of the
    // doctors' grid), and on the admission's window no titled column is narrower than its title.
    void gridsTakeTheirShownWidths_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("titlesFit");
        QTest::newRow("admission") << "frmMedComputationNew" << kClaim << true;
        QTest::newRow("visit") << "frmMedComputationOPNew"
                               << "2005B" << false;
    }
    void gridsTakeTheirShownWidths() {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(bool, titlesFit);
        visitWithBill(QStringLiteral("2005B"), QDateTime(QDate(2010, 6, 1), QTime(8, 0)));
        auto* w = openScreen<frmMedComputationNew>(screen, key);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnWidth(1),
                 int(roundHalfEven(child::of<GridEntry>(w, "geCompute")->Width() / 6.0, 0)));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->ColumnWidth(2),
                 qRound(child::of<GridEntry>(w, "geDoctor")->Width() / 5.0) - 75);
        for (const GridEntry* grid : {child::of<GridEntry>(w, "geCompute"), child::of<GridEntry>(w, "geDoctor")}) {
            const QFontMetrics fm = grid->view()->horizontalHeader()->fontMetrics();
            for (int c = 0; titlesFit && c < grid->ColumnCount(); ++c) {
                const QString title = grid->CellText(0, c).trimmed();
                if (title.isEmpty()) continue;
                QVERIFY2(twips::toPixels(grid->ColumnWidth(c)) >= fm.horizontalAdvance(title),
                         qPrintable(QStringLiteral("%1 column \"%2\": %3 twips, its title %4 pixels")
                                        .arg(grid->objectName(), title)
                                        .arg(grid->ColumnWidth(c))
                                        .arg(fm.horizontalAdvance(title))));
            }
        }
        // a sixth ending in a half goes to the even neighbour
        const int pixels = halfSixthWidth();
        child::of<GridEntry>(w, "geCompute")->setFixedWidth(pixels);
        w->hide();
        w = openScreen<frmMedComputationNew>(screen, key);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnWidth(1), twips::fromPixels(pixels) / 6);
        QCOMPARE(child::of<GridEntry>(w, "geCompute")->ColumnWidth(0), 2 * (twips::fromPixels(pixels) / 6));
        w->hide();
    }

    void nothingCarriesToTheNextClaim() {
        frmMedComputationNew* w = openDated(kClaim);
        child::of<QLabel>(w, "lblRVS")->setText(QStringLiteral(" 47562"));
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 100"));
        // the picker closed without a pick keeps the labels
        child::of<QPushButton>(w, "cmdRUV")->click();
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString(" 47562"));
        QCOMPARE(child::of<QLabel>(w, "lblRUV")->text(), QString(" 100"));
        child::of<QRadioButton>(w, "optCatastrophic")->click();
        // the next opening starts afresh: no code, no units, the case type and days of its own claim
        fixture::admission(QStringLiteral("2003"), QStringLiteral("H-1"), QDateTime(QDate(2010, 7, 1), QTime(8, 0)),
                           QDateTime(QDate(2010, 7, 3), QTime(8, 0)));
        w = openDated(QStringLiteral("2003"));
        QCOMPARE(child::of<QLabel>(w, "lblRVS")->text(), QString());
        QCOMPARE(child::of<QLabel>(w, "lblRUV")->text(), QString());
        QCOMPARE(child::of<QLineEdit>(w, "txtDays")->text(), QString("2"));
        QCOMPARE(w->GetCase(), QString("O"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text().trimmed(), QString("2003"));
        w->hide();
    }

    void fortyFiveDayWarnings_data() {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("Yes goes on") << true;
        QTest::newRow("No closes without asking") << false;
    }
    void fortyFiveDayWarnings() {
        QFETCH(bool, goOn);
        // 54 days of this year's confinements
        const int year = QDate::currentDate().year();
        fixture::admission(QStringLiteral("2002"), QStringLiteral("H-1"), QDateTime(QDate(year, 1, 2), QTime(8, 0)),
                           QDateTime(QDate(year, 2, 25), QTime(8, 0)));
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(goOn);
        frmMedComputationNew* w = openDated(kClaim);
        QCOMPARE(asked().size(), 1);
        QCOMPARE(asked().first().text,
                 QString("Warning:Patient already consumed the maximum of 45 days in a year for PhilHealth.\n"
                         "Do you wish to continue?"));
        QCOMPARE(asked().first().title, QString("Warning"));
        // the warning comes at the first activation, once the screen has shown: No closes it then
        QVERIFY(!w->unloadedWhileLoading());
        QCOMPARE(w->isVisible(), false);
        QVERIFY(!w->SavedEntry());
        // every activation asks again
        if (goOn) {
            scripted::recorder().answers.enqueue(true);
            w->activate();
            QCOMPARE(asked().size(), 2);
            w->hide();
        }
    }

    void doctorEnteredByCode() {
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        fixture::insert(QStringLiteral("Medicare.tbMedDoctors"),
                        {{"IDNum", kClaim}, {"DocCode", "D1"}, {"ActualPF", 1500}, {"MedicarePF", 1000}});
        frmMedComputationNew* w = openDated(kClaim);
        GridEntry* g = child::of<GridEntry>(w, "geDoctor");
        g->setCurrentRow(1);
        g->setCurrentColumn(0);
        g->view()->setFocus();
        for (QChar ch : QStringLiteral("d1")) QTest::keyClick(g->view(), ch.toLatin1());
        QTest::keyClick(g->view(), Qt::Key_Return);
        QCOMPARE(g->CellText(1, 0), QString("D1"));
        QCOMPARE(g->CellText(1, 1), QString("SANTOS, MARIA"));
        QCOMPARE(g->CellText(1, 2), QString("1500.00"));
        QCOMPARE(g->CellText(1, 3), QString("1000.00"));
        // the code cell shows the doctor's specialization, here none
        g->setCurrentRow(1);
        g->setCurrentColumn(0);
        emit g->CellClick();
        QVERIFY(!child::of<QGroupBox>(w, "fraDocSpec")->isHidden());
        QCOMPARE(child::of<QLabel>(w, "lblDocSpec")->text(),
                 QString("No Doctor's Specialization! Contact EDP for more assistance!"));
        g->setCurrentColumn(1);
        emit g->CellClick();
        QVERIFY(child::of<QGroupBox>(w, "fraDocSpec")->isHidden());
        // Enter on an emptied code empties the rest of the row
        g->setCurrentColumn(0);
        g->setCurrentText(QString());
        QTest::keyClick(g->view(), Qt::Key_Return);
        QCOMPARE(g->CellText(1, 1), QString());
        QCOMPARE(g->CurrentColumn(), 1);
        w->hide();
    }

    void closeQuestion() {
        frmMedComputationNew* w = openDated(kClaim);
        w->show();
        scripted::recorder().clear();
        scripted::recorder().answers.enqueue(false);
        child::of<QPushButton>(w, "cmdCancel")->click();
        QVERIFY(w->isVisible());  // No keeps the screen
        QCOMPARE(scripted::recorder().asked.first().text, QString("Are you sure to exit this window?"));
        QTest::keyClick(w, Qt::Key_F3);  // Close while enabled, asked again (Yes)
        QVERIFY(!w->isVisible());
        QCOMPARE(scripted::recorder().asked.size(), 2);
    }

    void doctorsFeesAndTypes() {
        db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedHospital SET PCF = 100"));
        fixture::doctor(QStringLiteral("D1"), QStringLiteral("SANTOS, MARIA"));
        fixture::doctor(QStringLiteral("D2"), QStringLiteral("REYES, JOSE"));
        frmMedComputationNew* w = openDated(kClaim);
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 2);
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 0, "D1");
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 1, "SANTOS, MARIA");
        child::of<GridEntry>(w, "geDoctor")->setCellText(1, 2, "12000.00");
        child::of<GridEntry>(w, "geDoctor")->setRowCount(3);
        child::of<GridEntry>(w, "geDoctor")->setCellText(2, 0, "D2");
        child::of<GridEntry>(w, "geDoctor")->setCellText(2, 1, "REYES, JOSE");
        child::of<GridEntry>(w, "geDoctor")->setCellText(2, 2, "0.00");
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(1);
        child::of<QAction>(w, "mnuSurgeon")->trigger();
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 4), QString("S"));
        child::of<GridEntry>(w, "geDoctor")->setCurrentRow(2);
        scripted::recorder().clear();
        child::of<QAction>(w, "mnuSurgeon")->trigger();
        QCOMPARE(scripted::recorder().texts(), QStringList{"This item is already tagged!"});
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(2, 4), QString());
        child::of<QAction>(w, "mnuAnes")->trigger();
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(2, 4), QString("A"));
        // 100 units at 100 a unit: a fee of 10000; the surgeon takes it, the anesthesiologist 30 percent
        child::of<QLabel>(w, "lblRUV")->setText(QStringLiteral(" 100"));
        w->ComputeRVUProfessionalFees();
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(1, 3), QString("10000.00"));
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->CellText(2, 3), QString("3000.00"));
        // a new row only below a doctor
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 4);
        child::of<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(child::of<GridEntry>(w, "geDoctor")->RowCount(), 4);
        w->hide();
    }
};

PHIC_TEST(tst_ComputationDated)

#include "tst_ComputationDated.moc"
