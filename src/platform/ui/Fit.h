// Screens that fit a laptop: pages of fields that scroll rather than squeeze, windows sized within
// the screen they open on.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace ui {

/// The smallest work area every screen must fit: a 1366×768 display less a 40-pixel taskbar.
inline constexpr QSize kSmallestWorkArea{1366, 728};
/// What a window's frame takes of the work area before the window manager tells: a title bar and
/// two borders. A window's inside fits the work area less this.
inline constexpr QSize kWindowFrame{16, 40};

/// Puts a page of fields in a scroll area and answers the area, to be placed where the page would go
/// (a tab, a layout). The page keeps its natural size (its size hint): where the area is smaller it
/// scrolls, and the field that takes the focus is scrolled into view. The area itself takes no focus,
/// so Tab and Enter go from the last field before it to the page's first.
QScrollArea* scrolled(QWidget* page);

/// Resizes a window to `preferred`, within the available area of its screen and within the smallest
/// work area (never below its minimum size, which its layout sets). The window may be enlarged later.
void resizeWithinScreen(QWidget* window, QSize preferred);

/// Widens a window by what the widest of its scrolling pages lacks to show its fields across (with the
/// width of a vertical scroll bar where the page is also taller than its area), within the available
/// area of its screen and within the smallest work area; a page wider than that still scrolls. Called
/// once the window's content is loaded, before it is placed with `centreAtTop`.
void widenToPages(QWidget* window);

/// Places a window at the top of its screen's available area, centred across it by the width it shows
/// with (its layout's, when that is wider than the size it was given), frame included; a window wider
/// than the area starts at its left edge. Called once the window's content is loaded, as its width
/// then stands.
void centreAtTop(QWidget* window);

/// Every list box of the window opens its list wide enough for its items' texts (wider than the box
/// where they need it, within the screen), so that no item is drawn cut. The screen host does it for
/// each screen it builds.
void showListItemsWhole(QWidget* window);

/// Lets the layouts place the window's frames now (the window's layout, then each frame's inside it), so
/// that grids take their column widths from the widths they show with: a window that was never shown
/// has not been laid out yet. Lists, boxes and other windows inside it are passed over.
void placeLayouts(QWidget* window);

}  // namespace ui
