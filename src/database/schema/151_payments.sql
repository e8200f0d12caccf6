-- Payments: a payment's change stamp and the receipt totals.
-- Every edit of a payment adds one to ChangeStamp and records the employee and the server time; an
-- edit that names the stamp it opened the payment with is refused once another workstation changed it.
ALTER TABLE Medicare.tbMedPayment ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedPayment ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedPayment ADD COLUMN ChangedAt @TS@;
-- What a cashier's receipt already paid: the claims' payments and the doctors' payments under it.
CREATE INDEX IF NOT EXISTS ixMedPaymentOR ON Medicare.tbMedPayment (ORNumber);
CREATE INDEX IF NOT EXISTS ixMedDoctorsOR ON Medicare.tbMedDoctors (OrNumber);
