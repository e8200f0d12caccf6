// What the files of benchmarks share: a timed step, its registration beside its floor, the floors' plain
// reads, the keys and periods the rows take, and the small helpers of the program's side (a screen's script,
// a control by its name).
#pragma once

#include "Benchmarks.h"
#include "DbError.h"
#include "Results.h"
#include "ScreenHost.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <utility>

class QWidget;

class QPainter;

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

// ---- running a row (Runner.cpp)

/// Registers an operation's program side and its floor.
void timed(const Operation& op, Step program, Step floor, const RunConfig& config);

// A memory side answers the growth of the peak resident memory in megabytes, and its rows.
using MemoryStep = std::function<std::pair<double, qint64>()>;

/// Registers one side of a memory row: it runs once and answers the growth of the peak memory.
void registerMemorySide(const QString& key, bool program, MemoryStep step);

/// What the event loop of a clerk's session would have done by now, done before a run and outside its
/// stopwatch (Runner.cpp says why).
void settle();

// ---- a timed save

/// A save timed, then taken back: `save` runs inside a transaction of the program's connection that is
/// rolled back once its clock has stopped (the program's own transactions join it; a floor writes its
/// statements in it), so a save leaves the hospital as it found it and a second run on the same day
/// measures the same rows. Both sides of a save row run this way: neither times a BEGIN or a COMMIT.
Timed rolledBack(const Step& save);

// ---- the program's side

/// Runs the event loop until `window` has received its first paint event from now (the window as the
/// clerk first sees it, all its controls drawn), at most ten seconds; a window never painted is the row's
/// error. Both sides of every row that opens a window call it before their clock stops: the program's
/// through its screen's script (ScopedScript), the floor's in showPlainScreen.
void awaitFirstPaint(QWidget* window);

// A screen's script for one opening: it refers to the caller's locals, so it goes with them. The screen's
// first paint is shown before the script runs, as the clerk sees the window before acting in it; a row
// that opens a screen with nothing to do in it scripts it with no step, so that its opening is timed
// until that paint.
class ScopedScript {
public:
    explicit ScopedScript(QString name, std::function<void(QWidget*)> fn = {}) : name_(std::move(name)) {
        ui::screens().script(name_, [fn = std::move(fn)](QWidget* w) {
            awaitFirstPaint(w);
            if (fn) fn(w);
        });
    }
    ~ScopedScript() { ui::screens().unscript(name_); }
    ScopedScript(const ScopedScript&) = delete;
    ScopedScript& operator=(const ScopedScript&) = delete;

private:
    QString name_;
};

// A control of a window or a screen by its object name (they keep their controls to themselves).
template <class T>
T* control(const QObject* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) throw db::DbError(w->objectName() + QStringLiteral(" has no ") + name);
    return c;
}

// ---- the floors' plain reads

/// A plain statement's rows, each a map of its lower-cased column names (prepared once and kept).
QList<QVariantMap> plainMaps(const QString& sql, const QVariantList& params);

/// A floor's plain stand-in for a report's layout: each row's values joined by blanks into one text line,
/// sixty lines a page (at least one page). With `fields` (lower-cased column names), only those of a
/// row's columns, in that order: what the report draws of each row.
QVector<QStringList> plainPages(const QList<QVariantMap>& rows, const QStringList& fields = {});
/// The lines a floor's plain viewer draws on its page: the heading line of the column names (`fields`, else
/// every column of the first row), then the first of plainPages' pages.
QStringList firstPageLines(const QList<QVariantMap>& rows, const QStringList& fields = {});
/// Draws one page of a floor's text with `painter`, set to the page in points: `heading` in bold at the
/// top, then each of `lines` below it, one text each in 8-point Arial (for a device of vertical resolution
/// `dpiY`), as the reports draw their texts. The floors' PDF files and plain viewer draw their pages so.
void drawTextLines(QPainter& painter, int dpiY, const QString& heading, const QStringList& lines);
/// A floor's plain stand-in for a report's PDF file: the lines of plainPages drawn one text each with
/// QPainter into a QPdfWriter, Letter pages at 600 dots an inch in 8-point Arial, as the reports' export
/// draws its texts, under a heading line of the column names drawn in bold on each page (every report
/// heads its columns or its title in bold, so its file embeds the bold face too).
void plainPdf(const QList<QVariantMap>& rows, const QString& fileName, const QStringList& fields = {});

/// A date as the floors bind it ("yyyy-MM-dd 00:00:00.000").
QString dbDate(const QDate& d);
/// A searched text as a LIKE takes it: trimmed, upper case, "%" after it.
QString likeOf(const QString& text);
/// " AND ...": the rows whose last name `lastName` starts with `text`, as the program's name searches
/// read them (the range of the last names' index, then the LIKE); its values appended to `params`.
QString lastNameSearch(const QString& lastName, const QString& text, QVariantList& params);

// ---- the keys and periods the rows take

/// Up to 64 values of the first column of a query's rows, spread evenly over them, each once.
QStringList spreadSample(const QString& sql);
/// Last month as the dialogs' pickers show it ("MM/dd/yyyy"): its first and last day.
QPair<QString, QString> lastMonth();
/// The last `months` whole months: the first day of the first, the last day of last month ("MM/dd/yyyy").
QPair<QString, QString> lastMonths(int months);
/// The latest year with discharges: its first and last day.
std::pair<QDate, QDate> reportYear();
/// A moment as the program binds it (the text both engines take; see db::Dialect::bindValue).
QString boundMoment(const QDateTime& moment);
/// Last month as the procedures bind it: its first moment and the first moment after it.
QVariantList lastMonthBound();
/// The benchmarks' employee code (the work rows' user).
QString benchUser();

}  // namespace bench
