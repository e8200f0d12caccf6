// What the tests of the main window's commands share.
#include "CommandsFixture.h"

#include "Child.h"
#include "Connection.h"
#include "ListGrid.h"
#include "Procedures.h"
#include "frmMedicare.h"
#include "procedures/Registration.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTabWidget>

namespace commands {

void standIns(const QStringList& names) {
    for (const QString& name : names)
        ui::screens().registerScreen(name, [name] {
            auto* s = new StandIn;
            s->setObjectName(name);
            return s;
        });
}

void fill(ListGrid* grid, const QList<QStringList>& rows, int selected) {
    // Keeps the grid's signals blocked until the function returns, so filling it and setting the
    // row run none of the slots connected to it.
    const QSignalBlocker quiet(grid);
    int cols = 1;
    // The widest row sets the column count, with a minimum of one: rows of 5 and 3 cells give 5
    // columns.
    for (const QStringList& r : rows) cols = std::max(cols, int(r.size()));
    grid->clearRows();
    grid->setCols(cols);
    grid->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) grid->setTextMatrix(r + 1, c, rows[r][c]);
    // `selected` counts the heading row, so 1 is the first row of data; an empty list has no row
    // to select.
    if (!rows.isEmpty()) grid->setRow(selected);
}

void page(frmMedicare* w, int tab, const QList<QStringList>& rows, const QList<QStringList>& discharge) {
    child::of<QTabWidget>(w, "ssTabMed")->setCurrentIndex(tab);
    if (tab == 2) {
        fill(child::of<ListGrid>(w, "flexMSHList_", 2),
             discharge.isEmpty() ? QList<QStringList>{{"PATIENT", "", "H-0", "0"}} : discharge);
        fill(child::of<ListGrid>(w, "flexMSHSubList"), rows);
    } else {
        fill(child::of<ListGrid>(w, "flexMSHList_", tab), rows);
    }
    // Comes last, so requests made while the page was switched and filled are not counted as the
    // command's.
    ui::screens().clearRequests();
}

void run(frmMedicare* w, const char* item) {
    QAction* a = w->menuItem(QLatin1String(item));
    a->setVisible(true);
    // Triggering a disabled action does nothing.
    a->setEnabled(true);
    a->trigger();
}

void press(frmMedicare* w, int index) {
    QAction* b = child::of<QAction>(w, "tbMedicare_Button", index);
    b->setEnabled(true);
    b->trigger();
}

QStringList requested() {
    QStringList names;
    for (const ui::ScreenRequest& r : ui::screens().requests()) names << r.name;
    return names;
}

QVariantMap lastRequest(const QString& name) {
    const auto& all = ui::screens().requests();
    // Searches from the newest request back, so a screen requested twice answers its second set of
    // properties.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->name == name) return it->properties;
    return {};
}

ui::ScreenRequest request(const QString& name, int index) {
    for (const ui::ScreenRequest& r : ui::screens().requests())
        if (r.name == name && index-- == 0) return r;
    return {};
}

QStringList auditRows() {
    QStringList rows;
    const db::Recordset rs = db::shared().query("SELECT Remarks, IDNum FROM Medicare.tbMedLogs ORDER BY LogID");
    for (int i = 0; i < rs.rowCount(); ++i) rows << rs.at(i, 0).toString() + "|" + rs.at(i, 1).toString();
    return rows;
}

QStringList& daysAskedFor() {
    static QStringList asked;
    return asked;
}

void confinementDays(int philHealth, int owwa) {
    daysAskedFor().clear();
    auto answer = [](int days) {
        // `days` is captured by value because the registered procedure is called after this
        // function has returned.
        return [days](db::Connection&, const db::ProcArgs& a) {
            daysAskedFor() << a.text(0);
            return db::Recordset({"CountPeriod"}, {{days}});
        };
    };
    db::ProcedureRegistry::instance().add("Medic_PatientCountConfinementNotice", answer(philHealth));
    db::ProcedureRegistry::instance().add("Medic_PatientCountConfinementNoticeOWWA", answer(owwa));
}

void restoreProcedures() { database::procedures::registerAll(db::ProcedureRegistry::instance()); }

}  // namespace commands
