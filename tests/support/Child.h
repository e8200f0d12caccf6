// A screen's control found by its object name, as the screens name their controls (an element of a
// control array carries its index: "txtPatInfo0"). A control that is not there ends the test run with
// its name, not with a null pointer further on.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace child {

template <class T>
T* of(const QObject* screen, const QString& name) {
    T* w = screen->findChild<T*>(name);
    if (!w)
        qFatal("%s has no %s named %s", qPrintable(screen->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return w;
}

template <class T>
T* of(const QObject* screen, const QString& name, qsizetype index) {
    return of<T>(screen, name + QString::number(index));
}

/// The `count` elements of a control array, in index order.
template <class T>
QList<T*> all(const QObject* screen, const QString& name, qsizetype count) {
    QList<T*> out;
    for (qsizetype i = 0; i < count; ++i) out << of<T>(screen, name, i);
    return out;
}

/// Runs the command of the button of that name as a click does, the button enabled first: for a test
/// of the command itself, not of what enables its button.
inline void press(const QObject* screen, const QString& name) {
    QAbstractButton* b = of<QAbstractButton>(screen, name);
    b->setEnabled(true);
    b->click();
}

}  // namespace child
