// "Purging".
#include "frmPurging.h"

#include "AdditionalClass.h"
#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Purging.h"
#include "frmTransaction_UserValidation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace purging = masterfiles::purging;

namespace {
// Lists claims by category, date range and last name, marks them for purging and deletes marked
// ones. Init_Table sets up the filters, cmdSearch_Click settles PurgeType, and Load_Marked fills
// the grid with it. The tag and delete handlers then work on the grid's rows: column 1 holds the
// mark, 2 the claim's key and 4 the name used in messages. Tagging and both deletes ask for an
// approval before anything else, and a delete that was carried through ends with a new search.
constexpr int kMarkCol = 1, kKeyCol = 2, kNameCol = 4;
const QString kTitle = QStringLiteral("Message");
using ui::safely;
}  // namespace

frmPurging::frmPurging(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmPurging"));
    setWindowTitle(QStringLiteral("Purging"));
    auto* layout = new QVBoxLayout(this);

    auto* filters = new QHBoxLayout;
    cmbPurging = new QComboBox(this);
    cmbPurging->setObjectName(QStringLiteral("cmbPurging"));
    cmbPurging->setEditable(true);
    // Typed text must not become an item: cmdSearch_Click uses an item's position as its index
    // into purging::categories(), and an added item would have no category behind it.
    cmbPurging->setInsertPolicy(QComboBox::NoInsert);
    auto dateBox = [this](const QString& name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(name);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    DTstart = dateBox(QStringLiteral("DTstart"));
    DTend = dateBox(QStringLiteral("DTend"));
    txtName = textBox(this, QStringLiteral("txtName"));
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Start Search"));
    filters->addWidget(cmbPurging, 3);
    filters->addWidget(label(this, QStringLiteral("Start Date")));
    filters->addWidget(DTstart, 1);
    filters->addWidget(label(this, QStringLiteral("End Date")));
    filters->addWidget(DTend, 1);
    filters->addWidget(label(this, QStringLiteral("LastName")));
    filters->addWidget(txtName, 2);
    filters->addWidget(cmdSearch);
    layout->addLayout(filters);

    auto* listLayout = new QVBoxLayout;
    QGroupBox* list = frame(this, QStringLiteral("fraPurging"), QStringLiteral("Repords to Purge"), listLayout);
    gridPurging = new ListGrid(list);
    gridPurging->setObjectName(QStringLiteral("gridPurging"));
    gridPurging->setFixedCols(1);
    listLayout->addWidget(gridPurging);
    layout->addWidget(list, 1);

    cmdTag = button(this, QStringLiteral("cmdTag"), QStringLiteral("&Tag Selected"));
    cmdDelete = button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDeleteAll = button(this, QStringLiteral("cmdDeleteAll"), QStringLiteral("Delete &All"));
    cmdReport = button(this, QStringLiteral("cmdReport"), QStringLiteral("&Deleted Rep."));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    commandRow(layout, {cmdTag, cmdDelete, cmdDeleteAll, cmdReport, cmdClose});

    entryOrder({cmbPurging, DTstart, DTend, txtName, cmdSearch, gridPurging, cmdTag, cmdDelete, cmdDeleteAll, cmdReport,
                cmdClose});
    comp::fields::limit(this, {comp::fields::Column("txtName", "Patient_Data.tbMaster", "LastName")});

    connect(cmdSearch, &QPushButton::clicked, this, [this] { safely([this] { cmdSearch_Click(); }); });
    connect(cmdTag, &QPushButton::clicked, this, [this] { safely([this] { cmdTag_Click(); }); });
    connect(gridPurging, &ListGrid::cellDoubleClicked, this, [this](int, int) { safely([this] { cmdTag_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { safely([this] { cmdDelete_Click(); }); });
    connect(cmdDeleteAll, &QPushButton::clicked, this, [this] { safely([this] { cmdDeleteAll_Click(); }); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { safely([this] { cmdReport_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    gridPurging->installEventFilter(this);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(11000), twips::toPixels(7000)));
}

void frmPurging::loadScreen() { Init_Table(); }

bool frmPurging::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list tags or untags its row, as a double-click does
    if (watched == gridPurging && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            safely([this] { cmdTag_Click(); });
            // The key ends here; passed on, it would reach the grid's own key handling as well.
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// Puts the form in its starting state: first category, both dates on today, no name, and a grid of
// the heading row alone. The categories go in unsorted, in the order of purging::categories(),
// because the search relies on equal positions.
void frmPurging::Init_Table() {
    cmbPurging->clear();
    for (const purging::Category& c : purging::categories()) cmbPurging->addItem(QLatin1String(c.text));
    cmbPurging->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    for (QDateEdit* d : {DTstart, DTend}) {
        // No date after today can be picked. With both boxes on today, a first search with
        // unchanged dates asks for that one day.
        d->setMaximumDate(today);
        d->setDate(today);
    }
    txtName->clear();
    gridPurging->Clear();
    gridPurging->setRows(1);
    gridPurging->setFormatString(purging::heading());
    cmdReport->setVisible(purging::mayPrintReport(CurrentUser().EmployeeCode()));
}

void frmPurging::cmdSearch_Click() {
    // text typed into the box selects no category: the last one stays
    const int chosen = cmbPurging->findText(cmbPurging->currentText(), Qt::MatchExactly);
    if (chosen >= 0) PurgeType = purging::categories().at(chosen).purgeType;
    Load_Marked();
}

void frmPurging::Load_Marked() {
    ui::Busy busy;
    const db::Recordset rs = purging::load(db::shared(), DTstart->date(), DTend->date(), PurgeType, txtName->text());
    if (rs.isEmpty()) {
        // the cells emptied, headings included: the earlier rows stay as empty rows
        gridPurging->Clear();
        ui::msg(QStringLiteral("No record found."), ui::Icon::Information, kTitle);
    } else {
        gridPurging->bind(rs);
    }
    // Needed after both branches: Clear has emptied the headings along with the cells, and bind
    // has just filled the grid from the recordset.
    gridPurging->setFormatString(purging::heading());
}

// Turns the mark of the current row over, for the button, a double click and Enter alike. The row
// is read after the approval, and row 0, the heading, ends the call without a message.
void frmPurging::cmdTag_Click() {
    if (!revalidation::approve(QStringLiteral("Tag Selected"))) return;
    const int row = gridPurging->Row();
    if (row < 1) return;
    const QString key = gridPurging->TextMatrix(row, kKeyCol);
    if (!ui::yesNo(QStringLiteral("Are sure you want to Tag/Untaged this record for purging?"),
                   QStringLiteral("QUESTION"), ui::Icon::Question)) {
        ui::msg(QStringLiteral("Cancelled"), ui::Icon::None);
        return;
    }
    // The mark shown decides the direction: an empty cell means tag and ends as "*", a "*" means
    // untag and ends empty.
    const bool tagging = gridPurging->TextMatrix(row, kMarkCol).trimmed().isEmpty();
    // a row that names no claim (an emptied row of the list) shows no mark that was not stored
    if (!purging::tag(db::shared(), key, tagging, CurrentUser().EmployeeCode())) {
        ui::msg(QStringLiteral("No claim was tagged: the row holds no claim."), ui::Icon::Information, kTitle);
        return;
    }
    // Changed only once purging::tag has answered true, so the grid follows the database and not
    // the other way round. cmdDelete_Click compares this cell with "*" exactly, so the text
    // written here matters.
    gridPurging->setTextMatrix(row, kMarkCol, tagging ? QStringLiteral("*") : QString());
}

void frmPurging::cmdDelete_Click() {
    if (!revalidation::approve(QStringLiteral("Delete (Purging)"))) return;
    const int row = gridPurging->Row();
    // A row without the exact mark "*" ends here without a message, even though the approval was
    // given.
    if (row < 1 || gridPurging->TextMatrix(row, kMarkCol) != QLatin1String("*")) return;
    const QString key = gridPurging->TextMatrix(row, kKeyCol);
    if (!ui::yesNo(QStringLiteral("Permanently delete this record?"), kTitle, ui::Icon::Question)) {
        ui::msg(QStringLiteral("Cancelled"), ui::Icon::Information);
        return;
    }
    // The grid's mark may be older than the stored one, so PurgeData has the last word: its false
    // is reported as a claim no longer tagged.
    if (AdditionalClass::shared().PurgeData(key))
        ui::msg(gridPurging->TextMatrix(row, kNameCol) + QStringLiteral(" was successfully deleted"),
                ui::Icon::Information);
    else
        ui::msg(QStringLiteral("The claim %1 is no longer tagged for purging: it was not deleted.").arg(key.trimmed()),
                ui::Icon::Information, kTitle);
    // Runs after a refusal too, so that the grid catches up with the stored tags. It reads the
    // filter boxes afresh, so filters changed since the last search take effect now.
    cmdSearch_Click();
}

// Works from the rows in the grid alone: a tagged claim outside the list now shown is not handed
// over for deletion.
void frmPurging::cmdDeleteAll_Click() {
    if (!revalidation::approve(QStringLiteral("Delete All"))) return;
    if (!ui::yesNo(QStringLiteral("Permanently delete this all marked record?"), kTitle, ui::Icon::Question)) {
        ui::msg(QStringLiteral("Cancelled"), ui::Icon::Information);
        return;
    }
    QList<purging::ListedClaim> rows;
    // Starts below the heading, so a grid of 4 rows gives 3 entries. Each goes in with its mark,
    // set or not; the choice among them is left to purgeMarked, which gets PurgeData as the
    // function to call with a key.
    for (int r = 1; r < gridPurging->Rows(); ++r)
        rows.append({gridPurging->TextMatrix(r, kMarkCol), gridPurging->TextMatrix(r, kKeyCol)});
    const int purged =
        purging::purgeMarked(rows, [](const QString& key) { return AdditionalClass::shared().PurgeData(key); });
    ui::msg(QString::number(purged) + QStringLiteral("  Record Deleted!"), ui::Icon::Information, kTitle);
    cmdSearch_Click();
}

// Opens report 26 for the two dates alone; the category, the last name and the rows in the grid
// are not passed on.
void frmPurging::cmdReport_Click() {
    ui::screens().open(QStringLiteral("frmView"), {{QStringLiteral("WhatReport"), 26},
                                                   {QStringLiteral("StartDate"), dates::text(DTstart->date())},
                                                   {QStringLiteral("EndDate"), dates::text(DTend->date())}});
}
