// The period report dialogs: one dialog kind whose options give each member its inputs (member type,
// View All, patient type, one or two date, month or year pickers), buttons, heights, caption and plan.
#pragma once

#include "PeriodReports.h"
#include "ReportDialog.h"

#include <QVariant>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class ReportAnimation;

class PeriodDialog;

/// What one member of the family is.
struct PeriodOptions {
    QString name, caption;  // object name, design caption
    // the member-type frame ("" none) and the View All box ("" none)
    QString typeFrame, viewAllCaption;
    bool viewAllDisablesCombo = false;  // the box disables the combo (else the frame)
    bool typeTakesNoTyping = false;     // every key typed into the member-type combo is discarded
    // the patient-type frame ("" none) with its combo and fixed list
    QString patientFrame, patientFrameCaption, patientCombo;
    QStringList patientTypes;
    bool patientTypeEditable = false;
    // the period frame with its pickers (name, label)
    QString periodFrame = QStringLiteral("Period"), periodCaption = QStringLiteral("Period");
    QList<QPair<QString, QString>> pickers;
    QString pickerFormat = QStringLiteral("MM/dd/yyyy");
    bool latestToday = true;  // the pickers allow no later date than today
    bool serverDate = false;  // the pickers start on the server's date (else the workstation's)
    // the buttons
    QString generateName = QStringLiteral("cmdGenerate"), generateCaption = QStringLiteral("&Generate");
    QString closeName = QStringLiteral("cmdClose"), closeCaption = QStringLiteral("&Close");
    QString secondGenerateName, secondGenerateCaption;  // a second Generate button ("" none)
    bool periodFirst = false;                           // the period frame before the other inputs
    bool escCloses = true;
    bool animation = false;  // the animation control `Animation1`, playing while a report is made
    // window size in twips: width, height with and without the description (tall 0: no description)
    int width = 4500, tall = 0, shortHeight = 2000;
    /// The caption after loading ("" keeps the design caption).
    std::function<QString(const PeriodDialog&)> captionFor;
    /// What Generate opens.
    std::function<reports::ReportPlan(const PeriodDialog&)> plan;
    /// Whether the member-type frame shows at this opening, decided at the end of the common load,
    /// before the caller's settings (unset: it stays as built).
    std::function<bool(const PeriodDialog&)> typeFrameShown;
};

/// A period report dialog. `ReportType` holds what the opener set (a letter, a number, or a number as
/// text), kept from one opening to the next as every public property is.
class PeriodDialog : public ReportDialog {
    Q_OBJECT
    Q_PROPERTY(QVariant ReportType MEMBER ReportType)
public:
    explicit PeriodDialog(PeriodOptions options, QWidget* parent = nullptr);

    QVariant ReportType;
    int type() const { return ReportType.toInt(); }
    QString typeText() const { return ReportType.toString(); }

    /// What the user chose, with the logged-in user's code.
    reports::period::Inputs inputs() const;
    /// Generate: the plan of the options run through the dialog base, the animation playing while a
    /// report is made.
    virtual void Generate();

    void loadScreen() override;

protected:
    QGroupBox* typeFrame = nullptr;
    QCheckBox* chkViewAll = nullptr;
    QGroupBox* patientFrame = nullptr;
    QComboBox* patientCombo = nullptr;
    QGroupBox* periodFrame = nullptr;
    QList<QDateEdit*> pickers;
    QPushButton* cmdGenerate = nullptr;
    QPushButton* cmdGenerate2 = nullptr;
    QPushButton* cmdClose = nullptr;
    ReportAnimation* Animation1 = nullptr;

    /// The layout that holds the input frames, for a member's own inputs.
    QVBoxLayout* inputsLayout() const { return inputs_; }
    const PeriodOptions& options() const { return o_; }
    /// Runs after the common load, before the caller's settings.
    virtual void loadMore() {}

private:
    void addPeriod();
    void viewAllClicked();
    QComboBox* cmbType = nullptr;
    PeriodOptions o_;
    QVBoxLayout* inputs_ = nullptr;
};

namespace reports {
/// Registers the period dialogs, the doctor, operating-room, newer, financial, underpayment and
/// doctors' fee dialogs with the host.
void registerPeriodDialogs();
}  // namespace reports
