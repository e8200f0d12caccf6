// The maternity care package record: its encodings as tables, the save of a claim without a record,
// the round trip of every field, the change stamp between two workstations and the refused re-validation.
#include "Child.h"
#include "Connection.h"
#include "Fixture.h"
#include "Form1Fixture.h"
#include "Globals.h"
#include "MaternityModel.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMaternity.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

using namespace form1fixture;

namespace {

// Opens the maternity screen for one claim and hands it back still open: the modeless call returns
// at once, so the test can drive the controls itself. The cast gives null if the name leads to a
// screen of another class, and the callers use the pointer unchecked.
frmMaternity* openRecord(const QString& key) {
    return qobject_cast<frmMaternity*>(
        ui::screens().open(QStringLiteral("frmMaternity"), {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless));
}

// The stored record's columns by name, as text (dates "MM/dd/yyyy", date-and-times with their time).
QVariantMap stored(const QString& key) {
    // The key is bound to the placeholder, not pasted into the statement. With no row the map
    // stays empty, which the re-validation test takes as proof that nothing was saved.
    const db::Recordset rs = db::shared().query("SELECT * FROM Medicare.tbMedMaternity WHERE IDNum = ?", {key});
    QVariantMap out;
    if (rs.isEmpty()) return out;
    // Map keys are lower case, so a lookup does not depend on how the database spells its column
    // names. Whoever reads the map directly must lower the name too, as the date loop further down
    // does.
    for (const QString& column : rs.columns()) out[column.toLower()] = rs.value(column);
    return out;
}

// Reads one column of a stored() map as text. A misspelled name raises no error here: the lookup
// just yields an invalid QVariant, so check the spelling first when a comparison fails
// unexpectedly.
QString text(const QVariantMap& row, const char* column) {
    return db::Recordset::toText(row.value(QString::fromLatin1(column).toLower()));
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function and data row. Three tests
// admit claim 2024030, and only the one that expects no earlier record presses Save on it; the
// tests that save or change more use claims of their own. Keep that separation when adding a test.
class tst_Maternity : public QObject {
    Q_OBJECT
private slots:
    // The two flags let a save go through without the re-validation dialog. They are global and
    // aRefusedRevalidationSavesNothing turns both round, so they must be set again here for each
    // test. Clearing the recorder makes the first recorded message one of the running test.
    void init() {
        start();
        g().UserValidated = true;
        g().IsAllowUserVerification = false;
        scripted::recorder().clear();
    }
    // Runs even when a failed check has left the test function early, so screens that a test
    // leaves open do not reach the next one.
    void cleanup() { ui::screens().reset(); }

    // the two picture buttons are known by their hints and carry no accelerator
    void buttonsWithoutAccelerators() {
        admission("2024030", "H-30", "SANTOS", "LIZA", "F");
        frmMaternity* w = openRecord("2024030");
        // In a button's text Qt takes "&" as the mark of an Alt shortcut, so its absence means no
        // accelerator.
        for (const char* name : {"cmdSave", "cmdExit"})
            QVERIFY2(!child::of<QPushButton>(w, name)->text().contains('&'), name);
        QCOMPARE(child::of<QPushButton>(w, "cmdSave")->toolTip(), QString("Save And Print"));
        QCOMPARE(child::of<QPushButton>(w, "cmdExit")->toolTip(), QString("Exit"));
    }

    // Enter in a text box sends a Tab: the focus moves to the next control of the entry order, the
    // obstetric risk factors after the obstetric history included; the time pickers show hours and
    // minutes; the history boxes carry no tool tip
    void enterSendsATab() {
        admission("2024030", "H-30", "SANTOS", "LIZA", "F");
        frmMaternity* w = openRecord("2024030");
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks below need the window active first.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* history5 = child::of<QLineEdit>(w, "txtObstetricHist", 5);
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Tab)}) {
            // Each pass has moved the focus on, so it is put back before the next key. Return,
            // keypad Enter and Tab must all lead from the last history box to the first risk
            // factor.
            history5->setFocus();
            QTest::keyClick(history5, Qt::Key(key));
            QCOMPARE(QApplication::focusWidget(), child::of<QCheckBox>(w, "chkObstetric", 0));
        }
        auto* menarche = child::of<QLineEdit>(w, "txtMenarcheAge");
        menarche->setFocus();
        // Typed as key events, not with setText(), so the box handles the input as it would a
        // user's: "g1" must become "G1". Return must then move the focus and leave the text alone.
        QTest::keyClicks(menarche, "g1");
        QTest::keyClick(menarche, Qt::Key_Return);
        QCOMPARE(menarche->text(), QString("G1"));
        QCOMPARE(QApplication::focusWidget(), child::of<QLineEdit>(w, "txtObstetricHist", 0));
        for (const char* name : {"dtpDeliveryTime", "dtpDcrTime"})
            QCOMPARE(child::of<QTimeEdit>(w, name)->displayFormat(), QString("hh:mm"));
        for (int i = 0; i < 6; ++i) QVERIFY(child::of<QLineEdit>(w, "txtObstetricHist", i)->toolTip().isEmpty());
    }

    void lists_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("encoded");
        // A list of n items has n-1 separators and none at the end, so six empty items give five
        // semicolons.
        QTest::newRow("empty items") << QStringList(6) << true << ";;;;;";
        QTest::newRow("trimmed") << QStringList{" 2 ", "1", "", "", "", " 1"} << true << "2;1;;;;1";
        // The separator is removed from an item, not escaped: "12;5" is stored as "125". Were it
        // kept, the items after it would move one place on reading.
        QTest::newRow("a typed separator is dropped") << QStringList{"12;5", "B;P", ""} << true << "125;BP;";
        // Without trimming, the blanks inside and in front of " 3/ 1/24" survive, so the date
        // keeps its eight-character shape.
        QTest::newRow("visit dates as they stand")
            << QStringList{"03/01/24", " 3/ 1/24", ""} << false << "03/01/24; 3/ 1/24;";
    }
    void lists() {
        QFETCH(QStringList, items);
        QFETCH(bool, trim);
        QFETCH(QString, encoded);
        QCOMPARE(maternity::list(items, trim), encoded);
        // what the list holds comes back item for item
        QStringList back = items;
        // Encoding loses blanks and typed separators, so the expected items get the same
        // treatment: " 2 " becomes "2" when trimming, and "B;P" becomes "BP". Comparing with the
        // raw items would fail.
        for (QString& i : back) i = (trim ? i.trimmed() : i).remove(';');
        QCOMPARE(maternity::splitList(encoded, int(items.size())), back);
    }

    // The caller's n fixes the length of the result whatever the text holds. Missing items are
    // filled with empty ones, and surplus text stays in the last item with its separators:
    // "A;B;C;D" read as 3 gives "A", "B" and "C;D", so nothing is lost.
    void splitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("fewer separators") << "A;B" << 4 << QStringList{"A", "B", "", ""};
        QTest::newRow("surplus in the last") << "A;B;C;D" << 3 << QStringList{"A", "B", "C;D"};
        QTest::newRow("empty text") << "" << 3 << QStringList{"", "", ""};
    }
    void splitting() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QStringList, items);
        QCOMPARE(maternity::splitList(text, n), items);
    }

    void flagsAndDigits() {
        QCOMPARE(maternity::digits({true, false, false, true}), QString("1001"));
        // Flags are read by position. A text that is too short leaves the rest false, and of one
        // that is too long only the first n digits count: "0110000" read as 3 gives false, true,
        // true.
        QCOMPARE(maternity::readDigits("101", 5), QList<bool>({true, false, true, false, false}));
        QCOMPARE(maternity::readDigits("0110000", 3), QList<bool>({false, true, true}));
        // A visit box left blank still shows its slashes. visitItem() turns that into an empty
        // item and visitBox() turns an empty item back, so the slashes are not stored as if they
        // were a date.
        QCOMPARE(maternity::visitItem("  /  /  "), QString());
        QCOMPARE(maternity::visitItem("03/01/24"), QString("03/01/24"));
        QCOMPARE(maternity::visitBox(""), QString("  /  /  "));
    }

    void aClaimWithoutARecordSavesItsEmptyState() {
        admission("2024030", "H-30", "SANTOS", "LIZA", "F");
        frmMaternity* w = openRecord("2024030");
        // The labels for this admitted patient start with a blank; those for the out-patient in
        // the last test do not. Both are compared exactly.
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 0)->text(), QString(" SANTOS, LIZA SANTOS"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 1)->text(), QString(" 03/01/2024"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 2)->text(), QString(" 03/05/2024 10:00:00"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text(), QString(" 2024030"));
        // A new record has neither option chosen, so an unanswered question can be told from an
        // answered one.
        QVERIFY(!child::of<QRadioButton>(w, "optYesNo", 0)->isChecked() &&
                !child::of<QRadioButton>(w, "optYesNo", 1)->isChecked());
        QCOMPARE(child::of<QDateEdit>(w, "dtpPrenatalDate")->date(), QDate::currentDate());
        // displayText() gives the box as the user sees it, with the blanks of its mask.
        QCOMPARE(child::of<QLineEdit>(w, "txtVisitDate", 0)->displayText(), QString("  /  /  "));
        // Drops what opening the record may have logged, so the single request counted below comes
        // from the save.
        ui::screens().clearRequests();
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.first().text, QString("Saved successfully!"));
        QCOMPARE(ui::screens().requests().size(), 1);
        QCOMPARE(ui::screens().requests()[0].name, QString("frmView2"));
        QCOMPARE(ui::screens().requests()[0].properties.value("WhatReport").toInt(), 4);
        QCOMPARE(ui::screens().requests()[0].properties.value("IdNum").toString(), QString("2024030"));
        const QVariantMap row = stored("2024030");
        for (const char* flag : {"PrenatalVitalSigns", "PrenatalAscertain", "BenefitsAvailment"})
            QCOMPARE(text(row, flag), QString("0"));
        // One digit per check box: nine, eleven and seven. A change in the number of boxes changes
        // these lengths.
        QCOMPARE(text(row, "ObstetricRisk"), QString("000000000"));
        QCOMPARE(text(row, "MedSurgRisk"), QString("00000000000"));
        QCOMPARE(text(row, "PostpartumCare"), QString("0000000"));
        QCOMPARE(text(row, "ObstetricHist"), QString(";;;;;"));
        // Ten separators stand for the eleven visit columns, 0 to 10.
        for (const char* list : {"VisitDate", "AOG", "Weight", "CR", "RR", "BP", "Temperature"})
            QCOMPARE(text(row, list), QString(10, ';'));
        // The column name is spelled this way in the table, without the first "t", and has to be
        // matched as it stands. Six separators hold seven remarks.
        QCOMPARE(text(row, "PospartumRemarks"), QString(6, ';'));
        // A date picker cannot be empty, so an untouched form stores today's date in all six
        // columns. Only the date part is compared.
        for (const char* date :
             {"PrenatalDate", "MenstrualHistLMP", "ExpectedDeliveryDate", "DeliveryDate", "PostpartumDate", "DCRDate"})
            QCOMPARE(db::Recordset::toDateTime(row.value(QString(date).toLower())).date(), QDate::currentDate());
        QCOMPARE(text(row, "ChangedBy"), QString("CLERK"));
        // The first save of a record gives it stamp 1.
        QCOMPARE(text(row, "ChangeStamp"), QString("1"));
    }

    void everyFieldRoundTrips() {
        admission("2024031", "H-31", "SANTOS", "LIZA", "F");
        frmMaternity* w = openRecord("2024031");
        child::of<QDateEdit>(w, "dtpPrenatalDate")->setDate(QDate(2023, 8, 1));
        child::of<QCheckBox>(w, "chkAscertain")->setChecked(true);
        child::of<QDateEdit>(w, "dtpLMPDate")->setDate(QDate(2023, 6, 20));
        child::of<QLineEdit>(w, "txtMenarcheAge")->setText("13");
        for (int i = 0; i < 6; ++i) child::of<QLineEdit>(w, "txtObstetricHist", i)->setText(QString::number(i + 1));
        // The last box of each check group is set here and below (8, 10 and 6), so a loop that
        // stops one short would lose a value and fail the comparison.
        child::of<QCheckBox>(w, "chkObstetric", 8)->setChecked(true);
        child::of<QCheckBox>(w, "chkMedSurg", 0)->setChecked(true);
        child::of<QCheckBox>(w, "chkMedSurg", 10)->setChecked(true);
        child::of<QLineEdit>(w, "txtAdmDiagnosis")->setText("PREGNANCY UTERINE");
        child::of<QRadioButton>(w, "optYesNo", 0)->setChecked(true);
        child::of<QDateEdit>(w, "dtpExpectedDeliveryDate")->setDate(QDate(2024, 3, 27));
        // Visits 0 and 2 are filled and 1 is left blank, to prove that a gap keeps its place in
        // the list.
        child::of<QLineEdit>(w, "txtVisitDate", 0)->setText("09/01/23");
        child::of<QLineEdit>(w, "txtVisitDate", 2)->setText("11/03/23");
        child::of<QLineEdit>(w, "txtAOG", 10)->setText("38");
        child::of<QLineEdit>(w, "txtBP", 1)->setText("110/70");
        child::of<QLineEdit>(w, "txtWeight", 0)->setText("5;8");  // a typed separator does not shift the list
        child::of<QDateEdit>(w, "dtpDeliveryDate")->setDate(QDate(2024, 3, 2));
        // Date and time are two controls but one value in the record; the same holds for the
        // discharge pair below.
        child::of<QTimeEdit>(w, "dtpDeliveryTime")->setTime(QTime(14, 35));
        // Each box gets its own name without "txt", in capitals, so txtAPGARScore holds
        // "APGARSCORE". As the texts all differ, two fields exchanged between saving and loading
        // cannot pass unseen where they are checked.
        for (QLineEdit* b : {child::of<QLineEdit>(w, "txtObstetricIndex"), child::of<QLineEdit>(w, "txtAOGbyLMP"),
                             child::of<QLineEdit>(w, "txtDeliveryManner"), child::of<QLineEdit>(w, "txtPresentation"),
                             child::of<QLineEdit>(w, "txtfetalOutcome"), child::of<QLineEdit>(w, "txtSex"),
                             child::of<QLineEdit>(w, "txtBirthWeight"), child::of<QLineEdit>(w, "txtAPGARScore")})
            b->setText(b->objectName().mid(3).toUpper());
        child::of<QDateEdit>(w, "dtpPostpartumDate")->setDate(QDate(2024, 3, 9));
        child::of<QDateEdit>(w, "dtpDcrDate")->setDate(QDate(2024, 3, 4));
        child::of<QTimeEdit>(w, "dtpDcrTime")->setTime(QTime(9, 5));
        child::of<QCheckBox>(w, "chkPostPartum", 6)->setChecked(true);
        child::of<QLineEdit>(w, "txtPostPartumRemarks", 3)->setText("PILLS");
        // Taken before the save, as the yardstick for the reopened screen. Weight is checked
        // against a literal instead, because the typed "5;8" is meant to come back as "58".
        const maternity::Record sent = w->values();
        child::press(w, "cmdSave");
        QCOMPARE(text(stored("2024031"), "VisitDate"), QString("09/01/23;;11/03/23;;;;;;;;"));
        QCOMPARE(text(stored("2024031"), "Weight"), QString("58;;;;;;;;;;"));
        // The first screen is closed before the claim is opened again, so the values compared
        // below come from the stored record and not from controls still holding the input. Do not
        // use w after this.
        w->unload();

        frmMaternity* again = openRecord("2024031");
        const maternity::Record back = again->values();
        QCOMPARE(back.prenatalDate, sent.prenatalDate);
        QCOMPARE(back.ascertain, true);
        QCOMPARE(back.vitalSigns, false);
        QCOMPARE(back.lmpDate, QDate(2023, 6, 20));
        QCOMPARE(back.obstetricHist, sent.obstetricHist);
        QCOMPARE(back.obstetricRisk, sent.obstetricRisk);
        QCOMPARE(back.medSurgRisk, sent.medSurgRisk);
        QCOMPARE(back.admDiagnosis, sent.admDiagnosis);
        QVERIFY(child::of<QRadioButton>(again, "optYesNo", 0)->isChecked());
        QCOMPARE(back.expectedDeliveryDate, sent.expectedDeliveryDate);
        QCOMPARE(back.visitDate, sent.visitDate);
        QCOMPARE(child::of<QLineEdit>(again, "txtVisitDate", 1)->displayText(), QString("  /  /  "));
        QCOMPARE(back.aog, sent.aog);
        QCOMPARE(back.bp, sent.bp);
        QCOMPARE(back.weight[0], QString("58"));
        QCOMPARE(back.delivery, QDateTime(QDate(2024, 3, 2), QTime(14, 35)));
        QCOMPARE(back.discharge, QDateTime(QDate(2024, 3, 4), QTime(9, 5)));
        QCOMPARE(back.fetalOutcome, QString("FETALOUTCOME"));
        QCOMPARE(back.apgarScore, QString("APGARSCORE"));
        QCOMPARE(back.postpartumDate, sent.postpartumDate);
        QCOMPARE(back.postpartumCare, sent.postpartumCare);
        QCOMPARE(back.postpartumRemarks, sent.postpartumRemarks);
    }

    void aSaveOvertakenByAnotherWorkstationIsRefused() {
        admission("2024032", "H-32", "SANTOS", "LIZA", "F");
        frmMaternity* w = openRecord("2024032");
        // This save must come first: it creates the record that load() is dereferenced for below,
        // and it leaves the screen holding the state that the other save then makes out of date.
        child::press(w, "cmdSave");
        // another workstation saves the record after this screen read it
        maternity::Record other = *maternity::load("2024032");
        other.menarcheAge = "12";
        maternity::save("2024032", other, "NURSE");
        child::of<QLineEdit>(w, "txtMenarcheAge")->setText("14");
        ui::screens().clearRequests();
        // Clears the success message and the report request of the first save, so the one message
        // counted below is the refusal.
        scripted::recorder().clear();
        child::press(w, "cmdSave");
        QCOMPARE(scripted::recorder().shown.size(), 1);
        QCOMPARE(scripted::recorder().shown[0].title, QString("ERROR"));
        QCOMPARE(scripted::recorder().shown[0].icon, ui::Icon::None);
        QVERIFY2(scripted::recorder().shown[0].text.contains("was saved by NURSE"),
                 qPrintable(scripted::recorder().shown[0].text));
        // A refused save must not go on to the report, and the table must keep the other user's
        // "12", not this screen's "14".
        QVERIFY(ui::screens().requests().isEmpty());
        QCOMPARE(text(stored("2024032"), "MenarcheAge"), QString("12"));
        // two screens that both found no record: the second save is refused too
        admission("2024033", "H-33", "SANTOS", "LIZA", "F");
        // A default record stands for a screen that found nothing stored. The first save creates
        // the row; the second still claims that there is none and must throw instead of
        // overwriting it. Called directly, the model reports the conflict as an exception, while
        // the screen shows a message.
        maternity::Record fresh;
        maternity::save("2024033", fresh, "NURSE");
        QVERIFY_THROWS_EXCEPTION(std::exception, maternity::save("2024033", fresh, "CLERK"));
    }

    void aRefusedRevalidationSavesNothing() {
        admission("2024034", "H-34", "SANTOS", "LIZA", "F");
        frmMaternity* w = openRecord("2024034");
        // Set after init() and after opening, so only the save meets them. Nothing in the test
        // validates the user, so the flag is still false once the dialog has been requested, and
        // the save has to stop there.
        g().IsAllowUserVerification = true;
        g().UserValidated = false;
        ui::screens().clearRequests();
        child::press(w, "cmdSave");
        QVERIFY(stored("2024034").isEmpty());
        QVERIFY(!scripted::recorder().texts().contains("Saved successfully!"));
        QCOMPARE(ui::screens().requests().size(), 1);  // the re-validation dialog only
        QCOMPARE(ui::screens().requests()[0].name, QString("frmTransaction_UserValidation"));
        QCOMPARE(ui::screens().requests()[0].properties.value("Remarks").toString(),
                 QString("Maternity Data Entry- Save"));
    }

    void anOutPatientShowsTheVisitDateTwice() {
        // The rows are inserted directly, without admission(), so the claim exists only as an
        // out-patient visit.
        fixture::insert("Patient_Data.tbMaster", {{"HospNum", "H-35"}, {"LastName", "CRUZ"}, {"FirstName", "EVA"}});
        fixture::insert(
            "Patient_Data.tbOutPatient",
            {{"IDNum", "35B"}, {"HospNum", "H-35"}, {"AdmDate", QDateTime(QDate(2024, 4, 2), QTime(8, 0))}});
        frmMaternity* w = openRecord("35B");
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 0)->text(), QString("CRUZ, EVA"));
        // Both date labels come from the one AdmDate. The stored 8:00 is not shown, whereas the
        // third label of an admitted patient includes the time.
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 1)->text(), QString("04/02/2024"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 2)->text(), QString("04/02/2024"));
        QCOMPARE(child::of<QLabel>(w, "lblPatInfo", 3)->text(), QString("35B"));
    }
};

PHIC_TEST(tst_Maternity)
#include "tst_Maternity.moc"
