// What a report dialog does on Generate, as data: the statements that prepare the user's work rows, the
// window shown with its properties, the statements that clear the rows again. Dialogs compute a plan from
// their inputs (tested as a table) and hand it to run() (ReportDialog.h).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace reports {

/// One stored procedure with its arguments in order (bound, never written into the statement).
struct Statement {
    QString procedure;
    QVariantList args;
    bool operator==(const Statement& o) const { return procedure == o.procedure && args == o.args; }
};

struct ReportPlan {
    QList<Statement> prepare;  // run in order before the target opens
    QString target;            // the window opened modally by name; empty: nothing is shown
    QVariantMap properties;    // set on the target before it opens
    QList<Statement> clear;    // run after the target closes; not when a step before failed
    bool hourglass = true;     // the hourglass while preparing and while the target is open
    /// The clearing statements run once the pointer is back to the default (else while the hourglass
    /// still shows, right after the target closes).
    bool clearAfterPointer = false;
    /// True when Generate has nothing to do (no statement, no target).
    bool isEmpty() const { return prepare.isEmpty() && target.isEmpty() && clear.isEmpty(); }
};

/// A report description as the dialogs show it: the frame's caption and the box's text.
struct Description {
    QString name;
    QString text;
    bool operator==(const Description& o) const { return name == o.name && text == o.text; }
};

/// Splits the lookup's answer "description-name" at its first "-": the text before it goes to the box,
/// everything after it to the frame's caption. An answer without "-" goes whole into the box under the
/// caption "Report Name"; the lookup's "0" (no description row) and an empty answer give an empty box.
Description splitDescription(const QString& answer);

/// A date as the dialogs hand it to viewers and procedures: "mm/dd/yyyy".
QString dateText(const QDate& d);

/// The employee code of the logged-in user, the key of the work rows.
QString userCode();

}  // namespace reports
