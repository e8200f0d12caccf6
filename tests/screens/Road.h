// The road a clerk takes with claims of the demo hospital: the setting both road tests start from, and
// what they read back on the way.
#pragma once

#include <QString>
#include <QXmlStreamAttributes>

class QByteArray;
class QTemporaryDir;

namespace road {

/// The demo hospital in a new database, its administrator created at the first login and logged in, the
/// program folder holding Reports/, every screen registered, a workstation without a printer (a print
/// goes to the PDF file the clerk names) and the electronic claims file written into `folder`.
void setUp(const QTemporaryDir& folder);
/// Puts back the printer and the choices the road made.
void tearDown();

/// What the program told the clerk since the recorder was last cleared, the texts joined by "|".
QString shown();

/// The attributes of the first element of that name in an electronic claims file.
QXmlStreamAttributes element(const QByteArray& xml, const QString& name);

}  // namespace road
