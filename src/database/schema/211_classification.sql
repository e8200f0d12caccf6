-- The charge-item classification: the supplies among the drugs-and-supplies items (the Supplies tab
-- lists them), and the change log read by tab, by employee and by day.
ALTER TABLE Build_File.tbcoMedicareItem ADD COLUMN IsSupply INTEGER NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS ixMedicareItemDescription ON Build_File.tbcoMedicareItem (Centre, Description);
CREATE INDEX IF NOT EXISTS ixBuildFileLogCode ON Medicare.tbMedBuildFileLog (LogCode, ChangeDate);
CREATE INDEX IF NOT EXISTS ixBuildFileLogItem ON Medicare.tbMedBuildFileLog (Code);
