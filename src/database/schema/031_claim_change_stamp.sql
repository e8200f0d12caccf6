-- Claim store: the claim's change stamp. Every save of the claim adds one to ChangeStamp and records
-- the employee and the server time of the save; a save whose claim no longer holds the stamp the
-- store opened it with is refused (another workstation saved the claim in between).
ALTER TABLE Medicare.tbMedPatient ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedPatient ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedPatient ADD COLUMN ChangedAt @TS@;
