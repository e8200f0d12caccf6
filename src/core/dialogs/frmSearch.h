// frmSearch: the patient search of Claim Form 1 entry.
#pragma once

#include "ScreenHost.h"

#include <QVariantList>

class ListGrid;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// Lists the confinements that Medic_GetPatientList finds for a text, what the text means and the
/// patient type. A double click hands the row's hospital number and claim key back through the
/// globals Form1SelectionKey and Form1SelectedIDNum and closes; any other way out leaves them alone.
class frmSearch : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString Search READ search WRITE setSearch)
public:
    explicit frmSearch(QWidget* parent = nullptr);
    void loadScreen() override;

    QString search() const { return search_; }
    void setSearch(const QString& text) { search_ = text; }

    /// Runs the search with the current choices and fills the grid.
    void LoadInfo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* cmbSearch;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QRadioButton* OptType[3];
    ListGrid* grdAdmInfo;

    void search_click();
    void setUpGrid();
    void chooseRow(int row);

    QString search_;
    QVariantList lastArgs_;  // the last search run
};
