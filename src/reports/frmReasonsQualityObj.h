// "Reason for Quality Objective": a text of clerical errors and one of additional documents, given back
// through two properties.
#pragma once

#include "ScreenHost.h"

class QPlainTextEdit;
class QPushButton;

/// The two texts are those the boxes held at the last OK, kept from one showing to the next (closing
/// the dialog otherwise leaves them as they were); the boxes start empty at each showing.
class frmReasonsQualityObj : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString ClericalError READ ClericalError)
    Q_PROPERTY(QString AdditionalDocuments READ AdditionalDocuments)
public:
    explicit frmReasonsQualityObj(QWidget* parent = nullptr);
    void loadScreen() override;

    QString ClericalError() const;
    QString AdditionalDocuments() const;

private:
    void cmdOK_Click();
    QPlainTextEdit* txtClericalErrors;
    QPlainTextEdit* txtAdditionalDoc;
    QPushButton* cmdOK;
};
