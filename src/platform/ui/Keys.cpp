// Key handling.
#include "Keys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTextCursor>
#include <QTimer>
#include <QVector>

namespace ui {

namespace {

/// The box's own style with another password character.
class MaskStyle : public QProxyStyle {
public:
    explicit MaskStyle(QChar mask) : mask_(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The style hint is an int, so the character goes out as its code; all other hints stay
        // with the base style.
        if (hint == SH_LineEdit_PasswordCharacter) return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QChar mask_;
};

// One filter serves all the fields of the list and finds its place by the widget the key came to.
// The guarded pointers turn null when a field is destroyed, so such a field is passed over.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* owner, QVector<QPointer<QWidget>> order) : QObject(owner), order_(std::move(order)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        for (int i = 0; i < order_.size(); ++i) {
            if (order_[i] != watched) continue;
            // With fields A, B, C and B disabled, Enter in A goes to C. In C the search finds
            // nothing, and the key goes on to the box and its window. States are read at each key,
            // so fields may be enabled or hidden later.
            for (int j = i + 1; j < order_.size(); ++j) {
                if (order_[j] && order_[j]->isEnabled() && order_[j]->isVisible()) {
                    order_[j]->setFocus(Qt::TabFocusReason);
                    return true;
                }
            }
            return false;
        }
        return false;
    }

private:
    QVector<QPointer<QWidget>> order_;
};

/// Selects the box's text once the focus has arrived (after the click that brought it, if any).
template <typename Box>
class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(Box* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The box is the timer's context, so the call is dropped if the box is destroyed before it
        // runs.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box_, [b = box_] { b->selectAll(); });
        return false;
    }

private:
    Box* box_;
};

// Swallows a key press by answering true when its text starts with a printable character, blanks
// included. Arrows carry no text and Tab's is not printable, so they pass.
class TypedKeysFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) return false;
        return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
};

// Refuses single key presses where QLineEdit's own maximum length would also cut a text the
// program sets.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int length) : QObject(box), box_(box), length_(length) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty() || !key->text().at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // The selection counts as free because typing replaces it. With a limit of 10 and a full
        // box, one more character makes 11 and is dropped; with 3 characters selected it makes 8
        // and passes.
        return box_->text().size() - box_->selectedText().size() + key->text().size() > length_;
    }

private:
    QLineEdit* box_;
    int length_;
};

class PlainTypingLimit : public QObject {
public:
    PlainTypingLimit(QPlainTextEdit* box, int length) : QObject(box), box_(box), length_(length) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QTextCursor cursor = box_->textCursor();
        // With a limit of 100, 98 characters and 5 of them selected, the room is 100 - 93 = 7. It
        // is negative when the program has set a text over the limit.
        const qsizetype room =
            length_ - (box_->toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart()));
        // Must come before the test for Ctrl below, which would let Ctrl+V through uncut.
        if (key->matches(QKeySequence::Paste)) {
            const QString pasted = QGuiApplication::clipboard()->text();
            if (pasted.size() <= room) return false;
            // Replaces the selection with the part that fits. Answering true afterwards keeps the
            // box from pasting the whole text as well; with no room left, nothing changes.
            if (room > 0) cursor.insertText(pasted.left(room));
            return true;
        }
        if (key->text().isEmpty() || !key->text().at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        return key->text().size() > room;
    }

private:
    QPlainTextEdit* box_;
    int length_;
};
}  // namespace

void limitTyping(QLineEdit* box, int length) { box->installEventFilter(new TypingLimit(box, length)); }

void limitTyping(QPlainTextEdit* box, int length) { box->installEventFilter(new PlainTypingLimit(box, length)); }

// The list may be empty but must hold no null pointers. The filter belongs to the window the first
// field is in at the time of the call, so build the fields into their window first.
void setEntryOrder(const QList<QWidget*>& order) {
    if (order.isEmpty()) return;
    QVector<QPointer<QWidget>> list;
    for (QWidget* w : order) list << w;
    auto* filter = new EnterFilter(order.first()->window(), list);
    for (QWidget* w : order) w->installEventFilter(filter);
}

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllFilter<QLineEdit>(box)); }

void selectAllOnFocus(QAbstractSpinBox* box) { box->installEventFilter(new SelectAllFilter<QAbstractSpinBox>(box)); }

void selectAllOnFocus(QPlainTextEdit* box) { box->installEventFilter(new SelectAllFilter<QPlainTextEdit>(box)); }

// Listens to textEdited, which reports only the user's edits: the setText() below does not call it
// again, and texts set by the program keep their case. setText() moves the cursor to the end,
// hence the saved position.
void upperCaseInput(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int pos = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(pos);
    });
}

// The box, its text line and its open list each receive keys of their own, so all three are
// watched. Only an editable box has a text line.
void discardTypedKeys(QComboBox* box) {
    auto* filter = new TypedKeysFilter(box);
    box->installEventFilter(filter);
    if (box->lineEdit()) box->lineEdit()->installEventFilter(filter);
    if (box->view()) box->view()->installEventFilter(filter);
}

void maskTyping(QLineEdit* box, QChar mask) {
    auto* style = new MaskStyle(mask);
    // setStyle() does not take ownership, so the box is made the style's parent and the two go
    // together.
    style->setParent(box);
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}

}  // namespace ui
