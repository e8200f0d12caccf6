-- The purge list and the payment-status lists find the claims of a period by the discharge of the
-- admission, of the visit or of the claim itself; without these indexes they read every claim.
CREATE INDEX IF NOT EXISTS ixOutPatientDcrDate ON Patient_Data.tbOutPatient (DcrDate);
CREATE INDEX IF NOT EXISTS ixMedPatientDcrDate ON Medicare.tbMedPatient (DcrDate);
