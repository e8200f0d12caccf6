// The menu catalogue: the number of every menu item an installation may hide or a user may be refused.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace menus {

/// One numbered item: its window, its name there, whether a visibility row reaches it, and the
/// guard items that must be visible for a visibility row to count.
struct MenuEntry {
    int id;
    const char* window;  // "frmMedicare" or "frmReportList"
    const char* item;
    bool visibility;  // false: only a rights row reaches the item
    std::vector<const char*> guards;
};

/// Every entry, in number order (a number may repeat another's item).
const std::vector<MenuEntry>& catalogue();
/// The entry of a MenuID text; the text must be exactly the number ("1".."248", no blanks or
/// leading zeros). nullptr for anything else and for the numbers that name no item.
const MenuEntry* find(const QString& menuId);

}  // namespace menus
