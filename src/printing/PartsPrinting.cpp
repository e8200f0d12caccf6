// Parts III and IV printing shared by the page chooser and the batch printing windows.
#include "PartsPrinting.h"

#include "ClaimKey.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "PrintService.h"
#include "ScreenHost.h"
#include "mdlMembers.h"
#include "modLookup.h"

namespace printing {

namespace {
/// Passes every print on to the service in use and notes that one went through.
class PrintWatch : public report::PrintService {
public:
    // The service in use is remembered before this object takes its place; the other way round,
    // the watch would pass prints to itself.
    PrintWatch() : inner_(report::printService()) { report::setPrintService(this); }
    // Puts the former service back even when the viewer throws. Nested watches must therefore end
    // in reverse order.
    ~PrintWatch() override { report::setPrintService(&inner_); }
    // A copy would restore the service a second time, when it is destroyed.
    PrintWatch(const PrintWatch&) = delete;
    PrintWatch& operator=(const PrintWatch&) = delete;
    void print(report::Report& r) override {
        inner_.print(r);
        // Reached only if the inner print returned, so a print that throws leaves the flag false.
        printed = true;
    }
    bool printed = false;

private:
    report::PrintService& inner_;
};
}  // namespace

bool showReportWatched(int number, QVariantMap values) {
    // The map is the function's own copy, and `number` replaces any WhatReport the caller put in.
    values.insert(QStringLiteral("WhatReport"), number);
    PrintWatch watch;
    ui::screens().open(QStringLiteral("frmView"), values);
    return watch.printed;
}

bool showPartsIIIandIVWatched(const QString& idNum) {
    const QString key = idNum.trimmed();
    const QString user = mdlMembers::GetActualUserID(idNum).trimmed();
    // The charge rows must be ready before the viewer opens a report that reads them.
    prepareClaimCharges(key, user);
    QVariantMap parts{{QStringLiteral("PatientName"), mdlMembers::GetPatientFullName(idNum)},
                      {QStringLiteral("TotalDeduction"), QString()},
                      {QStringLiteral("TotalPF"), QString()},
                      {QStringLiteral("UserID"), user},
                      {QStringLiteral("IdNum"), idNum}};
    if (modLookup::GetFirstICDRVS(idNum) == QLatin1String("4")) {
        parts.insert(QStringLiteral("ReportType"), 1);
        return showReportWatched(2, parts);
    }
    return showReportWatched(61, parts);
}

void markPartsPrinted(const QString& idNum) {
    database::computed::markPartsPrinted(db::shared(), idNum.trimmed(), QStringLiteral("CountPrinting"));
}

void prepareClaimCharges(const QString& idNum, const QString& user) {
    db::Connection& c = db::shared();
    c.call(QStringLiteral("Medicare..Medic_CreateTempTable"), {idNum, user});
    // Runs after the work table is created; the claim's kind picks the procedure, and both take
    // the same two arguments.
    c.call(claimkey::isInPatient(idNum) ? QStringLiteral("Medicare..Medic_AutoComputeCharges")
                                        : QStringLiteral("Medicare..Medic_AutoComputeChargesOP"),
           {idNum, user});
}

}  // namespace printing
