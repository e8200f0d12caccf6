// Report definitions: the JSON files under Reports/ read into plain structures.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace report {

/// What a parameter field holds. Values given to a field are converted to its type.
enum class ValueType { Text, Number, Boolean, Date };

struct ParameterDef {
    QString name;  // as stored in the file, blanks and case included (" @StartDate ")
    ValueType type = ValueType::Text;
    QVariant defaultValue;  // used when the program gives the field no value
};

struct FormulaDef {
    QString name;  // without "{@" and "}"
    QString text;  // a text template (see Element::text)
};

struct FontDef {
    QString family = QStringLiteral("Arial");
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// One thing drawn in a band or on a form. Coordinates are in points from the band's (or, for form
/// elements, the page's) top-left corner.
struct Element {
    enum class Kind { Text, Field, Line, Box, Image, Barcode, Subreport };
    Kind kind = Kind::Text;
    QRectF rect;
    /// Text: a template whose {ref} tokens are replaced (see Report for the references).
    /// Barcode: a template giving the data to encode.
    QString text;
    /// Field: one reference ("Amount", "sum(Amount)", "?IDNUM", "@Options", "$Preprinted", "#Page").
    QString field;
    /// Field: a number pattern of the program ("###,###,##0.00") or a date pattern ("MM/dd/yyyy").
    QString format;
    /// Field: the column heading when the detail rows are exported to a spreadsheet.
    QString heading;
    /// A condition: "ref", "!ref", "ref=value" or "ref!=value"; empty is always shown.
    QString visible;
    FontDef font;
    Qt::Alignment align = Qt::AlignLeft;
    double lineWidth = 0.5;
    QString source;         // Image: file name relative to the definition's folder
    QString subreport;      // Subreport: the name it is opened by
    bool showText = false;  // Barcode: print the data under the bars
    bool codeSetB = false;  // Barcode: code set B only ("codeSet": "B")
};

struct Band {
    bool present = false;
    double height = 0;
    QString visible;
    QList<Element> elements;
};

struct GroupDef {
    QString field;  // the column whose change starts a new group
    Band header;
    Band footer;
};

/// Where the rows come from: a query over the parameters (values bound, never pasted) on a named
/// database, or a registered procedure called with arguments.
struct DataDef {
    QString schema;     // the database "{db}" stands for until the program names another
    QString query;      // SELECT with {?PARAM}, {$Option} and {db} tokens
    QString procedure;  // or a procedure by the system's name
    QStringList args;   // its arguments: "?PARAM", "$Option" or a literal text
    bool isEmpty() const { return query.isEmpty() && procedure.isEmpty(); }
};

struct Definition {
    QString name;
    QString path;     // the file it was read from
    QString folder;   // the file's folder (images and subreports are found there)
    QSizeF pageSize;  // points, orientation applied
    QMarginsF margins;
    FontDef font;
    QList<ParameterDef> parameters;  // in position order (1 = first)
    QList<FormulaDef> formulas;
    QList<QPair<QString, QVariant>> options;  // named options with their initial values
    QHash<QString, QString> subreports;       // name as opened -> file name
    DataDef data;
    Band reportHeader, pageHeader, detail, pageFooter, reportFooter;
    QList<GroupDef> groups;  // outermost first
    QList<Element> form;     // fixed-position elements drawn on every page
};

/// Reads a definition file; raises ReportError with the file and the fault.
std::shared_ptr<const Definition> readDefinition(const QString& path);

}  // namespace report
