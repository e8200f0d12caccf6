-- Master data two administrators can edit at once: the hospital information, the signatories, the
-- case rates and their terms, and the doctors' accreditation carry a change stamp (0 for rows no save
-- touched yet, one more at each save), who made the last save and when. A save that another
-- administrator's save overtook after the record was opened is refused and writes nothing.
ALTER TABLE Medicare.tbMedHospital ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedHospital ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedHospital ADD COLUMN ChangedAt @TS@;
ALTER TABLE Medicare.tbMedSignatory ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedSignatory ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedSignatory ADD COLUMN ChangedAt @TS@;
ALTER TABLE Medicare.tbmedpackage_New ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbmedpackage_New ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbmedpackage_New ADD COLUMN ChangedAt @TS@;
ALTER TABLE Medicare.tbmed_CaseRateTerms ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbmed_CaseRateTerms ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbmed_CaseRateTerms ADD COLUMN ChangedAt @TS@;
ALTER TABLE Build_File.tbcoDoctor ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Build_File.tbcoDoctor ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Build_File.tbcoDoctor ADD COLUMN ChangedAt @TS@;
