// Cancelling and restoring a claim's Claim Form 1.
#pragma once

#include "ScreenHost.h"

#include <QHash>

class ListGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

/// "CANCELLATION OF PHILHEALTH": the claims with a Claim Form 1; a double-click (or Space) on an
/// active one asks the reason and cancels it on "&OK", on a cancelled one restores it at once.
class frmCancellation : public ui::Screen {
    Q_OBJECT
public:
    explicit frmCancellation(QWidget* parent = nullptr);
    void loadScreen() override;

    void LoadGridInfo(const QString& category);
    void SetGrid();
    /// Esc in the reason box: the panel hides and the current row is acted on as by a double-click.
    void abandon();
    /// Restores the claim of `row`, in one transaction; a row only marked on screen (never written as
    /// cancelled) is unmarked, and nothing is written.
    bool restore(int row);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// The double-click or Space on the current row, the reason panel open or not: marks an active claim
    /// for cancellation (the reason panel opens), restores a cancelled one.
    void grdCancel_DblClick();
    /// "&OK": cancels the marked claim with the reason, in one transaction.
    bool cmdOk_Click();
    void ChkHideShow_Click();
    void txtSearch_Change(const QString& text);

    QComboBox* cmbSearch;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QCheckBox* ChkHideShow;
    ListGrid* grdCancel;
    QGroupBox* pc1;
    QLineEdit* txtRemarks;
    QPushButton* cmdOk;
    QPushButton* cmdClose;

    void setStatus(int row, bool cancelled);
    /// The quality-objective row (with that trail) and the Claim Form 1 row of the claim on `row`.
    bool write(int row, bool cancel);
    /// The rows marked for cancellation and not written yet, with the remarks they showed before.
    QHash<int, QString> marked_;
};
