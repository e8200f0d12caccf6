// The report viewer: opens a report by its number, fills it from its public properties, shows it,
// prints it and exports it.
#pragma once

#include "ScreenHost.h"

#include <QSet>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace report {
class ParameterField;
class Report;
class ReportViewer;
}  // namespace report

// A public property of the viewer: its value, read and written through the property, and noted as
// given in this opening when a caller writes it.
#define FRMVIEW_VALUE(Type, Name)             \
public:                                       \
    Type get_##Name() const { return Name; }  \
    void set_##Name(const Type& v) {          \
        Name = v;                             \
        given_.insert(QStringLiteral(#Name)); \
    }                                         \
                                              \
private:                                      \
    Type Name{};

/// The report viewer `frmView` (design caption "Form1"). A caller sets the properties its report
/// reads and `WhatReport`, then shows it; the whole work happens while it loads.
///
/// Every property a caller did not give in this opening starts empty (0, "", False): a value left
/// by an earlier caller never reaches another report (the viewer is one window for the whole run).
class frmView : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(short WhatReport READ get_WhatReport WRITE set_WhatReport)
    Q_PROPERTY(short ReportType READ get_ReportType WRITE set_ReportType)
    Q_PROPERTY(QString StartDate READ get_StartDate WRITE set_StartDate)
    Q_PROPERTY(QString EndDate READ get_EndDate WRITE set_EndDate)
    Q_PROPERTY(QString ReportDate READ get_ReportDate WRITE set_ReportDate)
    Q_PROPERTY(QString IdNum READ get_IdNum WRITE set_IdNum)
    Q_PROPERTY(QString UserID READ get_UserID WRITE set_UserID)
    Q_PROPERTY(QString PatientName READ get_PatientName WRITE set_PatientName)
    Q_PROPERTY(QString HospNum READ get_HospNum WRITE set_HospNum)
    Q_PROPERTY(QString RoomID READ get_RoomID WRITE set_RoomID)
    Q_PROPERTY(QString TotalDeduction READ get_TotalDeduction WRITE set_TotalDeduction)
    Q_PROPERTY(QString TotalPF READ get_TotalPF WRITE set_TotalPF)
    Q_PROPERTY(short DocCount1 READ get_DocCount1 WRITE set_DocCount1)
    Q_PROPERTY(short DocCount2 READ get_DocCount2 WRITE set_DocCount2)
    Q_PROPERTY(short DocCount3 READ get_DocCount3 WRITE set_DocCount3)
    Q_PROPERTY(double BenefitDrug READ get_BenefitDrug WRITE set_BenefitDrug)
    Q_PROPERTY(double BenefitOthers READ get_BenefitOthers WRITE set_BenefitOthers)
    Q_PROPERTY(QString Address1 READ get_Address1 WRITE set_Address1)
    Q_PROPERTY(QString Address2 READ get_Address2 WRITE set_Address2)
    Q_PROPERTY(QString CaseTypeName READ get_CaseTypeName WRITE set_CaseTypeName)
    Q_PROPERTY(QString DateSigned READ get_DateSigned WRITE set_DateSigned)
    Q_PROPERTY(QVariant CaptionName READ getCaptionName WRITE setCaptionName)
    Q_PROPERTY(bool Refiled READ get_Refiled WRITE set_Refiled)
    Q_PROPERTY(bool Direct READ get_Direct WRITE set_Direct)
    Q_PROPERTY(bool isHemo READ get_isHemo WRITE set_isHemo)
    Q_PROPERTY(bool isVoluntary READ get_isVoluntary WRITE set_isVoluntary)
    Q_PROPERTY(QString PatientType READ get_PatientType WRITE set_PatientType)
    Q_PROPERTY(QString TrackingNumber READ get_TrackingNumber WRITE set_TrackingNumber)
    Q_PROPERTY(QString TransmittalNum READ get_TransmittalNum WRITE set_TransmittalNum)
    Q_PROPERTY(QString iswHB READ getIswHB WRITE setIswHB)
    Q_PROPERTY(QString MedicType READ get_MedicType WRITE set_MedicType)
    Q_PROPERTY(QString Agency READ get_Agency WRITE set_Agency)
    Q_PROPERTY(QString Title READ get_Title WRITE set_Title)
    Q_PROPERTY(QString Signatory READ get_Signatory WRITE set_Signatory)
    Q_PROPERTY(QString OffCap READ get_OffCap WRITE set_OffCap)
    Q_PROPERTY(QString SignatoryID READ get_SignatoryID WRITE set_SignatoryID)
    Q_PROPERTY(QString StartCount READ get_StartCount WRITE set_StartCount)
    Q_PROPERTY(QString PageCount READ get_PageCount WRITE set_PageCount)
    Q_PROPERTY(QString RevenueID READ get_RevenueID WRITE set_RevenueID)
    Q_PROPERTY(QString Month READ get_Month WRITE set_Month)
    Q_PROPERTY(short PreviousMonth READ get_PreviousMonth WRITE set_PreviousMonth)
    Q_PROPERTY(short YearNumber READ get_YearNumber WRITE set_YearNumber)
    Q_PROPERTY(QString strYearNumber READ get_strYearNumber WRITE set_strYearNumber)
    Q_PROPERTY(short Yearfrm READ get_Yearfrm WRITE set_Yearfrm)
    Q_PROPERTY(short YearTo READ get_YearTo WRITE set_YearTo)
    Q_PROPERTY(short ReportOption READ get_ReportOption WRITE set_ReportOption)
    Q_PROPERTY(QString Category READ get_Category WRITE set_Category)
    Q_PROPERTY(short intPatientType READ get_intPatientType WRITE set_intPatientType)
    Q_PROPERTY(QString CompanyID READ get_CompanyID WRITE set_CompanyID)
    Q_PROPERTY(QString Company READ get_Company WRITE set_Company)
    Q_PROPERTY(QString PrepareBy READ get_PrepareBy WRITE set_PrepareBy)
    Q_PROPERTY(QString CheckedBy READ get_CheckedBy WRITE set_CheckedBy)
    Q_PROPERTY(QString ORNumber READ get_ORNumber WRITE set_ORNumber)
    Q_PROPERTY(bool PaymentByAPV READ get_PaymentByAPV WRITE set_PaymentByAPV)
    Q_PROPERTY(QString APVNumber READ get_APVNumber WRITE set_APVNumber)
    Q_PROPERTY(bool PaymentRegisterByDate READ get_PaymentRegisterByDate WRITE set_PaymentRegisterByDate)
    Q_PROPERTY(QString DoctorID READ get_DoctorID WRITE set_DoctorID)
    Q_PROPERTY(QString FinancialReportFormat READ get_FinancialReportFormat WRITE set_FinancialReportFormat)
    Q_PROPERTY(QString FinanceReport READ get_FinanceReport WRITE set_FinanceReport)
    Q_PROPERTY(QString UserName READ get_UserName WRITE set_UserName)
    Q_PROPERTY(QString DocCount READ get_DocCount WRITE set_DocCount)
    Q_PROPERTY(QString SurCount READ get_SurCount WRITE set_SurCount)
    Q_PROPERTY(QString Anecount READ get_Anecount WRITE set_Anecount)
    Q_PROPERTY(QString Sur2Count READ get_Sur2Count WRITE set_Sur2Count)
    Q_PROPERTY(bool Pensioner READ get_Pensioner WRITE set_Pensioner)
    Q_PROPERTY(bool SelfEmployed READ get_SelfEmployed WRITE set_SelfEmployed)
    Q_PROPERTY(bool TransmittAll READ get_TransmittAll WRITE set_TransmittAll)
    // public variables of the system, set by callers like the properties
    Q_PROPERTY(QString strtype READ get_strtype WRITE set_strtype)
    Q_PROPERTY(QString strPatientType READ get_strPatientType WRITE set_strPatientType)
    Q_PROPERTY(QString strMedicareType READ get_strMedicareType WRITE set_strMedicareType)

    FRMVIEW_VALUE(short, WhatReport)
    FRMVIEW_VALUE(short, ReportType)
    FRMVIEW_VALUE(QString, StartDate)
    FRMVIEW_VALUE(QString, EndDate)
    FRMVIEW_VALUE(QString, ReportDate)
    FRMVIEW_VALUE(QString, IdNum)
    FRMVIEW_VALUE(QString, UserID)
    FRMVIEW_VALUE(QString, PatientName)
    FRMVIEW_VALUE(QString, HospNum)
    FRMVIEW_VALUE(QString, RoomID)
    FRMVIEW_VALUE(QString, TotalDeduction)
    FRMVIEW_VALUE(QString, TotalPF)
    FRMVIEW_VALUE(short, DocCount1)
    FRMVIEW_VALUE(short, DocCount2)
    FRMVIEW_VALUE(short, DocCount3)
    FRMVIEW_VALUE(double, BenefitDrug)
    FRMVIEW_VALUE(double, BenefitOthers)
    FRMVIEW_VALUE(QString, Address1)
    FRMVIEW_VALUE(QString, Address2)
    FRMVIEW_VALUE(QString, CaseTypeName)
    FRMVIEW_VALUE(QString, DateSigned)
    FRMVIEW_VALUE(bool, Refiled)
    FRMVIEW_VALUE(bool, Direct)
    FRMVIEW_VALUE(bool, isHemo)
    FRMVIEW_VALUE(bool, isVoluntary)
    FRMVIEW_VALUE(QString, PatientType)
    FRMVIEW_VALUE(QString, TrackingNumber)
    FRMVIEW_VALUE(QString, TransmittalNum)
    FRMVIEW_VALUE(QString, MedicType)
    FRMVIEW_VALUE(QString, Agency)
    FRMVIEW_VALUE(QString, Title)
    FRMVIEW_VALUE(QString, Signatory)
    FRMVIEW_VALUE(QString, OffCap)
    FRMVIEW_VALUE(QString, SignatoryID)
    FRMVIEW_VALUE(QString, StartCount)
    FRMVIEW_VALUE(QString, PageCount)
    FRMVIEW_VALUE(QString, RevenueID)
    FRMVIEW_VALUE(QString, Month)
    FRMVIEW_VALUE(short, PreviousMonth)
    FRMVIEW_VALUE(short, YearNumber)
    FRMVIEW_VALUE(QString, strYearNumber)
    FRMVIEW_VALUE(short, Yearfrm)
    FRMVIEW_VALUE(short, YearTo)
    FRMVIEW_VALUE(short, ReportOption)
    FRMVIEW_VALUE(QString, Category)
    FRMVIEW_VALUE(short, intPatientType)
    FRMVIEW_VALUE(QString, CompanyID)
    FRMVIEW_VALUE(QString, Company)
    FRMVIEW_VALUE(QString, PrepareBy)
    FRMVIEW_VALUE(QString, CheckedBy)
    FRMVIEW_VALUE(QString, ORNumber)
    FRMVIEW_VALUE(bool, PaymentByAPV)
    FRMVIEW_VALUE(QString, APVNumber)
    FRMVIEW_VALUE(bool, PaymentRegisterByDate)
    FRMVIEW_VALUE(QString, DoctorID)
    FRMVIEW_VALUE(QString, FinancialReportFormat)
    FRMVIEW_VALUE(QString, FinanceReport)
    FRMVIEW_VALUE(QString, UserName)
    FRMVIEW_VALUE(QString, DocCount)
    FRMVIEW_VALUE(QString, SurCount)
    FRMVIEW_VALUE(QString, Anecount)
    FRMVIEW_VALUE(QString, Sur2Count)
    FRMVIEW_VALUE(bool, Pensioner)
    FRMVIEW_VALUE(bool, SelfEmployed)
    FRMVIEW_VALUE(bool, TransmittAll)
    FRMVIEW_VALUE(QString, strtype)
    FRMVIEW_VALUE(QString, strPatientType)
    FRMVIEW_VALUE(QString, strMedicareType)

public:
    /// A case opens, fills and names the report of its number (the case pattern).
    using Case = std::function<void(frmView&)>;

    /// What sets one report viewer apart from another (frmView, frmView2, frmView3 share this code):
    /// its name and design caption, its catalogue, its export offer and how it answers a failed load.
    struct Options {
        QString name = QStringLiteral("frmView");
        QString designCaption = QStringLiteral("Form1");
        /// The case of a number; null: the viewer's own cases (load and LoadReportByNumber).
        std::function<Case(int)> caseOf;
        /// A failed load shows `failurePrefix` followed by the failure's description (when
        /// `failureDescription`), with `failureIcon`.
        QString failurePrefix;
        bool failureDescription = true;
        bool failureIconInformation = false;
        /// When the load offers the Excel export (null: frmView's own rule).
        std::function<bool(const frmView&)> offersExport;
        /// The offered export goes to the export folder setting (else the program folder).
        bool exportsToExportFolder = false;
        /// Prints are noted in the print log (frmView's numbers only).
        bool logsPrints = true;
    };

    explicit frmView(QWidget* parent = nullptr);
    ~frmView() override;

    /// CaptionName takes any value and keeps its text.
    QVariant getCaptionName() const { return CaptionName_; }
    void setCaptionName(const QVariant& v);
    /// iswHB is a whole number read and written as text ("0" until set).
    QString getIswHB() const { return QString::number(iswHB_); }
    void setIswHB(const QString& v);

    /// The opening by number: runs at every show, after the caller's properties are set.
    void loadScreen() override;

    /// The cases of the numbers the load handles itself (1 to 64 and 73) and those of
    /// LoadReportByNumber (65 to 72, 74 to 96). A number without a case opens no report.
    static void setLoadCase(int number, Case c);
    static void setNumberCase(int number, Case c);
    static void removeCase(int number);
    /// The cases of 65 to 72 and 74 to 96.
    void LoadReportByNumber(int number);

    // The case pattern, step by step, for the cases
    /// Opens "<program folder>/Reports/<file>" (or the client report folder's file) into the main report.
    void OpenReportFile(const QString& file, bool clientFile = false);
    /// The two report-level texts from the hospital's name and address.
    void SetHospitalTexts();
    /// Gives each parameter field whose trimmed, upper-cased name is listed one current value
    /// (the first listed match); a field no name matches gets nothing.
    static void FillParameters(report::Report& r, const QList<QPair<QString, QVariant>>& values);
    /// The same with values worked out only when a field of their name is reached (lookups).
    static void FillParametersLazily(report::Report& r, const QList<QPair<QString, std::function<QVariant()>>>& values);
    /// Opens a subreport of the main report by name into a slot (1 to 7) and fills its fields.
    report::Report& OpenSubreport(int slot, const QString& name, const QList<QPair<QString, QVariant>>& values);
    /// Opens "<program folder>/Reports/<ClientName>/<file>": the client report folder named by the client
    /// code itself. A client code holding a path separator or ".." is refused (ReportError).
    void OpenClientReportFile(const QString& file);
    /// The Part III and IV parameters of the claim: the two report-level texts, then the fields of the
    /// first mode (`strOldForm` True: the common keys, the client's keys, the signatory and cash
    /// medicines from the forms-implementation date) or of the second (`@IDNUM` and the doctor places).
    void setReportParameter(const QString& strAdmDate, const QString& strTempConfinement, const QString& strTempAdm,
                            const QString& strTempDcr, const QString& strTempCompany, bool strOldForm);
    /// A date text of the caller ("mm/dd/yyyy" or "yyyy/mm/dd") as a date; `what` names it in the
    /// ReportError an empty or unreadable text raises.
    static QDate dateOf(const QString& text, const QString& what);
    /// The database the report's tables are read from (as a rule "Medicare").
    void SetDatabaseName(const QString& name) { databaseName_ = name; }

    /// Asks whether to export to Excel and writes "<stem><MMddyyyy>.xlsx" (the stem made safe for a
    /// file name) into the program folder, or the export folder setting where the viewer says so.
    void OfferExportToExcel(const QString& stem);
    /// The folder the offered exports of frmView2 and frmView3 go to: the setting "reports/exportFolder",
    /// else the user's documents folder.
    static QString exportFolder();
    /// A text made fit to stand in a file name (characters a file system refuses become "_").
    static QString safeFileName(const QString& text);
    const Options& options() const { return options_; }
    /// The print log: the remark of WhatReport and ReportType into the audit log (none for others).
    void LogPrintedForm();
    /// The print-log remark of a report number and type; empty when printing it is not logged.
    static QString printLogRemark(int whatReport, int reportType);
    /// Releases every report object the viewer holds.
    void Set_Nothing();

    report::Report* mainReport() const { return Report_.get(); }
    report::Report* subreportSlot(int slot) const;
    QString databaseName() const { return databaseName_; }
    /// The report is shown without its group tree.
    void hideGroupTree();

protected:
    frmView(Options options, QWidget* parent);
    QSet<QString> given_;  // the properties a caller gave in this opening

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    report::ReportViewer* CRViewer1;
    QPushButton* cmdMore;
    QPushButton* cmdPrint;
    QFrame* pctMore;
    QToolButton* imgPrint;
    QToolButton* imgExcel;
    QToolButton* imgRTF;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    void startOpening();
    void commonTail();
    void exportTo(int format, const QString& filter);
    void placeControls();
    void report1();

    Options options_;
    QVariant CaptionName_{QString()};
    int iswHB_ = 0;
    std::unique_ptr<report::Report> Report_;
    std::array<report::Report*, 7> subReports_{};
    QString databaseName_ = QStringLiteral("Medicare");
};

namespace printing {
/// Registers frmView with the screen host.
void registerScreens();
}  // namespace printing
