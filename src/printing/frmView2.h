// The second and third report viewers: frmView's viewer with catalogues of their own.
#pragma once

#include "frmView.h"

/// The second report viewer `frmView2` (design caption "Form1"): reports 1 to 41 of its own catalogue
/// (Viewer2Catalogue.cpp). It is frmView's viewer with its own options: a failed load shows "Unable to
/// open the report! …" with the failure and leaves the window open and empty; report 28 (and 12, with
/// PrintingOptions::exportsMonthlyReport) offers the Excel export into the export folder.
class frmView2 : public frmView {
    Q_OBJECT
    Q_PROPERTY(QString mvarPackageRefnum READ get_mvarPackageRefnum WRITE set_mvarPackageRefnum)
    FRMVIEW_VALUE(QString, mvarPackageRefnum)

public:
    explicit frmView2(QWidget* parent = nullptr);
    static Options viewerOptions();
};

/// The third report viewer `frmView3` (design caption "frmView"): reports 1 to 21 of its own catalogue
/// (Viewer3Catalogue.cpp). A failed load shows "Unable to open the report! …" alone; report 5 of type 4
/// offers the Excel export with PrintingOptions::exportsReport5Type4.
class frmView3 : public frmView {
    Q_OBJECT
    Q_PROPERTY(QString WaiverType READ get_WaiverType WRITE set_WaiverType)
    Q_PROPERTY(QString TransDate READ get_TransDate WRITE set_TransDate)
    Q_PROPERTY(double AmountVariousOR READ get_AmountVariousOR WRITE set_AmountVariousOR)
    Q_PROPERTY(double TotalORAmount READ get_TotalORAmount WRITE set_TotalORAmount)
    Q_PROPERTY(QString ExamNameVarious READ get_ExamNameVarious WRITE set_ExamNameVarious)
    Q_PROPERTY(QString RefNum READ get_RefNum WRITE set_RefNum)
    Q_PROPERTY(QString MemberType READ get_MemberType WRITE set_MemberType)
    Q_PROPERTY(bool isSingleOR READ get_isSingleOR WRITE set_isSingleOR)
    Q_PROPERTY(QString Session READ get_Session WRITE set_Session)
    Q_PROPERTY(QString APVNum READ get_APVNum WRITE set_APVNum)
    Q_PROPERTY(QString APVType READ get_APVType WRITE set_APVType)
    FRMVIEW_VALUE(QString, WaiverType)
    FRMVIEW_VALUE(QString, TransDate)
    FRMVIEW_VALUE(double, AmountVariousOR)
    FRMVIEW_VALUE(double, TotalORAmount)
    FRMVIEW_VALUE(QString, ExamNameVarious)
    FRMVIEW_VALUE(QString, RefNum)
    FRMVIEW_VALUE(QString, MemberType)
    FRMVIEW_VALUE(bool, isSingleOR)
    FRMVIEW_VALUE(QString, Session)
    FRMVIEW_VALUE(QString, APVNum)
    FRMVIEW_VALUE(QString, APVType)

public:
    explicit frmView3(QWidget* parent = nullptr);
    static Options viewerOptions();
};

namespace printing {
/// The cases of the second and third viewers' numbers (null for a number without a report).
frmView::Case viewer2Case(int number);
frmView::Case viewer3Case(int number);
}  // namespace printing
