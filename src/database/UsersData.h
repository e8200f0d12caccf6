// Users and their rights: rights (Medicare.tbMedUserSetting), the password tables (Password.tbPasswordMain,
// tbPasswordMaster), refused logins (tbMedLoginRefusal) and the buttons' trail (tbButtons, tbMedicare_Button,
// tbMedicare_ButtonClick). The statements that read and write them, as named functions with typed arguments and
// results.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace database::users {}  // namespace database::users
