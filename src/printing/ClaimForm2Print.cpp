// Claim Form 2's print driver and the blank forms.
#include "ClaimForm2Print.h"

#include "ClaimForm2Fields.h"
#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "DiagnosesData.h"
#include "DoctorClasses.h"
#include "Formats.h"
#include "Globals.h"
#include "Messages.h"
#include "PartsPrinting.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "ScreenHost.h"
#include "mdlMembers.h"

#include <algorithm>

namespace printing {

QString partVType(const QString& idNum) {
    if (core::claimForm2Values().IsPrePrinted) return QStringLiteral("1");
    if (claimkey::isInPatient(idNum)) return QStringLiteral("2");
    return ui::yesNo(QStringLiteral("Do you want Preprinted Part 5?"), ui::appTitle(), ui::Icon::None)
               ? QStringLiteral("4")
               : QStringLiteral("2");
}

namespace {
const QString kViewForm2 = QStringLiteral("frmViewForm2");
const QString kPageChooser = QStringLiteral("frmForm2");
const QString kView = QStringLiteral("frmView");

using cf2::put;

/// Shows the report in hand in the Claim Form 2 viewer, then lets it go.
void showForm(const QVariantMap& properties) {
    ui::screens().open(kViewForm2, properties);
    CrReport().reset();
}

void showReport(int number, QVariantMap values) {
    values.insert(QStringLiteral("WhatReport"), number);
    ui::screens().open(kView, values);
}

/// Most doctors of one type on the claim, the form's slots taking five: a claim with more is warned
/// about and printed with its first five.
int doctorSlots(bool formsPeriod, const QString& idNum) {
    comp::ClaimDoctorsRecord& d = ClaimLibrary().ClaimDoctors();
    struct Count {
        const char* word;
        int n;
    };
    QList<Count> counts{{"physicians", d.ClaimPhysicians().Count()},
                        {"surgeons", d.ClaimSurgeons().Count()},
                        {"anesthesiologists", d.ClaimAnesthesiologists().Count()}};
    if (formsPeriod) {
        clsCardiologist& cardio = clsCardiologist::shared();
        cardio.setIdNum(idNum);
        counts << Count{"cardiologists", cardio.LoadCardioInfo() ? cardio.count() : 0};
    }
    for (const Count& c : counts)
        if (c.n > cf2::kMaxDoctorsOfType)
            ui::msg(QStringLiteral("Claim %1 has %2 %3; Claim Form 2 prints the first five and leaves out the others.")
                        .arg(idNum.trimmed())
                        .arg(c.n)
                        .arg(QLatin1String(c.word)),
                    ui::Icon::Exclamation, QStringLiteral("MESSAGE"));
    int most = 0;
    for (int i = 0; i < 3; ++i) most = std::max(most, counts[i].n);
    return std::min(most, cf2::kMaxDoctorsOfType);
}

/// The number as the follow-up reports take it: plain, without grouping or fixed decimals.
QString plainNumber(Money m) { return fmt::shortest(m.toDouble()); }

}  // namespace

QString secondSheetIndex(int page) { return QString(QChar(QLatin1Char('A').unicode() + page - 1)); }

void hospitalClaimAnswer(report::Report& r, const QString& idNum) {
    Globals& gl = g();
    if (mdlMembers::CheckPTB(idNum)) {
        gl.HospitalClaimAnswer = ui::yesNo(QStringLiteral("Is it Hospital Claim?"), ui::appTitle(), ui::Icon::None)
                                     ? QStringLiteral("Y")
                                     : QStringLiteral("N");
        put(r, cf2::field::HospitalClaimAnswer, gl.HospitalClaimAnswer);
    } else {
        put(r, cf2::field::HospitalClaimAnswer,
            gl.HospitalClaimAnswer == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

// the print driver: Part V before the forms' date, with the deduction; each print of Parts III and IV counts
FollowUps FollowUps::driver(bool hideDoctor) {
    return {.partVWithNewForms = false,
            .partVDeduction = true,
            .secondSheetHidesDoctor = hideDoctor,
            .countEachPrint = true};
}

// the page chooser: Part V from the forms' date on, without the deduction; Parts III and IV set the count to 1
FollowUps FollowUps::pageChooser() {
    return {
        .partVWithNewForms = true, .partVDeduction = false, .secondSheetHidesDoctor = false, .countEachPrint = false};
}

void printFollowUps(const QString& idNum, const QDate& admitted, int page, const FollowUps& how) {
    Globals& gl = g();
    const bool formsPeriod = claimperiod::newForms(admitted);
    const bool acr = claimperiod::allCaseRates(admitted);
    if (!acr && gl.IsAllowSeparatePart45) PrintBlankForm(5);
    const PrintingOptions& client = printingOptions();
    if (formsPeriod == how.partVWithNewForms && gl.isAllowPrintPartV && client.partFive) {
        QVariantMap values{{QStringLiteral("MedicType"), partVType(idNum)},
                           {QStringLiteral("Title"), gl.HospitalClaimAnswer},
                           {QStringLiteral("IdNum"), idNum},
                           {QStringLiteral("TotalPF"), plainNumber(gl.TotalDoctorPF)}};
        if (how.partVDeduction)
            values.insert(QStringLiteral("TotalDeduction"), plainNumber(cf2::state().TotalHospitalDeduction));
        showReport(37, values);
    }
    if (!acr && gl.isAllowPrintOutDiagnosis && cf2::state().DiagnosisCount > gl.AllowedPrintOutDiagnosis)
        showReport(45, {{QStringLiteral("IdNum"), idNum}});
    if (mdlMembers::HasOutDischargeDates(idNum))
        showReport(48, {{QStringLiteral("IdNum"), idNum},
                        {QStringLiteral("StartDate"), mdlMembers::GetFirstOutDischarge(idNum)},
                        {QStringLiteral("EndDate"), mdlMembers::GetLastOutDischarge(idNum)}});
    if (client.seeAttachedServices && cf2::state().HasSeeAttached) showReport(56, {{QStringLiteral("IdNum"), idNum}});
    if (!client.secondSheetAndParts) return;

    // a second sheet for a claim with more diagnoses than the form holds
    if (!formsPeriod && cf2::state().DiagnosisCount > gl.AllowedPrintOutDiagnosis) {
        const QString pageText = QString::number(page);
        report::Report& r = openClaimFormReport(QStringLiteral("NewClaimWithICD.rpt"));
        cf2::FillCF2PhysicianFields(r, 1);
        cf2::FillCF2SurgeonFields(r, 1);
        cf2::FillCF2AnesthesiologistFields(r, 1);
        cf2::FillClaimForm2Fields(r, true, how.secondSheetHidesDoctor);
        put(r, cf2::field::Remarks, QString());
        hospitalClaimAnswer(r, idNum);
        put(r, cf2::field::SheetPage, pageText);
        put(r, cf2::field::SheetCopy, QStringLiteral("2"));
        // printed once like a page of its own, under its own identifier: never a reprint of its page
        showForm({{QStringLiteral("WhatReport"), 1},
                  {QStringLiteral("IdNum"), idNum},
                  {QStringLiteral("Index"), secondSheetIndex(page)}});
    }
    // Parts III and IV; the claim's print count changes only when they were printed
    if (!showPartsIIIandIVWatched(idNum)) return;
    if (how.countEachPrint)
        database::computed::countPartsPrinting(db::shared(), idNum.trimmed());
    else
        markPartsPrinted(idNum);
}

std::unique_ptr<report::Report>& CrReport() {
    static std::unique_ptr<report::Report> r;
    return r;
}

report::Report& openClaimFormReport(const QString& fileName) {
    CrReport().reset();
    CrReport() = report::Report::open(g().AppPath + QStringLiteral("/Reports/") + fileName);
    return *CrReport();
}

QString GetDiagnosisPageCount(const QString& idNum) {
    const int total = database::diagnoses::diagnosisCount(db::shared(), idNum, QStringLiteral("GetDiagnosisPageCount"));
    const int pages = (total + cf2::kDiagnosesPerPage - 1) / cf2::kDiagnosesPerPage;
    // past the eighth page's diagnoses one page prints (every page carries the same rows 1 to 12)
    return QString::number(pages < 1 || pages > cf2::kMaxDiagnosisPages ? 1 : pages);
}

void PrintClaimForm2(const QString& idNum, int formatType, bool hideDoctor) {
    // the claim, with nothing of the claim printed before it
    // read again, keeping the change stamp of a claim being edited (the entry screen prints after its save)
    if (!ClaimLibrary().RereadClaim(idNum)) return;
    cf2::resetForClaim();
    Globals& gl = g();
    gl.CurrentIDNum = idNum;
    const QString file = claimperiod::claimForm2File(formatType, {}, {});
    if (file.isEmpty()) return;
    // the admission, the doctor pages and the diagnosis pages
    const QDate admitted = cf2::admissionDate(idNum);
    const bool acr = claimperiod::allCaseRates(admitted);
    const bool formsPeriod = claimperiod::newForms(admitted);
    const int doctorPages = acr ? 0 : doctorSlots(formsPeriod, idNum);
    const int pages = acr ? GetDiagnosisPageCount(idNum).toInt() : 1;

    // several doctors of one type: the page chooser prints the pages
    if (doctorPages > 1) {
        ui::screens().open(kPageChooser, {{QStringLiteral("Preprinted"), formatType == 6},
                                          {QStringLiteral("HideDoctor"), hideDoctor},
                                          {QStringLiteral("FormCount"), doctorPages}});
        return;
    }

    const bool withICD = formatType >= 3 && formatType <= 8;
    const bool maternity = formatType == 5 || formatType == 6;
    for (int n = 1; n <= pages; ++n) {
        // a fresh report, the doctors, confinement, barcode and the field map
        report::Report& r =
            openClaimFormReport(claimperiod::claimForm2File(formatType, admitted, gl.ServerDate.date()));
        cf2::FillCF2PhysicianFields(r, 1);
        cf2::FillCF2SurgeonFields(r, 1);
        cf2::FillCF2AnesthesiologistFields(r, 1);
        if (acr) {
            cf2::FillCF2ConfinementFields(r, idNum);
        } else if (formsPeriod) {
            cf2::FillCF2CardiologistFields(r, 1, idNum);
            if (maternity) put(r, cf2::field::Package, true);
            // the engine draws the tracking number's Code 128 symbol from the number itself
            cf2::FillTrackingNumber(r, idNum);
        }
        cf2::FillClaimForm2Fields(r, withICD, hideDoctor);
        // the print's own fields
        if (maternity) put(r, cf2::field::Remarks, QString());
        if (formatType == 3 || formatType == 4) hospitalClaimAnswer(r, idNum);
        if (printingOptions().pageNumberOne) put(r, cf2::field::PageNumber, QStringLiteral("1"));
        if (printingOptions().olderSheet && !formsPeriod) {
            put(r, cf2::field::SheetPage, QStringLiteral("1"));
            put(r, cf2::field::SheetCopy, QStringLiteral("1"));
        }
        if (acr) r.parameter(cf2::field::FormPage).setCurrentValue(QString::number(n));
        // the page in the Claim Form 2 viewer, then its follow-up reports
        showForm({{QStringLiteral("WhatReport"), 1},
                  {QStringLiteral("IdNum"), idNum},
                  {QStringLiteral("Index"), QString::number(n)}});
        printFollowUps(idNum, admitted, n, FollowUps::driver(hideDoctor));
    }

    // Parts III and IV of the claim just printed
    if (gl.isPart34onEntry && acr)
        if (const auto& parts = core::claimForm2Printing().PrintACRPartsIIIandIV) parts(idNum);
}

void FillFormHospitalHeader(report::Report& r) {
    comp::ClaimHospitalRecord& h = ClaimLibrary().ClaimHospitalInfo();
    using namespace cf2::field;
    put(r, HospitalAccreditationNo, h.HospitalInfoAccreditationNo());
    put(r, HospitalCategory, h.HospitalInfoCategory());
    put(r, HospitalName, h.HospitalInfoName());
    put(r, HospitalStreet, h.HospitalInfoStreet());
    put(r, HospitalAddressLine2, h.HospitalInfoAddressLine2());
    put(r, HospitalMunicipality, h.HospitalInfoMunicipality());
    put(r, HospitalProvince, h.HospitalInfoProvince());
    put(r, HospitalZipCode, h.HospitalInfoZipCode());
}

void FillFormPart4Header(report::Report& r) {
    comp::ClaimSignatoryRecord& s = ClaimLibrary().ClaimSignatory();
    put(r, cf2::field::Part4SignatoryName, s.SignatoryName());
    put(r, cf2::field::Part4SignatoryCapacity, s.SignatoryCapacity());
}

void PrintBlankForm(int kind) {
    static const char* files[] = {"BlankForm2.rpt", "NewClaimWithICDBlank.rpt", "BlankForm4.rpt", "Part4And5.rpt",
                                  "ClaimNewPart4.rpt"};
    if (kind < 1 || kind > 5) return;
    report::Report& r = openClaimFormReport(QLatin1String(files[kind - 1]));
    if (kind >= 4)
        FillFormPart4Header(r);
    else
        FillFormHospitalHeader(r);
    showForm({{QStringLiteral("WhatReport"), 2}, {QStringLiteral("Form2Type"), 2}});
}

void installClaimForm2Printing() {
    core::ClaimForm2Printing& hooks = core::claimForm2Printing();
    hooks.PrintClaimForm2 = [](const QString& idNum, int formatType, bool hideDoctor) {
        try {
            PrintClaimForm2(idNum, formatType, hideDoctor);
        } catch (const std::exception& e) {
            CrReport().reset();
            ui::showError(e);
        }
    };
    hooks.PrintBlankForm = [](int kind) {
        try {
            PrintBlankForm(kind);
        } catch (const std::exception& e) {
            CrReport().reset();
            ui::showError(e);
        }
    };
}

}  // namespace printing
