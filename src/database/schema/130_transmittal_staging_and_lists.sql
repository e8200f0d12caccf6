-- Transmittal report: a claim is staged once. Two workstations staging one claim at the same moment
-- meet on this key, and the second is told the patient is already added. Older databases may hold a
-- claim staged twice: the first staging of each claim is kept.
DELETE FROM Medicare.Medic_DumpTransmittal WHERE IdNum IS NOT NULL AND EntryID NOT IN (SELECT MIN(EntryID) FROM Medicare.Medic_DumpTransmittal WHERE IdNum IS NOT NULL GROUP BY IdNum);
CREATE UNIQUE INDEX IF NOT EXISTS uxDumpTransmittalIdNum ON Medicare.Medic_DumpTransmittal (IdNum);
-- The transmittal lists and the count of the numbers given on a day read the claims of one date.
CREATE INDEX IF NOT EXISTS ixMedPatientTransDate ON Medicare.tbMedPatient (TransDate);
CREATE INDEX IF NOT EXISTS ixMedPatientRefiledDate ON Medicare.tbMedPatient (RefiledDate);
