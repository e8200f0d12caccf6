// The Claim Form 2 page chooser.
#include "frmForm2.h"

#include "Busy.h"
#include "ClaimForm2Fields.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "ClaimPeriod.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "PrintingOptions.h"
#include "Report.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace kit = ui::kit;

namespace {
const QString kViewForm2 = QStringLiteral("frmViewForm2");
using printing::cf2::put;

/// The page in the Claim Form 2 viewer under the print-once control, then let go.
void showPage(const QString& index) {
    ui::screens().open(kViewForm2, {{QStringLiteral("WhatReport"), 1},
                                    {QStringLiteral("IdNum"), g().CurrentIDNum},
                                    {QStringLiteral("Index"), index}});
    printing::CrReport().reset();
}
}  // namespace

frmForm2::frmForm2(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    escCloses();
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QGridLayout;
    // one button for each page the print driver may count (the form's five places of a doctor type)
    static const char* captions[] = {"&1st Form", "&2nd Form", "&3rd Form", "&4th Form", "&5th Form"};
    static_assert(std::size(captions) == printing::cf2::kMaxDoctorsOfType);
    for (int i = 0; i < int(std::size(captions)); ++i) {
        cmdPart[size_t(i)] = new QPushButton(QLatin1String(captions[i]), this);
        cmdPart[size_t(i)]->setObjectName(QStringLiteral("cmdPart%1").arg(i));
        cmdPart[size_t(i)]->setAutoDefault(false);
        pages->addWidget(cmdPart[size_t(i)], i / 2, i % 2);
        connect(cmdPart[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPart_Click(i); });
    }
    layout->addLayout(pages);
    auto* boxes = new QHBoxLayout;
    chkPrePrinted = kit::checkBox(this, QStringLiteral("chkPrePrinted"), QStringLiteral("Preprinted"));
    chkHideDoctor = kit::checkBox(this, QStringLiteral("chkHideDoctor"), QStringLiteral("Hide Doctor"));
    boxes->addWidget(chkPrePrinted);
    boxes->addWidget(chkHideDoctor);
    layout->addLayout(boxes);
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    layout->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);  // Esc closes the dialog as well
}

void frmForm2::loadScreen() {
    chkPrePrinted->setChecked(Preprinted);
    chkHideDoctor->setChecked(HideDoctor);
    for (size_t i = 0; i < cmdPart.size(); ++i) cmdPart[i]->setEnabled(int(i) < FormCount);
    // the fifth page is rare: its button shows only for a claim that has one
    cmdPart[4]->setVisible(FormCount >= 5);
}

void frmForm2::cmdPart_Click(int index) {
    try {
        printPage(index + 1);
    } catch (const std::exception& e) {
        printing::CrReport().reset();
        ui::showError(e);
    }
}

void frmForm2::printPage(int page) {
    namespace cf2 = printing::cf2;
    Globals& gl = g();
    const QString idNum = gl.CurrentIDNum;
    const QString pageText = QString::number(page);
    ui::Busy busy;
    // the claim's admission and the page's file
    const QDate admitted = cf2::admissionDate(idNum);
    const bool preprinted = chkPrePrinted->isChecked();
    core::claimForm2Values().IsPrePrinted = preprinted;
    // the layout of the "Preprinted" box: 4 ticked, 3 not
    report::Report& r =
        printing::openClaimFormReport(claimperiod::claimForm2File(preprinted ? 4 : 3, admitted, gl.ServerDate.date()));
    // the page's doctors, then the field map
    cf2::FillCF2PhysicianFields(r, page);
    cf2::FillCF2SurgeonFields(r, page);
    cf2::FillCF2AnesthesiologistFields(r, page);
    cf2::FillClaimForm2Fields(r, true, chkHideDoctor->isChecked());
    // the forms period: the cardiologist and the tracking-number barcode
    const bool formsPeriod = claimperiod::newForms(admitted);
    if (formsPeriod) {
        cf2::FillCF2CardiologistFields(r, page, idNum);
        cf2::FillTrackingNumber(r, idNum);
    }
    // the hospital claim, the page number, the older sheet's page marks
    printing::hospitalClaimAnswer(r, idNum);
    put(r, printing::cf2::field::PageNumber, pageText);
    if (printing::printingOptions().olderSheet && !formsPeriod) {
        put(r, printing::cf2::field::SheetPage, pageText);
        put(r, printing::cf2::field::SheetCopy, QStringLiteral("1"));
    }
    // the page under the print-once control, then its reports
    showPage(pageText);
    printing::printFollowUps(idNum, admitted, page, printing::FollowUps::pageChooser());
}
