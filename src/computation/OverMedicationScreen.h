// The over-medication screens' common part: the patient header, the grid of a claim's slashing work
// rows with its floating entry box over "Med. Qty" and "Med. Amount", and the writes of the allowed
// values (frmOverMedication for a department, frmOverMedicationNew for one user).
#pragma once

#include "OverMedicationCore.h"
#include "ScreenHost.h"

#include <QVariantList>

class ListGrid;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class OverMedicationScreen : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
public:
    QString IdNum;

    /// The patient header of the claim.
    void LoadInfo();
    /// Recomputes a row's allowed values (computation::overmed::computeAllowedAmount).
    void ComputeAllowedAmount(int row);
    /// The entry box over the current cell when it is editable and shown.
    void enterCell();
    /// Enter in the entry box: the typed value stored in "Med. Qty" or "Med. Amount", the row
    /// recomputed, the cursor on the next editable cell.
    void entryReturn();
    /// An arrow key in the entry box: the typed value stored, then the move.
    void entryArrow(int key);
    int dataRows() const;

protected:
    QLabel* lblName = nullptr;
    QLabel* lblIDNum = nullptr;
    QLabel* lblAdmDate = nullptr;
    QLabel* lblDcrDate = nullptr;
    ListGrid* grdMedication = nullptr;
    QLineEdit* txtEntry = nullptr;

    OverMedicationScreen(const QString& name, const QString& caption, QWidget* parent);
    /// The start of each opening: the entry box hidden, the grid empty and disabled.
    void startLoading();
    /// The grid's layout: columns, headings, widths, row numbers.
    void initGrid(int columns, const QString& format, const QList<int>& widths);
    /// Binds the grid to the procedure's rows when there are any; answers whether there were.
    bool bindRows(const QVariantList& args);
    /// Writes the rows after the re-validation with `remarks`; false when refused or failed (shown).
    bool writeRows(const QString& remarks, const QVector<int>& rows, const computation::overmed::Target& target);
    /// The data rows whose allowed values changed since the loading or the last write.
    QVector<int> changedRows() const;
    QVector<int> allRows() const;
    bool rowHidden(int row) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* layout_ = nullptr;
    computation::overmed::Snapshot loaded_;
    bool bound_ = false;  // rows were bound since the last layout

private:
    bool storeEntry();
    void moveTo(computation::overmed::Cell to);
};
