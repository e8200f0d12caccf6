// Procedure registry: the database's stored procedures, as C++ functions called by the system's names.
#pragma once

#include "Recordset.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>

namespace db {

class Connection;

/// The arguments of a procedure call, by position. Callers may pass fewer than the procedure
/// takes: a missing argument reads as Null (and as the typed fallback).
class ProcArgs {
public:
    ProcArgs(QVariantList values) : v_(std::move(values)) {}
    int count() const { return int(v_.size()); }
    QVariant at(int i) const { return i < v_.size() ? v_[i] : QVariant(); }
    bool isNull(int i) const { return at(i).isNull(); }
    QString text(int i, const QString& ifNull = {}) const;
    int integer(int i, int ifNull = 0) const;
    double number(int i, double ifNull = 0) const;
    /// An amount argument read exactly (Money::fromVariant): db::money values, decimal text
    /// ("1,234.50"), numbers; Null and unreadable values are zero.
    Money money(int i) const { return Money::fromVariant(at(i)); }
    bool flag(int i, bool ifNull = false) const;
    QDateTime dateTime(int i) const;
    const QVariantList& values() const { return v_; }

private:
    QVariantList v_;
};

using Procedure = std::function<Recordset(Connection&, const ProcArgs&)>;

/// Finds a procedure by any of the names the system uses: "Medicare..Medic_GetUserName",
/// "Medicare.dbo.Medic_GetUserName", "medic_getusername" (no prefix means Medicare), and
/// "Patient_Data..SP_AOPD_CheckCompanyAccount" for the other databases. Case does not matter.
class ProcedureRegistry {
public:
    static ProcedureRegistry& instance();

    /// Registers the procedure under its name; a name registered again is replaced (the tests stand
    /// in for procedures so) and kept in replaced().
    void add(const QString& name, Procedure fn);
    bool has(const QString& name) const;
    /// Runs the procedure; an unknown name raises DbError ("Could not find stored procedure ...").
    Recordset call(Connection& c, const QString& name, const QVariantList& args) const;
    /// The registry key of a name: "<database>.<procedure>", lower case.
    static QString normalize(const QString& name);
    QStringList names() const;
    /// The names registered more than once, in their registry form.
    QStringList replaced() const { return replaced_; }

private:
    QHash<QString, Procedure> procs_;
    QStringList replaced_;
};

/// Shorthand for a procedure that answers nothing.
inline Recordset noRows() { return Recordset(); }

}  // namespace db
