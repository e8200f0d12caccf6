-- Payments: the receipt and voucher lists read the payments of a period and the payments of one
-- voucher; without these indexes each reads every payment ever recorded.
CREATE INDEX IF NOT EXISTS ixMedPaymentDatePaid ON Medicare.tbMedPayment (DatePaid);
CREATE INDEX IF NOT EXISTS ixMedPaymentAPV ON Medicare.tbMedPayment (APVNum);
