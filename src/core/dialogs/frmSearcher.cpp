// Generic search dialog.
#include "frmSearcher.h"

#include "DialogSupport.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListSearch.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kit = ui::kit;

frmSearcher::frmSearcher(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSearcher"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    lblSTitle = kit::label(this, QString(), QStringLiteral("lblSTitle"));
    lblTitle = kit::label(this, QString(), QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lblTitle->setFont(big);
    lblHospital = kit::label(this, QString(), QStringLiteral("lblHospital"));
    // the two pictures: the title's beside the title labels, the help tip's beside the search box
    auto picture = [this](const char* name, QStyle::StandardPixmap which) {
        QLabel* image = kit::label(this, QString(), QLatin1String(name));
        image->setPixmap(style()->standardIcon(which).pixmap(32, 32));
        return image;
    };
    layout->addWidget(lblHospital);
    auto* title = new QHBoxLayout;
    title->addWidget(picture("imgTitle", QStyle::SP_FileDialogContentsView));
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblSTitle);
    title->addLayout(titles, 1);
    layout->addLayout(title);

    auto* search = new QHBoxLayout;
    txtSearchStr = kit::textBox(this, QStringLiteral("txtSearchStr"));
    search->addWidget(txtSearchStr, 1);
    search->addWidget(picture("imgHelpTip", QStyle::SP_MessageBoxInformation));
    layout->addLayout(search);

    auto* frame = new QGroupBox(QStringLiteral("Records List"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    grdDispWindow = new ListGrid(frame);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    frameLayout->addWidget(grdDispWindow);
    layout->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    cmdSelect = kit::button(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // An auto-default button can take Enter as a click in a dialog. With that off, Enter in the
    // box and in the list is left to eventFilter.
    for (QPushButton* b : {cmdSelect, cmdCancel}) {
        b->setFlat(true);
        b->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    resize(twips::toPixels(7000), twips::toPixels(6000));

    dialogsupport::searchBoxKeys(txtSearchStr, dialogsupport::Apostrophe::Drop);
    ui::selectAllOnFocus(txtSearchStr);
    // One filter serves both the box and the list; eventFilter tells them apart by the object it
    // is given.
    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);
    connect(grdDispWindow, &ListGrid::currentCellChanged, this, &frmSearcher::showCurrent);
    // Select is enabled only while the list has rows, so a double click follows the same rule as
    // the button.
    connect(grdDispWindow, &ListGrid::rowDoubleClicked, this, [this] {
        if (cmdSelect->isEnabled()) select();
    });
    connect(cmdSelect, &QPushButton::clicked, this, &frmSearcher::select);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearcher::unload);
    comp::fields::limit(this, {{"txtSearchStr"}});  // a search feeds no column
}

// The answer is reset first, so leaving without a choice reads as not valid even after an earlier
// pick. The code and description of that pick are not cleared, so a caller has to look at Valid
// before using them.
void frmSearcher::loadScreen() {
    valid_ = false;
    grdDispWindow->bind(dialogsupport::withFixedColumn(db::runSearcherQuery(Query, Criteria)));
    // Rows() counts the heading row too: three records give 4, and an empty result gives 1, which
    // disables Select.
    cmdSelect->setEnabled(grdDispWindow->Rows() > 1);
    lblHospital->setText(g().HospitalName);
    setWindowTitle(SearchCaption);
    lblSTitle->setText(SearchCaption);
    lblTitle->setText(SearchCaption);
    for (int c = 1; c < grdDispWindow->Cols(); ++c) grdDispWindow->setHeadingBold(c, true);
    // setCurrentCell counts data rows from 0, while Row() and TextMatrix() count the heading as
    // row 0. Data row 0 here is therefore row 1 for showCurrent and select.
    if (grdDispWindow->Rows() > 1) grdDispWindow->setCurrentCell(0, 1);
    grdDispWindow->setColWidthTwips(0, 200);
    grdDispWindow->setColWidthTwips(1, 4150);
    grdDispWindow->setColWidthTwips(2, 2000);
    // Called directly as well, so the box is filled even when setting the current cell changed
    // nothing and sent no signal.
    showCurrent();
    txtSearchStr->setFocus();
}

// Runs on each move in the list and overwrites what was typed with the description of the current
// row. With no data row current the text stays.
void frmSearcher::showCurrent() {
    const int row = grdDispWindow->Row();
    if (row > 0) txtSearchStr->setText(grdDispWindow->TextMatrix(row, 1));
}

// Gives the row at the upper edge of the view in TextMatrix counting: rowAt(0) of 5 becomes 6. A
// negative rowAt means no row lies there, and the first data row, 1, is answered. Callers check
// for rows first and subtract 1 again for setCurrentCell.
int frmSearcher::topVisibleRow() const {
    const int top = grdDispWindow->rowAt(0);
    return top < 0 ? 1 : top + 1;
}

// Without a current data row nothing happens and the window stays open. Otherwise the answer is
// complete before unload, because the caller reads it once the window has closed.
void frmSearcher::select() {
    const int row = grdDispWindow->Row();
    if (row <= 0) return;
    code_ = grdDispWindow->TextMatrix(row, 2);
    description_ = grdDispWindow->TextMatrix(row, 1);
    valid_ = true;
    unload();
}

// Whenever the window becomes active again the box gets the focus with its text selected, so the
// next key typed replaces it.
bool frmSearcher::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        txtSearchStr->setFocus();
        txtSearchStr->selectAll();
    }
    return ui::Screen::event(e);
}

bool frmSearcher::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (o == txtSearchStr && key == Qt::Key_Down) {
            // Moving the current cell also runs showCurrent, so the box takes over the description
            // of the top visible row. On an empty list only the focus moves.
            if (grdDispWindow->Rows() > 1) grdDispWindow->setCurrentCell(topVisibleRow() - 1, 1);
            grdDispWindow->setFocus();
            return true;
        }
        if (o == txtSearchStr && enter) {
            if (grdDispWindow->Rows() > 1) {
                // Enter in the box picks the row at the top of the view, whichever row was current
                // before. If the list is scrolled so that data row 5 is uppermost, that row is
                // made current and answered.
                grdDispWindow->setCurrentCell(topVisibleRow() - 1, 1);
                select();
            } else {
                // With nothing to pick, Enter just moves the focus to the next control.
                focusNextChild();
            }
            return true;
        }
        if (o == grdDispWindow && enter) {
            if (cmdSelect->isEnabled()) select();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}
