// The Claim Form 2 viewer: shows the page its caller filled in the shared claim-form report and
// prints it, each page of a claim once unless the billing head's password allows another copy.
#pragma once

#include "ScreenHost.h"

#include <functional>

namespace db {
class Connection;
}
namespace report {
class ReportViewer;
}

namespace printing {

/// The first print of a page of a claim, as one step: inside one transaction the page's identifier
/// is appended to the claim's printed pages (`Form2Printed`, `isForm2Printed` set to 1) unless the
/// claim counts it printed already, and `print` runs; a failing print undoes the record. Two
/// workstations printing the same page at once record it once: the second finds it printed.
/// Answers true when the page counted as printed already (nothing recorded, nothing printed).
/// A claim without a claim row is printed and nothing is recorded.
bool printFirstCopy(db::Connection& c, const QString& idNum, const QString& index, const std::function<void()>& print);

}  // namespace printing

/// The viewer `frmViewForm2` (design caption "Form II Printing"): the caller opens and fills
/// printing::CrReport(), sets the properties and shows it modally; printing closes it.
class frmViewForm2 : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(short WhatReport MEMBER WhatReport)
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString Index MEMBER Index)
    Q_PROPERTY(short Form2Type MEMBER Form2Type)
    Q_PROPERTY(short FormNumber MEMBER FormNumber)
public:
    explicit frmViewForm2(QWidget* parent = nullptr);
    ~frmViewForm2() override;

    short WhatReport = 0;  // 1 a claim's page under the print-once control, 2 a blank form
    QString IdNum;
    QString Index;        // the page's identifier ("1", "2" ...)
    short Form2Type = 0;  // the caption (1 to 4)
    short FormNumber = 0;

    void loadScreen() override;
    /// The caption of a Form2Type; "" keeps the design caption.
    static QString captionOf(int form2Type);

private:
    report::ReportViewer* CRViewer1;

    /// The viewer control's print event: the control's own print is always cancelled and the page
    /// printed here once, so an accepted request prints exactly one copy.
    void CRViewer1_PrintButtonClicked(bool* useDefault);
    void release();
};
