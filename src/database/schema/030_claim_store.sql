-- Claim store: the columns its members need beyond the baseline.
-- The discharge time handed over apart from the discharge text ("hh:mm:ss").
ALTER TABLE Medicare.tbMedPatient ADD COLUMN DischargeTime VARCHAR(8);
-- The doctor's name as the claim's doctor lists hold it.
ALTER TABLE Medicare.tbMedDoctors ADD COLUMN DoctorName VARCHAR(100);
-- The two doctor details of the claim's doctor lists: accreditation number and tax number.
ALTER TABLE Medicare.tbMedDoctors ADD COLUMN PHICNumber VARCHAR(20);
ALTER TABLE Medicare.tbMedDoctors ADD COLUMN TinNumber VARCHAR(20);
