// What the three slashing screens (frmSlashingNew, frmSlashing, frmNewSlashing) share: the claim and the
// opener they are given, the item list with its widths, totals and progress, the status bar, the opening
// question, the viewing-mode refusals and the hand-back of the totals. Each screen is this base with its
// own options (the list's widths, which rows the totals count) and its own commands (docs/slashing.md).
#pragma once

#include "ListGridCells.h"
#include "ScreenHost.h"

#include <QPointer>
#include <QStyle>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <initializer_list>

class ListGrid;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QVBoxLayout;

namespace computation {

class SlashingReceiver;

/// The slashing screens' base: properties `IdNum`, `CaseType`, `MedType`, `PatientType`,
/// `NewCircularPatient`, `ViewingOnly` and `Receiver` (the computation screen that opened it, reached
/// only through SlashingReceiver).
class SlashingScreen : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(bool ViewingOnly READ viewingOnly)
    Q_PROPERTY(QObject* Receiver READ receiver WRITE setReceiver)
public:
    /// What differs between the slashing screens' lists.
    struct Options {
        /// The item list's column widths in twips, one per column (0 hides a column).
        QVector<int> columnWidths;
        /// The totals count a row only with an item code or revenue code "RA" (frmNewSlashing).
        bool totalsCodedOnly = false;
    };

    QString IdNum, CaseType, MedType, PatientType;
    bool NewCircularPatient = false;
    bool viewingOnly() const { return IsViewingOnly; }
    QObject* receiver() const { return receiver_; }
    void setReceiver(QObject* r) { receiver_ = r; }

    // screen state
    QString PostedBy;
    bool IsViewingOnly = false;

protected:
    /// The double-click (or Space) on the current row of the list.
    virtual void grdCompensable_DblClick() = 0;
    /// The commands every slashing screen has: Activate, Update Charges, and Close (or Exit).
    virtual void cmdActivate_Click() = 0;
    virtual void cmdUpdate_Click() = 0;
    virtual void cmdExit_Click() = 0;
    /// A pick in the search list (the search-list screens).
    virtual void cmbSearch_Click(int index) { Q_UNUSED(index) }

    QPushButton* cmdActivate = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdExit = nullptr;
    // the search-list screens' (frmSlashingNew, frmSlashing): the activation frame and the search list
    QGroupBox* fraActivate = nullptr;
    QComboBox* cmbSearch = nullptr;
    QGroupBox* fraCompensable = nullptr;
    ListGrid* grdCompensable = nullptr;
    QLabel* lblTOTAL = nullptr;
    QLabel* lblTotal1 = nullptr;
    QProgressBar* pb1 = nullptr;
    QStatusBar* sbSlashing = nullptr;
    QLabel* sbInitials = nullptr;  // the status bar's second panel
    QLabel* sbMode = nullptr;      // the status bar's third panel

    SlashingScreen(const QString& name, const QString& caption, Options options, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- building
    /// The list frame `fraCompensable` (captioned `caption`) holding `grdCompensable`, whose Space and
    /// double-click run grdCompensable_DblClick.
    void buildList(QBoxLayout* layout, const QString& caption, int stretch);
    /// A legend's picture: the standard icon `which`, named `name`.
    QLabel* legendPicture(const QString& name, QStyle::StandardPixmap which);
    /// "TOTAL OF NONCOMPENSABLE" with `lblTOTAL` and "TOTAL OF COMPENSABLE" with `lblTotal1`, added to
    /// `first` and `second` with `spacing` twips between them on one row.
    void addTotals(QBoxLayout* first, QBoxLayout* second, int spacing = 0);
    /// The progress bar `pb1`.
    void addProgress(QVBoxLayout* layout);
    /// The status bar: an empty panel, the user's initials, the mode.
    void addStatusBar(QVBoxLayout* layout);
    /// What differs between the layouts of frmSlashingNew and frmSlashing.
    struct SearchListLayout {
        QString activateCaption;          // "Activate", "ACTIVATE"
        QString extraName, extraCaption;  // the screen's own command
        bool extraBeforeUpdate = false;   // it stands before Update Charges (else after it)
        int widthTwips = 11500;           // the designed width
    };
    /// The layout of frmSlashingNew and frmSlashing: the activation frame and the search list above
    /// the list, the legend and totals below it, the progress bar, the commands (Activate, Update
    /// Charges, the screen's own, Close), the status bar; the reading order and the designed width.
    /// Answers the screen's own command.
    QPushButton* buildSearchListScreen(const SearchListLayout& layout);
    /// The opening state of a search-list screen: startOpening, the activation frame shown, the
    /// `commands` shown and enabled, the list and the search list disabled (no kind chosen), no progress.
    void openSearchList(std::initializer_list<QPushButton*> commands);
    /// Viewing another user's posting on a search-list screen: no activation, the list and the search
    /// list open, Close enabled.
    void showSearchListForViewing();
    /// Activate, Update Charges and Close (or Exit) run their handlers.
    void connectCommands();

    // ---- the list
    int dataRows() const;
    /// The user whose work rows the list shows: the posting's in viewing mode, else the current user.
    QString listUser() const;
    SlashingReceiver* receiving() const;
    /// The opener when it is the computation screen whose commands the hand-back sets (the screen that
    /// the patient type and NewCircularPatient name, slashing::receivingScreen); nothing otherwise.
    SlashingReceiver* commandsReceiver() const;
    /// The hand-back names the all-case-rates admission's screen (the first slashing screen's rule).
    virtual bool namesAllCaseRates() const { return false; }
    bool inPatient() const;
    /// The list's columns and their widths.
    void InitCompensableGrid();
    /// The widths of the list's columns on `grid` (the hidden columns stay hidden whatever a binding
    /// resets).
    void setColumnWidths(ListGrid* grid) const;
    /// The list bound to a procedure's rows; an empty answer disables the grid.
    void bindList(const QString& procedure, const QVariantList& args);
    /// The list bound to a procedure's rows, enabled; an empty answer leaves one empty row. True when
    /// there were rows.
    bool bindListOrEmpty(const QString& procedure, const QVariantList& args);
    void ComputeSlashingTotals();
    void resetProgress();
    /// The list user's work rows of a search kind (the search list's entry `index`), marked and totalled.
    void searchList(int index);
    /// The tags of the listed rows as the screen marks them.
    virtual void ShowCompensableMarks() = 0;

    // ---- opening, tagging, closing
    /// The state of every opening: the user's initials, "Saving Mode...", no posting, zero totals.
    void startOpening();
    /// "Items already been post by NAME. Do you want to view?"; a yes turns on viewing mode.
    bool viewsOthersPosting();
    /// In viewing mode: "You are not allowed to slash! This is a Viewing Only!"; true then.
    bool refusedInViewingMode() const;
    /// "This item is Viewing only!" (room and board, the operating room).
    static void sayNotTaggable();
    /// The tag of the current row turned and saved at once: `save` writes the row's tag, then the
    /// row shows the cross (or no picture) and `shown` paints what the screen adds; a save that fails
    /// leaves the row as it was and shows the error. Then the totals. Room and board and the
    /// operating room refuse.
    void tagAndSave(const std::function<void(CellTable&, int)>& save, const std::function<void(int, bool)>& shown);
    /// The claim's diagnoses (`frmDiagnosis`).
    void openDiagnoses() const;
    /// Close's hand-back: in viewing mode Save, Distribute and Part 3 and 4 locked (of the opener when it
    /// is the screen the hand-back names), else the TOTAL row written and the refresh box cleared.
    /// Nothing without an opener.
    void handBackTotals();
    /// The current user's employee code.
    static QString employee();

    const Options options_;

private:
    QPointer<QObject> receiver_;
};

}  // namespace computation
