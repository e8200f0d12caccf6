// Claim Form 1 entry: the other-hospital grid on screen, its cell editors, and the keys of the
// screen's boxes.
#include "frmForm1Entry.h"

#include "Formats.h"
#include "ListGrid.h"
#include "MembersColumns.h"
#include "Messages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

using Grid = form1::OtherHospitalGrid;

// Shows the form1::OtherHospitalGrid model in geList and edits it through two floating boxes,
// txtEntry for text and txtMBCondate for periods. The model holds the cells, the cursor and the
// rules, so an edit goes to grid_ first and the list is then filled or moved to match. Keys arrive
// through eventFilter: Enter commits and reopens the editor at the model's cursor, an arrow moves
// without committing. The same filter serves Enter and the capitals of the other boxes. Model rows
// count the heading as row 0, while setCurrentCell counts from the first data row, hence row() -
// 1.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// ---- the other-hospital grid ----

void frmForm1Entry::InitOtherHospitalGrid() {
    // The editors go first, because the rows they float over are about to be replaced.
    closeEditors();
    grid_.InitOtherHospitalGrid();
    layOutGrid();
    gridHeadingsCleared_ = false;
    showGrid();
}

void frmForm1Entry::LoadOtherHospitalConfinements() {
    closeEditors();
    form1::LoadOtherHospitalConfinements(grid_, txtPatInfo[0]->text(), txtMemNumber->text());
    // the layout is applied before the rows are filled, so every loaded row stays; the headings are
    // laid again when ClearMemberFields emptied them
    if (std::exchange(gridHeadingsCleared_, false)) layOutGrid();
    showGrid();
    // RowCount includes the heading, so 2 means one data row, which may be blank; a third row or a
    // hospital in row 1 means there is something to show. This line only enables the list and
    // never disables it.
    if (grid_.RowCount() > 2 || !grid_.cell(1, Grid::colHospital).isEmpty()) geList->setEnabled(true);
}

void frmForm1Entry::layOutGrid() {
    geList->setCols(Grid::kColumns);
    geList->setFixedCols(1);
    geList->setFormatString(Grid::formatString());
    for (int c = 0; c < Grid::kColumns; ++c) geList->setColWidthTwips(c, Grid::widths()[size_t(c)]);
}

void frmForm1Entry::showGrid() {
    // the layout (headings, widths) stays as InitOtherHospitalGrid set it: only the rows are shown anew
    moving_ = true;
    // Painting stops while the rows are emptied and refilled. The cursor is set last, once its row
    // exists again, and still under moving_.
    geList->setRedraw(false);
    geList->clearRows();
    geList->setRows(grid_.RowCount());
    for (int r = 1; r < grid_.RowCount(); ++r)
        for (int c = 0; c < Grid::kColumns; ++c) geList->setTextMatrix(r, c, grid_.cell(r, c));
    geList->setCurrentCell(grid_.row() - 1, grid_.col());
    geList->setRedraw(true);
    moving_ = false;
}

void frmForm1Entry::closeEditors() {
    txtEntry->clear();
    txtEntry->hide();
    txtMBCondate->setText(QString());
    txtMBCondate->hide();
}

// Puts the editor the model names for the current column over the current cell. The open editor is
// closed first in every case, so a column with Editor::None ends with no editor and uncommitted
// text is lost.
void frmForm1Entry::openEditor() {
    closeEditors();
    const Grid::Editor editor = grid_.editorAt(grid_.col());
    if (editor == Grid::Editor::None) return;
    moving_ = true;
    geList->setCurrentCell(grid_.row() - 1, grid_.col());
    moving_ = false;
    QLineEdit* box = editor == Grid::Editor::Period ? txtMBCondate : txtEntry;
    if (editor == Grid::Editor::Text) txtEntry->setMaxLength(members::otherHospitalCellLimit(grid_.col()));
    const QString text = grid_.editorText();
    // An empty period is given to the box as no text, so that the input mask shows its own blanks.
    box->setText(editor == Grid::Editor::Period && text == Grid::emptyPeriod() ? QString() : text);
    // visualRect answers in viewport coordinates, and both editors are children of the viewport,
    // so the rectangle is used without conversion. The box keeps at least 20 by 18 pixels in a
    // very small cell.
    const QRect cell = geList->visualRect(geList->model()->index(grid_.row() - 1, grid_.col()));
    box->setGeometry(cell.left(), cell.top(), qMax(cell.width() - twips::toPixels(10), 20),
                     qMax(cell.height() - twips::toPixels(10), 18));
    // Shown before setFocus, since a hidden widget cannot take the focus at once; the selected
    // text lets the first key replace the old value.
    box->show();
    box->raise();
    box->selectAll();
    box->setFocus();
}

void frmForm1Entry::editorEnter(Grid::Editor editor) {
    if (editor == Grid::Editor::Period) {
        // displayText keeps the blank places of the mask, which text() would drop. When the model
        // refuses the period, the list cell is set back to the model's value and the editor stays
        // open with what was typed.
        if (!grid_.commitPeriod(txtMBCondate->displayText())) {
            geList->setTextMatrix(grid_.row(), Grid::colPeriod, grid_.cell(grid_.row(), Grid::colPeriod));
            ui::msg(QStringLiteral("Invalid Date Format"), ui::Icon::Information);
            txtMBCondate->setFocus();
            return;
        }
    } else {
        grid_.commitText(txtEntry->text());
    }
    // The whole list is filled again from the model, and the next editor opens wherever the
    // model's cursor stands after the commit.
    showGrid();
    openEditor();
}

// A move the model refuses leaves the editor and its text as they are; an accepted one drops the
// text, as nothing is committed here.
void frmForm1Entry::editorArrow(Grid::Arrow key, Grid::Editor from) {
    if (!grid_.arrow(key, from)) return;
    closeEditors();
    moving_ = true;
    geList->setCurrentCell(grid_.row() - 1, grid_.col());
    moving_ = false;
    openEditor();
}

bool frmForm1Entry::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && (o == txtEntry || o == txtMBCondate)) {
        // leaving an editor for another control drops what was not committed; a message box or
        // another window taking the focus for a moment does not
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // This keeps the typed period while the "Invalid Date Format" message of editorEnter is
        // up.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        auto* box = static_cast<QLineEdit*>(o);
        if (box->isVisible() && !box->hasFocus()) {
            if (box == txtEntry)
                txtEntry->clear();
            else
                txtMBCondate->setText(QString());
            box->hide();
        }
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        // Both actions below are queued to run after the current event: a mouse press that brings
        // the focus would otherwise place the text cursor and undo the selection.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // the grid reached by Tab opens the editor on its current cell (a click opens the clicked cell)
        if (o == geList && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            !txtEntry->isVisible() && !txtMBCondate->isVisible())
            QMetaObject::invokeMethod(
                this, [this] { openEditor(); }, Qt::QueuedConnection);
        // the employer number is selected whole when it takes the focus
        if (o == txtEmplrNumber) QMetaObject::invokeMethod(txtEmplrNumber, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return ui::Screen::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    if (o == txtEntry || o == txtMBCondate) {
        const Grid::Editor editor = o == txtEntry ? Grid::Editor::Text : Grid::Editor::Period;
        if (isEnter(key)) {
            editorEnter(editor);
            return true;
        }
        // Escape is swallowed, so it neither closes the editor nor travels on to the screen.
        if (key == Qt::Key_Escape) return true;
        const std::pair<int, Grid::Arrow> arrows[] = {{Qt::Key_Up, Grid::Arrow::Up},
                                                      {Qt::Key_Down, Grid::Arrow::Down},
                                                      {Qt::Key_Left, Grid::Arrow::Left},
                                                      {Qt::Key_Right, Grid::Arrow::Right}};
        // Left and Right also belong to the grid and do not move the text cursor; the key is
        // consumed even when the model refuses the move.
        for (const auto& [code, arrow] : arrows)
            if (key == code) {
                editorArrow(arrow, editor);
                return true;
            }
        const QString text = k->text();
        if (text.size() == 1 && text[0].unicode() >= 32) {
            // Three outcomes: a null character blocks the key, a changed one is inserted in its
            // place, and an unchanged one falls through to the box's normal typing.
            const QChar ch = grid_.filterKey(text[0]);
            if (ch.isNull()) return true;
            if (ch != text[0]) {
                static_cast<QLineEdit*>(o)->insert(QString(ch));
                return true;
            }
        }
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(o);
    if (!box) return false;
    // Enter goes through click() where a button does the work, so a disabled button also blocks
    // the key. Boxes not named here let Enter pass on.
    if (isEnter(key)) {
        if (box == txtMemNumber)
            txtMemNumber_Enter();
        else if (box == txtEmplrNumber)
            txtEmplrNumber_Enter();
        else if (box == TextSearch)
            cmdSearch->click();
        else if (box == txtAttdngDrCode)
            cmdAttdngDr->click();
        else if (box == txtMemberNumber)
            cmdMemberNumber->click();
        else if (box == txtMedCode) {
            if (!txtMedCode->text().isEmpty())
                LoadMedicareType(txtMedCode->text());
            else
                cmdHelp->click();
        } else
            return false;
        return true;
    }
    const QString text = k->text();
    if (text.size() != 1 || text[0].unicode() < 32) return false;
    QChar ch = text[0];
    const bool capitals = box == TextSearch || box == txtAttdngDrCode || box == txtMemNumber ||
                          std::find(txtMember.begin(), txtMember.end(), box) != txtMember.end();
    if ((box == TextSearch || box == txtAttdngDrCode) && ch == QLatin1Char('\'')) ch = QLatin1Char(' ');
    if (capitals) ch = ch.toUpper();
    // Only a changed character is inserted by hand: "a" becomes "A" and the key is consumed, while
    // "A" or "7" takes the box's normal path.
    if (ch == text[0]) return false;
    box->insert(QString(ch));
    return true;
}
