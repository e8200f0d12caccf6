-- The demo hospital: settings, member types, doctors, patients and their charges.
-- Loaded only into the new embedded database that scripts/run creates; no user is created here.

-- hospital settings and master record; its account (AccountNum) is the insurer's account in the billing's
-- company accounts, under which the cashier posts the insurer's payments
INSERT INTO Medicare.tbMedHospital (HospitalName, Address, AccreditationNum, Beds, Category, PCF, HospitalCode, AccountNum,
  Administrator, AdminTitle, region, isAllowShowElapsedClaims, isAllowShowRTHClaims, AllowedPrintOutDiagnosis,
  FormsImplementationDate, ACRFormsImplementationDate, BenefitsImplementationDate, isPBEFImplementationDate,
  AllowCaseRateTermsImplementationDate, isAllowLateSubmission, isAllowUpdateDoctorPF)
VALUES ('SAN ISIDRO DEMO HOSPITAL', 'RIZAL AVE., DEMO CITY', 'H-100234', '100', '2', 40.00, '300123', 'ACC-004',
  'DR. MARIA L. SANTOS', 'Medical Director', 'VII', 1, 1, 5,
  '2009-04-05 00:00:00.000', '2011-09-01 00:00:00.000', '2013-01-01 00:00:00.000', '2014-01-01 00:00:00.000',
  '2015-01-01 00:00:00.000', 1, 1);
INSERT INTO Patient_Data.tbHospitalInfo (Company, Address1, ClientName) VALUES ('SAN ISIDRO DEMO HOSPITAL', 'RIZAL AVE., DEMO CITY', 'DEMO');
INSERT INTO Build_File.tbcoBuildFileSetting (isAllowUserVerification) VALUES (0);

-- admission membership types (member types and diagnoses come with the component libraries' demo rows)
INSERT INTO Medicare.tbAdmPHICTable (PHICCode, PHICDescription, Sequence, Member) VALUES ('NON', 'NON-MEMBER', 1, 0);
INSERT INTO Medicare.tbAdmPHICTable (PHICCode, PHICDescription, Sequence, Member) VALUES ('SSS', 'PHIC - PRIVATE', 2, 1);
INSERT INTO Medicare.tbAdmPHICTable (PHICCode, PHICDescription, Sequence, Member) VALUES ('GSIS', 'PHIC - GOVERNMENT', 3, 1);
INSERT INTO Medicare.tbAdmPHICTable (PHICCode, PHICDescription, Sequence, Member) VALUES ('IPP', 'PHIC - INDIVIDUAL', 4, 1);
INSERT INTO Medicare.tbAdmPHICTable (PHICCode, PHICDescription, Sequence, Member) VALUES ('IND', 'PHIC - SPONSORED', 5, 1);

-- doctors
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PhilHealthNum, PHICValidFrom, PHICExpireDate, PHICClaimGroup, vat, taxwithheld, TinNumber)
VALUES ('D001', 'REYES, JOSE A.', 'INTERNAL MEDICINE', '1101-0001234-5', '2026-01-01 00:00:00.000', '2027-12-31 00:00:00.000', 'GP', 0, 10.00, '123-456-789');
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PhilHealthNum, PHICValidFrom, PHICExpireDate, PHICClaimGroup, vat, taxwithheld, TinNumber)
VALUES ('D002', 'GARCIA, ANA M.', 'SURGERY', '1101-0002234-6', '2026-01-01 00:00:00.000', '2027-02-10 00:00:00.000', 'SP', 1, 10.00, '223-456-789');
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PhilHealthNum, PHICValidFrom, PHICExpireDate, PHICClaimGroup, vat, taxwithheld, TinNumber)
VALUES ('D003', 'LIM, CARLO T.', 'ANESTHESIOLOGY', '1101-0003234-7', '2026-01-01 00:00:00.000', '2027-06-30 00:00:00.000', 'SP', 0, 15.00, '323-456-789');
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PhilHealthNum, PHICValidFrom, PHICExpireDate, PHICClaimGroup, vat, taxwithheld, TinNumber)
VALUES ('D004', 'TAN, GRACE O.', 'PEDIATRICS', '1101-0004234-8', '2026-01-01 00:00:00.000', '2028-01-31 00:00:00.000', 'GP', 0, 10.00, '423-456-789');

-- charge categories
INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES ('RB', 'ROOM AND BOARD', 'R', '10');
INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES ('PH', 'DRUGS AND MEDICINES', 'D', '20');
INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES ('XR', 'X-RAY', 'X', '30');
INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES ('LB', 'LABORATORY', 'L', '40');
INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES ('OR', 'OPERATING ROOM', 'O', '50');
INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES ('MD', 'DOCTORS FEE', 'P', '60');

-- case rates of the all-case-rates period (the table in force; no dated copy, so every admission
-- reads it): medical case rates by ICD-10 code and procedure case rates by RVS code, with the
-- professional fee (PF) and the hospital's share (MedRoomBoard = Amount - PF). A second case rate is
-- paid at half: 35% of the rate to the hospital and 15% to the doctors (HCIPercentage, PFPercentage),
-- except the repeatable sessions (hemodialysis, chemotherapy, radiotherapy), paid in full as second.
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1001', 'A09', 'DIARRHEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN', 6000.00, 1800.00, 4200.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1001');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1002', 'A01.0', 'TYPHOID FEVER', 14000.00, 4200.00, 9800.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1002');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1003', 'A90', 'DENGUE FEVER [CLASSICAL DENGUE]', 10000.00, 3000.00, 7000.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1003');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1004', 'A91', 'DENGUE HAEMORRHAGIC FEVER', 16000.00, 4800.00, 11200.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1004');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1005', 'A27.9', 'LEPTOSPIROSIS, UNSPECIFIED', 11000.00, 3300.00, 7700.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1005');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1006', 'A41.9', 'SEPSIS, UNSPECIFIED', 32000.00, 9600.00, 22400.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1006');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1007', 'A15.0', 'TUBERCULOSIS OF LUNG, CONFIRMED BY SPUTUM MICROSCOPY', 10000.00, 3000.00, 7000.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1007');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1008', 'B50.9', 'PLASMODIUM FALCIPARUM MALARIA, UNSPECIFIED', 9000.00, 2700.00, 6300.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1008');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1009', 'D64.9', 'ANAEMIA, UNSPECIFIED', 9000.00, 2700.00, 6300.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1009');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1010', 'E11.9', 'TYPE 2 DIABETES MELLITUS WITHOUT COMPLICATIONS', 9000.00, 2700.00, 6300.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1010');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1011', 'E86', 'VOLUME DEPLETION (DEHYDRATION)', 6000.00, 1800.00, 4200.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1011');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1012', 'G40.9', 'EPILEPSY, UNSPECIFIED', 8000.00, 2400.00, 5600.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1012');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1013', 'I10', 'ESSENTIAL (PRIMARY) HYPERTENSION', 9000.00, 2700.00, 6300.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1013');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1014', 'I20.0', 'UNSTABLE ANGINA', 12000.00, 3600.00, 8400.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1014');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1015', 'I21.9', 'ACUTE MYOCARDIAL INFARCTION, UNSPECIFIED', 22000.00, 6600.00, 15400.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1015');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1016', 'I50.0', 'CONGESTIVE HEART FAILURE', 15000.00, 4500.00, 10500.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1016');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1017', 'I61.9', 'INTRACEREBRAL HAEMORRHAGE, UNSPECIFIED', 38000.00, 11400.00, 26600.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1017');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1018', 'I63.9', 'CEREBRAL INFARCTION, UNSPECIFIED', 28000.00, 8400.00, 19600.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1018');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1019', 'J15.9', 'BACTERIAL PNEUMONIA, UNSPECIFIED', 15000.00, 4500.00, 10500.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1019');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1020', 'J18.0', 'BRONCHOPNEUMONIA, UNSPECIFIED', 15000.00, 4500.00, 10500.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1020');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1021', 'J18.9', 'PNEUMONIA, UNSPECIFIED (MODERATE RISK)', 15000.00, 4500.00, 10500.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1021');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1022', 'J44.1', 'CHRONIC OBSTRUCTIVE PULMONARY DISEASE WITH ACUTE EXACERBATION', 12000.00, 3600.00, 8400.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1022');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1023', 'J45.9', 'ASTHMA, UNSPECIFIED', 9000.00, 2700.00, 6300.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1023');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1024', 'K29.7', 'GASTRITIS, UNSPECIFIED', 6000.00, 1800.00, 4200.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1024');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1025', 'K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED (MEDICAL MANAGEMENT)', 9000.00, 2700.00, 6300.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1025');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1026', 'K52.9', 'NONINFECTIVE GASTROENTERITIS AND COLITIS, UNSPECIFIED', 6000.00, 1800.00, 4200.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1026');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1027', 'K92.2', 'GASTROINTESTINAL HAEMORRHAGE, UNSPECIFIED', 10000.00, 3000.00, 7000.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1027');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1028', 'N18.5', 'CHRONIC KIDNEY DISEASE, STAGE 5', 13500.00, 3600.00, 9900.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1028');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1029', 'N39.0', 'URINARY TRACT INFECTION, SITE NOT SPECIFIED', 8000.00, 2400.00, 5600.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1029');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1030', 'R56.0', 'FEBRILE CONVULSIONS', 6000.00, 1800.00, 4200.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1030');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('1031', 'L03.9', 'CELLULITIS, UNSPECIFIED', 7000.00, 2100.00, 4900.00, 35.00, 15.00, 100.00, 1, 'M', 1, 0, 1, 0, 0, 0, 1, 'CR1031');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2001', '10060', 'INCISION AND DRAINAGE OF ABSCESS; SIMPLE', 3640.00, 1040.00, 2600.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2001');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2002', '11402', 'EXCISION, BENIGN LESION, TRUNK, ARMS OR LEGS', 4800.00, 1680.00, 3120.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2002');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2003', '11042', 'DEBRIDEMENT, SUBCUTANEOUS TISSUE', 10000.00, 3500.00, 6500.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2003');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2004', '19120', 'EXCISION OF CYST OR FIBROADENOMA OF BREAST', 10880.00, 3808.00, 7072.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2004');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2005', '19160', 'PARTIAL MASTECTOMY', 22000.00, 7700.00, 14300.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2005');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2006', '44950', 'APPENDECTOMY', 24000.00, 8400.00, 15600.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2006');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2007', '44970', 'LAPAROSCOPIC APPENDECTOMY', 24000.00, 8400.00, 15600.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2007');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2008', '47562', 'LAPAROSCOPIC CHOLECYSTECTOMY', 31000.00, 10850.00, 20150.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2008');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2009', '47600', 'CHOLECYSTECTOMY', 31000.00, 10850.00, 20150.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2009');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2010', '49505', 'REPAIR OF INITIAL INGUINAL HERNIA, AGE 5 YEARS OR OVER', 21000.00, 7350.00, 13650.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2010');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2011', '52601', 'TRANSURETHRAL RESECTION OF THE PROSTATE', 31000.00, 10850.00, 20150.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2011');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2012', '58120', 'DILATATION AND CURETTAGE, DIAGNOSTIC OR THERAPEUTIC (NON-OBSTETRICAL)', 11000.00, 3850.00, 7150.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2012');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2013', '58150', 'TOTAL ABDOMINAL HYSTERECTOMY', 31000.00, 10850.00, 20150.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2013');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2014', '59400', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', 6500.00, 2275.00, 4225.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2014');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2015', '59513', 'CAESAREAN SECTION', 19000.00, 6650.00, 12350.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2015');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2016', '90935', 'HEMODIALYSIS', 2600.00, 350.00, 2250.00, 100.00, 100.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 1, 1, 'CR2016');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2017', '96408', 'CHEMOTHERAPY ADMINISTRATION, INTRAVENOUS', 4000.00, 500.00, 3500.00, 100.00, 100.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 1, 1, 'CR2017');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2018', '77401', 'RADIATION TREATMENT DELIVERY', 3000.00, 500.00, 2500.00, 100.00, 100.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 1, 1, 'CR2018');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2019', '66984', 'CATARACT EXTRACTION WITH INTRAOCULAR LENS', 16000.00, 5600.00, 10400.00, 35.00, 15.00, 100.00, 1, 'S', 1, 0, 1, 0, 0, 0, 1, 'CR2019');
INSERT INTO Medicare.tbmedpackage_New (PackageID, Code, Package, Amount, PF, MedRoomBoard, HCIPercentage, PFPercentage, CaseRatePercentage, Status, Type, isACR, isAllowSlashing, isallowSecondCR, isAllowBothCR, isZBenefit, canMultiple, isAllowFistCR, caseratecode)
VALUES ('2020', '99460', 'NEWBORN CARE PACKAGE', 1750.00, 250.00, 1500.00, 0.00, 0.00, 100.00, 1, 'S', 1, 0, 0, 0, 0, 0, 1, 'CR2020');

-- benefit rates of the older schedules, for claims of those periods: the dated rates (from 04/05/2009)
-- by member type and case category (O ordinary, I intensive, C catastrophic, D the fourth), with the
-- operating-room bands by relative value; the first schedule alike; the doctors' fee ceilings by claim group
INSERT INTO Medicare.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES ('1', 'O', '2009-04-05 00:00:00.000', 500.00, 4200.00, 3200.00);
INSERT INTO Medicare.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES ('1', 'I', '2009-04-05 00:00:00.000', 500.00, 9000.00, 6500.00);
INSERT INTO Medicare.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES ('1', 'C', '2009-04-05 00:00:00.000', 500.00, 30000.00, 25000.00);
INSERT INTO Medicare.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard, Drugs, Others) VALUES ('1', 'D', '2009-04-05 00:00:00.000', 500.00, 45000.00, 35000.00);
INSERT INTO Medicare.tbMedNewORRates (Type, AppliedDate, FromRUV, ToRUV, RUVRate) VALUES ('1', '2009-04-05 00:00:00.000', 0, 30, 1200.00);
INSERT INTO Medicare.tbMedNewORRates (Type, AppliedDate, FromRUV, ToRUV, RUVRate) VALUES ('1', '2009-04-05 00:00:00.000', 31, 80, 3000.00);
INSERT INTO Medicare.tbMedNewORRates (Type, AppliedDate, FromRUV, ToRUV, RUVRate) VALUES ('1', '2009-04-05 00:00:00.000', 81, 200, 7000.00);
INSERT INTO Medicare.tbMedNewORRates (Type, AppliedDate, FromRUV, ToRUV, RUVRate) VALUES ('1', '2009-04-05 00:00:00.000', 201, 500, 15000.00);
INSERT INTO Medicare.tbMedRates (Type, Category, RoomAndBoard, Drugs, Others) VALUES ('1', 'O', 300.00, 2700.00, 1800.00);
INSERT INTO Medicare.tbMedRates (Type, Category, RoomAndBoard, Drugs, Others) VALUES ('1', 'I', 300.00, 5400.00, 3600.00);
INSERT INTO Medicare.tbMedRates (Type, Category, RoomAndBoard, Drugs, Others) VALUES ('1', 'C', 300.00, 14000.00, 14000.00);
INSERT INTO Medicare.tbMedRates (Type, Category, RoomAndBoard, Drugs, Others) VALUES ('1', 'D', 300.00, 28000.00, 21000.00);
INSERT INTO Medicare.tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 0, 30, 1200.00);
INSERT INTO Medicare.tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 31, 80, 1500.00);
INSERT INTO Medicare.tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 81, 200, 3500.00);
INSERT INTO Medicare.tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 201, 500, 5000.00);
INSERT INTO Medicare.tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500) VALUES ('GP', 'O', 1200.00, 300.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500) VALUES ('GP', 'I', 2000.00, 400.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500) VALUES ('SP', 'O', 1500.00, 500.00, 12000.00, 30000.00, 4000.00, 9000.00);
INSERT INTO Medicare.tbMedDoctorRates (GroupCode, CaseType, MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500) VALUES ('SP', 'I', 2500.00, 600.00, 15000.00, 40000.00, 5000.00, 12000.00);

-- patients
INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, Own_PHICMemberNumber, HouseStreet, Barangay, ZipCode, Address)
VALUES ('000101', 'DELA CRUZ', 'JUAN', 'PEREZ', '1975-05-14 00:00:00.000', '51', 'M', '010203040506', '12 MABINI ST.', 'POBLACION', '6000', '12 MABINI ST., POBLACION, DEMO CITY');
INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, Own_PHICMemberNumber, HouseStreet, Barangay, ZipCode, Address)
VALUES ('000102', 'SANTOS', 'MARIA', 'LOPEZ', '1990-11-02 00:00:00.000', '36', 'F', '020304050607', '45 LUNA ST.', 'SAN ROQUE', '6000', '45 LUNA ST., SAN ROQUE, DEMO CITY');
INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, Own_PHICMemberNumber, HouseStreet, Barangay, ZipCode, Address)
VALUES ('000103', 'BAUTISTA', 'PEDRO', 'RAMOS', '2018-02-20 00:00:00.000', '8', 'M', '', '7 RIZAL ST.', 'MABOLO', '6000', '7 RIZAL ST., MABOLO, DEMO CITY');
INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, Own_PHICMemberNumber, HouseStreet, Barangay, ZipCode, Address)
VALUES ('000104', 'VILLANUEVA', 'ROSA', 'CRUZ', '1962-08-30 00:00:00.000', '64', 'F', '030405060708', '88 BONIFACIO ST.', 'LAHUG', '6000', '88 BONIFACIO ST., LAHUG, DEMO CITY');

-- in-patient confinements (keys end in a digit)
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('2612000101', '000101', '2026-12-01 08:15:00.000', '2026-12-05 10:00:00.000', 'SSS', 'W-201');
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('2612000102', '000102', '2026-12-08 14:30:00.000', NULL, 'GSIS', 'P-305');
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('2612000103', '000103', '2026-12-10 21:05:00.000', NULL, 'IND', 'W-105');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('2612000101', 'COMMUNITY ACQUIRED PNEUMONIA', 'PNEUMONIA, MODERATE RISK');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('2612000102', 'ACUTE APPENDICITIS', '');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('2612000103', 'ACUTE GASTROENTERITIS', '');

-- out-patient visits (keys end in "B")
INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, HemoNum, ERNum, isHemodialysis) VALUES ('261200201B', '000104', '2026-12-09 07:00:00.000', '2026-12-09 11:30:00.000', 'SSS', 'H-0009', '', 1);
INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, HemoNum, ERNum, isHemodialysis) VALUES ('261200202B', '000103', '2026-12-03 19:45:00.000', '2026-12-03 23:10:00.000', 'IND', '', 'ER-0311', 0);

-- charges of the confinements
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000101', 'RB', 'WARD', 'R0001', 4000.00, 4);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000101', 'PH', 'CEFTRIAXONE 1G', 'P0001', 3250.50, 5);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000101', 'XR', 'CHEST PA', 'X0001', 650.00, 1);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000101', 'LB', 'CBC', 'L0001', 420.00, 2);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000102', 'RB', 'PRIVATE', 'R0002', 7500.00, 3);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000102', 'PH', 'CEFUROXIME 750MG', 'P0002', 2180.00, 4);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000102', 'OR', 'APPENDECTOMY OR FEE', 'O0002', 12000.00, 1);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000102', 'LB', 'URINALYSIS', 'L0002', 180.00, 1);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000103', 'RB', 'WARD', 'R0003', 2000.00, 2);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2612000103', 'PH', 'ORS SACHET', 'P0003', 315.75, 10);
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('261200201B', 'OR', 'HEMODIALYSIS SESSION', 'O0101', 2600.00, 1, '2026-12-09 07:30:00.000');
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('261200201B', 'PH', 'ERYTHROPOIETIN', 'P0101', 1450.00, 1, '2026-12-09 08:00:00.000');
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('261200202B', 'LB', 'STOOL EXAM', 'L0102', 150.00, 1, '2026-12-03 20:00:00.000');
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('261200202B', 'PH', 'IV FLUIDS', 'P0102', 540.00, 2, '2026-12-03 20:10:00.000');

-- earlier confinements, so the Discharge page lists a patient with several
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('2609000101', '000101', '2026-09-02 09:00:00.000', '2026-09-07 15:00:00.000', 'SSS', 'W-203');
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('2610000104', '000104', '2026-10-20 10:40:00.000', '2026-10-25 09:30:00.000', 'GSIS', 'P-301');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('2609000101', 'BRONCHIAL ASTHMA IN ACUTE EXACERBATION', 'BRONCHIAL ASTHMA');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('2610000104', 'CHRONIC KIDNEY DISEASE', 'CHRONIC KIDNEY DISEASE, STAGE 5');
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2609000101', 'RB', 'WARD', 'R0901', 5000.00, 5);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2609000101', 'PH', 'SALBUTAMOL NEBULE', 'P0901', 2800.00, 14);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2609000101', 'XR', 'CHEST PA', 'X0901', 350.00, 1);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2609000101', 'LB', 'CBC', 'L0901', 600.00, 3);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2610000104', 'RB', 'PRIVATE', 'R1001', 6000.00, 5);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2610000104', 'PH', 'FUROSEMIDE 40MG', 'P1001', 4100.00, 20);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2610000104', 'LB', 'SERUM CREATININE', 'L1001', 2200.00, 5);

-- the employee who computed and transmitted the demo claims (no login of their own)
INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES ('E0101', 'MENDOZA', 'LUZ', 'LM');

-- Claim Form 1 rows (the In-Patient page colours a confinement that has one)
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2612000101', '01-000000501-1', '1', 'E0101', '2026-12-05 11:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2612000102', '02-000000503-3', '2', 'E0101', '2026-12-09 08:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2609000101', '01-000000501-1', '1', 'E0101', '2026-09-07 16:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2610000104', '05-000000504-4', '5', 'E0101', '2026-10-25 10:00:00.000');

-- saved computations (the Computed page); those with a case rate hold the split the screen gives the
-- case rate's hospital share over the charges. Each carries the user who computed it (E0101, whose
-- computation log lines they are): the Computed page names her, and another clerk's save of it logs
-- "Recompute from the last computation of" her name. The discharged 2612000101 is not computed yet:
-- the clerk's road computes it (its case rate J18.9 found in the search), and a computation of
-- another user would be closed to that clerk.
-- Each holds what the all-case-rates computation saves: the case rate's hospital share
-- (FirstICDRVSAmount, the package's MedRoomBoard) spread over the categories in proportion to their
-- actual charges (to two decimals of the ratio), the patient bearing the rest. Each carries the case
-- type its save writes (A, the ordinary: 'O').
--   2609000101 J45.9 share 6,300.00 over 5,000/2,800/950 (8,750): .57 .32 .11 = 3,591/2,016/693
--   2610000104 N18.5 share 9,900.00 over 6,000/4,100/2,200 (12,300): .49 .33 .18 = 4,851/3,267/1,782
--   261200201B 90935 share 2,250.00 over drugs 1,450 and O.R. 2,600 (4,050): .36 .64 = 810/1,440
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, PackageID, FirstICDRVS, FirstMultiplier, FirstICDRVSAmount, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('2609000101', 'E0101', '000101', 'O', '1023', 'J45.9', 1, 6300.00, 5000.00, 2800.00, 950.00, 0.00, 3591.00, 2016.00, 693.00, 0.00, 1409.00, 784.00, 257.00, 0.00);
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, PackageID, FirstICDRVS, FirstMultiplier, FirstICDRVSAmount, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('2610000104', 'E0101', '000104', 'O', '1028', 'N18.5', 1, 9900.00, 6000.00, 4100.00, 2200.00, 0.00, 4851.00, 3267.00, 1782.00, 0.00, 1149.00, 833.00, 418.00, 0.00);
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, PackageID, FirstICDRVS, FirstMultiplier, FirstICDRVSAmount, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('261200201B', 'E0101', '000104', 'O', '2016', '90935', 1, 2250.00, 0.00, 1450.00, 0.00, 2600.00, 0.00, 810.00, 0.00, 1440.00, 0.00, 640.00, 0.00, 1160.00);
-- the doctors' fees of the computations: the case rate's professional fee to the attending physician
INSERT INTO Medicare.tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, UserID) VALUES ('2609000101', 'D001', 'P', 2700.00, 2700.00, 'E0101');
INSERT INTO Medicare.tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, UserID) VALUES ('2610000104', 'D001', 'P', 3600.00, 3600.00, 'E0101');
INSERT INTO Medicare.tbMedActualDoctor (IDNum, DoctorID, DocType, ActualPF, MedicarePF, UserID) VALUES ('261200201B', 'D001', 'P', 350.00, 350.00, 'E0101');
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('2609000101', 'E0101', 'Computation saved', '2026-09-08 10:05:00.000');
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('2610000104', 'E0101', 'Computation saved', '2026-10-26 14:40:00.000');
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('261200201B', 'E0101', 'Computation saved', '2026-12-09 13:20:00.000');

-- claims entered (the Posted page): transmitted and filed; not transmitted and nearly elapsed;
-- returned to the hospital; filed by the member directly
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays, isFiled, TransmittalNum, TransDate, TransUserID, TagTransmittal, TrackingNumber)
VALUES ('2609000101', '000101', '01-000000501-1', '1', '2026-09-02 09:00:00.000', '2026-09-07 15:00:00.000', 'DELA CRUZ', 'JUAN', 'PEREZ', 'M', '51', 'D', 'O', 5, 1, '2', '2026-09-15 10:00:00.000', 'E0101', 1, '260908000101');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays, TrackingNumber)
VALUES ('2610000104', '000104', '05-000000504-4', '5', '2026-10-20 10:40:00.000', '2026-10-25 09:30:00.000', 'VILLANUEVA', 'ROSA', 'CRUZ', 'F', '64', 'D', 'O', 5, '261025000104');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays, TransmittalNum, TransDate, TransUserID, isTagRTH, RTHDate, RTHReason, TrackingNumber)
VALUES ('261200201B', '000104', '05-000000504-4', '5', '2026-12-09 07:00:00.000', '2026-12-09 11:30:00.000', 'VILLANUEVA', 'ROSA', 'CRUZ', 'F', '64', 'D', 'O', 0, '3', '2026-12-10 09:00:00.000', 'E0101', 1, '2026-12-12 00:00:00.000', 'INCOMPLETE ATTACHMENTS', '261209000201');
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('2609000101', 1, 'BRONCHIAL ASTHMA', 'J45.9');
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('2610000104', 1, 'CHRONIC KIDNEY DISEASE, STAGE 5', 'N18.5');
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('261200201B', 1, 'CHRONIC KIDNEY DISEASE, STAGE 5', 'N18.5');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays, directFreason)
VALUES ('2612000105D', '', '01-000000502-2', '1', '2026-11-20 08:00:00.000', '2026-11-23 12:00:00.000', 'O''CONNOR', 'GRACE', 'LIM', 'F', '38', 'D', 'O', 3, 'CONFINED IN ANOTHER HOSPITAL');
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('2612000105D', 1, 'ACUTE GASTROENTERITIS', 'A09');

-- a claim of the forms period (04/05/2009 to 08/31/2011, the dated rates): transmitted, received, and
-- with its tracking number, which Claim Form 2 of that period prints as a barcode
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('1003000102', '000102', '2010-03-15 09:30:00.000', '2010-03-19 11:00:00.000', 'GSIS', 'W-110');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('1003000102', 'FEVER, RULE OUT DENGUE', 'DENGUE FEVER');
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('1003000102', 'RB', 'WARD', 'R1002', 2000.00, 4);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('1003000102', 'PH', 'PARACETAMOL 500MG', 'P1002', 1850.00, 20);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('1003000102', 'LB', 'PLATELET COUNT', 'L1002', 1200.00, 4);
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('1003000102', '02-000000503-3', '2', 'E0101', '2010-03-19 12:00:00.000');
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, PackageID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('1003000102', 'E0101', '000102', 'O', '1', 2000.00, 1850.00, 1200.00, 0.00, 2000.00, 1850.00, 1200.00, 0.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('1003000102', 'E0101', 'Computation saved', '2010-03-20 09:15:00.000');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays, isFiled, TransmittalNum, TransDate, TransUserID, TagTransmittal, TrackingNumber, PHICReceived)
VALUES ('1003000102', '000102', '02-000000503-3', '2', '2010-03-15 09:30:00.000', '2010-03-19 11:00:00.000', 'SANTOS', 'MARIA', 'LOPEZ', 'F', '19', 'D', 'O', 4, 1, '1', '2010-03-26 10:00:00.000', 'E0101', 1, '201003190102', '2010-04-06 00:00:00.000');
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('1003000102', 1, 'DENGUE FEVER', 'A90');

-- a visit of the dated-rates period: computed and entered, not yet transmitted
INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, HemoNum, ERNum, isHemodialysis) VALUES ('100600201B', '000102', '2010-06-07 08:30:00.000', '2010-06-07 12:00:00.000', 'GSIS', '', 'ER-1006', 0);
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('100600201B', 'LB', 'CBC', 'L1006', 600.00, 2, '2010-06-07 09:00:00.000');
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('100600201B', 'PH', 'PARACETAMOL 500MG', 'P1006', 350.00, 10, '2010-06-07 09:15:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('100600201B', '02-000000503-3', '2', 'E0101', '2010-06-07 12:30:00.000');
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, PackageID, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('100600201B', 'E0101', '000102', 'O', '1', 0.00, 350.00, 600.00, 0.00, 0.00, 350.00, 600.00, 0.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('100600201B', 'E0101', 'Computation saved', '2010-06-07 14:00:00.000');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays)
VALUES ('100600201B', '000102', '02-000000503-3', '2', '2010-06-07 08:30:00.000', '2010-06-07 12:00:00.000', 'SANTOS', 'MARIA', 'LOPEZ', 'F', '19', 'D', 'O', 0);
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('100600201B', 1, 'ACUTE GASTROENTERITIS', 'A09');

-- a confinement and a visit of the first schedule (before 04/05/2009): computed and entered, not yet
-- transmitted
INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, RoomID) VALUES ('0806000101', '000101', '2008-06-10 08:00:00.000', '2008-06-14 10:00:00.000', 'SSS', 'W-202');
INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) VALUES ('0806000101', 'FEVER FOR 7 DAYS', 'TYPHOID FEVER');
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('0806000101', 'RB', 'WARD', 'R0806', 1500.00, 4);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('0806000101', 'PH', 'CHLORAMPHENICOL 500MG', 'P0806', 2200.00, 16);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('0806000101', 'LB', 'TYPHIDOT', 'L0806', 900.00, 1);
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('0806000101', '01-000000501-1', '1', 'E0101', '2008-06-14 11:00:00.000');
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('0806000101', 'E0101', '000101', 'O', 1500.00, 2200.00, 900.00, 0.00, 1200.00, 2200.00, 900.00, 0.00, 300.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('0806000101', 'E0101', 'Computation saved', '2008-06-14 15:30:00.000');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays)
VALUES ('0806000101', '000101', '01-000000501-1', '1', '2008-06-10 08:00:00.000', '2008-06-14 10:00:00.000', 'DELA CRUZ', 'JUAN', 'PEREZ', 'M', '33', 'D', 'O', 4);
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('0806000101', 1, 'TYPHOID FEVER', 'A01.0');

INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, MedicareType, HemoNum, ERNum, isHemodialysis) VALUES ('080700201B', '000101', '2008-07-02 13:00:00.000', '2008-07-02 16:30:00.000', 'SSS', '', 'ER-0807', 0);
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('080700201B', 'LB', 'URINALYSIS', 'L0807', 450.00, 1, '2008-07-02 13:30:00.000');
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('080700201B', 'PH', 'CO-AMOXICLAV 625MG', 'P0807', 300.00, 6, '2008-07-02 14:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('080700201B', '01-000000501-1', '1', 'E0101', '2008-07-02 17:00:00.000');
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, CaseType, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatRoomBoard, PatDrug, PatOthers, PatOR)
VALUES ('080700201B', 'E0101', '000101', 'O', 0.00, 300.00, 450.00, 0.00, 0.00, 300.00, 450.00, 0.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('080700201B', 'E0101', 'Computation saved', '2008-07-02 17:30:00.000');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, Age, Condition, CaseCode, PatientDays)
VALUES ('080700201B', '000101', '01-000000501-1', '1', '2008-07-02 13:00:00.000', '2008-07-02 16:30:00.000', 'DELA CRUZ', 'JUAN', 'PEREZ', 'M', '33', 'D', 'O', 0);
INSERT INTO Medicare.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES ('080700201B', 1, 'ESSENTIAL (PRIMARY) HYPERTENSION', 'I10');

-- the hospital's claim to the insurer, as the billing posts it for each filed claim: one 'SS' line of
-- the insurer's share of the hospital charges (what the payment screens compare the payments with)
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2609000101', 'SS', 'PHIC', 'S0001', 6300.00, 1);
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('2610000104', 'SS', 'PHIC', 'S0002', 9900.00, 1);
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('261200201B', 'SS', 'PHIC', 'S0003', 2250.00, 1, '2026-12-09 13:20:00.000');
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('1003000102', 'SS', 'PHIC', 'S0004', 5050.00, 1);
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('100600201B', 'SS', 'PHIC', 'S0005', 950.00, 1, '2010-06-07 14:00:00.000');
INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity) VALUES ('0806000101', 'SS', 'PHIC', 'S0006', 4300.00, 1);
INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, RefNum, Amount, Quantity, TransDate) VALUES ('080700201B', 'SS', 'PHIC', 'S0007', 750.00, 1, '2008-07-02 17:30:00.000');

-- what the entry screens saved for each entered claim: its charge row (the charges grid: actual
-- charges, the insurer's and the patient's share by category, from the saved computation), the
-- confinement details of the all-case-rates claims (disposition improved, the accommodation of the
-- room) and the doctors with their fees (the case rate's professional fee)
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('2609000101', 5000.00, 2800.00, 950.00, 0.00, 0.00, 3591.00, 2016.00, 693.00, 0.00, 0.00, 1409.00, 784.00, 257.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('2610000104', 6000.00, 4100.00, 2200.00, 0.00, 0.00, 4851.00, 3267.00, 1782.00, 0.00, 0.00, 1149.00, 833.00, 418.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('261200201B', 0.00, 1450.00, 0.00, 2600.00, 0.00, 0.00, 810.00, 0.00, 1440.00, 0.00, 0.00, 640.00, 0.00, 1160.00, 0.00);
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('1003000102', 2000.00, 1850.00, 1200.00, 0.00, 0.00, 2000.00, 1850.00, 1200.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('100600201B', 0.00, 350.00, 600.00, 0.00, 0.00, 0.00, 350.00, 600.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('0806000101', 1500.00, 2200.00, 900.00, 0.00, 0.00, 1200.00, 2200.00, 900.00, 0.00, 0.00, 300.00, 0.00, 0.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('080700201B', 0.00, 300.00, 450.00, 0.00, 0.00, 0.00, 300.00, 450.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00);
-- the direct filer's charges as the member's receipts show them (the hospital that confined her bills her)
-- and what she claims of them: the case rate's hospital share of A09 (4,200.00) over 3,000/1,800/650
-- (5,450) at .55/.33/.12 = 2,310/1,386/504, as the all-case-rates computation spreads it, the rest hers
INSERT INTO Medicare.tbMedClaim (IDNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, MedRoomBoard, MedDrug, MedOthers, MedOR, MedOutside, PatRoomBoard, PatDrug, PatOthers, PatOR, PatOutside)
VALUES ('2612000105D', 3000.00, 1800.00, 650.00, 0.00, 0.00, 2310.00, 1386.00, 504.00, 0.00, 0.00, 690.00, 414.00, 146.00, 0.00, 0.00);
INSERT INTO Medicare.tbMedConfinementInfo (IDNum, isPatientReferred, PatientDisposition, AccomodationType) VALUES ('2609000101', 0, 'I', 'N');
INSERT INTO Medicare.tbMedConfinementInfo (IDNum, isPatientReferred, PatientDisposition, AccomodationType) VALUES ('2610000104', 0, 'I', 'P');
INSERT INTO Medicare.tbMedConfinementInfo (IDNum, isPatientReferred, PatientDisposition, AccomodationType, isHemoProcedure, HemoProcedureDates) VALUES ('261200201B', 0, 'I', 'N', 1, '12/09/2026');
INSERT INTO Medicare.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, OrderNum) VALUES ('2609000101', 'D001', 'P', 2700.00, 2700.00, 0.00, 1);
INSERT INTO Medicare.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, OrderNum) VALUES ('2610000104', 'D001', 'P', 3600.00, 3600.00, 0.00, 1);
INSERT INTO Medicare.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, OrderNum) VALUES ('261200201B', 'D001', 'P', 350.00, 350.00, 0.00, 1);

-- what the entry screens' first save wrote in each claim row besides: the day the claim was first stored
-- (ClaimDate, which the payment screens show as its date of claim), the admitting diagnosis (an
-- admission's from its medical record, the hemodialysis visit's "ESRD ON HD", the other visits' and the
-- direct filer's as the clerk typed them: the entry screens save no claim without one) and the case rates
-- of its computation
UPDATE Medicare.tbMedPatient SET ClaimDate = '2026-09-08 09:30:00.000', AdmDiagnosis = 'BRONCHIAL ASTHMA IN ACUTE EXACERBATION', FirstICDRVS = 'J45.9', SecondICDRVS = '' WHERE IDNum = '2609000101';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2026-10-26 14:00:00.000', AdmDiagnosis = 'CHRONIC KIDNEY DISEASE', FirstICDRVS = 'N18.5', SecondICDRVS = '' WHERE IDNum = '2610000104';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2026-12-09 13:00:00.000', AdmDiagnosis = 'ESRD ON HD', FirstICDRVS = '90935', SecondICDRVS = '' WHERE IDNum = '261200201B';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2026-11-24 09:00:00.000', AdmDiagnosis = 'ACUTE GASTROENTERITIS' WHERE IDNum = '2612000105D';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2010-03-20 08:30:00.000', AdmDiagnosis = 'FEVER, RULE OUT DENGUE' WHERE IDNum = '1003000102';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2010-06-07 13:30:00.000', AdmDiagnosis = 'LOOSE BOWEL MOVEMENTS' WHERE IDNum = '100600201B';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2008-06-14 14:00:00.000', AdmDiagnosis = 'FEVER FOR 7 DAYS' WHERE IDNum = '0806000101';
UPDATE Medicare.tbMedPatient SET ClaimDate = '2008-07-02 17:15:00.000', AdmDiagnosis = 'ELEVATED BLOOD PRESSURE' WHERE IDNum = '080700201B';

-- the transmittals: the claims of each as the Transmittal Report stages them, numbered from the
-- transmittal counter (the number it gives is the one it holds: 1 in 2010, 2 and 3 in 2026), which
-- holds 4 for the next transmittal
INSERT INTO Medicare.tbMedTransmittal (IDNum, TransmittalNum, TransDate, UserID, isRefiled, BatchKind, isReprint) VALUES ('1003000102', '1', '2010-03-26 00:00:00.000', 'E0101', 0, 1, 0);
INSERT INTO Medicare.tbMedTransmittal (IDNum, TransmittalNum, TransDate, UserID, isRefiled, BatchKind, isReprint) VALUES ('2609000101', '2', '2026-09-15 00:00:00.000', 'E0101', 0, 1, 0);
INSERT INTO Medicare.tbMedTransmittal (IDNum, TransmittalNum, TransDate, UserID, isRefiled, BatchKind, isReprint) VALUES ('261200201B', '3', '2026-12-10 00:00:00.000', 'E0101', 0, 1, 0);

-- the transmittal counter as the three transmittals above left it: this hospital numbers its
-- transmittals 1, 2, 3 (TransNum holds the next number)
UPDATE Medicare.tbMedIndexNumber SET TransNum = 4;

-- the patient's relationship to the member, which Claim Form 1's save writes with its row: every demo
-- patient with a Claim Form 1 is the member (SELF, the empty code), under the form's member number
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('2612000101', '', '01-000000501-1');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('2612000102', '', '02-000000503-3');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('2609000101', '', '01-000000501-1');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('2610000104', '', '05-000000504-4');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('1003000102', '', '02-000000503-3');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('100600201B', '', '02-000000503-3');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('0806000101', '', '01-000000501-1');
INSERT INTO Medicare.tbMedRelationship (IDNum, Relationship, MemberNumber) VALUES ('080700201B', '', '01-000000501-1');

-- the cashier's official receipts of the insurer's checks, as the cashier's system posts them: one row per
-- receipt under the insurer's account ('PHIC'), its amount the check's, that is the claims' insurer share
-- less the 2% tax the insurer withholds. No payment is recorded under them yet: the clerk records each.
--   OR0012741  2,450.00  part of MARIA SANTOS's 1003000102 (2,500.00 of its 5,050.00, less 50.00)
--   OR0012759  3,430.00  one check for two claims, for the batch payment entry: the rest of 1003000102
--                        (2,550.00 less 51.00 = 2,499.00) and her visit 100600201B in full (950.00 less
--                        19.00 = 931.00)
--   OR0458213  6,174.00  JUAN DELA CRUZ's 2609000101 in full (6,300.00 less 126.00)
INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES ('OR0012741', 'SS', 'PHIC', 2450.00, 2450.00);
INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES ('OR0012759', 'SS', 'PHIC', 3430.00, 3430.00);
INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES ('OR0458213', 'SS', 'PHIC', 6174.00, 6174.00);
