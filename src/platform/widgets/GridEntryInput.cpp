// Grid-entry control: the keys and the mouse, as the screens' cell events see them.
#include "GridEntry.h"

#include "Formats.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

namespace {

/// Shift state as the screens read it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers m) {
    // The bits add up, so Shift with Ctrl gives 1 + 2 = 3; other modifiers, such as the keypad
    // flag, are left out.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

/// Mouse button as the screens read it: 1 left, 2 right, 4 middle.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        // Any further button still raises the mouse events, with 0 as its code.
        default:
            return 0;
    }
}

}  // namespace

// ---- keys and mouse

bool GridEntry::handleKey(QKeyEvent* event) {
    const int shift = shiftState(event->modifiers());
    int keyCode = event->key();
    // Raised before anything is done with the key. Only a 0 written back counts: the switch below
    // reads the event's own key, so another code put here does not turn the key into a different
    // one.
    emit CellKeyDown(keyCode, shift);
    if (keyCode == 0) return true;
    const bool extend = shift & 1;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressEnter();
            return true;
        case Qt::Key_Escape:
            // An open edit uses up Esc and no CellKeyPress is raised. Without one the handler gets
            // 27, and false leaves the key to the caller.
            if (editing_) {
                cancelEdit();
                return true;
            } else {
                int key = 27;
                emit CellKeyPress(key);
            }
            return false;
        case Qt::Key_Up:
            moveBy(-1, 0);
            return true;
        case Qt::Key_Down:
            moveBy(1, 0);
            return true;
        case Qt::Key_Left:
            // While the caret is in the text, the arrow moves within it (Shift extends the
            // selection); otherwise it moves to the neighbouring cell.
            if (editing_ && caret_)
                editor_->cursorBackward(extend);
            else
                moveBy(0, -1);
            return true;
        case Qt::Key_Right:
            if (editing_ && caret_)
                editor_->cursorForward(extend);
            else
                moveBy(0, 1);
            return true;
        case Qt::Key_Home:
            // Handled only during an edit; otherwise false is returned and the key stays
            // unhandled.
            if (editing_) editor_->home(extend);
            return editing_;
        case Qt::Key_End:
            if (editing_) editor_->end(extend);
            return editing_;
        case Qt::Key_Delete:
            if (editing_ && isCellEditable(row_, col_)) {
                editor_->del();
                // del() does not pass through typeCharacter, so the edit is marked as typed into
                // here.
                typed_ = true;
            }
            return editing_;
        case Qt::Key_F2:
            if (!editing_ && isCellEditable(row_, col_)) beginEdit(true);
            return true;
        case Qt::Key_F3:
            askLookup();
            return true;
        case Qt::Key_Backspace:
            // Backspace takes the path of a typed character, as code 8.
            typeCharacter(8);
            return true;
        default:
            break;
    }
    // Shortcuts must be sorted out before the typing below, or their text could land in the cell.
    // Select-all and copy need an open edit, paste does not.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        if (editing_ && event->matches(QKeySequence::SelectAll))
            editor_->selectAll();
        else if (editing_ && event->matches(QKeySequence::Copy))
            editor_->copy();
        else if (event->matches(QKeySequence::Paste))
            pasteText(QGuiApplication::clipboard()->text());
        else
            return false;
        return true;
    }
    const QString text = event->text();
    // Keys without text, and control characters, are not typing.
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    typeCharacter(text.at(0).unicode());
    return true;
}

bool GridEntry::handleMouse(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The event's position is in viewport coordinates, which indexAt and buttonRect need; handlers
    // get it in this widget's own, as twips.
    const QPoint here = view_->viewport()->mapTo(this, pos);
    const int shift = shiftState(event->modifiers());
    const int x = twips::fromPixels(here.x()), y = twips::fromPixels(here.y());
    const QModelIndex index = view_->indexAt(pos);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            pressOnCell_ = index.isValid();
            pressOnButton_ = false;
            if (index.isValid()) {
                // The view's rows leave out the heading row, so its row 0 is grid row 1.
                const int row = index.row() + 1, col = index.column();
                if (row != row_ || col != col_) userMoveTo(row, col);
                // Compared with the cursor again after the move: a handler may have put it
                // elsewhere, and then the press does not count as one on the button.
                pressOnButton_ = event->button() == Qt::LeftButton && row == row_ && col == col_ &&
                                 columnSetting(colButton_, col) && buttonRect(row, col).contains(pos);
            }
            // During an edit the focus stays in the editor, since taking it away would end the
            // edit.
            if (!editing_) view_->setFocus(Qt::MouseFocusReason);
            emit CellMouseDown(buttonCode(event->button()), shift, x, y);
            return true;
        }
        case QEvent::MouseButtonRelease:
            emit CellMouseUp(buttonCode(event->button()), shift, x, y);
            // What counts is where the press began, not where the button is let go.
            if (event->button() == Qt::LeftButton && pressOnCell_) {
                if (pressOnButton_)
                    emit CellButtonClick();
                else
                    emit CellClick();
            }
            pressOnCell_ = pressOnButton_ = false;
            return true;
        case QEvent::MouseButtonDblClick:
            // In a double click the second press arrives as this event, so the flags stay cleared
            // from the first release and the second release raises CellMouseUp but no second
            // click.
            if (event->button() != Qt::LeftButton || !index.isValid() || index.row() + 1 != row_ ||
                index.column() != col_)
                return true;
            emit CellDoubleClick();
            // A look-up column asks for its look-up instead of opening an edit.
            if (columnSetting(colLookup_, col_))
                emit CellLookup();
            else if (!editing_ && isCellEditable(row_, col_))
                beginEdit(true);
            return true;
        default:
            return true;  // moves: no drag selection
    }
}

bool GridEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                // Tab leaves the grid as it does from the view; the focus change ends the edit.
                view_->setFocus(Qt::TabFocusReason);
                QCoreApplication::sendEvent(view_, event);
                return true;
            }
            // The result is ignored and the event consumed, so the line edit handles no key press
            // by itself and text changes only through the grid's own rules.
            handleKey(key);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) caret_ = true;  // a click in the text edits in place
        return false;
    }
    if (watched == view_->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                // a disabled grid takes no input (the filter sees the clicks a disabled widget ignores)
                if (!isEnabled()) return true;
                return handleMouse(static_cast<QMouseEvent*>(event));
            // Swallowed so that a right click reaches the screens only as mouse events.
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
        }
    }
    return QFrame::eventFilter(watched, event);
}
