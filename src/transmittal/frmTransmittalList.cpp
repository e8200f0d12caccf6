// The transmittal letter window and the transmittal number prompt.
#include "frmTransmittalList.h"

#include "Components.h"
#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "TransmittalColumns.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

// The two rows set here already satisfy the Rows() test in cmdPrint_Click, so Print works as soon
// as the window is up, with no claim listed. What gets printed comes from MedType and TransDate,
// not from the grid.
frmTransmittalList::frmTransmittalList(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmTransmittalList"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QVBoxLayout(this);
    grdTransmittal = new ListGrid(this);
    grdTransmittal->setObjectName(QStringLiteral("grdTransmittal"));
    grdTransmittal->setRows(2);
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    layout->addWidget(grdTransmittal, 1);
    layout->addWidget(cmdPrint, 0, Qt::AlignRight);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

// The values go by position, so their order must stay that of the procedure's parameters. There is
// no try block here as there is in cmdPrint_Click: an error of the call reaches the caller.
void frmTransmittalList::InsertTransmittal(const QString& strId, const QString& strUserID, const QString& datTransDate,
                                           bool blnRefiled, int BatchTrans) {
    db::shared().call(QStringLiteral("Medic_InsertTransmittal"),
                      {strId, strUserID, datTransDate, blnRefiled, BatchTrans});
}

void frmTransmittalList::cmdPrint_Click() {
    if (grdTransmittal->Rows() < 1) return;
    const QString employee = CurrentUser().EmployeeCode();
    const QString date = dates::text(dates::parseDate(TransDate));
    try {
        comp::MemberTypeStore& types = MedicareTypeLibrary();
        // SelectMemberType has to run before the name and the addresses are read below, because
        // they are read from the same library object after this choice.
        types.SelectMemberType(MedType.trimmed());
        // The letter is refreshed for this user and date before the viewer opens, and with the
        // same two values once more after open() returns. An error in between skips the second
        // call and goes to the message below.
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
        const QString name = types.MemberTypeName().trimmed();
        const QVariantMap p{
            {QStringLiteral("WhatReport"), 3},
            {QStringLiteral("StartCount"), QStringLiteral("0")},
            {QStringLiteral("Address1"), types.MemberTypeAddress1()},
            {QStringLiteral("Address2"), types.MemberTypeAddress2()},
            {QStringLiteral("MedicType"), name},
            {QStringLiteral("Title"), QStringLiteral("Transmittal Letter (") + name + QStringLiteral(" Members)")},
            {QStringLiteral("UserName"), CurrentUser().EmployeeName()},
            {QStringLiteral("UserID"), employee},
            {QStringLiteral("Signatory"), ClaimLibrary().ClaimSignatory().SignatoryName().toUpper()},
            {QStringLiteral("OffCap"), ClaimLibrary().ClaimSignatory().SignatoryCapacity()},
            {QStringLiteral("DateSigned"), date}};
        ui::screens().open(QStringLiteral("frmView"), p);
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// ---- the transmittal number prompt

frmTransmittalNumEntry::frmTransmittalNumEntry(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmTransmittalNumEntry"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Transmittal #"), this));
    txtTransmittalNum = kit::textBox(this, QStringLiteral("txtTransmittalNum"));
    layout->addWidget(txtTransmittalNum);
    btnOK = kit::button(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    // A flat button normally paints no background. Filling it from the palette is what makes the
    // colours of setButtonColours visible.
    btnOK->setFlat(true);
    btnOK->setAutoFillBackground(true);
    btnOK->setAutoDefault(false);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    resize(twips::toPixels(4320), twips::toPixels(1680));
    setMouseTracking(true);
    btnOK->installEventFilter(this);
    txtTransmittalNum->installEventFilter(this);
    setButtonColours(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    transmittal::limitColumns(this);
}

// Both the stored number and the box are emptied at each load, so closing with Esc leaves an empty
// number instead of the one typed last time.
void frmTransmittalNumEntry::loadScreen() {
    transmittalNum_.clear();
    txtTransmittalNum->clear();
    txtTransmittalNum->setFocus();
}

// The number is stored before unload(), so that it is there for the caller once the window has
// gone. An entry of blanks trims to empty and cannot be told from Esc.
void frmTransmittalNumEntry::btnOK_Click() {
    transmittalNum_ = txtTransmittalNum->text().trimmed();
    unload();
}

void frmTransmittalNumEntry::setButtonColours(bool hover) {
    QPalette p = btnOK->palette();
    p.setColor(QPalette::Button, hover ? QColor(0x69, 0x8A, 0xFA) : palette().color(QPalette::Window));
    p.setColor(QPalette::ButtonText, hover ? QColor(0xFF, 0, 0) : QColor(0xC0, 0xC0, 0xFF));
    btnOK->setPalette(p);
}

// Hover colours are set in passing and the events go on to the button. Enter in the box is
// consumed by returning true, so that the key is not handled a second time after the window has
// unloaded.
bool frmTransmittalNumEntry::eventFilter(QObject* o, QEvent* e) {
    if (o == btnOK && e->type() == QEvent::Enter) setButtonColours(true);
    if (o == btnOK && e->type() == QEvent::Leave) setButtonColours(false);
    if (o == txtTransmittalNum && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnOK_Click();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// Esc unloads without touching transmittalNum_, which loadScreen left empty.
void frmTransmittalNumEntry::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    ui::Screen::keyPressEvent(e);
}
