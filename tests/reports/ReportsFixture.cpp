// Builders of the reports window's tests.
#include "ReportsFixture.h"

#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "MenuCatalogue.h"
#include "ReportsScreens.h"
#include "ScreenHost.h"
#include "frmReportList.h"

namespace reportsfixture {

void start(const QString& client) {
    fixture::resetProgram();
    fixture::hospital(client);
    fixture::employee(QStringLiteral("CLERK"), QStringLiteral("pw"));
    fixture::login(QStringLiteral("CLERK"), QStringLiteral("pw"));
    g().ClientName = client;
    reports::registerScreens();
}

// Needs start() to have run first, since that registers the screens. The cast is unchecked, so the
// name must stay registered to a frmReportList.
frmReportList* open() {
    ui::screens().open(QStringLiteral("frmReportList"));
    return static_cast<frmReportList*>(ui::screens().screen(QStringLiteral("frmReportList")));
}

namespace {
// Splits each row at the colon: "188:True" gives MenuID "188" and Status 1. The match is exact, so
// "188:true", "188:False" or a bare "188" all give 0.
void rowsOf(const QString& table, const QStringList& rows, bool user) {
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char(':'));
        QVariantMap values{{QStringLiteral("MenuID"), parts.value(0)},
                           {QStringLiteral("Status"), parts.value(1) == QLatin1String("True") ? 1 : 0}};
        // Must equal the employee code that start() creates and logs in.
        if (user) values.insert(QStringLiteral("EmployeeID"), QStringLiteral("CLERK"));
        fixture::insert(table, values);
    }
}
}  // namespace

void installationRows(const QStringList& rows) {
    db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedMenu"));
    rowsOf(QStringLiteral("Medicare.tbMedMenu"), rows, false);
}

// Unlike installationRows(), this deletes nothing first, so repeated calls add to the rows already
// inserted.
void userRows(const QStringList& rows) { rowsOf(QStringLiteral("Medicare.tbMedUserSetting"), rows, true); }

void everythingAllowed() {
    QStringList rows;
    // Both ends are included, giving "1:True" to "248:True"; the bound is fixed here and must
    // follow the catalogue if it grows.
    for (int id = 1; id <= 248; ++id) rows << QString::number(id) + QStringLiteral(":True");
    installationRows(rows);
    userRows(rows);
}

}  // namespace reportsfixture
