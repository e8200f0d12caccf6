-- Person names hold 60 characters, as the screens take them (the baseline made them 50 wide).
-- Each statement widens one column through Dialect::widenColumn: PostgreSQL alters the column and
-- keeps its rows; SQLite keeps no width and runs nothing. database::columnWidth() reads the widths
-- from here too, so the screens' limits follow.
ALTER TABLE Medicare.tbMedPatient ALTER COLUMN LastName TYPE VARCHAR(60);
ALTER TABLE Medicare.tbMedPatient ALTER COLUMN FirstName TYPE VARCHAR(60);
ALTER TABLE Medicare.tbMedPatient ALTER COLUMN MiddleName TYPE VARCHAR(60);
ALTER TABLE Medicare.tbMedMember ALTER COLUMN LastName TYPE VARCHAR(60);
ALTER TABLE Medicare.tbMedMember ALTER COLUMN FirstName TYPE VARCHAR(60);
ALTER TABLE Medicare.tbMedMember ALTER COLUMN MiddleName TYPE VARCHAR(60);
ALTER TABLE Patient_Data.tbMaster ALTER COLUMN LastName TYPE VARCHAR(60);
ALTER TABLE Patient_Data.tbMaster ALTER COLUMN FirstName TYPE VARCHAR(60);
ALTER TABLE Patient_Data.tbMaster ALTER COLUMN MiddleName TYPE VARCHAR(60);
ALTER TABLE Password.tbPasswordMain ALTER COLUMN LastName TYPE VARCHAR(60);
ALTER TABLE Password.tbPasswordMaster ALTER COLUMN LastName TYPE VARCHAR(60);
ALTER TABLE Password.tbPasswordMaster ALTER COLUMN FirstName TYPE VARCHAR(60);
