// Builders of the four kinds of claims the all-case-rates entry screen opens.
#pragma once

#include <QString>

class QWidget;

namespace entryclaims {

/// The session of a clerk at the entry screen: the libraries' search windows registered, the member
/// types, clerk E01 signed in, client "TEST".
void clerkSession();

/// Member types 1 "SSS", 2 "GSIS", 3 "OWWA", 4 "INDIGENT", 5 "SPONSORED".
void memberTypes();

/// A claim the claim store holds, in-patient "1001": claims::fillClaim variant 1 (patient DELA CRUZ1,
/// admitted 03/01/2024 08:30, discharge text "03/05/2024 14:45:00"), its admission with the same
/// discharge, and a saved computation whose amounts are 1234.50, 2.00, 3.00, 4.00 (actual),
/// 5.00 … 8.00 (PhilHealth), 9.00 … -12.00 (patient).
QString storedInPatient();
/// A claim the claim store holds, out-patient "2001B": claims::fillClaim variant 2 with its charge
/// breakdown, and its visit of 03/02/2024 08:30.
QString storedOutPatient();
/// An admission "1002" the store does not know: patient P-2 SANTOS, MARIA LUZ (F), admitted
/// 04/10/2024 09:15, discharged 04/13/2024 10:00, condition `condition`, attending doctor DOC-A
/// (DR. ATTENDING), admitting diagnosis "  COUGH  ", final diagnosis "PNEUMONIA; ASTHMA ; GERD".
QString newInPatient(const QString& condition = {});
/// A visit "2002B" the store does not know: patient P-3 REYES, JOSE (M), 05/20/2024 13:05.
QString newOutPatient();
/// A doctor of the claim's saved computation (the list a new claim's doctors come from).
void computedDoctor(const QString& idNum, const QString& code, const QString& type);

/// Fills, on the all-case-rates entry screen `w`, the fields a save's checks ask of the clerk: SSS
/// member 01-050000001-1, diagnosis PNEUMONIA J18.9, admitting FEVER, 4 days.
void fillSaveChecks(QWidget* w);

/// Opens the all-case-rates entry screen on `key` through the screen host, fills what a save asks of
/// the clerk (fillSaveChecks, and disposition improved), then clears the scripted recorder; answers the
/// screen.
QWidget* openFilledAllCaseRates(const QString& key);

}  // namespace entryclaims
