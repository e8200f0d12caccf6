// frmSearcher: the generic pick list of codes.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QLabel;
class QLineEdit;
class QPushButton;

/// Runs the caller's statement with the search text bound where the statement holds the marker
/// "##", lists the rows (description, then code) and answers the selected row in `code` and
/// `Description` with `Valid` true. Cancel, Esc and closing answer `Valid` false.
///
/// `Query` is either a SELECT whose values are marked "##" (or '##'), each bound to `Criteria`, or
/// a procedure call "Name arg, arg" whose arguments are '##' (the criteria), quoted texts or bare
/// words. The typed text never becomes part of a statement.
class frmSearcher : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString SearchCaption MEMBER SearchCaption)
    Q_PROPERTY(QString Criteria MEMBER Criteria)
    Q_PROPERTY(QString Query MEMBER Query)
    Q_PROPERTY(bool Valid READ valid)
    Q_PROPERTY(QString code READ selectedCode)
    Q_PROPERTY(QString Description READ description)
public:
    explicit frmSearcher(QWidget* parent = nullptr);
    void loadScreen() override;

    QString SearchCaption;
    QString Criteria;
    QString Query;
    bool valid() const { return valid_; }
    QString selectedCode() const { return code_; }
    QString description() const { return description_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ListGrid* grdDispWindow;
    QLineEdit* txtSearchStr;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;
    QLabel* lblSTitle;
    QLabel* lblTitle;
    QLabel* lblHospital;

    void select();
    void showCurrent();
    int topVisibleRow() const;

    bool valid_ = false;
    QString code_, description_;
};
