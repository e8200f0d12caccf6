// Small reads the transmittal window tests share: the claim keys a grid lists, the last request of a
// window; and the click on a grid's row.
#pragma once

#include "ListGrid.h"
#include "Recordset.h"
#include "ScreenHost.h"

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

}  // namespace transmittaltest
