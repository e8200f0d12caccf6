// The window of the patient-results viewer.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QLabel;
class QPushButton;

namespace comp {

/// Lists the examination results of the claim key IdNum (and of the hospital number HospNum when it
/// is given), newest first: date, section, examination, result, normal values, released by.
class frmPatientResults : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)
    Q_PROPERTY(QString HospNum READ HospNum WRITE setHospNum)
public:
    explicit frmPatientResults(QWidget* parent = nullptr);

    QString IdNum() const { return idNum_; }
    void setIdNum(const QString& v) { idNum_ = v; }
    QString HospNum() const { return hospNum_; }
    void setHospNum(const QString& v) { hospNum_ = v; }

    void loadScreen() override;

private:
    QLabel* lblPatient;
    ListGrid* grdResults;
    QPushButton* cmdClose;

    QString idNum_, hospNum_;
};

}  // namespace comp
