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
/// all-case-rates date: a claim of the new forms is computed on the dated rates too. periodOf orders
/// the periods; each predicate below compares with its own date alone, whatever the others say.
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

/// The period of a claim admitted on `admitted`, which chooses its entry and computation screens. A day
/// before the first schedule's end is of the first schedule whatever the settings say (a claim without
/// an admission date too, as no date sorts first); a later day is of the all-case-rates period from
/// that date on, else of the new forms from theirs, else of the dated rates. The dates are meant in
/// their order (first schedule's end, forms, all case rates); an empty setting is reached by every day.
Period periodOf(const QDate& admitted, const Dates& dates = settingsDates());

/// The new claim forms are in use on the day: on or after the forms' date. Asked of an admission, and of
/// the server's date where the form printed depends on the day. No date (the null date): not in use.
bool newForms(const QDate& day, const Dates& dates = settingsDates());
/// Admitted on or after the all-case-rates date; a claim without an admission date is not.
bool allCaseRates(const QDate& admitted, const Dates& dates = settingsDates());
/// Admitted after the all-case-rates date's first day.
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
