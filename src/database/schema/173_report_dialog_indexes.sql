-- The report dialogs' lists of a period: the doctors' fees paid in it (the payment summaries for doctors,
-- the fee collections, the machine fees, the withholding tax, the doctors' remittance), the claims denied
-- and refunded in it (payment status), and a patient's claims (the hemodialysis ledger); without these
-- indexes each reads every claim or every claim's doctors.
CREATE INDEX IF NOT EXISTS ixMedDoctorsDatePaid ON Medicare.tbMedDoctors (DatePaid);
CREATE INDEX IF NOT EXISTS ixMedPatientDateDenied ON Medicare.tbMedPatient (DateDenied);
CREATE INDEX IF NOT EXISTS ixMedPatientRefundDate ON Medicare.tbMedPatient (RefundDate);
CREATE INDEX IF NOT EXISTS ixMedPatientHospNum ON Medicare.tbMedPatient (HospNum);
-- A receipt's doctors' fees and payments in the order they were paid (the lists of a receipt number typed):
-- with the date index alone SQLite would read every row in date order instead of the receipt's rows.
CREATE INDEX IF NOT EXISTS ixMedDoctorsORDatePaid ON Medicare.tbMedDoctors (OrNumber, DatePaid);
CREATE INDEX IF NOT EXISTS ixMedPaymentORDatePaid ON Medicare.tbMedPayment (ORNumber, DatePaid);
