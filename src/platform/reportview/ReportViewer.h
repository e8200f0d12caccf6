// The report viewer control: shows a laid-out report page by page and prints it.
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

namespace report {

class Report;
struct Document;

/// Shows the pages of its report source with a toolbar (print, page navigation). Printing goes
/// through the program's print service; every print, whether started from the toolbar or by the
/// program, first raises printButtonClicked, whose handler may cancel it.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);

    /// The report shown (not owned); nullptr shows nothing.
    void setReportSource(Report* report);
    Report* reportSource() const { return report_; }

    // the two display switches the viewers turn on
    void setDisplayToolbar(bool on);
    void setEnablePrintButton(bool on);
    /// The group-tree switch (on by default). The viewer shows pages only, without a group-tree pane;
    /// the switch keeps what a report asked for.
    void setDisplayGroupTree(bool on) { displayGroupTree_ = on; }
    bool displayGroupTree() const { return displayGroupTree_; }

    /// Lays the report out (once) and shows its first page.
    void viewReport();
    /// Prints every page; raises printButtonClicked first. Errors are raised to the caller.
    void printReport();

    /// True once viewReport() showed the current source.
    bool isViewing() const { return document_ != nullptr; }
    const Document* document() const { return document_; }
    int pageCount() const;
    void showPage(int page);

signals:
    /// Before a print; set *useDefault to false to cancel it.
    void printButtonClicked(bool* useDefault);

private:
    void updateNavigation();
    void printFromToolbar();

    Report* report_ = nullptr;
    const Document* document_ = nullptr;
    int page_ = 0;
    bool enablePrint_ = false;
    bool displayGroupTree_ = true;
    QToolBar* toolbar_;
    QAction* printAction_;
    QAction* firstAction_;
    QAction* previousAction_;
    QAction* nextAction_;
    QAction* lastAction_;
    QLabel* pageLabel_;
    QScrollArea* scroll_;
    class PageCanvas* canvas_;
};

/// Installs the print service's PDF file chooser: with no printer installed, a print asks for a
/// PDF file through the program's file dialog (ui::messages().saveFileName). Called once at start.
void askForPdfFileWhenNoPrinter();

}  // namespace report
