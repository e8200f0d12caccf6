// Claim Form 4 entry window.
#include "frmCF4Entry.h"

#include "ClinicalFormsData.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "Transaction.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// Edits the Claim Form 4 texts of a claim and its course in the ward, from reading them to writing
// them back. The opener sets the properties first; loadScreen() then fills the boxes and the grid
// by the trimmed idNum_, and saveEntries() checks the rows before it writes. Edits raise
// modified_, while a load, a save and a confirmed close lower it, which is how closeEvent() knows
// when to ask. saved_ tells the opener whether a save went through since the last load. The helper
// here makes the multi-line boxes, in which Tab moves on to the next field.
QPlainTextEdit* textBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setTabChangesFocus(true);
    box->setMinimumHeight(twips::toPixels(900));
    return box;
}
}  // namespace

frmCF4Entry::frmCF4Entry(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmCF4Entry"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = kit::label(this, QString(), QStringLiteral("lblTitle"));
    layout->addWidget(lblTitle);
    layout->addWidget(new QLabel(QStringLiteral("Chief Complaint"), this));
    layout->addWidget(txtChiefComplaint = textBox(this, "txtChiefComplaint"));
    layout->addWidget(new QLabel(QStringLiteral("History of Present Illness"), this));
    layout->addWidget(txtHistoryOfIllness = textBox(this, "txtHistoryOfIllness"));
    layout->addWidget(new QLabel(QStringLiteral("Pertinent Findings"), this));
    layout->addWidget(txtPertinentFindings = textBox(this, "txtPertinentFindings"));
    layout->addWidget(new QLabel(QStringLiteral("Course in the Ward"), this));
    grdCourse = new QTableWidget(0, 2, this);
    grdCourse->setObjectName(QStringLiteral("grdCourse"));
    grdCourse->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Doctor's Order / Action")});
    grdCourse->setColumnWidth(0, twips::toPixels(1400));
    grdCourse->horizontalHeader()->setStretchLastSection(true);
    grdCourse->setMinimumSize(twips::toPixels(9000), twips::toPixels(2400));
    layout->addWidget(grdCourse);
    auto* buttons = new QHBoxLayout;
    // Adds each button to the row as it is made, so the order of the calls is the order on screen:
    // the row buttons left of the stretch, Save and Close right of it.
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = kit::button(this, QLatin1String(name), caption);
        buttons->addWidget(b);
        return b;
    };
    cmdAddRow = button("cmdAddRow", QStringLiteral("&Add Row"));
    cmdRemoveRow = button("cmdRemoveRow", QStringLiteral("&Remove Row"));
    buttons->addStretch();
    cmdSave = button("cmdSave", QStringLiteral("&Save"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    layout->addLayout(buttons);

    for (QPlainTextEdit* box : {txtChiefComplaint, txtHistoryOfIllness, txtPertinentFindings})
        connect(box, &QPlainTextEdit::textChanged, this, [this] { modified_ = true; });
    // Also fires when the program itself fills cells, so loading raises the flag too and
    // loadScreen() has to lower it afterwards.
    connect(grdCourse, &QTableWidget::itemChanged, this, [this] { modified_ = true; });
    connect(cmdAddRow, &QPushButton::clicked, this, [this] {
        addRow();
        grdCourse->setCurrentCell(grdCourse->rowCount() - 1, 0);
        grdCourse->setFocus();
    });
    connect(cmdRemoveRow, &QPushButton::clicked, this, [this] {
        const int r = grdCourse->currentRow();
        // With no current cell the row is -1 and there is nothing to remove.
        if (r < 0) return;
        grdCourse->removeRow(r);
        // Removing a row does not emit itemChanged, so the flag is raised by hand; otherwise the
        // window would close without asking.
        modified_ = true;
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // A refused save leaves the window open for correction. After a good one modified_ is
        // already false, so close() asks nothing.
        if (saveEntries()) close();
    });
    connect(cmdClose, &QPushButton::clicked, this, &frmCF4Entry::close);
}

// Gives both cells an item even when the text is empty. The Add Row button uses the empty
// defaults, loadScreen() passes the stored values.
void frmCF4Entry::addRow(const QString& date, const QString& action) {
    const int r = grdCourse->rowCount();
    grdCourse->insertRow(r);
    grdCourse->setItem(r, 0, new QTableWidgetItem(date));
    grdCourse->setItem(r, 1, new QTableWidgetItem(action));
}

// Empties everything before it reads, so a window used again for another claim shows nothing of
// the previous one, even when no texts are stored for the new key.
void frmCF4Entry::loadScreen() {
    saved_ = false;
    setWindowTitle(title_.isEmpty() ? QStringLiteral("CF4 Entries") : title_);
    lblTitle->setText(title_);
    txtChiefComplaint->clear();
    txtHistoryOfIllness->clear();
    txtPertinentFindings->clear();
    grdCourse->setRowCount(0);
    db::Connection& c = db::shared();
    const QString key = idNum_.trimmed();
    if (const std::optional<database::clinical::Cf4Texts> head = database::clinical::cf4Texts(c, key)) {
        txtChiefComplaint->setPlainText(head->chiefComplaint);
        txtHistoryOfIllness->setPlainText(head->historyOfIllness);
        txtPertinentFindings->setPlainText(head->pertinentFindings);
    }
    for (const database::clinical::Cf4CourseLine& line : database::clinical::cf4Course(c, key))
        addRow(dates::text(line.date), line.action);
    // A blank key leaves nothing to save under, so Save is off; saveEntries() tests the key again
    // because it can be called from outside.
    const bool hasClaim = !key.isEmpty();
    cmdSave->setEnabled(hasClaim);
    // Has to come after the filling above, which raises the flag through the change signals.
    modified_ = false;
    txtChiefComplaint->setFocus();
}

// Checks all rows before the transaction is opened, so a bad date in the last row still means that
// nothing has been written.
bool frmCF4Entry::saveEntries() {
    const QString key = idNum_.trimmed();
    if (key.isEmpty()) return false;
    QList<database::clinical::Cf4CourseLine> rows;
    for (int r = 0; r < grdCourse->rowCount(); ++r) {
        // item() is null for a cell that never got an item; such a cell is read as empty.
        const QString dateText = grdCourse->item(r, 0) ? grdCourse->item(r, 0)->text().trimmed() : QString();
        const QString action = grdCourse->item(r, 1) ? grdCourse->item(r, 1)->text().trimmed() : QString();
        // Only a row empty in both cells is skipped. An action without a date goes on to the date
        // check and is refused, while a date without an action is kept.
        if (dateText.isEmpty() && action.isEmpty()) continue;
        const QDate date = dates::parseDate(dateText);
        if (!date.isValid()) {
            ui::msg(QStringLiteral("Please enter the date of the course in the ward as mm/dd/yyyy."),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
            grdCourse->setCurrentCell(r, 0);
            grdCourse->setFocus();
            return false;
        }
        rows << database::clinical::Cf4CourseLine{date.startOfDay(), action};
    }
    db::Connection& c = db::shared();
    const QString caller = QStringLiteral("frmCF4Entry.saveEntries");
    const QDateTime now = c.serverTime(caller);
    // The texts and the course rows belong to one commit. If either write throws, commit() and the
    // flags after it are not reached, so the window still counts as modified and not saved.
    db::Transaction t(c, caller);
    database::clinical::writeCf4Texts(
        c, key, stationID_,
        {txtChiefComplaint->toPlainText(), txtHistoryOfIllness->toPlainText(), txtPertinentFindings->toPlainText()},
        employeeCode_, now, caller);
    // Gets the full list of rows, not the changes: a row removed in the grid is simply absent from
    // it.
    database::clinical::replaceCf4Course(c, key, rows, caller);
    t.commit();
    saved_ = true;
    modified_ = false;
    ui::msg(QStringLiteral("Claim Form 4 entries saved."), ui::Icon::Information, QStringLiteral("MESSAGE"));
    return true;
}

void frmCF4Entry::closeEvent(QCloseEvent* e) {
    if (modified_ && !ui::yesNo(QStringLiteral("Are you sure to close this form?"), QStringLiteral("Medicare"),
                                ui::Icon::Question)) {
        // Ignoring the event keeps the window open, with the edits and modified_ as they were.
        e->ignore();
        return;
    }
    // The user has given the edits up, so a later close of the same window must not ask about them
    // again.
    modified_ = false;
    ui::Screen::closeEvent(e);
}
