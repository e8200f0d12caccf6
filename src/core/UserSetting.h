// Applying the installation's menu visibility and the logged-in user's menu rights.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QAction;

/// Applies the rows of Medicare.tbMedMenu (per installation: shown or hidden) and of
/// Medicare.tbMedUserSetting (per employee: enabled or disabled) to the menu items of the main
/// window and of the reports-and-logbooks window, and sets the right flags of the globals.
/// A window that is not built yet is passed over.
/// Each operation acts on both windows and the right flags (start-up, the reports window's loading),
/// or on the items of one window alone when `window` names it.
class UserSetting {
public:
    static UserSetting& instance();

    /// Disables every item the user rows govern (but five) and clears nine right flags (the flags
    /// only when acting on both windows).
    void Initialize_Menu(const QString& window = {});
    /// Hides every item the installation rows govern (but the exempt ones) and six reports items.
    void Initialize_MenuVisibility(const QString& window = {});
    /// Applies the logged-in employee's rows; a failure stops the pass without a message (logged).
    void Load_UserSetting(const QString& window = {});
    /// Applies the installation's rows, with the guard items of the catalogue.
    void Load_MenuSetting(const QString& window = {});

    /// Start-up and the reports window's loading: the four operations in their order. On both windows
    /// it builds the reports window first, as its items are reached, and marks it with the property
    /// kRightsOfStartUp: the window's first opening shows the rights read here.
    void applyAll(const QString& window = {});
    static constexpr const char* kRightsOfStartUp = "rightsOfStartUp";
    /// After Lock and after the rights editor saved: every item and flag is reset (AllowSOA too)
    /// before the rows of the user now logged in are applied, so nobody keeps another's rights.
    void reapplyForCurrentUser();

    /// The Enabled last set on an item. Qt reports a hidden action as disabled; the rights read the
    /// value set, whatever the visibility (the action is enabled again when it is shown).
    static bool isEnabled(const QAction* a);
    static void setEnabled(QAction* a, bool on);

    /// The rights an item of the main window needs, by MenuID: a numbered item its own; an item
    /// without a number of its own its nearest numbered heading's ("Build File" and "Recompute
    /// Patient" the right of "Options", "CF4 Entry" and "Batch Update Claims for Denial" that of
    /// "Data Entry"). Empty for the items outside the rights: the "List" menu, "Exit", and the fee
    /// adjustment (its own flag governs it).
    static QList<int> rightsOf(const QString& item);
    /// True when the logged-in user's rights rows grant the MenuID (Status on). The reset's kept
    /// items ("Options", "User Setting" …) count only with such a row.
    static bool holds(int menuId);
    /// True when the user holds every right rightsOf(item) names.
    static bool mayOpen(const QString& item);

    /// The menu item of a window by name (an action, or a menu's heading); nullptr when absent or when
    /// the window is not built yet (this does not build it). The items of a window are indexed by name
    /// once per window instance.
    static QAction* item(const QString& window, const QString& name);
};
