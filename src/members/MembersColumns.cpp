// The column tables of the member-record screens.
#include "MembersColumns.h"

#include "ColumnWidths.h"
#include "FieldLimits.h"

#include <QLineEdit>
#include <QWidget>

namespace members {

namespace {

using comp::fields::Column;

QList<Column> frmForm1EntryColumns() {
    const char* member = "Medicare.tbMedMember";
    const char* employer = "Medicare.tbMedEmployer";
    const char* form1 = "Medicare.tbMedForm1";
    return {
        {"TextSearch"},  // a search
        // the patient header, shown
        {"txtPatInfo0"},
        {"txtPatInfo1"},
        {"txtPatInfo2"},
        {"txtMember7"},
        {"txtMember3"},
        {"txtBirthdate"},
        {"txtAge"},
        {"txtPxPIN"},
        // the member
        {"txtMemNumber", member, "MemberNumber"},
        {"txtMember12", member, "LastName"},
        {"txtMember5", member, "FirstName"},
        {"txtMember8", member, "MiddleName"},
        {"txtMember11", member, "HouseStreet"},
        {"txtMember10", member, "Barangay"},
        {"txtMember9", member, "ZipCode"},
        {"txtMember6"},  // the zip code's place, shown
        {"txtMedCode", "Medicare.tbAdmPHICTable", "PHICCode"},
        {"txtMedDescription"},  // shown
        // the employer
        {"txtEmplrNumber", employer, "EmployerNum"},
        {"txtMember14", employer, "Name"},
        {"txtMember13", employer, "Address"},
        {"txtEmpContactNum", employer, "ContactNum"},
        // the attending doctor, the receiver, the footer
        {"txtAttdngDrCode", form1, "doctorid"},
        {"txtAttdngDr"},  // the doctor's name, shown
        {"txtMember15", form1, "Form1User"},
        {"txtFooter_CF1", "Billing.tbBillFooter", "Footer5"},
        // the grid's editors: the text editor takes each cell's column width as it opens
        {"txtEntry"},
        {"txtMBCondate"},     // the period mask holds 21 characters
        {"txtMemberNumber"},  // a search
    };
}

}  // namespace

void limitColumns(QWidget* screen) {
    if (screen->objectName() == QLatin1String("frmForm1Entry")) comp::fields::limit(screen, frmForm1EntryColumns());
}

int otherHospitalCellLimit(int gridColumn) {
    static const char* const columns[] = {nullptr,        "ConfinementPeriod", "HospitalName",
                                          "MemberNumber", "FirstICDRVS",       "SecondICDRVS",
                                          "FirstDx",      "SecondDx",          "Remarks"};
    if (gridColumn >= 9 && gridColumn <= 15) return 15;  // an amount of numeric(14,2): 12 digits, the point, 2 decimals
    if (gridColumn < 1 || gridColumn > 8) return 32767;  // "Encoded By" and "Ctr" are never stored from the editor
    const int width =
        database::columnWidth(QStringLiteral("Medicare.tbPHICOtherHospital"), QLatin1String(columns[gridColumn]));
    return width > 0 ? width : 32767;
}

}  // namespace members
