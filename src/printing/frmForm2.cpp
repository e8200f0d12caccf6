// The Claim Form 2 page chooser.
#include "frmForm2.h"

#include "Busy.h"
#include "ClaimForm2Fields.h"
#include "ClaimForm2Hooks.h"
#include "ClaimForm2Print.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "PartsPrinting.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "mdlMembers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
const QString kViewForm2 = QStringLiteral("frmViewForm2");
const QString kView = QStringLiteral("frmView");
using printing::cf2::put;

void showReport(int number, QVariantMap values) {
    values.insert(QStringLiteral("WhatReport"), number);
    ui::screens().open(kView, values);
}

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
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QGridLayout;
    static const char* captions[] = {"&1st Form", "&2nd Form", "&3rd Form", "&4th Form"};
    for (int i = 0; i < 4; ++i) {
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
    for (int i = 0; i < 4; ++i) cmdPart[size_t(i)]->setEnabled(i < FormCount);
}

QString frmForm2::fileFor(bool preprinted, const QDate& admission, const QDate& server) {
    const Globals& gl = g();
    const bool admForms = admission >= gl.FormsImplementationDate;
    if (preprinted)
        return server >= gl.FormsImplementationDate && admForms ? QStringLiteral("NewClaimForm2_Preprinted.rpt")
                                                                : QStringLiteral("NewClaimWithICD_PrePrinted.rpt");
    if (server < gl.FormsImplementationDate) return QStringLiteral("NewClaimWithICD.rpt");
    if (admission >= gl.ACRFormsImplementationDate) return QStringLiteral("NewClaimForm2ACR.rpt");
    return admForms ? QStringLiteral("NewClaimForm2.rpt") : QStringLiteral("NewClaimWithICD.rpt");
}

void frmForm2::cmdPart_Click(int index) {
    try {
        printPage(index + 1);
    } catch (const std::exception& e) {
        printing::CrReport().reset();
        ui::showError(e);
    }
}

void frmForm2::hospitalClaim() {
    Globals& gl = g();
    report::Report& r = *printing::CrReport();
    if (mdlMembers::CheckPTB(gl.CurrentIDNum))
        gl.HospitalClaimAnswer = ui::yesNo(QStringLiteral("Is it Hospital Claim?"), ui::appTitle())
                                     ? QStringLiteral("Y")
                                     : QStringLiteral("N");
    put(r, printing::cf2::field::HospitalClaimAnswer,
        gl.HospitalClaimAnswer == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
}

void frmForm2::printPage(int page) {
    namespace cf2 = printing::cf2;
    Globals& gl = g();
    const QString idNum = gl.CurrentIDNum;
    const QString pageText = QString::number(page);
    ui::Busy busy;
    // 1-2. the claim's admission and the page's file
    const QDate admitted = cf2::admissionDate(idNum);
    const bool preprinted = chkPrePrinted->isChecked();
    core::claimForm2Values().IsPrePrinted = preprinted;
    report::Report& r = printing::openClaimFormReport(fileFor(preprinted, admitted, gl.ServerDate.date()));
    // 3. the page's doctors, then the field map
    cf2::FillCF2PhysicianFields(r, page);
    cf2::FillCF2SurgeonFields(r, page);
    cf2::FillCF2AnesthesiologistFields(r, page);
    cf2::FillClaimForm2Fields(r, true, chkHideDoctor->isChecked());
    // 4. the forms period: the cardiologist and the tracking-number barcode
    const bool formsPeriod = admitted >= gl.FormsImplementationDate;
    if (formsPeriod) {
        cf2::FillCF2CardiologistFields(r, page, idNum);
        cf2::FillTrackingNumber(r, idNum);
    }
    // 5-7. the hospital claim, the page number, the older sheet's page marks
    hospitalClaim();
    put(r, printing::cf2::field::PageNumber, pageText);
    if (printing::printingOptions().olderSheet && !formsPeriod) {
        put(r, printing::cf2::field::SheetPage, pageText);
        put(r, printing::cf2::field::SheetCopy, QStringLiteral("1"));
    }
    // 8. the page under the print-once control, then its reports
    showPage(pageText);
    followUps(page, admitted);
}

void frmForm2::followUps(int page, const QDate& admitted) {
    Globals& gl = g();
    const QString idNum = gl.CurrentIDNum;
    const bool formsPeriod = admitted >= gl.FormsImplementationDate;
    if (gl.IsAllowSeparatePart45) printing::PrintBlankForm(5);
    const printing::PrintingOptions& client = printing::printingOptions();
    if (formsPeriod && gl.isAllowPrintPartV && client.partFive) {
        showReport(37, {{QStringLiteral("MedicType"), printing::partVType(idNum)},
                        {QStringLiteral("Title"), gl.HospitalClaimAnswer},
                        {QStringLiteral("IdNum"), idNum},
                        {QStringLiteral("TotalPF"), fmt::shortest(gl.TotalDoctorPF.toDouble())}});
    }
    const int diagnoses = printing::cf2::state().DiagnosisCount;
    if (gl.isAllowPrintOutDiagnosis && diagnoses > gl.AllowedPrintOutDiagnosis)
        showReport(45, {{QStringLiteral("IdNum"), idNum}});
    if (mdlMembers::HasOutDischargeDates(idNum))
        showReport(48, {{QStringLiteral("IdNum"), idNum},
                        {QStringLiteral("StartDate"), mdlMembers::GetFirstOutDischarge(idNum)},
                        {QStringLiteral("EndDate"), mdlMembers::GetLastOutDischarge(idNum)}});
    if (client.seeAttachedServices && printing::cf2::state().HasSeeAttached)
        showReport(56, {{QStringLiteral("IdNum"), idNum}});
    if (!client.secondSheetAndParts) return;

    if (!formsPeriod && diagnoses > gl.AllowedPrintOutDiagnosis) secondSheet(page);
    // Parts III and IV, counted printed once printed
    if (printing::showTuvoPartsIIIandIV(idNum)) printing::markPartsPrinted(idNum);
}

void frmForm2::secondSheet(int page) {
    namespace cf2 = printing::cf2;
    const QString pageText = QString::number(page);
    report::Report& r = printing::openClaimFormReport(QStringLiteral("NewClaimWithICD.rpt"));
    cf2::FillCF2PhysicianFields(r, 1);
    cf2::FillCF2SurgeonFields(r, 1);
    cf2::FillCF2AnesthesiologistFields(r, 1);
    cf2::FillClaimForm2Fields(r, true, false);
    put(r, cf2::field::Remarks, QString());
    hospitalClaim();
    put(r, cf2::field::SheetPage, pageText);
    put(r, cf2::field::SheetCopy, QStringLiteral("2"));
    // the second sheet is printed once like a page of its own
    showPage(printing::secondSheetIndex(page));
}
