// The report viewer control.
#include "ReportViewer.h"

#include "Kit.h"
#include "Messages.h"
#include "PrintService.h"
#include "Report.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace report {

/// Paints one page at the screen's resolution.
class PageCanvas : public QWidget {
public:
    explicit PageCanvas(QWidget* parent) : QWidget(parent) {}
    // Takes the place of QWidget::show() for this class: it picks the page and sizes the canvas to
    // it. The document is borrowed, so it must outlive its stay here; null shrinks the canvas to
    // nothing.
    void show(const Document* doc, int page) {
        doc_ = doc;
        page_ = page;
        // Turns points, 72 to the inch, into pixels: at 96 dpi the scale is 1.333, so a page 612
        // wide becomes 816 pixels, and the canvas 818. The two spare pixels leave room for the
        // outline drawn in paintEvent().
        const double scale = logicalDpiX() / 72.0;
        if (doc_)
            resize(int(doc_->pageSize.width() * scale) + 2, int(doc_->pageSize.height() * scale) + 2);
        else
            resize(0, 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Page numbers start at 1 while the list starts at 0, so page 0, the state before a report
        // is viewed, must stop here and not reach pages[-1].
        if (!doc_ || page_ < 1 || page_ > doc_->pages.size()) return;
        QPainter p(this);
        p.fillRect(rect().adjusted(0, 0, -2, -2), Qt::white);
        p.setPen(Qt::gray);
        p.drawRect(rect().adjusted(0, 0, -2, -2));
        paintPage(p, doc_->pages[page_ - 1]);
    }

private:
    const Document* doc_ = nullptr;
    int page_ = 0;
};

// Builds the toolbar above the scrolling canvas, then wires the actions. The widget pointers have
// no initial values in the header, so updateNavigation() may run only at the end, when the actions
// and the label exist.
ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    printAction_ = toolbar_->addAction(
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_DialogSaveButton)),
        tr("Print"));
    printAction_->setObjectName(QStringLiteral("actPrint"));
    // the button says "Print": a theme without a printer picture leaves the style's disk, which reads
    // as saving a file
    if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(printAction_)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar_->addSeparator();
    firstAction_ = toolbar_->addAction(style()->standardIcon(QStyle::SP_MediaSkipBackward), tr("First Page"));
    previousAction_ = toolbar_->addAction(style()->standardIcon(QStyle::SP_MediaSeekBackward), tr("Previous Page"));
    pageLabel_ = kit::label(this, QString(), QStringLiteral("lblPage"));
    toolbar_->addWidget(pageLabel_);
    nextAction_ = toolbar_->addAction(style()->standardIcon(QStyle::SP_MediaSeekForward), tr("Next Page"));
    lastAction_ = toolbar_->addAction(style()->standardIcon(QStyle::SP_MediaSkipForward), tr("Last Page"));
    layout->addWidget(toolbar_);
    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // The scroll area is left at Qt's default of not resizing its widget, so the canvas keeps the
    // size PageCanvas::show() gives it and scrolls when that is larger than the view.
    canvas_ = new PageCanvas(scroll_);
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_, 1);

    connect(printAction_, &QAction::triggered, this, &ReportViewer::printFromToolbar);
    // The page is worked out when the action fires, not here, so these follow the current page and
    // report. A target outside the document is ignored by showPage().
    connect(firstAction_, &QAction::triggered, this, [this] { showPage(1); });
    connect(previousAction_, &QAction::triggered, this, [this] { showPage(page_ - 1); });
    connect(nextAction_, &QAction::triggered, this, [this] { showPage(page_ + 1); });
    connect(lastAction_, &QAction::triggered, this, [this] { showPage(pageCount()); });
    toolbar_->setVisible(false);
    printAction_->setEnabled(false);
    updateNavigation();
}

// Forgets the old layout along with the old report, in the canvas too, so nothing keeps pointing
// into it. Nothing is shown until viewReport() is called for the new source.
void ReportViewer::setReportSource(Report* report) {
    report_ = report;
    document_ = nullptr;
    page_ = 0;
    canvas_->show(nullptr, 0);
    updateNavigation();
}

void ReportViewer::setDisplayToolbar(bool on) { toolbar_->setVisible(on); }

// Goes through updateNavigation() because the button also needs a report: switching it on without
// one leaves it grey until a source is set.
void ReportViewer::setEnablePrintButton(bool on) {
    enablePrint_ = on;
    updateNavigation();
}

void ReportViewer::viewReport() {
    if (!report_) throw ReportError(QStringLiteral("The viewer has no report to show."));
    // Only the address is kept, so the layout must stay in place in the report for as long as it
    // is viewed. It is set before showPage(), which does nothing without a document.
    document_ = &report_->layout();
    page_ = 0;
    showPage(1);
}

int ReportViewer::pageCount() const { return document_ ? document_->pageCount() : 0; }

// Pages outside 1 to pageCount() are ignored, not clamped: asking for page 4 of 3 leaves the
// current page as it is. page_ is set before updateNavigation(), which reads it for the buttons
// and the label.
void ReportViewer::showPage(int page) {
    if (!document_ || page < 1 || page > pageCount()) return;
    page_ = page;
    canvas_->show(document_, page_);
    updateNavigation();
}

// Needs a report but not a viewed one, so a program can print without calling viewReport() first.
void ReportViewer::printReport() {
    if (!report_) throw ReportError(QStringLiteral("The viewer has no report to print."));
    bool useDefault = true;
    // The handler answers through a pointer to this local variable, so it has to be connected
    // directly; a queued one would run after the answer was read and the variable gone.
    emit printButtonClicked(&useDefault);
    if (!useDefault) return;
    printService().print(*report_);
}

// Started by a signal, so no caller could catch what printReport() throws, and exceptions must not
// pass through Qt's signal delivery. Errors end in a message here.
void ReportViewer::printFromToolbar() {
    try {
        printReport();
    } catch (const std::exception& e) {
        ui::showError(e, {});
    }
}

// Call after any change to the report, the page or the print switch. On page 1 of 3 the first two
// buttons are off, the last two on, and the label reads "1 of 3". With no document both numbers
// are 0, so all four are off and the label is empty.
void ReportViewer::updateNavigation() {
    const int pages = pageCount();
    printAction_->setEnabled(enablePrint_ && report_);
    firstAction_->setEnabled(page_ > 1);
    previousAction_->setEnabled(page_ > 1);
    nextAction_->setEnabled(page_ < pages);
    lastAction_->setEnabled(page_ < pages);
    pageLabel_->setText(pages ? tr("%1 of %2").arg(page_).arg(pages) : QString());
}

void askForPdfFileWhenNoPrinter() {
    setPdfFileChooser([](const QString& docName) {
        const QString name = docName.isEmpty() ? QStringLiteral("Report") : docName;
        return ui::saveFileName(QStringLiteral("No printer is installed: print to a PDF file"),
                                name + QStringLiteral(".pdf"), QStringLiteral("PDF files (*.pdf)"));
    });
}

}  // namespace report
