// frmMedType: the membership type picker ("Medicare Type") over the admission system's list.
#pragma once

#include "Recordset.h"
#include "ScreenHost.h"

class ListGrid;
class QLineEdit;
class QPushButton;

/// Lists Medicare.tbAdmPHICTable by Sequence and code, narrowed to the descriptions that begin with
/// the typed text (any case; the text is bound, '%' and '_' act as patterns). "&Select" (Enter or a
/// double click in the list) answers the current row's code and description, trimmed; "&Cancel" and
/// the close box answer two empty texts. Both properties are emptied at each showing.
class frmMedType : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString PHICCode MEMBER PHICCode)
    Q_PROPERTY(QString PHICDescription MEMBER PHICDescription)
public:
    explicit frmMedType(QWidget* parent = nullptr);
    void loadScreen() override;

    QString PHICCode;
    QString PHICDescription;

    /// The types whose description begins with the text (all for ""), in Sequence and code order.
    db::Recordset LoadMedicareType(const QString& search);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* txtSearch;
    ListGrid* GridMedType;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    void refreshList();
    void cmdSelect_Click();
};
