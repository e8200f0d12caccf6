// Screen host: single instances, properties, modal and modeless shows.
#include "ScreenHost.h"

#include "Fit.h"
#include "Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QTimer>

namespace ui {

void loadScreenOf(Screen* s) {
    s->loading_ = true;
    s->unloadedWhileLoading_ = false;
    s->loadScreen();
    s->loading_ = false;
}

void shownByHostOf(QWidget* w) {
    auto* s = qobject_cast<Screen*>(w);
    if (s && s->isVisible()) s->shownByHost();
}

namespace {
// A name with no screen built: the user is told, the log keeps the name, and nothing opens.
void notBuilt(const QString& name) {
    qWarning("ScreenHost: the screen %s is not built; nothing was opened.", qPrintable(name));
    msg(QStringLiteral("This window is not available."), Icon::Information);
}

// The caller's properties, then the screen's Load. False when the Load unloaded the screen. A
// property the screen declares but cannot take in the value's type is refused in the log: it keeps
// its value, which the caller did not mean (a name the screen does not declare stays a property of
// the instance, as callers read some back).
bool load(QWidget* w, const QVariantMap& properties) {
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        const QByteArray name = it.key().toUtf8();
        const int index = w->metaObject()->indexOfProperty(name.constData());
        if (w->setProperty(name.constData(), it.value()) || index < 0) continue;
        qCritical("ScreenHost: %s.%s (%s) cannot take a value of type %s; the property was not set.",
                  qPrintable(w->objectName()), name.constData(), w->metaObject()->property(index).typeName(),
                  it.value().typeName());
    }
    auto* s = qobject_cast<Screen*>(w);
    if (!s) return true;
    loadScreenOf(s);
    return !s->unloadedWhileLoading();
}
}  // namespace

Screen::Screen(QWidget* parent) : QDialog(parent) { connect(this, &QDialog::finished, this, &Screen::unloaded); }

void Screen::unload() {
    if (loading_ && !isVisible()) {
        unloadedWhileLoading_ = true;
        emit unloaded();
        return;
    }
    close();
}

void Screen::escCloses() {
    escJob_ = EscJob::Closes;
    escButton_ = nullptr;
}

void Screen::escClicks(QAbstractButton* button) {
    escJob_ = EscJob::ClicksButton;
    escButton_ = button;
}

void Screen::escDoesNothing() {
    escJob_ = EscJob::Nothing;
    escButton_ = nullptr;
}

QAbstractButton* Screen::escButton() const { return escButton_.data(); }

void Screen::reject() {
    // inside a close event (QDialog::closeEvent hands the close to reject()), or on a hidden screen
    if (closing_ || !isVisible()) {
        QDialog::reject();
        return;
    }
    close();
}

bool Screen::event(QEvent* e) {
    if (e->type() != QEvent::Close) return QDialog::event(e);
    const bool was = closing_;
    closing_ = true;
    const bool done = QDialog::event(e);
    closing_ = was;
    return done;
}

// Esc does what the screen gave it to do, and nothing else: QDialog's own Esc (reject()) is never run.
void Screen::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(e);
        return;
    }
    e->accept();
    switch (escJob_) {
        case EscJob::Nothing:
            return;
        case EscJob::Closes:
            close();
            return;
        case EscJob::ClicksButton:
            if (escButton_ && escButton_->isEnabled()) escButton_->click();
            return;
    }
}

ScreenHost& ScreenHost::instance() {
    static ScreenHost host;
    return host;
}

void ScreenHost::registerScreen(const QString& name, ScreenFactory factory) { factories_[name] = std::move(factory); }
void ScreenHost::unregisterScreen(const QString& name) {
    release(name);
    factories_.remove(name);
}

bool ScreenHost::isRegistered(const QString& name) const { return factories_.contains(name); }

QStringList ScreenHost::registeredNames() const {
    QStringList names = factories_.keys();
    names.sort();
    return names;
}

QWidget* ScreenHost::screen(const QString& name) {
    auto it = instances_.find(name);
    if (it != instances_.end() && it.value()) return it.value();
    const auto f = factories_.constFind(name);
    if (f == factories_.constEnd()) return nullptr;
    QWidget* w = f.value()();
    if (w->objectName().isEmpty()) w->setObjectName(name);
    showListItemsWhole(w);
    instances_[name] = w;
    return w;
}

bool ScreenHost::isLoaded(const QString& name) const {
    const auto it = instances_.constFind(name);
    return it != instances_.constEnd() && it.value();
}

QWidget* ScreenHost::open(const QString& name, const QVariantMap& properties, Modality modality) {
    QWidget* w = screen(name);
    requests_.append({name, properties, modality, w != nullptr});
    if (!w) {
        notBuilt(name);
        return nullptr;
    }
    if (!load(w, properties)) return w;  // the screen ended its own opening
    if (modality == Modality::Modal) {
        showModal(w);
    } else {
        w->show();
        w->raise();
        shownByHostOf(w);
    }
    return w;
}

QWidget* ScreenHost::openSeparate(const QString& name, const QVariantMap& properties) {
    const auto f = factories_.constFind(name);
    QWidget* w = f == factories_.constEnd() ? nullptr : f.value()();
    requests_.append({name, properties, Modality::Modeless, w != nullptr, true});
    if (!w) {
        notBuilt(name);
        return nullptr;
    }
    if (w->objectName().isEmpty()) w->setObjectName(name);
    showListItemsWhole(w);
    w->setAttribute(Qt::WA_DeleteOnClose);
    separate_.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    separate_.append(w);
    if (!load(w, properties)) {
        w->close();
        return w;
    }
    w->show();
    w->raise();
    shownByHostOf(w);
    return w;
}

QList<QWidget*> ScreenHost::separateWindows(const QString& name) const {
    QList<QWidget*> open;
    for (const QPointer<QWidget>& w : separate_)
        if (w && w->objectName() == name && w->isVisible()) open.append(w.data());
    return open;
}

QVariant ScreenHost::property(const QString& name, const char* property) {
    const auto it = instances_.constFind(name);
    if (it == instances_.constEnd() || !it.value()) return {};
    return it.value()->property(property);
}

void ScreenHost::release(const QString& name) {
    const auto it = instances_.find(name);
    if (it == instances_.end()) return;
    delete it.value().data();
    instances_.erase(it);
}

void ScreenHost::reset() {
    for (auto& w : instances_) delete w.data();
    instances_.clear();
    for (auto& w : separate_) delete w.data();
    separate_.clear();
    scripts_.clear();
    requests_.clear();
}

void showModal(QWidget* w) {
    ScreenHost& host = ScreenHost::instance();
    if (host.scripted()) {
        w->show();
        shownByHostOf(w);
        // a screen that closed itself once shown is not driven (its modal loop would end at once)
        const auto it = host.scripts_.constFind(w->objectName());
        if (w->isVisible() && it != host.scripts_.constEnd()) it.value()(w);
        if (w->isVisible()) w->close();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // the modal loop shows the dialog first; the screen's own step runs inside the loop, after the show
        QTimer::singleShot(0, d, [d] { shownByHostOf(d); });
        d->exec();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    shownByHostOf(w);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!w->isVisible()) loop.quit();
    });
    poll.start(50);
    loop.exec();
}

}  // namespace ui
