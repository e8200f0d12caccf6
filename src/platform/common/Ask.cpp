// The cores' asker.
#include "Ask.h"

#include "Errors.h"

#include <stdexcept>

namespace ask {

namespace {
// Routes the messages and questions of code without widgets to one installed Asker, held as a
// plain pointer that is not owned, so it must outlive its use here.
Asker* installed = nullptr;
}

Asker& asker() {
    if (!installed) throw std::logic_error("A message was to be shown, but no asker is installed.");
    return *installed;
}

void setAsker(Asker* a) { installed = a; }

void message(const QString& text, Icon icon, const QString& title) { asker().show(text, title, icon); }
bool question(const QString& text, const QString& title, Icon icon) { return asker().ask(text, title, icon); }
void error(const std::exception& e, const QString& title) { message(errorText(e), Icon::Critical, title); }

}  // namespace ask
