// The helpers the files of benchmarks share (BenchKit.h).
#include "BenchKit.h"

#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Formats.h"
#include "NumberSearch.h"
#include "Session.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QWidget>

namespace bench {

Timed rolledBack(const Step& save) {
    session().handle();
    db::Transaction undo(db::shared(), QStringLiteral("bench: a timed save, taken back"));
    const Timed timed = save();
    undo.rollback();
    return timed;
}

namespace {

// Notes a paint event delivered to a window or any of its widgets.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(const QWidget* window) : window_(window) {}
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            painted = true;
        return false;
    }

private:
    const QWidget* window_;
};

}  // namespace

void awaitFirstPaint(QWidget* window) {
    const QWidget* top = window->window();
    PaintSeen seen(top);
    QCoreApplication::instance()->installEventFilter(&seen);
    // the paint comes with the window's first exposure, in the events its showing posted: a pass of the
    // loop delivers it whole (every control of the window drawn in the one paint of its surface)
    const QDeadlineTimer limit(10000);
    while (!seen.painted && top->isVisible() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::instance()->removeEventFilter(&seen);
    if (!seen.painted)
        throw db::DbError(top->objectName() + QStringLiteral(": the window was shown but never painted"));
}

QString dbDate(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"); }

QString likeOf(const QString& text) { return text.trimmed().toUpper() + QLatin1Char('%'); }

// " AND ...": the rows whose last name `lastName` starts with `text`, read as the program's name
// searches read them: the range of the last names' index (db::lastNameRange), then the LIKE on the
// few rows in it (alone when the text bounds no last name).
QString lastNameSearch(const QString& lastName, const QString& text, QVariantList& params) {
    const QString range = db::lastNameRange(db::Dialect(session().where().engine), lastName, text, params);
    params << likeOf(text);
    return (range.isEmpty() ? QString() : QStringLiteral(" AND ") + range) +
           QStringLiteral(" AND UPPER(%1) LIKE ?").arg(lastName);
}

QList<QVariantMap> plainMaps(const QString& sql, const QVariantList& params) {
    QSqlQuery& q = session().kept(sql, params);
    QList<QVariantMap> rows;
    const QSqlRecord rec = q.record();
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < rec.count(); ++i) row.insert(rec.fieldName(i).toLower(), q.value(i));
        rows << row;
    }
    q.finish();
    return rows;
}

QVector<QStringList> plainPages(const QList<QVariantMap>& rows, const QStringList& fields) {
    constexpr int kLinesPerPage = 60;
    QVector<QStringList> pages;
    for (const QVariantMap& row : rows) {
        if (pages.isEmpty() || pages.last().size() == kLinesPerPage) pages.append(QStringList());
        QStringList values;
        if (fields.isEmpty()) {
            for (const QVariant& v : row) values << v.toString();
        } else {
            for (const QString& field : fields)
                if (const auto it = row.constFind(field); it != row.constEnd()) values << it->toString();
        }
        pages.last() << values.join(QLatin1Char(' '));
    }
    if (pages.isEmpty()) pages.append(QStringList());
    return pages;
}

namespace {
/// The column names above a page's rows (`fields`, else every column of the first row).
QString headingLine(const QList<QVariantMap>& rows, const QStringList& fields) {
    QStringList headings;
    if (!rows.isEmpty())
        for (const QString& name : rows.first().keys())
            if (fields.isEmpty() || fields.contains(name)) headings << name;
    return headings.join(QLatin1Char(' '));
}
}  // namespace

QStringList firstPageLines(const QList<QVariantMap>& rows, const QStringList& fields) {
    return QStringList{headingLine(rows, fields)} + plainPages(rows, fields).value(0);
}

void drawTextLines(QPainter& painter, int dpiY, const QString& heading, const QStringList& lines) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8 * 72.0 / dpiY);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRectF(36, 24, 540, 12), int(Qt::AlignLeft | Qt::AlignVCenter), heading);
    painter.setFont(font);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(36, 36 + 12 * i, 540, 12), int(Qt::AlignLeft | Qt::AlignVCenter), lines[i]);
}

void plainPdf(const QList<QVariantMap>& rows, const QString& fileName, const QStringList& fields) {
    const QVector<QStringList> pages = plainPages(rows, fields);
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) throw db::DbError(QStringLiteral("the floor's PDF file was not written"));
    const double scale = writer.logicalDpiX() / 72.0;  // the pages in points, as the reports draw them
    painter.scale(scale, scale);
    // the column names above each page's rows, in bold as the reports head their columns and titles: the
    // file holds the bold face as well, as every report's file does
    const QString heading = headingLine(rows, fields);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0) writer.newPage();
        drawTextLines(painter, writer.logicalDpiY(), heading, pages[p]);
    }
    // a report without rows still gives its page: its title and column headings in bold, its period and
    // page line in plain text, so its file holds both faces as a report's with rows does; one bold and one
    // plain line stand for them
    if (rows.isEmpty())
        drawTextLines(painter, writer.logicalDpiY(), QStringLiteral("No rows"), {QStringLiteral("Page 1 of 1")});
    if (!painter.end()) throw db::DbError(QStringLiteral("the floor's PDF file was not written"));
}

/// Up to 64 values of the first column of a query's rows, spread evenly over them, each once.
QStringList spreadSample(const QString& sql) {
    const PlainRows all = session().plain(sql);
    const int want = 64;
    QStringList values;
    for (int i = 0; i < want && !all.isEmpty(); ++i) {
        const QString value = all[qsizetype(i) * all.size() / want].first().toString();
        if (!values.contains(value)) values << value;
    }
    return values;
}

QPair<QString, QString> lastMonth() { return lastMonths(1); }

QPair<QString, QString> lastMonths(int months) {
    const QDate first = QDate::currentDate().addMonths(-months), last = QDate::currentDate().addMonths(-1);
    return {QDate(first.year(), first.month(), 1).toString(QStringLiteral("MM/dd/yyyy")),
            QDate(last.year(), last.month(), last.daysInMonth()).toString(QStringLiteral("MM/dd/yyyy"))};
}

/// The latest year with discharges: its first and last day.
std::pair<QDate, QDate> reportYear() {
    static const int year = [] {
        const QList<QVariantMap> rows =
            plainMaps(QStringLiteral("SELECT MAX(DcrDate) AS Latest FROM Medicare.tbMedPatient"), {});
        const QVariant v = rows.value(0).value(QStringLiteral("latest"));
        const QDate latest = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                                : QDate::fromString(v.toString().left(10), Qt::ISODate);
        return latest.isValid() ? latest.year() : QDate::currentDate().year();
    }();
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

QString boundMoment(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

QVariantList lastMonthBound() {
    const auto [start, end] = lastMonth();
    return {boundMoment(dates::periodStart(dates::parseDate(start))),
            boundMoment(dates::periodEnd(dates::parseDate(end)))};
}

QString benchUser() { return CurrentUser().EmployeeCode(); }

}  // namespace bench
