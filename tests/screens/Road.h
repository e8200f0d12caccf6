// The road a clerk takes with claims of the demo hospital: the setting both road tests start from, and
// what they read back on the way.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

class ListGrid;
class QByteArray;
class QTemporaryDir;
class frmMedicare;

namespace road {

/// The demo hospital in a new database, its administrator created at the first login and logged in, the
/// program folder holding Reports/, every screen registered, a workstation without a printer (a print
/// goes to the PDF file the clerk names) and the electronic claims file written into `folder`.
void setUp(const QTemporaryDir& folder);
/// Puts back the printer and the choices the road made.
void tearDown();

/// What the program told the clerk since the recorder was last cleared, the texts joined by "|".
QString shown();

/// The main window as start-up shows it to the logged-in clerk: the rights applied to its menus and
/// toolbar, the In-Patient page's commands, shown (not modal).
frmMedicare* openMainWindow();
/// Clicks a row of a list (1 the first under the headings) where the clerk clicks it.
void clickRow(ListGrid* list, int row);
/// Goes to the page (0 In-Patient .. 4 Posted) by its button, searches its list for every claim
/// (Out-Patient: the past visits too; Posted: direct filings when the key ends "D") and clicks the
/// claim's row: on the Discharge page its patient, then the claim among the patient's confinements.
/// False when the page does not list the claim.
bool selectClaim(frmMedicare* w, int page, const QString& key);
/// Clicks toolbar button `index` (1 to 12) where the clerk clicks it.
void pressToolbarButton(frmMedicare* w, int index);
/// The printed row of a page that starts with `first` (its texts left to right), empty when none.
QStringList printedRow(const QVector<QVector<QStringList>>& pages, const QString& first);

/// The attributes of the first element of that name in an electronic claims file.
QXmlStreamAttributes element(const QByteArray& xml, const QString& name);

}  // namespace road
