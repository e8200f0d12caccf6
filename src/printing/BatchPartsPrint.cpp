// Batch printing of Parts III and IV.
#include "BatchPartsPrint.h"

#include "ClaimKey.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "GridHelpers.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "PartsPrinting.h"
#include "PatientsData.h"
#include "PrintingOptions.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// Lists computed claims, lets the clerk tick them and prints the ticked ones one by one. The
// hidden state column of the grid is the shared record: the search fills it, Grid_Init paints from
// it, grdPrint_Click changes it, and cmdPrint_Click reads it to choose the claims for printClaim.
// Icons and colours just display that state. The two windows at the end add no behaviour of their
// own; they pass a Kind, whose continuous flag selects between the variants throughout.
constexpr quint32 kSelectedColour = 10344695;

/// A mark of the grid's first column: a small square, filled when `fill` is valid.
QIcon mark(const QColor& fill, const QColor& border) {
    QPixmap pm(12, 12);
    // A new pixmap has undefined content, so it is cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(border);
    // With an invalid colour the painter keeps its default of no brush, and just the border is
    // drawn.
    if (fill.isValid()) p.setBrush(fill);
    // With a one-pixel pen this outline covers pixels 1 to 10 of 0 to 11, leaving a clear margin
    // of one pixel all round.
    p.drawRect(1, 1, 9, 9);
    return QIcon(pm);
}

// The whole trimmed text must read as a number: "12345" and "1.5" do, "12A" and an empty text do
// not.
bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}
}  // namespace

// The two comparisons differ for texts such as "04" or "4.0": the filed claims' window takes them
// as four, the continuous window does not. An empty kind is not four in either.
bool BatchPartsPrint::firstKindIsFour(const QString& kind) const {
    // the continuous window compares the kind as text, the filed claims' window as a number
    if (kind_.continuous) return kind.trimmed() == QLatin1String("4");
    bool ok = false;
    const double number = kind.trimmed().toDouble(&ok);
    return ok && number == 4;
}

BatchPartsPrint::BatchPartsPrint(const Kind& kind, QWidget* parent) : ui::Screen(parent), kind_(kind) {
    setObjectName(QLatin1String(kind.name));
    setWindowTitle(QLatin1String(kind.caption));
    // The icons are made first because the legend and Grid_Init below both use them.
    imgEmpty_ = mark({}, Qt::gray);
    imgPrint_ = mark(Qt::darkGreen, Qt::black);
    imgPrinted_ = mark(Qt::darkBlue, Qt::black);

    auto* layout = new QVBoxLayout(this);
    Label5 = kit::label(this, QStringLiteral("Type Lastname or Admission #:"), QStringLiteral("Label5"));
    layout->addWidget(Label5);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search:"), this));
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    layout->addLayout(search);
    grdPrint = new ListGrid(this);
    grdPrint->setObjectName(QStringLiteral("grdPrint"));
    layout->addWidget(grdPrint, 1);
    auto* buttons = new QHBoxLayout;
    // The legend shows the very icons used in the rows, so the two cannot drift apart.
    for (auto [icon, text] : {std::pair{&imgPrint_, "Selected Patient"}, std::pair{&imgEmpty_, "Unselected Patient"},
                              std::pair{&imgPrinted_, "Already Printed"}}) {
        auto* picture = new QLabel(this);
        picture->setPixmap(icon->pixmap(12, 12));
        buttons->addWidget(picture);
        buttons->addWidget(new QLabel(QLatin1String(text), this));
    }
    buttons->addStretch(1);
    cmdPrint = kit::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    for (QPushButton* b : {cmdPrint, cmdExit}) {
        // Neither button may become the one that Enter presses in a dialog, or Enter could start a
        // print run.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // The size is given in twips at 15 to the pixel, which makes 620 by 400 pixels.
    resize(9300 / 15, 6000 / 15);

    txtSearch->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &BatchPartsPrint::cmdSearch_Click);
    // textEdited fires for the user's edits and not for setText, so the replacement below does not
    // call this again. setText moves the cursor to the end, hence it is put back for typing in the
    // middle of a name.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& t) {
        // typed characters become capitals
        if (t != t.toUpper()) {
            const int at = txtSearch->cursorPosition();
            txtSearch->setText(t.toUpper());
            txtSearch->setCursorPosition(at);
        }
    });
    connect(txtSearch, &QLineEdit::textChanged, this, &BatchPartsPrint::txtSearch_Change);
    connect(grdPrint, &ListGrid::rowClicked, this, [this](int) { grdPrint_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, &BatchPartsPrint::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ui::Screen::unload);
    // The grid is still empty here; this gives it its headings and widths before the first search.
    Grid_Init();
    txtSearch->setFocus();
    comp::fields::limit(this, {{"txtSearch"}});  // a search feeds no column
}

bool BatchPartsPrint::eventFilter(QObject* o, QEvent* e) {
    if (o == txtSearch && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdSearch_Click();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

// State, picture and back colour are changed together so that what the clerk sees agrees with what
// the print run reads.
void BatchPartsPrint::markRow(int row, const char* state, const QIcon& picture, bool coloured) {
    grdPrint->setTextMatrix(row, kStateColumn, QLatin1String(state));
    grdPrint->setCellPicture(row, 0, picture);
    grdPrint->setRowColors(row, QColor(), coloured ? systemColor(kSelectedColour) : palette().color(QPalette::Base));
}

// Runs after a search that found rows, and also after one that found none, so it has to cope with
// rows kept from the list before.
void BatchPartsPrint::Grid_Init() {
    grdPrint->setRedraw(false);
    grdPrint->setCols(10);
    grdPrint->setFormatString(
        QStringLiteral(" |<Adm. # |<Patient Name |< Confinement Period |< Member Number |<Computed By"));
    // Columns 6 to 9 have no width and so are hidden, but their text can still be read. The user
    // in kUserColumn and the state in kStateColumn are among them.
    static const int widths[] = {250, 800, 2500, 1500, 1500, 2500, 0, 0, 0, 0};
    for (int col = 0; col < 10; ++col) grdPrint->setColWidthTwips(col, widths[col]);
    // every row shows the empty mark unless it has its own: a fresh list's unprinted rows cost nothing
    grdPrint->setColumnPicture(0, imgEmpty_);
    const QColor printed = systemColor(kind_.printedColour);
    // Row 0 is the heading. States come from the listing procedure for fresh rows, so a claim
    // already printed is marked without a query for each row.
    for (int row = 1; row < grdPrint->Rows(); ++row) {
        const QString state = grdPrint->TextMatrix(row, kStateColumn);
        if (state == QLatin1String(kPrinted)) {
            grdPrint->setCellPicture(row, 0, imgPrinted_);
            grdPrint->setRowColors(row, QColor(), printed);
        } else if (state != QLatin1String(kUnselected)) {
            grdPrint->setCellPicture(row, 0, imgEmpty_);  // a ticked row kept by a search that found nothing
        }
    }
    grdPrint->setRedraw(true);
}

void BatchPartsPrint::cmdSearch_Click() {
    // The second argument tells the procedure what kind of text it gets: "12345" goes with "2" and
    // "SANTOS" with "1".
    const QString text = txtSearch->text().trimmed();
    try {
        // the search text is bound by the procedure, never joined into a statement
        const db::Recordset rs = db::shared().call(QString::fromLatin1(kind_.listProcedure),
                                                   {text, isNumber(text) ? QStringLiteral("2") : QStringLiteral("1")});
        // A search that finds nothing leaves the earlier list, its ticks and loaded_ as they were.
        if (!rs.isEmpty()) {
            grdPrint->setEnabled(true);
            grdPrint->bind(rs);
            loaded_ = rs.rowCount();
        }
    } catch (const std::exception& e) {
        // the filed claims' search ends at a failed load without a word
        if (!kind_.continuous) return;
        // After the message the continuous window goes on to Grid_Init with the rows it still has.
        ui::showError(e);
    }
    Grid_Init();
}

bool BatchPartsPrint::CheckAlreadyPrinted() {
    // Works on the grid's current row, which is the row grdPrint_Click is handling when it asks.
    const QString key = grdPrint->TextMatrix(grdPrint->Row(), 1).trimmed();
    return database::computed::printCount(db::shared(), key, objectName() + QStringLiteral(".CheckAlreadyPrinted")) ==
           1;
}

// Unselected and printed rows both become selected, so a printed claim can be ticked for another
// printing. A second click goes from "2" back to "1" in the continuous window when the claim
// counts as printed, and otherwise to "0".
void BatchPartsPrint::grdPrint_Click() {
    const int row = grdPrint->Row();
    if (row < 1) return;
    const QString state = grdPrint->TextMatrix(row, kStateColumn);
    // The print count is queried before the row is marked, so a failing query leaves the row
    // ticked.
    try {
        if (state == QLatin1String(kUnselected) || state == QLatin1String(kPrinted))
            markRow(row, kSelected, imgPrint_, true);
        else if (kind_.continuous && CheckAlreadyPrinted())
            markRow(row, kPrinted, imgPrinted_, true);
        else
            markRow(row, kUnselected, imgEmpty_, false);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void BatchPartsPrint::txtSearch_Change() {
    // loaded_ is the row count of the last search that found something, and 0 before that, so
    // nothing is looked up in an empty grid.
    if (loaded_ < 6) return;
    const QString text = txtSearch->text();
    // A number is sought in the admission number column, anything else in the patient name column.
    const int col = isNumber(text) ? 1 : 2;
    grdPrint->setRedraw(false);
    // The comparison respects case, which the capitals forced on typed text allow for. An empty
    // text begins every name, so clearing the box goes back to row 1.
    for (int row = 1; row < grdPrint->Rows(); ++row)
        if (grdPrint->TextMatrix(row, col).startsWith(text)) {
            grdPrint->setRow(row);
            grdPrint->setTopRow(row);
            break;
        }
    grdPrint->setRedraw(true);
}

// One try surrounds the whole loop, so an exception from one claim ends the run and the rows after
// it keep their ticks.
void BatchPartsPrint::cmdPrint_Click() {
    grdPrint->setRedraw(false);
    try {
        for (int row = 1; row < grdPrint->Rows(); ++row)
            if (grdPrint->TextMatrix(row, kStateColumn) == QLatin1String(kSelected)) printClaim(row);
    } catch (const std::exception& e) {
        // the run stops at the failing claim; the claims before it stay printed and marked
        ui::showError(e);
    }
    // Standing after the catch, this turns drawing back on whether or not the run failed.
    grdPrint->setRedraw(true);
}

void BatchPartsPrint::printClaim(int row) {
    const Globals& gl = g();
    const QString key = grdPrint->TextMatrix(row, 1);
    const QString user = grdPrint->TextMatrix(row, kUserColumn);
    // The lookups and the printed mark use the trimmed key, while the work rows and the viewer get
    // the key as the grid holds it.
    const QString k = key.trimmed();
    // the claim's charge work rows for the user who computed it
    printing::prepareClaimCharges(key, user);
    QVariantMap values{{QStringLiteral("PatientName"), grdPrint->TextMatrix(row, 2)},
                       {QStringLiteral("UserID"), user},
                       {QStringLiteral("IdNum"), key}};
    if (kind_.continuous) {
        // the deductions and doctors' fees, the hospital number and room
        const db::Recordset totals = db::shared().call(QStringLiteral("Medic_GetDeductionAndPF"), {k});
        // A missing row and a zero amount both give an empty text, so no zero figure is passed on
        // to the report.
        const auto amount = [&](const char* column) {
            if (totals.isEmpty()) return QString();
            const Money m = totals.money(QLatin1String(column));
            return m.isZero() ? QString() : fmt::grouped(m);
        };
        values.insert(QStringLiteral("TotalDeduction"), amount("TotalMedicare"));
        values.insert(QStringLiteral("TotalPF"), amount("TotalPF"));
        const auto room = database::patients::admissionRoom(db::shared(), k, claimkey::isInPatient(k),
                                                            objectName() + QStringLiteral(".Room"));
        // A claim without a room record still prints, with both fields empty.
        values.insert(QStringLiteral("HospNum"), room ? room->hospNum : QString());
        values.insert(QStringLiteral("RoomID"), room ? room->roomId : QString());
    } else {
        values.insert(QStringLiteral("TotalDeduction"), QString());
        values.insert(QStringLiteral("TotalPF"), QString());
    }
    // the report: after distributed slashing report 61, except a first case-rate kind 4 where the
    // options say so
    int number = 2;
    // An undistributed claim prints report 2. A distributed one prints 61, unless the option is on
    // and the first kind is 4; then it stays at 2 and ReportType 1 is sent along. The tests run
    // from left to right, so the kind is looked up just when the option asks for it.
    if (gl.isAllowDistributeSlashing && mdlMembers::IsSlashingDistributed(k)) {
        if (printing::printingOptions().slashedKindFourOnPart2 && firstKindIsFour(modLookup::GetFirstICDRVS(k)))
            values.insert(QStringLiteral("ReportType"), 1);
        else
            number = 61;
    }
    // the viewer; the claim counts printed once the viewer printed it
    if (printing::showReportWatched(number, values)) printing::markPartsPrinted(k);
    // Filed claims lose their tick once the viewer is done, so pressing Print again skips them. In
    // the continuous window they stay ticked and would print again.
    if (!kind_.continuous) markRow(row, kUnselected, imgEmpty_, false);
}

// The printed colour is the same number as kSelectedColour, so in this window printed and ticked
// rows differ by their icon alone.
frmContinuousPrint::frmContinuousPrint(QWidget* parent)
    : BatchPartsPrint(
          {"frmContinuousPrint", "Continuous Printing", "Medicare..Medic_GetComputedClaims", 10344695, true}, parent) {}

// With continuous false the totals and room are left blank, a failed load is silent, and unticking
// a row asks no print count.
frmFiledClaimsPrint::frmFiledClaimsPrint(QWidget* parent)
    : BatchPartsPrint({"frmFiledClaimsPrint", "Printing of Part 3 and  4  (Filed Claims)",
                       "Medicare..Medic_GetComputedFiledClaims", 11393954, false},
                      parent) {}
