// "List of Previous Confinements".
#include "frmBenefitList.h"

#include "BenefitDays.h"
#include "ClaimsData.h"
#include "Connection.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"
#include "mdlMembers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace benefits = masterfiles::benefits;

namespace {
const QString kCaption = QStringLiteral("List of Previous Confinements");
// Eight headings in the order of the procedures' columns. kWidths, kKeyColumn and kDaysColumn
// count by the same order, so moving a column means changing all four.
const QString kHeadings = QStringLiteral("<HospNum |<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days");
constexpr int kWidths[8] = {1000, 1000, 2000, 1000, 1000, 1000, 1000, 500};
constexpr int kFrameTwips = 8900;
constexpr int kKeyColumn = 1, kDaysColumn = 7;

/// One area: its list, the case rates of the chosen confinement and the days.
QGroupBox* area(QWidget* parent, const QString& name, const QString& caption, ListGrid*& grid, const QString& gridName,
                QLineEdit*& first, QLineEdit*& second, QLineEdit*& consumed, QLineEdit*& available,
                const QString& prefix) {
    using namespace ui::kit;
    auto* layout = new QVBoxLayout;
    QGroupBox* f = frame(parent, name, caption, layout);
    f->setFixedWidth(twips::toPixels(kFrameTwips));
    grid = new ListGrid(f);
    grid->setObjectName(gridName);
    layout->addWidget(grid, 1);
    // The prefix makes the object names differ between the two areas: an empty one gives
    // txtFirstCR, "Other" gives txtOtherFirstCR. The field limits in the constructor refer to
    // these names.
    first = textBox(f, QStringLiteral("txt%1FirstCR").arg(prefix));
    second = textBox(f, QStringLiteral("txt%1SecondCR").arg(prefix));
    consumed = textBox(f, QStringLiteral("txt%1Consumed").arg(prefix));
    available = textBox(f, QStringLiteral("txt%1Available").arg(prefix));
    for (QLineEdit* b : {first, second, consumed, available}) b->setReadOnly(true);
    auto* lower = new QHBoxLayout;
    auto* rates = new QWidget(f);
    rows(rates, {{QStringLiteral("First Case Rate : "), first}, {QStringLiteral("Second Case Rate : "), second}});
    auto* days = new QWidget(f);
    rows(days, {{QStringLiteral("Consumed : "), consumed}, {QStringLiteral("Available : "), available}});
    lower->addWidget(frame(f, QString(), QStringLiteral("Confinement Case Rates"), new QVBoxLayout));
    // The frame is fetched back by its position in the row, so the two frames must be added in
    // this order, with nothing before them.
    lower->itemAt(0)->widget()->layout()->addWidget(rates);
    lower->addWidget(frame(f, QString(), QStringLiteral("No. of days"), new QVBoxLayout));
    lower->itemAt(1)->widget()->layout()->addWidget(days);
    layout->addLayout(lower);
    return f;
}
}  // namespace

// Builds both areas once, for members and dependents alike, and loads no data. loadScreen fills
// the lists later and hides the second area from a member simply by narrowing the window.
frmBenefitList::frmBenefitList(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmBenefitList"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    auto* areas = new QHBoxLayout;
    fraPatient = area(this, QStringLiteral("fraPatient"), QStringLiteral("Patient Confinement List"), grdBenefits,
                      QStringLiteral("grdBenefits"), txtFirstCR, txtSecondCR, txtConsumed, txtAvailable, QString());
    fraOther = area(this, QStringLiteral("fraOther"), QStringLiteral("Other Dependent Confinement List"),
                    grdOtherBenefits, QStringLiteral("grdOtherBenefits"), txtOtherFirstCR, txtOtherSecondCR,
                    txtOtherConsumed, txtOtherAvailable, QStringLiteral("Other"));
    areas->addWidget(fraPatient);
    areas->addWidget(fraOther);
    areas->addStretch();
    layout->addLayout(areas, 1);
    auto* buttons = new QHBoxLayout;
    cmdClose = ui::kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Without this the layout would impose its minimum width, two fixed areas side by side, and
    // loadScreen could not shrink the window to the member's width.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    ui::kit::entryOrder({grdBenefits, txtFirstCR, txtSecondCR, txtConsumed, txtAvailable, grdOtherBenefits,
                         txtOtherFirstCR, txtOtherSecondCR, txtOtherConsumed, txtOtherAvailable, cmdClose});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(kFullWidthTwips), twips::toPixels(6600)));

    connect(cmdClose, &QPushButton::clicked, this, &ui::Screen::unload);
    // A click refreshes only the case rates of its own area; the day counts belong to the whole
    // list and stay.
    connect(grdBenefits, &ListGrid::rowClicked, this,
            [this](int row) { loadCaseRates(grdBenefits->TextMatrix(row, kKeyColumn), txtFirstCR, txtSecondCR); });
    connect(grdOtherBenefits, &ListGrid::rowClicked, this, [this](int row) {
        loadCaseRates(grdOtherBenefits->TextMatrix(row, kKeyColumn), txtOtherFirstCR, txtOtherSecondCR);
    });

    comp::fields::limit(this, {{"txtFirstCR"},
                               {"txtSecondCR"},
                               {"txtConsumed"},
                               {"txtAvailable"},
                               {"txtOtherFirstCR"},
                               {"txtOtherSecondCR"},
                               {"txtOtherConsumed"},
                               {"txtOtherAvailable"}});
}

// IdNum, HospNum and MemberNum must be set beforehand, as all the queries use them. The lists have
// to be loaded before the days are counted, because consumedOf reads the grids and not the
// database.
void frmBenefitList::loadScreen() {
    // Emptied first, so that a failure further down leaves blank boxes and not the figures of the
    // previous patient.
    for (QLineEdit* b : findChildren<QLineEdit*>()) b->clear();
    try {
        patientIsMember_ = mdlMembers::IsPHICMember(IdNum);
        setWindowTitle(kCaption + (patientIsMember_ ? QStringLiteral(" (THE PATIENT IS MEMBER)")
                                                    : QStringLiteral(" (THE PATIENT IS DEPENDENT)")));
        // A member needs only the first area. The second list is still loaded and counted, but
        // lies beyond the right edge of the window.
        if (patientIsMember_)
            resize(twips::toPixels(kMemberWidthTwips), height());
        else
            ui::resizeWithinScreen(this, QSize(twips::toPixels(kFullWidthTwips), height()));
        // Membership travels as the text "True" or "False", not as a boolean.
        loadList(grdBenefits, QStringLiteral("Medicare..Medic_GetBenefitsList"),
                 {HospNum, IdNum, patientIsMember_ ? QStringLiteral("True") : QStringLiteral("False")});
        loadList(grdOtherBenefits, QStringLiteral("Medicare..Medic_GetOtherBenefitsList"), {MemberNum, HospNum, 0});
        // Shows the case rates of the current row at once, without waiting for a click. Errors are
        // reported inside loadCaseRates, so a failure there does not keep the day counts from
        // being filled.
        loadCaseRates(grdBenefits->TextMatrix(grdBenefits->Row(), kKeyColumn), txtFirstCR, txtSecondCR);
        loadCaseRates(grdOtherBenefits->TextMatrix(grdOtherBenefits->Row(), kKeyColumn), txtOtherFirstCR,
                      txtOtherSecondCR);
        // The limit depends on whether this is a hemodialysis out-patient and is shared by both
        // areas.
        const int limit = benefits::yearlyLimit(mdlMembers::IsHemodialysisOutPatient(IdNum));
        const int patient = consumedOf(grdBenefits), others = consumedOf(grdOtherBenefits);
        txtConsumed->setText(fmt::number(double(patient), QStringLiteral("###,###,##0")));
        txtAvailable->setText(QString::number(benefits::patientAvailable(limit, patient)));
        txtOtherConsumed->setText(fmt::number(double(others), QStringLiteral("###,###,##0")));
        // The dependents' remaining days take the patient's own consumption into account as well,
        // so both counts are needed here.
        txtOtherAvailable->setText(QString::number(benefits::dependentsAvailable(limit, patient, others)));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// A list filled afresh: the procedure's eight columns under the list's headings.
void frmBenefitList::loadList(ListGrid* grid, const QString& procedure, const QVariantList& args) {
    grid->Clear();
    // Leaves just the heading row, so an empty result shows no confinements and counts no days.
    grid->setRows(1);
    const db::Recordset rs = db::shared().call(procedure, args);
    if (!rs.isEmpty()) {
        grid->setEnabled(true);
        grid->bind(rs);
    }
    // Set after the bind, so that these headings replace the ones that came with the result. An
    // empty result gets them too.
    grid->setFormatString(kHeadings);
    for (int c = 0; c < 8; ++c) grid->setColWidthTwips(c, kWidths[c]);
}

void frmBenefitList::loadCaseRates(const QString& key, QLineEdit* first, QLineEdit* second) {
    try {
        const std::optional<database::claims::CaseRateCodes> codes = database::claims::caseRateCodes(db::shared(), key);
        // Without codes for this confinement both boxes are emptied, so the rates of the row
        // chosen before do not linger.
        first->setText(codes ? codes->first : QString());
        second->setText(codes ? codes->second : QString());
    } catch (const std::exception& e) {
        // Caught here because the row clicks call this directly, and an exception must not escape
        // into Qt's signal handling.
        ui::showError(e);
    }
}

int frmBenefitList::consumedOf(ListGrid* grid) const {
    QStringList days;
    // Row 0 holds the headings, so counting starts at 1. The cells are passed on as text, and
    // benefits::consumed turns them into a total.
    for (int r = 1; r < grid->Rows(); ++r) days << grid->TextMatrix(r, kDaysColumn);
    return benefits::consumed(days);
}
