// Member Account and Patient Account: the controls and the handlers over the availment core.
#include "AccountScreens.h"

#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Builds and runs the member and the patient account screens from one class, with kind_ and its
// availment::Twin supplying captions, search choices, headings and widths. loadScreen() resets the
// controls and then calls opened(). A search fills the pick list; a single match is loaded at
// once, otherwise a double click chooses the row, and both ways end in loadAccount(). On the
// patient screen currentKey_ follows the account asked for, and the print uses it.
AccountScreen::AccountScreen(availment::Kind kind, const QString& name, const QString& listName, QWidget* parent)
    : ui::Screen(parent), kind_(kind) {
    const availment::Twin& t = availment::twin(kind);
    setObjectName(name);
    setWindowTitle(t.caption);
    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QGridLayout;
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems(t.searchEntries);
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    dtpStartDate = new QDateEdit(this);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpStartDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpStartDate->setCalendarPopup(true);
    searchRow->addWidget(cmbSearch, 0, 0);
    searchRow->addWidget(txtSearch, 0, 1);
    searchRow->addWidget(cmdSearch, 0, 2);
    searchRow->addWidget(kit::label(this, QStringLiteral("Start Date:")), 0, 3);
    searchRow->addWidget(dtpStartDate, 0, 4);
    searchRow->setColumnStretch(1, 1);
    layout->addLayout(searchRow);
    // the pick list directly under the search box and as wide
    grdSearch = new ListGrid(this);
    grdSearch->setObjectName(QStringLiteral("grdSearch"));
    grdSearch->horizontalHeader()->hide();  // the pick list has no heading row
    grdSearch->setMaximumHeight(twips::toPixels(2500));
    grdSearch->hide();
    searchRow->addWidget(grdSearch, 1, 1);
    grdAccountList = new ListGrid(this);
    grdAccountList->setObjectName(listName);
    layout->addWidget(grdAccountList, 1);
    auto* foot = new QHBoxLayout;
    lblTotal = kit::label(this, QString(), QStringLiteral("lblTotal"));
    foot->addWidget(kit::label(this, QStringLiteral("TOTAL:")));
    foot->addWidget(lblTotal);
    foot->addStretch();
    layout->addLayout(foot);
    commands_ = new QWidget(this);
    layout->addWidget(commands_);
    kit::entryOrder({cmbSearch, txtSearch, cmdSearch, dtpStartDate, grdSearch, grdAccountList});
    ui::upperCaseInput(txtSearch);
    connect(txtSearch, &QLineEdit::returnPressed, this, &AccountScreen::cmdSearch_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &AccountScreen::cmdSearch_Click);
    connect(grdSearch, &ListGrid::rowDoubleClicked, this, &AccountScreen::grdSearch_DblClick);
    comp::fields::limit(this, {{"txtSearch"}});  // a search
    initGridAccount();
    initGridSearch();
    ui::resizeWithinScreen(this, QSize(twips::toPixels(16500), twips::toPixels(8000)));
}

// Called again after every Clear() and bind() of the account list, so the headings and widths
// apply to the new contents.
void AccountScreen::initGridAccount() {
    const availment::Twin& t = availment::twin(kind_);
    grdAccountList->setFormatString(t.headerFormat);
    // The widths follow the format string so that these values are the ones that stand.
    for (int c = 0; c < t.widths.size(); ++c) grdAccountList->setColWidthTwips(c, t.widths[c]);
}

void AccountScreen::initGridSearch() {
    grdSearch->Clear();
    // Column 0 holds the text to pick from and column 1 the account's key. The key column has
    // width 0, which hides it but leaves it readable through TextMatrix(). The two rows are the
    // hidden heading and one blank row.
    grdSearch->setCols(2);
    grdSearch->setRows(2);
    grdSearch->setColWidthTwips(0, 4450);
    grdSearch->setColWidthTwips(1, 0);
}

// Puts every control back to its starting state, so a screen opened again shows nothing of the
// account before.
void AccountScreen::loadScreen() {
    grdAccountList->Clear();
    // One row is the heading alone, which loadAccount() takes to mean that no account is shown.
    grdAccountList->setRows(1);
    initGridAccount();
    cmbSearch->setCurrentIndex(availment::twin(kind_).initialChoice);
    dtpStartDate->setDate(availment::initialStart(kind_, QDate::currentDate()));
    txtSearch->clear();
    grdSearch->hide();
    lblTotal->clear();
    // Comes last because the patient screen's opened() fills the search box cleared above and
    // loads with the start date just set.
    opened();
}

void AccountScreen::cmdSearch_Click() {
    try {
        // A member search clears only the pick list and keeps the account on show; a patient
        // search clears the account list. After a patient search loadAccount() therefore finds the
        // heading row alone and has no last shown value to pass on.
        if (kind_ == availment::Kind::Member) {
            initGridSearch();
        } else {
            grdAccountList->Clear();
            grdAccountList->setRows(1);
            initGridAccount();
        }
        const db::Recordset rs =
            availment::search(kind_, txtSearch->text(), availment::searchCode(cmbSearch->currentIndex()));
        // Without a match nothing is bound and no account is loaded.
        if (rs.isEmpty()) return;
        grdSearch->bind(rs);
        // Binding can bring more columns than the two set up before, so every column after the
        // first is hidden again.
        grdSearch->setColWidthTwips(0, 4450);
        for (int c = 1; c < grdSearch->Cols(); ++c) grdSearch->setColWidthTwips(c, 0);
        // A single match needs no choice and is loaded at once. Recordset rows count from 0 while
        // grid row 0 is the heading, so rs.at(0, 1) is the key the grid holds in row 1.
        if (rs.rowCount() == 1) {
            grdSearch->setEnabled(true);
            // The key is kept before the load, so a print asks for this patient even when loading
            // throws.
            if (kind_ == availment::Kind::Patient) currentKey_ = db::Recordset::toText(rs.at(0, 1));
            loadAccount(db::Recordset::toText(rs.at(0, 1)));
            return;
        }
        // Reached only with two or more matches; grdSearch_DblClick() takes over from here.
        grdSearch->show();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void AccountScreen::grdSearch_DblClick(int row) {
    // Row 0 is the heading and holds no account.
    if (row < 1) return;
    // Setting the text starts no search; only Enter and the search button do.
    txtSearch->setText(grdSearch->TextMatrix(row, 0));
    const QString key = grdSearch->TextMatrix(row, 1);
    grdSearch->hide();
    if (kind_ == availment::Kind::Patient) currentKey_ = key;
    try {
        loadAccount(key);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Both searches and the patient screen's opened() end here. Exceptions are left to the callers,
// each of which shows them.
void AccountScreen::loadAccount(const QString& key) {
    const int column = availment::twin(kind_).warningColumn;
    // The last row's value in the warning column is read from the list as it stands, before bind()
    // replaces the rows, and handed to availment::load(). With only the heading row it is empty.
    const QString lastShown =
        grdAccountList->Rows() > 1 ? grdAccountList->TextMatrix(grdAccountList->Rows() - 1, column) : QString();
    const availment::Load l = availment::load(kind_, key, dtpStartDate->date(), lastShown);
    if (!l.rows.isEmpty()) {
        grdAccountList->bind(l.rows);
        initGridAccount();
        grdAccountList->setEnabled(true);
    }
    lblTotal->setText(QString::number(l.days));
    // The warning comes last, when the rows and the total behind it are already in place.
    if (!l.warning.isEmpty()) ui::msg(l.warning, ui::Icon::Information, QStringLiteral("Warning"));
}

// Adds nothing to the shared screen, so the commands_ row stays empty here.
frmMemberAccount::frmMemberAccount(QWidget* parent)
    : AccountScreen(availment::Kind::Member, QStringLiteral("frmMemberAccount"), QStringLiteral("grdMemberAccountList"),
                    parent) {}

frmPatientAccount::frmPatientAccount(QWidget* parent)
    : AccountScreen(availment::Kind::Patient, QStringLiteral("frmPatientAccount"),
                    QStringLiteral("grdPatientAccountList"), parent) {
    // The buttons go into the commands_ widget that the shared constructor leaves empty at the
    // foot of the screen.
    auto* row = new QHBoxLayout(commands_);
    row->setContentsMargins(0, 0, 0, 0);
    cmdPrint = kit::button(commands_, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = kit::button(commands_, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    row->addStretch();
    row->addWidget(cmdPrint);
    row->addWidget(cmdExit);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPatientAccount::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
}

// Skips the search and loads the patient directly, so the pick list stays hidden. HospNum has to
// be set before loadScreen() gets here, and currentKey_ takes it first so that a print works
// without any search.
void frmPatientAccount::opened() {
    currentKey_ = HospNum;
    txtSearch->setText(HospNum);
    try {
        loadAccount(HospNum);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Prints for currentKey_, the patient last asked for, and not for whatever is typed in the search
// box. The start date is read at the click, so a date changed after loading goes into the report
// although the list still shows the earlier period.
void frmPatientAccount::cmdPrint_Click() {
    ui::screens().open(QStringLiteral("frmView3"), {{QStringLiteral("WhatReport"), 15},
                                                    {QStringLiteral("StartDate"), dates::text(dtpStartDate->date())},
                                                    {QStringLiteral("HospNum"), currentKey_}});
}
