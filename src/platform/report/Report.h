// The report engine: a report opened from its definition file, filled by the program, laid out once,
// then printed or exported.
#pragma once

#include "Definition.h"
#include "Document.h"
#include "Errors.h"
#include "Recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;

namespace report {

/// Raised by every failing report operation; message() is the description a message box shows.
class ReportError : public AppError {
public:
    using AppError::AppError;
};

/// One parameter field of a report. The program gives it current values; the value printed (and
/// bound into the report's query) is the last one given.
class ParameterField {
public:
    ParameterField(ParameterDef def, int position) : def_(std::move(def)), position_(position) {}
    /// The name as the report file stores it (callers trim and upper-case it to compare).
    QString name() const { return def_.name; }
    int position() const { return position_; }
    ValueType type() const { return def_.type; }
    /// Adds a value; the last value added wins.
    void addCurrentValue(const QVariant& value);
    /// Replaces every value given so far with this one.
    void setCurrentValue(const QVariant& value);
    const QVariantList& currentValues() const { return values_; }
    /// The last value given, else the file's default, else the empty value of the field's type.
    QVariant value() const;

private:
    friend class Report;
    QVariant converted(const QVariant& v) const;
    ParameterDef def_;
    int position_;
    QVariantList values_;
    class Report* owner_ = nullptr;
};

/// An export goes to a disk file; the format codes are those the viewers use.
enum class ExportFormat { RichText = 4, Excel = 29, Pdf = 31 };
struct ExportOptions {
    ExportFormat formatType = ExportFormat::Pdf;
    QString diskFileName;
};

/// A report opened from its definition file. References in the file's templates and conditions:
///   Column            a column of the current row        sum(Column), count(), count(Column)
///   ?NAME             a parameter field (NAME matched trimmed, upper-case)
///   @Name             a formula field (its text, itself a template)
///   $Name             a named option
///   #ReportText1, #ReportText2, #ReportDate, #Page, #Pages, #PrintDate
/// Aggregates add up the rows of the band's scope: the group in a group footer, the page in a page
/// footer, every row in the report header and footer.
class Report {
public:
    /// Opens a definition file; raises ReportError when it cannot be read.
    static std::unique_ptr<Report> open(const QString& path);
    /// Gives queries the program's expression `name`: `{name:column}` in a query becomes what `sql`
    /// answers for the column (checked as a column name), so that a rule the program keeps once (what
    /// a claim's payments count, say) is written once for its statements and its reports alike.
    static void defineExpression(const QString& name, std::function<QString(const QString& column)> sql);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString name() const { return def_->name; }
    QString path() const { return def_->path; }
    const Definition& definition() const { return *def_; }

    // Parameter fields
    int parameterCount() const { return int(params_.size()); }
    /// By position, from 1; raises ReportError outside 1..parameterCount().
    ParameterField& parameter(int position);
    /// Every field in the report's order.
    std::vector<ParameterField*> parameterFields();
    /// The first field whose name, trimmed and upper-cased, equals `name` (given in upper case); nullptr when none.
    ParameterField* findParameter(const QString& name);

    // Subreports
    /// Opens a subreport by its name (case ignored); the same object on every call. Raises ReportError
    /// when the report has no subreport of that name.
    Report& openSubreport(const QString& name);

    // Report-level texts and date
    void setReportText(int which, const QString& text);  // 1 or 2
    QString reportText(int which) const;
    void setReportDate(const QDate& date);
    QDate reportDate() const { return reportDate_; }

    // Formula fields and named options
    QStringList formulaNames() const;
    /// True when the report has a formula of that name (case ignored; with or without "{@" and "}").
    bool hasFormula(const QString& name) const;
    /// Replaces a formula's text; `name` with or without "{@" and "}". Raises ReportError for an unknown name.
    void setFormula(const QString& name, const QString& text);
    QString formula(const QString& name) const;
    QStringList optionNames() const;
    /// True when the file declares an option of that name (case ignored).
    bool hasOption(const QString& name) const;
    /// Sets a named option; raises ReportError for a name the file does not declare.
    void setOption(const QString& name, const QVariant& value);
    QVariant option(const QString& name) const;

    // Data, read on the program's own connection (no log-on of its own)
    /// The database the report's "{db}" tables are read from ("Medicare", "BILLING", "REPORTS" ...,
    /// case ignored); one of the program's databases or ReportError.
    void setDatabase(const QString& name);
    QString database() const;

    // Output
    /// Lays out the pages once; later calls answer the same pages until a value of the report changes.
    const Document& layout();
    /// Prints every page on the printer as it is set up (no dialog).
    void print(QPrinter& printer);
    void exportPdf(const QString& fileName);
    /// The detail rows with their columns (or, for a report without detail rows, its lines) in one sheet.
    void exportXlsx(const QString& fileName);
    void exportRtf(const QString& fileName);
    /// Exports as the export options say, without prompting.
    ExportOptions& exportOptions() { return exportOptions_; }
    void exportReport();

private:
    friend class ParameterField;
    friend class Layout;
    explicit Report(std::shared_ptr<const Definition> def, Report* parent);
    static std::unique_ptr<Report> openChild(const QString& path, Report* parent);
    void invalidate();
    db::Recordset fetchRows();
    QVariant resolveDataRef(const QString& ref);

    std::shared_ptr<const Definition> def_;
    Report* parent_ = nullptr;
    std::vector<std::unique_ptr<ParameterField>> params_;
    // each name's field, looked up at every reference of a layout and every field a form fills: a form
    // of hundreds of fields read them all, each name upper-cased anew, at each look-up
    QHash<QString, ParameterField*> paramsByKey_;            // key: name upper-cased
    std::map<QString, std::unique_ptr<Report>> subreports_;  // key: name upper-cased
    QString reportTexts_[2];
    QDate reportDate_;
    QHash<QString, QString> formulas_;  // key: name upper-cased
    QHash<QString, QVariant> options_;  // key: name upper-cased
    QString database_;
    std::unique_ptr<Document> document_;
    ExportOptions exportOptions_;
};

/// The canonical name of one of the program's databases ("billing" gives "Billing"); empty when the
/// name is none of them.
QString canonicalDatabase(const QString& name);

}  // namespace report
