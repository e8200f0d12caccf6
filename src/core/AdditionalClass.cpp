// AdditionalClass.
#include "AdditionalClass.h"

#include "ClaimDoctorsData.h"
#include "Components.h"
#include "Connection.h"
#include "CoreOptions.h"
#include "DbError.h"
#include "Formats.h"
#include "Globals.h"
#include "Transaction.h"

// Sends payment and purge actions to the shared database connection; the methods don't depend on
// each other or on a call order. The refund and the purge are single procedure calls whose errors
// travel up to the caller. The doctor payment instead groups a row update and an optional
// procedure call in one transaction and turns database errors into a false answer.
AdditionalClass& AdditionalClass::shared() {
    static AdditionalClass instance;
    return instance;
}

void AdditionalClass::InsertPettycash(const QString& idNum, const QString& orNumber, const QString& datePaid,
                                      const QString& paymentFor, const QString& entry, Money refundAmount,
                                      Money payment, const QString& name, const QString& userId) {
    db::shared().call(QStringLiteral("Medicare.dbo.Medic_InsertPettyCash"),
                      {idNum.trimmed(), orNumber.trimmed(), datePaid.trimmed(), paymentFor.trimmed(), entry.trimmed(),
                       db::money(refundAmount), db::money(payment), name.trimmed(), userId.trimmed()});
}

bool AdditionalClass::PurgeData(const QString& key) {
    // A key of blanks alone counts as empty, yet the trimmed text serves this test only.
    if (key.trimmed().isEmpty()) return false;
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare.dbo.Medic_PurgeMarkedPermanently"),
                                               {key, CurrentUser().EmployeeCode()});
    // The row test comes first, so the cell is read only when a row came back; no row, or any
    // value but "1", answers false.
    return !rs.isEmpty() && db::Recordset::toText(rs.at(0, 0)) == QLatin1String("1");
}

bool AdditionalClass::SavePaymentDoctor(const QString& idNum, const QString& orNumber, const QString& doctorCode,
                                        Money amount, const QString& datePaid, Money withholdingTax, Money net,
                                        Money vat, Money taxableFee, double taxRate, const QString& userId) {
    try {
        db::Connection& c = db::shared();
        db::Transaction t(c, QStringLiteral("AdditionalClass.SavePaymentDoctor"));
        database::claimdoctors::DoctorPayment p;
        p.idNum = idNum;
        p.docCode = doctorCode;
        p.orNumber = orNumber;
        p.payment = amount;
        p.datePaid = dates::parse(datePaid);
        p.taxRate = taxRate;
        p.withholdingTax = withholdingTax;
        p.net = net;
        p.vat = vat;
        p.taxableFee = taxableFee;
        const int updated = database::claimdoctors::updateDoctorPayment(c, p);
        if (updated == 0) return false;  // no fee line of that doctor on the claim: nothing was saved
        // Shares the connection and the open transaction with the update above, so an error here
        // skips the commit for both.
        if (core::coreOptions().doctorPaymentProcedure)
            c.call(QStringLiteral("MEDICARE..Medic_SaveDoctorPFPayment"),
                   {idNum.trimmed(), doctorCode.trimmed(), userId.trimmed(), db::money(amount), orNumber.trimmed()});
        t.commit();
        return true;
    } catch (const db::DbError&) {
        // The same answer as for a missing doctor row; exceptions of other types pass through to
        // the caller.
        return false;
    }
}
