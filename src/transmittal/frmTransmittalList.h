// The transmittal letter of a member type and date, and the prompt for a transmittal number: two small
// windows a caller opens with its inputs.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QLineEdit;
class QPushButton;

/// `frmTransmittalList` ("Form1"): prints the transmittal letter (report 3) of `MedType` and `TransDate`.
class frmTransmittalList : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString TransDate MEMBER TransDate)
    Q_PROPERTY(QString TransBatch MEMBER TransBatch)
    Q_PROPERTY(QString BatchType MEMBER BatchType)
public:
    explicit frmTransmittalList(QWidget* parent = nullptr);

    QString MedType, TransDate, TransBatch, BatchType;

    /// Records one claim in the transmittal of `datTransDate` (Medic_InsertTransmittal): the claim key,
    /// the user id, the date, the refiled flag and the batch flag. Nothing of the window calls it.
    Q_INVOKABLE void InsertTransmittal(const QString& strId, const QString& strUserID, const QString& datTransDate,
                                       bool blnRefiled, int BatchTrans);

private:
    void cmdPrint_Click();

    QPushButton* cmdPrint;
    ListGrid* grdTransmittal;
};

/// `frmTransmittalNumEntry`: asks for a transmittal number; `TransmittalNum` is the number typed
/// (trimmed) after OK or Enter, empty after Esc.
class frmTransmittalNumEntry : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString TransmittalNum READ TransmittalNum)
public:
    explicit frmTransmittalNumEntry(QWidget* parent = nullptr);
    void loadScreen() override;

    QString TransmittalNum() const { return transmittalNum_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void btnOK_Click();

    QLineEdit* txtTransmittalNum;
    QPushButton* btnOK;

    void setButtonColours(bool hover);
    QString transmittalNum_;
};
