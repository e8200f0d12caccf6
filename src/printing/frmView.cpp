// The report viewer frame: properties, opening by number, the common tail, printing, exports, print log.
#include "frmView.h"

#include "modLookup.h"

#include "AppSettings.h"
#include "BatchPartsPrint.h"
#include "Busy.h"
#include "ClaimBalance.h"
#include "ClaimForm2Print.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "Messages.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "ReportCases.h"
#include "ReportViewer.h"
#include "frmClaimForm3.h"
#include "frmForm2.h"
#include "frmReportViewer.h"
#include "frmView2.h"
#include "frmViewForm2.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// Builds a fresh table of the built-in cases at each call. loadCases keeps a changeable copy, and
// removeCase comes back here for the untouched entry of a number.
QHash<int, frmView::Case> catalogue() {
    using namespace printing::cases;
    return {{1, Report1},   {2, Report2},   {3, Report3},   {4, Report4},   {5, Report5},   {6, Report6},
            {7, Report7},   {8, Report8},   {9, Report9},   {10, Report10}, {11, Report11}, {12, Report12},
            {13, Report13}, {14, Report14}, {15, Report15}, {16, Report16}, {17, Report17}, {18, Report18},
            {19, Report19}, {20, Report20}, {21, Report21}, {22, Report22}, {23, Report23}, {24, Report24},
            {27, Report27}, {28, Report28}, {30, Report30}, {31, Report31}, {33, Report33}, {36, Report36},
            {41, Report41}, {42, Report42}, {47, Report47}, {49, Report49}, {62, Report62}, {63, Report63},
            {25, Report25}, {26, Report26}, {29, Report29}, {32, Report32}, {34, Report34}, {35, Report35},
            {37, Report37}, {38, Report38}, {39, Report39}, {40, Report40}, {43, Report43}, {44, Report44},
            {45, Report45}, {46, Report46}, {48, Report48}, {50, Report50}, {51, Report51}, {52, Report52},
            {53, Report53}, {54, Report54}, {55, Report55}, {56, Report56}, {57, Report57}, {58, Report58},
            {59, Report59}, {60, Report60}, {61, Report61}, {64, Report64}, {73, Report73}};
}

QHash<int, frmView::Case>& loadCases() {
    // Filled on first use and then shared by every frmView in the program, so a case replaced
    // through setLoadCase changes for all of them.
    static QHash<int, frmView::Case> cases = catalogue();
    return cases;
}

/// The cases of LoadReportByNumber.
QHash<int, frmView::Case> numberCatalogue() {
    using namespace printing::cases;
    // These numbers are kept apart from the load table because loadScreen looks here only for 65
    // to 72 and 74 to 96; a case listed under the wrong table is never reached by its number.
    return {{65, Report65}, {66, Report66}, {67, Report67}, {68, Report68}, {69, Report69}, {70, Report70},
            {71, Report71}, {72, Report72}, {74, Report74}, {75, Report75}, {76, Report76}, {77, Report77},
            {78, Report78}, {79, Report79}, {80, Report80}, {81, Report81}, {82, Report82}, {83, Report83},
            {84, Report84}, {85, Report85}, {86, Report86}, {87, Report87}, {88, Report88}, {89, Report89},
            {90, Report90}, {91, Report91}, {92, Report92}, {93, Report93}, {94, Report94}, {95, Report95},
            {96, Report96}};
}

QHash<int, frmView::Case>& numberCases() {
    // The same arrangement as loadCases: one changeable copy for the whole run, first filled from
    // numberCatalogue.
    static QHash<int, frmView::Case> cases = numberCatalogue();
    return cases;
}

QToolButton* imageButton(QWidget* parent, const QString& name, const QString& theme, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    // The desktop theme's icon is preferred; the style's standard icon stands in where the theme
    // has none of that name.
    b->setIcon(QIcon::fromTheme(theme, parent->style()->standardIcon(icon)));
    b->setIconSize(QSize(24, 24));
    return b;
}

/// Makes a caption answer a click of the left button as its button does.
class ClickThrough : public QObject {
public:
    // The caption owns this filter as its QObject parent, so the filter goes when the caption
    // goes. The button is only borrowed and must stay alive as long as the caption can be clicked.
    ClickThrough(QLabel* caption, QAbstractButton* button) : QObject(caption), button_(button) {
        caption->installEventFilter(this);
        caption->setCursor(Qt::PointingHandCursor);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Acts on the release of the left button only. With the button disabled, or for another
        // mouse button, the event passes on to the caption as usual.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && button_->isEnabled()) {
            // Going through click() emits the button's own clicked signal, so picture and caption
            // run the same handler.
            button_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

// The bare new does not leak: the caption is the parent and deletes the filter.
void clickThrough(QLabel* caption, QAbstractButton* button) { new ClickThrough(caption, button); }

}  // namespace

frmView::frmView(QWidget* parent) : frmView(Options{}, parent) {}

// Builds the window once from its options; no report is opened here. Each later show goes through
// loadScreen, which resets what the previous opening left.
frmView::frmView(Options options, QWidget* parent) : ui::Screen(parent), options_(std::move(options)) {
    setObjectName(options_.name);
    setWindowTitle(options_.designCaption);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    ui::resizeWithinScreen(this, QSize(900, 700));

    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));

    cmdMore = kit::button(this, QStringLiteral("cmdMore"), QStringLiteral("&More"));
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    // In a dialog an auto-default button answers the Enter key; for cmdPrint that would mean a
    // print followed by the closing of the window.
    for (QPushButton* b : {cmdMore, cmdPrint}) b->setAutoDefault(false);

    pctMore = new QFrame(this);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    // The panel lies over the report, which would show through without a filled background.
    pctMore->setAutoFillBackground(true);
    pctMore->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panel = new QVBoxLayout(pctMore);
    imgPrint =
        imageButton(pctMore, QStringLiteral("imgPrint"), QStringLiteral("document-print"), QStyle::SP_DialogSaveButton);
    imgExcel =
        imageButton(pctMore, QStringLiteral("imgExcel"), QStringLiteral("x-office-spreadsheet"), QStyle::SP_FileIcon);
    imgRTF = imageButton(pctMore, QStringLiteral("imgRTF"), QStringLiteral("x-office-document"),
                         QStyle::SP_FileDialogDetailedView);
    Label1 = kit::label(pctMore, QStringLiteral("Print report without closing the report window"));
    Label2 = kit::label(pctMore, QStringLiteral("Export Report to Microsoft Excel Document"));
    Label3 = kit::label(pctMore, QStringLiteral("Export Report to Rich Text Format"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    for (auto [button, label] : {std::pair{imgPrint, Label1}, std::pair{imgExcel, Label2}, std::pair{imgRTF, Label3}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(label, 1);
        panel->addLayout(row);
    }
    // Fixes the panel's size while its rows are complete, since placeControls uses its width to
    // align it to the right edge.
    pctMore->adjustSize();
    pctMore->hide();

    // a caption answers a click as its picture does
    for (auto [picture, caption] :
         {std::pair{imgPrint, Label1}, std::pair{imgExcel, Label2}, std::pair{imgRTF, Label3}})
        clickThrough(caption, picture);
    connect(cmdMore, &QPushButton::clicked, this, [this] { pctMore->setVisible(!pctMore->isVisible()); });
    // Prints and then closes the window. If the print throws, the message is shown and the window
    // stays open with its report, so the user can try again.
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        try {
            CRViewer1->printReport();
        } catch (const std::exception& e) {
            ui::showError(e, {});
            return;
        }
        unload();
    });
    // The same print as cmdPrint, but without the unload.
    connect(imgPrint, &QToolButton::clicked, this, [this] {
        try {
            CRViewer1->printReport();
        } catch (const std::exception& e) {
            ui::showError(e, {});
        }
    });
    connect(imgExcel, &QToolButton::clicked, this,
            [this] { exportTo(int(report::ExportFormat::Excel), QStringLiteral("Microsof Excel (*.xlsx)")); });
    connect(imgRTF, &QToolButton::clicked, this,
            [this] { exportTo(int(report::ExportFormat::RichText), QStringLiteral("Rich Text Format (*.rtf)")); });
    // Logging hangs on the control's own print signal, not on the buttons here. The signal's bool
    // pointer is left alone.
    connect(CRViewer1, &report::ReportViewer::printButtonClicked, this, [this](bool*) {
        if (options_.logsPrints) LogPrintedForm();
    });
    // Comes last because it moves and measures every control made above; resizeEvent repeats it at
    // each new size.
    placeControls();
}

// Report_ is destroyed before the base class deletes the child widgets, so the viewer control
// would briefly outlive the report it points to. Detaching it first prevents that.
frmView::~frmView() { CRViewer1->setReportSource(nullptr); }

void frmView::setCaptionName(const QVariant& v) {
    CaptionName_ = v.toString();
    // Setters must add the exact property name: startOpening compares it with the name in the
    // meta-object and blanks the property when the two differ.
    given_.insert(QStringLiteral("CaptionName"));
}

void frmView::setIswHB(const QString& v) {
    // Text that is no number becomes 0 and a fraction is cut off: " 2.7 " gives 2. The blank that
    // startOpening writes therefore resets the value to 0.
    iswHB_ = int(v.trimmed().toDouble());
    given_.insert(QStringLiteral("iswHB"));
}

// The number is not checked against the range of the table. A case stored here under 70 would
// never run, because loadScreen sends 70 to the other table.
void frmView::setLoadCase(int number, Case c) { loadCases().insert(number, std::move(c)); }
void frmView::setNumberCase(int number, Case c) { numberCases().insert(number, std::move(c)); }
void frmView::removeCase(int number) {
    // Clears the number from both tables first, so a case a caller put in either one is gone
    // before the built-in one returns. A number outside the catalogues ends up with no case.
    loadCases().remove(number);
    numberCases().remove(number);
    // a number of the catalogue gets its own case back
    if (const Case c = catalogue().value(number)) loadCases().insert(number, c);
    if (const Case c = numberCatalogue().value(number)) numberCases().insert(number, c);
}

report::Report* frmView::subreportSlot(int slot) const {
    // Slots count from 1, so slot 1 is element 0 and slot 7 the last. Slot 0, slot 8 and a slot
    // not yet filled all give null.
    return slot >= 1 && slot <= int(subReports_.size()) ? subReports_[size_t(slot - 1)] : nullptr;
}

// ---- opening by number ----

void frmView::startOpening() {
    // a value no caller gave in this opening starts empty, whatever an earlier opening left
    const QMetaObject* mo = metaObject();
    // Starts at frmView's own first property, leaving those of the base classes, such as the
    // window's size, untouched. It runs on to the properties of a derived class, which are blanked
    // too unless their setters add their names to given_.
    for (int i = staticMetaObject.propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // A variant built from the type alone holds that type's default: 0, an empty text or
        // false.
        if (!given_.contains(QLatin1String(p.name()))) p.write(this, QVariant(p.metaType()));
    }
    // The writes above went through the setters and so put their own names in given_; these are no
    // caller's values.
    given_.clear();
    setWindowTitle(options_.designCaption);
    pctMore->hide();  // the More panel belongs to the report it was opened over
    // Frees the last report before a case opens the next. Should the new opening fail, no old
    // report is left to be shown in its place.
    Set_Nothing();
    CRViewer1->setDisplayGroupTree(true);  // the control's default; a case may turn it off
    databaseName_ = QStringLiteral("Medicare");
}

void frmView::loadScreen() {
    // Must come before the case: it blanks stale values and drops the old report. The case then
    // opens and fills Report_, and commonTail binds it to its database and shows it.
    startOpening();
    QString failure;
    {
        // The busy state ends with this block. The failure text is therefore carried out in a
        // string and shown afterwards, not from inside the catch.
        ui::Busy busy;
        try {
            const int n = WhatReport;
            // A viewer with its own caseOf skips both tables here. Otherwise the range decides: 24
            // is looked up in the load table, 70 goes to LoadReportByNumber. A number such as 0 or
            // 97 runs no case, and commonTail then raises the error.
            if (options_.caseOf) {
                if (const Case c = options_.caseOf(n)) c(*this);
            } else if ((n >= 1 && n <= 64) || n == 73) {
                if (const Case c = loadCases().value(n)) c(*this);
            } else if ((n >= 65 && n <= 72) || (n >= 74 && n <= 96)) {
                LoadReportByNumber(n);
            }
            commonTail();
        } catch (const std::exception& e) {
            failure = errorText(e);
            // A failure after the report came on view, for example in the direct print, leaves it
            // on the screen; an earlier one leaves the viewer empty.
            if (!CRViewer1->isViewing()) CRViewer1->setReportSource(nullptr);
        }
    }
    // what the load itself wrote is no caller's value for the next opening
    given_.clear();
    if (failure.isEmpty()) return;
    ui::msg(options_.failurePrefix + (options_.failureDescription ? failure : QString()),
            options_.failureIconInformation ? ui::Icon::Information : ui::Icon::None, QString());
    // the window then shows without a report, under the caption the case had set (or the design caption)
}

void frmView::LoadReportByNumber(int number) {
    // A number without a case is passed over silently; the missing report is noticed only in
    // commonTail.
    if (const Case c = numberCases().value(number)) c(*this);
}

void frmView::commonTail() {
    // Catches a number without a case as well as a case that ran but opened nothing.
    if (!Report_) throw report::ReportError(QStringLiteral("There is no report to show."));
    // the report's data is read on the program's own connection, from the database of its case
    Report_->setDatabase(databaseName_);
    // Subreports need the database set on their own. Only those held in a slot are reached, so a
    // case must open them through OpenSubreport.
    for (report::Report* sub : subReports_)
        if (sub) sub->setDatabase(databaseName_);
    CRViewer1->setReportSource(Report_.get());
    CRViewer1->setDisplayToolbar(true);
    CRViewer1->setEnablePrintButton(true);
    const printing::PrintingOptions& client = printing::printingOptions();
    // A rule in the options replaces the built-in one altogether. The built-in rule wants the
    // client's setting as well as the values: report 5 with type 4, or report 24 by date. Report 5
    // with type 3 gets no offer.
    const bool offer = options_.offersExport
                           ? options_.offersExport(*this)
                           : (client.exportsReport5Type4 && ReportType == 4 && WhatReport == 5) ||
                                 (client.exportsPaymentRegisterByDate && WhatReport == 24 && PaymentRegisterByDate);
    // The export comes before the view and uses the caption the case has set as its file stem. If
    // it throws, the load fails and viewReport is not reached.
    if (offer) OfferExportToExcel(windowTitle());
    CRViewer1->viewReport();
    // Direct does not replace the view: the report is shown first and printed after it.
    if (Direct) CRViewer1->printReport();
}

// ---- the case pattern ----

void frmView::OpenReportFile(const QString& file, bool clientFile) {
    if (clientFile) {
        OpenClientReportFile(file);
        return;
    }
    // The assignment destroys the previous report, and the subreport pointers belonged to it. They
    // are cleared next so that no slot points to a freed object.
    Report_ = report::Report::open(g().AppPath + QStringLiteral("/Reports/") + file);
    subReports_.fill(nullptr);
}

void frmView::OpenClientReportFile(const QString& file) {
    const QString client = g().ClientName;
    if (client.isEmpty() || client.contains(QLatin1Char('/')) || client.contains(QLatin1Char('\\')) ||
        client.contains(QStringLiteral("..")))
        throw report::ReportError(QStringLiteral("The client code \"%1\" does not name a report folder.").arg(client));
    Report_ = report::Report::open(g().AppPath + QStringLiteral("/Reports/") + client + QLatin1Char('/') + file);
    subReports_.fill(nullptr);
}

QDate frmView::dateOf(const QString& text, const QString& what) {
    const QString t = text.trimmed();
    // The year-first form is tried before the general parser: "2024/03/05" is 5 March 2024. Other
    // texts, such as "03/05/2024", are left to parseDate.
    QDate d = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) d = dates::parseDate(t);
    if (!d.isValid()) throw report::ReportError(QStringLiteral("%1 \"%2\" is not a date.").arg(what, t));
    return d;
}

void frmView::SetHospitalTexts() {
    // A case must open its report before it calls this; the texts are written straight into the
    // open report.
    if (!Report_) throw report::ReportError(QStringLiteral("There is no report to fill."));
    Report_->setReportText(1, g().HospitalName);
    Report_->setReportText(2, g().HospitalAddress);
}

void frmView::FillParameters(report::Report& r, const QList<QPair<QString, QVariant>>& values) {
    for (report::ParameterField* field : r.parameterFields()) {
        // Only the field's name is trimmed and upper-cased, not the listed one. A field " @idnum"
        // matches a listed "@IDNUM", but a name listed as "@IdNum" matches nothing.
        const QString name = field->name().trimmed().toUpper();
        for (const auto& [listed, value] : values) {
            if (listed != name) continue;
            field->addCurrentValue(value);
            break;
        }
    }
}

void frmView::FillParametersLazily(report::Report& r, const QList<QPair<QString, std::function<QVariant()>>>& values) {
    for (report::ParameterField* field : r.parameterFields()) {
        const QString name = field->name().trimmed().toUpper();
        for (const auto& [listed, value] : values) {
            if (listed != name) continue;
            // The function runs here, on a match, so a lookup for a field the report lacks costs
            // nothing. Two fields of the same name run it twice, and what it throws ends the
            // filling.
            field->addCurrentValue(value());
            break;
        }
    }
}

report::Report& frmView::OpenSubreport(int slot, const QString& name, const QList<QPair<QString, QVariant>>& values) {
    if (!Report_) throw report::ReportError(QStringLiteral("There is no report to open %1 in.").arg(name));
    if (slot < 1 || slot > int(subReports_.size()))
        throw report::ReportError(QStringLiteral("There is no subreport slot %1.").arg(slot));
    report::Report& sub = Report_->openSubreport(name);
    // The slot keeps a plain pointer; the main report must stay open as long as it is used.
    // Opening a second subreport in the same slot drops the first from the database step of
    // commonTail.
    subReports_[size_t(slot - 1)] = &sub;
    FillParameters(sub, values);
    return sub;
}

void frmView::hideGroupTree() { CRViewer1->setDisplayGroupTree(false); }

void frmView::Set_Nothing() {
    // The order goes from user to owner: the viewer lets go, the slots are cleared, and only then
    // is the report freed. It can be called again with nothing held.
    CRViewer1->setReportSource(nullptr);
    subReports_.fill(nullptr);
    Report_.reset();
}

// ---- export ----

void frmView::OfferExportToExcel(const QString& stem) {
    if (!ui::yesNo(QStringLiteral("Do you wish to export the report?"), QStringLiteral("Export Report to Disk"),
                   ui::Icon::None))
        return;
    const QString folder = options_.exportsToExportFolder ? exportFolder() : g().AppPath;
    // Makes missing parent folders too and succeeds when the folder is already there. A failure is
    // thrown, and during a load it ends in that load's message.
    if (!QDir().mkpath(folder))
        throw report::ReportError(
            QStringLiteral("Cannot make the export folder %1.").arg(QDir::toNativeSeparators(folder)));
    // The date follows the stem with no separator: "Claims 1/2" on 5 March 2024 gives "Claims
    // 1_203052024.xlsx". A second export of the same title on the same day has the same name.
    const QString file = QDir(folder).filePath(
        safeFileName(stem) + QDate::currentDate().toString(QStringLiteral("MMddyyyy")) + QStringLiteral(".xlsx"));
    Report_->exportOptions() = {report::ExportFormat::Excel, file};
    Report_->exportReport();
    ui::msg(QStringLiteral("Report was successfully exported to ") + QDir::toNativeSeparators(file),
            ui::Icon::Information, QStringLiteral("Information"));
}

QString frmView::exportFolder() {
    const QString set = appSettings().value(QStringLiteral("reports/exportFolder")).toString().trimmed();
    // A setting of blanks alone counts as unset, because the text was trimmed.
    if (!set.isEmpty()) return set;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString frmView::safeFileName(const QString& text) {
    QString out = text.trimmed();
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    // Each refused character, and each control character below 32, is replaced one for one, so the
    // length stays the same: "A/B: C" becomes "A_B_ C". An empty text stays empty, and the file
    // name is then only the date.
    for (QChar& c : out)
        if (refused.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    // Each pair of dots becomes two underscores: "a..b" gives "a__b". A single dot stays.
    if (out.contains(QStringLiteral(".."))) out.replace(QStringLiteral(".."), QStringLiteral("__"));
    return out;
}

void frmView::exportTo(int format, const QString& filter) {
    // cancelling the file dialog cancels the export
    const QString file = ui::saveFileName(QString(), QString(), filter);
    // Ends quietly on a cancelled dialog, and also when a failed load left no report to export.
    if (file.isEmpty() || !Report_) return;
    try {
        Report_->exportOptions() = {report::ExportFormat(format), file};
        Report_->exportReport();
    } catch (const std::exception& e) {
        qWarning("frmView.exportTo: %s", e.what());
        return;  // a failed export ends without a message
    }
    ui::msg(QStringLiteral("Report was successfully exported to ") + file, ui::Icon::Information,
            QStringLiteral("Information"));
}

// ---- print log ----

QString frmView::printLogRemark(int whatReport, int reportType) {
    // LogPrintedForm writes nothing for an empty remark, so a new form is logged only once it has
    // its text here. Where a number has several layouts the type must match as well: 58 with type
    // 3 is not logged, while number 2 is logged for any type.
    switch (whatReport) {
        case 2:
            return QStringLiteral("Print Claim Form 1");
        case 58:
            switch (reportType) {
                case 1:
                    return QStringLiteral("Print SOA Complete Version 1");
                case 2:
                    return QStringLiteral("PHIC Summary Version 1");
                case 4:
                    return QStringLiteral("Print SOA Complete Version 2");
                case 5:
                    return QStringLiteral("PHIC Summary Version 2");
                case 6:
                    return QStringLiteral("Print SOA Complete Version 2 Multiple Acct");
                default:
                    return {};
            }
        case 64:
            if (reportType == 6) return QStringLiteral("Print Claim Form III - Rev 2013 PartI");
            if (reportType == 7) return QStringLiteral("Print Claim Form III - Rev 2013 PartII");
            return {};
        case 73:
            return QStringLiteral("Print Claim Form II ACR Part III&IV Complete");
        case 78:
            return QStringLiteral("Print Claim Form II ACR Part III&IV Complete - Preprinted");
        case 85:
            if (reportType == 2) return QStringLiteral("Print Claim Signature Form - Complete");
            if (reportType == 5) return QStringLiteral("Print Claim Signature Form - Complete PrePrinted");
            return {};
        case 90:
            switch (reportType) {
                case 1:
                    return QStringLiteral("Print Claim Form 4 Page 1");
                case 2:
                    return QStringLiteral("Print Claim Form 4 Page 2");
                case 3:
                    return QStringLiteral("Print Claim Form 4 Course in the Ward");
                case 4:
                    return QStringLiteral("Print Claim Form 4 Drugs and Medicines");
                default:
                    return {};
            }
        case 93:
            return QStringLiteral("Print Patient's Logs");
        default:
            return {};
    }
}

void frmView::LogPrintedForm() {
    // Reads the values the window was opened with; they stay in place after the load, so a print
    // made much later is logged under the same report and claim.
    const QString remark = printLogRemark(WhatReport, ReportType);
    if (remark.isEmpty()) return;
    try {
        // Only a database error is caught here.
        modLookup::InsertUserLog(CurrentUser().EmployeeCode(), remark, IdNum.trimmed());
    } catch (const db::DbError& e) {
        ui::showError(e, {});  // the print goes on
    }
}

// ---- window ----

void frmView::placeControls() {
    // The viewer takes the whole window and the buttons lie on top of it, so nothing is set aside
    // for them.
    CRViewer1->setGeometry(0, 0, width(), height());
    const int margin = 4;
    cmdPrint->adjustSize();
    cmdMore->adjustSize();
    // Both buttons get the wider one's width and are placed from the right edge. With a window 900
    // wide and buttons of 80, Print starts at 900 - 4 - 80 = 816 and More at 816 - 4 - 80 = 732.
    const int buttonWidth = std::max(cmdPrint->width(), cmdMore->width());
    cmdPrint->setGeometry(width() - margin - buttonWidth, margin, buttonWidth, cmdPrint->height());
    cmdMore->setGeometry(cmdPrint->x() - margin - buttonWidth, margin, buttonWidth, cmdMore->height());
    pctMore->move(width() - margin - pctMore->width(), cmdPrint->y() + cmdPrint->height() + margin);
    // The controls are siblings of the viewer, which would cover them if it were stacked higher.
    // The panel is raised last and so lies above both buttons.
    cmdMore->raise();
    cmdPrint->raise();
    pctMore->raise();
}

void frmView::resizeEvent(QResizeEvent* e) {
    ui::Screen::resizeEvent(e);
    placeControls();
}

void frmView::closeEvent(QCloseEvent* e) {
    ui::Screen::closeEvent(e);
    // The base class decides first whether the window may close. If the close is refused, the
    // report must stay, since the window goes on showing it.
    if (e->isAccepted()) Set_Nothing();
}

namespace printing {
void registerScreens() {
    // what a claim asks, what its payments count and its balance, to the centavo, for the reports that
    // print or decide a claim's balance or status (never on floating sums)
    for (const auto& e : database::balance::reportExpressions()) report::Report::defineExpression(e.name, e.sql);
    ui::screens().registerScreen(QStringLiteral("frmView"), [] { return new frmView; });
    ui::screens().registerScreen(QStringLiteral("frmView2"), [] { return new frmView2; });
    ui::screens().registerScreen(QStringLiteral("frmView3"), [] { return new frmView3; });
    ui::screens().registerScreen(QStringLiteral("frmViewForm2"), [] { return new frmViewForm2; });
    ui::screens().registerScreen(QStringLiteral("frmForm2"), [] { return new frmForm2; });
    ui::screens().registerScreen(QStringLiteral("frmContinuousPrint"), [] { return new frmContinuousPrint; });
    ui::screens().registerScreen(QStringLiteral("frmFiledClaimsPrint"), [] { return new frmFiledClaimsPrint; });
    ui::screens().registerScreen(QStringLiteral("frmClaimForm3"), [] { return new frmClaimForm3; });
    ui::screens().registerScreen(QStringLiteral("frmReportViewer"), [] { return new frmReportViewer; });
    // The same class under a second object name, which its constructor takes; the two
    // registrations differ in nothing else here.
    ui::screens().registerScreen(QStringLiteral("frmReportViewervbModal"),
                                 [] { return new frmReportViewer(QStringLiteral("frmReportViewervbModal")); });
    installClaimForm2Printing();
}
}  // namespace printing
