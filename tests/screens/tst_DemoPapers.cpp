// What the demo hospital's claims print and show, read back as the clerk reads them: Claim Form 2 from
// the main window on the insurer's pre-printed paper and on plain paper, the same form from the claim's
// entry screen, the date of claim on the payment list after a print, and the folder the print-to-file
// dialog opens in. Every screen is opened through the screen host and driven by its controls' names.
#include "AppSettings.h"
#include "Child.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "Connection.h"
#include "Document.h"
#include "Fonts.h"
#include "Formats.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PrintService.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"
#include "mdlMembers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using road::shown;

template <class T>
T* control(QWidget* screen, const QString& name) {
    T* w = screen->findChild<T*>(name);
    if (!w) qFatal("the screen %s has no control %s", qPrintable(screen->objectName()), qPrintable(name));
    return w;
}

/// One printed Claim Form 2 page: its file, the values its fields were given by position, and the texts
/// its first page draws, row by row.
struct Printed {
    QString file;
    QMap<int, QString> fields;
    QVector<QStringList> rows;
    QStringList texts() const {
        QStringList out;
        for (const QStringList& row : rows) out << row;
        return out;
    }
};

/// Scripts the Claim Form 2 viewer to keep its first page and print it to a PDF file in `folder`.
void keepForm2(Printed* into, const QTemporaryDir& folder, const QString& name) {
    scripted::recorder().fileNames.enqueue(folder.filePath(name + QStringLiteral(".pdf")));
    ui::screens().script(QStringLiteral("frmViewForm2"), [into](QWidget* w) {
        if (!into->rows.isEmpty()) return;
        report::Report* r = printing::CrReport().get();
        into->file = QFileInfo(r->path()).fileName();
        for (report::ParameterField* p : r->parameterFields())
            if (!p->currentValues().isEmpty()) into->fields.insert(p->position(), p->value().toString());
        into->rows = control<report::ReportViewer>(w, QStringLiteral("CRViewer1"))->document()->lines().value(0);
        control<QAction>(w, QStringLiteral("actPrint"))->trigger();
    });
}

/// Claim Form 2 of a posted claim, printed from the main window's Posted page: a menu item or toolbar button.
Printed printFromMainWindow(const QTemporaryDir& folder, const QString& key,
                            const std::function<void(frmMedicare*)>& press) {
    Printed printed;
    keepForm2(&printed, folder, key + QStringLiteral("-main"));
    frmMedicare* main = road::openMainWindow();
    if (!road::selectClaim(main, 4, key)) qFatal("the Posted page does not list %s", qPrintable(key));
    press(main);
    main->close();
    return printed;
}

/// Claim Form 2 of a claim as the Posted list prints it (the standard layout), whichever page lists it.
Printed printStandardForm(const QTemporaryDir& folder, const QString& key) {
    Printed printed;
    keepForm2(&printed, folder, key + QStringLiteral("-standard"));
    core::claimForm2Printing().PrintClaimForm2(key, 3, false);
    return printed;
}

/// Claim Form 2 of a claim printed from its entry screen on plain paper ("Printed").
Printed printFromEntryScreen(const QTemporaryDir& folder, const QString& key) {
    Printed printed;
    keepForm2(&printed, folder, key + QStringLiteral("-entry"));
    const QString screen = claimkey::isDirectFiling(key)
                               ? QStringLiteral("frmDirect")
                               : claimperiod::entryScreen(claimperiod::periodOf(mdlMembers::GetAdmissionDate(key)));
    ui::screens().script(screen, [](QWidget* w) {
        control<QPushButton>(w, QStringLiteral("cmdPrintClaim"))->click();
        if (auto* plain = w->findChild<QRadioButton*>(QStringLiteral("OptPrint1"))) plain->click();
        if (auto* print = w->findChild<QPushButton*>(QStringLiteral("cmdPrint")); print && print->isVisible())
            print->click();
    });
    ui::screens().open(screen, {{QStringLiteral("IdNum"), key}});
    return printed;
}

/// The width of a laid-out text in points, measured as a printer of 1200 dots an inch paints it.
double printedWidth(const report::Item& it) {
    static QImage device = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(int(std::lround(1200 / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(1200 / 0.0254)));
        return i;
    }();
    return QFontMetricsF(report::drawnFont(it.font, it.font.size), &device).horizontalAdvance(it.text) * 72 / 1200;
}

}  // namespace

class tst_DemoPapers : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
        appSettings().remove(QStringLiteral("dialogs/saveFolder"));
    }
    void cleanup() {
        road::tearDown();
        appSettings().remove(QStringLiteral("dialogs/saveFolder"));
    }

    // The pre-printed Claim Form 2 (new) of the main window's toolbar, for a claim of each period: the
    // paper carries the form itself, so only the claim's values print on it. Positions 110 to 153 carry an
    // all-case-rates claim's confinement details (disposition, ticks, dates), which the revised form's
    // paper has no place for: none of them prints there.
    void thePreprintedFormPrintsOnlyWhatThePaperAsks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("confinementDetails");
        QTest::newRow("first schedule") << "0806000101"
                                        << "NewClaimWithICD_PrePrinted.rpt" << false;
        QTest::newRow("dated rates, new forms") << "1003000102"
                                                << "NewClaimForm2_Preprinted.rpt" << false;
        QTest::newRow("all case rates") << "2609000101"
                                        << "NewClaimForm2_Preprinted.rpt" << true;
        QTest::newRow("all case rates, kidney disease") << "2610000104"
                                                        << "NewClaimForm2_Preprinted.rpt" << true;
    }
    void thePreprintedFormPrintsOnlyWhatThePaperAsks() {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(bool, confinementDetails);
        const Printed printed = printFromMainWindow(*folder, key, [](frmMedicare* w) {
            road::pressToolbarButton(w, 11);  // Claim Form 2, pre-printed (new)
        });
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(printed.file, file);
        const QStringList texts = printed.texts();
        QVERIFY(texts.contains(printed.fields.value(18)));  // the patient's last name
        // the values only positions 110 to 153 were given
        QSet<QString> elsewhere, only;
        for (auto it = printed.fields.cbegin(); it != printed.fields.cend(); ++it)
            if (it.key() < 110 || it.key() > 153) elsewhere << it.value().trimmed();
        for (int n = 110; n <= 153; ++n)
            if (const QString v = printed.fields.value(n).trimmed(); !v.isEmpty() && !elsewhere.contains(v)) only << v;
        QCOMPARE(!only.isEmpty(), confinementDetails);
        for (const QString& t : texts) {
            QVERIFY2(!only.contains(t.trimmed()), qPrintable(t));
            QVERIFY2(t != QLatin1String("False") && t != QLatin1String("True"), qPrintable(t));
        }
    }

    // The same claim's Claim Form 2 on plain paper prints the same from the main window's "Standard Format
    // (New)" as from its entry screen (whose print saves the claim first): its admitting diagnosis (the
    // admission's, from the hospital's records) among the rest, and a box only for a value the form names.
    void theMainWindowAndTheEntryScreenPrintTheSameForm_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("admittingDiagnosis");
        QTest::newRow("first schedule") << "0806000101"
                                        << "FEVER FOR 7 DAYS";
        QTest::newRow("dated rates, new forms") << "1003000102"
                                                << "FEVER, RULE OUT DENGUE";
        QTest::newRow("all case rates") << "2609000101"
                                        << "BRONCHIAL ASTHMA IN ACUTE EXACERBATION";
    }
    void theMainWindowAndTheEntryScreenPrintTheSameForm() {
        QFETCH(QString, key);
        QFETCH(QString, admittingDiagnosis);
        const Printed fromMain = printFromMainWindow(*folder, key, [](frmMedicare* w) {
            child::of<QAction>(w, "mnuSFNew")->trigger();  // Standard Format (New)
        });
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        QVERIFY(fromMain.texts().contains(admittingDiagnosis));
        for (const QString& t : fromMain.texts()) QVERIFY2(!t.endsWith(QLatin1String(" Entry")), qPrintable(t));
        const Printed fromEntry = printFromEntryScreen(*folder, key);
        QVERIFY(!fromEntry.rows.isEmpty());
        QCOMPARE(fromEntry.file, fromMain.file);
        QCOMPARE(fromEntry.rows, fromMain.rows);
    }

    // A claim's date of claim is the day it was first stored, whatever prints it later: after Claim Form 2
    // is printed from its entry screen (which saves the claim), the payment list still heads it with
    // its own date.
    void theDateOfClaimStaysTheClaimsOwn_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("claimDate");
        QTest::newRow("dated rates, new forms") << "1003000102"
                                                << "03/20/2010";
        QTest::newRow("all case rates") << "2609000101"
                                        << "09/08/2026";
    }
    void theDateOfClaimStaysTheClaimsOwn() {
        QFETCH(QString, key);
        QFETCH(QString, claimDate);
        QVERIFY(!printFromEntryScreen(*folder, key).rows.isEmpty());
        QString shownDate;
        ui::screens().script(QStringLiteral("frmPaymentList"), [&shownDate](QWidget* w) {
            shownDate = control<QLabel>(w, QStringLiteral("lblPatInfo_5"))->text();
        });
        ui::screens().open(QStringLiteral("frmPaymentList"), {{QStringLiteral("IdNum"), key}});
        QCOMPARE(shownDate, QStringLiteral(" ") + claimDate);
    }

    // Each demo claim's member is its patient (the relationship Claim Form 1 stored is "Self", the empty
    // code, or none is stored), so Claim Form 2 names the patient as the member; and the direct filer's
    // form carries what she claims of her charges.
    void theDemosMembersAreItsPatients_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"0806000101", "080700201B", "1003000102", "100600201B", "2609000101", "2610000104",
                                "261200201B", "2612000105D"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void theDemosMembersAreItsPatients() {
        QFETCH(QString, key);
        QCOMPARE(db::shared()
                     .query(QStringLiteral("SELECT COUNT(*) AS n FROM Medicare.tbMedRelationship WHERE IDNum = ? AND "
                                           "TRIM(COALESCE(Relationship, '')) <> ''"),
                            {key})
                     .integer(QStringLiteral("n")),
                 0);
        const Printed printed = printStandardForm(*folder, key);
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        const QMap<int, QString>& f = printed.fields;
        QCOMPARE(QStringList({f.value(9), f.value(10), f.value(11)}),
                 QStringList({f.value(18), f.value(19), f.value(20)}));
        if (key == QLatin1String("2612000105D")) {
            // 3,000.00 + 1,800.00 + 650.00; A09's hospital share of 4,200.00 at .55/.33/.12; the rest hers
            QCOMPARE(QStringList({f.value(45), f.value(46), f.value(47)}),
                     QStringList({"5,450.00", "4,200.00", "1,250.00"}));
        }
    }

    // The Claims Without Payments report of the reports window, on the demo's transmitted claims: each
    // text (its headings among them) fits the place the report gives it, so none runs into the next.
    void theClaimsWithoutPaymentsReportKeepsItsTextsApart() {
        scripted::recorder().answers.enqueue(false);  // the export offer: No
        QVector<report::Page> pages;
        ui::screens().script(QStringLiteral("frmView2"), [&pages](QWidget* w) {
            pages = control<report::ReportViewer>(w, QStringLiteral("CRViewer1"))->document()->pages;
        });
        ui::screens().open(QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 28}});
        QVERIFY(!pages.isEmpty());
        QStringList texts;
        for (const report::Item& it : pages.first().items) {
            if (it.kind != report::Item::Kind::Text || it.text.isEmpty()) continue;
            texts << it.text;
            QVERIFY2(printedWidth(it) <= it.rect.width() + 0.5, qPrintable(QStringLiteral("\"%1\" is %2pt wide in %3pt")
                                                                               .arg(it.text)
                                                                               .arg(printedWidth(it))
                                                                               .arg(it.rect.width())));
        }
        QVERIFY(texts.contains(QStringLiteral("Hospital Claim")));
        QVERIFY(texts.contains(QStringLiteral("Professional Fees")));
    }

    // The print-to-file dialog of a workstation without a printer opens in the user's documents folder
    // (not the program's), then in the folder the user chose last; an export's dialog alike.
    void printToFileOpensInTheUsersFolder() {
        // the documents folder (the home folder on a machine without one)
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString start = QDir(documents).exists() ? documents : QDir::homePath();
        QCOMPARE(QDir(ui::saveFolder()), QDir(start));
        printFromMainWindow(*folder, QStringLiteral("2609000101"),
                            [](frmMedicare* w) { child::of<QAction>(w, "mnuSFNew")->trigger(); });
        QStringList offered = scripted::recorder().savesOffered;
        QCOMPARE(offered.size(), 1);
        QCOMPARE(QFileInfo(offered[0]).fileName(), QString("CLAIM FORM 2 (ALL CASE RATES).pdf"));
        QVERIFY2(QFileInfo(offered[0]).isAbsolute(), qPrintable(offered[0]));
        QCOMPARE(QDir(QFileInfo(offered[0]).absolutePath()), QDir(start));
        // the file went where the clerk chose (the test's folder), which the next dialog opens in
        scripted::recorder().savesOffered.clear();
        printFromMainWindow(*folder, QStringLiteral("2610000104"),
                            [](frmMedicare* w) { child::of<QAction>(w, "mnuSFNew")->trigger(); });
        offered = scripted::recorder().savesOffered;
        QCOMPARE(offered.size(), 1);
        QCOMPARE(QDir(QFileInfo(offered[0]).absolutePath()), QDir(folder->path()));
    }
};

PHIC_TEST(tst_DemoPapers)
#include "tst_DemoPapers.moc"
