// The doctors' professional-fee grid of the computation screens (`geDoctor`): a doctor's row filled by
// code or by the search, emptied, the specialization panel of a click, a new row, and the removal of
// the relative value beside it. The all-case-rates and the dated screens run these same handlers; the
// columns past the covered fee, the doctor-type menu and its fee rules stay each screen's own.
#pragma once

#include "Money.h"

#include <QString>

class GridEntry;
class QGroupBox;
class QLabel;

namespace computation::screen {

/// A screen's doctors' grid, columns 0 code, 1 name, 2 actual fee, 3 covered fee, with the
/// specialization panel beside it (`fraDocSpec`, `lblDocSpec`).
class DoctorGrid {
public:
    DoctorGrid(GridEntry* grid, QGroupBox* specialization, QLabel* specializationText);

    /// The doctor of that code into the row: the code, the name and the claim's actual and covered fees;
    /// false, the row untouched, when no doctor has the code.
    bool fillRow(int row, const QString& code, const QString& claimKey) const;
    /// Every cell of the row but the code emptied; the cursor to the name.
    void emptyRow(int row) const;
    /// Enter on the code column: the typed code's doctor, else the search's pick for it, into the row;
    /// nothing typed empties the row. True when a doctor was filled.
    bool enterCode(int row, const QString& claimKey) const;
    /// The code column's button: the search's pick into the row, unless the cell holds a doctor and
    /// nothing is typed, which empties the row. True when a doctor was filled.
    bool lookUp(int row, const QString& claimKey) const;
    /// A click: on a doctor's code the panel shows the doctor's specialization, elsewhere it hides.
    /// `bare`: the code alone, without "Specialization Code: " before it.
    void showSpecialization(int row, bool bare = false) const;
    /// Add: a new row after the last once that holds a doctor (the reminder while none is entered).
    void addRow() const;
    /// The grid's last row.
    int lastRow() const;

private:
    GridEntry* grid_;
    QGroupBox* panel_;
    QLabel* panelText_;
};

/// A double click on the relative value: once the user agrees, its code, units and amount are emptied.
void removeRelativeValue(QLabel* code, QLabel* units, QLabel* amount);
/// The amount label's text of relative value units: the amount, empty while the caption's units are 0.
QString unitsAmountText(const QString& units, Money amount);

}  // namespace computation::screen
