// frmDoctorsFee: the nurse's note of a claim's doctors' fees ("Doctor's Fee").
#pragma once

#include "ScreenHost.h"

class QPlainTextEdit;

/// Shows, read-only, the medical-fees note of the nurses' discharge notice of the claim `IdNum`.
class frmDoctorsFee : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    explicit frmDoctorsFee(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;

private:
    QPlainTextEdit* txtWrittenProc = nullptr;
};
