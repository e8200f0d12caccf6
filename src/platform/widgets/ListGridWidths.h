// A list's columns widened to what they show, for screens that size a list's columns themselves.
#pragma once

class ListGrid;

/// Widens each shown column of the list to its heading and the texts of its first rows, as binding a
/// list does (no column is narrowed, a hidden one stays hidden): a screen that gives its columns widths
/// of its own after binding calls it last, so no date, key or name is cut.
void widenToContents(ListGrid& grid);
