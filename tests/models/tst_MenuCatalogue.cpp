// The menu catalogue is written twice: in C++ (menus::catalogue(): number, window, item, visibility,
// guards) and as the rows of Medicare.tbMedMenu that schema step 70 writes (number, description,
// rights group, level). The two copies must name the same items and agree where they meet.
#include "Connection.h"
#include "Fixture.h"
#include "MenuCatalogue.h"
#include "TestMain.h"

#include <QMap>
#include <QSet>
#include <QTest>

namespace {
struct MenuRow {
    QString group;
    int level = 0;
};

/// The rows step 70 writes, by number; a MenuID that is not the plain number text goes to `bad`.
QMap<int, MenuRow> menuRows(QStringList* bad = nullptr) {
    const db::Recordset rs = db::shared().query("SELECT MenuID, GroupLetter, Level FROM Medicare.tbMedMenu");
    QMap<int, MenuRow> rows;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString id = db::Recordset::toText(rs.at(r, "MenuID"));
        bool ok = false;
        const int number = id.toInt(&ok);
        // the catalogue finds an item by the exact number text only
        if (!ok || QString::number(number) != id) {
            if (bad) *bad << id;
            continue;
        }
        rows.insert(number, {db::Recordset::toText(rs.at(r, "GroupLetter")).trimmed(), rs.at(r, "Level").toInt()});
    }
    return rows;
}

// The rights group "Special Buttons": rights the program checks by number (HasMenuRight), no menu item.
const QString kSpecialButtons = QStringLiteral("E");
}  // namespace

class tst_MenuCatalogue : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture::resetProgram(); }

    void bothCopiesNameTheSameItems() {
        QStringList bad;
        const QMap<int, MenuRow> rows = menuRows(&bad);
        QVERIFY(!rows.isEmpty());
        QVERIFY2(bad.isEmpty(), qPrintable("MenuIDs that are no plain number: " + bad.join(", ")));
        // every row of a menu item is in the C++ catalogue; the special buttons are not
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const menus::MenuEntry* e = menus::find(QString::number(it.key()));
            if (it->group == kSpecialButtons)
                QVERIFY2(!e, qPrintable(QString("special button %1 is in the C++ catalogue").arg(it.key())));
            else
                QVERIFY2(e, qPrintable(QString("MenuID %1 of tbMedMenu is not in the C++ catalogue").arg(it.key())));
        }
        // every entry of the C++ catalogue has its row, once, in number order
        QSet<int> seen;
        int previous = 0;
        for (const menus::MenuEntry& e : menus::catalogue()) {
            QVERIFY2(rows.contains(e.id),
                     qPrintable(QString("catalogue entry %1 (%2) has no row in tbMedMenu").arg(e.id).arg(e.item)));
            QVERIFY2(!seen.contains(e.id), qPrintable(QString("catalogue entry %1 is listed twice").arg(e.id)));
            QVERIFY2(e.id > previous, qPrintable(QString("catalogue entry %1 is out of number order").arg(e.id)));
            seen.insert(e.id);
            previous = e.id;
        }
        int menuItems = 0;
        for (const MenuRow& row : rows) menuItems += row.group != kSpecialButtons;
        QCOMPARE(int(menus::catalogue().size()), menuItems);
    }

    void bothCopiesAgreeWhereTheyMeet() {
        const QMap<int, MenuRow> rows = menuRows();
        for (const menus::MenuEntry& e : menus::catalogue()) {
            const MenuRow row = rows.value(e.id);
            const QString where = QString("entry %1 (%2/%3, group '%4')").arg(e.id).arg(e.window, e.item, row.group);
            // the File and Options groups are the main window's menus, the Logbooks the report list's
            if (row.group == "A" || row.group == "C")
                QVERIFY2(QLatin1String(e.window) == "frmMedicare", qPrintable(where));
            if (row.group == "D") QVERIFY2(QLatin1String(e.window) == "frmReportList", qPrintable(where));
            QVERIFY2(QStringList({"frmMedicare", "frmReportList"}).contains(QLatin1String(e.window)),
                     qPrintable(where));
            // a menu of the top (level 1) has no rights group; an item under one has
            QVERIFY2((row.level == 1) == row.group.isEmpty(), qPrintable(where));
            QVERIFY2(row.level == 1 || row.level == 2, qPrintable(where));
        }
    }
};

PHIC_TEST(tst_MenuCatalogue)
#include "tst_MenuCatalogue.moc"
