// "Doctor's Philhealth Accreditation Build File": the accreditation number and validity of the
// hospital's doctors.
#pragma once

#include "ScreenHost.h"

class ListGrid;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

/// Opened modally from Options > Build File > PHIC Accreditation of Doctor. The list searches as the
/// text is typed (by code or by name); a confirmed double click loads a doctor's accreditation; "&Save"
/// writes it (masterfiles::accreditation::save) with its log row. Values and checks live in
/// DoctorAccreditation.h.
class frmBuildFilePHICDoc : public ui::Screen {
    Q_OBJECT
public:
    explicit frmBuildFilePHICDoc(QWidget* parent = nullptr);
    void loadScreen() override;

    /// Lists the doctors for the search box's text, by code when "By Code" is ticked; "&Save" is disabled.
    void search();
    /// Lists the doctors for a text and field name ("Code", "Name", or "" for all).
    void loadList(const QString& text, const QString& field);
    /// Empties the details, sets both pickers to the empty day, empties the search box, disables "&Save".
    void clearDetails();
    /// A double click on a row: the question, then the doctor's accreditation.
    void chooseRow(int row);

private:
    void cmdSave_Click();
    void cmdCancel_Click();
    QLineEdit* txtSearch;
    QCheckBox* chkByCode;
    QPushButton* cmdSearch;
    ListGrid* flxDocList;
    QLabel *lblName, *lblSpecialization, *lblCode;
    QLineEdit* mskbPhicAccreNum;
    QDateEdit *dpPHICValidStart, *dpPHICValidEnd;
    QPushButton *cmdSave, *cmdCancel;

    void layOutGrid();
    bool clearing_ = false;
    int stamp_ = -1;  // the change stamp of the doctor shown
};
