// Messages and yes/no questions of the cores and form models, without widgets.
#pragma once

#include <QString>
#include <exception>

namespace ask {

/// The icon of a message box or question (ui::Icon is the same type).
enum class Icon { None, Information, Warning, Critical, Question, Exclamation };

/// Shows the cores' messages and asks their questions. The program installs the message boxes at
/// start-up (ui::installAsker, which hands them to the program's message service); tests see them
/// through the scripted service they install there.
class Asker {
public:
    virtual ~Asker() = default;
    /// A message with an OK button. An empty title shows the program's name.
    virtual void show(const QString& text, const QString& title, Icon icon) = 0;
    /// A yes/no question; true for Yes.
    virtual bool ask(const QString& text, const QString& title, Icon icon) = 0;
};

/// The asker installed; a message with none installed is a fault of the program (std::logic_error).
Asker& asker();
/// Installs the asker (nullptr: none).
void setAsker(Asker* asker);

/// The shorthands, with the usual titles of the program's boxes (as ui::msg, ui::yesNo, ui::showError;
/// named apart from those, which take the same icon type). No icon unless the caller names one.
void message(const QString& text, Icon icon = Icon::None, const QString& title = {});
bool question(const QString& text, const QString& title = QStringLiteral("MESSAGE"), Icon icon = Icon::None);
/// A critical box with the text of an error (errorText()).
void error(const std::exception& e, const QString& title = QStringLiteral("Error"));

}  // namespace ask
