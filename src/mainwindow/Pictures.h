// The main window's pictures: toolbar buttons and the frames of the two blinking notification buttons.
#pragma once

#include <QIcon>
#include <QList>

namespace mainwindow::pictures {

/// The picture of toolbar button `index` (1..12; separators have none).
QIcon toolbarButton(int index);
/// The nearly-elapsed button's own picture, shown until its blinking starts.
QIcon notificationStill();
/// 16 frames of 32 by 32 pixels: a bell whose ring travels round it.
QList<QIcon> notificationFrames();
/// 3 pictures of 32 by 32 pixels: a small star, a large highlighted star, a page with a star.
QList<QIcon> returnedClaimsFrames();

}  // namespace mainwindow::pictures
