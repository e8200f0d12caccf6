// The clerk's road through the main window on the demo hospital: a claim selected on its page and its
// command pressed on the toolbar, as the clerk does it; the statement of account a posted claim prints
// that way, and the entry screens that open that way on a laptop's 1366×768 screen.
#include "Child.h"
#include "Connection.h"
#include "Document.h"
#include "Globals.h"
#include "GridEntry.h"
#include "LaptopScreen.h"
#include "ListGrid.h"
#include "ReportViewer.h"
#include "Road.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// The headings of a grid drawn cut: a heading needs its text (bold where the header marks the columns
/// of the selected row, as a list does), with the blanks on the side it is aligned to, and the header's
/// margins on both sides.
QStringList cutHeadings(const QTableView* view, const QString& name) {
    const QHeaderView* header = view->horizontalHeader();
    QFont font = header->font();
    if (header->highlightSections()) font.setBold(true);
    const QFontMetrics metrics(font);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QAbstractItemModel* m = view->model();
    QStringList cut;
    for (int c = 0; c < m->columnCount(); ++c) {
        QString text = m->headerData(c, Qt::Horizontal).toString();
        if (text.trimmed().isEmpty() || header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
        const auto align = Qt::Alignment(m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        if (align & Qt::AlignRight)
            while (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
        else if (!(align & Qt::AlignHCenter))
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        const int need = metrics.horizontalAdvance(text) + margins;
        if (header->sectionSize(c) < need)
            cut << QStringLiteral("%1 column %2 \"%3\" %4px of %5px")
                       .arg(name)
                       .arg(c)
                       .arg(text)
                       .arg(header->sectionSize(c))
                       .arg(need);
    }
    return cut;
}

/// The headings of a list cut once the clerk has clicked its first row.
QStringList cutHeadings(ListGrid* list) {
    if (list->Rows() < 2) return {QStringLiteral("%1 has no row").arg(list->objectName())};
    road::clickRow(list, 1);
    QApplication::processEvents();
    return cutHeadings(list, list->objectName());
}

}  // namespace

class tst_ClerksRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        road::setUp(*folder);
    }
    void cleanup() { road::tearDown(); }

    // JUAN DELA CRUZ's posted asthma claim 2609000101: the Posted page offers no statement of account;
    // the clerk finds the claim among the patient's confinements on the Discharge page and presses
    // "Statement of Accounts". Its bill (demo.sql): room and board 5,000.00 (WARD, 5 days), drugs
    // 2,800.00 (SALBUTAMOL NEBULE), X-ray 350.00 and laboratory 600.00; the hospital claim posted for
    // the insurer (SS, 6,300.00) is a credit and no charge: 8,750.00 in all.
    void thePostedClaimsStatementFromTheToolbar() {
        const QString key = QStringLiteral("2609000101");
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        QVERIFY(road::selectClaim(w, 4, key));
        QVERIFY(!child::of<QAction>(w, "tbMedicare_Button", 9)->isEnabled());
        QVERIFY(road::selectClaim(w, 2, key));
        QVERIFY(child::of<QAction>(w, "tbMedicare_Button", 9)->isEnabled());

        QVector<QVector<QStringList>> printed;
        QString caption;
        int workRows = -1;
        ui::screens().script(QStringLiteral("frmView"), [&](QWidget* v) {
            caption = v->windowTitle();
            const report::ReportViewer* viewer = child::of<report::ReportViewer>(v, "CRViewer1");
            if (viewer->isViewing()) printed = viewer->document()->lines();
            workRows = db::shared()
                           .query(QStringLiteral("SELECT COUNT(*) AS n FROM REPORTS.rpt_Charges WHERE IDNum = ? "
                                                 "AND UserID = 'ADMIN'"),
                                  {key})
                           .integer("n");
        });
        road::pressToolbarButton(w, 9);
        QVERIFY2(road::shown().isEmpty(), qPrintable(road::shown()));
        QCOMPARE(caption, QString("Statement of Accounts"));
        QCOMPARE(workRows, 4);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(road::printedRow(printed, "Patient:"),
                 QStringList({"Patient:", "DELA CRUZ, JUAN PEREZ", "Adm. No.:", key}));
        QCOMPARE(road::printedRow(printed, "Hosp. No.:"),
                 QStringList({"Hosp. No.:", "000101", "Admitted:", "09/02/2026"}));
        QCOMPARE(road::printedRow(printed, "Discharged:"), QStringList({"Discharged:", "09/07/2026"}));
        QCOMPARE(road::printedRow(printed, "WARD"), QStringList());  // the lines carry their reference first
        QCOMPARE(road::printedRow(printed, "R0901"), QStringList({"R0901", "WARD", "5.00", "5,000.00"}));
        QCOMPARE(road::printedRow(printed, "Total ROOM AND BOARD"),
                 QStringList({"Total ROOM AND BOARD", "1", "5,000.00"}));
        QCOMPARE(road::printedRow(printed, "Total DRUGS AND MEDICINES"),
                 QStringList({"Total DRUGS AND MEDICINES", "1", "2,800.00"}));
        QCOMPARE(road::printedRow(printed, "Total X-RAY, LABORATORY AND OTHERS"),
                 QStringList({"Total X-RAY, LABORATORY AND OTHERS", "2", "950.00"}));
        QCOMPARE(road::printedRow(printed, "TOTAL CHARGES"), QStringList({"TOTAL CHARGES", "8,750.00"}));
        QCOMPARE(road::printedRow(printed, "TOTAL"), QStringList({"TOTAL", "4", "8,750.00"}));
        QCOMPARE(road::printedRow(printed, "S0001"), QStringList());  // the hospital claim
        // the clerk who printed it, by name, as the transmittal letter names its preparer
        QVERIFY(!road::printedRow(printed, "Prepared by: NINA ROSALES").isEmpty());
        // the work rows are gone once the statement is closed, and the status line is empty
        QCOMPARE(db::shared().query(QStringLiteral("SELECT COUNT(*) AS n FROM REPORTS.rpt_Charges")).integer("n"), 0);
        QCOMPARE(child::of<QLabel>(w, "Panel_", 1)->text(), QString());
    }

    // Each entry screen opened as the clerk opens it (a claim of its period selected, "Data Entry" on
    // the toolbar), one after another and the old format twice, on a laptop's screen: the window with
    // its frame lies inside the screen's work area and its Close button shows whole.
    void theEntryScreensFitALaptopScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!laptop::onALaptopScreen()) {
            const QString failed = laptop::runOnALaptopScreen(QStringLiteral("tst_ClerksRoad"),
                                                              {QStringLiteral("theEntryScreensFitALaptopScreen")});
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            return;
        }
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        struct Opening {
            int page;
            const char* key;
            const char* screen;
        };
        const Opening road[] = {{4, "1003000102", "frmEntry"},    {4, "0806000101", "frmOldEntry"},
                                {4, "0806000101", "frmOldEntry"}, {4, "2609000101", "frmEntryACR"},
                                {4, "2612000105D", "frmDirect"},  {4, "0806000101", "frmOldEntry"}};
        const QRect area = screen->availableGeometry();
        for (const Opening& o : road) {
            const QString where = QStringLiteral("%1 on %2").arg(QLatin1String(o.screen), QLatin1String(o.key));
            QVERIFY2(road::selectClaim(w, o.page, QLatin1String(o.key)), qPrintable(where));
            QRect frame;
            bool closeWhole = false;
            ui::screens().script(QLatin1String(o.screen), [&](QWidget* e) {
                QApplication::processEvents();
                frame = e->frameGeometry();
                const auto* close = child::of<QPushButton>(e, "cmdCancel");
                const QRect onScreen(close->mapToGlobal(QPoint(0, 0)), close->size());
                closeWhole =
                    close->isVisible() && close->visibleRegion() == QRegion(close->rect()) && area.contains(onScreen);
                e->close();
            });
            road::pressToolbarButton(w, 3);  // Data Entry
            QVERIFY2(frame.isValid(), qPrintable(where + QStringLiteral(" did not open")));
            QVERIFY2(area.contains(frame), qPrintable(where + QStringLiteral(": %1,%2 %3x%4")
                                                                  .arg(frame.x())
                                                                  .arg(frame.y())
                                                                  .arg(frame.width())
                                                                  .arg(frame.height())));
            QVERIFY2(closeWhole, qPrintable(where));
        }
    }

    // Each entry screen opened as the clerk opens it on a laptop's screen, every tab shown in turn: its
    // page shows its fields across without a sideways scroll bar (the all-case-rates screen's Member
    // tab, the employer's boxes among them), and the window still lies inside the work area.
    void theEntryScreensTabsShowTheirFieldsAcross() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!laptop::onALaptopScreen()) {
            const QString failed = laptop::runOnALaptopScreen(
                QStringLiteral("tst_ClerksRoad"), {QStringLiteral("theEntryScreensTabsShowTheirFieldsAcross")});
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            return;
        }
        frmMedicare* w = road::openMainWindow();
        QVERIFY(w);
        struct Opening {
            const char* key;
            const char* screen;
        };
        const Opening road[] = {{"2609000101", "frmEntryACR"},
                                {"1003000102", "frmEntry"},
                                {"0806000101", "frmOldEntry"},
                                {"2612000105D", "frmDirect"}};
        const QRect area = screen->availableGeometry();
        for (const Opening& o : road) {
            const QString where = QStringLiteral("%1 on %2").arg(QLatin1String(o.screen), QLatin1String(o.key));
            QVERIFY2(road::selectClaim(w, 4, QLatin1String(o.key)), qPrintable(where));
            QStringList across;
            QRect frame;
            int tabs = 0;
            ui::screens().script(QLatin1String(o.screen), [&](QWidget* e) {
                QApplication::processEvents();
                frame = e->frameGeometry();
                auto* stMed = child::of<QTabWidget>(e, "stMed");
                tabs = stMed->count();
                for (int i = 0; i < stMed->count(); ++i) {
                    stMed->setCurrentIndex(i);
                    QApplication::processEvents();
                    const auto* page = qobject_cast<QScrollArea*>(stMed->widget(i));
                    if (page && page->horizontalScrollBar()->isVisible())
                        across << QStringLiteral("\"%1\" %2px in %3px")
                                      .arg(stMed->tabText(i))
                                      .arg(page->widget()->width())
                                      .arg(page->viewport()->width());
                }
                e->close();
            });
            road::pressToolbarButton(w, 3);  // Data Entry
            QVERIFY2(tabs > 0, qPrintable(where + QStringLiteral(" did not open")));
            QVERIFY2(across.isEmpty(), qPrintable(where + QStringLiteral(": ") + across.join(QLatin1String("; "))));
            QVERIFY2(area.contains(frame), qPrintable(where + QStringLiteral(": %1,%2 %3x%4")
                                                                  .arg(frame.x())
                                                                  .arg(frame.y())
                                                                  .arg(frame.width())
                                                                  .arg(frame.height())));
        }
    }

    // The lists of the transmittal screens, each with the demo's claims and its first row clicked: every
    // heading whole ("Member Number" among them). The claims ready for transmittal of the fifth member
    // type (ROSA VILLANUEVA's) picked in the list for transmittal, which adds it to the Transmittal
    // Report's list; the claims transmitted on 09/15/2026 (JUAN DELA CRUZ's, the first member type) in
    // the transmitted claims' view and in the insurer's received tagging.
    void theTransmittalScreensShowTheirHeadingsWhole() {
        QStringList cut;
        ui::screens().script(QStringLiteral("frmForTransmittal"),
                             [&cut](QWidget* w) { cut << cutHeadings(child::of<ListGrid>(w, "grdForTransmittal")); });
        ui::screens().script(QStringLiteral("frmTransmittalReport"), [&cut](QWidget* w) {
            child::of<QComboBox>(w, "cmbType")->setCurrentIndex(4);
            child::of<QPushButton>(w, "cmdForTransmittal")->click();
            cut << cutHeadings(child::of<ListGrid>(w, "flexMSHEntry"));
        });
        ui::screens().open(QStringLiteral("frmTransmittalReport"));
        const QDate sent(2026, 9, 15);
        ui::screens().script(QStringLiteral("frmViewTransmittal"), [&cut, sent](QWidget* w) {
            child::of<QComboBox>(w, "cmbMedType")->setCurrentIndex(0);
            for (const char* date : {"dtpDate1", "dtpDate5"}) child::of<QDateEdit>(w, date)->setDate(sent);
            child::of<QPushButton>(w, "cmdSearch")->click();
            cut << cutHeadings(child::of<ListGrid>(w, "grdTransmit"));
        });
        ui::screens().open(QStringLiteral("frmViewTransmittal"),
                           {{QStringLiteral("ViewType"), QStringLiteral("View")}});
        ui::screens().script(QStringLiteral("frmViewTransmittal"), [&cut, sent](QWidget* w) {
            child::of<QComboBox>(w, "cmbMedType3")->setCurrentIndex(0);
            child::of<QDateEdit>(w, "dtpDate3")->setDate(sent);
            child::of<QPushButton>(w, "cmdSearch3")->click();
            cut << cutHeadings(child::of<ListGrid>(w, "grdPHICReceived"));
        });
        ui::screens().open(QStringLiteral("frmViewTransmittal"),
                           {{QStringLiteral("ViewType"), QStringLiteral("Tagging")}});
        QVERIFY2(road::shown().isEmpty(), qPrintable(road::shown()));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The computation screen as the clerk opens it on JUAN DELA CRUZ's discharged pneumonia claim
    // (Automatic Computation on the Discharge page): the headings of its grids whole, the right-aligned
    // amounts' "PhilHealth " of the doctors' fees among them.
    void theComputationScreensHeadingsWhole() {
        frmMedicare* w = road::openMainWindow();
        QVERIFY(road::selectClaim(w, 2, QStringLiteral("2612000101")));
        QStringList cut;
        bool opened = false;
        ui::screens().script(QStringLiteral("frmMedComputationACR"), [&](QWidget* c) {
            opened = true;
            QApplication::processEvents();
            for (GridEntry* grid : c->findChildren<GridEntry*>())
                if (grid->isVisible()) cut << cutHeadings(grid->view(), grid->objectName());
        });
        road::pressToolbarButton(w, 4);  // Automatic Computation
        QVERIFY(opened);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

PHIC_TEST(tst_ClerksRoad)
#include "tst_ClerksRoad.moc"
