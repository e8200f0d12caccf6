// "Reason for Quality Objective".
#include "frmReasonsQualityObj.h"

#include "Fit.h"
#include "Kit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// kept for the run, as the dialog's own texts outlive its unloading
QString clericalErrors, additionalDocuments;
}  // namespace

// Collects two free texts and keeps them in file-level strings, which the two getters return. Only
// cmdOK_Click writes those strings, while loadScreen empties just the boxes, so a caller still
// reads the last accepted texts while the dialog is open again. Every instance of the dialog
// shares the same two strings.
frmReasonsQualityObj::frmReasonsQualityObj(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmReasonsQualityObj"));
    setWindowTitle(QStringLiteral("Reason for Quality Objective"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::label(this, QStringLiteral("Clerical Errors"), QStringLiteral("Label1")));
    txtClericalErrors = new QPlainTextEdit(this);
    txtClericalErrors->setObjectName(QStringLiteral("txtClericalErrors"));
    // Tab moves on to the next field instead of being inserted into the text.
    txtClericalErrors->setTabChangesFocus(true);
    layout->addWidget(txtClericalErrors);
    layout->addWidget(kit::label(this, QStringLiteral("Additional Documents"), QStringLiteral("Label2")));
    txtAdditionalDoc = new QPlainTextEdit(this);
    txtAdditionalDoc->setObjectName(QStringLiteral("txtAdditionalDoc"));
    txtAdditionalDoc->setTabChangesFocus(true);
    layout->addWidget(txtAdditionalDoc);
    cmdOK = kit::button(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    kit::commandRow(layout, {cmdOK});
    kit::entryOrder({txtClericalErrors, txtAdditionalDoc, cmdOK});
    ui::resizeWithinScreen(this, QSize(420, 320));
    connect(cmdOK, &QPushButton::clicked, this, &frmReasonsQualityObj::cmdOK_Click);
}

void frmReasonsQualityObj::loadScreen() {
    txtClericalErrors->clear();
    txtAdditionalDoc->clear();
}

QString frmReasonsQualityObj::ClericalError() const { return clericalErrors; }

QString frmReasonsQualityObj::AdditionalDocuments() const { return additionalDocuments; }

// Both strings are replaced together, so a box left empty erases its earlier text. The copies are
// taken before unload, while the boxes still hold what was typed.
void frmReasonsQualityObj::cmdOK_Click() {
    clericalErrors = txtClericalErrors->toPlainText();
    additionalDocuments = txtAdditionalDoc->toPlainText();
    unload();
}
