// Payments: the payment list of a paid claim, a receipt accepted in the payment entry, the receipt search,
// the payment register's receipt list, payments by patient, the purge list, the batch payment entry's OK,
// the underpayment summary's company list.
#pragma once

#include "BenchKit.h"

namespace bench {

Timed programPaymentList();
Timed floorPaymentList();
Timed programReceiptAccepted();
Timed floorReceiptAccepted();
Timed programReceiptSearch();
Timed floorReceiptSearch();
/// Every receipt, or (`month`) the receipts of a month.
Timed programReceiptList(bool month);
Timed floorReceiptList(bool month);
Timed programPaymentsByPatient();
Timed floorPaymentsByPatient();
Timed programPurgeList();
Timed floorPurgeList();
Timed programBatchReceipt();
Timed floorBatchReceipt();
Timed programUnderpaidCompanies();
Timed floorUnderpaidCompanies();

}  // namespace bench
