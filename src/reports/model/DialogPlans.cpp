// The plans of the general, logbook, payment-status and daily report dialogs.
#include "DialogPlans.h"

#include "Formats.h"

#include <QStringList>

namespace reports {

namespace {

// The target and the report number belong together, because the numbers are not unique across
// windows: 12 in frmView is the daily deductions report, while 12 in frmView2 is the monthly
// report of type 27. Changing one without the other opens a different report.
const QString kView = QStringLiteral("frmView");
const QString kView2 = QStringLiteral("frmView2");
const QString kView3 = QStringLiteral("frmView3");

// Both dates go out as text through dateText, the same form the statements' arguments use. The
// payment window of bytype is the exception: it gets the QDate values themselves.
QVariantMap period(const QDate& start, const QDate& end) {
    return {{QStringLiteral("StartDate"), dateText(start)}, {QStringLiteral("EndDate"), dateText(end)}};
}

/// A plan that opens `target` with its report number and `properties`.
ReportPlan show(const QString& target, int number, QVariantMap properties) {
    ReportPlan p;
    p.target = target;
    // Inserted last, so the number given here replaces any WhatReport already in the properties.
    // The map is a by-value copy, which leaves the caller's map as it was.
    properties.insert(QStringLiteral("WhatReport"), number);
    p.properties = properties;
    return p;
}

// Merges two maps into a copy. On a shared key the entry of `more` wins, so the fixed part goes
// first and the specific values second.
QVariantMap with(QVariantMap base, const QVariantMap& more) {
    for (auto it = more.begin(); it != more.end(); ++it) base.insert(it.key(), it.value());
    return base;
}

}  // namespace

bool isViewerClient(const QString& client) {
    // The match is exact and case-sensitive, with no trimming: "FOY" is found, "foy" or "FOY " is
    // not. status::plan is the caller here, and a miss sends its types to the first viewer, except
    // type 16, which is settled before the client is looked at.
    static const QStringList six{QStringLiteral("FOY"),    QStringLiteral("ZUH"), QStringLiteral("RAVO"),
                                 QStringLiteral("BELNIQ"), QStringLiteral("ZEH"), QStringLiteral("TANOK")};
    return six.contains(client);
}

// ---- the general dialog ----

namespace others {

// Types 13 to 17 share one caption because they are variants of the same claims list.
// daily::caption forwards types 1, 3, 4, 5, 8 and 9 to this function, so a changed text there
// shows in both dialogs.
QString caption(int reportType) {
    switch (reportType) {
        case 1:
            return QStringLiteral("Medicare Deductions/Claims");
        case 3:
            return QStringLiteral("Medicare Aging Report");
        case 4:
            return QStringLiteral("Daily Medicare Deductions");
        case 5:
            return QStringLiteral("Payment Summary");
        case 8:
            return QStringLiteral("Doctors Patient With Philhealth");
        case 9:
            return QStringLiteral("PHIC Licensing Report");
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            return QStringLiteral("Patients With Medicare Claims");
        case 22:
            return QStringLiteral("Payment Summary For Doctors");
        case 27:
            return QStringLiteral("Monthly PHIC Report");
        case 51:
            return QStringLiteral("Transmittal Report Per Transmittal Date");
        default:
            return {};
    }
}

int memberTypeCode(const QString& name, int previous) {
    // The position in this list is the code: "OWWA" stands at index 2 and gives 3. A new name must
    // go at the end, since one put in between would shift the codes after it.
    static const QStringList names{QStringLiteral("SSS"),          QStringLiteral("GSIS"),
                                   QStringLiteral("OWWA"),         QStringLiteral("INDIGENT"),
                                   QStringLiteral("SSS-RETIREE"),  QStringLiteral("GSIS-RETIREE"),
                                   QStringLiteral("SELF-EMPLOYED")};
    const qsizetype at = names.indexOf(name);
    return at < 0 ? previous : int(at) + 1;
}

// The combo's index is zero-based and the number one-based: index 2 gives 3, and -1 (nothing
// chosen) gives 1.
int patientTypeNumber(int comboIndex) { return comboIndex < 0 ? 1 : comboIndex + 1; }

// Turns the report type into target, number, properties and statements, with the shared pieces
// built first and the switch choosing among them. A type without a case, such as 0 or 33, returns
// a default-constructed plan with no target set, so callers must be ready for that.
ReportPlan plan(const Inputs& in) {
    const QString code = in.user;
    const QVariantMap when = period(in.start, in.end);
    const QVariantMap user{{QStringLiteral("UserID"), code}};
    // These three statements are built for each call but attached only by types 1 and 4. The
    // clearing one takes just the user's code, without dates, so it is not tied to the period.
    const Statement prepareDaily{QStringLiteral("MedicRep_DailyMedicare"),
                                 {dateText(in.start), dateText(in.end), code}};
    const Statement prepareActual{QStringLiteral("MedicRep_DailyMedicareActual"),
                                  {dateText(in.start), dateText(in.end), code}};
    const Statement clearDaily{QStringLiteral("MedicRep_DeleteDailyMedicare"), {code}};
    // The period plus a ReportType. That value is the report's own selector and mostly differs
    // from the dialog's type: type 18 passes 3, for example.
    const auto typed = [&](int type) { return with(when, {{QStringLiteral("ReportType"), type}}); };
    const auto claims = [&](int type, const char* caption, const char* title) {
        return with(typed(type), {{QStringLiteral("CaptionName"), QLatin1String(caption)},
                                  {QStringLiteral("Title"), QLatin1String(title)}});
    };
    // The list index made one-based and turned into text, so index 0 gives "1". Type 44 uses it;
    // type 45 uses the code found from the name instead.
    const QString memberIndex = QString::number(in.memberTypeIndex + 1);
    ReportPlan p;
    switch (in.reportType) {
        case 1:
            p = show(kView2, 31, with(when, user));
            p.prepare = {prepareDaily};
            p.clear = {clearDaily};
            p.clearAfterPointer = true;  // the pointer returns to the default, then the rows are cleared
            break;
        // Opens the same report with the same properties as type 1, but runs no statement before
        // or after it.
        case 2:
            p = show(kView2, 31, with(when, user));
            break;
        case 3:
            p = show(kView, 9, when);
            break;
        case 4:
            p = show(kView, 12, with(when, user));
            // Filled by a different procedure from type 1, yet cleared by the same statement with
            // the same user code.
            p.prepare = {prepareActual};
            p.clear = {clearDaily};
            p.clearAfterPointer = true;
            break;
        case 5:
            p = show(kView, 13, when);
            break;
        case 6:
        case 7:
            p = show(kView, in.reportType == 6 ? 16 : 19,
                     with(when, {{QStringLiteral("intPatientType"), in.patientTypeNumber}}));
            break;
        case 8:
            p = show(kView, 28, when);
            break;
        case 9:
            p = show(kView, 32, when);
            break;
        case 10:
            p = show(kView, 33, when);
            break;
        case 11:
            p = show(kView, 36, when);
            break;
        case 12:
            p = show(QStringLiteral("frmStatusofClaims"), 0, when);
            // show() sets WhatReport on each plan, but this target is not one of the numbered
            // viewers, so the entry is taken out again and the 0 passed above has no effect.
            p.properties.remove(QStringLiteral("WhatReport"));
            p.hourglass = false;
            break;
        // Types 13, 15, 16 and 17 open report 49 and differ in two values: ReportType 1 is
        // untransmitted and 2 unprinted, while Title "1" or "2" picks the variant. Type 14 sits
        // between them but opens report 47 and carries its heading in Title, with no CaptionName.
        case 13:
            p = show(kView, 49, claims(1, "UNTRANSMITTED CLAIMS", "1"));
            break;
        case 14:
            p = show(kView, 47, with(when, {{QStringLiteral("Title"), QStringLiteral("UNTAGGED CLAIMS")}}));
            break;
        case 15:
            p = show(kView, 49, claims(2, "UNPRINTED CLAIMS", "1"));
            break;
        case 16:
            p = show(kView, 49, claims(2, "UNPRINTED CLAIMS", "2"));
            break;
        case 17:
            p = show(kView, 49, claims(1, "UNTRANSMITTED CLAIMS", "2"));
            break;
        case 18:
            p = show(kView, 50, typed(3));
            break;
        case 19:
            p = show(kView, 59, when);
            break;
        case 20:
            p = show(kView, 63, when);
            break;
        case 21:
        case 22:
        case 23:
            // Types 21, 22 and 23 become ReportType 1, 2 and 3. Month holds the end date in full
            // as dateText writes it, not the month name and year that the logbooks pass under the
            // same key.
            p = show(kView, 68, with(typed(in.reportType - 20), {{QStringLiteral("Month"), dateText(in.end)}}));
            break;
        case 24:
        case 25:
            // Types 24 and 25 become ReportType 1 and 2.
            p = show(kView, 70, typed(in.reportType - 23));
            p.hourglass = false;
            break;
        case 26:
            p = show(kView, 71, when);
            break;
        case 27:
            p = show(kView2, 12, when);
            break;
        case 28:
            p = show(kView2, 5, with(when, {{QStringLiteral("Title"), QStringLiteral("UNRECEIVED CLAIMS")}}));
            break;
        case 29:
            p = show(kView2, 19,
                     with(when, {{QStringLiteral("IdNum"), in.idNum},
                                 {QStringLiteral("strtype"), QStringLiteral("1")},
                                 {QStringLiteral("Title"), QStringLiteral("HEMODIALYSIS REPORTS")}}));
            break;
        case 30:
            p = show(kView2, 20, when);
            break;
        case 31:
            p = show(kView2, 21, when);
            break;
        case 32:
            p = show(kView3, 1, when);
            p.hourglass = false;
            break;
        case 34:
        case 35:
        case 36:
        case 37:
            // The report number follows from the type: 34 gives 2 and 37 gives 5. Types 38 to 40
            // continue the same run with 6 to 8, so a new type inside this range has to keep the
            // offset.
            p = show(kView3, in.reportType - 32, when);
            break;
        case 38:
        case 39:
        case 40:
            // ReportType carries the chosen member type here, one-based, and not the kind of
            // report; the kind shows only in the number.
            p = show(kView3, in.reportType - 32, with(when, {{QStringLiteral("ReportType"), in.memberTypeIndex + 1}}));
            break;
        case 41:
            p = show(kView3, 10, when);
            break;
        case 42:
            p = show(kView2, 32, when);
            break;
        case 43:
            p = show(kView3, 20, with(when, {{QStringLiteral("PatientType"), QString::number(in.patientType)}}));
            break;
        case 44:
        case 45:
            p = show(kView, 74,
                     with(when, {{QStringLiteral("strMedicareType"),
                                  in.reportType == 44 ? memberIndex : QString::number(in.memberTypeCode)},
                                 {QStringLiteral("strPatientType"), in.patientClass}}));
            break;
        case 46:
            p = show(kView2, 33, when);
            break;
        case 47:
            p = show(kView2, 34, when);
            break;
        case 48:
        case 49:
            // 48 gives report 35 and 49 gives 36. The package reference alone selects the data, so
            // the period is left out of the properties, and blanks around the typed text are
            // removed.
            p = show(kView2, in.reportType - 13,
                     {{QStringLiteral("ReportType"), 0}, {QStringLiteral("mvarPackageRefnum"), in.refnum.trimmed()}});
            break;
        case 50:
            p = show(kView2, 37, typed(0));
            break;
        case 51:
            p = show(kView, 79, with(when, user));
            break;
        default:
            break;
    }
    return p;
}

}  // namespace others

// ---- the logbooks ----

namespace logbook {

// A Log or LogNew type that is not listed falls through to the last line and gets the same caption
// as LogOthers.
QString caption(Kind dialog, int reportType) {
    if (dialog == Kind::Log) {
        switch (reportType) {
            case 1:
                return QStringLiteral("Laboratory Logbook");
            case 2:
                return QStringLiteral("X-Ray Logbook");
            case 3:
                return QStringLiteral("Operating Logbook");
        }
    }
    if (dialog == Kind::LogNew) {
        if (reportType == 1) return QStringLiteral("ADMISSION LOGBOOK");
        if (reportType == 2) return QStringLiteral("EMERGENCY ROOM LOGBOOK");
    }
    return QStringLiteral("Medicare Logbook");
}

QString startCount(const QString& typed) {
    // the value of the trimmed text, read whatever its length (a number too long for an integer is
    // still no 0)
    return fmt::leadingNumber(typed.trimmed()) == 0 ? QStringLiteral("1") : typed;
}

QString monthText(const QDate& end) { return QLatin1Char(' ') + dates::monthYearText(end); }

bool previousMonth(const QString& typed, int* count) {
    // the numeric value of the text (its leading number, 0 for none), rounded to a whole number with a
    // half going to the even one
    const double value = roundHalfEven(fmt::leadingNumber(typed), 0);
    // The range is tested after rounding and before the conversion to int. So 32767.5 rounds to
    // 32768 and is refused, while -32768.5 rounds to -32768 and passes. On refusal *count keeps
    // its old value; a null `count` makes the call a pure check.
    if (value < -32768 || value > 32767) return false;
    if (count) *count = int(value);
    return true;
}

QString previousMonthMessage() {
    // The limits are written out in the text, so they must change together with the test in
    // previousMonth.
    return QStringLiteral("The number of patients from the previous month must lie between -32768 and 32767.");
}

// Expects inputs already corrected by startCount and previousMonth; neither is checked again here.
// A Log or LogOthers type outside its range leaves the switch before show() and returns a
// default-constructed plan.
ReportPlan plan(const Inputs& in) {
    const QString start = dateText(in.start), end = dateText(in.end);
    QVariantMap props = with(period(in.start, in.end), {{QStringLiteral("StartCount"), in.startNumber}});
    ReportPlan p;
    switch (in.dialog) {
        case Kind::Log: {
            if (in.reportType < 1 || in.reportType > 3) break;
            p = show(kView, 7,
                     with(props, {{QStringLiteral("ReportType"), in.reportType},
                                  {QStringLiteral("Month"), monthText(in.end)}}));
            const QVariantList args{start, end, in.user};
            // Types 1 and 2 list the delete, which takes only the user's code, ahead of the
            // statement that takes the period and user. Type 3 has a single statement, and its
            // name is qualified with database and owner.
            if (in.reportType == 1)
                p.prepare = {{QStringLiteral("MedicRep_DeleteLabLogBook"), {in.user}},
                             {QStringLiteral("MedicRep_LabLogBook"), args}};
            else if (in.reportType == 2)
                p.prepare = {{QStringLiteral("MedicRep_DeleteXrayLogBook"), {in.user}},
                             {QStringLiteral("MedicRep_XrayLogBook"), args}};
            else
                p.prepare = {{QStringLiteral("Medicare.dbo.MedicRep_OrLogBook"), args}};
            break;
        }
        case Kind::LogNew:
            // The type is passed through without a range check. numberedlog::plan opens the same
            // report 34 with ReportType 3, so a change to the properties here concerns that dialog
            // as well.
            p = show(kView, 34,
                     with(props, {{QStringLiteral("ReportType"), in.reportType},
                                  {QStringLiteral("Month"), monthText(in.end)}}));
            break;
        case Kind::LogOthers:
            if (in.reportType != 1 && in.reportType != 2) break;
            // Must come before show(), which gets a copy of the map. Only type 2 passes the count;
            // type 1 leaves the key out.
            if (in.reportType == 2) props.insert(QStringLiteral("PreviousMonth"), in.previousMonth);
            // The dialog's type decides the report number, 25 or 26, while ReportType says which
            // part is printed: 0 for part two, 1 otherwise.
            p = show(kView, in.reportType == 2 ? 26 : 25,
                     with(props, {{QStringLiteral("ReportType"), in.part2 ? 0 : 1},
                                  {QStringLiteral("Signatory"), in.signatory}}));
            break;
    }
    return p;
}

}  // namespace logbook

// ---- the logbooks and remittances from a case and page number (frmReportLogZUH) ----

namespace numberedlog {

QString caption(int reportType, bool inpatient) {
    if (reportType == 1) return QStringLiteral("Medicare LogBook");
    if (reportType == 2)
        return inpatient ? QStringLiteral("Lab LogBook In Patient") : QStringLiteral("Lab LogBook Out Patient");
    return QStringLiteral("Medicare Logbook");
}

// Stricter than logbook::startCount: the whole text must be a number, so "12 pts" gives "0" and
// not 12, and a typed "0" stays "0". The C locale applies, so "1,000" also becomes "0". Blanks
// around a valid number are kept in the result.
QString number(const QString& typed) {
    bool ok = false;
    typed.trimmed().toDouble(&ok);
    return ok ? typed : QStringLiteral("0");
}

// The case and page numbers reach only types 1 and 2; types 3 to 5 depend on the period alone. Any
// other type returns a default-constructed plan.
ReportPlan plan(int reportType, const QDate& start, const QDate& end, const QString& caseNumber,
                const QString& pageNumber, bool inpatient) {
    const QVariantMap when = period(start, end);
    const QVariantMap counts{{QStringLiteral("StartCount"), number(caseNumber)},
                             {QStringLiteral("PageCount"), number(pageNumber)}};
    switch (reportType) {
        case 1:
            return show(kView, 34, with(with(when, counts), {{QStringLiteral("ReportType"), 3}}));
        case 2:
            // The patient type is sent as ReportType, 1 for inpatients and 2 for outpatients,
            // since the dialog's own type is already expressed by report 69.
            return show(kView, 69,
                        with(with(when, counts), {{QStringLiteral("RevenueID"), QStringLiteral("LB")},
                                                  {QStringLiteral("ReportType"), inpatient ? 1 : 2}}));
        case 3:
        case 4:
        case 5:
            // Types 3, 4 and 5 open reports 35, 36 and 37, which the general dialog also opens for
            // its types 48 to 50. There ReportType is 0; here it is the type itself.
            return show(kView2, 32 + reportType, with(when, {{QStringLiteral("ReportType"), reportType}}));
        default:
            return {};
    }
}

}  // namespace numberedlog

// ---- the daily report dialog ----

namespace daily {

QString caption(int reportType) {
    switch (reportType) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 8:
        case 9:
            return others::caption(reportType);  // the general dialog's captions of the same reports
        case 6:
        case 7:
            return QStringLiteral("Patients With Medicare Claims");
        default:
            return QStringLiteral("Daily Report");
    }
}

// Works on a single day, so the properties hold StartDate and no EndDate. Only types 1, 3, 4, 5
// and 6 have a plan; the rest return a default-constructed one. The numbers are not all those of
// the general dialog: type 1 opens report 23 of the third viewer, not 31 of the second.
ReportPlan plan(int reportType, const QDate& date, const QString& user) {
    const QVariantMap day{{QStringLiteral("StartDate"), dateText(date)}};
    const QVariantMap withUser = with(day, {{QStringLiteral("UserID"), user}});
    switch (reportType) {
        case 1:
            return show(kView3, 23, withUser);
        case 3:
            return show(kView, 9, day);
        case 4: {
            ReportPlan p = show(kView, 12, withUser);
            // The same clearing statement as the general dialog's types 1 and 4, so it acts on the
            // rows of the same user code. This plan has no statement that runs beforehand.
            p.clear = {{QStringLiteral("MedicRep_DeleteDailyMedicare"), {user}}};
            p.clearAfterPointer = true;  // once the pointer is back to the default
            return p;
        }
        case 5:
            return show(kView, 13, day);
        case 6:
            return show(kView, 94, day);
        default:
            return {};
    }
}

}  // namespace daily

// ---- the payment status and aging dialog ----

namespace status {

QString caption(int reportType) {
    switch (reportType) {
        case 1:
            return QStringLiteral("UnderPaid Report");
        case 2:
            return QStringLiteral("OverPaid Report");
        case 3:
            return QStringLiteral("FullyPaid Report");
        case 6:
            return QStringLiteral("Aging Report");
        case 11:
            return QStringLiteral("Reports");
        case 15:
            return QStringLiteral("Claims in Progress Report");
        case 16:
            return QStringLiteral("Patient List With Tracking Number");
        default:
            return QStringLiteral("PhilHealth Reports");
    }
}

// Works in three steps: the client and type choose viewer and report, types 1 to 4 then add the
// statement that prepares the rows, and last the clearing is decided. Type 16 returns before all
// of this.
ReportPlan plan(const Inputs& in) {
    const QString code = QString::number(in.memberTypeIndex + 1);
    // The member type's code, or "0" when all are wanted. Not every branch uses it: several pass
    // `code` even with viewAll, and then only Agency, set to "ALL", tells the report so.
    const QString argument = in.viewAll ? QStringLiteral("0") : code;
    const QString agency = in.viewAll ? QStringLiteral("ALL") : in.memberTypeName;
    const QString category = in.perDoctor ? QStringLiteral("1") : QStringLiteral("2");
    const QVariantMap when = period(in.start, in.end);
    const bool six = isViewerClient(in.client);

    // The second viewer's properties; the first and third viewers' eight.
    const auto second = [&](int number, const QString& medicType) {
        return show(kView2, number,
                    with(when, {{QStringLiteral("ReportType"), in.reportType},
                                {QStringLiteral("Agency"), agency},
                                {QStringLiteral("MedicType"), medicType}}));
    };
    const auto firstOrThird = [&](const QString& target, int number, const QString& medicType) {
        return show(target, number,
                    with(when, {{QStringLiteral("ReportType"), in.reportType},
                                {QStringLiteral("PatientName"), in.patientType},
                                {QStringLiteral("Category"), category},
                                {QStringLiteral("Agency"), agency},
                                {QStringLiteral("MedicType"), medicType}}));
    };

    // Handled ahead of the client test, so it opens the same report for each client and has
    // neither a preparing nor a clearing statement.
    if (in.reportType == 16)
        return show(kView2, 17, with(when, {{QStringLiteral("Agency"), agency}, {QStringLiteral("MedicType"), code}}));

    ReportPlan p;
    if (!six) {
        // Clients outside the six get report 5 of the first viewer whatever the type; ReportType
        // is what tells the reports apart.
        p = firstOrThird(kView, 5, code);
    } else {
        switch (in.reportType) {
            case 4:
                p = firstOrThird(kView3, 21, code);
                break;
            case 14:
                p = second(8, code);
                break;
            case 15:
                p = second(9, argument);
                break;
            case 17:
            case 18:
            case 19:
            case 20:
                // 17 gives report 22 and 20 gives 25.
                p = second(in.reportType + 5, code);
                break;
            case 21:
                p = second(4, code);
                break;
            default:
                p = firstOrThird(kView, 5, argument);
                break;
        }
    }
    if (in.reportType >= 1 && in.reportType <= 4) {
        // Indexed by type minus one, so the order must follow the types. bytype::plan numbers the
        // same words differently, with "UnPaid" first, and the two lists cannot be shared.
        static const char* const words[] = {"UnderPaid", "OverPaid", "FullyPaid", "UnPaid"};
        const QString word = QLatin1String(words[in.reportType - 1]);
        // isUpdated is tested first and wins over viewAll. Type 2 with viewAll alone gives
        // MedicRep_GetOverPaidAll; with both flags it gives MedicRep_GetOverPaidUpdated.
        const QString name = QStringLiteral("MedicRep_Get") + word +
                             (in.isUpdated ? QStringLiteral("Updated")
                              : in.viewAll ? QStringLiteral("All")
                                           : QString());
        // Only the "Updated" procedures can receive "0" for all member types. The "All" ones
        // express that by their name and still get the code in third place.
        p.prepare = {{name, {dateText(in.start), dateText(in.end), in.isUpdated ? argument : code, in.user}}};
    }
    // True for types up to 5, for 7 and from 21 on; false for 6 and for 8 to 20. Type 7 passes
    // because it is below 8 and not 6. The test does not depend on whether a preparing statement
    // was added.
    const bool clears = in.reportType != 6 && (in.reportType < 8 || in.reportType > 20);
    if (clears) p.clear = {{QStringLiteral("MedicRep_DeleteUnderPaid"), {in.user}}};
    return p;
}

}  // namespace status

// ---- the payment status by patient type dialog ----

namespace bytype {

// The type arrives as text. Anything that is not a whole number from 1 to 7 gives an empty
// caption, which includes the valid types 8 to 13.
QString caption(const QString& reportType) {
    static const QStringList captions{QStringLiteral("UnPaid Report"),    QStringLiteral("UnderPaid Report"),
                                      QStringLiteral("FullyPaid Report"), QStringLiteral("OverPaid Report"),
                                      QStringLiteral("UnderPaid Report"), QStringLiteral("OverPaid Report"),
                                      QStringLiteral("FullyPaid Report")};
    bool ok = false;
    const int n = reportType.toInt(&ok);
    return ok && n >= 1 && n <= 7 ? captions[n - 1] : QString();
}

bool offersPaymentWindow(const QString& reportType) {
    bool ok = false;
    const int n = reportType.toInt(&ok);
    return ok && n >= 5 && n <= 13;
}

QString paymentWindowQuestion() {
    return QStringLiteral("Do you want to print Individual Medicare Payment on this category?");
}

// The report is the same for each type, number 54 of the first viewer; the type selects the
// statement that prepares its rows. Types 1 to 4 and 5 to 13 build that statement's name in
// different ways, and no clearing is planned.
ReportPlan plan(const Inputs& in) {
    bool ok = false;
    const int n = in.reportType.toInt(&ok);
    const QString start = dateText(in.start), end = dateText(in.end);
    const QString memberCode = QString::number(in.memberTypeIndex + 1);
    const QString patientCode = QString::number(in.patientTypeIndex + 1);
    // Unreadable text is passed on as ReportType 0, and the plan still opens the report, only
    // without a statement. Title carries the patient type's raw list index as text.
    ReportPlan p = show(kView, 54,
                        with(period(in.start, in.end), {{QStringLiteral("ReportType"), ok ? n : 0},
                                                        {QStringLiteral("Title"), QString::number(in.patientTypeIndex)},
                                                        {QStringLiteral("MedicType"), in.memberTypeText.trimmed()}}));
    if (!ok || n < 1 || n > 13) return p;
    if (n <= 4) {
        // The order belongs to this dialog's types 1 to 4. With isUpdated, type 3 gives
        // MedicRep_GetFullyPaidUpdated.
        static const char* const words[] = {"UnPaid", "UnderPaid", "FullyPaid", "OverPaid"};
        const QString variant = in.isUpdated ? QStringLiteral("Updated")
                                : in.viewAll ? QStringLiteral("All")
                                             : QString();
        p.prepare = {{QStringLiteral("MedicRep_Get") + QLatin1String(words[n - 1]) + variant,
                      {start, end, memberCode, in.user}}};
        return p;
    }
    // Types 5 to 13 have no "Updated" procedures in this plan, so the report opens without a
    // preparing statement.
    if (in.isUpdated) return p;
    static const char* const words[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    static const char* const groups[] = {"", "ByIndividual", "ByCompany"};
    // Nine types form three groups of three: the remainder picks the word and the quotient the
    // group. Type 9 gives 4 % 3 = 1 and 4 / 3 = 1, so "OverPaid" and "ByIndividual". The earlier
    // range check keeps both indexes within 0 to 2.
    const QString word = QLatin1String(words[(n - 5) % 3]), group = QLatin1String(groups[(n - 5) / 3]);
    // The argument lists differ in order as well as content. With viewAll the patient code comes
    // third and the member code is dropped; otherwise the member code is third and the patient
    // code follows the user. For type 9 the names are MedicRep_GetPaymentOverPaidAllByIndividual
    // and MedicRep_GetPaymentOverPaidByIndividual.
    if (in.viewAll)
        p.prepare = {{QStringLiteral("MedicRep_GetPayment") + word + QStringLiteral("All") + group,
                      {start, end, patientCode, in.user}}};
    else
        p.prepare = {
            {QStringLiteral("MedicRep_GetPayment") + word + group, {start, end, memberCode, in.user, patientCode}}};
    return p;
}

QVariantMap paymentWindow(const Inputs& in) {
    // Types "5" to "13" become "1" to "9", so offersPaymentWindow should be true before this is
    // called; unreadable text counts as 0 and would give "-4". The two list indexes go out
    // zero-based here, whereas plan() adds one for its statements.
    return {{QStringLiteral("ReportType"), QString::number(in.reportType.toInt() - 4)},
            {QStringLiteral("FromReport"), true},
            {QStringLiteral("PatientType"), QString::number(in.patientTypeIndex)},
            {QStringLiteral("MedType"), QString::number(in.memberTypeIndex)},
            {QStringLiteral("StartDate"), in.start},
            {QStringLiteral("EndDate"), in.end},
            {QStringLiteral("ViewAll"), in.viewAll}};
}

}  // namespace bytype

}  // namespace reports
