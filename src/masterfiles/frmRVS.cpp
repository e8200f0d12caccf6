// "Relative Value Scale New Version" and "Search RVS".
#include "frmRVS.h"

#include "Busy.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>
#include <QVBoxLayout>

namespace rvs = masterfiles::rvs;

namespace {
// Two screens that let a user browse a tree of codes and hand one back to the caller. Opening
// frmRVS clears the details and reads the scale into the tree model; moving in the tree then runs
// showSelected, which fills the details and switches OK on for a code entry. A search opens
// frmRVSSearch, reads its RVS property afterwards and looks that value up in the tree. cmdOK_Click
// copies what is shown into the result properties and raises TheresSelection before it unloads, so
// a caller checks that flag first.
bool isEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
}  // namespace

frmRVS::frmRVS(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmRVS"));
    setWindowTitle(QStringLiteral("Relative Value Scale New Version"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* treeSide = new QVBoxLayout;
    treeSide->addWidget(label(this, QStringLiteral("Relative Value Scale Structure")));
    tvRVS = new QTreeView(this);
    tvRVS->setObjectName(QStringLiteral("tvRVS"));
    model_ = new rvs::TreeModel(this);
    tvRVS->setModel(model_);
    tvRVS->setHeaderHidden(true);
    // Spares the view from measuring rows one by one in a long tree; it holds only while the rows
    // really are equally high.
    tvRVS->setUniformRowHeights(true);
    treeSide->addWidget(tvRVS, 1);
    body->addLayout(treeSide, 3);
    auto* details = new QGridLayout;
    lblRVSCode = label(this, QString(), QStringLiteral("lblRVSCode"));
    txtDescription = textBox(this, QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    lblRUV = label(this, QString(), QStringLiteral("lblRUV"));
    details->addWidget(label(this, QStringLiteral("RVS Code")), 0, 0);
    details->addWidget(lblRVSCode, 0, 1);
    details->addWidget(label(this, QStringLiteral("Description")), 1, 0);
    details->addWidget(txtDescription, 1, 1);
    details->addWidget(label(this, QStringLiteral("RUV Points")), 2, 0);
    details->addWidget(lblRUV, 2, 1);
    details->setRowStretch(3, 1);
    body->addLayout(details, 2);
    layout->addLayout(body, 1);
    auto* commands = new QHBoxLayout;
    txtSearch = textBox(this, QStringLiteral("txtSearch"));
    cmdSearch = button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdExit = button(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    commands->addWidget(txtSearch, 1);
    commands->addWidget(cmdSearch);
    commands->addStretch();
    commands->addWidget(cmdOK);
    commands->addWidget(cmdExit);
    layout->addLayout(commands);
    ui::kit::entryOrder({tvRVS, txtDescription, txtSearch, cmdSearch, cmdOK, cmdExit});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(12000), twips::toPixels(8400)));

    tvRVS->installEventFilter(this);
    txtSearch->installEventFilter(this);
    // Connected after setModel, because a view gets a new selection model with each model and a
    // connection to the earlier one would be lost.
    connect(tvRVS->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!loading_) showSelected();
    });
    // A click on the node that is already current changes nothing in the selection model. This
    // shows its details all the same, for instance those of the root right after opening.
    connect(tvRVS, &QTreeView::clicked, this, [this] { showSelected(); });
    // The current node decides here, not the one that was folded: the root is opened again when it
    // is current, otherwise a fold counts as OK while OK is enabled.
    connect(tvRVS, &QTreeView::collapsed, this, [this] {
        const QModelIndex current = tvRVS->currentIndex();
        if (current.isValid() && current == nodeIndex(1)) {
            if (!tvRVS->isExpanded(current)) tvRVS->expand(current);
        } else if (cmdOK->isEnabled()) {
            cmdOK_Click();
        }
    });
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdSearch->setEnabled(!t.isEmpty()); });
    connect(cmdSearch, &QPushButton::clicked, this, &frmRVS::cmdSearch_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmRVS::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);

    comp::fields::limit(this, {{"txtSearch"}, {"txtDescription"}});
}

void frmRVS::loadScreen() {
    TheresSelection = false;
    txtSearch->clear();
    // Set by hand because clearing a box that is already empty sends no textChanged.
    cmdSearch->setEnabled(false);
    cmdOK->setEnabled(false);
    lblRVSCode->clear();
    txtDescription->clear();
    lblRUV->clear();
    try {
        LoadRVS();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The whole scale, read once per opening; the view makes rows only for the branches it opens.
void frmRVS::LoadRVS() {
    ui::Busy busy;
    // The blocker silences the view only. Its selection model still reports the new current node,
    // which is why loading_ is raised as well; it falls back by itself, also when the read throws.
    const QSignalBlocker quiet(tvRVS);
    const QScopedValueRollback loading(loading_, true);
    // Emptied before the read, so that a throwing load cannot leave the tree of the last opening
    // on the screen.
    model_->setTree(rvs::Tree());  // a scale that cannot be read shows empty
    model_->setTree(rvs::Tree::load(db::shared()));
    if (const QModelIndex root = nodeIndex(1); root.isValid()) {
        tvRVS->expand(root);
        tvRVS->setCurrentIndex(root);  // shows no details
    }
}

// Returns the points for display and sets the RVSPoints result to 0. The result gets its value in
// cmdOK_Click, from the label, so looking at a code is not yet a pick. A failed read throws to
// showSelected.
QVariant frmRVS::GetRVSPoints(const QString& code) {
    RVSPoints = 0;
    return rvs::units(db::shared(), code);
}

// Empty when no node is current, since an invalid index yields an invalid value.
QString frmRVS::selectedKey() const { return tvRVS->currentIndex().data(rvs::TreeModel::KeyRole).toString(); }

void frmRVS::expandRootIfSelected() {
    const QModelIndex current = tvRVS->currentIndex();
    if (current.isValid() && current == nodeIndex(1) && !tvRVS->isExpanded(current)) tvRVS->expand(current);
}

// The details of the selected node: a code entry with its points (OK available), else "n/a".
void frmRVS::showSelected() {
    expandRootIfSelected();
    const QString key = selectedKey();
    // The key tells codes from classifications: only a code entry has points to read and may be
    // picked.
    if (rvs::isCodeEntry(key)) {
        const QString code = rvs::codeOfKey(key);
        lblRVSCode->setText(code);
        txtDescription->setText(tvRVS->currentIndex().data().toString());
        try {
            lblRUV->setText(rvs::pointsText(GetRVSPoints(code)));
        } catch (const std::exception& e) {
            ui::showError(e);
            lblRUV->clear();
        }
        cmdOK->setEnabled(true);
        return;
    }
    lblRVSCode->setText(QStringLiteral("n/a"));
    txtDescription->setText(QStringLiteral("n/a"));
    lblRUV->clear();
    cmdOK->setEnabled(false);
}

// Reads the answer straight after open, so it counts on open returning once the search screen is
// closed. An empty answer or a code the tree does not hold leaves the selection and the search
// text as they were.
void frmRVS::cmdSearch_Click() {
    ui::screens().open(QStringLiteral("frmRVSSearch"), {{QStringLiteral("SearchString"), txtSearch->text().trimmed()}});
    const QString found = ui::screens().property(QStringLiteral("frmRVSSearch"), "RVS").toString();
    if (found.isEmpty()) return;
    const int n = tree().find(found);
    // Nodes are numbered from 1, the root, so 0 stands for not found.
    if (n == 0) return;
    const QModelIndex node = nodeIndex(n);
    tvRVS->setCurrentIndex(node);
    tvRVS->expand(node);
    tvRVS->scrollTo(node);  // its closed branches open
    // Called directly because the node found may already be the current one, and then no change is
    // reported.
    showSelected();
    // Also switches the Search button off, through textChanged.
    txtSearch->clear();
}

// Serves the button, Enter in the tree and a fold. The last two do not go through the button, so
// they test its enabled state themselves before calling.
void frmRVS::cmdOK_Click() {
    const QModelIndex current = tvRVS->currentIndex();
    if (!current.isValid()) return;
    const QString key = selectedKey();
    RVSCode = rvs::codeOfKey(key);
    // The classification answered is the parent of the picked node, found by way of key, number
    // and node.
    RVSClassification = tree().node(tree().numberOf(key)).parent;
    RVSDescription = current.data().toString();
    // Taken back from the label text, so pointsValue must be able to read what pointsText writes.
    RVSPoints = rvs::pointsValue(lblRUV->text());
    TheresSelection = true;
    unload();
}

bool frmRVS::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == tvRVS) {
            // Any key pressed in the tree first reopens the root if it is current, before the view
            // handles the key.
            expandRootIfSelected();
            if (isEnter(k)) {
                if (cmdOK->isEnabled()) cmdOK_Click();
                // Enter is consumed even when nothing can be picked, so that neither the tree nor
                // the screen acts on it.
                return true;
            }
        } else if (o == txtSearch && isEnter(k)) {
            cmdSearch_Click();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// A showing ends with OK visible: a caller that hid it (to browse) hid it for that showing only.
void frmRVS::hideEvent(QHideEvent* e) {
    cmdOK->setVisible(true);
    ui::Screen::hideEvent(e);
}

frmRVSSearch::frmRVSSearch(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmRVSSearch"));
    setWindowTitle(QStringLiteral("Search RVS"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    flexMSH = new ListGrid(this);
    flexMSH->setObjectName(QStringLiteral("flexMSH"));
    layout->addWidget(flexMSH, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = ui::kit::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdClose = ui::kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    ui::kit::entryOrder({flexMSH, cmdOK, cmdClose});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(8000), twips::toPixels(6000)));
    connect(cmdOK, &QPushButton::clicked, this, &frmRVSSearch::cmdOK_Click);
    connect(flexMSH, &ListGrid::rowDoubleClicked, this, &frmRVSSearch::cmdOK_Click);
    connect(flexMSH, &ListGrid::returnPressed, this, &frmRVSSearch::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        RVS.clear();
        unload();
    });
}

// Fills the list with what the procedure returns for SearchString. Headings and widths are set
// after the try block, so a failed read still leaves a list with its heading row.
void frmRVSSearch::loadScreen() {
    flexMSH->Clear();
    flexMSH->setRows(1);
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("Medic_ListRVS"), {SearchString});
        flexMSH->bind(rs);
        // One heading row and one blank row. OK on the blank row answers an empty text, which
        // cmdSearch_Click takes as no choice.
        if (rs.isEmpty()) flexMSH->setRows(2);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    flexMSH->setCols(2);
    flexMSH->setFormatString(QStringLiteral("<RVS Description"));
    flexMSH->setTextMatrix(0, 1, QString());
    // The description takes the whole visible width. A viewport of 100 pixels or less is taken as
    // not laid out yet: 640 gives 640 pixels, 60 gives 500.
    flexMSH->setColWidthTwips(
        0, twips::fromPixels(flexMSH->viewport()->width() > 100 ? flexMSH->viewport()->width() : 500));
    // Column 1 holds the answer that cmdOK_Click reads, so it is hidden by its width and not
    // removed.
    flexMSH->setColWidthTwips(1, 0);
}

void frmRVSSearch::cmdOK_Click() {
    RVS = flexMSH->TextMatrix(flexMSH->Row(), 1);
    unload();
}
