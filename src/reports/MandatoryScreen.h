// What the mandatory report and the older statistics screen share: the report period with its checked
// pickers, the "New Mandatory" box, the front and back commands and their print.
#pragma once

#include "ScreenHost.h"

#include <QDate>
#include <QVariantMap>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QPushButton;

/// Each print checks the sections, asks a supervisor's re-validation, stores the sections for the period
/// (SaveStatisticsReport, one transaction) and opens report 14 (front) or 15 (back) with the values the
/// screen gives.
class MandatoryScreen : public ui::Screen {
    Q_OBJECT
public:
    /// Replaces the period's stored rows by the sections; false when nothing was stored (the mandatory
    /// report says nothing then, the statistics screen shows the error).
    virtual bool SaveStatisticsReport() = 0;
    /// The period check of the picker being left: false (after the message) when the start is later
    /// than the end, and the focus goes back to that picker.
    bool dpValidate(QDateEdit* picker);

protected:
    /// `reportName` begins the re-validation's transaction names ("Mandatory Report - Generate Front Part").
    MandatoryScreen(QWidget* parent, const QString& name, const QString& title, const QString& reportName);

    QGroupBox* fraPeriod;
    QDateEdit* dpStart;
    QDateEdit* dpEndDate;
    QCheckBox* chkNewFormat;
    QPushButton* cmdFront;
    QPushButton* cmdBack;

    /// The period frame's row: the pickers with their captions; a screen may add to it.
    QHBoxLayout* periodRow;
    /// The screen's layout: the period and the box on top, the sections' page scrolled, the commands.
    void layOut(QWidget* sectionsPage, std::initializer_list<QPushButton*> commands);
    /// What the report viewer receives for the front or the back part.
    virtual QVariantMap reportValues(bool front, const QDate& start, const QDate& end) const = 0;

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// Re-validation, save, then report 14 (front) or 15 (back); false when no report opened.
    bool cmdFront_Click();
    bool cmdBack_Click();
    bool print(bool front);
    QString reportName_;
};
