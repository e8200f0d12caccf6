// Typing any character as the keyboard sends it: QTest's key clicks type Latin-1 only, and a digit of
// another script (the Arabic-Indic three, the full-width five) is what a key filter must be shown.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace typekeys {

/// Each character of `text` pressed and released in `box`, with the character as the key's text.
inline void type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

}  // namespace typekeys
