// What the period report dialogs open on Generate, as plans computed from their inputs (no widgets):
// the one-date, range, year, month, possible-charges, receivable, doctor, operating-room, newer,
// financial, underpayment and doctors' fee dialogs. Each dialog reads its controls into `Inputs` and
// hands the plan to ReportDialog::generate().
#pragma once

#include "ReportPlan.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace reports::period {

/// What the user chose in a dialog; a dialog fills what it has.
struct Inputs {
    QDate start, end;        // the pickers (a dialog of one date or year: start)
    int memberType = 0;      // position in the member-type list, -1 for none
    QString memberTypeName;  // the name of that member type
    bool viewAll = false;    // "View All (Member Type)"
    int patientType = 0;     // position in the patient-type list
    QString doctorID;        // the doctor code box, as typed
    QString user;            // the logged-in employee's code
};

/// `frmReportDate`, by its letter "A" to "F".
ReportPlan reportDate(const QString& type, const Inputs& in);
/// `frmReportRange`, by `WhatReport` "1" or "2".
ReportPlan reportRange(const QString& whatReport, const Inputs& in);
/// `frmReportByYear`: the aging by member type of the year of `start`.
ReportPlan reportByYear(int type, const Inputs& in);
/// `frmReportAllYear`: 2 the DOH yearly report, 3 the census details (`census`) or the grouped aging,
/// others the aging of all patients.
ReportPlan reportAllYear(int type, bool census, const Inputs& in);
/// `frmReportNew` and `frmReportByYearNew`: the possible charges of a period or of the year of `start`.
ReportPlan reportNew(const Inputs& in);
ReportPlan reportByYearNew(const Inputs& in);
/// `frmReportMonthMember`: 1 the claims register summary, 2 the summary of PhilHealth claims.
ReportPlan reportMonthMember(int type, const Inputs& in);
/// `frmReportByMonth`, 1 to 4 and 6, the month of `start`.
ReportPlan reportByMonth(int type, const Inputs& in);
/// `frmReportRangeWithDoc`: type 1 with a doctor code.
ReportPlan reportRangeWithDoc(int type, const Inputs& in);
/// `frmReportOR`: type 1 opens the operations report, which reads the dialog's date and section.
ReportPlan reportOR(int type);
/// `frmReportPatientType`: 6 and 7 the detailed doctors' fee summary (the viewer reads the patient type
/// from the dialog); 1 to 5 their reports.
ReportPlan reportPatientType(int type, const Inputs& in);
/// `frmReportOthersNew`, 1 to 15.
ReportPlan reportOthersNew(int type, const Inputs& in);

/// `frmReportFinancial`'s choices beside the period.
struct Financial {
    bool company = true;  // "Company" (else "Personal")
    QString companyItem;  // the text the company list shows
    bool all = true, paid = false, unpaid = false, refund = false;
    bool oldFormat = true;
};
ReportPlan reportFinancial(int type, const Inputs& in, const Financial& f);

/// `frmReportCompany`'s choices beside the period.
struct Underpayment {
    bool all = true;         // "All"
    bool personal = false;   // "Personal    Hospital #", visible or not
    QString hospitalNumber;  // as typed
    QString patientName;     // kind 1: the name of the trimmed hospital number ("" when none)
    QString companyItem;     // the chosen company item
    QString preparedBy, checkedBy;
    bool refunded = false;  // kind 1
};
/// The plan of the underpayment summary (kind 2) or the refunds (kind 1); `message` is set, and the plan
/// empty, when the dialog must ask for the hospital number first.
ReportPlan reportCompany(int type, const Inputs& in, const Underpayment& u, QString* message);

/// The window captions by report type ("" keeps the dialog's design caption).
QString byMonthCaption(int type);
QString possibleChargesCaption(const QString& type);
QString othersNewCaption(int type);
QString financialCaption(int type);

/// The patient's name "LAST, FIRST MIDDLE" of a hospital number ("" when the patient master has none).
QString patientNameOf(const QString& hospNum);

}  // namespace reports::period
