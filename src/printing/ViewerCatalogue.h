// The catalogues of the second and third viewers as data: one entry per number and variant, each its
// caption, file, report-level texts and the values of its parameter fields by name.
#pragma once

#include "frmView.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace printing::catalogue {

/// A value worked out from the viewer when its field is reached.
using Value = std::function<QVariant(frmView&)>;
/// A condition on the request (a variant's selector, a parameter's group).
using Test = std::function<bool(frmView&)>;

struct Param {
    QString name;  // the field's name, trimmed and upper-cased
    Value value;
    Test when = {};  // the field gets its value only when this holds (null: always)
};

/// Which report-level texts an entry writes.
enum class Texts { Hospital, NameOnly, None };
/// Where its file lies: the program's Reports folder or the client report folder.
enum class Folder { Program, Client };

struct Entry {
    int number = 0;
    Test when = {};   // the variant's selector; the first entry of a number whose selector holds opens
    Value caption{};  // null: the window keeps its caption
    QString file;     // the file's name
    Folder folder = Folder::Program;
    Texts texts = Texts::Hospital;
    QList<Param> params{};
    QString subreport{};                        // opened into the first slot and filled from `params`
    std::function<void(frmView&)> before = {};  // a step before the caption (a lookup, a rewrite)
};

/// The case of `number`: the first entry whose selector holds; none: "There is no report to show.".
/// Null when the catalogue has no entry of the number.
frmView::Case caseOf(const QList<Entry>& entries, int number);

// ---- values ----
/// A property of the viewer as it stands (its own type).
Value prop(const char* name);
/// A fixed text.
Value text(const QString& t);
/// The window's caption as the entry has just set it.
Value caption();
/// The logged-in employee's name and code; the hospital's name and address.
Value employeeName();
Value employeeCode();
Value hospitalName();
Value hospitalAddress();
/// Today's date in a format ("MM/dd/yyyy").
Value today(const QString& format);

/// "@STARTDATE" and "@ENDDATE"; "@STRSTARTDATE" and "@STRENDDATE", from the viewer's period.
QList<Param> period();
QList<Param> strPeriod();
/// The unpaid lists' fields (frmView2 6, 7, 9; frmView3 21): the period, who prepared it, the agency as
/// `agency` ("@AGENCY" or "AGENCY"), the employee's code, "REPORTTYPE" as decimal text (`withType`), the
/// period again and the member type.
QList<Param> unpaidList(const QString& agency, bool withType);

// ---- selectors ----
/// ReportType equals `n`.
Test reportType(int n);
/// The negation of a selector.
Test otherwise(const Test& t);

}  // namespace printing::catalogue
