// What the tests of the main window's commands share: lists filled by hand, stand-in target screens,
// the requests the commands made and the audit rows they wrote.
#pragma once

#include "ScreenHost.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class ListGrid;
class frmMedicare;

namespace commands {

/// A target screen not built yet, as a screen that opens and closes; a test script may set the
/// properties it answers (SavedEntry, OKCharge).
class StandIn : public ui::Screen {
    Q_OBJECT
public:
    using ui::Screen::Screen;
};

/// Registers stand-ins under these names.
void standIns(const QStringList& names);

/// Fills a list: row 0 the headings, then the rows given (cells as text); `selected` becomes the current row.
void fill(ListGrid* grid, const QList<QStringList>& rows, int selected = 1);

/// Shows page `tab` of the window with `rows` in its list (the Discharge page: in its confinement sub-list,
/// and `discharge` in the discharged-patients list).
void page(frmMedicare* w, int tab, const QList<QStringList>& rows, const QList<QStringList>& discharge = {});

/// Runs a menu item as a click does (shown and enabled first: the rights are not under test here).
void run(frmMedicare* w, const char* item);

/// Presses toolbar button `index` (1 to 12, not a separator) as a click does (enabled first: the rights
/// are not under test here).
void press(frmMedicare* w, int index);

/// The names of the screens requested, in order.
QStringList requested();
/// The properties of the last request of a screen (empty when none).
QVariantMap lastRequest(const QString& name);
/// The request of a screen given its position among that screen's requests.
ui::ScreenRequest request(const QString& name, int index = 0);

/// Remarks of the audit rows written, with their claim keys: "remark|key".
QStringList auditRows();

/// Swaps the two confinement-count procedures for ones answering these day counts; restore() puts
/// back the program's procedures.
void confinementDays(int philHealth, int owwa);
/// The hospital numbers the swapped procedures were asked for, in order.
QStringList& daysAskedFor();
void restoreProcedures();

}  // namespace commands
