// The report dialogs' lists and preparation: the company lists cut by position, the section's users,
// the companies with under-paid claims of a period, the day's discharges.
#include "Claims.h"
#include "Connection.h"
#include "Fixture.h"
#include "TestMain.h"

#include <QTest>

namespace {

QStringList column(const db::Recordset& rs, int c = 0) {
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) out << db::Recordset::toText(rs.at(i, c));
    return out;
}

/// A discharged in-patient of the company `account` with a claim of 1000 on which `paid` was paid.
void claimOf(const QString& idNum, const QString& account, const QDateTime& discharged, const QString& paid) {
    claims::patient("H" + idNum, "DELA CRUZ", "JUAN " + idNum);
    claims::admission(idNum, "H" + idNum, discharged.addDays(-3), discharged, account);
    fixture::insert("Medicare.tbMedPatient", {{"IDNum", idNum}, {"HospNum", "H" + idNum}});
    fixture::insert("Medicare.tbMedActual", {{"IDNum", idNum}, {"MedRoomBoard", "600.00"}, {"MedDrug", "400.00"}});
    if (!paid.isEmpty())
        fixture::insert("Medicare.tbMedPayment",
                        {{"IDNum", idNum}, {"PaymentOrder", 1}, {"ORNumber", "OR-" + idNum}, {"Amount", paid}});
}

}  // namespace

class tst_ReportDialogProcedures : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture::resetProgram();
        fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACC-2"}, {"Company", "ZETA FOODS"}});
        fixture::insert("Patient_Data.tbCompanyAccount", {{"AccountNum", "ACC-1"}, {"Company", "ACME TRADING"}});
        fixture::insert("Patient_Data.tbCompanyAccount",
                        {{"AccountNum", "ACC-3"}, {"Company", "BETA BUILDERS AND SONS"}});
    }

    // Name in the first 100 characters, account number in the last 15: the dialog's last 15, trimmed,
    // give the account.
    void theCompanyListEndsWithTheAccount() {
        const QStringList rows = column(db::shared().call("Medicare..Medic_GetCompany"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], QString("ACME TRADING").leftJustified(100) + QString("ACC-1").leftJustified(15));
        QCOMPARE(rows[1].left(100).trimmed(), QString("BETA BUILDERS AND SONS"));
        QCOMPARE(rows[2].right(15).trimmed(), QString("ACC-2"));
    }

    // Paid but less than the claim, discharged in the period; '' leaves a bound open.
    void companiesWithUnderPaidClaimsOfThePeriod() {
        claimOf("1001", "ACC-1", QDateTime(QDate(2024, 3, 31), QTime(23, 30)), "400.00");  // under-paid
        claimOf("1002", "ACC-2", QDateTime(QDate(2024, 3, 10), QTime(9, 0)), "1000.00");   // fully paid
        claimOf("1003", "ACC-2", QDateTime(QDate(2024, 3, 11), QTime(9, 0)), "");          // unpaid
        claimOf("1004", "ACC-3", QDateTime(QDate(2024, 4, 1), QTime(0, 0)), "100.00");     // under-paid, April
        const auto names = [](const db::Recordset& rs) {
            QStringList out;
            for (const QString& item : column(rs)) out << item.left(100).trimmed() + "|" + item.right(10).trimmed();
            return out;
        };
        const QString proc = "Medic_GetMedicareCompanyWithPHICUnderPaid";
        QCOMPARE(names(db::shared().call(proc, {"03/01/2024", "03/31/2024"})), QStringList{"ACME TRADING|ACC-1"});
        QCOMPARE(names(db::shared().call(proc, {"", ""})),
                 (QStringList{"ACME TRADING|ACC-1", "BETA BUILDERS AND SONS|ACC-3"}));
        QCOMPARE(names(db::shared().call(proc, {"04/01/2024", ""})), QStringList{"BETA BUILDERS AND SONS|ACC-3"});
        QCOMPARE(db::shared().call(proc, {"", ""}).text("Company").size(), 110);
    }

    // The claims section's employees (department 8), first name first, by last name.
    void theSectionsUsers() {
        fixture::employee("E2", "x", "8", "A", "S", "SANTOS", "ANA");
        fixture::employee("E1", "x", "8", "A", "S", "REYES", "BEN");
        fixture::employee("E3", "x", "12", "A", "S", "ABAD", "CARL");  // another department
        QCOMPARE(column(db::shared().call("Medic_GetMedicareUser")), (QStringList{"BEN REYES", "ANA SANTOS"}));
    }

    // The day's discharges replace that day's rows; other days stay.
    void theDaysDischarges() {
        claimOf("2001", "ACC-1", QDateTime(QDate(2024, 3, 15), QTime(23, 59)), "");
        claimOf("2002", "", QDateTime(QDate(2024, 3, 15), QTime(0, 0)), "");
        claimOf("2003", "", QDateTime(QDate(2024, 3, 16), QTime(8, 0)), "");
        const QString proc = "Patient_Data..sp_Adm_DailyDischarges";
        db::shared().call(proc, {"03/16/2024"});
        db::shared().call(proc, {"03/15/2024"});
        db::shared().call(proc, {"03/15/2024"});  // again: the same rows, not twice
        const db::Recordset rs = db::shared().query(
            "SELECT IDNum, PatientName, AccountNum FROM Patient_Data.rpt_DailyDischarges ORDER BY IDNum");
        QCOMPARE(column(rs), (QStringList{"2001", "2002", "2003"}));
        QCOMPARE(column(rs, 1)[0], QString("DELA CRUZ, JUAN 2001"));
        QCOMPARE(column(rs, 2)[0], QString("ACC-1"));
    }
};

PHIC_TEST(tst_ReportDialogProcedures)
#include "tst_ReportDialogProcedures.moc"
