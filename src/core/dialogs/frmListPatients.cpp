// Patient list dialog.
#include "frmListPatients.h"

#include "Busy.h"
#include "Connection.h"
#include "DialogSupport.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "GridHelpers.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace kit = ui::kit;

// Lets the user pick a patient from a list that is read again from the database whenever the
// search text, a date or the payment box changes. The caller sets Search beforehand, loadScreen
// fills the fields and calls LoadList, and choose puts the selected row's number into MemberNumber
// before closing. An empty MemberNumber means that nobody was chosen. loading_ holds back the
// reloads while loadScreen sets the fields, and the enabled state of cmdOK tells choose whether
// there is anything to pick.
frmListPatients::frmListPatients(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmListPatients"));
    setWindowTitle(QStringLiteral("List of Patients"));
    auto* layout = new QVBoxLayout(this);

    auto* fraSearch = new QGroupBox(QStringLiteral("&1. Type first few letters of name or Member Number"), this);
    auto* searchLayout = new QVBoxLayout(fraSearch);
    txtSearch = kit::textBox(fraSearch, QStringLiteral("txtSearch"));
    searchLayout->addWidget(txtSearch);
    layout->addWidget(fraSearch);

    auto* options = new QHBoxLayout;
    chkRange = kit::checkBox(this, QStringLiteral("chkRange"), QStringLiteral("Discharges Range"));
    fraRange = new QGroupBox(this);
    fraRange->setObjectName(QStringLiteral("fraRange"));
    auto* rangeLayout = new QHBoxLayout(fraRange);
    dtStart = new QDateEdit(fraRange);
    dtStart->setObjectName(QStringLiteral("dtStart"));
    dtEnd = new QDateEdit(fraRange);
    dtEnd->setObjectName(QStringLiteral("dtEnd"));
    for (QDateEdit* d : {dtStart, dtEnd}) {
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
    }
    rangeLayout->addWidget(dtStart);
    rangeLayout->addWidget(new QLabel(QStringLiteral("TO"), fraRange));
    rangeLayout->addWidget(dtEnd);
    chkWithOutPayment = kit::checkBox(this, QStringLiteral("chkWithOutPayment"), QStringLiteral("Without Payment"));
    options->addWidget(chkRange);
    options->addWidget(fraRange);
    options->addWidget(chkWithOutPayment);
    options->addStretch();
    layout->addLayout(options);

    auto* fraList = new QGroupBox(QStringLiteral("2. Select patient then click OK."), this);
    auto* listLayout = new QVBoxLayout(fraList);
    flexMSHList = new ListGrid(fraList);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    listLayout->addWidget(flexMSHList);
    layout->addWidget(fraList, 1);

    auto* buttons = new QHBoxLayout;
    // picture buttons: the style's OK and Cancel pictures, no caption
    cmdOK = kit::button(this, QStringLiteral("cmdOK"), QString());
    cmdCancel = kit::button(this, QStringLiteral("cmdCancel"), QString());
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        b->setIconSize(QSize(24, 24));
        // Keeps Return from pressing one of these buttons by default while the focus is elsewhere
        // in the dialog.
        b->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    resize(twips::toPixels(9000), twips::toPixels(6500));

    dialogsupport::searchBoxKeys(txtSearch, dialogsupport::Apostrophe::Keep);
    ui::selectAllOnFocus(txtSearch);
    // Qt runs the filter installed last first, so the form sees a key in the search box before the
    // capital-letter rule does.
    txtSearch->installEventFilter(this);
    flexMSHList->installEventFilter(this);
    chkRange->setChecked(false);
    fraRange->setEnabled(false);

    // Shared by the four inputs that change the query. Without the test of loading_, loadScreen
    // would run the query once for each field it changes and again at its end.
    auto reload = [this] {
        if (!loading_) LoadList();
    };
    connect(txtSearch, &QLineEdit::textChanged, this, reload);
    connect(dtStart, &QDateEdit::dateChanged, this, reload);
    connect(dtEnd, &QDateEdit::dateChanged, this, reload);
    connect(chkWithOutPayment, &QCheckBox::toggled, this, reload);
    connect(chkRange, &QCheckBox::toggled, fraRange, &QWidget::setEnabled);
    connect(flexMSHList, &ListGrid::rowDoubleClicked, this, &frmListPatients::choose);
    connect(flexMSHList, &ListGrid::currentCellChanged, this, [this] { SetGridCellForeColor(*flexMSHList, false, 0); });
    connect(cmdOK, &QPushButton::clicked, this, &frmListPatients::choose);
    // Clearing the number is what tells the caller of a cancel, since choose closes the dialog the
    // same way.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        MemberNumber.clear();
        unload();
    });
    comp::fields::limit(this, {{"txtSearch"}});  // a search feeds no column
}

void frmListPatients::loadScreen() {
    loading_ = true;
    const QDate today = QDate::currentDate();
    dtStart->setDate(today);
    dtEnd->setDate(today);
    // Cleared at the start too, so that closing by any other route can't hand back the patient of
    // an earlier showing.
    MemberNumber.clear();
    // Text set by code doesn't pass the key filter, so Search appears in the letter case the
    // caller gave it.
    txtSearch->setText(Search);
    loading_ = false;
    // Called directly because the change signals were held back, and because none would come if
    // the fields already held these values.
    LoadList();
}

// The shares 1, 3 and 2 add up to the six sixths of the visible width. A viewport of 6000 twips
// gives 1000, 3000 and 2000; one of 5900 gives 983, 2949 and 1966, which leaves 2 twips over from
// the rounding.
void frmListPatients::setColumnWidths() {
    // the first column a sixth of the grid, the second three times it, the third twice
    const int first = int(std::lround(twips::fromPixels(flexMSHList->viewport()->width()) / 6.0));
    flexMSHList->setColWidthTwips(0, first);
    flexMSHList->setColWidthTwips(1, first * 3);
    flexMSHList->setColWidthTwips(2, first * 2);
}

// Empties the grid and puts up the headings before the query, so a search without a match still
// shows them. It runs on each typed letter, as one query per change of the text.
void frmListPatients::LoadList() {
    ui::Busy busy;
    flexMSHList->clearRows();
    flexMSHList->setColumnCount(3);
    flexMSHList->setFormatString(QStringLiteral("Member # |<Name of Member |<Confinement"));
    setColumnWidths();
    // The dates travel as month/day/year text, so 5 March 2024 is sent as 03/05/2024. The last
    // argument is the reverse of the check box: ticked sends 0, unticked sends 1.
    const db::Recordset rs = db::shared().call(
        QStringLiteral("Medicare..Medic_ListPatients_ByDischarges"),
        {txtSearch->text(), dtStart->date().toString(QStringLiteral("MM/dd/yyyy")),
         dtEnd->date().toString(QStringLiteral("MM/dd/yyyy")), chkWithOutPayment->isChecked() ? 0 : 1});
    const bool found = !rs.isEmpty();
    if (found) {
        flexMSHList->bind(rs);
        // Set again after the bind, from the viewport's width as it is with the rows in place.
        setColumnWidths();
    } else {
        flexMSHList->setRowCount(1);  // the headings and one empty row
    }
    // With no match both the button and the grid are switched off, so the empty row can't be
    // chosen.
    cmdOK->setEnabled(found);
    flexMSHList->setEnabled(found);
    SetGridCellForeColor(*flexMSHList, false, 0);
}

// Reached from the OK button, a double click and Return in the grid. The last two don't go through
// the button, so its enabled state is tested here.
void frmListPatients::choose() {
    if (!cmdOK->isEnabled()) return;
    const int row = flexMSHList->Row();
    // Row 0 holds the headings. With no data row current the number stays empty and the dialog
    // closes as if cancelled.
    MemberNumber = row > 0 ? flexMSHList->TextMatrix(row, 0) : QString();
    unload();
}

bool frmListPatients::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (o == txtSearch && key == Qt::Key_Down) {
            // Down moves into the list only when the first data row has both a number and a name;
            // otherwise the focus stays in the search box. The key is used up in both cases.
            if (!flexMSHList->TextMatrix(1, 0).isEmpty() && !flexMSHList->TextMatrix(1, 1).isEmpty())
                flexMSHList->setFocus();
            return true;
        }
        // Return picks the current row only while the grid has the focus; in the search box it
        // goes on to the base class.
        if (o == flexMSHList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            choose();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}
