// Reads traced through SQLite's trace hook, looked up in the SQLite library the Qt driver loaded (the
// benchmarks link no SQLite of their own), as the tests' statement counter does.
#include "Reads.h"

#include <dlfcn.h>
#include <QMap>
#include <QSqlDriver>
#include <QVariant>
#include <cstdio>
#include <memory>

namespace bench {

namespace {
constexpr unsigned kTraceStmt = 0x01;  // SQLITE_TRACE_STMT: a prepared statement starts to run
constexpr unsigned kTraceRow = 0x04;   // SQLITE_TRACE_ROW: a statement answers a row
using TraceCallback = int (*)(unsigned, void*, void*, void*);
using TraceV2 = int (*)(void*, unsigned, TraceCallback, void*);
using ColumnCount = int (*)(void*);
using ColumnName = const char* (*)(void*, int);

struct Sqlite {
    TraceV2 trace = nullptr;
    ColumnCount columnCount = nullptr;
    ColumnName columnName = nullptr;
};
const Sqlite& sqlite() {
    static const Sqlite s = [] {
        Sqlite f;
        void* library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        auto find = [library](const char* name) { return library ? dlsym(library, name) : dlsym(RTLD_DEFAULT, name); };
        f.trace = reinterpret_cast<TraceV2>(find("sqlite3_trace_v2"));
        f.columnCount = reinterpret_cast<ColumnCount>(find("sqlite3_column_count"));
        f.columnName = reinterpret_cast<ColumnName>(find("sqlite3_column_name"));
        if (library) dlclose(library);
        return f;
    }();
    return s;
}

void* sqliteHandle(const QSqlDatabase& handle) {
    if (!handle.isValid() || !handle.driver()) return nullptr;
    const QVariant h = handle.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<void* const*>(h.constData());
}

// What a traced connection does with a statement and a row.
struct Context {
    Reads* reads = nullptr;  // none: printing only
    QString label;
    bool print = false;
};
// The printing contexts of the connections printed for as long as they live (by SQLite handle).
QHash<void*, std::shared_ptr<Context>>& printed() {
    static QHash<void*, std::shared_ptr<Context>> p;
    return p;
}

int onTrace(unsigned kind, void* context, void* statement, void* x) {
    auto* c = static_cast<Context*>(context);
    if (kind == kTraceStmt) {
        const char* sql = static_cast<const char*>(x);
        // statements of triggers come as comments "-- ..."; they are part of the statement that fired them
        if (!sql || (sql[0] == '-' && sql[1] == '-')) return 0;
        if (c->reads) c->reads->statements << QString::fromUtf8(sql);
        if (c->print) std::fprintf(stderr, "[%s] %s\n", qPrintable(c->label), sql);
    } else if (kind == kTraceRow && c->reads) {
        const Sqlite& s = sqlite();
        ++c->reads->rows;
        const int n = s.columnCount(statement);
        for (int i = 0; i < n; ++i) {
            const char* name = s.columnName(statement, i);
            ++c->reads->values[QString::fromUtf8(name ? name : "").toLower()];
        }
    }
    return 0;
}

bool install(void* handle, Context* c) {
    const Sqlite& s = sqlite();
    if (!handle || !s.trace || !s.columnCount || !s.columnName) return false;
    return s.trace(handle, kTraceStmt | (c->reads ? kTraceRow : 0), onTrace, c) == 0;
}
}  // namespace

bool printingStatements() {
    static const bool print = qEnvironmentVariableIsSet("PHIC_BENCH_STATEMENTS");
    return print;
}

void printStatements(const QSqlDatabase& handle, const QString& label) {
    if (!printingStatements()) return;
    void* h = sqliteHandle(handle);
    if (!h) return;
    auto c = std::make_shared<Context>();
    c->label = label;
    c->print = true;
    // a handle SQLite gives again is a new connection: its context is replaced
    if (install(h, c.get())) printed().insert(h, c);
}

// ReadTrace's context lives in the trace itself: the hook is given it while the trace lives.
ReadTrace::ReadTrace(const QSqlDatabase& handle, QString label) : label_(std::move(label)) {
    void* h = sqliteHandle(handle);
    if (!h) return;
    auto* c = new Context;
    c->reads = &reads_;
    c->label = label_;
    c->print = printingStatements();
    if (!install(h, c)) {
        delete c;
        return;
    }
    handle_ = h;
    context_ = c;
}

ReadTrace::~ReadTrace() {
    if (!handle_) return;
    // the connection's printing goes on as before the trace, or its trace ends
    const auto p = printed().constFind(handle_);
    if (p != printed().constEnd())
        install(handle_, p->get());
    else
        sqlite().trace(handle_, 0, nullptr, nullptr);
    delete static_cast<Context*>(context_);
}

QString readsDifference(const Reads& program, const Reads& floor) {
    QStringList differ;
    QMap<QString, int> columns;  // in order, for the message
    for (auto it = program.values.cbegin(); it != program.values.cend(); ++it) columns.insert(it.key(), 0);
    for (auto it = floor.values.cbegin(); it != floor.values.cend(); ++it) columns.insert(it.key(), 0);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        const qint64 p = program.values.value(it.key()), f = floor.values.value(it.key());
        // more values than the program: another row or column; none of a column the program reads: a
        // column the screen shows and the floor does not read
        if (f > p || (p > 0 && f == 0)) differ << QStringLiteral("%1 %2 (%3)").arg(it.key()).arg(f).arg(p);
    }
    if (differ.isEmpty()) return {};
    return QStringLiteral(
               "the floor reads other values than the program (%1 statements and %2 rows, the program %3 and "
               "%4); values by column, the floor's (the program's): %5")
        .arg(floor.statements.size())
        .arg(floor.rows)
        .arg(program.statements.size())
        .arg(program.rows)
        .arg(differ.join(QStringLiteral(", ")));
}

}  // namespace bench
