// The report engine's report object: parameters, subreports, texts, formulas, options and data.
#include "Report.h"

#include "Connection.h"
#include "Formats.h"
#include "PersonName.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace report {

namespace {
// Stored names and looked-up names must both pass through this, or they will not meet: " Claim "
// and "CLAIM" both give "CLAIM".
QString key(const QString& name) { return name.trimmed().toUpper(); }

// Blanks go first, so they cannot hide the braces. "{@Total}" has 8 characters, so mid(2, 5) takes
// "Total" and the key is "TOTAL". A name with only the "@" keeps it.
QString formulaKey(QString name) {
    name = name.trimmed();
    if (name.startsWith(QLatin1String("{@")) && name.endsWith(QLatin1Char('}'))) name = name.mid(2, name.size() - 3);
    return key(name);
}
}  // namespace

// Answers the list's own spelling and not the caller's, so fetchRows() writes only a listed name
// into the SQL. Callers take an empty answer as an unknown database.
QString canonicalDatabase(const QString& name) {
    for (const QString& d : db::databaseNames())
        if (d.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return d;
    return {};
}

// ---- parameter fields ----

QVariant ParameterField::converted(const QVariant& v) const {
    // Given values and the file's default both come through here, so value() answers in the
    // field's type whatever the caller passed.
    switch (def_.type) {
        case ValueType::Text:
            if (v.isNull()) return QString();
            // QVariant's own text for a flag is lower case, "true" or "false".
            if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                return dates::text(v.toDateTime());
            return v.toString();
        case ValueType::Number: {
            if (v.typeId() == QMetaType::QString) return fmt::readNumber(v.toString());
            // An empty value gives 0 here, which is what a number field with no value and no
            // default answers.
            return v.toDouble();
        }
        case ValueType::Boolean:
            return db::Recordset::toFlag(v);
        case ValueType::Date:
            // A bare date becomes midnight of its day, so date fields hold a date with a time.
            if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
            if (v.typeId() == QMetaType::QDateTime) return v;
            return dates::parse(v.toString());
    }
    return v;
}

void ParameterField::addCurrentValue(const QVariant& value) {
    // Converted on the way in, so values_ already holds the field's type and value() can hand back
    // the last entry as it is.
    values_.append(converted(value));
    // The owner is set by the Report constructor; a field that stands alone has no pages to drop.
    if (owner_) owner_->invalidate();
}

void ParameterField::setCurrentValue(const QVariant& value) {
    values_ = {converted(value)};
    if (owner_) owner_->invalidate();
}

// Values win over the default, which is converted at each read and never stored in values_, so
// currentValues() stays empty until the program gives a value.
QVariant ParameterField::value() const {
    if (!values_.isEmpty()) return values_.last();
    if (def_.defaultValue.isValid()) return converted(def_.defaultValue);
    return converted(QVariant());
}

// ---- the report ----

Report::Report(std::shared_ptr<const Definition> def, Report* parent) : def_(std::move(def)), parent_(parent) {
    int position = 0;
    for (const ParameterDef& p : def_->parameters) {
        // Each field has its own heap object, so the pointers in paramsByKey_ stay good while the
        // vector grows. Positions start at 1.
        params_.push_back(std::make_unique<ParameterField>(p, ++position));
        params_.back()->owner_ = this;
        const QString k = key(p.name);
        if (!paramsByKey_.contains(k)) paramsByKey_.insert(k, params_.back().get());  // of two of one name, the first
    }
    // Formulas and options are copied out of the shared, constant definition, so changes stay with
    // this report. Unlike parameters, a repeated name here keeps the last entry, because insert()
    // replaces.
    for (const FormulaDef& f : def_->formulas) formulas_.insert(formulaKey(f.name), f.text);
    for (const auto& [name, value] : def_->options) options_.insert(key(name), value);
}

Report::~Report() = default;

std::unique_ptr<Report> Report::open(const QString& path) { return openChild(path, nullptr); }

std::unique_ptr<Report> Report::openChild(const QString& path, Report* parent) {
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Report>(new Report(readDefinition(path), parent));
}

// Drops the laid-out pages of this report and of each report above it, so a value changed in a
// subreport makes its parents lay out again too. It does not reach down into subreports. Every
// setter that changes a value must end here.
void Report::invalidate() {
    document_.reset();
    if (parent_) parent_->invalidate();
}

ParameterField& Report::parameter(int position) {
    if (position < 1 || position > parameterCount())
        throw ReportError(QStringLiteral("Report %1 has no parameter field %2.").arg(name()).arg(position));
    return *params_[size_t(position - 1)];
}

std::vector<ParameterField*> Report::parameterFields() {
    std::vector<ParameterField*> out;
    for (auto& p : params_) out.push_back(p.get());
    return out;
}

// The name is looked up as given, without key(), so the caller upper-cases it once.
ParameterField* Report::findParameter(const QString& name) { return paramsByKey_.value(name); }

Report& Report::openSubreport(const QString& subName) {
    const QString k = key(subName);
    auto it = subreports_.find(k);
    // An open subreport is answered before anything else, so values already set on it are kept.
    if (it != subreports_.end()) return *it->second;
    for (auto d = def_->subreports.begin(); d != def_->subreports.end(); ++d) {
        if (key(d.key()) != k) continue;
        // Walks from this report up to the topmost one, comparing file names without folder or
        // case. If A holds B and B holds A, opening A from B meets A at the second step and raises
        // the error; otherwise each opening could lead to another without end.
        for (const Report* r = this; r; r = r->parent_)
            if (key(QFileInfo(r->path()).fileName()) == key(d.value()))
                throw ReportError(QStringLiteral("Subreport %1 of report %2 contains itself.").arg(subName, name()));
        // The file is sought in this report's own folder. The database is copied once, at opening;
        // if none was set here, the subreport falls back on its own definition.
        auto sub = openChild(def_->folder + QLatin1Char('/') + d.value(), this);
        sub->database_ = database_;
        // Taken before the move, which leaves sub empty; the object itself stays where it is.
        Report& ref = *sub;
        subreports_.emplace(k, std::move(sub));
        invalidate();
        return ref;
    }
    throw ReportError(QStringLiteral("Report %1 has no subreport %2.").arg(name(), subName));
}

void Report::setReportText(int which, const QString& text) {
    if (which < 1 || which > 2) throw ReportError(QStringLiteral("A report has two report-level texts."));
    reportTexts_[which - 1] = text;
    invalidate();
}

// Reading outside 1 and 2 gives an empty text, while setting raises an error.
QString Report::reportText(int which) const { return which >= 1 && which <= 2 ? reportTexts_[which - 1] : QString(); }

void Report::setReportDate(const QDate& date) {
    reportDate_ = date;
    invalidate();
}

// Read from the definition, because the keys of formulas_ are upper-cased and in no set order.
QStringList Report::formulaNames() const {
    QStringList out;
    for (const FormulaDef& f : def_->formulas) out << f.name;
    return out;
}

void Report::setFormula(const QString& formulaName, const QString& text) {
    const QString k = formulaKey(formulaName);
    // Checked first, because operator[] would quietly add an unknown name.
    if (!formulas_.contains(k))
        throw ReportError(QStringLiteral("Report %1 has no formula %2.").arg(name(), formulaName));
    formulas_[k] = text;
    invalidate();
}

bool Report::hasFormula(const QString& formulaName) const { return formulas_.contains(formulaKey(formulaName)); }

// An unknown name gives an empty text, just as an empty formula does; hasFormula() tells them
// apart.
QString Report::formula(const QString& formulaName) const { return formulas_.value(formulaKey(formulaName)); }

QStringList Report::optionNames() const {
    QStringList out;
    for (const auto& o : def_->options) out << o.first;
    return out;
}

void Report::setOption(const QString& optionName, const QVariant& value) {
    const QString k = key(optionName);
    if (!options_.contains(k)) throw ReportError(QStringLiteral("Report %1 has no option %2.").arg(name(), optionName));
    options_[k] = value;
    invalidate();
}

bool Report::hasOption(const QString& optionName) const { return options_.contains(key(optionName)); }

QVariant Report::option(const QString& optionName) const { return options_.value(key(optionName)); }

void Report::setDatabase(const QString& databaseName) {
    // The check comes before the assignment, so an unknown name leaves the earlier database in
    // place.
    const QString canonical = canonicalDatabase(databaseName);
    if (canonical.isEmpty()) throw ReportError(QStringLiteral("There is no database %1.").arg(databaseName));
    database_ = canonical;
    invalidate();
}

// The database set by the program wins, then the one the definition names, then "Medicare". The
// definition's name is not checked here but in fetchRows().
QString Report::database() const {
    if (!database_.isEmpty()) return database_;
    return def_->data.schema.isEmpty() ? QStringLiteral("Medicare") : def_->data.schema;
}

QVariant Report::resolveDataRef(const QString& ref) {
    // "?NAME|end": a date parameter as the last moment of its day, so that a period's end takes the day
    // in; "?NAME|monthstart" / "|monthend": the first / last moment of its month; "?NAME|yearstart" /
    // "|yearend": of its year (a number parameter names the year itself)
    for (const QLatin1String suffix : {QLatin1String("|end"), QLatin1String("|monthstart"), QLatin1String("|monthend"),
                                       QLatin1String("|yearstart"), QLatin1String("|yearend")}) {
        // The bar is part of each suffix, so "|monthend" is not taken for "|end". Text without the
        // leading "?" is left to the literal case below.
        if (!ref.startsWith(QLatin1Char('?')) || !ref.endsWith(suffix)) continue;
        // Resolves the bare parameter through this same method: "?FROM|end" asks for "?FROM".
        const QVariant v = resolveDataRef(ref.chopped(suffix.size()));
        QDate d = v.toDateTime().date();
        // A number such as 2024 does not convert to a date, so it is turned into 1 January 2024
        // before the validity check.
        if (suffix.startsWith(QLatin1String("|year")) &&
            (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong))
            d = QDate(v.toInt(), 1, 1);
        // An empty or unreadable date stays a null of date type instead of becoming some real day.
        if (!d.isValid()) return QVariant(QMetaType(QMetaType::QDateTime));
        if (suffix == QLatin1String("|monthstart")) return QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0));
        if (suffix == QLatin1String("|yearstart")) return QDateTime(QDate(d.year(), 1, 1), QTime(0, 0));
        const QDate day = suffix == QLatin1String("|end")        ? d
                          : suffix == QLatin1String("|monthend") ? QDate(d.year(), d.month(), d.daysInMonth())
                                                                 : QDate(d.year(), 12, 31);
        // For 15 February 2024, "|end" gives that day, "|monthend" 29 February and "|yearend" 31
        // December, each at 23:59:59.999.
        return QDateTime(day, QTime(23, 59, 59, 999));
    }
    if (ref.startsWith(QLatin1Char('?'))) {
        ParameterField* p = findParameter(key(ref.mid(1)));
        if (!p) throw ReportError(QStringLiteral("Report %1 has no parameter field %2.").arg(name(), ref.mid(1)));
        return p->value();
    }
    if (ref.startsWith(QLatin1Char('$'))) {
        const QString k = key(ref.mid(1));
        // value() alone would answer an empty value for a misspelt option, and the query would run
        // with it.
        if (!options_.contains(k))
            throw ReportError(QStringLiteral("Report %1 has no option %2.").arg(name(), ref.mid(1)));
        return options_.value(k);
    }
    return ref;  // a literal argument
}

namespace {
// Built at the first call, so an expression can be defined whatever the order in which static
// objects start. The table is shared by all reports.
QHash<QString, std::function<QString(const QString&)>>& expressions() {
    static QHash<QString, std::function<QString(const QString&)>> all;
    return all;
}
}  // namespace

void Report::defineExpression(const QString& name, std::function<QString(const QString& column)> sql) {
    // The name is kept as given, so case counts here; a second definition of one name replaces the
    // first.
    expressions().insert(name, std::move(sql));
}

// A procedure wins over a query. Otherwise the query's tokens are replaced from left to right
// while the values to bind are gathered in the same order.
db::Recordset Report::fetchRows() {
    const DataDef& data = def_->data;
    if (data.isEmpty()) return {};
    db::Connection& c = db::shared();
    if (!data.procedure.isEmpty()) {
        QVariantList args;
        for (const QString& a : data.args) args << resolveDataRef(a);
        return c.call(data.procedure, args);
    }
    // every value is bound; only the database name, checked against the program's databases, and the
    // columns of a person's name or of a program's expression, checked as column names, are written in
    static const QRegularExpression token(
        QStringLiteral("\\{(\\?[^{}]+|\\$[^{}]+|db|name:[^{}]+|[A-Za-z]+:[A-Za-z0-9_.]+)\\}"));
    // Accepts "AMOUNT" or "CLAIM.AMOUNT", but not "A.B.C" or a name that starts with a digit.
    static const QRegularExpression column(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    QString sql;
    QVariantList params;
    // End of the last token handled; the text from here to the next token is copied unchanged.
    qsizetype last = 0;
    for (auto it = token.globalMatch(data.query); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sql += data.query.mid(last, m.capturedStart() - last);
        const QString ref = m.captured(1);
        if (ref == QLatin1String("db")) {
            // Checked again because database() may answer the definition's own name, which
            // setDatabase() never saw.
            const QString schema = canonicalDatabase(database());
            if (schema.isEmpty()) throw ReportError(QStringLiteral("There is no database %1.").arg(database()));
            sql += schema;
        } else if (ref.startsWith(QLatin1String("name:"))) {
            QStringList parts = ref.mid(5).split(QLatin1Char(','));
            for (QString& part : parts) part = part.trimmed();
            const bool columns =
                std::all_of(parts.cbegin(), parts.cend(), [](const QString& p) { return column.match(p).hasMatch(); });
            if (parts.size() < 2 || parts.size() > 3 || !columns)
                throw ReportError(QStringLiteral("Report %1: {%2} names two or three columns.").arg(name(), ref));
            sql += personname::displaySql(parts[0], parts[1], parts.value(2));
        } else if (!ref.startsWith(QLatin1Char('?')) && !ref.startsWith(QLatin1Char('$'))) {
            // There is always a colon here: the token pattern's other forms were all handled by
            // the branches above or go to the one below.
            const qsizetype colon = ref.indexOf(QLatin1Char(':'));
            const auto expression = expressions().constFind(ref.left(colon));
            const QString argument = ref.mid(colon + 1);
            if (expression == expressions().cend() || !column.match(argument).hasMatch())
                throw ReportError(QStringLiteral("Report %1: the program has no expression {%2}.").arg(name(), ref));
            sql += (*expression)(argument);
        } else {
            // Placeholder and value are added together, so they stay in step: "ID = {?CLAIM}"
            // becomes "ID = ?" with one value, and a parameter used twice is bound twice.
            sql += QLatin1Char('?');
            params << resolveDataRef(ref);
        }
        last = m.capturedEnd();
    }
    // The rest after the last token, or the whole query when it has none.
    sql += data.query.mid(last);
    return c.query(sql, params, QStringLiteral("report ") + name());
}

void Report::exportReport() {
    switch (exportOptions_.formatType) {
        case ExportFormat::Excel:
            exportXlsx(exportOptions_.diskFileName);
            break;
        case ExportFormat::RichText:
            exportRtf(exportOptions_.diskFileName);
            break;
        case ExportFormat::Pdf:
            exportPdf(exportOptions_.diskFileName);
            break;
    }
}

}  // namespace report
