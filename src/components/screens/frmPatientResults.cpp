// The window of the patient-results viewer.
#include "frmPatientResults.h"

#include "Connection.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "PatientsData.h"
#include "PersonName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace comp {

// Lists the examination results of a patient in a grid, under a line with the patient's numbers
// and name. The opener sets IdNum and HospNum, then loadScreen() reads the rows, turns their dates
// into text, binds that copy to the grid and last looks up the name. Nothing is written back to
// the database.
frmPatientResults::frmPatientResults(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmPatientResults"));
    setWindowTitle(QStringLiteral("Examination Results"));
    auto* layout = new QVBoxLayout(this);
    lblPatient = kit::label(this, QString(), QStringLiteral("lblPatient"));
    layout->addWidget(lblPatient);
    grdResults = new ListGrid(this);
    grdResults->setObjectName(QStringLiteral("grdResults"));
    grdResults->setMinimumSize(twips::toPixels(11000), twips::toPixels(4500));
    layout->addWidget(grdResults);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdClose = kit::button(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &frmPatientResults::close);
}

void frmPatientResults::loadScreen() {
    db::Connection& c = db::shared();
    const db::Recordset rs = database::patients::examResults(c, idNum_, hospNum_);
    // dates as the program shows them
    db::Recordset shown(rs.columns());
    for (int r = 0; r < rs.rowCount(); ++r) {
        // A copy of the row, as rs is const. Only column 0 is rewritten, so examResults() has to
        // deliver the date first.
        QVariantList row = rs.rows()[r];
        row[0] = dates::text(db::Recordset::toDateTime(row[0]));
        shown.appendRow(row);
    }
    grdResults->bind(shown);
    // The captions meet their columns by position alone, so they, the widths below and the columns
    // of examResults() must keep one order.
    grdResults->setFormatString(QStringLiteral("<Date|<Section|<Examination|<Result|<Normal Values|<Released By"));
    const int widths[] = {1200, 1500, 2800, 3200, 1600, 1800};
    // The 6 has to match the number of widths; a larger count would read past the array.
    for (int col = 0; col < 6; ++col) grdResults->setColWidthTwips(col, widths[col]);

    const std::optional<database::patients::PatientNames> who = database::patients::patientNames(c, hospNum_, idNum_);
    // When no patient is found the name stays empty and the two numbers are still shown.
    const QString name = who ? personname::display(who->lastName, who->firstName, who->middleName) : QString();
    lblPatient->setText(QStringLiteral("Adm #: %1   Hospital #: %2   %3").arg(idNum_, hospNum_, name));
}

}  // namespace comp
