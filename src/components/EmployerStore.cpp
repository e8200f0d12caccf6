// The employer list.
#include "EmployerStore.h"

#include "SearchWindow.h"

namespace comp {

QString EmployerStore::ShowList() { return runSearch(QStringLiteral("frmEmployerList"), QString()); }

}  // namespace comp
