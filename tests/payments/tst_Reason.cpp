// The underpayment letter: status on fixture claims, the formats, Save New Format, Print & Save with
// report 23 and the stored letter on opening; report 23 lays the letter out.
#include "Child.h"
#include "Connection.h"
#include "Document.h"
#include "Fixture.h"
#include "Globals.h"
#include "PaymentsFixture.h"
#include "PaymentsScreens.h"
#include "Report.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmReason.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The letter's controls the tests read and use, found by their object names.
struct LetterControls {
    // The numbered labels are fetched as lists of six and three, so the tests can address them by
    // position; the pointers belong to the window.
    explicit LetterControls(const QObject* w)
        : lblPatInfo(child::all<QLabel>(w, "lblPatInfo_", 6)),
          lblDetails(child::all<QLabel>(w, "lblDetails_", 3)),
          Label1_6(child::of<QLabel>(w, "Label1_6")),
          cboFormat(child::of<QComboBox>(w, "cboFormat")),
          cmdNewFormat(child::of<QPushButton>(w, "cmdNewFormat")),
          magText(child::of<QPlainTextEdit>(w, "magText")),
          cmdNew(child::of<QPushButton>(w, "cmdNew")) {}
    QList<QLabel*> lblPatInfo;
    QList<QLabel*> lblDetails;
    QLabel* Label1_6;
    QComboBox* cboFormat;
    QPushButton* cmdNewFormat;
    QPlainTextEdit* magText;
    QPushButton* cmdNew;
};

LetterControls ctl(const QObject* w) { return LetterControls(w); }

const QString kClaim = QStringLiteral("2403000001");

// The claim key is set before loadScreen(), because the tests read the claim's figures and letter
// straight after this call. The cast is unchecked and relies on the registration done in init().
frmReason* openLetter(const QString& key) {
    auto* w = static_cast<frmReason*>(ui::screens().screen(QStringLiteral("frmReason")));
    w->IdNum = key;
    w->loadScreen();
    return w;
}

// Adds one stored format. The screen lists it as code and description joined by a dash, for
// example A - STANDARD, and puts the document text into the letter box when it is chosen.
void format(const QString& code, const QString& description, const QString& document) {
    fixture::insert("Medicare.tbMedDefaultDocument",
                    {{"code", code}, {"Description", description}, {"Document", document}});
}

}  // namespace

// Opens the letter on claims built from fixtures and follows the text both ways: from the stored
// formats into the letter box, and from the box into the database, the print request and the
// printed report. init() gives each test, and each data row, a reset database, a logged-in
// employee and an empty message recorder, so the tests do not depend on their order.
class tst_Reason : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture::resetProgram();
        payments::registerScreens();
        // A blank screen takes the place of the report viewer: printAndSave() looks at the request
        // and its properties, and lays the report out itself.
        ui::screens().registerScreen("frmView", [] {
            auto* s = new ui::Screen;
            s->setObjectName("frmView");
            return s;
        });
        fixture::hospital();
        fixture::employee("E01", "pw");
        fixture::login("E01", "pw");
        scripted::recorder().clear();
    }

    // The paid column is the amount net of tax. The test adds 10.00 withheld to every row, so the
    // second figure in the details is 10.00 higher than the paid column.
    void statusOnFixtureClaims_data() {
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("printEnabled");
        // 1490.00 + 10.00 = 1500.00 paid against 1000.00 claimed: the 500.00 excess is shown
        // without a sign, and the caption Refund tells its direction.
        QTest::newRow("over paid: the excess, positive")
            << "1000.00"
            << "1490.00"
            << "optOver" << QStringList{" 1000.00", " 1500.00", " 500.00"} << "Refund" << true;
        // 990.00 + 10.00 meets the claimed 1000.00 exactly. Without the withheld tax this row
        // would count as under paid and the print button would be enabled.
        QTest::newRow("fully paid: no letter")
            << "1000.00"
            << "990.00"
            << "optFull" << QStringList{" 1000.00", " 1000.00", " 0.00 "} << "Balance" << false;
        // 590.00 + 10.00 = 600.00 paid, which leaves 400.00 of the 1000.00 as the balance.
        QTest::newRow("under paid") << "1000.00"
                                    << "590.00"
                                    << "optUnder" << QStringList{" 1000.00", " 600.00", " 400.00"} << "Balance" << true;
    }
    void statusOnFixtureClaims() {
        QFETCH(QString, claimed);
        QFETCH(QString, paid);
        QFETCH(QString, option);
        payfix::claim(kClaim);
        payfix::savedComputation(kClaim, claimed);
        // the amount paid net of the 10.00 withheld: the letter counts the tax as paid, as every screen does
        payfix::payment(kClaim, 1, "OR1", paid, "10.00");
        // a refund on record changes nothing on the letter
        db::shared().execute("UPDATE Medicare.tbMedPatient SET TotalRefunded = 500 WHERE IDNum = ?", {kClaim});
        frmReason* w = openLetter(kClaim);
        // The option column holds the object name of the radio button expected to be on.
        QVERIFY(w->findChild<QRadioButton*>(option)->isChecked());
        // The three labels are compared as one list with their blanks, since the leading space is
        // part of what the screen shows.
        QTEST((QStringList{ctl(w).lblDetails[0]->text(), ctl(w).lblDetails[1]->text(), ctl(w).lblDetails[2]->text()}),
              "details");
        QTEST(ctl(w).Label1_6->text(), "caption");
        QTEST(ctl(w).cmdNew->isEnabled(), "printEnabled");
        QCOMPARE(ctl(w).lblPatInfo[1]->text(), " " + kClaim);
        // The title is the same for all three outcomes, an over-payment included.
        QCOMPARE(w->windowTitle(), QString("@@@@ REASON FOR UNDERPAYMENT @@@@"));
    }

    void formats() {
        payfix::claim(kClaim);
        // The line break and the quotes are there to show that such text comes through storage
        // unharmed.
        format("A", "STANDARD", "Dear Sir,\nThe claim's 'A' letter.");
        format("B", "SHORT", "To whom it may concern.");
        frmReason* w = openLetter(kClaim);
        QCOMPARE(ctl(w).cboFormat->count(), 2);
        QCOMPARE(ctl(w).cboFormat->itemText(0), QString("A - STANDARD"));
        // Nothing is chosen at first and the box is empty, although formats exist, because this
        // claim has no stored letter.
        QCOMPARE(ctl(w).cboFormat->currentIndex(), -1);
        QCOMPARE(ctl(w).magText->toPlainText(), QString());
        // Save New Format without a chosen format is refused, nothing written
        ctl(w).magText->setPlainText("typed");
        ctl(w).cmdNewFormat->click();
        QCOMPARE(scripted::recorder().texts(),
                 QStringList{"Please choose the format to save the letter as; no format was saved."});
        QCOMPARE(scripted::recorder().shown[0].title, QString("Message"));
        // choosing a format replaces what was typed
        ctl(w).cboFormat->setCurrentIndex(1);
        // Index 1 is format B; its text takes the place of the refused wording typed above.
        QCOMPARE(ctl(w).magText->toPlainText(), QString("To whom it may concern."));
        // The text is changed after the choice, so the save has a target, B, and a wording that
        // differs from the stored one.
        ctl(w).magText->setPlainText("To whom it may concern:\nThe member's 'new' wording.");
        scripted::recorder().clear();
        ctl(w).cmdNewFormat->click();
        QCOMPARE(scripted::recorder().texts(), QStringList{"Data successfuly saved."});
        QCOMPARE(
            db::shared().query("SELECT Document FROM Medicare.tbMedDefaultDocument WHERE code = 'B'").text("Document"),
            QString("To whom it may concern:\nThe member's 'new' wording."));
        // Format A keeps its text, which shows that the save touches the chosen code alone.
        QCOMPARE(
            db::shared().query("SELECT Document FROM Medicare.tbMedDefaultDocument WHERE code = 'A'").text("Document"),
            QString("Dear Sir,\nThe claim's 'A' letter."));
    }

    // Print & Save stores the letter and asks for report 23 of the claim; reopening shows the letter;
    // the report lays it out line by line.
    void printAndSave() {
        payfix::claim(kClaim);
        payfix::savedComputation(kClaim, "1000.00");
        format("A", "STANDARD", "Dear Sir,");
        frmReason* w = openLetter(kClaim);
        // The amounts are plain words of the letter here; this test stores no payment. The three
        // lines and the apostrophe have to survive both the storing and the printing.
        const QString letter =
            "Dear Sir,\nThe insurer's payment of 600.00 left 400.00 of the claim unpaid.\nRespectfully yours,";
        ctl(w).magText->setPlainText(letter);
        ctl(w).cmdNew->click();
        QCOMPARE(payfix::value("Medicare.tbMedLetterOfUnderpaid", kClaim, "Document"), letter);
        QCOMPARE(payfix::value("Medicare.tbMedLetterOfUnderpaid", kClaim, "UserID"), QString("E01"));
        QCOMPARE(ui::screens().requests().last().name, QString("frmView"));
        // The whole property map is compared, so a request carrying anything beyond the claim and
        // the report number would fail too.
        QCOMPARE(ui::screens().requests().last().properties, (QVariantMap{{"IdNum", kClaim}, {"WhatReport", 23}}));
        // Success is silent: neither a message nor a question appears.
        QVERIFY(scripted::recorder().shown.isEmpty());

        // The second opening has to find the letter in the database through the claim key; the
        // format list still shows no choice, since the text is the claim's own.
        frmReason* again = openLetter(kClaim);
        QCOMPARE(ctl(again).magText->toPlainText(), letter);
        QCOMPARE(ctl(again).cboFormat->currentIndex(), -1);

        // The report is opened without the screen, straight from its definition, and reaches the
        // stored letter through the claim number given as its parameter.
        const std::unique_ptr<report::Report> r =
            report::Report::open(QStringLiteral(PHIC_REPORTS_DIR "/ReportReasonUnderpayment.rpt"));
        r->findParameter("ADMNUMBER")->setCurrentValue(kClaim);
        const QStringList texts = r->layout().texts(1);
        // Each line of the letter must appear as a separate text. On failure the message lists
        // what was laid out instead.
        for (const QString& line : letter.split('\n')) QVERIFY2(texts.contains(line), qPrintable(texts.join(" / ")));
        // indexOf() returns -1 for a missing text, which would pass as smaller; the loop above has
        // already ruled that out for both lines.
        QVERIFY(texts.indexOf("Dear Sir,") < texts.indexOf("Respectfully yours,"));
        // The name is nowhere in the letter, so the report must have taken it from the claim.
        QVERIFY(texts.contains("SANTOS, ANA REYES"));
    }
};

PHIC_TEST(tst_Reason)

#include "tst_Reason.moc"
