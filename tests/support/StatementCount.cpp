// Counting statements through SQLite's trace hook. The hook is looked up in the SQLite library the Qt
// driver loaded, so the tests need no SQLite headers or link of their own.
#include "StatementCount.h"

#include "Connection.h"

#include <dlfcn.h>
#include <QSqlDriver>

namespace statements {

namespace {
constexpr unsigned kTraceStmt = 0x01;  // SQLITE_TRACE_STMT: a prepared statement starts to run
using TraceCallback = int (*)(unsigned, void*, void*, void*);
using TraceV2 = int (*)(void*, unsigned, TraceCallback, void*);

// the library the driver plugin loaded (in the plugin's own scope, so it is asked for by name)
TraceV2 traceFunction() {
    void* library = dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* f = library ? dlsym(library, "sqlite3_trace_v2") : dlsym(RTLD_DEFAULT, "sqlite3_trace_v2");
    if (library) dlclose(library);
    return reinterpret_cast<TraceV2>(f);
}

int onStatement(unsigned, void* context, void*, void* text) {
    const char* sql = static_cast<const char*>(text);
    // statements of triggers come as comments "-- ..."; they are part of the statement that fired them
    if (sql && sql[0] == '-' && sql[1] == '-') return 0;
    static_cast<QStringList*>(context)->append(QString::fromUtf8(sql ? sql : ""));
    return 0;
}
}  // namespace

Counter::Counter(db::Connection& c) {
    if (!c.dialect().isSQLite()) return;
    const QVariant h = c.handle().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
    void* handle = *static_cast<void* const*>(h.constData());
    const TraceV2 trace = traceFunction();
    if (!handle || !trace) return;
    if (trace(handle, kTraceStmt, onStatement, &texts_) != 0) return;
    handle_ = handle;
}

Counter::~Counter() {
    if (handle_) traceFunction()(handle_, 0, nullptr, nullptr);
}

}  // namespace statements
