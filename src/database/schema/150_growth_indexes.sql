-- Reads that must not grow with the hospital.
-- Start-up's returned-claims check: the few claims returned and not refiled, out of every claim ever.
CREATE INDEX IF NOT EXISTS ixMedPatientReturned ON Medicare.tbMedPatient (IDNum) WHERE isTagRTH = 1;
