// The base of the report dialogs: the report description box, the period pickers, the member-type
// combo, the caller's caption and control settings, and Generate through a ReportPlan.
#pragma once

#include "ReportPlan.h"
#include "ScreenHost.h"

#include <QStringList>

class QBoxLayout;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPlainTextEdit;

namespace reports {
/// What a failing step of a plan does. Either way the click ends at the failing step: no later step
/// runs, the clearing statements neither (the user's rows stay until the user's next preparation), and
/// the pointer returns to the default.
enum class OnFailure {
    /// The error is then shown.
    Show,
    /// Without a message.
    EndClick,
};
/// Runs a plan (ReportPlan.h): the hourglass, the preparing statements in order, the target shown
/// modally with its properties, the clearing statements (before or after the pointer returns to the
/// default, as the plan says), the default pointer. A failure (of a statement or of opening the target)
/// is met as `onFailure` says; answers false then. A plan without a target runs its statements alone.
bool run(const ReportPlan& plan, OnFailure onFailure = OnFailure::Show);
}  // namespace reports

/// A report dialog is one instance for the whole run (the screen host keeps it), so its Q_PROPERTYs
/// keep what the last caller set: a caller that sets no DescriptionType shows the previous one.
/// A dialog builds its controls, places descriptionFrame() below its inputs with addDescription(), and in
/// loadScreen() calls loadDescription() with its two heights, startPeriod() for its pickers and, last,
/// applyCallerSettings(). Its Generate computes a ReportPlan and hands it to generate().
class ReportDialog : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(int DescriptionType MEMBER DescriptionType)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(QStringList HiddenControls MEMBER HiddenControls)
    Q_PROPERTY(QStringList ShownControls MEMBER ShownControls)
    Q_PROPERTY(QStringList EnabledControls MEMBER EnabledControls)
public:
    explicit ReportDialog(const QString& name, const QString& caption, QWidget* parent = nullptr);

    /// The ReportID of the description shown when descriptions are switched on.
    int DescriptionType = 0;
    /// Set by the reports window over the dialog's own set-up: the caption (empty: the dialog's own) and
    /// controls by object name made hidden, shown or enabled for this showing.
    QString Caption;
    QStringList HiddenControls;
    QStringList ShownControls;
    QStringList EnabledControls;

    /// The description switch on: the frame shown with the description of DescriptionType and the window
    /// `tallTwips` high; off: no lookup, the frame hidden and the window `shortTwips` high.
    void loadDescription(int widthTwips, int tallTwips, int shortTwips);
    /// Runs the plan (ReportPlan.h, run()); false when a step failed (its error was shown, or the click
    /// ended silently for a dialog that says so).
    bool generate(const reports::ReportPlan& plan);

    /// A date picker "MM/dd/yyyy" with a calendar.
    static QDateEdit* datePicker(QWidget* parent, const QString& name);
    /// The frame `Period` with the pickers `dpStart` ("From", `Label1`) and `dpEnd` ("To", `Label2`).
    static QGroupBox* periodFrame(QWidget* parent, const QString& caption, QDateEdit*& start, QDateEdit*& end);
    /// The pickers show the workstation's date and allow no later one.
    static void startPeriod(std::initializer_list<QDateEdit*> pickers);
    /// The names of the member types in code order; the first chosen.
    static void fillMemberTypes(QComboBox* combo);

protected:
    /// The frame of the description box, which a dialog may hide for a report without description.
    QGroupBox* frmDescription = nullptr;

    /// Puts the description frame at the end of the dialog's layout.
    void addDescription(QBoxLayout* layout);
    /// A failure during Generate ends the click without a message (else the base shows it); either way
    /// no later step runs, the clearing statements neither.
    void failureEndsClick() { failureEndsClick_ = true; }
    /// The caller's Caption, HiddenControls, ShownControls and EnabledControls (names in any case), applied
    /// over the load.
    void applyCallerSettings();

private:
    QPlainTextEdit* txtDescription = nullptr;
    bool failureEndsClick_ = false;
};
