// The shipped message service over QMessageBox and QFileDialog.
#include "Messages.h"

#include "AppSettings.h"
#include "Errors.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace ui {

namespace {

// Carries the program's messages, questions and file dialogs to the service that messages() picks:
// the installed one, else the Qt one defined here. The shorthands and the asker for the cores look
// the service up at each call, so a replacement takes effect at once. Save dialogs also share a
// folder kept in the settings: saveFolder() reads it before the dialog opens and saveFileName()
// writes it after a choice.
QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        // Icon::None lands here, so a box whose caller names no icon shows none.
        default:
            return QMessageBox::NoIcon;
    }
}

// message boxes belong to the active window
QWidget* owner() { return QApplication::activeWindow(); }

class ShippedMessages : public MessageService {
public:
    void show(const QString& text, const QString& title, Icon icon) override {
        QMessageBox box(toQt(icon), title.isEmpty() ? appTitle() : title, text, QMessageBox::Ok, owner());
        box.exec();
    }
    bool ask(const QString& text, const QString& title, Icon icon) override {
        QMessageBox box(toQt(icon), title.isEmpty() ? appTitle() : title, text, QMessageBox::Yes | QMessageBox::No,
                        owner());
        // Only Yes gives true; No and closing the box both count as a refusal.
        return box.exec() == QMessageBox::Yes;
    }
    QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) override {
        return QFileDialog::getSaveFileName(owner(), caption, suggested, filter);
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override {
        return QFileDialog::getOpenFileName(owner(), caption, folder, filter);
    }
    QString inputText(const QString& prompt, const QString& title, const QString& initial, bool* ok) override {
        return QInputDialog::getText(owner(), title.isEmpty() ? appTitle() : title, prompt, QLineEdit::Normal, initial,
                                     ok);
    }
};

ShippedMessages shipped;
// Not owned: whoever installs a service keeps it alive until another one, or nullptr, replaces it.
MessageService* installed = nullptr;

// the cores' messages and questions, shown by the service in use
class ServiceAsker : public ask::Asker {
public:
    void show(const QString& text, const QString& title, Icon icon) override { messages().show(text, title, icon); }
    bool ask(const QString& text, const QString& title, Icon icon) override {
        return messages().ask(text, title, icon);
    }
};
ServiceAsker serviceAsker;
}  // namespace

MessageService& messages() { return installed ? *installed : shipped; }
void setMessageService(MessageService* service) { installed = service; }
void installAsker() { ask::setAsker(&serviceAsker); }

namespace {
const QString kSaveFolder = QStringLiteral("dialogs/saveFolder");
}

QString saveFolder() {
    const QString kept = appSettings().value(kSaveFolder).toString();
    // The empty entry is ruled out first because QDir takes an empty path as the working
    // directory, which would pass exists(). A folder deleted since the last save falls through to
    // the documents folder.
    if (!kept.isEmpty() && QDir(kept).exists()) return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) {
    // Any folder in the suggestion is dropped: "old/june.xlsx" with the save folder "/data/out"
    // starts the dialog at "/data/out/june.xlsx".
    const QString name = QFileInfo(suggested).fileName();
    const QString start = name.isEmpty() ? saveFolder() : QDir(saveFolder()).filePath(name);
    const QString chosen = messages().saveFileName(caption, start, filter);
    // Cancelling gives an empty name and leaves the kept folder alone; choosing
    // "/data/new/june.xlsx" stores "/data/new".
    if (!chosen.isEmpty()) appSettings().setValue(kSaveFolder, QFileInfo(chosen).absolutePath());
    return chosen;
}

void msg(const QString& text, Icon icon, const QString& title) { messages().show(text, title, icon); }
bool yesNo(const QString& text, const QString& title, Icon icon) { return messages().ask(text, title, icon); }
void showError(const std::exception& e, const QString& title) { msg(errorText(e), Icon::Critical, title); }

// Catches std::exception and what derives from it; anything else thrown passes on to the caller.
// Nothing the command did before throwing is undone here.
void safely(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        showError(e);
    }
}

QString appTitle() { return QStringLiteral("PHIC Claims"); }

}  // namespace ui
