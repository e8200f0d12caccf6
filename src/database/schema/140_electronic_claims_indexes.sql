-- The electronic claims file: the claims of a transmittal date and of a transmittal number are found
-- by index, so that the transmittal list, the file number and the file's rows cost what their claims cost.
CREATE INDEX IF NOT EXISTS ixMedPatientTransDate ON Medicare.tbMedPatient (TransDate);
CREATE INDEX IF NOT EXISTS ixMedPatientTransmittalNum ON Medicare.tbMedPatient (TransmittalNum);
