// The period of a claim by its admission date, and the other rules dated by the hospital settings: the
// one place that compares a date with the implementation dates.
#pragma once

#include <QDate>
#include <QString>

struct Globals;

namespace claimperiod {

/// The periods a claim's admission date falls in, in their order. The first schedule ends with a fixed
/// day; the hospital settings start the new forms (FormsImplementationDate) and the all-case-rates
/// scheme (ACRFormsImplementationDate). The dated rates run from the first schedule's end to the
/// all-case-rates date: a claim of the new forms is computed on the dated rates too.
enum class Period { FirstSchedule, DatedRates, NewForms, AllCaseRates };

/// The implementation dates of the hospital settings that the rules compare with.
struct Dates {
    QDate forms;          ///< FormsImplementationDate: the new claim forms
    QDate allCaseRates;   ///< ACRFormsImplementationDate: the all-case-rates scheme and its forms
    QDate benefits;       ///< BenefitsImplementationDate: the benefit packages
    QDate pbef;           ///< isPBEFImplementationDate: the PBEF answer
    QDate caseRateTerms;  ///< AllowCaseRateTermsImplementationDate: the case-rate terms
};
Dates datesOf(const Globals& settings);
/// The dates of the program's hospital settings (g()).
Dates settingsDates();

/// The day the dated rate schedule begins: admissions before it are of the first schedule.
QDate firstScheduleEnd();

/// The period of a claim admitted on `admitted`. A day before the first schedule's end is of the first
/// schedule whatever the settings say; from there the latest period whose start the day has reached
/// (an implementation date the settings leave empty counts as reached). A claim without an admission
/// date (the null date) is of the first schedule, as no date sorts first.
Period periodOf(const QDate& admitted, const Dates& dates = settingsDates());

/// The new claim forms are in use on the day: its period is the new forms' or the all-case-rates'.
/// Asked of an admission date, and of the server's date where the form printed depends on the day.
bool newForms(const QDate& day, const Dates& dates = settingsDates());
/// The claim is of the all-case-rates period.
bool allCaseRates(const QDate& admitted, const Dates& dates = settingsDates());
/// The claim is of the all-case-rates period and admitted after its first day.
bool allCaseRatesAfterFirstDay(const QDate& admitted, const Dates& dates = settingsDates());

/// The benefit packages change the claim's case and amounts: admitted on a later day than the benefits'
/// implementation date (the date itself does not count). A claim without an admission date never.
bool afterBenefitsDate(const QDate& admitted, const Dates& dates = settingsDates());
/// The PBEF answer belongs to the claim (where the hospital enables it): admitted on or after the
/// PBEF date. Without a PBEF date, never.
bool pbefDateReached(const QDate& admitted, const Dates& dates = settingsDates());
/// The case-rate terms apply (where the hospital allows them): admitted on or after their date. A
/// claim without an admission date never.
bool caseRateTermsDateReached(const QDate& admitted, const Dates& dates = settingsDates());

// ---- the choosers

/// The claim entry screen of a period: frmEntryACR, frmEntry, else frmOldEntry.
QString entryScreen(Period period);
/// The computation screen of a period, its in-patient or out-patient screen.
QString computationScreen(Period period, bool outPatient);
/// The Claim Form 2 report file of a layout number (1 to 12) for a claim admitted on `admitted`,
/// printed on `serverDay` (the server's date); "" for a layout number outside 1 to 12. The page
/// chooser prints layout 4 with its "Preprinted" box ticked and layout 3 without.
QString claimForm2File(int formatType, const QDate& admitted, const QDate& serverDay,
                       const Dates& dates = settingsDates());

}  // namespace claimperiod
