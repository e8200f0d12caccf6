// The viewer's Part III and IV parameters (setReportParameter), shared by the per-claim forms.
#include "frmView.h"

#include "ClaimPeriod.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include "Components.h"
#include "Globals.h"
#include "PrintingOptions.h"
#include "Report.h"

// Newer forms take four parameters and return early. Older forms gather up to four lists (common,
// client, signatory, cash medicines), and a list whose condition fails stays empty and adds
// nothing.
void frmView::setReportParameter(const QString& strAdmDate, const QString& strTempConfinement,
                                 const QString& strTempAdm, const QString& strTempDcr, const QString& strTempCompany,
                                 bool strOldForm) {
    SetHospitalTexts();
    const std::vector<report::ParameterField*> fields = Report_->parameterFields();
    // On this path the admission date and the stay strings are not used; the report is given only
    // the claim number and the three doctor positions.
    if (!strOldForm) {
        FillParameters(*Report_, {{QStringLiteral("@IDNUM"), IdNum},
                                  {QStringLiteral("@PHYSICIANPOSITION"), DocCount1},
                                  {QStringLiteral("@SURGEONPOSITION"), DocCount2},
                                  {QStringLiteral("@ANESTHESIOLOGISTPOSITION"), DocCount3}});
        return;
    }
    // Leaving here also means the admission date is not parsed for a report without parameters.
    if (fields.empty()) return;
    // the signatory and the cash medicines print from the forms-implementation date on
    const bool newForms = claimperiod::newForms(dateOf(strAdmDate, QStringLiteral("The admission date")));

    // These go to every older form, whatever the client.
    QList<QPair<QString, QVariant>> common{{QStringLiteral("@STRIDNUM"), IdNum},
                                           {QStringLiteral("@STRUSERID"), UserID},
                                           {QStringLiteral("PATIENTNAME"), PatientName},
                                           {QStringLiteral("IDNUM"), IdNum},
                                           {QStringLiteral("TOTALDEDUCTION"), TotalDeduction},
                                           {QStringLiteral("TOTALPF"), TotalPF}};
    const printing::PrintingOptions& options = printing::printingOptions();
    QList<QPair<QString, QVariant>> client;
    // Exactly one case applies, so a client gets one set of stay details.
    switch (options.viewerPartsStay) {
        // ACCOUNTNUM takes the confinement here, not strTempCompany. With confinement "C1" and
        // company "A7" the account prints "C1", whereas the Account case prints "A7".
        case printing::PartsStay::ConfinementAsAccount:
            client = {{QStringLiteral("HOSPNUMBER"), HospNum},
                      {QStringLiteral("ROOMID"), RoomID},
                      {QStringLiteral("ACCOUNTNUM"), strTempConfinement},
                      {QStringLiteral("ADMDATE"), strTempAdm},
                      {QStringLiteral("DCRDATE"), strTempDcr},
                      {QStringLiteral("CONFINEMENT"), strTempConfinement}};
            break;
        case printing::PartsStay::Account:
            client = {
                {QStringLiteral("HOSPNUMBER"), HospNum},        {QStringLiteral("ROOMID"), RoomID},
                {QStringLiteral("ACCOUNTNUM"), strTempCompany}, {QStringLiteral("CONFINEMENT"), strTempConfinement},
                {QStringLiteral("ADMDATE"), strTempAdm},        {QStringLiteral("DCRDATE"), strTempDcr}};
            break;
        // Hospital number, room, account and dates are withheld from the report in this case.
        case printing::PartsStay::ConfinementOnly:
            client = {{QStringLiteral("CONFINEMENT"), strTempConfinement}};
            break;
        // Like Account, but the two benefit amounts take the place of the admission and discharge
        // dates.
        case printing::PartsStay::AccountAndBenefits:
            client = {
                {QStringLiteral("HOSPNUMBER"), HospNum},        {QStringLiteral("ROOMID"), RoomID},
                {QStringLiteral("ACCOUNTNUM"), strTempCompany}, {QStringLiteral("CONFINEMENT"), strTempConfinement},
                {QStringLiteral("BENEFITDRUG"), BenefitDrug},   {QStringLiteral("BENEFITOTHERS"), BenefitOthers}};
            break;
        // The preparer's name is considered only here: a client with any other stay setting gets
        // no USERNAME, even with preparerName on.
        case printing::PartsStay::None:
            if (options.preparerName) client = {{QStringLiteral("USERNAME"), CurrentUser().EmployeeName()}};
            break;
    }
    // Needs both an admission under the new forms and the global setting; with either missing,
    // SIGNATORY and CAPACITY get no value from this method.
    QList<QPair<QString, QVariant>> signatory;
    if (newForms && g().IsAllowPart23Signatory)
        signatory = {{QStringLiteral("SIGNATORY"), ClaimLibrary().ClaimSignatory().SignatoryName()},
                     {QStringLiteral("CAPACITY"), ClaimLibrary().ClaimSignatory().SignatoryCapacity()}};
    // The two claim lookups run only when the date and the client option both call for them, so
    // other claims skip that work.
    QList<QPair<QString, QVariant>> cashMeds;
    if (newForms && options.cashMedicinesOnParts)
        cashMeds = {{QStringLiteral("ISCASHMEDS"), mdlMembers::IsCashMeds(IdNum)},
                    {QStringLiteral("TOTALCASHMEDS"), modLookup::GetActualOutside(IdNum)}};
    // each step gives its value when the key matches one of its rows
    for (const auto* step : {&common, &client, &signatory, &cashMeds}) FillParameters(*Report_, *step);
}
