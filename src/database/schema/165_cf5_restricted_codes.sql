-- Claim Form 5: the restricted codes the program starts with, outcome and status codes that only
-- qualify another diagnosis (Medic_Cf5ICDRVSRestrictions answers a code's row; the Claim Form 5 screen
-- refuses such a code when Enter is pressed on its row). A code the hospital already listed is kept.
INSERT INTO Medicare.tbMedCF5Restriction (ICDCode) SELECT 'Z37.0' WHERE NOT EXISTS (SELECT 1 FROM Medicare.tbMedCF5Restriction WHERE ICDCode = 'Z37.0');
INSERT INTO Medicare.tbMedCF5Restriction (ICDCode) SELECT 'Z37.9' WHERE NOT EXISTS (SELECT 1 FROM Medicare.tbMedCF5Restriction WHERE ICDCode = 'Z37.9');
INSERT INTO Medicare.tbMedCF5Restriction (ICDCode) SELECT 'Z38.0' WHERE NOT EXISTS (SELECT 1 FROM Medicare.tbMedCF5Restriction WHERE ICDCode = 'Z38.0');
INSERT INTO Medicare.tbMedCF5Restriction (ICDCode) SELECT 'Z39.2' WHERE NOT EXISTS (SELECT 1 FROM Medicare.tbMedCF5Restriction WHERE ICDCode = 'Z39.2');
