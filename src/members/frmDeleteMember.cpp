// Delete Member / Delete Employer: the controls, the search and the delete.
#include "frmDeleteMember.h"

#include "Busy.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "GridHelpers.h"
#include "Keys.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "frmTransaction_UserValidation.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kit = ui::kit;

// Serves two kinds of record with one search-and-delete screen, DeleteType picking the wording,
// the headings and the stored procedures. Each change of the text runs Search, which refills the
// grid and enables Delete only when rows came back; cmdDelete_Click takes the key from column 0 of
// the current row and runs Search again afterwards. The constructor only builds and wires the
// controls, so DeleteType has to be set before loadScreen, which writes the titles from it.
frmDeleteMember::frmDeleteMember(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDeleteMember"));
    auto* layout = new QVBoxLayout(this);
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    Frame1 = kit::frame(this, QStringLiteral("Frame1"),
                        QStringLiteral("1. Enter first name, last name or member number."), new QVBoxLayout);
    Frame1->layout()->addWidget(txtSearch);
    layout->addWidget(Frame1);
    flexMSHList = new ListGrid(this);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    Frame2 = kit::frame(this, QStringLiteral("Frame2"),
                        QStringLiteral("2. Select the member to be deleted then click delete."), new QVBoxLayout);
    Frame2->layout()->addWidget(flexMSHList);
    layout->addWidget(Frame2, 1);
    cmdDelete = kit::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    kit::commandRow(layout, {cmdDelete, cmdClose});
    kit::entryOrder({txtSearch, flexMSHList, cmdDelete, cmdClose});
    ui::upperCaseInput(txtSearch);
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmDeleteMember::Search);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDeleteMember::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
    comp::fields::limit(this, {{"txtSearch"}});  // a search
    ui::resizeWithinScreen(this, QSize(twips::toPixels(7500), twips::toPixels(6500)));
}

void frmDeleteMember::loadScreen() {
    setWindowTitle(DeleteType ? QStringLiteral("Delete Member") : QStringLiteral("Delete Employer"));
    Frame1->setTitle(
        DeleteType ? QStringLiteral("1. Type few letters of the number, first name or last name of the PhilHealth "
                                    "member.")
                   : QStringLiteral("1. Type few letters of the number or name of the employer."));
    Frame2->setTitle(DeleteType
                         ? QStringLiteral("2. Select the PhilHealth member you want to delete then click delete.")
                         : QStringLiteral("2. Select the employer you want to delete then click delete."));
    {
        // clear() would emit textChanged and run Search, a server call, while the screen is still
        // being set up. The block ends the silence before the user can type.
        const QSignalBlocker quiet(txtSearch);
        txtSearch->clear();
    }
    flexMSHList->Clear();
    // One heading row and one blank row, so that eventFilter can read row 1 even before the first
    // search.
    flexMSHList->setRows(2);
    cmdDelete->setEnabled(false);
    txtSearch->setFocus();
}

void frmDeleteMember::Search() {
    ui::Busy busy;
    // The old rows go before the query, so a search that fails or finds nothing does not leave
    // records of an earlier text to pick from.
    flexMSHList->Clear();
    flexMSHList->setFixedCols(0);
    const QString text = txtSearch->text();
    if (!text.isEmpty())
        flexMSHList->setFormatString(DeleteType ? QStringLiteral("Member # |<Name of Member")
                                                : QStringLiteral("Employer # |<Name of Employer"));
    // Column widths are in twips: the key gets a third and the name two thirds. A viewport of 9000
    // twips gives 3000 and 6000.
    const int width = twips::fromPixels(flexMSHList->viewport()->width());
    flexMSHList->setColWidthTwips(0, width / 3);
    flexMSHList->setColWidthTwips(1, int(width / 1.5));
    flexMSHList->setRows(2);
    try {
        const db::Recordset rs = db::shared().call(DeleteType ? QStringLiteral("Medicare..Medic_MembersList")
                                                              : QStringLiteral("Medicare..Medic_EmployersList"),
                                                   {text});
        if (!rs.isEmpty()) {
            // The headings set above are kept aside and written back after bind, so whatever bind
            // puts in row 0 does not replace them. With an empty text no headings were set, and
            // those bind leaves are kept.
            const QString h0 = flexMSHList->TextMatrix(0, 0), h1 = flexMSHList->TextMatrix(0, 1);
            flexMSHList->bind(rs);
            if (!text.isEmpty()) {
                flexMSHList->setTextMatrix(0, 0, h0);
                flexMSHList->setTextMatrix(0, 1, h1);
            }
            // Repeated after bind, so the same split holds for the bound columns.
            flexMSHList->setColWidthTwips(0, width / 3);
            flexMSHList->setColWidthTwips(1, int(width / 1.5));
        }
        cmdDelete->setEnabled(!rs.isEmpty());
    } catch (const std::exception& e) {
        cmdDelete->setEnabled(false);
        ui::showError(e);
    }
    SetGridCellForeColor(*flexMSHList, false, 0);
}

bool frmDeleteMember::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        // The Down key moves to the list only when its first data row has both a number and a
        // name; on the blank row the focus stays in the search box.
        if (!flexMSHList->TextMatrix(1, 0).isEmpty() && !flexMSHList->TextMatrix(1, 1).isEmpty())
            flexMSHList->setFocus();
        // Down is consumed in both cases, so the text box never sees it.
        return true;
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmDeleteMember::cmdDelete_Click() {
    // Three gates stand before the delete, in this order: re-validation, a picked row and the
    // confirmation. Failing one returns with nothing deleted and the list untouched.
    if (!revalidation::approve(QStringLiteral("Delete Member"))) return;
    const int row = flexMSHList->Row();
    // Row 0 holds the headings, so it yields an empty key and ends in the message below, as a
    // blank row does.
    const QString key = row > 0 ? flexMSHList->TextMatrix(row, 0) : QString();
    if (key.trimmed().isEmpty()) {
        ui::msg(QStringLiteral("Select a patient first!"), ui::Icon::Information);
        return;
    }
    if (!ui::yesNo(DeleteType ? QStringLiteral("Are you sure you want to delete this PhilHealth member?")
                              : QStringLiteral("Are you sure you want to delete this employer?"),
                   QStringLiteral("WARNING"), ui::Icon::Critical))
        return;
    try {
        db::shared().call(DeleteType ? QStringLiteral("Medicare..Medic_DeleteMember")
                                     : QStringLiteral("Medicare..Medic_DeleteEmployer"),
                          {key, CurrentUser().EmployeeCode()});
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    // Runs after a failed delete as well, so the list shows what the server now holds and Delete
    // is enabled or disabled to match.
    Search();
}
