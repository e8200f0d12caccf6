// List grid bound to a result, its shape, colours and clicks, and the list-grid and amount-key helpers.
#include "Connection.h"
#include "Fixture.h"
#include "Formats.h"
#include "GridHelpers.h"
#include "ListGrid.h"
#include "TestMain.h"

#include <QHeaderView>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

int alignment(const ListGrid& g, int row, int col) {
    return g.model()->index(row, col).data(Qt::TextAlignmentRole).toInt();
}

db::Recordset logRows() {
    return db::shared().query("SELECT UserID, Remarks, IDNum FROM Medicare.tbMedLogs ORDER BY UserID");
}

}  // namespace

class tst_ListGrid : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        fixture::insert("Medicare.tbMedLogs", {{"UserID", "U1"}, {"Remarks", "first"}, {"IDNum", "1001"}});
        fixture::insert("Medicare.tbMedLogs",
                        {{"UserID", "U2"}, {"Remarks", QVariant(QMetaType(QMetaType::QString))}, {"IDNum", "1002B"}});
    }

    void bindShowsTheResultInItsColumnOrder() {
        ListGrid g;
        g.bind(logRows());
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.Cols(), 3);
        QCOMPARE(g.TextMatrix(0, 2).toLower(), QString("idnum"));  // the column's name, as the engine spells it
        QCOMPARE(g.TextMatrix(1, 0), QString("U1"));
        QCOMPARE(g.TextMatrix(2, 1), QString());  // Null
        QCOMPARE(g.TextMatrix(2, 2), QString("1002B"));
        QCOMPARE(g.Row(), 1);

        // with a caption column the result starts in column 1
        g.setFixedCols(1);
        g.bind(logRows());
        QCOMPARE(g.Cols(), 4);
        QCOMPARE(g.TextMatrix(0, 0), QString());
        QCOMPARE(g.TextMatrix(1, 1), QString("U1"));
        QCOMPARE(g.TextMatrix(2, 3), QString("1002B"));

        // an empty result leaves the headings alone, with no current row
        g.bind(db::shared().query("SELECT UserID FROM Medicare.tbMedLogs WHERE UserID = ?", {"none"}));
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(g.Row(), 0);
    }

    void formatStringSetsHeadingsAlignmentsAndWidths() {
        ListGrid g;
        g.bind(logRows());
        g.setFormatString("Patient Name          |>Amount|^Code|<Extra");
        QCOMPARE(g.Cols(), 4);  // raised to the number of headings
        QCOMPARE(g.TextMatrix(0, 0), QString("Patient Name          "));
        QCOMPARE(g.TextMatrix(0, 1), QString("Amount"));
        QVERIFY(alignment(g, 0, 1) & Qt::AlignRight);
        QVERIFY(alignment(g, 0, 2) & Qt::AlignHCenter);
        // the padded heading makes the wider column
        QVERIFY(g.ColWidthTwips(0) > 2 * g.ColWidthTwips(1));
        // a cell written later takes its column's alignment; a heading written keeps it
        g.setTextMatrix(3, 1, "5.00");
        QVERIFY(alignment(g, 2, 1) & Qt::AlignRight);
        g.setTextMatrix(0, 1, "Total");
        QVERIFY(g.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        g.setFormatString("A|B");  // never lowers the count
        QCOMPARE(g.Cols(), 4);
        g.setColWidthTwips(2, 4150);
        QCOMPARE(g.ColWidthTwips(2), 4150);
        g.setColWidthTwips(2, 0);
        QCOMPARE(g.ColWidthTwips(2), 0);
        QVERIFY(g.isColumnHidden(2));
    }

    // A bound list's columns take the width of their contents and headings: a pattern sized in average
    // characters never cuts a date with its time or a long claim number, and no column is narrowed.
    void bindWidensColumnsToTheirContents() {
        fixture::insert("Medicare.tbMedLogs",
                        {{"UserID", "U3"}, {"Remarks", "12/01/2026 08:15:00 AM"}, {"IDNum", "261200010199"}});
        ListGrid g;
        g.setFormatString("User ID wider than its rows|Rem|ID");
        const int wide = g.columnWidth(0);
        g.bind(logRows());
        const QFontMetrics cells = g.fontMetrics(), heads = g.horizontalHeader()->fontMetrics();
        QVERIFY(g.columnWidth(0) >= wide);
        QVERIFY(g.columnWidth(1) > cells.horizontalAdvance("12/01/2026 08:15:00 AM"));
        QVERIFY(g.columnWidth(2) > cells.horizontalAdvance("261200010199"));
        QVERIFY(g.columnWidth(2) > heads.horizontalAdvance("IDNum"));
        QCOMPARE(g.ColWidthTwips(1), twips::fromPixels(g.columnWidth(1)));
    }

    // Each column is as wide as the widest of its first rows' texts, wherever it stands: a long text of
    // narrow letters before a shorter one of wide letters, a text beyond Latin-1, a column of one format.
    void bindFitsTheWidestTextOfEachColumn() {
        QVector<QVariantList> rows;
        for (int r = 0; r < 150; ++r)
            rows << QVariantList{QStringLiteral("LILIA, ILI %1").arg(r), QStringLiteral("12/%1/2026").arg(10 + r % 18),
                                 QStringLiteral("ab")};
        rows[40][0] = QStringLiteral("IIIIIIIIIIIIIIIIIIIIIIII");
        rows[90][0] = QStringLiteral("WOMWOMWOMWOMWOMWOMW");
        rows[120][2] = QStringLiteral("\u738b\u738b\u738b\u738b\u738b\u738b");
        const db::Recordset rs({QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Other")}, rows);
        ListGrid g;
        g.bind(rs);
        const QFontMetrics cells = g.fontMetrics();
        for (int c = 0; c < 3; ++c) {
            int widest = 0;
            for (const QVariantList& row : rows) widest = std::max(widest, cells.horizontalAdvance(row[c].toString()));
            QVERIFY2(g.columnWidth(c) > widest, qPrintable(QString::number(c)));
        }
    }

    // The columns a screen sizes after every bind keep their widths through the bind; the others are
    // widened to their contents.
    void screenSizedColumnsAreNotWidened() {
        fixture::insert("Medicare.tbMedLogs",
                        {{"UserID", "U3"}, {"Remarks", "12/01/2026 08:15:00 AM"}, {"IDNum", "261200010199"}});
        ListGrid g;
        g.setScreenSizedColumns(2);
        for (int c = 0; c < 3; ++c) g.setColWidthTwips(c, 150);
        g.bind(logRows());
        QCOMPARE(g.ColWidthTwips(0), 150);
        QCOMPARE(g.ColWidthTwips(1), 150);
        QVERIFY(g.columnWidth(2) > g.fontMetrics().horizontalAdvance("261200010199"));
    }

    void rowsColoursAndClearing() {
        ListGrid g;
        g.setFormatString("<Member # |<Name |<Confinement");
        g.setRows(2);  // the heading and one blank row
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.TextMatrix(1, 0), QString());
        for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 0, QString::number(r));
        QCOMPARE(g.Rows(), 4);

        const QColor tagged = systemColor(12632319);
        QCOMPARE(tagged, QColor(255, 192, 192));
        g.setRowColors(2, Qt::black, tagged);
        QCOMPARE(g.CellBackColor(2, 2), tagged);
        QCOMPARE(g.CellForeColor(2, 0), QColor(Qt::black));
        g.setCellBackColor(3, 1, QColor(247, 216, 157));
        QCOMPARE(g.CellBackColor(3, 1), QColor(247, 216, 157));
        QCOMPARE(g.CellBackColor(1, 1), g.palette().color(QPalette::Base));

        g.setRowHeightTwips(2, 0);  // hidden
        QCOMPARE(g.RowHeightTwips(2), 0);
        g.setRowHeightTwips(2, 225);
        QCOMPARE(g.RowHeightTwips(2), twips::fromPixels(twips::toPixels(225)));

        g.RemoveItem(1);
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(1, 0), QString("2"));
        g.Clear();  // every cell, headings included; the shape stays
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(0, 1), QString());
        QCOMPARE(g.TextMatrix(1, 0), QString());
        g.clearRows();
        QCOMPARE(g.Rows(), 1);
    }

    void bindShowsChosenColumnsOfTheResult() {
        fixture::insert("Medicare.tbMedLogs", {{"UserID", "U3"},
                                               {"Remarks", "third"},
                                               {"IDNum", "1003"},
                                               {"LoginPeriod", QDateTime(QDate(2024, 3, 1), QTime(8, 30))}});
        const db::Recordset rs =
            db::shared().query("SELECT UserID, Remarks, IDNum, LoginPeriod FROM Medicare.tbMedLogs ORDER BY UserID");
        ListGrid g;
        g.bind(rs, {2, 3, 0});
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.Cols(), 3);
        QCOMPARE(g.TextMatrix(0, 1).toLower(), QString("loginperiod"));
        QCOMPARE(g.TextMatrix(1, 0), QString("1001"));
        QCOMPARE(g.TextMatrix(1, 1), QString());  // Null
        QCOMPARE(g.TextMatrix(3, 1), QString("03/01/2024 08:30:00"));
        QCOMPARE(g.TextMatrix(3, 2), QString("U3"));
        QCOMPARE(g.TextMatrix(3, 3), QString());  // no such column
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                QCOMPARE(g.model()->index(r - 1, c).data().toString(), g.TextMatrix(r, c));
        // a cell written keeps the row's other cells and leaves the caller's result as it was
        g.setTextMatrix(1, 2, "X1");
        QCOMPARE(g.TextMatrix(1, 0), QString("1001"));
        QCOMPARE(g.TextMatrix(1, 2), QString("X1"));
        QCOMPARE(g.TextMatrix(2, 0), QString("1002B"));
        QCOMPARE(g.TextMatrix(3, 1), QString("03/01/2024 08:30:00"));
        QCOMPARE(rs.at(0, 0).toString(), QString("U1"));
        // after a caption column
        g.setFixedCols(1);
        g.bind(rs, {1});
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.TextMatrix(1, 0), QString());
        QCOMPARE(g.TextMatrix(1, 1), QString("first"));
        QCOMPARE(g.TextMatrix(3, 1), QString("third"));
    }

    void coloursStayWithTheirRows() {
        ListGrid g;
        g.setFormatString("<A|<B");
        for (int r = 1; r <= 4; ++r) g.setTextMatrix(r, 0, QString::number(r));
        const QColor tagged = systemColor(12632319), filed = systemColor(0x80FFFF),
                     plain = g.palette().color(QPalette::Base);
        g.setRowColors(2, QColor(), tagged);
        g.setRowColors(4, Qt::black, filed);
        QCOMPARE(g.CellBackColor(1, 0), plain);
        QCOMPARE(g.CellBackColor(3, 1), plain);
        // a cell's own colour shows over its row's; a row colour given later replaces it
        g.setCellBackColor(2, 1, Qt::red);
        QCOMPARE(g.CellBackColor(2, 1), QColor(Qt::red));
        QCOMPARE(g.CellBackColor(2, 0), tagged);
        g.setCellBackColor(4, 0, QColor());  // the grid's own colour on that cell alone
        QCOMPARE(g.CellBackColor(4, 0), plain);
        QCOMPARE(g.CellBackColor(4, 1), filed);
        QCOMPARE(g.CellForeColor(4, 0), QColor(Qt::black));
        g.setRowColors(2, QColor(), filed);
        QCOMPARE(g.CellBackColor(2, 1), filed);
        // removing a row moves the colours up with the rows below it
        g.RemoveItem(1);
        QCOMPARE(g.TextMatrix(1, 0), QString("2"));
        QCOMPARE(g.CellBackColor(1, 0), filed);
        QCOMPARE(g.TextMatrix(2, 0), QString("3"));
        QCOMPARE(g.CellBackColor(2, 0), plain);
        QCOMPARE(g.CellForeColor(3, 1), QColor(Qt::black));
        // new rows are plain, and a new list starts plain
        g.setRows(6);
        QCOMPARE(g.CellBackColor(5, 0), plain);
        g.bind(logRows());
        QCOMPARE(g.CellBackColor(1, 0), plain);
        QCOMPARE(g.CellForeColor(2, 1), g.palette().color(QPalette::Text));
    }

    void clicksKeysAndTheCurrentCell() {
        ListGrid g;
        g.bind(logRows());
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy clicked(&g, &ListGrid::rowClicked);
        QSignalSpy entered(&g, &ListGrid::cellEntered);
        QSignalSpy returned(&g, &ListGrid::returnPressed);
        const QRect cell = g.visualRect(g.model()->index(1, 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 2);
        QCOMPARE(entered.last(), QVariantList({2, 2}));
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Col(), 2);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(returned.count(), 1);
        QCOMPARE(returned.at(0).at(0).toInt(), 2);
        g.setCol(0);
        QCOMPARE(entered.last(), QVariantList({2, 0}));
        QCOMPARE(g.CellLeft(),
                 twips::fromPixels(g.viewport()->mapTo(&g, g.visualRect(g.model()->index(1, 0)).topLeft()).x()));
        QCOMPARE(g.CellWidth(), twips::fromPixels(g.visualRect(g.model()->index(1, 0)).width()));
        g.setTopRow(2);
        QCOMPARE(g.TopRow() >= 1, true);
    }

    void setGridCellForeColorPutsTheWindowTextColourOnTheCurrentCell() {
        ListGrid g;
        g.setFormatString("<A|<B");
        SetGridCellForeColor(g, true, 0x80000018);  // no data row: nothing to colour, nothing breaks
        QCOMPARE(g.Rows(), 1);
        g.bind(logRows());
        g.setCol(1);
        g.setCellForeColor(1, 1, Qt::red);
        SetGridCellForeColor(g, false, 0x80000018);
        QCOMPARE(g.CellForeColor(1, 1), g.palette().color(QPalette::WindowText));
        QCOMPARE(g.CellForeColor(2, 1), g.palette().color(QPalette::Text));  // other cells untouched
    }

    // Every kind of cell looks as the style draws it: text of each alignment, a text too long for its
    // column, row and cell colours, the current row with and without focus, a caption column, a
    // picture and check marks. The reference grid's style forwards everything to the same style.
    void cellsLookAsTheStyleDrawsThem() {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QProxyStyle reference(QStyleFactory::create("Fusion"));
        auto draw = [](QStyle* style, bool focused) {
            ListGrid g;
            g.setStyle(style);
            g.setFixedCols(1);
            g.setFormatString("Row|<Name|>Amount|^Code|<Long");
            g.setColWidthTwips(4, 900);
            const QStringList names{"DELA CRUZ, JUAN", "SANTOS, MARIA", "", "REYES, ANA"};
            for (int r = 1; r <= 4; ++r) {
                g.setTextMatrix(r, 0, QString::number(r));
                g.setTextMatrix(r, 1, names[r - 1]);
                g.setTextMatrix(r, 2, QString::number(r * 1234.5, 'f', 2));
                g.setTextMatrix(r, 3, QString("C%1").arg(r));
                g.setTextMatrix(
                    r, 4, r == 3 ? QString("ONEWORDTOOLONGFORTHECOLUMN") : QString("A TEXT TOO LONG FOR ITS COLUMN"));
            }
            g.setRowColors(2, QColor(), systemColor(12632319));
            g.setRowColors(4, Qt::black, systemColor(16373706));
            g.setCellForeColor(3, 1, Qt::red);
            g.setCellBackColor(3, 2, Qt::yellow);
            g.setCellPicture(1, 3, g.style()->standardIcon(QStyle::SP_DialogYesButton));
            g.setCellChecked(2, 1, true);
            g.setCellChecked(3, 1, false);
            g.setRow(2);
            g.setCol(2);
            g.resize(420, 140);
            if (focused) {
                g.show();
                g.activateWindow();
                g.setFocus();
                if (!QTest::qWaitForWindowActive(&g)) return QImage();
            }
            return g.grab().toImage();
        };
        for (bool focused : {false, true}) {
            const QImage fast = draw(fusion.get(), focused), drawn = draw(&reference, focused);
            QVERIFY(!fast.isNull());
            QVERIFY2(fast == drawn, focused ? "focused" : "not focused");
        }
    }

    void filterNumericKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("kept");
        for (int k : {8, 46, 48, 53, 57}) QTest::addRow("keeps %d", k) << k << k;
        for (int k : {45, 44, 65, 97, 13, 9, 32, 47, 58}) QTest::addRow("drops %d", k) << k << 0;
    }
    void filterNumericKey() {
        QFETCH(int, key);
        QFETCH(int, kept);
        FilterNumericKey(key);
        QCOMPARE(key, kept);
    }
};

PHIC_TEST(tst_ListGrid)

#include "tst_ListGrid.moc"
