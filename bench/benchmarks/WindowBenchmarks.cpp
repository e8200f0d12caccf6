// The benchmarks of WindowBenchmarks.h, each program path beside its floor.
#include "WindowBenchmarks.h"

#include "Connection.h"
#include "DbError.h"
#include "Hospital.h"
#include "ListGrid.h"
#include "PersonName.h"
#include "PlainScreen.h"
#include "RelativeValueScale.h"
#include "Session.h"
#include "frmBuildFiles.h"
#include "frmMedicare.h"
#include "frmReportList.h"
#include "frmUserSetting.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeView>
#include <functional>

namespace bench {

// ---- the rights editor

Timed programRights() {
    frmMedicare* w = session().window();
    ui::screens().release(QStringLiteral("frmUserSetting"));  // its first opening: built and loaded
    qint64 rows = 0;
    // the clerk picks the first employee of the list and sees the six groups of rights
    const ScopedScript script(QStringLiteral("frmUserSetting"), [&rows](QWidget* widget) {
        auto* s = static_cast<frmUserSetting*>(widget);
        // the window as it opened and painted, before the pick: taken on the untimed first run and kept, for the floor
        stageShape(QStringLiteral("frmUserSetting"), QStringLiteral("opened"));
        control<ListGrid>(s, QStringLiteral("grdUsers"))->setRow(1);
        s->chooseEmployee();
        QCoreApplication::processEvents();
        for (ListGrid* g : s->grids()) rows += g->Rows() - 1;
    });
    QAction* item = w->menuItem(QStringLiteral("mnuUserSetting"));
    item->setEnabled(true);  // the command as the clerk's rights let it run
    Stopwatch clock;
    item->trigger();
    return {clock.seconds(), rows};
}

Timed floorRights() {
    session().handle();
    if (!hasStageShape(QStringLiteral("frmUserSetting"), QStringLiteral("opened"))) programRights();
    const ScreenShape& opened = stageShape(QStringLiteral("frmUserSetting"), QStringLiteral("opened"));
    const ScreenShape& shape = screenShape(QStringLiteral("frmUserSetting"));
    // the program builds its window anew at each opening
    releasePlainScreen(opened.name);
    releasePlainScreen(QStringLiteral("frmUserSetting"));
    Stopwatch clock;
    const PlainRows employees = session().plain(
        QStringLiteral("SELECT P.EmployeeID, UPPER(%1), M.DepartmentID FROM Password.tbPasswordMaster P "
                       "JOIN Password.tbPasswordMain M ON P.EmployeeID = M.EmployeeID "
                       "WHERE M.DepartmentID IN ('00', '8') ORDER BY UPPER(M.LastName)")
            .arg(personname::displaySql(QStringLiteral("P.LastName"), QStringLiteral("P.FirstName"),
                                        QStringLiteral("P.Initial"))));
    // the window as it opens with the employees, painted before the clerk picks one; then the employee's
    // rights, painted: the program's paints at each
    showPlainScreen(opened);
    qint64 rows = 0;
    if (!employees.isEmpty())
        rows = session()
                   .plain(QStringLiteral(
                              "SELECT m.MenuID, m.Description, COALESCE(u.Status, 0) FROM Medicare.tbMedMenu m "
                              "LEFT JOIN Medicare.tbMedUserSetting u ON u.MenuID = m.MenuID AND u.EmployeeID = ? "
                              "WHERE (COALESCE(m.GroupLetter, '') = '' AND m.Level = 1) "
                              "OR (m.GroupLetter IN ('A', 'B', 'C', 'D', 'E') AND m.Level = 2) "
                              "ORDER BY m.GroupLetter, m.SortOrder, m.MenuID"),
                          {employees.first().first()})
                   .size();
    showPlainScreen(shape);
    return {clock.seconds(), rows};
}

// ---- the reports-and-logbooks window: opened again (its rights read and applied to its ~200 items),
// beside its two reads

Timed programReportList() {
    session().window();
    ui::screens().screen(QStringLiteral("frmReportList"));  // built before the clock, as a first opening builds it
    // what the last opening left for the event loop (its layout and painting) is done before this one,
    // as the program's event loop does between two openings
    QCoreApplication::processEvents();
    const ScopedScript painted(QStringLiteral("frmReportList"));
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmReportList"));
    const double seconds = clock.seconds();
    auto* w = static_cast<frmReportList*>(ui::screens().screen(QStringLiteral("frmReportList")));
    qint64 rows = 0;
    for (QAction* a : w->findChildren<QAction*>())
        if (w->isReachable(a->objectName())) ++rows;
    if (rows == 0) throw db::DbError(QStringLiteral("the reports window showed no item"));
    return {seconds, rows};
}

Timed floorReportList() {
    session().handle();
    const ScreenShape& shape = screenShape(QStringLiteral("frmReportList"));
    Stopwatch clock;
    qint64 rows = session().plain(QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedMenu")).size();
    rows += session()
                .plain(QStringLiteral("SELECT MenuID, Status FROM Medicare.tbMedUserSetting WHERE EmployeeID = ?"),
                       {QLatin1String(kBenchUser)})
                .size();
    showPlainScreen(shape);
    return {clock.seconds(), rows};
}

// ---- the relative value scale window: the whole scale read and made a tree, beside its two reads

Timed programRelativeValueScale() {
    session().window();
    const QAbstractItemModel* model = nullptr;
    const ScopedScript script(QStringLiteral("frmRVS"), [&model](QWidget* widget) {
        model = widget->findChild<QTreeView*>(QStringLiteral("tvRVS"))->model();
    });
    Stopwatch clock;
    ui::screens().open(QStringLiteral("frmRVS"));
    const double seconds = clock.seconds();
    // the nodes the tree holds, every branch walked (after the stopwatch: the clerk opens a few)
    qint64 rows = 0;
    const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            ++rows;
            walk(model->index(row, 0, parent));
        }
    };
    if (model) walk({});
    if (rows < 2) throw db::DbError(QStringLiteral("the scale window showed no scale"));
    return {seconds, rows};
}

// The scale's two reads, then the tree the window shows made of their rows: each node keyed (a code under
// a class by its code and class, as a code sits under several), its parent found, the children of each
// node counted and placed in order.
Timed floorRelativeValueScale() {
    session().handle();
    const db::Dialect& d = db::shared().dialect();
    const ScreenShape& shape = screenShape(QStringLiteral("frmRVS"));
    Stopwatch clock;
    const PlainRows classes =
        session().plain(QStringLiteral("SELECT Parent_Key, Node_Key, Description FROM Medicare.tbMedRVS WHERE "
                                       "SUBSTR(Node_Key, 1, 1) = '_' "
                                       "ORDER BY ") +
                        d.codePointOrder(QStringLiteral("Node_Key")));
    const PlainRows codes = session().plain(
        QStringLiteral("SELECT Parent_Key, Node_Key, Description FROM (SELECT Parent_Key, Node_Key, Description FROM "
                       "Medicare.tbMedRVS WHERE SUBSTR(Node_Key, 1, 1) <> '_' UNION ALL SELECT l.Parent_Key, "
                       "l.Node_Key, r.Description FROM Medicare.tbMedRVSClass l JOIN Medicare.tbMedRVS r ON "
                       "r.Node_Key = l.Node_Key WHERE l.Parent_Key <> COALESCE(r.Parent_Key, '')) t ORDER BY ") +
        d.codePointOrder(QStringLiteral("Node_Key")) + QStringLiteral(", ") +
        d.codePointOrder(QStringLiteral("Parent_Key")));
    const qsizetype n = classes.size() + codes.size();
    QHash<QString, int> index;
    index.reserve(n + 1);
    QVector<int> parents(n + 1, 0), counts(n + 1, 0), place(n + 1, 0);
    QVector<QString> texts(n + 1);
    index.insert(masterfiles::rvs::rootKey(), 0);
    int nodes = 0;
    auto add = [&](const QString& key, const QString& parentKey, const QString& text) {
        const auto parent = parentKey.isEmpty() ? index.cend() : index.constFind(parentKey);
        if (key.isEmpty() || (!parentKey.isEmpty() && parent == index.cend()) || index.contains(key)) return;
        const int p = parentKey.isEmpty() ? 0 : *parent;
        ++nodes;
        index.insert(key, nodes);
        parents[nodes] = p;
        place[nodes] = counts[p]++;
        texts[nodes] = text;
    };
    for (const QVariantList& r : classes) add(r[1].toString().trimmed(), r[0].toString().trimmed(), r[2].toString());
    for (const QVariantList& r : codes) {
        const QString code = r[1].toString().trimmed(), parent = r[0].toString().trimmed();
        if (!code.isEmpty() && !parent.isEmpty()) add(QLatin1Char('|') + code + parent, parent, r[2].toString());
    }
    QVector<int> first(nodes + 2, 0), children(nodes, 0);
    for (int i = 0; i <= nodes; ++i) first[i + 1] = first[i] + counts[i];
    for (int i = 1; i <= nodes; ++i) children[first[parents[i]] + place[i]] = i;
    showPlainScreen(shape);
    return {clock.seconds(), nodes + 1};  // and the root
}

namespace {

// ---- the charge-item classification: the largest centre's list under Auto Search, a word typed letter
// by letter and then cleared (five lists), beside the five plain reads of the same rows

const QStringList kClassificationTyping{QStringLiteral("D"), QStringLiteral("DE"), QStringLiteral("DEN"),
                                        QStringLiteral("DENG"), QString()};

}  // namespace

Timed programClassification() {
    session().window();
    auto* w = static_cast<frmBuildFiles*>(ui::screens().screen(QStringLiteral("frmBuildFilesNew")));
    w->loadScreen();
    {
        auto* tabs = control<QTabWidget>(w, QStringLiteral("sstabBF"));
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(1);  // the drugs-and-supplies list, loaded as typing begins
    }
    auto* box = control<QLineEdit>(w, QStringLiteral("txtSearch1"));
    auto* list = control<ListGrid>(w, QStringLiteral("flexMSHList1"));
    qint64 rows = 0;
    Stopwatch clock;
    for (const QString& text : kClassificationTyping) {
        box->setText(text);
        rows += list->Rows() - 1;
    }
    const double seconds = clock.seconds();
    if (rows < 30000) throw db::DbError(QStringLiteral("the classification list showed too few items"));
    return {seconds, rows};
}

Timed floorClassification() {
    session().handle();
    const auto flag = [](const char* column, const char* value) {
        return QStringLiteral("CASE WHEN %1 = '%2' THEN 'X' ELSE '' END")
            .arg(QLatin1String(column), QLatin1String(value));
    };
    const QString sql = QStringLiteral("SELECT ItemID, COALESCE(Description, ''), ") + flag("Coverage", "M") +
                        QStringLiteral(", ") + flag("Coverage", "N") + QStringLiteral(", ") +
                        flag("MedicareType", "1") + QStringLiteral(", ") + flag("MedicareType", "2") +
                        QStringLiteral(", ") + flag("MedicareType", "3") + QStringLiteral(", ") +
                        flag("MedicareType", "4") + QStringLiteral(", ") + flag("Category", "A") +
                        QStringLiteral(", ") + flag("Category", "B") + QStringLiteral(", ") + flag("Category", "C") +
                        QStringLiteral(", ") + flag("Category", "D") +
                        QStringLiteral(
                            " FROM Build_File.tbcoMedicareItem WHERE Centre = ? AND (UPPER(ItemID) LIKE ? "
                            "OR UPPER(COALESCE(Description, '')) LIKE ?) ORDER BY Description, ItemID");
    qint64 rows = 0;
    Stopwatch clock;
    for (const QString& text : kClassificationTyping)
        rows += session()
                    .plain(sql, {QStringLiteral("DrugsSupplies"), text + QLatin1Char('%'), text + QLatin1Char('%')})
                    .size();
    return {clock.seconds(), rows};
}

}  // namespace bench
