// The receipt-number prompt.
#include "frmOREntry.h"

#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmOREntry::frmOREntry(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmOREntry"));
    setWindowTitle(QStringLiteral("Payment Summary By OR Number"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Label1 = label(this, QStringLiteral("Enter OR Number"), QStringLiteral("Label1"));
    txtORNumber = textBox(this, QStringLiteral("txtORNumber"));
    row->addWidget(Label1);
    row->addWidget(txtORNumber, 1);
    layout->addLayout(row);
    cmdOptions[0] = button(this, QStringLiteral("cmdOptions_0"), QStringLiteral("&OK"));
    cmdOptions[1] = button(this, QStringLiteral("cmdOptions_1"), QStringLiteral("&Cancel"));
    commandRow(layout, {cmdOptions[0], cmdOptions[1]});
    // no key handling of its own: Enter and Esc do nothing (neither button is a default or cancel button)
    escDoesNothing();
    comp::fields::limit(this, {comp::fields::Column("txtORNumber", "Medicare.tbMedPayment", "ORNumber")});

    // a receipt typed enables OK; clearing the box again leaves it enabled
    connect(txtORNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty()) cmdOptions[0]->setEnabled(true);
    });
    for (int i = 0; i < 2; ++i) connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    ui::resizeWithinScreen(this, QSize(twips::toPixels(4800), twips::toPixels(1500)));
}

void frmOREntry::loadScreen() {
    txtORNumber->clear();
    cmdOptions[0]->setEnabled(false);
    txtORNumber->setFocus();
}

void frmOREntry::cmdOptions_Click(int index) {
    if (index == 1) {
        unload();
        return;
    }
    if (ReportType != 1) return;
    const QString number = txtORNumber->text().trimmed();  // unchecked: an empty text goes too
    ui::screens().open(QStringLiteral("frmView2"),
                       {{QStringLiteral("WhatReport"), 15}, {QStringLiteral("ORNumber"), number}});
    unload();
}
