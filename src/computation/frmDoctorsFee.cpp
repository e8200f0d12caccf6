// frmDoctorsFee: the nurse's doctors' fee note of a claim.
#include "frmDoctorsFee.h"

#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "Recordset.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Builds a read-only window around one text box, then fills it from a stored procedure keyed by
// IdNum. IdNum must be set before loadScreen runs, since that is where the query reads it.
frmDoctorsFee::frmDoctorsFee(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmDoctorsFee"));
    setWindowTitle(QStringLiteral("Doctor's Fee"));
    resize(twips::toPixels(7000), twips::toPixels(4500));
    auto* layout = new QVBoxLayout(this);
    auto* inner = new QVBoxLayout;
    auto* frame =
        ui::kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("&1.Doctor's Note  (from Nurse )"), inner);
    txtWrittenProc = new QPlainTextEdit(frame);
    txtWrittenProc->setObjectName(QStringLiteral("txtWrittenProc"));
    txtWrittenProc->setReadOnly(true);
    inner->addWidget(txtWrittenProc);
    layout->addWidget(frame);
}

void frmDoctorsFee::loadScreen() {
    // Cleared before the query, so a claim without a note, or a call that throws, shows an empty
    // box instead of the text of the claim loaded before.
    txtWrittenProc->clear();
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("MEDICARE..Medic_GetDoctorsFee"), {IdNum});
        if (!rs.isEmpty()) txtWrittenProc->setPlainText(rs.text(QStringLiteral("MedicalFees")));
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}
