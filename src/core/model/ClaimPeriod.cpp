// The claim's period and the dated rules.
#include "ClaimPeriod.h"

#include "Globals.h"

namespace claimperiod {

// Turns an admission date and the configured dates into yes/no answers, a period, and the names of
// screens and report files. periodOf asks allCaseRates and newForms in turn, and its result is
// what entryScreen and computationScreen take. claimForm2File works without a period: it combines
// the same two predicates itself, because the server's day counts there as well. Nothing is stored
// here; the dates arrive as an argument, and settingsDates reads them from the global settings
// when a caller gives none.
Dates datesOf(const Globals& s) {
    // The values are matched to the fields of Dates by position, and those fields are all QDate,
    // so a swapped pair would still compile.
    return {s.FormsImplementationDate, s.ACRFormsImplementationDate, s.BenefitsImplementationDate,
            s.isPBEFImplementationDate, s.AllowCaseRateTermsImplementationDate};
}

Dates settingsDates() { return datesOf(g()); }

QDate firstScheduleEnd() { return {2009, 4, 5}; }

// A date the settings leave empty (the null date) sorts before every date: every admission reaches it.
Period periodOf(const QDate& admitted, const Dates& dates) {
    // Must be tested first: with an empty all-case-rates date, an admission in 2008 would
    // otherwise pass the next test.
    if (!admitted.isValid() || admitted < firstScheduleEnd()) return Period::FirstSchedule;
    // Asked before newForms because a late admission passes both: with forms from 2012 and all
    // case rates from 2014, a claim of 2015 must end here.
    if (allCaseRates(admitted, dates)) return Period::AllCaseRates;
    if (newForms(admitted, dates)) return Period::NewForms;
    return Period::DatedRates;
}

bool newForms(const QDate& day, const Dates& dates) { return day.isValid() && day >= dates.forms; }

bool allCaseRates(const QDate& admitted, const Dates& dates) {
    return admitted.isValid() && admitted >= dates.allCaseRates;
}

bool allCaseRatesAfterFirstDay(const QDate& admitted, const Dates& dates) {
    return admitted.isValid() && admitted > dates.allCaseRates;
}

bool afterBenefitsDate(const QDate& admitted, const Dates& dates) {
    return admitted.isValid() && admitted > dates.benefits;
}

bool pbefDateReached(const QDate& admitted, const Dates& dates) {
    // The setting is checked because every valid admission sorts after a null date. A null
    // admission needs no check: it sorts before the valid date and fails the comparison.
    return dates.pbef.isValid() && admitted >= dates.pbef;
}

bool caseRateTermsDateReached(const QDate& admitted, const Dates& dates) {
    return admitted.isValid() && admitted >= dates.caseRateTerms;
}

QString entryScreen(Period period) {
    switch (period) {
        case Period::AllCaseRates:
            return QStringLiteral("frmEntryACR");
        case Period::NewForms:
            return QStringLiteral("frmEntry");
        case Period::FirstSchedule:
        case Period::DatedRates:
            break;
    }
    return QStringLiteral("frmOldEntry");
}

QString computationScreen(Period period, bool outPatient) {
    switch (period) {
        case Period::FirstSchedule:
            return outPatient ? QStringLiteral("frmMedComputationOP") : QStringLiteral("frmMedComputation");
        case Period::DatedRates:
        case Period::NewForms:
            return outPatient ? QStringLiteral("frmMedComputationOPNew") : QStringLiteral("frmMedComputationNew");
        case Period::AllCaseRates:
            break;
    }
    // AllCaseRates leaves the switch to return here, as would a value outside the enumeration.
    return outPatient ? QStringLiteral("frmMedComputationOPACR") : QStringLiteral("frmMedComputationACR");
}

QString claimForm2File(int formatType, const QDate& admitted, const QDate& serverDay, const Dates& dates) {
    const bool serverForms = newForms(serverDay, dates);
    const bool admittedForms = newForms(admitted, dates);
    // the printed layouts: the all-case-rates or the new form once the server is past the forms' date
    const auto printed = [&](const QString& older) {
        if (!serverForms) return older;
        // Does not ask admittedForms: if the all-case-rates date lies before the forms' date, a
        // claim admitted between them gets this file, while preprinted keeps the older one.
        if (allCaseRates(admitted, dates)) return QStringLiteral("NewClaimForm2ACR.rpt");
        return admittedForms ? QStringLiteral("NewClaimForm2.rpt") : older;
    };
    // the pre-printed layouts have one new form, also for the all-case-rates claims
    const auto preprinted = [&](const QString& older) {
        return serverForms && admittedForms ? QStringLiteral("NewClaimForm2_Preprinted.rpt") : older;
    };
    switch (formatType) {
        case 1:
            return QStringLiteral("NewClaim.rpt");
        case 2:
            return QStringLiteral("NewClaim_Old.rpt");
        case 3:
            return printed(QStringLiteral("NewClaimWithICD.rpt"));
        case 4:
            return preprinted(QStringLiteral("NewClaimWithICD_PrePrinted.rpt"));
        case 5:
            return printed(QStringLiteral("NewClaimMaternity.rpt"));
        case 6:
            return preprinted(QStringLiteral("NewClaimMaternity_Preprinted.rpt"));
        case 7:
            return QStringLiteral("NewClaimTBDots.rpt");
        case 8:
            return QStringLiteral("NewClaimTBDotsPreprinted.rpt");
        case 9:
            return QStringLiteral("NewClaimForm2_Preprinted_2.rpt");
        case 10:
            return QStringLiteral("NewClaimForm2_2.rpt");
        case 11:
            return QStringLiteral("NewClaimForm2_Preprinted_3.rpt");
        case 12:
            return QStringLiteral("NewClaimForm2_3.rpt");
        default:
            return {};
    }
}

}  // namespace claimperiod
