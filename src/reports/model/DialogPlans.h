// What each report dialog of the general, logbook, payment-status and daily kinds does on Generate, without
// widgets: its caption by report type and the plan (statements, target window and properties, clearing)
// of its inputs. The dialogs read their controls into these inputs and run the plan.
#pragma once

#include "ReportPlan.h"

#include <QDate>
#include <QString>

namespace reports {

/// The six clients whose payment reports go to the second and third viewers.
bool isViewerClient(const QString& client);

namespace others {

/// The general dialog's inputs at Generate.
struct Inputs {
    int reportType = 0;
    QDate start, end;
    QString user;                                // the employee code
    int patientTypeNumber = 1;                   // "INPATIENT" 1, "HEMO" 2, "OPD/ ER" 3, "ALL" 4
    QString patientClass = QStringLiteral("C");  // "A" in, "B" out, "C" all
    int memberTypeIndex = 0;                     // the member-type combo's list index
    int memberTypeCode = 0;                      // the code of the member type's name
    QString idNum;                               // the claim of the hemodialysis ledger
    int patientType = 0;                         // the availment type of report type 43
    QString refnum;                              // the package reference or OR number, as typed
};

/// The window caption the load sets for a report type; empty: the design caption stays.
QString caption(int reportType);
/// The member-type code of a member type's name ("SSS" 1 ... "SELF-EMPLOYED" 7); `previous` for any other.
int memberTypeCode(const QString& name, int previous);
/// The patient-type number of the type combo's list index (nothing chosen counts as "INPATIENT").
int patientTypeNumber(int comboIndex);
ReportPlan plan(const Inputs& in);

}  // namespace others

namespace logbook {

enum class Kind { Log, LogNew, LogOthers };

QString caption(Kind dialog, int reportType);
/// The starting number passed on: the typed text, of any length, "1" when its value is 0 (empty included).
QString startCount(const QString& typed);
/// The month of a logbook: a blank, the end date's month name, a blank, its year (" March 2024").
QString monthText(const QDate& end);
/// The previous month's count as typed: the text's numeric value (its leading number, 0 for none)
/// rounded to a whole number, a half to the even one ("2.5" 2, "12 pts" 12, "" 0); false when that
/// lies outside -32768 to 32767, which the report's count cannot hold.
bool previousMonth(const QString& typed, int* count);
/// The message shown for a previous month's count outside that range.
QString previousMonthMessage();

struct Inputs {
    Kind dialog = Kind::Log;
    int reportType = 0;
    QDate start, end;
    QString user;
    QString startNumber;  // the starting number as corrected (startCount)
    bool part2 = false;   // the insurer logbook's "&Generate Part2"
    int previousMonth = 0;
    QString signatory;  // the claims' signatory, in capitals
};
ReportPlan plan(const Inputs& in);

}  // namespace logbook

/// frmReportLogZUH: the logbooks and the remittance and voucher reports, from a case and page number.
namespace numberedlog {

/// The caption of a kind; kind 2 follows the patient type.
QString caption(int reportType, bool inpatient);
/// A starting number as passed: the text as typed when it reads as a number, else "0".
QString number(const QString& typed);
ReportPlan plan(int reportType, const QDate& start, const QDate& end, const QString& caseNumber,
                const QString& pageNumber, bool inpatient);

}  // namespace numberedlog

namespace daily {

QString caption(int reportType);
ReportPlan plan(int reportType, const QDate& date, const QString& user);

}  // namespace daily

namespace status {

/// The payment status and aging dialog's inputs at Generate.
struct Inputs {
    int reportType = 0;
    bool isUpdated = false;
    bool viewAll = false;
    bool perDoctor = false;
    int memberTypeIndex = 0;  // the combo's list index
    QString memberTypeName;   // the name of that member type
    QString patientType;      // "I" or "O" of the doctors' receivable, as the caller left it
    QDate start, end;
    QString user;
    QString client;
};
QString caption(int reportType);
ReportPlan plan(const Inputs& in);

}  // namespace status

namespace bytype {

/// The payment status by patient type dialog's inputs at Generate.
struct Inputs {
    QString reportType;
    bool isUpdated = false;
    bool viewAll = false;
    int memberTypeIndex = 0;   // the combo's list index
    QString memberTypeText;    // the name the combo shows
    int patientTypeIndex = 0;  // "BOTH" 0, "INPATIENT" 1, "OUTPATIENT" 2, "DOS PATIENT" 3; -1 none
    QDate start, end;
    QString user;
};
QString caption(const QString& reportType);
ReportPlan plan(const Inputs& in);
/// True for the payment lists "5" to "13", which offer the payment window afterwards.
bool offersPaymentWindow(const QString& reportType);
/// The question asked before it.
QString paymentWindowQuestion();
/// The payment window's properties for the inputs.
QVariantMap paymentWindow(const Inputs& in);

}  // namespace bytype

}  // namespace reports
