// Small reads the transmittal window tests share: the claim keys a grid lists, the last request of a
// window; the click on a grid's row; the Transmittal Report as its command opens it and the claims
// staged for it.
#pragma once

#include "Fixture.h"
#include "ListGrid.h"
#include "Recordset.h"
#include "ScreenHost.h"
#include "Scripted.h"
#include "frmTransmittalReport.h"

#include <QStringList>
#include <QVariantMap>

namespace transmittaltest {

/// The claim keys (column 1, trimmed) of the data rows that hold one, top to bottom.
inline QStringList keys(ListGrid* g) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, 1).trimmed().isEmpty()) out << g->TextMatrix(r, 1).trimmed();
    return out;
}

/// A result's rows as the texts a list shows of each cell.
inline QList<QStringList> texts(const db::Recordset& rs) {
    QList<QStringList> out;
    for (const QVariantList& row : rs.rows()) {
        QStringList cells;
        for (const QVariant& v : row) cells << db::Recordset::toText(v);
        out << cells;
    }
    return out;
}

/// A click on a data row of the grid, as the user makes it: the row made current, then the grid's signal.
inline void clickRow(ListGrid* g, int row) {
    g->setRow(row);
    emit g->rowClicked(row);
}

/// The properties of the last request to open `name` (empty when none).
inline QVariantMap lastRequest(const QString& name) {
    const auto& requests = ui::screens().requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->name == name) return it->properties;
    return {};
}

/// True when a request to open `name` was made.
inline bool requested(const QString& name) {
    for (const auto& r : ui::screens().requests())
        if (r.name == name) return true;
    return false;
}

/// The Transmittal Report as its command opens it: loaded, the messages shown so far forgotten.
inline frmTransmittalReport* loadedReport() {
    auto* w = static_cast<frmTransmittalReport*>(ui::screens().screen("frmTransmittalReport"));
    w->loadScreen();
    scripted::recorder().clear();
    return w;
}

/// A claim staged for transmittal by an earlier session: its row of the staging table.
inline void staged(const QString& key, const QString& memberType = "1", const QString& package = "2") {
    fixture::insert("Medicare.Medic_DumpTransmittal", {{"IdNum", key},
                                                       {"PatientName", "CRUZ, ANA " + key},
                                                       {"MemberName", ""},
                                                       {"PackageID", package},
                                                       {"TrackingNumber", ""},
                                                       {"isRefiled", "0"},
                                                       {"MemberType", memberType}});
}

/// A claim of the claim store with its saved computation (a case-rate package), staged for transmittal; a
/// key of blanks stages the staging row alone.
inline void stagedClaim(const QString& key) {
    if (!key.trimmed().isEmpty()) {
        fixture::insert("Medicare.tbMedPatient",
                        {{"IDNum", key}, {"LastName", "CRUZ"}, {"FirstName", "ANA " + key}, {"MemberType", "1"}});
        fixture::insert("Medicare.tbMedActual", {{"IDNum", key}, {"PackageID", "2"}});
    }
    staged(key);
}

}  // namespace transmittaltest
