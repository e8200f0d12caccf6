// Column widths read from the schema scripts.
#include "ColumnWidths.h"

#include "Connection.h"
#include "DbError.h"
#include "Schema.h"
#include "Setup.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace database {

namespace {

// The statements of a script as runScript splits them: ended by ';' at the end of a line, "--" lines
// left out.
QStringList statements(const QString& script) {
    // Works out the declared width of character columns by reading the program's own schema
    // scripts, and runs such scripts with column type changes handed to the dialect. For the
    // widths, each script is split into statements, and each CREATE TABLE, ADD column or ALTER
    // TYPE statement writes into one hash keyed "schema.table.column" in lower case. Later
    // statements overwrite earlier ones, so the scripts must be read in step order. columnWidths
    // builds that hash once per process and columnWidth looks a single column up in it.
    QStringList out;
    QString statement;
    for (const QString& raw : script.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("--")) || line.isEmpty()) continue;
        statement += line + QLatin1Char('\n');
        // Only a semicolon that closes a line ends a statement; one in the middle of a line stays
        // part of the text.
        if (line.endsWith(QLatin1Char(';'))) {
            statement = statement.trimmed();
            statement.chop(1);
            out << statement;
            statement.clear();
        }
    }
    // A last statement without its closing semicolon still counts.
    if (!statement.trimmed().isEmpty()) out << statement.trimmed();
    return out;
}

// All double quotes are dropped, not just the outer ones, so "Medicare"."tbMedCF4" in quotes
// becomes medicare.tbmedcf4. Keys are written and looked up through this same folding.
QString plainName(QString name) { return name.remove(QLatin1Char('"')).trimmed().toLower(); }

// A table's name as the keys hold it: lower case, schema-qualified (a bare name is Medicare's).
QString tableKey(const QString& name) {
    const QString plain = plainName(name);
    return plain.contains(QLatin1Char('.')) ? plain : QStringLiteral("medicare.") + plain;
}

// The n of VARCHAR(n), CHAR(n) or CHARACTER VARYING(n) that a type begins with; 0 for any other type.
int widthOf(const QString& type) {
    // The match is anchored at the start of the type: VARCHAR(50) NOT NULL gives 50, while
    // NUMERIC(10,2) and a VARCHAR without a length give 0.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(?:N?VARCHAR|N?CHAR|CHARACTER(?:\s+VARYING)?)\s*\(\s*(\d+)\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The parts of a CREATE TABLE body, split at the commas outside parentheses.
QStringList topLevelParts(const QString& body) {
    QStringList parts;
    int depth = 0;
    QString part;
    // Depth counts the open parentheses, so the comma in NUMERIC(10,2) does not cut the column in
    // two.
    for (const QChar ch : body) {
        if (ch == QLatin1Char('(')) ++depth;
        if (ch == QLatin1Char(')')) --depth;
        if (ch == QLatin1Char(',') && depth == 0) {
            parts << part.trimmed();
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.trimmed().isEmpty()) parts << part.trimmed();
    return parts;
}

// Captures the table, the column and the new type, in that order. readStatement uses it to record
// the width and runSchemaScript to recognise the statements it must translate, so a change here
// affects both.
const QRegularExpression& alterTypeRe() {
    static const QRegularExpression re(
        QStringLiteral(R"(^ALTER\s+TABLE\s+(\S+)\s+ALTER\s+(?:COLUMN\s+)?(\S+)\s+(?:SET\s+DATA\s+)?TYPE\s+(.+)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The widths a step written in C++ leaves (the scripts cannot tell them): step 41 widens the company
// name of a company account to 150.
const QList<QPair<QString, int>> kCodedWidths{{QStringLiteral("patient_data.tbcompanyaccount.company"), 150}};

void readStatement(const QString& statement, QHash<QString, int>& widths) {
    static const QRegularExpression createRe(
        QStringLiteral(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(\S+)\s*\((.*)\)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression addRe(
        QStringLiteral(R"(^ALTER\s+TABLE\s+(\S+)\s+ADD\s+(?:COLUMN\s+)?(?:IF\s+NOT\s+EXISTS\s+)?(\S+)\s+(.+)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The word boundary matters: a table-level CHECK (...) is skipped, but a column named CheckNo
    // is still read as a column.
    static const QRegularExpression constraintRe(QStringLiteral(R"(^(PRIMARY|UNIQUE|FOREIGN|CONSTRAINT|CHECK)\b)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // The body runs to the last closing parenthesis of the statement, so nested ones such as
    // VARCHAR(20) stay inside it.
    if (const QRegularExpressionMatch m = createRe.match(statement); m.hasMatch()) {
        const QString table = tableKey(m.captured(1));
        for (const QString& part : topLevelParts(m.captured(2))) {
            if (part.isEmpty() || constraintRe.match(part).hasMatch()) continue;
            // The first white space parts the column's name from its type; a part without any has
            // no type to read and is passed over.
            const qsizetype gap = part.indexOf(QRegularExpression(QStringLiteral("\\s")));
            if (gap < 0) continue;
            // For table medicare.t, the part "Code VARCHAR(20) NOT NULL" stores 20 under
            // medicare.t.code. Columns of other types are stored too, with 0, so that columnWidth
            // can tell them from unknown ones.
            widths.insert(table + QLatin1Char('.') + plainName(part.left(gap)), widthOf(part.mid(gap)));
        }
        return;
    }
    // Both patterns capture table, column and type in the same places, so one body serves them.
    for (const QRegularExpression* re : {&addRe, &alterTypeRe()})
        if (const QRegularExpressionMatch m = re->match(statement); m.hasMatch()) {
            widths.insert(tableKey(m.captured(1)) + QLatin1Char('.') + plainName(m.captured(2)),
                          widthOf(m.captured(3)));
            return;
        }
}

}  // namespace

// The scripts must come in the order they are applied, since a later width replaces an earlier
// one: created as 50 and then altered to 100 reads as 100.
QHash<QString, int> columnWidthsOf(const QStringList& scripts) {
    QHash<QString, int> widths;
    for (const QString& script : scripts)
        for (const QString& statement : statements(script)) readStatement(statement, widths);
    return widths;
}

QHash<QString, int> columnWidths() {
    static const QHash<QString, int> widths = [] {
        QList<ScriptStep> steps = scriptSteps();
        // Sorting by step number puts the scripts in the order the overwriting relies on, whatever
        // order scriptSteps returns.
        std::sort(steps.begin(), steps.end(),
                  [](const ScriptStep& a, const ScriptStep& b) { return a.number < b.number; });
        QStringList scripts;
        for (const ScriptStep& s : steps) scripts << db::schema::resourceText(s.resource);
        QHash<QString, int> all = columnWidthsOf(scripts);
        // Added last, so these widths win over whatever the scripts declared.
        for (const auto& [column, width] : kCodedWidths) all.insert(column, width);
        return all;
    }();
    return widths;
}

// Either name may be quoted or in any case, and a table without a schema is taken as Medicare's. A
// result of 0 means the column exists but has no character width, so it must not be used as a
// limit; an undeclared column throws instead.
int columnWidth(const QString& table, const QString& column) {
    const QHash<QString, int> widths = columnWidths();
    const QString key = tableKey(table) + QLatin1Char('.') + plainName(column);
    const auto it = widths.constFind(key);
    if (it == widths.constEnd())
        throw db::DbError(QStringLiteral("The program's schema declares no column %1.%2.").arg(table, column));
    return it.value();
}

void runSchemaScript(db::Connection& c, const QString& script, const QString& caller) {
    const QStringList all = statements(script);
    const bool widens =
        std::any_of(all.begin(), all.end(), [](const QString& s) { return alterTypeRe().match(s).hasMatch(); });
    // A script without a type change goes to runScript whole; only the others are run statement by
    // statement below.
    if (!widens) {
        db::schema::runScript(c, script, caller);
        return;
    }
    for (const QString& statement : all) {
        const QRegularExpressionMatch m = alterTypeRe().match(statement);
        if (!m.hasMatch()) {
            c.execute(c.dialect().ddl(statement), {}, caller);
            continue;
        }
        // One type change may become several statements, as the dialect decides, and they run in
        // the order given before the script's next statement.
        for (const QString& widen : c.dialect().widenColumn(m.captured(1), m.captured(2), m.captured(3).trimmed()))
            c.execute(widen, {}, caller);
    }
}

}  // namespace database
