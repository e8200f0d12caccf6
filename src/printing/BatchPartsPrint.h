// Batch printing of Parts III and IV: the two windows that list computed claims, let the clerk tick
// them and print each ticked claim's Parts III and IV through the report viewer, one after another.
#pragma once

#include "ScreenHost.h"

#include <QIcon>

class ListGrid;
class QLabel;
class QLineEdit;
class QPushButton;

/// The common window; frmContinuousPrint and frmFiledClaimsPrint give it their differences.
class BatchPartsPrint : public ui::Screen {
    Q_OBJECT
public:
    /// Row states, the text of the hidden column 8.
    static constexpr const char* kUnselected = "0";
    static constexpr const char* kPrinted = "1";
    static constexpr const char* kSelected = "2";
    static constexpr int kStateColumn = 8;
    static constexpr int kUserColumn = 6;

    /// Search (the button and Enter): lists the claims whose name or number begins with the text.
    /// Public: the benchmarks time it directly.
    void cmdSearch_Click();

protected:
    struct Kind {
        const char* name;
        const char* caption;
        const char* listProcedure;
        quint32 printedColour;  // the back colour of already printed rows when a list loads
        bool continuous;        // frmContinuousPrint: totals and room, the already-printed click, rows stay ticked
    };
    BatchPartsPrint(const Kind& kind, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// A click on a row ticks or unticks it.
    void grdPrint_Click();
    QLabel* Label5;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    ListGrid* grdPrint;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;

    /// Lays out the grid and marks its rows by their states.
    void Grid_Init();
    /// Positions the list on the first row that begins with the typed text (lists of six or more).
    void txtSearch_Change();
    /// Prints Parts III and IV of every ticked claim, in grid order.
    void cmdPrint_Click();
    void markRow(int row, const char* state, const QIcon& mark, bool coloured);
    /// True when the current row's claim counts Parts III and IV printed (CountPrinting exactly 1).
    bool CheckAlreadyPrinted();
    void printClaim(int row);
    /// The first case-rate kind that sends a slashed claim to report 2 for the client that asks it.
    bool firstKindIsFour(const QString& kind) const;

    Kind kind_;
    int loaded_ = 0;
    QIcon imgEmpty_, imgPrint_, imgPrinted_;
};

/// "Continuous Printing": every computed claim.
class frmContinuousPrint : public BatchPartsPrint {
    Q_OBJECT
public:
    explicit frmContinuousPrint(QWidget* parent = nullptr);
};

/// "Printing of Part 3 and  4  (Filed Claims)": the computed claims that were filed.
class frmFiledClaimsPrint : public BatchPartsPrint {
    Q_OBJECT
public:
    explicit frmFiledClaimsPrint(QWidget* parent = nullptr);
};
