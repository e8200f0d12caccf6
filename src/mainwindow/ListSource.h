// Where the main window's first three lists and the member-type choice come from.
#pragma once

#include "Recordset.h"

#include <QList>
#include <QString>

namespace mainwindow::source {

/// The claim store's patient lists, with the columns the main window reads at fixed positions:
/// In-Patient 0 name, 4 key; Out-Patient 0 name, 1 key; Discharge 2 hospital number;
/// confinements 0 name, 3 key.
db::Recordset ListConfinedPatients(const QString& search);
db::Recordset ListOutPatients(const QString& search, int registration, int sex);
db::Recordset ListDischargedPatients(const QString& search, int sex);
db::Recordset ListPatientConfinements(const QString& hospNum);

/// One member type of the member-type library: its code (the ordinal claims store) and its name.
struct MemberType {
    int code = 0;
    QString name;
};
/// The member types in the library's order.
QList<MemberType> MemberTypes();

}  // namespace mainwindow::source
