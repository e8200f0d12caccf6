// Values a window offers to the windows it opens while it stays open beneath them.
#pragma once

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

namespace ui {

/// A window that stays open beneath another and whose values the other reads (a report dialog's date
/// or patient type, read by the report the viewer opens) offers them here under its name, for as long
/// as it lives. The reader asks by window and value name, never looks the window up: a window that
/// offers nothing (not built, or gone) answers an invalid value.
class WindowValues {
public:
    /// Answers one value by its name (invalid for a name the window does not offer).
    using Provider = std::function<QVariant(const QString& name)>;

    static WindowValues& instance();

    /// Offers `window`'s values through `provider` until `owner` is destroyed or the offer is
    /// withdrawn; a later offer under the same name replaces it.
    void offer(const QString& window, QObject* owner, Provider provider);
    /// Ends the window's offer.
    void withdraw(const QString& window);
    /// True while the window offers values.
    bool offers(const QString& window) const { return offers_.contains(window); }
    /// The value `name` of `window`; invalid when the window offers none.
    QVariant value(const QString& window, const QString& name) const;

private:
    struct Offer {
        Provider provider;
        QObject* owner = nullptr;
        QMetaObject::Connection ended;
    };
    QHash<QString, Offer> offers_;
};

inline WindowValues& windowValues() { return WindowValues::instance(); }

}  // namespace ui
