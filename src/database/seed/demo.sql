-- The demo hospital: settings, member types, doctors, patients and their charges.
-- Loaded only into the new embedded database that scripts/run creates; no user is created here.

-- hospital settings and master record
INSERT INTO Medicare.tbMedHospital (HospitalName, Address, AccreditationNum, Beds, Category, PCF, HospitalCode, AccountNum,
  Administrator, AdminTitle, region, isAllowShowElapsedClaims, isAllowShowRTHClaims, AllowedPrintOutDiagnosis,
  FormsImplementationDate, ACRFormsImplementationDate, BenefitsImplementationDate, isPBEFImplementationDate,
  AllowCaseRateTermsImplementationDate, isAllowLateSubmission, isAllowUpdateDoctorPF)
VALUES ('SAN ISIDRO DEMO HOSPITAL', 'RIZAL AVE., DEMO CITY', 'H-100234', '100', '2', 40.00, '300123', 'ACC-0001',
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

-- the employee who computed and transmitted the demo claims (no login of their own)
INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES ('E0101', 'MENDOZA', 'LUZ', 'LM');

-- Claim Form 1 rows (the In-Patient page colours a confinement that has one)
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2612000101', '01-000000501-1', '1', 'E0101', '2026-12-05 11:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2612000102', '02-000000503-3', '2', 'E0101', '2026-12-09 08:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2609000101', '01-000000501-1', '1', 'E0101', '2026-09-07 16:00:00.000');
INSERT INTO Medicare.tbMedForm1 (IDNum, MemberNumber, MemberType, Form1User, Form1date) VALUES ('2610000104', '05-000000504-4', '5', 'E0101', '2026-10-25 10:00:00.000');

-- saved computations (the Computed page), one with a credit memo
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR)
VALUES ('2612000101', 'E0101', '000101', 4000.00, 3250.50, 1070.00, 0.00, 3000.00, 2500.00, 900.00, 0.00);
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR)
VALUES ('2609000101', 'E0101', '000101', 5000.00, 2800.00, 950.00, 0.00, 4000.00, 2400.00, 800.00, 0.00);
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR)
VALUES ('2610000104', 'E0101', '000104', 6000.00, 4100.00, 2200.00, 0.00, 4500.00, 3600.00, 1800.00, 0.00);
INSERT INTO Medicare.tbMedActual (IDNum, UserID, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR)
VALUES ('261200201B', 'E0101', '000104', 0.00, 1450.00, 0.00, 2600.00, 0.00, 1450.00, 0.00, 2600.00);
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('2612000101', 'E0101', 'Computation saved', CURRENT_TIMESTAMP);
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('2609000101', 'E0101', 'Computation saved', '2026-09-08 10:05:00.000');
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('2610000104', 'E0101', 'Computation saved', '2026-10-26 14:40:00.000');
INSERT INTO Medicare.tbMedComputedLog (IDNum, UserID, Remarks, LogDate) VALUES ('261200201B', 'E0101', 'Computation saved', '2026-12-09 13:20:00.000');
INSERT INTO Medicare.tbMedCM (IDNum, CMRoomBoard, CMDrug, CMOthers, CMOR, CMNumber, UserID) VALUES ('2612000101', 500.00, 250.00, 0.00, 0.00, 'CM-2026-0012', 'E0101');

-- claims entered (the Posted page): transmitted and filed; not transmitted and nearly elapsed;
-- returned to the hospital; filed by the member directly
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, isFiled, TransmittalNum, TransDate, TransUserID, TagTransmittal)
VALUES ('2609000101', '000101', '01-000000501-1', '1', 1, '2026-0001', '2026-09-15 10:00:00.000', 'E0101', 1);
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType) VALUES ('2610000104', '000104', '05-000000504-4', '5');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, TransmittalNum, TransDate, TransUserID, isTagRTH, RTHDate, RTHReason)
VALUES ('261200201B', '000104', '05-000000504-4', '5', '2026-0007', '2026-12-10 09:00:00.000', 'E0101', 1, '2026-12-12 00:00:00.000', 'INCOMPLETE ATTACHMENTS');
INSERT INTO Medicare.tbMedPatient (IDNum, HospNum, MemberNumber, MemberType, AdmDate, DcrDate, LastName, FirstName, MiddleName, Sex, directFreason)
VALUES ('2612000105D', '', '01-000000502-2', '1', '2026-11-20 08:00:00.000', '2026-11-23 12:00:00.000', 'O''CONNOR', 'GRACE', 'LIM', 'F', 'CONFINED IN ANOTHER HOSPITAL');
