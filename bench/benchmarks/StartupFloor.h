// Start-up's floor window: the main window as a plain Qt program would build it, with the same visible
// content as the program's at start-up, built in code from plain widgets.
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace bench {

/// What start-up's checks decided about the window's content.
struct StartupContent {
    QString server;              // the status bar's server panel
    QString user;                // the status bar's user panel (the signed-in employee's name)
    bool nearlyElapsed = false;  // the notification button shows
    bool returned = false;       // the returned claims' button shows
    bool expiring = false;       // the expiring licences' indicator shows
};

/// Builds the window: the menu bar with its menus and items, the toolbar's buttons and notices, the five
/// page buttons and the five page tabs, the first page's search box, button and empty list with its
/// headings, the status bar's panels. Not shown yet.
std::unique_ptr<QWidget> plainMainWindow(const StartupContent& content);

/// The login window a plain program asks the user in before its main window: the user's code and password
/// boxes under their labels, OK and Cancel, shown; the clerk's typing is typeLogin().
std::unique_ptr<QWidget> plainLoginWindow();
/// Types the user's code and password into the window plainLoginWindow() built.
void typeLogin(QWidget* window, const QString& user, const QString& password);

/// The window a plain program shows while it loads after the login: its name, " Loading..." and a bar of
/// twelve steps at nought, shown and painted.
std::unique_ptr<QWidget> plainSplashWindow();
/// Fills the bar of the window plainSplashWindow() built and paints the bar once, as the loading ends.
void finishSplash(QWidget* window);

}  // namespace bench
