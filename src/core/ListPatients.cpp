// ListPatients.
#include "ListPatients.h"

#include "Connection.h"
#include "DbError.h"
#include "Messages.h"
#include "ScreenHost.h"

// Lets the user pick a patient claim or settle a package code, using screens opened by name and
// read back through their properties. The patient choice is returned directly, while a package
// stays in the shared instance for the accessors until a later successful search replaces it.
ListPatients& ListPatients::shared() {
    static ListPatients instance;
    return instance;
}

QString ListPatients::ShowList(const QString& search, const QString& options) {
    const QString name = QStringLiteral("frmListPatients");
    try {
        ui::screens().open(
            name, {{QStringLiteral("Search"), search.trimmed()}, {QStringLiteral("ListOptions"), options.trimmed()}});
        // The answer has to be read before the release, which gives up the screen holding it.
        const QString answer = ui::screens().property(name, "MemberNumber").toString();
        ui::screens().release(name);  // the list is loaded afresh for every call
        return answer;
    } catch (const db::DbError& e) {
        ui::screens().release(name);
        // Rethrown with the statement and driver text kept, so only the source changes for the
        // caller.
        throw db::DbError(QString::fromStdString(e.what()), e.statement(), e.driverText(),
                          QStringLiteral("Tolmare.ShowList"));
    }
}

bool ListPatients::SearchPackage(const QString& packageCode) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Patient_Data..sp_Adm_SearchPackage"), {packageCode});
    if (rs.rowCount() == 1) {
        code_ = rs.text(QStringLiteral("code"));
        description_ = rs.text(QStringLiteral("Description"));
        return true;
    }
    if (rs.isEmpty()) {
        ui::msg(QStringLiteral("Invalid Code!"), ui::Icon::Critical);
        return false;
    }
    const QString name = QStringLiteral("frmSearcher");
    ui::screens().open(name, {{QStringLiteral("SearchCaption"), QStringLiteral("Type of Package")},
                              {QStringLiteral("Criteria"), packageCode},
                              {QStringLiteral("Query"), QStringLiteral("Patient_Data..sp_Adm_SearchPackage '##'")}});
    // Tested before the members are touched, so leaving the search without a valid choice keeps
    // the previous package.
    if (!ui::screens().property(name, "Valid").toBool()) return false;
    code_ = ui::screens().property(name, "code").toString();
    description_ = ui::screens().property(name, "Description").toString();
    return true;
}
