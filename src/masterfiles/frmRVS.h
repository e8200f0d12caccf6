// "Relative Value Scale New Version": the scale's tree, the points of a code, the search and the pick.
#pragma once

#include "RelativeValueScaleModel.h"
#include "ScreenHost.h"

#include <QModelIndex>

class ListGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

/// Shows the scale as a tree of classifications and codes and hands the picked code and its points
/// to the caller (OK, Enter or a collapse while a code is shown). One window for the run: the result
/// properties keep their values between openings; each opening clears TheresSelection only. A caller
/// that hides OK (the main window's browse) hides it for that opening: every showing ends with OK
/// visible again.
class frmRVS : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString RVSCode MEMBER RVSCode)
    Q_PROPERTY(QString RVSClassification MEMBER RVSClassification)
    Q_PROPERTY(QString RVSDescription MEMBER RVSDescription)
    Q_PROPERTY(double RVSPoints MEMBER RVSPoints)
    Q_PROPERTY(bool TheresSelection MEMBER TheresSelection)
public:
    explicit frmRVS(QWidget* parent = nullptr);
    void loadScreen() override;

    QString RVSCode, RVSClassification, RVSDescription;
    double RVSPoints = 0;
    bool TheresSelection = false;

    void LoadRVS();
    QVariant GetRVSPoints(const QString& code);
    /// The node of that number (1 the root) in the tree's model; invalid outside the tree.
    QModelIndex nodeIndex(int number) const { return model_->indexOf(number); }
    const masterfiles::rvs::Tree& tree() const { return model_->tree(); }
    void showSelected();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void cmdSearch_Click();
    void cmdOK_Click();
    QTreeView* tvRVS;
    QLabel* lblRVSCode;
    QLineEdit* txtDescription;
    QLabel* lblRUV;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QPushButton* cmdOK;
    QPushButton* cmdExit;

    void expandRootIfSelected();
    QString selectedKey() const;
    // the scale as read at the last opening: the view asks it for the rows of the branches it opens
    masterfiles::rvs::TreeModel* model_;
    bool loading_ = false;  // the opening's own choice of the root shows no details
};

/// "Search RVS": the entries of the scale that match `SearchString`; `RVS` answers the chosen one's code
/// or classification key ("" after Close; Esc keeps the last answer).
class frmRVSSearch : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString SearchString MEMBER SearchString)
    Q_PROPERTY(QString RVS MEMBER RVS)
public:
    explicit frmRVSSearch(QWidget* parent = nullptr);
    void loadScreen() override;

    QString SearchString, RVS;

private:
    void cmdOK_Click();
    ListGrid* flexMSH;
    QPushButton* cmdOK;
    QPushButton* cmdClose;
};
