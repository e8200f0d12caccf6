// What the files of benchmarks share: a timed step, its registration beside its floor, the floors' plain
// reads, last month as the report dialogs take it, and a report dialog run to a PDF file.
#pragma once

#include "Benchmarks.h"
#include "Results.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace bench {

/// One timed step of a side: its own set-up untimed, the measured part timed; the rows it answered.
struct Timed {
    double seconds = 0;
    qint64 rows = -1;
};
using Step = std::function<Timed()>;

class Stopwatch {
public:
    Stopwatch() { t_.start(); }
    double seconds() const { return double(t_.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer t_;
};

/// Registers an operation's program side and its floor.
void timed(const Operation& op, Step program, Step floor, const RunConfig& config);

/// A plain statement's rows, each a map of its lower-cased column names (prepared once and kept).
QList<QVariantMap> plainMaps(const QString& sql, const QVariantList& params);

/// A floor's plain stand-in for a report's layout: each row's values joined by blanks into one text line,
/// sixty lines a page (at least one page). With `fields` (lower-cased column names), only those of a
/// row's columns, in that order: what the report draws of each row.
QVector<QStringList> plainPages(const QList<QVariantMap>& rows, const QStringList& fields = {});
/// A floor's plain stand-in for a report's PDF file: the lines of plainPages drawn one text each with
/// QPainter into a QPdfWriter, Letter pages at 600 dots an inch in 8-point Arial, as the reports' export
/// draws its texts, under a heading line of the column names drawn in bold on each page (every report
/// heads its columns or its title in bold, so its file embeds the bold face too).
void plainPdf(const QList<QVariantMap>& rows, const QString& fileName, const QStringList& fields = {});
/// The columns a report draws of its rows: the plain column names its detail band's and its groups'
/// fields and texts show, its subreports' too, lower-cased, in the order drawn (empty for no file).
QStringList reportFields(const QString& path);

/// Last month as the dialogs' pickers show it ("MM/dd/yyyy"): its first and last day.
QPair<QString, QString> lastMonth();
/// The last `months` whole months: the first day of the first, the last day of last month ("MM/dd/yyyy").
QPair<QString, QString> lastMonths(int months);
/// A moment as the program binds it (the text both engines take; see db::Dialect::bindValue).
QString boundMoment(const QDateTime& moment);
/// Last month as the procedures bind it: its first moment and the first moment after it.
QVariantList lastMonthBound();
/// The benchmarks' employee code (the work rows' user).
QString benchUser();

/// What a report dialog's benchmark does on the dialog before its button is pressed: boxes typed,
/// check boxes and options set, list entries chosen (by object name).
struct DialogInputs {
    QList<QPair<QString, QString>> typed;  // a line edit and its text
    QList<QPair<QString, bool>> checked;   // a check box or option and its state
    QList<QPair<QString, int>> chosen;     // a combo box and its index
    int months = 1;                        // the period: the last whole months
};

/// Opens `dialog` with `properties`, sets its period to the last `inputs.months` months (a one-date dialog
/// its first day),
/// applies `inputs`, presses `generate` and writes the report the viewer `viewer` opened to a PDF file;
/// the time of it all and the report's detail rows; `report`, when given, the file of the report laid out.
Timed programDialogReport(const QString& dialog, const QVariantMap& properties, const QString& generate,
                          const QString& viewer, const DialogInputs& inputs = {}, QString* report = nullptr);

/// The report dialogs' benchmarks of ReportDialogBenchmarks.cpp.
void registerReportDialogBenchmarks(const RunConfig& config);

}  // namespace bench
