// Values a window offers to the windows it opens.
#include "WindowValues.h"

namespace ui {

WindowValues& WindowValues::instance() {
    static WindowValues v;
    return v;
}

// An earlier offer under the name is withdrawn first, so its owner's end can no longer touch the
// new one. With a null owner the offer stands until it is withdrawn or replaced.
void WindowValues::offer(const QString& window, QObject* owner, Provider provider) {
    withdraw(window);
    Offer o{std::move(provider), owner, {}};
    if (owner)  // the offer ends with its window
        o.ended = QObject::connect(owner, &QObject::destroyed, [this, window, owner] {
            // The entry goes only if it still belongs to the owner that was destroyed.
            const auto it = offers_.find(window);
            if (it != offers_.end() && it->owner == owner) offers_.erase(it);
        });
    offers_.insert(window, std::move(o));
}

void WindowValues::withdraw(const QString& window) {
    const auto it = offers_.find(window);
    if (it == offers_.end()) return;
    QObject::disconnect(it->ended);
    offers_.erase(it);
}

QVariant WindowValues::value(const QString& window, const QString& name) const {
    const auto it = offers_.constFind(window);
    // An offer made with an empty provider answers an invalid value, like no offer.
    return it == offers_.constEnd() || !it->provider ? QVariant() : it->provider(name);
}

}  // namespace ui
