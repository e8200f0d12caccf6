// Busy feedback.
#include "Busy.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {
std::function<void(const QString&)> sink;
QString current;
}  // namespace

void setStatusSink(std::function<void(const QString&)> s) { sink = std::move(s); }

void setStatus(const QString& text) {
    // Kept even when no sink is installed, so statusText() still answers.
    current = text;
    if (sink) sink(text);
}

QString statusText() { return current; }

Busy::Busy(const QString& status) {
    // Qt stacks override cursors: each one set here needs the destructor's restore, and nested
    // ones keep the hourglass until the outermost ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!status.isEmpty()) setStatus(status);
}

Busy::~Busy() {
    setStatus(QString());
    QApplication::restoreOverrideCursor();
}

}  // namespace ui
