-- Member records: the maternity care package record. The visit dates of the eleven follow-up
-- consultations are one list of eleven items separated by ";" (text, "MM/dd/yy" or empty each); a
-- visit date stored before keeps its place as the first item. The last menstrual period is a date.
-- The record carries a change stamp (0 for rows no save touched yet, one more at each save), who
-- made the last save and when: a save that another workstation's save overtook is refused.
ALTER TABLE Medicare.tbMedMaternity ALTER COLUMN VisitDate TYPE TEXT USING CASE WHEN VisitDate IS NULL THEN NULL ELSE to_char(VisitDate, 'MM/DD/YY') || repeat(chr(59), 10) END;
ALTER TABLE Medicare.tbMedMaternity ALTER COLUMN MenstrualHistLMP TYPE TIMESTAMP(3) USING CASE WHEN MenstrualHistLMP ~ '^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}' THEN CAST(to_timestamp(substr(MenstrualHistLMP, 1, 10), 'MM/DD/YYYY') AS TIMESTAMP(3)) WHEN MenstrualHistLMP ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}' THEN CAST(substr(MenstrualHistLMP, 1, 10) AS TIMESTAMP(3)) END;
ALTER TABLE Medicare.tbMedMaternity ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedMaternity ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedMaternity ADD COLUMN ChangedAt @TS@;
