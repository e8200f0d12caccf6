// The doctors' type menu of the computation screen (a right click on the doctors' grid) with the
// FARNEB fee rules, and the relative value of the claim's procedure: picked in the relative value
// scale window, loaded from the claim, removed by a double click, its units priced.
#include "frmMedComputationACR.h"

#include "Connection.h"
#include "DatedRateCore.h"
#include "DoctorGrid.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "Recordset.h"
#include "ScreenHost.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {
// One entry of the doctors' type menu. A null code and an empty one differ: null leaves the item
// unconnected, while an empty text is connected and clears the type.
struct MenuItem {
    // Becomes the action's object name, by which doctorMenuItem finds it, so it must be unique in
    // the table.
    const char* name;
    const char* caption;
    const char* code;   // written into Spec; nullptr: the item writes nothing
    const char* check;  // the Spec code that puts a check mark on the item; nullptr: never marked
    // The state at the start only; geDoctor_RightClick can show mnuSurgeon2 later.
    bool visible;
};
// The order here is the order in the menu. The numbered types carry no code, so even when one is
// shown it can display a check mark but writes nothing.
const MenuItem kDoctorTypes[] = {
    {"mnuBlank", "", "", nullptr, true},
    {"mnuPhysician", "Physician", "P", "P", true},
    {"mnuSurgeon", "Surgeon", "S", "S", true},
    {"mnuCardio", "Cardiologist", "C", "C", true},
    {"mnuAnes", "Anesthesiologist", "A", "A", true},
    {"mnuObstetrician", "Obstetrician", "OB", nullptr, true},
    {"mnuPediatrician", "Pediatrician", "PD", nullptr, true},
    {"mnuReferral", "Referral", "R", nullptr, true},
    {"mnuPhysician2", "Physician 2", nullptr, "P2", false},
    {"mnuSurgeon2", "Surgeon 2", nullptr, "S2", false},
    {"mnuCardio2", "Cardiologist 2", nullptr, "C2", false},
    {"mnuAnes2", "Anesthesiologist 2", nullptr, "A2", false},
    {"mnuPhysician3", "Physician 3", nullptr, "P3", false},
    {"mnuSurgeon3", "Surgeon 3", nullptr, "S3", false},
    {"mnuCardio3", "Cardiologist 3", nullptr, "C3", false},
    {"mnuAnes3", "Anesthesiologist 3", nullptr, "A3", false},
    {"mnuPhysician4", "Physician 4", nullptr, nullptr, false},
    {"mnuSurgeon4", "Surgeon 4", nullptr, nullptr, false},
    {"mnuCardio4", "Cardiologist 4", nullptr, nullptr, false},
    {"mnuAnes4", "Anesthesiologist 4", nullptr, nullptr, false},
    {"mnuPhysician5", "Physician 5", nullptr, nullptr, false},
    {"mnuSurgeon5", "Surgeon 5", nullptr, nullptr, false},
    {"mnuAnes5", "Anesthesiologist 5", nullptr, nullptr, false},
};
}  // namespace

// Builds the menu from the table and adds the relative value button, its amount label and the
// events that lead to both.
void frmMedComputationACR::buildDoctorTypeMenu(QGridLayout* frame) {
    mnuDoctors = new QMenu(QStringLiteral("Doctors"), this);
    mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    for (const MenuItem& item : kDoctorTypes) {
        QAction* a = mnuDoctors->addAction(QLatin1String(item.caption));
        a->setObjectName(QLatin1String(item.name));
        a->setVisible(item.visible);
        // Qt flips the mark of a checkable item when it is clicked. That does no lasting harm,
        // because the next right click sets the marks again from the Spec cell.
        a->setCheckable(item.check != nullptr);
        // Tests the pointer, not the text: the blank item's empty code passes and reaches
        // setDoctorType as an empty string.
        if (item.code) {
            const QString code = QLatin1String(item.code);
            connect(a, &QAction::triggered, this, [this, code] { setDoctorType(code); });
        }
    }
    cmdRUV =
        ui::kit::button(Frame3, QStringLiteral("cmdRUV"), mOutPatient ? QStringLiteral("&RVS") : QStringLiteral("RUV"));
    lblAmt = ui::kit::label(Frame3, QString(), QStringLiteral("lblAmt"));
    frame->addWidget(cmdRUV, 4, 0);
    frame->addWidget(lblAmt, 4, 4, 1, 2);
    // A label has no signal for a double click, so the screen watches the label's events itself.
    lblRVS->installEventFilter(this);
    connect(cmdRUV, &QPushButton::clicked, this, &frmMedComputationACR::cmdRUV_Click);
    connect(geDoctor, &GridEntry::CellMouseDown, this, [this](int button, int, int, int) {
        if (button == 2) geDoctor_RightClick();
    });
}

// Gives null for a name that is not in kDoctorTypes. The callers use the result unchecked, so a
// renamed entry must be renamed in them too.
QAction* frmMedComputationACR::doctorMenuItem(const QString& name) const {
    return mnuDoctors->findChild<QAction*>(name);
}

// Marks the item that matches the row's Spec cell, then shows the menu. exec returns once the menu
// has closed, so a chosen type has gone through setDoctorType before doctorMenuClosed adjusts the
// fees.
void frmMedComputationACR::geDoctor_RightClick() {
    const int row = geDoctor->CurrentRow();
    // A row without a doctor's name gets no menu.
    if (geDoctor->CellText(row, 1).isEmpty()) return;
    const QString spec = geDoctor->CellText(row, 6);
    for (const MenuItem& item : kDoctorTypes)
        if (item.check) doctorMenuItem(QLatin1String(item.name))->setChecked(spec == QLatin1String(item.check));
    if (spec == QLatin1String("S2")) doctorMenuItem(QStringLiteral("mnuSurgeon2"))->setVisible(true);
    mnuDoctors->exec(QCursor::pos());
    // Runs after the menu was dismissed without a choice as well, so the row's fee cells can
    // change even then.
    doctorMenuClosed(row);
}

// Writes the type into the Spec cell of the current row and, where the fixed fees apply, the
// PhilHealth fee (column 3) of a physician or an anesthesiologist. Other types keep the fee they
// have.
void frmMedComputationACR::setDoctorType(const QString& code) {
    const int row = geDoctor->CurrentRow();
    if (code.isEmpty()) {
        // the visit's blank item clears the type alone
        for (int c : {6, 3, 4, 5})
            if (c == 6 || !mOutPatient) geDoctor->setCellText(row, c, QString());
        return;
    }
    geDoctor->setCellText(row, 6, code);
    // the fixed fees of a type are the admission's rule (FARNEB)
    if (!form_.options().admissionFeeRules || !form_.clients().fixedDoctorTypeFees) return;
    if (code == QLatin1String("P")) {
        // The physician's fee is 250 a day, with 1000 as the most: 3 days give 750.00, 4 days and
        // 9 days both 1000.00. Part days are cut off, so 2.5 counts as 2.
        const int days = int(fmt::leadingNumber(txtDays->text()));
        geDoctor->setCellText(row, 3, fmt::number(days > 4 ? 1000.0 : 250.0 * days, QStringLiteral("0.00")));
    } else if (code == QLatin1String("A")) {
        // The units are rounded to a whole number before pricing, halves to the even side: 12.5
        // becomes 12, and 0.3 times 12 times 40 gives 144.00.
        const double units = roundHalfEven(fmt::leadingNumber(lblRUV->text()), 0);
        geDoctor->setCellText(row, 3, fmt::number(0.3 * (units * 40), QStringLiteral("0.00")));
    }
}

void frmMedComputationACR::doctorMenuClosed(int row) {
    const size_t slot = size_t(row - 1);
    // Row 1 belongs to slot 0. The row test also covers row 0, whose slot would wrap to a huge
    // number. Only mCopiedActualPF is measured, so mLoadedActualPF must have at least as many
    // slots.
    const bool remembered = row >= 1 && slot < mCopiedActualPF.size();
    // the fee on top of the covered fee is the admission's rule (FARNEB); the visit's Actual 0 takes
    // the PhilHealth fee, nothing more
    const bool feeOnTop = form_.options().admissionFeeRules && form_.clients().doctorFeeOnTop;
    // A zero Actual takes over the PhilHealth fee: 0.00 with a fee of 750.00 becomes 750.00, and
    // that is remembered for the row. With the fee on top, column 5 is filled first, while column
    // 2 still holds the old value.
    if (fmt::amountElseLeadingMoney(geDoctor->CellText(row, 2)).isZero()) {
        if (feeOnTop) geDoctor->setCellText(row, 5, geDoctor->CellText(row, 2));
        geDoctor->setCellText(row, 2, geDoctor->CellText(row, 3));
        if (remembered) mCopiedActualPF[slot] = fmt::amountElseLeadingMoney(geDoctor->CellText(row, 2));
    } else if (feeOnTop && remembered) {
        // Starts from the remembered actual fee, not from the cell, which may already contain the
        // added fee. With 500 remembered and a fee of 750 the cell becomes 1250.0, and opening the
        // menu again gives 1250.0 once more, not 2000.0.
        const Money actual = !mLoadedActualPF[slot].isZero() ? mLoadedActualPF[slot] : mCopiedActualPF[slot];
        geDoctor->setCellText(row, 5, fmt::shortest(actual.toDouble()));
        geDoctor->setCellText(
            row, 2,
            fmt::number(fmt::leadingMoney(geDoctor->CellText(row, 5)) + fmt::leadingMoney(geDoctor->CellText(row, 3)),
                        QStringLiteral("#######0.0")));
    }
}

// Shows the procedure code and units the database gives for key. Returns false and leaves the
// labels alone when there is no row, so the caller can tell that nothing was loaded.
bool frmMedComputationACR::LoadAutomaticRUV(const QString& key) {
    const auto read = [&key] {
        return db::shared().call(QStringLiteral("MEDICARE..Medic_GetAutomaticRUVPoint"), {key});
    };
    // Only the answer for this claim is remembered, and only during the opening; another key is
    // read each time.
    const bool once = mOpening.active && key == idNum_;
    if (once && !mOpening.ruvPoint) mOpening.ruvPoint = read();
    const db::Recordset rs = once ? *mOpening.ruvPoint : read();
    if (rs.isEmpty()) return false;
    const auto caption = [&rs](const char* column) {
        // A null column gives an empty caption, another value gets a trailing blank: 40 is shown
        // as 40 and a space, as cmdRUV_Click writes it too.
        return rs.isNull(QLatin1String(column)) ? QString() : rs.text(QLatin1String(column)) + QLatin1Char(' ');
    };
    lblRVS->setText(caption("code"));
    setRUV(caption("Unit"));
    return true;
}

// The units are set through here, not on lblRUV directly, so that the amount beside them always
// belongs to the units shown.
void frmMedComputationACR::setRUV(const QString& caption) {
    lblRUV->setText(caption);
    // the amount of the units, whenever they change: the visit's is the hospital's conversion factor
    // times the units; the admission's is the database's price of the units
    if (mOutPatient) {
        lblAmt->setText(
            computation::screen::unitsAmountText(caption, computation::dated::visitRvuFee(caption, g().PCF)));
        return;
    }
    const auto read = [&caption] { return db::shared().call(QStringLiteral("Medicare..Medic_GetRVUPts"), {caption}); };
    // During the opening each caption is priced once. The caption is the key as it stands, so the
    // same units with and without the trailing blank are two entries.
    if (mOpening.active && !mOpening.unitWorth.contains(caption)) mOpening.unitWorth.insert(caption, read());
    const db::Recordset rs = mOpening.active ? mOpening.unitWorth.value(caption) : read();
    lblAmt->setText(
        computation::screen::unitsAmountText(caption, rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"))));
}

// Clears the old code and units first, then takes both from the properties of frmRVS after its
// window has been opened.
void frmMedComputationACR::cmdRUV_Click() {
    lblRVS->clear();
    setRUV(QString());
    // The button is made visible before the window opens. Either lookup may find nothing, in which
    // case the window is opened as it is.
    if (QWidget* rvs = ui::screens().screen(QStringLiteral("frmRVS")))
        if (QWidget* ok = rvs->findChild<QWidget*>(QStringLiteral("cmdOK"))) ok->setVisible(true);
    ui::screens().open(QStringLiteral("frmRVS"));
    lblRVS->setText(ui::screens().property(QStringLiteral("frmRVS"), "RVSCode").toString().trimmed() +
                    QLatin1Char(' '));
    setRUV(fmt::shortest(ui::screens().property(QStringLiteral("frmRVS"), "RVSPoints").toDouble()).trimmed() +
           QLatin1Char(' '));
    activate();
}

void frmMedComputationACR::lblRVS_DblClick() { computation::screen::removeRelativeValue(lblRVS, lblRUV, lblAmt); }
