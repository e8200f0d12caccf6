// The Claim Form 4 entry window of the shared classes.
#pragma once

#include "ScreenHost.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

/// Records what Claim Form 4 needs of a claim: the chief complaint, the history of the present
/// illness, the pertinent findings and the course in the ward (one row per date with the doctor's
/// order or action), in Medicare.tbMedCF4 and tbMedCF4Course. Opened by Cf4Entry::showEntry with the
/// claim key, the station, the title and the employee code. Save writes everything in one transaction;
/// closing with unsaved changes asks first.
class frmCF4Entry : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(QString StationID READ StationID WRITE setStationID)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(QString EmployeeCode READ EmployeeCode WRITE setEmployeeCode)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmCF4Entry(QWidget* parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    QString StationID() const { return stationID_; }
    void setStationID(const QString& v) { stationID_ = v; }
    QString Title() const { return title_; }
    void setTitle(const QString& v) { title_ = v; }
    QString EmployeeCode() const { return employeeCode_; }
    void setEmployeeCode(const QString& v) { employeeCode_ = v; }
    bool SavedEntry() const { return saved_; }

    void loadScreen() override;
    /// Checks and saves the entries; true when they were saved.
    bool saveEntries();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* lblTitle;
    QPlainTextEdit* txtChiefComplaint;
    QPlainTextEdit* txtHistoryOfIllness;
    QPlainTextEdit* txtPertinentFindings;
    QTableWidget* grdCourse;  // columns: 0 date "mm/dd/yyyy", 1 doctor's order or action
    QPushButton* cmdAddRow;
    QPushButton* cmdRemoveRow;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    void addRow(const QString& date = {}, const QString& action = {});
    QString idNum_, stationID_, title_, employeeCode_;
    bool saved_ = false;
    bool modified_ = false;
};
