// Scripted message service.
#include "Scripted.h"

namespace scripted {

// Stands in for message boxes and dialogs: it records what the program shows or asks and takes the
// replies from queues the test filled beforehand. One static Messages object serves the whole
// process; install() clears it and hands it to the program, and recorder() installs it on first
// use.
void Messages::show(const QString& text, const QString& title, ui::Icon icon) { shown.append({text, title, icon}); }

bool Messages::ask(const QString& text, const QString& title, ui::Icon icon) {
    asked.append({text, title, icon});
    return answers.isEmpty() ? true : answers.dequeue();
}

QString Messages::saveFileName(const QString&, const QString& suggested, const QString&) {
    savesOffered << suggested;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString Messages::openFileName(const QString&, const QString&, const QString&) {
    // Save and open dialogs draw on the same queue, so names must be queued in the order the
    // dialogs appear.
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString Messages::inputText(const QString&, const QString&, const QString&, bool* ok) {
    const QString v = inputs.isEmpty() ? QString() : inputs.dequeue();
    // Tests for null, not empty: a queued "" counts as an accepted blank entry, while a null
    // string or an empty queue reports a cancel.
    if (ok) *ok = !v.isNull();
    return v;
}

QStringList Messages::texts() const {
    QStringList t;
    for (const Message& m : shown) t << m.text;
    return t;
}

void Messages::clear() {
    shown.clear();
    asked.clear();
    answers.clear();
    fileNames.clear();
    savesOffered.clear();
    inputs.clear();
}

namespace {
Messages*& current() {
    static Messages* m = nullptr;
    return m;
}
}  // namespace

Messages& install() {
    static Messages instance;
    instance.clear();
    current() = &instance;
    ui::setMessageService(&instance);
    ui::installAsker();
    return instance;
}

Messages& recorder() { return current() ? *current() : install(); }

}  // namespace scripted
