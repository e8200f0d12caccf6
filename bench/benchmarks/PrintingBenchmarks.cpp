// The benchmarks of PrintingBenchmarks.h, each program path beside its floor.
#include "PrintingBenchmarks.h"

#include "BatchPartsPrint.h"
#include "ClaimBenchmarks.h"
#include "ClaimForm2Fields.h"
#include "ClaimKey.h"
#include "Components.h"
#include "Connection.h"
#include "DbError.h"
#include "Document.h"
#include "Globals.h"
#include "Hospital.h"
#include "ListGrid.h"
#include "NumberSearch.h"
#include "PlainGrid.h"
#include "PlainScreen.h"
#include "Report.h"
#include "Session.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTemporaryDir>
#include <memory>

namespace bench {

namespace {

// ---- the batch printing list of Parts III and IV: an empty search (the claims computed today) or a name

// The batch printing window, shown once.
frmContinuousPrint* batchPrintWindow() {
    session().window();
    static frmContinuousPrint* w = [] {
        auto* made = new frmContinuousPrint;
        made->show();
        return made;
    }();
    return w;
}

}  // namespace

// Each load starts from an empty list, then the search and the paint.
Timed programBatchPrintList(const QString& search) {
    frmContinuousPrint* w = batchPrintWindow();
    w->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(search);
    w->findChild<ListGrid*>(QStringLiteral("grdPrint"))->clearRows();
    drawPending();
    Stopwatch clock;
    w->cmdSearch_Click();
    QCoreApplication::processEvents();
    return {clock.seconds(), w->findChild<ListGrid*>(QStringLiteral("grdPrint"))->Rows() - 1};
}

// The same claims and columns read plainly: the names of the claim, the patient and the computing
// user, the confinement's dates, the member number and the printed count; then drawn plainly.
Timed floorBatchPrintList(const QString& search) {
    const QSize size = control<ListGrid>(batchPrintWindow(), QStringLiteral("grdPrint"))->size();
    QString sql = QStringLiteral(
        "SELECT a.IDNum, mp.LastName, mp.FirstName, mp.MiddleName, m.LastName, m.FirstName, m.MiddleName, "
        "COALESCE(p.AdmDate, o.AdmDate, mp.AdmDate), COALESCE(p.DcrDate, o.DcrDate, mp.DcrDate), mp.MemberNumber, "
        "u.LastName, u.FirstName, a.UserID, a.CountPrinting FROM Medicare.tbMedActual a "
        "LEFT JOIN Medicare.tbMedPatient mp ON mp.IDNum = a.IDNum LEFT JOIN Patient_Data.tbPatient p ON p.IDNum = "
        "a.IDNum "
        "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = a.IDNum "
        "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
        "LEFT JOIN Password.tbPasswordMaster u ON u.EmployeeID = a.UserID WHERE ");
    QVariantList params;
    if (search.isEmpty()) {
        sql += QStringLiteral("a.IDNum IN (SELECT l.IDNum FROM Medicare.tbMedComputedLog l WHERE l.LogDate >= %1)")
                   .arg(session().todaySql());
    } else {
        // the claims whose patient's (through the admission or the visit) or own last name is in the
        // range of the last names' indexes, then the LIKE on the name the list shows
        const db::Dialect d(session().where().engine);
        const QString admitted = db::lastNameRange(d, QStringLiteral("n.LastName"), search, params);
        if (!admitted.isEmpty())
            sql += QStringLiteral(
                       "a.IDNum IN (SELECT x.IDNum FROM Patient_Data.tbMaster n JOIN Patient_Data.tbPatient x ON "
                       "x.HospNum = n.HospNum WHERE %1 UNION ALL SELECT x.IDNum FROM Patient_Data.tbMaster n JOIN "
                       "Patient_Data.tbOutPatient x ON x.HospNum = n.HospNum WHERE %2 UNION ALL SELECT c.IDNum FROM "
                       "Medicare.tbMedPatient c WHERE %3) AND ")
                       .arg(admitted, db::lastNameRange(d, QStringLiteral("n.LastName"), search, params),
                            db::lastNameRange(d, QStringLiteral("c.LastName"), search, params));
        sql += QStringLiteral("UPPER(CASE WHEN m.HospNum IS NULL THEN mp.LastName ELSE m.LastName END) LIKE ?");
        params << likeOf(search);
    }
    sql += QStringLiteral(" ORDER BY 2, 1");
    emptyPlainRows(QStringLiteral("grdPrint"));  // as the program's list, emptied before each load
    Stopwatch clock;
    const PlainRows rows = session().plain(sql, params);
    drawPlainRows(QStringLiteral("grdPrint"), rows, size);
    return {clock.seconds(), rows.size()};
}

namespace {

// What Claim Form 2 shows of a claim beyond the claim store's rows, read as its fill reads them, each
// value once: the admission's date, the confinement details, the name of the claim's membership type, the
// patient's birthday, the claim's codes, the operations of the first page's diagnoses and the initials
// of the user who prepares it.
void floorClaimForm2Reads(const QString& key, const PlainClaim& c) {
    session().plain(QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(claimkey::confinementTable(key)),
                    {key});
    session().plain(
        QStringLiteral(
            "SELECT isPatientReferred, isHemoProcedure, isPDProcedure, isRLINACProcedure, isRCOBALTProcedure, "
            "isBTProcedure, isBrachyProcedure, isChemoProcedure, isSDProcedure, isIMRTProcedure, "
            "ABPackageDayZero, ABPackageDayThree, ABPackageDaySeven, ABPackageRIG, ABPackageOthers, "
            "MCPPackageFirst, MCPPackageSecond, MCPPackageThird, MCPPackageFourth, LMPPackage, "
            "LeftEyeIOLExpiryDate, RightEyeIOLExpiryDate, ReferredByHCIName, pReferredIHCPAccreCode, "
            "NameOfReferralHCI, ReferralAddress, ReferralReason, PatientDisposition, AccomodationType, "
            "HemoProcedureDates, PDProcedureDates, RLINACProcedureDates, RCOBALTProcedureDates, "
            "BTProcedureDates, BrachyProcedureDates, ChemoProcedureDates, SDProcedureDates, "
            "IMRTProcedureDates, ZBPCode, TBDotsPackge, NTPCardNo, LaboratoryNumber, ENewbornCareIDON, "
            "ENewbornCareEStSC, ENewbornCareTCC, ENewbornCareEP, ENewbornCareWotN, ENewbornCareVkA, "
            "ENewbornCareBCGV, ENewbornCareNsoMBfEBFI, ENewbornCareHepaB, NewbornCarePackge, NCPFilterCardNo, "
            "NewbornHearingScreeningTestRightEar, NewbornHearingScreeningTestLeftEar, "
            "NewbornHearingScreeningRegistryCardNo, CataractPreAuth, LeftEyeIOLStickerNumber, "
            "RightEyeIOLStickerNumber"
            " FROM Medicare.tbMedConfinementInfo WHERE IDNum = ?"),
        {key});
    const QString type = c.header.value("membertype").toString().trimmed();
    session().plain(QStringLiteral("SELECT Name AS Membership FROM Medicare.tbMedType WHERE Code = ?"),
                    {type.isEmpty() ? 1 : type.toInt()});
    session().plain(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                    {c.header.value("hospnum").toString()});
    session().plain(QStringLiteral("SELECT RVS, IllnessCode, FirstICDRVS, SecondICDRVS, FirstICDRVSAddOn, "
                                   "SecondICDRVSAddOn FROM Medicare.tbMedPatient WHERE IDNum = ?"),
                    {key});
    const int diagnoses = int(std::min<qsizetype>(c.diagnoses.size(), printing::cf2::kDiagnosesPerPage));
    if (diagnoses > 0)
        session().plain(QStringLiteral("SELECT DiagID, Laterality, RelatedOperation, DateOfOperation, RVSCode FROM "
                                       "Medicare.tbMedDiagnosis WHERE IDNum = ? AND DiagID >= 1 AND DiagID <= ?"),
                        {key, diagnoses});
    session().plain(QStringLiteral("SELECT Initial FROM Password.tbPasswordMaster WHERE EmployeeID = ?"),
                    {QLatin1String(kBenchUser)});
}

// Claim Form 2 of one claim: the claim opened, a fresh form and every field of its first page filled
// (doctor blocks, confinement details, the field map with its look-ups); nothing shown.
Timed programClaimForm2Of(const QString& key) {
    Stopwatch clock;
    if (!ClaimLibrary().OpenClaim(key)) throw db::DbError(QStringLiteral("claim %1 did not open").arg(key));
    printing::cf2::resetForClaim();
    g().CurrentIDNum = key;
    const std::unique_ptr<report::Report> r =
        report::Report::open(QStringLiteral(PHIC_REPORTS_HOME "/Reports/NewClaimForm2ACR.rpt"));
    printing::cf2::FillCF2PhysicianFields(*r, 1);
    printing::cf2::FillCF2SurgeonFields(*r, 1);
    printing::cf2::FillCF2AnesthesiologistFields(*r, 1);
    printing::cf2::FillCF2ConfinementFields(*r, key);
    printing::cf2::FillClaimForm2Fields(*r, true, false);
    return {clock.seconds(), -1};
}

// The floor: the claim's rows and what the form shows of it besides, read plainly.
Timed floorClaimForm2Of(const QString& key) {
    Stopwatch clock;
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
    floorClaimForm2Reads(key, c);
    return {clock.seconds(), -1};
}

}  // namespace

Timed programClaimForm2() {
    session().window();
    return programClaimForm2Of(nextKey());
}

Timed floorClaimForm2() {
    session().handle();
    const QString key = nextKey();
    checkReads(QStringLiteral("cf2.fill"), claimKeys(), programClaimForm2Of, floorClaimForm2Of);
    return floorClaimForm2Of(key);
}

namespace {

// ---- Claim Form 2 rendered to a PDF file: the fill, the layout and the file

// The pages of the program's last form: the floor draws the same pages.
report::Document& claimForm2Pages() {
    static report::Document doc;
    return doc;
}

// The form of one claim filled as programClaimForm2Of fills it, then laid out and written to a PDF file.
Timed programClaimForm2PdfOf(const QString& key) {
    static QTemporaryDir folder;
    Stopwatch clock;
    if (!ClaimLibrary().OpenClaim(key)) throw db::DbError(QStringLiteral("claim %1 did not open").arg(key));
    printing::cf2::resetForClaim();
    g().CurrentIDNum = key;
    const std::unique_ptr<report::Report> r =
        report::Report::open(QStringLiteral(PHIC_REPORTS_HOME "/Reports/NewClaimForm2ACR.rpt"));
    printing::cf2::FillCF2PhysicianFields(*r, 1);
    printing::cf2::FillCF2SurgeonFields(*r, 1);
    printing::cf2::FillCF2AnesthesiologistFields(*r, 1);
    printing::cf2::FillCF2ConfinementFields(*r, key);
    printing::cf2::FillClaimForm2Fields(*r, true, false);
    r->exportPdf(folder.path() + QStringLiteral("/cf2.pdf"));
    const double seconds = clock.seconds();
    claimForm2Pages() = r->layout();
    return {seconds, -1};
}

}  // namespace

Timed programClaimForm2Pdf() {
    session().window();
    return programClaimForm2PdfOf(nextKey());
}

namespace {

// A laid-out page's texts, lines, boxes, images and barcode drawn with plain QPainter calls, in points
// (the painter scaled to the device): a font set when the next text's differs, a text drawn as one line in
// its box, a barcode's bars filled (its data under it when the form shows it).
void drawPlainPage(QPainter& painter, const report::Page& page) {
    const double dpi = painter.device()->logicalDpiY();
    painter.save();
    painter.scale(painter.device()->logicalDpiX() / 72.0, dpi / 72.0);
    const report::FontDef* current = nullptr;
    const auto useFont = [&](const report::FontDef& f) {
        if (current && current->family == f.family && current->size == f.size && current->bold == f.bold &&
            current->italic == f.italic && current->underline == f.underline)
            return;
        QFont font(f.family);
        font.setPointSizeF(f.size * 72.0 / dpi);
        font.setBold(f.bold);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        painter.setFont(font);
        current = &f;
    };
    static const report::FontDef barcodeText;
    for (const report::Item& it : page.items) {
        switch (it.kind) {
            case report::Item::Kind::Text:
                painter.setPen(Qt::black);
                useFont(it.font);
                painter.drawText(it.rect, int(it.align | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine),
                                 it.text);
                break;
            case report::Item::Kind::Line:
                painter.setPen(QPen(Qt::black, it.lineWidth));
                painter.drawLine(it.rect.topLeft(), it.rect.bottomRight());
                break;
            case report::Item::Kind::Box:
                painter.setPen(QPen(Qt::black, it.lineWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(it.rect);
                break;
            case report::Item::Kind::Image:
                painter.drawImage(it.rect, QImage(it.text));
                break;
            case report::Item::Kind::Barcode:
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
                for (const QRectF& bar : it.bars) painter.drawRect(bar.translated(it.rect.topLeft()));
                if (it.showText) {
                    painter.setPen(Qt::black);
                    useFont(barcodeText);
                    painter.drawText(QRectF(it.rect.left(), it.rect.bottom(), it.rect.width(), 10),
                                     int(Qt::AlignHCenter | Qt::TextDontClip), it.text);
                }
                break;
        }
    }
    painter.restore();
}

// The floor: the fill floor's reads, then the program's laid-out pages drawn into a PDF file with plain
// QPainter calls (no fields filled, no layout, not the program's painter).
Timed floorClaimForm2PdfOf(const QString& key) {
    static QTemporaryDir folder;
    const report::Document& doc = claimForm2Pages();
    Stopwatch clock;
    const PlainClaim c = openPlain(key);
    if (c.header.isEmpty()) throw db::DbError(QStringLiteral("claim %1 not found").arg(key));
    floorClaimForm2Reads(key, c);
    QPdfWriter writer(folder.path() + QStringLiteral("/cf2.pdf"));
    writer.setResolution(600);
    writer.setPageLayout(
        QPageLayout(QPageSize(doc.pageSize, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) throw db::DbError(QStringLiteral("the floor's PDF file was not written"));
    for (int i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        drawPlainPage(painter, doc.pages[i]);
    }
    painter.end();
    return {clock.seconds(), -1};
}

}  // namespace

Timed floorClaimForm2Pdf() {
    session().handle();
    const QString key = nextKey();
    checkReads(QStringLiteral("cf2.pdf"), claimKeys(), programClaimForm2PdfOf, floorClaimForm2PdfOf);
    // the floor draws the pages of the program's last form: the floor alone lays one out first
    if (claimForm2Pages().pages.isEmpty()) programClaimForm2PdfOf(key);
    return floorClaimForm2PdfOf(key);
}

}  // namespace bench
