// Running an entry of the second and third viewers' catalogues: the case pattern of frmView over data.
#include "ViewerCatalogue.h"

#include "Components.h"
#include "Globals.h"
#include "Report.h"

#include <QDate>
#include <memory>

namespace printing::catalogue {

namespace {

// Carries out one entry against the viewer. The order matters: `before` may rewrite what later
// steps read, the caption must be in place for values that use caption(), and the file must be
// open before its texts and fields are filled.
void run(const Entry& e, frmView& v) {
    if (e.before) e.before(v);
    if (e.caption) v.setWindowTitle(e.caption(v).toString());
    v.OpenReportFile(e.file, e.folder == Folder::Client);
    if (e.texts == Texts::Hospital)
        v.SetHospitalTexts();
    else if (e.texts == Texts::NameOnly)
        v.mainReport()->setReportText(1, g().HospitalName);
    QList<QPair<QString, std::function<QVariant()>>> values;
    // The condition is tested now, but the value is only wrapped for later. The wrapper copies the
    // functor and refers to the viewer, which must therefore outlive the filling.
    for (const Param& p : e.params)
        if (!p.when || p.when(v))
            values.append(qMakePair(p.name, std::function<QVariant()>([&v, value = p.value] { return value(v); })));
    frmView::FillParametersLazily(*v.mainReport(), values);
    // The subreport gets the same name and value list as the main report, so a field present in
    // both is worked out from the same source.
    if (!e.subreport.isEmpty()) {
        report::Report& sub = v.OpenSubreport(1, e.subreport, {});
        frmView::FillParametersLazily(sub, values);
    }
}

}  // namespace

// Keeps pointers into `entries`, so the list must outlive the returned case and stay unchanged;
// never pass a temporary.
frmView::Case caseOf(const QList<Entry>& entries, int number) {
    QList<const Entry*> variants;
    for (const Entry& e : entries)
        if (e.number == number) variants << &e;
    // An unknown number is reported here as a null case, whereas a known number with no matching
    // variant throws only when the case runs.
    if (variants.isEmpty()) return {};
    return [variants](frmView& v) {
        // Selectors are tested when the case runs, so ReportType must be set on the viewer by
        // then.
        for (const Entry* e : variants)
            if (!e->when || e->when(v)) return run(*e, v);
        throw report::ReportError(QStringLiteral("There is no report to show."));
    };
}

// Captures the pointer, not the characters, so `name` must be a string literal or live equally
// long.
Value prop(const char* name) {
    return [name](frmView& v) { return v.property(name); };
}
Value text(const QString& t) {
    return [t](frmView&) { return QVariant(t); };
}
Value caption() {
    return [](frmView& v) { return QVariant(v.windowTitle()); };
}
Value employeeName() {
    return [](frmView&) { return QVariant(CurrentUser().EmployeeName()); };
}
Value employeeCode() {
    return [](frmView&) { return QVariant(CurrentUser().EmployeeCode()); };
}
Value hospitalName() {
    return [](frmView&) { return QVariant(g().HospitalName); };
}
Value hospitalAddress() {
    return [](frmView&) { return QVariant(g().HospitalAddress); };
}
Value today(const QString& format) {
    return [format](frmView&) { return QVariant(QDate::currentDate().toString(format)); };
}

QList<Param> period() { return {{"@STARTDATE", prop("StartDate")}, {"@ENDDATE", prop("EndDate")}}; }
QList<Param> strPeriod() { return {{"@STRSTARTDATE", prop("StartDate")}, {"@STRENDDATE", prop("EndDate")}}; }

// With `withType` the list has nine fields, otherwise eight. The period goes in twice, under two
// pairs of names.
QList<Param> unpaidList(const QString& agency, bool withType) {
    QList<Param> p{{"STARTDATE", prop("StartDate")},
                   {"ENDDATE", prop("EndDate")},
                   {"PREPAREDBY", [](frmView&) { return QVariant(CurrentUser().EmployeeName().trimmed()); }},
                   {agency, prop("Agency")},
                   {"STRUSERID", employeeCode()}};
    if (withType)
        p.append(Param{"REPORTTYPE", [](frmView& v) { return QVariant(QString::number(v.get_ReportType())); }});
    return p + QList<Param>{{"@STRSTARTDATE", prop("StartDate")},
                            {"@STRENDDATE", prop("EndDate")},
                            {"@STRMEDTYPE", prop("MedicType")}};
}

Test reportType(int n) {
    return [n](frmView& v) { return v.get_ReportType() == n; };
}
// Copies `t`, which must not be null: calling an empty std::function throws.
Test otherwise(const Test& t) {
    return [t](frmView& v) { return !t(v); };
}

}  // namespace printing::catalogue
