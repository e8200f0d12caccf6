// "Member Account" and "Patient Account": the availment history of a PhilHealth member or of a patient
// from a start date, with the days consumed and the warning at the yearly limit. Two screens over one
// core (availment::, AvailmentCore.h) and one body (AccountScreen).
#pragma once

#include "AvailmentCore.h"
#include "ScreenHost.h"

class ListGrid;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

/// The body both screens share: the search group, the pick list, the account list and the total.
class AccountScreen : public ui::Screen {
    Q_OBJECT
public:
    AccountScreen(availment::Kind kind, const QString& name, const QString& listName, QWidget* parent = nullptr);
    void loadScreen() override;

    // public: the benchmarks time it directly
    void cmdSearch_Click();
    /// Loads the account of a key (member number or hospital number).
    void loadAccount(const QString& key);

protected:
    QLineEdit* txtSearch;
    QDateEdit* dtpStartDate;
    const availment::Kind kind_;
    /// The key of the account on show (the patient account prints it).
    QString currentKey_;
    /// What the patient account does at opening before its account load.
    virtual void opened() {}
    void initGridAccount();
    void initGridSearch();
    QWidget* commands_;

private:
    /// A double-click on a row of the pick list (1 the first).
    void grdSearch_DblClick(int row);
    QComboBox* cmbSearch;
    QPushButton* cmdSearch;
    ListGrid* grdSearch;
    ListGrid* grdAccountList;
    QLabel* lblTotal;
};

/// Opened modally from the main window's Data Entry menu; nothing is searched at opening.
class frmMemberAccount : public AccountScreen {
    Q_OBJECT
public:
    explicit frmMemberAccount(QWidget* parent = nullptr);
};

/// Opened modally from the menu or by a double-click on an in- or out-patient row with `HospNum`.
/// `HospNum` and the current hospital number outlive the closing: opened again from the menu, the
/// screen loads the last hospital number given.
class frmPatientAccount : public AccountScreen {
    Q_OBJECT
    Q_PROPERTY(QString HospNum MEMBER HospNum)
public:
    explicit frmPatientAccount(QWidget* parent = nullptr);
    QString HospNum;
    QString currentHospNum() const { return currentKey_; }

protected:
    void opened() override;

private:
    void cmdPrint_Click();

    QPushButton* cmdPrint;
    QPushButton* cmdExit;
};
