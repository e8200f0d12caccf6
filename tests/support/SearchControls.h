// The controls of a library search window (comp::SearchWindow), found by their object names: the
// search box, the list, Select and Cancel.
#pragma once

#include "Child.h"
#include "ListGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace searchwin {

inline QLineEdit* box(const QObject* w) { return child::of<QLineEdit>(w, QStringLiteral("txtSearch")); }
inline ListGrid* list(const QObject* w) { return child::of<ListGrid>(w, QStringLiteral("grdList")); }
inline QPushButton* select(const QObject* w) { return child::of<QPushButton>(w, QStringLiteral("cmdSelect")); }
inline QPushButton* cancel(const QObject* w) { return child::of<QPushButton>(w, QStringLiteral("cmdCancel")); }

}  // namespace searchwin
