// What the period report dialogs open on Generate.
#include "PeriodReports.h"

#include "Connection.h"
#include "DialogPlans.h"
#include "PatientsData.h"
#include "PersonName.h"
#include "ReportDialogRules.h"

namespace reports::period {

namespace {

namespace rules = reports::dialogs;

// The three viewer targets. A report number has a meaning only together with its target: 11 is
// used with each of the three in this file, for different reports.
const QString kView = QStringLiteral("frmView");
const QString kView2 = QStringLiteral("frmView2");
const QString kView3 = QStringLiteral("frmView3");

/// A plan that shows `target` with `WhatReport` and the given properties.
ReportPlan show(const QString& target, int report, QVariantMap properties = {}, bool hourglass = true) {
    ReportPlan p;
    p.target = target;
    // Inserted last into the by-value copy, so `report` wins over a "WhatReport" already in the
    // map and the caller's map is unchanged.
    properties.insert(QStringLiteral("WhatReport"), report);
    p.properties = properties;
    p.hourglass = hourglass;
    return p;
}

/// "StartDate" and "EndDate" of the two pickers, with `more`.
QVariantMap period(const Inputs& in, QVariantMap more = {}) {
    // insert() replaces an existing key, so the pickers' dates override a "StartDate" or "EndDate"
    // passed in `more`.
    more.insert(QStringLiteral("StartDate"), dateText(in.start));
    more.insert(QStringLiteral("EndDate"), dateText(in.end));
    return more;
}

/// The user's daily work rows: filled by `procedure` over the period before the report, cleared after it.
ReportPlan withDailyRows(ReportPlan p, const QString& procedure, const Inputs& in) {
    // Filling takes the period and the user, while clearing takes the user alone. Both must get
    // the same user, or the rows filled for this report would not be the ones cleared.
    p.prepare = {{procedure, {dateText(in.start), dateText(in.end), in.user}}};
    p.clear = {{QStringLiteral("Medicare..MedicRep_DeleteDailyMedicare"), {in.user}}};
    return p;
}

QString code(const Inputs& in) { return rules::memberTypeCode(in.memberType); }

}  // namespace

ReportPlan reportDate(const QString& type, const Inputs& in) {
    // A single-day dialog: only the start picker is read, and where a report needs an end date it
    // gets the same day.
    const QString day = dateText(in.start);
    // Both types open report 42 and differ only in `strtype`, which is sent as text, "1" for A and
    // "2" for B.
    if (type == QLatin1String("A") || type == QLatin1String("B"))
        return show(
            kView, 42,
            {{"StartDate", day}, {"strtype", type == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("2")}});
    if (type == QLatin1String("C")) {
        ReportPlan p = show(kView, 43, {{"StartDate", day}});
        // The discharges procedure gets the same day text as the report, so the prepared data and
        // the printed date agree.
        p.prepare = {{QStringLiteral("Patient_Data..sp_Adm_DailyDischarges"), {day}}};
        return p;
    }
    // D and E share report 67 and are told apart by the number 1 or 2 in `ReportType`; the day is
    // sent as both ends of the period.
    if (type == QLatin1String("D") || type == QLatin1String("E"))
        return show(kView, 67,
                    {{"ReportType", type == QLatin1String("D") ? 1 : 2}, {"StartDate", day}, {"EndDate", day}});
    if (type == QLatin1String("F")) return show(kView3, 12, {{"StartDate", day}});
    // An unknown type gives a default plan with no target set by show(); the other plan functions
    // here answer unknown types in the same way.
    return {};
}

ReportPlan reportRange(const QString& whatReport, const Inputs& in) {
    // The choice arrives as text, not as a number. Both choices send `ReportType` 0 and differ
    // only in the report number, 38 or 39.
    if (whatReport == QLatin1String("1")) return show(kView2, 38, period(in, {{"ReportType", 0}}));
    if (whatReport == QLatin1String("2")) return show(kView2, 39, period(in, {{"ReportType", 0}}));
    return {};
}

ReportPlan reportByYear(int type, const Inputs& in) {
    // Only the year of the start date counts: 15 June 2010 sends 2010. The end date and `viewAll`
    // are not read.
    return show(kView, 11,
                {{"ReportType", type},
                 {"YearNumber", in.start.year()},
                 {"Agency", in.memberTypeName},
                 {"MedicType", code(in)}});
}

ReportPlan reportAllYear(int type, bool census, const Inputs& in) {
    // Type 2 needs real dates, so the year is widened to its first and last day; the other types
    // send a year or a date and no period.
    if (type == 2)
        return show(kView, 20,
                    {{"ReportDate", dateText(in.start)},
                     {"StartDate", rules::yearStart(in.start)},
                     {"EndDate", rules::yearEnd(in.start)}});
    // `census` matters for type 3 alone. `strYearNumber` carries the whole date text here, not
    // just the year; without census, type 3 falls through to report 10.
    if (type == 3 && census) return show(kView, 82, {{"ReportType", 3}, {"strYearNumber", dateText(in.start)}});
    return show(kView, 10, {{"ReportType", type}, {"YearNumber", in.start.year()}});
}

ReportPlan reportNew(const Inputs& in) {
    // With `viewAll` the agency reads "ALL", but `MedicType` still carries the code of the
    // selected member type.
    return show(kView, 53,
                period(in, {{"Title", rules::possibleChargesTitle(in.patientType, in.viewAll)},
                            {"Agency", in.viewAll ? QStringLiteral("ALL") : in.memberTypeName},
                            {"MedicType", code(in)}}));
}

ReportPlan reportByYearNew(const Inputs& in) {
    // The same report 53 as reportNew, but its period is the full year of the start date. It does
    // not go through period(), which would put the two picked dates in place of the year bounds.
    return show(kView, 53,
                {{"Title", rules::possibleChargesYearTitle(in.patientType)},
                 {"StartDate", rules::yearStart(in.start)},
                 {"EndDate", rules::yearEnd(in.start)},
                 {"Agency", in.viewAll ? QStringLiteral("ALL") : in.memberTypeName},
                 {"MedicType", code(in)}});
}

ReportPlan reportMonthMember(int type, const Inputs& in) {
    // The values both types share; these dates are month texts from the rules, not the day texts
    // that period() would insert.
    QVariantMap months{{"StartDate", rules::monthText(in.start)},
                       {"EndDate", rules::monthText(in.end)},
                       {"Agency", in.memberTypeName}};
    if (type == 1) {
        // Only type 1 filters by member type code; type 2 gets the agency name alone.
        months.insert(QStringLiteral("MedicType"), code(in));
        return show(kView2, 16, months);
    }
    if (type == 2) return show(kView2, 41, months);
    return {};
}

ReportPlan reportByMonth(int type, const Inputs& in) {
    // The bounds of the start date's month, used by types 3 and 4. Types 1, 2 and 6 send the
    // picked date itself. The end picker is not read at all.
    const rules::MonthBounds month = rules::monthBounds(in.start);
    // Type 5 is not handled and gives the empty plan. Every plan made here passes false for the
    // hourglass.
    switch (type) {
        case 1:
        case 2:
            return show(kView, 50, {{"StartDate", dateText(in.start)}, {"ReportType", type}}, false);
        case 3:
            return show(kView, 52, {{"StartDate", month.first}, {"EndDate", month.last}}, false);
        case 4:
            return show(kView2, 14, {{"StartDate", month.first}, {"EndDate", month.last}}, false);
        case 6:
            return show(kView, 81, {{"ReportDate", dateText(in.start)}, {"ReportType", 6}}, false);
        default:
            return {};
    }
}

ReportPlan reportRangeWithDoc(int type, const Inputs& in) {
    // Without a doctor the plan stays empty and no message is given, so a caller has to treat the
    // empty plan as nothing to open.
    if (type != 1 || in.doctorID.isEmpty()) return {};
    return show(kView, 31, period(in, {{"CompanyID", in.doctorID}}));
}

// This report takes no input: `WhatReport` is its only property.
ReportPlan reportOR(int type) { return type == 1 ? show(kView, 65) : ReportPlan{}; }

ReportPlan reportPatientType(int type, const Inputs& in) {
    // The type selects the report but is not sent along, so types 6 and 7 produce identical plans.
    // Type 1 is the only one that opens in frmView3.
    switch (type) {
        case 6:
        case 7:
            return show(kView, 88, period(in), false);
        case 1:
            return show(kView3, 1, period(in), false);
        case 2:
            return show(kView, 75, period(in), false);
        case 3:
            return show(kView, 76, period(in), false);
        case 4:
            return show(kView, 78, period(in), false);
        case 5:
            return show(kView, 79, period(in), false);
        default:
            return {};
    }
}

ReportPlan reportOthersNew(int type, const Inputs& in) {
    // Builds the titled plans of types 8 to 15: the title goes into a copy of the extra values,
    // then period() adds the dates and show() the report number. `in` is captured by reference,
    // which is fine because the lambda is used only within this call.
    const auto titled = [&](const QString& target, int report, const char* title, QVariantMap more = {}) {
        more.insert(QStringLiteral("Title"), QLatin1String(title));
        return show(target, report, period(in, more));
    };
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            // Types 1 and 2 share one procedure; above them the parity decides: 3 and 5 are odd
            // and take the IP procedure, 4 and 6 are even and take the OP one. The test for `type
            // <= 2` must come first, or type 1 would get the IP procedure.
            const QString procedure = type <= 2  ? QStringLiteral("Medicare..MedicRep_DailyMedicareNew")
                                      : type % 2 ? QStringLiteral("Medicare..MedicRep_IPDailyMedicareNew")
                                                 : QStringLiteral("Medicare..MedicRep_OPDailyMedicareNew");
            // The six types share report 29 and are distinguished by `ReportType`. The user goes
            // to the report as well as to the fill and clear calls, so all three refer to the same
            // work rows.
            return withDailyRows(show(kView, 29, period(in, {{"UserID", in.user}, {"ReportType", type}})), procedure,
                                 in);
        }
        case 7:
            return show(kView, 13, period(in, {{"ReportType", 7}}));
        case 8:
            return titled(kView2, 10, "Claims Payment Performance");
        case 9:
            // Types 9, 10 and 11 open the same report; `ReportType` 1, 2 or 3 separates them, so
            // it has to change together with the title.
            return titled(kView2, 11, "UNPAID REPORT BY DISCHARGED DATE", {{"ReportType", 1}});
        case 10:
            return titled(kView2, 11, "UNDERPAID REPORT BY DISCHARGED DATE", {{"ReportType", 2}});
        case 11:
            return titled(kView2, 11, "UNALLOCATED PAYMENT REPORT", {{"ReportType", 3}});
        case 12:
            return titled(kView2, 18, "REPORT ON UNCLAIMED REFUNDS", {{"MedicType", code(in)}});
        case 13:
            return titled(kView2, 27, "UNPRINTED CLAIM FORM 2");
        case 14:
            // With `viewAll` both values switch together: code "0" and agency "ALL". Type 12 above
            // sends the member type code whatever `viewAll` says.
            return titled(kView3, 11, "UNPAID CLAIMS REPORT(New Format)",
                          {{"MedicType", in.viewAll ? QStringLiteral("0") : code(in)},
                           {"Agency", in.viewAll ? QStringLiteral("ALL") : in.memberTypeName}});
        case 15:
            // The member type code travels as `MemberType` here, not as `MedicType` as in type 14;
            // "0" again stands for all.
            return titled(kView3, 17, "AGING BY YEAR",
                          {{"ReportType", 1}, {"MemberType", in.viewAll ? QStringLiteral("0") : code(in)}});
        default:
            return {};
    }
}

ReportPlan reportFinancial(int type, const Inputs& in, const Financial& f) {
    // Indexed directly by type, with slot 0 as a filler because types start at 1. Type 3 gives 9
    // and type 15 gives 82; types 1 and 2 share report 4. A new type needs an entry here and a
    // higher limit in the next test.
    static const int numbers[] = {0, 4, 4, 9, 12, 13, 16, 19, 28, 32, 33, 75, 76, 77, 44, 82};
    // This must precede the lookup below, which would otherwise read outside the table.
    if (type < 1 || type > 15) return {};
    QVariantMap values = period(in);
    // Type 2 gets the user as well although no daily rows are filled for it; the fill and clear
    // steps are added further down for types 1 and 4 only.
    if (type == 1 || type == 2 || type == 4) values.insert(QStringLiteral("UserID"), in.user);
    // These three types, reports 75 to 77, are the only ones that use the format and kind choices
    // in `f`; type 13 also takes the account.
    if (type >= 11 && type <= 13) {
        values.insert(QStringLiteral("FinancialReportFormat"), rules::formatWord(f.oldFormat));
        values.insert(QStringLiteral("FinanceReport"), rules::kindLetter(f.all, f.unpaid, f.paid, f.refund));
    }
    if (type == 13) values.insert(QStringLiteral("CompanyID"), rules::account(f.company, f.companyItem));
    // the monitoring report, never the yearly census that the viewer's type 3 opens
    if (type == 15) values.insert(QStringLiteral("ReportType"), 0);
    const ReportPlan p = show(kView, numbers[type], values);
    // The remaining types read no daily work rows, so their plan is complete without the fill and
    // clear calls.
    if (type != 1 && type != 4) return p;
    // the pointer returns to the default when the viewer has closed, then the rows are cleared
    ReportPlan daily = withDailyRows(
        p, type == 1 ? QStringLiteral("MedicRep_DailyMedicare") : QStringLiteral("MedicRep_DailyMedicareActual"), in);
    daily.clearAfterPointer = true;
    return daily;
}

ReportPlan reportCompany(int type, const Inputs& in, const Underpayment& u, QString* message) {
    if (type != 1 && type != 2) return {};
    QVariantMap values = period(in);
    // The number for type 2; both branches of type 1 replace it, with 18 for a personal account
    // and 17 for a company.
    int report = 22;
    if (type == 2) {
        if (u.personal) {
            // A refused input is reported through `message` with an empty plan. `message` must
            // point to a string whenever `personal` is set; on the other paths it is left
            // untouched, so an earlier text in it would remain.
            if (u.hospitalNumber.isEmpty()) {
                *message = QStringLiteral("Pls type hospital number.");
                return {};
            }
            // A personal account has no company name, so the hospital number takes the place of
            // the company code.
            values.insert(QStringLiteral("Company"), QString());
            values.insert(QStringLiteral("CompanyID"), u.hospitalNumber);
        } else {
            // For all companies both the name and the code are sent empty, and the selected item
            // is ignored.
            values.insert(QStringLiteral("Company"), u.all ? QString() : rules::companyName(u.companyItem));
            values.insert(QStringLiteral("CompanyID"), u.all ? QString() : rules::companyCode(u.companyItem));
        }
        values.insert(QStringLiteral("PrepareBy"), u.preparedBy.trimmed());
        values.insert(QStringLiteral("CheckedBy"), u.checkedBy.trimmed());
    } else {
        if (u.personal) {
            // Type 1 tests the name rather than the number, so the caller must have looked the
            // patient up before asking for the plan; a typed number without a name is refused.
            if (u.patientName.isEmpty()) {
                *message = QStringLiteral("Patient not found! Pls enter valid hospital number.");
                return {};
            }
            values.insert(QStringLiteral("Company"), u.patientName);
            values.insert(QStringLiteral("CompanyID"), u.hospitalNumber);
            report = 18;
        } else {
            values.insert(QStringLiteral("Company"), rules::companyName(u.companyItem));
            values.insert(QStringLiteral("CompanyID"), rules::companyCode(u.companyItem));
            report = 17;
        }
        // Only type 1 sends `ReportType`: 2 for refunded, 1 otherwise. Type 2 sends the two
        // signatory names instead.
        values.insert(QStringLiteral("ReportType"), u.refunded ? 2 : 1);
    }
    return show(kView, report, values, false);  // no hourglass: the pointer is set to the default afterwards
}

QString byMonthCaption(int type) {
    if (type == 1) return QStringLiteral("Details of Monthly Transmittal");
    if (type == 2) return QStringLiteral("Summary of Monthly Transmittal by Month of Discharged");
    // Every type other than 1 and 2 gets this general caption, so the result is never empty.
    return QStringLiteral("Monthly Report");
}

// The type is compared as text, so "01" or " 1" would not match; an unlisted type gives an empty
// caption.
QString possibleChargesCaption(const QString& type) {
    if (type == QLatin1String("1")) return QStringLiteral("UnderPaid Report");
    if (type == QLatin1String("2")) return QStringLiteral("OverPaid Report");
    if (type == QLatin1String("3")) return QStringLiteral("FullyPaid Report");
    if (type == QLatin1String("6")) return QStringLiteral("Aging Report");
    return {};
}

QString othersNewCaption(int type) {
    // Types 1 to 6 differ in their data procedure but share one caption, so they are settled
    // before the switch. Types 7, 13 and 15 end in the default with an empty text.
    if (type >= 1 && type <= 6) return QStringLiteral("Medicare Deductions/Claims");
    switch (type) {
        case 8:
            return QStringLiteral("Claims Payment Performance");
        case 9:
            return QStringLiteral("UNPAID REPORT BY DISCHARGED DATE");
        case 10:
        case 11:
            return QStringLiteral("UNDERPAID REPORT BY DISCHARGED DATE");
        case 12:
            return QStringLiteral("REPORT ON UNCLAIMED REFUNDS");
        case 14:
            return QStringLiteral("UNDERPAID REPORT - NEW FORMAT");
        default:
            return {};
    }
}

QString financialCaption(int type) {
    // Types 2 and 10 to 15 have no caption here and give an empty text.
    switch (type) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 8:
        case 9:
            return others::caption(type);  // the general dialog's captions of the same reports
        case 6:
        case 7:
            return QStringLiteral("Patients With Medicare Claims");
        default:
            return {};
    }
}

QString patientNameOf(const QString& hospNum) {
    // The lookup runs on the shared connection, so callers need not pass one, but that connection
    // must be usable by the time this is called.
    return database::patients::patientName(db::shared(), hospNum, QStringLiteral("frmReportCompany.patientName"));
}

}  // namespace reports::period
