// The mandatory monthly report and the older statistics screen without widgets: the period check, the
// stored sections of tbMedStatisticsReport, the numeric value of a count cell, the stored form of a
// description, generation from the statistics procedures and the one-transaction save.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace mandatory {

/// A section as stored: its letter (TransType), the grid rows stored (from 1) and its caption in messages.
struct Section {
    QChar letter;
    int rows;
    QString caption;
};
/// The mandatory report's seven stored sections in the order they are saved: A, B, H, I, E, F, G
/// (section 8, the newborn counts, is stored per month elsewhere).
const QList<Section>& mandatorySections();
/// The statistics screen's four: A (the deliveries row), B, C, D.
const QList<Section>& statisticsSections();

/// One grid row: the description and the texts of the two count cells.
struct Row {
    QString description, nhip, nonNhip;
    bool operator==(const Row& o) const {
        return description == o.description && nhip == o.nhip && nonNhip == o.nonNhip;
    }
};
/// Rows of each letter, row 1 first.
using Grids = QHash<QChar, QVector<Row>>;

/// The period check: "Beginning date is greater than ending date." when the start is later than the
/// end, else empty (equal dates pass).
QString periodProblem(const QDate& start, const QDate& end);
/// The question asked when the period already has a saved report.
QString existenceQuestion(const QDate& start, const QDate& end);
/// A date as the statements give it: "mm/dd/yyyy".
QString dateText(const QDate& d);

/// The numeric value of a count cell: the number at its start (blanks skipped, a sign and a fraction
/// read, a comma or a letter ends it: "12 abc" 12, "1,234" 1, "-3" -3; no number: 0). Any text is
/// taken.
double countOf(const QString& cell);
/// The stored form of a description: every apostrophe becomes a backquote (the reports read it so).
QString storedDescription(const QString& text);
/// The form generation shows: every backquote of a statistics procedure's item becomes an apostrophe.
QString shownDescription(const QString& text);

/// The rows a save writes: the argument lists of Medic_SaveMandatoryData in order (start, end,
/// letter, stored description, NHIP, NONNHIP as numeric values, row number), every listed row of every
/// section, filled or not.
QList<QVariantList> saveRows(const QList<Section>& sections, const Grids& grids, const QDate& start, const QDate& end);

/// The newborn counts to store (Medic_SaveNewbornMandatory's start, NHIP, NONNHIP as numeric values):
/// none when both cells are empty.
std::optional<QVariantList> newbornSave(const QString& nhip, const QString& nonNhip, const QDate& start);

/// Replaces the period's stored rows in one transaction: the delete of every row of the period, the
/// rows, then the newborn counts when given. A failure rolls everything back: the period keeps the rows
/// it had.
void save(db::Connection& c, const QDate& start, const QDate& end, const QList<QVariantList>& rows,
          const std::optional<QVariantList>& newborn, const QString& caller);

/// True when the period has saved surgical-output rows ("B"), the mark of a saved mandatory report.
bool hasSavedReport(db::Connection& c, const QDate& start, const QDate& end, const QString& caller);

/// The stored rows of exactly the period by letter (a letter compared exactly, capitals only), in row
/// order: the description as stored (its backquotes stay), a count 0 as an empty cell.
Grids storedRows(db::Connection& c, const QDate& start, const QDate& end);

/// One generated section: the rows its statistics procedure returned (items shown with apostrophes,
/// counts as text).
struct Generated {
    QString procedure;
    QString grid;   // the grid of the mandatory screen it fills
    int blankRows;  // the rows blanked when the procedure returns none
    QVector<Row> rows;
};
/// The rows of one statistics procedure for the period (`item` its item column), the items as returned
/// (the reload of a saved report: a backquote stays).
QVector<Row> statisticsRows(db::Connection& c, const QString& procedure, const QString& item, const QDate& start,
                            const QDate& end);
/// The six statistics procedures' sections of the period, in the screen's order, counted from one read of the
/// period's confinements.
QList<Generated> generate(db::Connection& c, const QDate& start, const QDate& end);

/// The newborn counts kept for the start date's month (counts as text, 0 shown as "0"); none when the
/// month has no row.
std::optional<Row> newbornOf(db::Connection& c, const QDate& start, const QString& caller);

}  // namespace mandatory
