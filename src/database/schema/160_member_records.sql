-- Member records: Claim Form 1's row carries a change stamp (0 for rows no save touched yet, one more at
-- each save), who made the last save and when. Claim Form 1 entry reads it when it loads a claim; its
-- save checks it, so that a second clerk's save of the same claim does not overwrite the first.
ALTER TABLE Medicare.tbMedForm1 ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedForm1 ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedForm1 ADD COLUMN ChangedAt @TS@;
