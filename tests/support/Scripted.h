// The scripted message service: every message recorded, every question and file dialog answered by the test.
#pragma once

#include "Messages.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace scripted {

struct Message {
    QString text;
    QString title;
    ui::Icon icon;
};

/// Records messages and questions; answers questions, file dialogs and text prompts from queues
/// (a question with no scripted answer answers Yes, a file dialog with none answers "" = cancelled).
class Messages : public ui::MessageService {
public:
    void show(const QString& text, const QString& title, ui::Icon icon) override;
    bool ask(const QString& text, const QString& title, ui::Icon icon) override;
    QString saveFileName(const QString& caption, const QString& suggested, const QString& filter) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString inputText(const QString& prompt, const QString& title, const QString& initial, bool* ok) override;

    QList<Message> shown;       // message boxes, in order
    QList<Message> asked;       // questions, in order
    QQueue<bool> answers;       // answers for the next questions
    QQueue<QString> fileNames;  // answers for the next file dialogs
    QStringList savesOffered;   // what each save dialog opened on (its folder and suggested name), in order
    QQueue<QString> inputs;     // answers for the next text prompts (a null string cancels)
    QStringList texts() const;
    void clear();
};

/// Installs a fresh recorder as the program's message service and answers it.
Messages& install();
/// The recorder installed last.
Messages& recorder();

}  // namespace scripted
