// Procedure registry.
#include "Procedures.h"

#include "Connection.h"
#include "DbError.h"

namespace db {

// A position past the end reads as an invalid QVariant, which isNull() also reports, so a missing
// argument and a Null one both give `ifNull`. Empty text is neither and is returned as it is.
QString ProcArgs::text(int i, const QString& ifNull) const {
    const QVariant v = at(i);
    return v.isNull() ? ifNull : Recordset::toText(v);
}
int ProcArgs::integer(int i, int ifNull) const {
    bool ok = false;
    // Commas are not taken out here, unlike in number(), so "1,234" is unreadable and gives
    // `ifNull`; "7.9" gives 7.
    const double d = at(i).toString().trimmed().toDouble(&ok);
    return ok ? int(d) : ifNull;
}
double ProcArgs::number(int i, double ifNull) const {
    bool ok = false;
    const double d = at(i).toString().trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    return ok ? d : ifNull;
}
bool ProcArgs::flag(int i, bool ifNull) const { return Recordset::toFlag(at(i), ifNull); }
QDateTime ProcArgs::dateTime(int i) const { return Recordset::toDateTime(at(i)); }

ProcedureRegistry& ProcedureRegistry::instance() {
    static ProcedureRegistry registry;
    return registry;
}

QString ProcedureRegistry::normalize(const QString& raw) {
    QString name = raw.trimmed().toLower();
    // Brackets go first, or "[Medicare].[dbo].[X]" would not show the ".dbo." replaced next. The
    // default database comes last, once a leading "dbo." is gone: "dbo.X" becomes "x", then
    // "medicare.x".
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    name.replace(QStringLiteral(".dbo."), QStringLiteral("."));
    name.replace(QStringLiteral(".."), QStringLiteral("."));
    if (name.startsWith(QStringLiteral("dbo."))) name = name.mid(4);
    if (!name.contains(QLatin1Char('.'))) name.prepend(QStringLiteral("medicare."));
    return name;
}

void ProcedureRegistry::add(const QString& name, Procedure fn) {
    const QString key = normalize(name);
    // Compared by key, so two spellings of one procedure collide. Each replacement adds an entry:
    // three registrations of a name list it twice.
    if (procs_.contains(key)) replaced_ << key;
    procs_.insert(key, std::move(fn));
}

bool ProcedureRegistry::has(const QString& name) const { return procs_.contains(normalize(name)); }

Recordset ProcedureRegistry::call(Connection& c, const QString& name, const QVariantList& args) const {
    const auto it = procs_.constFind(normalize(name));
    if (it == procs_.constEnd())
        throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name), name, {}, name);
    return it.value()(c, ProcArgs(args));
}

QStringList ProcedureRegistry::names() const { return procs_.keys(); }

}  // namespace db
