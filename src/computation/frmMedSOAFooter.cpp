// frmMedSOAFooter: read, edit and store the statement-of-account footnote of a claim.
#include "frmMedSOAFooter.h"

#include "ClaimsData.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "Recordset.h"
#include "Transaction.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Edits the statement-of-account footnote of one claim in a plain text box. loadScreen reads the
// stored text through GetLastRemarks, which also remembers it as loaded_ along with whether a row
// existed. cmdOK_Click reads the row again inside a transaction, compares it with that memory and
// writes only when nothing changed in between. IdNum must therefore be set before the screen
// loads, since both the read and the save use it.
frmMedSOAFooter::frmMedSOAFooter(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmMedSOAFooter"));
    setWindowTitle(QStringLiteral("Foot Notes"));
    resize(twips::toPixels(7500), twips::toPixels(4200));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QVBoxLayout;
    Frame1 = ui::kit::frame(this, QStringLiteral("Frame1"), QString(), frame);
    txtFootNotes = new QPlainTextEdit(Frame1);
    txtFootNotes->setObjectName(QStringLiteral("txtFootNotes"));
    txtFootNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    frame->addWidget(txtFootNotes);
    layout->addWidget(Frame1, 1);
    cmdOK = ui::kit::closeRow(this, layout, QStringLiteral("cmdOK"), QStringLiteral("&Ok"));
    connect(cmdOK, &QPushButton::clicked, this, &frmMedSOAFooter::cmdOK_Click);
}

void frmMedSOAFooter::GetLastRemarks(const QString& idNum) {
    const std::optional<QString> footer =
        database::claims::soaFooter(db::shared(), idNum, objectName() + QStringLiteral(".GetLastRemarks"));
    // Keeps a missing row apart from a row with empty text, because both give an empty Footer. The
    // save needs the difference to notice a row that another workstation added.
    rowFound_ = footer.has_value();
    // a claim without a row has no footnote: nothing of an earlier claim carries over
    Footer = footer.value_or(QString());
    loaded_ = Footer;
}

void frmMedSOAFooter::loadScreen() {
    try {
        GetLastRemarks(IdNum);
    } catch (const std::exception& e) {
        Footer.clear();
        ui::showError(e);
    }
    txtFootNotes->setPlainText(Footer);
}

void frmMedSOAFooter::cmdOK_Click() {
    const QString text = txtFootNotes->toPlainText();
    const QString caller = objectName() + QStringLiteral(".cmdOK");
    try {
        db::Connection& c = db::shared();
        // The check and the write share this transaction, and commit is reached only if neither
        // throws.
        db::Transaction t(c, caller, db::Transaction::Allocation);
        // another workstation may have changed the footnote since it was read here
        const std::optional<QString> current = database::claims::soaFooter(c, IdNum, caller, true);
        // With "A" loaded, a stored "B" stops the save and a stored "A" lets it through. If no row
        // was found at loading, a row present now stops it even when its text is empty.
        if (current && (!rowFound_ || *current != loaded_))
            throw db::DbError(
                QStringLiteral(
                    "The footnote of claim %1 was changed at another workstation after you opened it. Nothing was "
                    "saved; open the footnote again.")
                    .arg(IdNum.trimmed()),
                {}, {}, caller);
        database::claims::setSoaFooter(c, IdNum, text, caller);
        t.commit();
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    // Reached only after the commit; a failed save returns earlier, so the window stays open with
    // the typed text.
    Footer = text;
    loaded_ = text;
    unload();
}
