// Messages, questions and file dialogs of the program, through one service tests can script.
#pragma once

#include "Ask.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QWidget;

namespace ui {

using Icon = ask::Icon;

/// The program's message boxes, yes/no questions and file dialogs. Screens never call QMessageBox
/// or QFileDialog directly; the shipped service shows them, the test service records and scripts them.
class MessageService {
public:
    virtual ~MessageService() = default;
    /// A message box with an OK button. An empty title shows the program's name, as the system's untitled boxes do.
    virtual void show(const QString& text, const QString& title, Icon icon) = 0;
    /// A yes/no question; true for Yes.
    virtual bool ask(const QString& text, const QString& title, Icon icon) = 0;
    /// A file name to save to; "" when cancelled. `filter` as Qt writes it ("Excel Files (*.xlsx)").
    virtual QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) = 0;
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    /// A line of text typed by the user; `ok` false when cancelled.
    virtual QString inputText(const QString& prompt, const QString& title, const QString& initial, bool* ok) = 0;
};

/// The service in use (the shipped one unless a test set another).
MessageService& messages();
/// Installs a service (tests); nullptr puts back the shipped one.
void setMessageService(MessageService* service);
/// Makes the service in use (messages()) the asker of the cores (ask::setAsker): the program calls it at
/// start-up, the test support when it installs its scripted service.
void installAsker();

/// Shorthands with the system's usual titles. A box shows the icon its caller names and none otherwise:
/// each screen passes the icon its message has, so no icon is ever added on its behalf.
void msg(const QString& text, Icon icon = Icon::None, const QString& title = {});
bool yesNo(const QString& text, const QString& title = QStringLiteral("MESSAGE"), Icon icon = Icon::None);
/// A critical box with the text of an error (errorText(): the program's own message, or what()).
void showError(const std::exception& e, const QString& title = QStringLiteral("Error"));
/// Runs a command of a screen; an error it throws (a statement that failed, a refused value) is
/// shown with showError, and the screen stays as it was.
void safely(const std::function<void()>& command);

/// Asks where to save a file, the one rule of the program's print-to-file and export dialogs: the dialog
/// opens in saveFolder() with `suggested` (a file name, may be empty) in it; the folder of the file the
/// user chooses becomes the next dialog's. "" when cancelled.
QString saveFileName(const QString& caption, const QString& suggested, const QString& filter);
/// The folder the next save dialog opens in: the last one the user chose (kept in the program's
/// settings) while it exists, else the user's documents folder (the home folder when there is none).
QString saveFolder();

/// The program's name, shown as the title of boxes that have none.
QString appTitle();

}  // namespace ui
