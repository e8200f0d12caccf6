// The text shown for an error.
#include "Errors.h"

QString errorText(const std::exception& e) {
    if (const auto* own = dynamic_cast<const AppError*>(&e)) return own->message();
    return QString::fromUtf8(e.what());
}
