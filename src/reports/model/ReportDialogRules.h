// The values the period report dialogs derive from their inputs before they open a viewer: month and
// year bounds, member-type codes, the possible-charges titles, the company and account slices, the
// report-kind letter and the operating-room section code. No widgets: the dialogs and their tests call
// these.
#pragma once

#include <QDate>
#include <QString>

namespace reports::dialogs {

/// The first and the last day of a date's month, "mm/dd/yyyy" (February 2024: 02/01/2024, 02/29/2024).
struct MonthBounds {
    QString first, last;
};
MonthBounds monthBounds(const QDate& d);

/// "01/01/" and "12/31/" followed by the date's year.
QString yearStart(const QDate& d);
QString yearEnd(const QDate& d);

/// A month as "mm/yyyy".
QString monthText(const QDate& d);

/// The member-type code of a member-type list position (0-based): the position + 1 as decimal text
/// ("1", "2", ...); no position chosen (-1) gives "0".
QString memberTypeCode(int index);

/// `Title` of the possible-charges report for a patient-type position ("BOTH", "INPATIENT",
/// "OUTPATIENT", "DOS PATIENT") over a period: "0"-"3", or with all member types "4", "5", "6" and "4"
/// for "DOS PATIENT".
QString possibleChargesTitle(int patientTypeIndex, bool allMemberTypes);
/// The same over a year: "1", "2" or "3" for the positions 1 to 3, "0" otherwise, all member types or not.
QString possibleChargesYearTitle(int patientTypeIndex);

/// The account of the financial report: the company item's last 15 characters, trimmed, when the
/// company account is chosen, else "PERSONAL".
QString account(bool company, const QString& companyItem);

/// The report-kind letter of the financial report: "A" all, else "U" unpaid/underpaid, else "P"
/// paid, else "R" refund ("" when none is chosen).
QString kindLetter(bool all, bool unpaid, bool paid, bool refund);

/// The report format word: "OLD" or "NEW".
QString formatWord(bool old);

/// A company item of the underpayment summary: its name is the first 100 characters, its code the
/// last 10, each trimmed (a shorter item gives both from the same text).
QString companyName(const QString& item);
QString companyCode(const QString& item);

/// The operating-room section code of a section item "SectionID - SectionName": its first two
/// characters, trimmed ("5 - X" gives "5").
QString sectionCode(const QString& item);

}  // namespace reports::dialogs
