-- Payments: the receipt search lists the cashier's lines of a payer code and revenue code within a
-- period; without this index it reads every line of the payer code.
CREATE INDEX IF NOT EXISTS ixBillOPDailyOutPayerDate ON Billing.tbBillOPDailyOut (IDNum, RevenueID, TransDate);
