// The Claim Form 2 viewer and its print-once control.
#include "frmViewForm2.h"

#include "Busy.h"
#include "ClaimForm2Print.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "Fit.h"
#include "Globals.h"
#include "Messages.h"
#include "PrintService.h"
#include "Report.h"
#include "ReportViewer.h"
#include "Transaction.h"

#include <QVBoxLayout>

namespace printing {

// Recording answers 0 both for a page already printed and for a claim without a row, so the second
// query tells them apart. Only a page that counts as printed returns early; a claim without a row
// goes on to print.
bool printFirstCopy(db::Connection& c, const QString& idNum, const QString& index, const std::function<void()>& print) {
    const QString caller = QStringLiteral("frmViewForm2.Print");
    db::Transaction t(c, caller, db::Transaction::Allocation);
    if (database::claims::recordForm2PagePrinted(c, idNum, index, caller) == 0 &&
        database::claims::form2PagePrinted(c, idNum, index, caller))
        return true;  // the guard rolls back: nothing was written
    // Printing comes before the commit so that an exception from it leaves the transaction
    // uncommitted and the page can still be printed as a first copy later.
    print();
    t.commit();
    return false;
}

}  // namespace printing

frmViewForm2::frmViewForm2(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmViewForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    layout->addWidget(CRViewer1);  // fills the client area at every size
    ui::resizeWithinScreen(this, QSize(900, 700));
    connect(CRViewer1, &report::ReportViewer::printButtonClicked, this, &frmViewForm2::CRViewer1_PrintButtonClicked);
    connect(this, &ui::Screen::unloaded, this, &frmViewForm2::release);
}

// Covers a window destroyed without being unloaded. The viewer control is a child widget, still
// alive in this body, and must let go of the shared report, which this window does not own.
frmViewForm2::~frmViewForm2() { CRViewer1->setReportSource(nullptr); }

// Any type outside 1 to 4, including the initial 0, gives an empty string, which loadScreen takes
// as "leave the title alone".
QString frmViewForm2::captionOf(int form2Type) {
    switch (form2Type) {
        case 1:
            return QStringLiteral("PHIC Form 2 ( Old )");
        case 2:
            return QStringLiteral("Blank PHIC Form 2 ( Old )");
        case 3:
            return QStringLiteral("PHIC Form 2 ( New )");
        case 4:
            return QStringLiteral("Blank PHIC Form 2 ( New )");
        default:
            return {};
    }
}

void frmViewForm2::loadScreen() {
    ui::Busy busy;
    const QString caption = captionOf(Form2Type);
    if (!caption.isEmpty()) setWindowTitle(caption);
    // The control gets a bare pointer while CrReport() keeps the ownership. The pointer is null
    // when the caller opened no report; the screen then shows without a page.
    CRViewer1->setReportSource(printing::CrReport().get());
    CRViewer1->setDisplayToolbar(true);
    CRViewer1->setEnablePrintButton(true);
    try {
        if (printing::CrReport()) CRViewer1->viewReport();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Cancelling the default comes first, so the control prints nothing itself on any of the early
// returns below. Each path that prints ends in unload; refusals and failures leave the window
// open.
void frmViewForm2::CRViewer1_PrintButtonClicked(bool* useDefault) {
    *useDefault = false;
    report::Report* page = printing::CrReport().get();
    if (!page) return;
    const auto print = [page] { report::printService().print(*page); };
    try {
        // Only a claim's page (WhatReport 1) with the setting on goes through the print-once
        // control. Everything else prints directly and is not recorded.
        if (WhatReport == 1 && g().IsAllowLockedFormsPrinting) {
            // True means nothing has been printed yet and another copy must be authorised. False
            // means the first copy is already out, so control falls through to unload.
            if (printing::printFirstCopy(db::shared(), IdNum, Index, print)) {
                if (!ui::yesNo(
                        QStringLiteral(
                            "You have already printed this form! \nAre you sure do you want to print another copy?"),
                        QStringLiteral("MESSAGES"), ui::Icon::None))
                    return;
                ui::msg(QStringLiteral("Please ask assistance to Billing head for the security pass. Thank you."),
                        ui::Icon::None, QStringLiteral("MESSAGES"));
                ui::screens().open(QStringLiteral("frmPassword"));
                // Read straight after open returns, so the password screen must have finished by
                // then. A missing value converts to false and denies the copy.
                if (!ui::screens().property(QStringLiteral("frmPassword"), "OKCharge").toBool()) {
                    ui::msg(QStringLiteral("Access Denied"), ui::Icon::Information, QStringLiteral("Message"));
                    return;
                }
                print();  // another copy: the claim's printed pages stay as they are
            }
        } else {
            print();
        }
    } catch (const std::exception& e) {
        // A failed print keeps the window and its report, so the user can try again.
        ui::showError(e);
        return;
    }
    unload();
}

// Runs when the screen is unloaded. The viewer drops its bare pointer before the shared report is
// reset; in the reverse order it could point to a deleted report.
void frmViewForm2::release() {
    CRViewer1->setReportSource(nullptr);
    printing::CrReport().reset();
}
