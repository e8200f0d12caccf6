// The five lists of the main window (default filters, their first screenful, a name search, an ID search)
// and the peak memory of the largest, each beside its floor: the plain statement of the same rows drawn
// into a plain grid of the list's size.
#pragma once

#include "BenchKit.h"

namespace bench {

/// A list's search: none (its default filters), a name, an ID.
enum class Search { None, Name, Id };

/// Loads list `tab` with `search` in its box by its Search button; `firstScreen`: until the first page is
/// shown and painted, else until every row has arrived.
Timed loadList(int tab, const QString& search, bool firstScreen = false);
/// The list's floor; `firstRows` above 0: only the statement's first rows (the first screenful's floor).
Timed floorList(int tab, Search search, const QString& text, int firstRows = 0);
/// The key the list's ID search types: a row the list shows with its default filters (found once).
QString idSearch(int tab);

/// The Posted list's peak memory, default filters: megabytes and rows.
std::pair<double, qint64> programPostedMemory();
std::pair<double, qint64> floorPostedMemory();

}  // namespace bench
