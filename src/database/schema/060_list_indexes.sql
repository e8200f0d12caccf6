-- Indexes of the main window's lists, so that each list costs what its rows cost.
-- Discharge list: each patient's latest discharged admission, read in index order (the key breaks a tie).
CREATE INDEX IF NOT EXISTS ixPatientHospNumDcrDate ON Patient_Data.tbPatient (HospNum, DcrDate, IDNum);
-- In-Patient list: the admissions not discharged yet.
CREATE INDEX IF NOT EXISTS ixPatientDcrDate ON Patient_Data.tbPatient (DcrDate);
-- Out-Patient list: the visits registered from today (or before).
CREATE INDEX IF NOT EXISTS ixOutPatientAdmDate ON Patient_Data.tbOutPatient (AdmDate);
-- Computed list: a claim's last computation, and the claims computed today.
CREATE INDEX IF NOT EXISTS ixMedComputedLogIDNumLogDate ON Medicare.tbMedComputedLog (IDNum, LogDate);
CREATE INDEX IF NOT EXISTS ixMedComputedLogLogDate ON Medicare.tbMedComputedLog (LogDate);
