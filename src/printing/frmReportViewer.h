// The plain report windows: show, or print at once, a report the caller prepared in full.
#pragma once

#include "ScreenHost.h"

#include <memory>

namespace report {
class Report;
class ReportViewer;
}  // namespace report

namespace printing {
/// The report the plain windows show: the caller places it here before a show; a window's closing
/// lets it go (both windows share it).
std::unique_ptr<report::Report>& ViewerReport();
}  // namespace printing

/// `frmReportViewer` and `frmReportViewervbModal` (caption "Form1"): they open no file, fill no
/// parameter and log nothing.
class frmReportViewer : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool ShowGroupTree MEMBER ShowGroupTree)
    Q_PROPERTY(bool DirectPrint MEMBER DirectPrint)
public:
    explicit frmReportViewer(const QString& name = QStringLiteral("frmReportViewer"), QWidget* parent = nullptr);
    ~frmReportViewer() override;
    bool ShowGroupTree = false;
    bool DirectPrint = false;

    void loadScreen() override;

private:
    report::ReportViewer* CRViewer1;
};
