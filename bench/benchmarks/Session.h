// The program as the benchmarks run it: offscreen, logged in through its login window, on the
// generated hospital; and the plain queries of the floors, on the program's own connection.
#pragma once

#include "BenchDatabase.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class frmMedicare;

namespace bench {

/// Rows read by a plain query: every value of every row, as the driver answers them.
using PlainRows = QVector<QVariantList>;

/// Runs a plain statement on a connection (bound values when given) and reads every row into memory.
PlainRows plainOn(QSqlDatabase handle, const QString& sql, const QVariantList& params = {});

class Session {
public:
    static Session& instance();

    /// The database, once, before any benchmark runs.
    void configure(const BenchDatabase& where, int claims);
    const BenchDatabase& where() const { return where_; }
    int claims() const { return claims_; }
    /// "SQLite" or "PostgreSQL".
    QString engineLabel() const;

    /// Puts the program back to before its start: windows, component libraries, globals and the
    /// connection are gone; the login window is scripted to sign in as the benchmarks' employee.
    void resetProgram();
    /// The program's start-up (startup::Main) up to its main window: answers the window, or
    /// nullptr when the start failed (the reason in lastError()).
    frmMedicare* startProgram();
    /// The main window of a started program (starting it when it is not).
    frmMedicare* window();

    /// Error messages the program showed since the last call (and forgets them).
    QStringList takeErrors();
    QString lastError() const { return lastError_; }

    /// The program's connection, for the floors: the same Qt SQL driver and session.
    QSqlDatabase handle();
    /// Runs a plain statement (bound values when given) and reads every row into memory.
    PlainRows plain(const QString& sql, const QVariantList& params = {});
    /// Runs a plain statement that returns no rows.
    void plainExecute(const QString& sql, const QVariantList& params = {});
    /// Runs a statement with bound values on the program's connection, prepared once and kept as the
    /// program keeps its statements (on PostgreSQL a statement prepared, run and dropped at each call
    /// costs three round trips the program does not make); the caller reads it, then finish()es it.
    QSqlQuery& kept(const QString& sql, const QVariantList& params);

    /// The SQL of the server's date today at midnight (as the program's lists compare with it).
    QString todaySql() const;

private:
    BenchDatabase where_;
    int claims_ = 0;
    QString settingsFile_;
    QString lastError_;
    bool registered_ = false;
    QHash<QString, QSqlQuery> kept_;  // the floors' prepared statements, on the connection named keptOn_
    QString keptOn_;
};

inline Session& session() { return Session::instance(); }

}  // namespace bench
