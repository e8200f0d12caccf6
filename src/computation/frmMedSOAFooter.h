// frmMedSOAFooter: the footnote of a claim's statement of account ("Foot Notes").
#pragma once

#include "ScreenHost.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

/// Reads the claim's footnote (`IdNum`) into `Footer` and the box when it is shown; "&Ok" stores
/// the box's text and closes. Closed by its close box it stores nothing and `Footer` keeps the text
/// it loaded. A claim without a footnote (or without a claim row) starts empty.
class frmMedSOAFooter : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString Footer MEMBER Footer)
public:
    explicit frmMedSOAFooter(QWidget* parent = nullptr);
    void loadScreen() override;

    QString IdNum;
    QString Footer;
    /// Reads the stored footnote of the claim into Footer ("" when it has none).
    void GetLastRemarks(const QString& idNum);

private:
    QGroupBox* Frame1 = nullptr;
    QPlainTextEdit* txtFootNotes = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdOK_Click();
    bool rowFound_ = false;
    QString loaded_;  // the footnote as read, to see a change made meanwhile at another workstation
};
