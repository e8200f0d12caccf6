// A walk through every screen of the program on the demo hospital, as a clerk sees them: no caption
// shows the "&" that marks its access key, and no column of a list is narrower than its heading or than
// what it holds. The main window's lists are walked loaded, each page with the demo's rows.
#include "Components.h"
#include "Connection.h"
#include "EveryScreen.h"
#include "Fixture.h"
#include "Globals.h"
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
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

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

}  // namespace

class tst_ScreenWalk : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        database::loadDemoData(db::shared());
        QVERIFY(CurrentUser().createFirstAdministrator(QStringLiteral("ADMIN"), QStringLiteral("ROSALES"),
                                                       QStringLiteral("NINA"), QStringLiteral("s3cret")));
        fixture::login(QStringLiteral("ADMIN"), QStringLiteral("s3cret"));
        settings::LoadAll();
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
        const QStringList cut = cutColumns(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        w->hide();
    }

    // The main window's five lists, each loaded with the demo's claims: dates, claim numbers and names whole.
    void theMainWindowsListsShowTheirRowsWhole() {
        auto* w = qobject_cast<frmMedicare*>(ui::screens().screen(QStringLiteral("frmMedicare")));
        QVERIFY(w);
        w->show();
        for (int tab = 0; tab < 5; ++tab) {
            w->ssTabMed->setCurrentIndex(tab);
            w->LoadLists(tab);
            QApplication::processEvents();
        }
        QVERIFY2(w->flexMSHList[4]->Rows() > 2, "the Posted list holds the demo's claims");
        const QStringList cut = cutColumns(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

PHIC_TEST(tst_ScreenWalk)
#include "tst_ScreenWalk.moc"
