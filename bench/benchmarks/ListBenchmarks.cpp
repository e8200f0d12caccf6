// The benchmarks of ListBenchmarks.h, each program path beside its floor.
#include "ListBenchmarks.h"

#include "Connection.h"
#include "ListGrid.h"
#include "ListLoad.h"
#include "Memory.h"
#include "NumberSearch.h"
#include "PersonName.h"
#include "PlainGrid.h"
#include "PlainScreen.h"
#include "Session.h"
#include "frmMedicare.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QThread>
#include <functional>
#include <optional>

namespace bench {

namespace {

const QString kName =
    personname::displaySql(QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"), QStringLiteral("m.MiddleName"));

// A claim's own shown name (the Posted list's name of a claim without a patient on file).
const QString kClaimName = personname::displaySql(QStringLiteral("mp.LastName"), QStringLiteral("mp.FirstName"),
                                                  QStringLiteral("mp.MiddleName"));

// The Posted list's columns after the name as its floors read them, and the page's default filter: the
// claims without a posted payment.
const QString kPostedColumns = QStringLiteral(
    "mp.MemberNumber, p.AdmDate, p.DcrDate, mp.IDNum, mp.TransmittalNum, mp.RefiledNum, mp.TransDate, mp.isFiled");

const QString kUnpaid = QStringLiteral("NOT EXISTS (SELECT 1 FROM Medicare.tbMedPayment y WHERE y.IDNum = mp.IDNum)");

// The data rows a list shows: a list without rows keeps one blank row.
qint64 shownRows(const ListGrid* grid) {
    const int rows = grid->Rows() - 1;
    if (rows == 1 && grid->TextMatrix(1, 0).isEmpty()) return 0;
    return rows;
}

// Waits, delivering the window's events, until the page's list holds every row of its load (the rows
// after the first page arrive from the list's background read).
void waitWhole(frmMedicare* w, int tab) {
    if (!w->listLoading(tab)) return;
    QEventLoop wait;
    const QMetaObject::Connection done = QObject::connect(w, &frmMedicare::listComplete, &wait, [&, tab](int page) {
        if (page == tab) wait.quit();
    });
    wait.exec();
    QObject::disconnect(done);
}

// Waits (untimed) until the server has ended the reads of the loads just dropped. A read cancelled a few
// milliseconds after it began still runs a while on the server (its parallel workers, just started, must
// end first: about 30 ms at 200,000 claims), and the next run's first page would pay for it; a clerk's
// first search of the day finds no such read. SQLite's reads run in the program: its dropped read ends
// in the reader's own thread.
void awaitDroppedReads() {
    if (session().where().engine != db::Engine::PostgreSQL) return;
    Stopwatch waited;
    while (waited.seconds() < 10) {
        const PlainRows active = session().plain(QStringLiteral(
            "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND state = 'active' "
            "AND backend_type IN ('client backend', 'parallel worker') AND pid <> pg_backend_pid()"));
        if (active.isEmpty() || active.first().value(0).toInt() == 0) return;
        QThread::usleep(500);
    }
}

}  // namespace

// Loads list `tab` with `search` in its box, by its Search button, and lets the window paint: the
// list as the clerk sees it. `firstScreen`: the clock stops once the first page is shown and painted
// (the rest then arrives outside the stopwatch); otherwise once every row has arrived.
Timed loadList(int tab, const QString& search, bool firstScreen) {
    frmMedicare* w = session().window();
    const QString page = QString::number(tab);
    auto* pages = control<QTabWidget>(w, QStringLiteral("ssTabMed"));
    if (pages->currentIndex() != tab) pages->setCurrentIndex(tab);
    auto* list = control<ListGrid>(w, QStringLiteral("flexMSHList_") + page);
    auto* button = control<QPushButton>(w, QStringLiteral("cmdSearch_") + page);
    control<QLineEdit>(w, QStringLiteral("txtSearch_") + page)->setText(search);
    // each load starts from an empty list, as the first search of the day does
    list->clearRows();
    if (tab == 2) control<ListGrid>(w, QStringLiteral("flexMSHSubList"))->clearRows();
    button->setEnabled(true);  // a search disables its button until the box changes
    drawPending();             // the emptied list drawn, its scroll bars gone, before the clerk searches
    Stopwatch clock;
    button->click();
    QCoreApplication::processEvents();
    if (!firstScreen) {
        waitWhole(w, tab);
        QCoreApplication::processEvents();
    }
    const double seconds = clock.seconds();
    // the Discharge page's rows are its patients and the first one's confinements beneath them
    const qint64 sub = tab == 2 ? shownRows(control<ListGrid>(w, QStringLiteral("flexMSHSubList"))) : 0;
    const Timed timed{seconds, shownRows(list) + sub};
    // the next run starts with no read of this one going on: the rest of a first screenful's list is
    // dropped as a new search drops it (waiting for it would cost each of the many short runs the
    // whole list's time)
    for (db::ListLoad* load : w->findChildren<db::ListLoad*>()) load->cancel();
    if (firstScreen) awaitDroppedReads();
    return timed;
}

namespace {

// ---- the floors of the lists: what the list shows, and the facts of its colours

struct ListFloor {
    QString sql;
    QVariantList params;
};

ListFloor listFloor(int tab, Search search, const QString& text) {
    const QString today = session().todaySql();
    ListFloor f;
    auto add = [&](const QString& idColumn) {
        if (search == Search::Name) {
            f.sql += lastNameSearch(QStringLiteral("m.LastName"), text, f.params);
        } else if (search == Search::Id) {
            // the key typed is a whole key the list shows, which no other key starts with: equality
            // answers the same row, the cheapest way each engine has (a LIKE reads every key where the
            // column's collation does not order by code point)
            f.sql += QStringLiteral(" AND %1 = ?").arg(idColumn);
            f.params << text.trimmed().toUpper();
        }
    };
    switch (tab) {
        case 0:
            f.sql = QStringLiteral(
                        "SELECT %1, p.AdmDate, p.DcrDate, p.AccountNum, p.IDNum, f.IDNum AS Form1 "
                        "FROM Patient_Data.tbPatient p LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                        "LEFT JOIN Medicare.tbMedForm1 f ON f.IDNum = p.IDNum WHERE p.DcrDate IS NULL")
                        .arg(kName);
            add(QStringLiteral("p.IDNum"));
            f.sql += QStringLiteral(" ORDER BY 1, p.IDNum");
            break;
        case 1:
            f.sql = QStringLiteral(
                        "SELECT %1, o.IDNum, '', m.BirthDate FROM Patient_Data.tbOutPatient o "
                        "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum WHERE o.AdmDate >= %2")
                        .arg(kName, today);
            if (search == Search::Id) {
                f.sql += QStringLiteral(" AND o.IDNum = ?");
                f.params << text.trimmed() + QStringLiteral("B");
            } else {
                add({});
            }
            f.sql += QStringLiteral(" ORDER BY 1, o.IDNum");
            break;
        case 2: {
            // the latest discharged admission of each patient, the search narrowing the admissions read
            QString narrow;
            if (search == Search::Name) {
                narrow = QStringLiteral(" AND HospNum IN (SELECT HospNum FROM Patient_Data.tbMaster WHERE 1 = 1%1)")
                             .arg(lastNameSearch(QStringLiteral("LastName"), text, f.params));
            } else if (search == Search::Id) {
                narrow = QStringLiteral(" AND HospNum = ?");
                f.params << text.trimmed().toUpper();
            }
            f.sql =
                QStringLiteral(
                    "SELECT %1, m.BirthDate, m.HospNum, x.IDNum FROM Patient_Data.tbMaster m JOIN "
                    "(SELECT HospNum, IDNum, ROW_NUMBER() OVER (PARTITION BY HospNum ORDER BY DcrDate DESC, IDNum "
                    "DESC) AS k "
                    "FROM Patient_Data.tbPatient WHERE DcrDate IS NOT NULL%2) x ON x.HospNum = m.HospNum AND x.k = 1 "
                    "ORDER BY 1, m.HospNum")
                    .arg(kName, narrow);
            break;
        }
        case 3:
            // computed today (the page's default), in-patients; the last log of the claim, its user, its
            // credit memo and its claim row's colour facts. The claims with a log row of today are found
            // through the log's LogDate index and each one's last log through its (IDNum, LogDate) index:
            // grouped instead, the day's rows are read in the order of the second index, which SQLite
            // then walks whole
            f.sql =
                QStringLiteral(
                    "SELECT %1, a.IDNum, COALESCE(p.AccountNum, ''), (SELECT MAX(c.LogDate) FROM "
                    "Medicare.tbMedComputedLog c WHERE c.IDNum = a.IDNum) AS LastLog, u.LastName, u.FirstName, "
                    "p.HospNum, cm.IDNum AS CM, t.TransDate, t.isFiled "
                    "FROM Medicare.tbMedActual a JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum "
                    "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                    "LEFT JOIN Password.tbPasswordMaster u ON u.EmployeeID = a.UserID "
                    "LEFT JOIN Medicare.tbMedCM cm ON cm.IDNum = a.IDNum LEFT JOIN Medicare.tbMedPatient t ON t.IDNum "
                    "= a.IDNum "
                    "WHERE a.IDNum IN (SELECT l.IDNum FROM Medicare.tbMedComputedLog l WHERE l.LogDate >= %2)")
                    .arg(kName, today);
            add(QStringLiteral("a.IDNum"));
            f.sql += QStringLiteral(" ORDER BY 1, 2");
            break;
        case 4:
            // claims of in-patients without a posted payment (the page's default), with their colour facts
            f.sql = QStringLiteral(
                        "SELECT %1, %2 FROM Medicare.tbMedPatient mp JOIN Patient_Data.tbPatient p ON "
                        "p.IDNum = mp.IDNum "
                        "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum WHERE %3")
                        .arg(kName, kPostedColumns, kUnpaid);
            add(QStringLiteral("mp.IDNum"));
            f.sql += QStringLiteral(" ORDER BY 1, mp.IDNum");
            break;
    }
    // the Posted list searched by name keeps the claims of a patient of that name among its many claims
    // without payment: the patient joined rather than outer-joined lets SQLite start from the last names'
    // range, as the program's search starts (PostgreSQL sees by itself that the range's condition refuses a
    // missing patient); the other lists' own filters (admitted now, registered or computed today) keep
    // fewer rows than the range, and their statements start from those
    if (tab == 4 && search == Search::Name) {
        f.sql.replace(QStringLiteral("LEFT JOIN Patient_Data.tbMaster m "),
                      QStringLiteral("JOIN Patient_Data.tbMaster m "));
        // and, as the list must, the in-patients' claims named otherwise: an admission without a
        // hospital number by its visit's patient, one whose patient is not on file by the claim's own name
        f.sql.chop(QStringLiteral(" ORDER BY 1, mp.IDNum").size());
        f.sql += QStringLiteral(
                     " UNION ALL SELECT %1, %2 FROM Patient_Data.tbMaster m JOIN Patient_Data.tbOutPatient o ON "
                     "o.HospNum = m.HospNum JOIN Patient_Data.tbPatient p ON p.IDNum = o.IDNum AND p.HospNum IS NULL "
                     "JOIN Medicare.tbMedPatient mp ON mp.IDNum = p.IDNum WHERE %3")
                     .arg(kName, kPostedColumns, kUnpaid) +
                 lastNameSearch(QStringLiteral("m.LastName"), text, f.params);
        f.sql += QStringLiteral(
                     " UNION ALL SELECT %1, %2 FROM Medicare.tbMedPatient mp JOIN Patient_Data.tbPatient p ON p.IDNum "
                     "= mp.IDNum LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = mp.IDNum WHERE (SELECT m.HospNum "
                     "FROM Patient_Data.tbMaster m WHERE m.HospNum = COALESCE(p.HospNum, o.HospNum)) IS NULL AND %3")
                     .arg(kClaimName, kPostedColumns, kUnpaid) +
                 lastNameSearch(QStringLiteral("mp.LastName"), text, f.params) + QStringLiteral(" ORDER BY 1, 5");
    }
    return f;
}

// The Discharge list's own statement, run plainly: each patient's latest discharge by a probe of the
// (HospNum, DcrDate, IDNum) index, the search as the list states it.
ListFloor dischargeOwnStatement(Search search, const QString& text) {
    ListFloor f;
    const QString upper = text.trimmed().toUpper();
    QString filter;
    if (search == Search::Name)
        filter = db::nameOrNumberCondition(db::Dialect(session().where().engine), kName, QStringLiteral("m.LastName"),
                                           QStringLiteral("m.HospNum"), upper, f.params);
    else if (search == Search::Id)
        filter = db::numberPrefixCondition(QStringLiteral("m.HospNum"), upper, f.params);
    f.sql = QStringLiteral(
                "SELECT %1, m.BirthDate, m.HospNum, (SELECT x.IDNum FROM Patient_Data.tbPatient x WHERE x.HospNum = "
                "m.HospNum "
                "AND x.DcrDate IS NOT NULL ORDER BY x.DcrDate DESC, x.IDNum DESC LIMIT 1) "
                "FROM Patient_Data.tbMaster m WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient p "
                "WHERE p.HospNum = m.HospNum AND p.DcrDate IS NOT NULL)%2 ORDER BY 1, m.HospNum")
                .arg(kName, filter);
    return f;
}

// The Posted list's first rows by the names' indexes: the claims of the first patients in name order
// (the patients' index walked, then their admissions and claims), and of the claims of admissions whose
// patient is not on file only those up to the last of those rows' names, by the claims' own names'
// index (all of them when the patients give fewer rows). The patient's absence asked as a look-up: as
// NOT EXISTS, PostgreSQL expects no such admission and hashes every admission against every patient.
ListFloor postedFirstRows(int firstRows) {
    const QString orphans =
        QStringLiteral(
            "SELECT * FROM (SELECT %1 AS n, %2 FROM Medicare.tbMedPatient mp JOIN Patient_Data.tbPatient p ON p.IDNum "
            "= mp.IDNum WHERE (SELECT m.HospNum FROM Patient_Data.tbMaster m WHERE m.HospNum = p.HospNum) IS NULL AND "
            "%3 "
            "AND ")
            .arg(kClaimName, kPostedColumns, kUnpaid);
    ListFloor f;
    f.sql =
        QStringLiteral(
            "WITH f AS (SELECT * FROM (SELECT %1 AS n, %2 FROM Patient_Data.tbMaster m JOIN Patient_Data.tbPatient p "
            "ON p.HospNum = m.HospNum JOIN Medicare.tbMedPatient mp ON mp.IDNum = p.IDNum WHERE %3 "
            "ORDER BY 1, mp.IDNum LIMIT ?) a), lastrow AS (SELECT n FROM f ORDER BY n, IDNum LIMIT 1 OFFSET ?) "
            "SELECT * FROM f UNION ALL ")
            .arg(kName, kPostedColumns, kUnpaid) +
        orphans + kClaimName +
        QStringLiteral(" <= (SELECT n FROM lastrow) ORDER BY 1, mp.IDNum LIMIT ?) b UNION ALL ") + orphans +
        QStringLiteral("NOT EXISTS (SELECT 1 FROM lastrow) ORDER BY 1, mp.IDNum LIMIT ?) c ORDER BY 1, 5");
    f.params << firstRows << firstRows - 1 << firstRows << firstRows;
    return f;
}

}  // namespace

// `firstRows` above 0: only the statement's first rows (the first screenful's floor).
Timed floorList(int tab, Search search, const QString& text, int firstRows) {
    // the program is up (untimed); the plain views take its grids' sizes
    frmMedicare* w = session().window();
    auto* pages = control<QTabWidget>(w, QStringLiteral("ssTabMed"));
    if (pages->currentIndex() != tab) pages->setCurrentIndex(tab);  // the page shown, its grids placed
    const QString listName = QStringLiteral("flexMSHList_") + QString::number(tab);
    const QSize listSize = control<ListGrid>(w, listName)->size();
    const QSize subSize = tab == 2 ? control<ListGrid>(w, QStringLiteral("flexMSHSubList"))->size() : QSize();
    // `planned`: a first page planned for its values, as the program's list load reads it (a plan kept
    // for any LIMIT reads the walks as for the whole answer); the plain statements keep the kept plan,
    // their cheaper here (planned for 200 rows, the Discharge list's ROW_NUMBER() statement took 3–4 s
    // at 2,000,000 claims)
    auto once = [&](ListFloor f, bool planned = false) -> Timed {
        if (firstRows > 0) {
            f.sql += QStringLiteral(" LIMIT ?");
            f.params << firstRows;
        }
        const db::Dialect dialect(session().where().engine);
        planned = planned && firstRows > 0 && !dialect.valuePlans(true).isEmpty();
        // each load starts from an empty view, as the program's list is emptied before its search
        emptyPlainRows(listName);
        if (tab == 2) emptyPlainRows(QStringLiteral("flexMSHSubList"));
        Stopwatch clock;
        if (planned) session().plainExecute(dialect.valuePlans(true), {});
        const PlainRows rows = session().plain(f.sql, f.params);
        if (planned) session().plainExecute(dialect.valuePlans(false), {});
        drawPlainRows(listName, rows, listSize);
        if (tab == 2 && !rows.isEmpty()) {
            // the Discharge page also lists the confinements of the first patient
            const PlainRows sub = session().plain(
                QStringLiteral("SELECT %1, p.DcrDate, p.AccountNum, p.IDNum FROM Patient_Data.tbPatient p "
                               "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                               "WHERE p.HospNum = ? ORDER BY p.AdmDate DESC, p.IDNum DESC")
                    .arg(kName),
                {rows.first().value(2)});
            drawPlainRows(QStringLiteral("flexMSHSubList"), sub, subSize);
            return {clock.seconds(), rows.size() + sub.size()};
        }
        return {clock.seconds(), rows.size()};
    };
    // the Posted list's first screenful: the plain statement's first rows or the names' indexes' walk; the
    // Discharge list: the ROW_NUMBER() statement or the list's own, whichever the engine answers faster
    std::function<Timed()> other;
    if (tab == 4 && search == Search::None && firstRows > 0)
        other = [&] { return once(postedFirstRows(firstRows), true); };
    else if (tab == 2)
        other = [&] { return once(dischargeOwnStatement(search, text), true); };
    if (!other) return once(listFloor(tab, search, text));
    // which of the two is the cheaper is found once, on the floor's first (untimed) run: each run twice in
    // turns, their second runs compared (the first reads the pages for both); the later runs run that one
    // only, as a floor that ran both at each repetition paid for the dearer (at 2,000,000 claims the
    // Discharge list's ROW_NUMBER() statement for its first screenful: about 3 s)
    static QHash<QString, bool> otherIsCheaper;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(tab).arg(int(search)).arg(text).arg(firstRows);
    if (const auto known = otherIsCheaper.constFind(key); known != otherIsCheaper.constEnd())
        return *known ? other() : once(listFloor(tab, search, text));
    once(listFloor(tab, search, text));
    other();
    const Timed plain = once(listFloor(tab, search, text));
    const Timed cheaper = other();
    otherIsCheaper.insert(key, cheaper.seconds < plain.seconds);
    return cheaper.seconds < plain.seconds ? cheaper : plain;
}

namespace {

// The keys the ID searches type: a row each list shows with its default filters (found once).
struct SearchKeys {
    QString inPatient, outPatientVisit, hospNum, computed, posted;
};

const SearchKeys& searchKeys() {
    static std::optional<SearchKeys> keys;
    if (keys) return *keys;
    const QString today = session().todaySql();
    auto first = [](const PlainRows& rows) {
        return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first().toString();
    };
    auto one = [&](const QString& sql, const QString& fallback) {
        QString v = first(session().plain(sql));
        if (v.isEmpty() && !fallback.isEmpty()) v = first(session().plain(fallback));
        return v;
    };
    SearchKeys k;
    k.inPatient = one(QStringLiteral("SELECT MAX(IDNum) FROM Patient_Data.tbPatient WHERE DcrDate IS NULL"),
                      QStringLiteral("SELECT MAX(IDNum) FROM Patient_Data.tbPatient"));
    k.outPatientVisit =
        one(QStringLiteral("SELECT MAX(IDNum) FROM Patient_Data.tbOutPatient WHERE AdmDate >= %1").arg(today),
            QStringLiteral("SELECT MAX(IDNum) FROM Patient_Data.tbOutPatient"));
    k.outPatientVisit.chop(1);  // the visit number without its "B"
    k.hospNum = one(QStringLiteral("SELECT MIN(HospNum) FROM Patient_Data.tbPatient WHERE DcrDate IS NOT NULL"), {});
    k.computed = one(
        QStringLiteral(
            "SELECT MAX(l.IDNum) FROM Medicare.tbMedComputedLog l JOIN Patient_Data.tbPatient p ON p.IDNum = l.IDNum "
            "WHERE l.LogDate >= %1")
            .arg(today),
        QStringLiteral(
            "SELECT MAX(a.IDNum) FROM Medicare.tbMedActual a JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum"));
    k.posted = one(
        QStringLiteral(
            "SELECT MAX(mp.IDNum) FROM Medicare.tbMedPatient mp JOIN Patient_Data.tbPatient p ON p.IDNum = mp.IDNum "
            "WHERE ") +
            kUnpaid,
        {});
    keys = k;
    return *keys;
}

}  // namespace

QString idSearch(int tab) {
    const SearchKeys& k = searchKeys();
    switch (tab) {
        case 0:
            return k.inPatient;
        case 1:
            return k.outPatientVisit;
        case 2:
            return k.hospNum;
        case 3:
            return k.computed;
        default:
            return k.posted;
    }
}

// ---- memory of the largest list

std::pair<double, qint64> programPostedMemory() {
    frmMedicare* w = session().window();
    auto* pages = control<QTabWidget>(w, QStringLiteral("ssTabMed"));
    if (pages->currentIndex() != 4) pages->setCurrentIndex(4);
    auto* list = control<ListGrid>(w, QStringLiteral("flexMSHList_4"));
    auto* button = control<QPushButton>(w, QStringLiteral("cmdSearch_4"));
    control<QLineEdit>(w, QStringLiteral("txtSearch_4"))->setText(QString());
    list->clearRows();
    button->setEnabled(true);
    QCoreApplication::processEvents();
    memory::releaseFreeMemory();
    const bool peak = memory::resetPeak();
    const qint64 before = memory::residentKb();
    button->click();
    QCoreApplication::processEvents();
    waitWhole(w, 4);  // the whole list, the rows after the first page read in the background
    const qint64 after = peak ? memory::peakKb() : memory::residentKb();
    return {double(after - before) / 1024.0, shownRows(list)};
}

// The list keeps its statement's rows: the seven columns it shows and the two its colours read, each
// value as the program's connection answers it (a date as a date: SQLite's driver answers the text, which
// the connection reads into its date). The floor holds the same nine values a row, the dates as dates.
std::pair<double, qint64> floorPostedMemory() {
    const ListFloor f = listFloor(4, Search::None, {});
    const db::Dialect dialect(session().where().engine);
    session().handle();
    memory::releaseFreeMemory();
    const bool peak = memory::resetPeak();
    const qint64 before = memory::residentKb();
    PlainRows rows;  // held while measured
    QSqlQuery& q = session().kept(f.sql, f.params);
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row << dialect.readValue(q.value(i));
        rows << row;
    }
    q.finish();
    const qint64 after = peak ? memory::peakKb() : memory::residentKb();
    return {double(after - before) / 1024.0, rows.size()};
}

}  // namespace bench
