// A walk through every screen of the program on the demo hospital, as a clerk sees them: no caption
// shows the "&" that marks its access key, no column of a list is narrower than its heading or than
// what it holds, and no column of any grid (lists, entry grids, tables) is narrower than its heading
// once the screen is shown and laid out. The main window's lists are walked loaded, each page with the
// demo's rows.
#include "Child.h"
#include "Components.h"
#include "Connection.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
#include "GridEntry.h"
#include "ListGrid.h"
#include "ScreenHost.h"
#include "Settings.h"
#include "Setup.h"
#include "TestMain.h"
#include "frmMedicare.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

#include <algorithm>

namespace {

/// A caption shows its "&" when it has no buddy: a label marks an access key only for its buddy.
/// "R & B" (a blank after the "&") is a plain ampersand and shows as meant.
QStringList captionsShowingTheirMark(QWidget* screen) {
    static const QRegularExpression mark(QStringLiteral("&[^&\\s]"));
    QStringList out;
    for (QLabel* l : screen->findChildren<QLabel*>()) {
        if (l->buddy() || l->textFormat() == Qt::RichText) continue;
        if (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())) continue;
        if (mark.match(l->text()).hasMatch()) out << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
    }
    return out;
}

/// The text a view shows in a cell or a heading.
QString shownText(const QAbstractItemModel* m, int row, int col) {
    return row < 0 ? m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString().trimmed()
                   : m->index(row, col).data(Qt::DisplayRole).toString();
}

/// The columns of the screen's lists that cut their heading or a cell of their first rows.
QStringList cutColumns(QWidget* screen) {
    QStringList out;
    for (ListGrid* view : screen->findChildren<ListGrid*>()) {
        const QAbstractItemModel* m = view->model();
        if (!m || m->rowCount() == 0 || view->horizontalHeader()->isHidden()) continue;
        bool holdsData = false;
        for (int r = 0; r < m->rowCount() && !holdsData; ++r)
            for (int c = 0; c < m->columnCount() && !holdsData; ++c)
                holdsData = !shownText(m, r, c).trimmed().isEmpty();
        if (!holdsData) continue;
        const QFontMetrics heading = view->horizontalHeader()->fontMetrics(), cells = view->fontMetrics();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (view->isColumnHidden(c) || view->columnWidth(c) == 0) continue;
            for (int r = -1; r < std::min(m->rowCount(), 50); ++r) {
                const QString text = shownText(m, r, c);
                const int need = (r < 0 ? heading : cells).horizontalAdvance(text);
                if (view->columnWidth(c) < need) {
                    out << QStringLiteral("%1 column %2 (%3px) cuts \"%4\" (%5px)")
                               .arg(view->objectName())
                               .arg(c)
                               .arg(view->columnWidth(c))
                               .arg(text)
                               .arg(need);
                    break;
                }
            }
        }
    }
    return out;
}

/// The width a heading takes whole, as its header draws it: the text in the header's font, the margins
/// on both sides and, on the sorted column, the sort mark.
int headingWidth(const QHeaderView* header, int col, const QString& text) {
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.orientation = Qt::Horizontal;
    opt.section = col;
    opt.text = text;
    opt.fontMetrics = header->fontMetrics();
    opt.sortIndicator = header->isSortIndicatorShown() && header->sortIndicatorSection() == col
                            ? (header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp)
                            : QStyleOptionHeader::None;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
}

/// The columns of every grid of the screen (on every page of its tabs) narrower than their headings.
QStringList cutHeadings(QWidget* screen) {
    QStringList out;
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        auto* table = qobject_cast<QTableView*>(view);
        auto* tree = qobject_cast<QTreeView*>(view);
        if (!table && !tree) continue;
        const QAbstractItemModel* m = view->model();
        const QHeaderView* header = table ? table->horizontalHeader() : tree->header();
        if (!m || header->isHidden()) continue;
        // an entry grid is named for the control that holds it
        const QString name = view->objectName().isEmpty() && view->parentWidget() ? view->parentWidget()->objectName()
                                                                                  : view->objectName();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
            const QString text = shownText(m, -1, c);
            if (text.isEmpty()) continue;
            const int need = headingWidth(header, c, text);
            if (header->sectionSize(c) < need)
                out << QStringLiteral("%1 column %2 (%3px) cuts its heading \"%4\" (%5px)")
                           .arg(name)
                           .arg(c)
                           .arg(header->sectionSize(c))
                           .arg(text)
                           .arg(need);
        }
    }
    return out;
}

/// The editable grids of the screen, each shown on its tab (every page of every tab control shown in
/// turn), that open scrolled sideways past their first column, or that show an amount of four or more
/// whole digits without its thousands separators (a grid shows its amounts in one form, "3,591.00").
QStringList gridsNotAtTheirFirstColumnOrMixingAmounts(QWidget* screen) {
    static const QRegularExpression plainAmount(QStringLiteral("^\\s*-?\\d{4,}\\.\\d\\d\\s*$"));
    QStringList out;
    auto look = [&] {
        QApplication::processEvents();
        for (GridEntry* grid : screen->findChildren<GridEntry*>()) {
            if (!grid->isVisible()) continue;
            const QString name = grid->objectName();
            if (grid->view()->horizontalScrollBar()->value() != 0)
                out << QStringLiteral("%1 opens scrolled sideways").arg(name);
            const QAbstractItemModel* m = grid->view()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = grid->FixedColumnCount(); c < m->columnCount(); ++c) {
                    const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
                    if (plainAmount.match(text).hasMatch())
                        out << QStringLiteral("%1 row %2 column %3 shows \"%4\"").arg(name).arg(r + 1).arg(c).arg(text);
                }
        }
    };
    look();
    for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            look();
        }
        tabs->setCurrentIndex(was);
    }
    out.removeDuplicates();
    return out;
}

}  // namespace

class tst_ScreenWalk : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        QVERIFY(screenstest::logInToTheDemo());
        screenstest::registerEveryScreen();
    }
    void cleanup() { ui::screens().reset(); }

    void everyScreen_data() {
        QTest::addColumn<QString>("name");
        fixture::resetProgram();
        screenstest::registerEveryScreen();
        const QStringList names = ui::screens().registeredNames();
        QVERIFY(names.size() > 40);
        for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
        ui::screens().reset();
    }
    void everyScreen() {
        QFETCH(QString, name);
        QWidget* w = ui::screens().screen(name);
        QVERIFY(w);
        w->show();
        QApplication::processEvents();
        const QStringList marks = captionsShowingTheirMark(w);
        QVERIFY2(marks.isEmpty(), qPrintable(marks.join(QLatin1String("; "))));
        const QStringList cut = cutColumns(w) + cutHeadings(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        w->hide();
    }

    // The screens that lay out their grids when they open on a claim, each opened on a demo claim of its
    // period as the program opens it: every heading whole once the screen shows.
    void theWorkScreensOpenedOnAClaimShowTheirHeadings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        const struct {
            const char* name;
            const char* key;
        } rows[] = {{"frmOldEntry", "0806000101"},
                    {"frmEntry", "1003000102"},
                    {"frmEntryACR", "2612000101"},
                    {"frmDirect", "2612000105D"},
                    {"frmMedComputation", "0806000101"},
                    {"frmMedComputationOP", "080700201B"},
                    {"frmMedComputationNew", "1003000102"},
                    {"frmMedComputationOPNew", "100600201B"},
                    {"frmMedComputationACR", "2612000101"},
                    {"frmMedComputationOPACR", "261200201B"},
                    {"ClaimForm5", "2612000101"}};
        for (const auto& r : rows) QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.key);
    }
    void theWorkScreensOpenedOnAClaimShowTheirHeadings() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QWidget* w = ui::screens().open(name, {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QApplication::processEvents();
        const QStringList cut = cutHeadings(w) + gridsNotAtTheirFirstColumnOrMixingAmounts(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        w->hide();
    }

    // The entry screens lay out their tabs before their grids take their widths from the grid's: the code
    // column of the doctors a tenth of the grid as laid out, the name and the services sharing the rest.
    void theEntryScreensSizeTheirGridsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("frmOldEntry") << "frmOldEntry"
                                     << "0806000101";
        QTest::newRow("frmDirect") << "frmDirect"
                                   << "2612000105D";
    }
    void theEntryScreensSizeTheirGridsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QWidget* w = ui::screens().open(name, {{QStringLiteral("IdNum"), key}}, ui::Modality::Modeless);
        QVERIFY(w && w->isVisible());
        QApplication::processEvents();
        auto* doctors = w->findChild<GridEntry*>(QStringLiteral("geDoctors"));
        QVERIFY(doctors);
        // the grid as it shows on its tab
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("stMed"));
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(doctors)) tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QVERIFY2(doctors->width() > 400, qPrintable(QString::number(doctors->width())));
        // taken from the laid-out page, not from a grid never placed (100 pixels): the page may still
        // widen a little when it shows
        QVERIFY2(doctors->ColumnWidth(1) >= doctors->Width() / 20,
                 qPrintable(QStringLiteral("%1 of %2").arg(doctors->ColumnWidth(1)).arg(doctors->Width())));
        w->hide();
    }

    // The main window's five lists, each loaded with the demo's claims: dates, claim numbers and names whole.
    void theMainWindowsListsShowTheirRowsWhole() {
        auto* w = qobject_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare")));
        QVERIFY(w);
        w->show();
        for (int tab = 0; tab < 5; ++tab) {
            child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
            w->LoadLists(tab);
            QApplication::processEvents();
        }
        QVERIFY2(child::of<ListGrid>(w, "flexMSHList_", 4)->Rows() > 2, "the Posted list holds the demo's claims");
        const QStringList cut = cutColumns(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

PHIC_TEST(tst_ScreenWalk)
#include "tst_ScreenWalk.moc"
