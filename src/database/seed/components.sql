-- Demo rows of the component libraries: zip codes, member types, company accounts, doctors, ICD-10 codes,
-- the relative value scale, members, employers and the charge-item classification.
-- Plain INSERTs, schema-qualified; every statement ends with ';' at the end of a line.

INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6000', 'CEBU CITY', 'CEBU');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6014', 'MANDAUE CITY', 'CEBU');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6015', 'LAPU-LAPU CITY', 'CEBU');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6045', 'TALISAY CITY', 'CEBU');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6046', 'MINGLANILLA', 'CEBU');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6300', 'TAGBILARAN CITY', 'BOHOL');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('6200', 'DUMAGUETE CITY', 'NEGROS ORIENTAL');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('1000', 'MANILA', 'METRO MANILA');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('1100', 'QUEZON CITY', 'METRO MANILA');
INSERT INTO Build_File.tbcoZipCode (ZipCode, Town, Province) VALUES ('8000', 'DAVAO CITY', 'DAVAO DEL SUR');

INSERT INTO Medicare.tbMedType (Code, Name, ReportWord, Address1, Address2) VALUES (1, 'EMPLOYED - PRIVATE', 'SSS', 'PhilHealth Regional Office VII', 'Cebu City');
INSERT INTO Medicare.tbMedType (Code, Name, ReportWord, Address1, Address2) VALUES (2, 'EMPLOYED - GOVERNMENT', 'GSIS', 'PhilHealth Regional Office VII', 'Cebu City');
INSERT INTO Medicare.tbMedType (Code, Name, ReportWord, Address1, Address2) VALUES (3, 'OVERSEAS WORKER', 'OWWA', 'PhilHealth OFW Processing Unit', 'Pasig City');
INSERT INTO Medicare.tbMedType (Code, Name, ReportWord, Address1, Address2) VALUES (4, 'INDIGENT', 'INDIGENT', 'PhilHealth Regional Office VII', 'Cebu City');
INSERT INTO Medicare.tbMedType (Code, Name, ReportWord, Address1, Address2) VALUES (5, 'VOLUNTARY', 'VOLUNTARY', 'PhilHealth Regional Office VII', 'Cebu City');

INSERT INTO Patient_Data.tbCompanyAccount (AccountNum, Company) VALUES ('ACC-001', 'VISAYAN CEMENT CORP');
INSERT INTO Patient_Data.tbCompanyAccount (AccountNum, Company) VALUES ('ACC-002', 'ST. JUDE''S COLLEGE');
INSERT INTO Patient_Data.tbCompanyAccount (AccountNum, Company) VALUES ('ACC-003', 'ISLAND SHIPPING LINES');
INSERT INTO Patient_Data.tbCompanyAccount (AccountNum, Company) VALUES ('ACC-004', 'PHILIPPINE HEALTH INSURANCE CORP.');

INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PMCC, PhilHealthNum, TinNumber, PHICClaimGroup, PHICValidFrom, PHICExpireDate, vat, taxwithheld) VALUES ('DR001', 'DR. AMADO REYES', 'INTERNAL MEDICINE', 'IM', '1100-0000101-1', '101-202-303', 'A', '2023-01-01 00:00:00.000', '2026-12-31 00:00:00.000', 0, 10.00);
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PMCC, PhilHealthNum, TinNumber, PHICClaimGroup, PHICValidFrom, PHICExpireDate, vat, taxwithheld) VALUES ('DR002', 'DR. LOURDES VILLANUEVA', 'GENERAL SURGERY', 'GS', '1100-0000102-2', '101-202-304', 'B', '2023-01-01 00:00:00.000', '2026-12-31 00:00:00.000', 0, 10.00);
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PMCC, PhilHealthNum, TinNumber, PHICClaimGroup, PHICValidFrom, PHICExpireDate, vat, taxwithheld) VALUES ('DR003', 'DR. RAMON O''CAMPO', 'ANESTHESIOLOGY', 'AN', '1100-0000103-3', '101-202-305', 'B', '2023-01-01 00:00:00.000', '2026-12-31 00:00:00.000', 1, 15.00);
INSERT INTO Build_File.tbcoDoctor (DoctorID, DoctorName, Specialization, PMCC, PhilHealthNum, TinNumber, PHICClaimGroup, PHICValidFrom, PHICExpireDate, vat, taxwithheld) VALUES ('DR004', 'DR. TERESITA GO', 'PEDIATRICS', 'PD', '1100-0000104-4', '101-202-306', 'A', '2023-01-01 00:00:00.000', '2026-12-31 00:00:00.000', 0, 10.00);

INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('A01.0', 'TYPHOID FEVER');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('A90', 'DENGUE FEVER [CLASSICAL DENGUE]');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('A91', 'DENGUE HAEMORRHAGIC FEVER');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('E11.9', 'TYPE 2 DIABETES MELLITUS WITHOUT COMPLICATIONS');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('I10', 'ESSENTIAL (PRIMARY) HYPERTENSION');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('J18.9', 'PNEUMONIA, UNSPECIFIED');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('J45.9', 'ASTHMA, UNSPECIFIED');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('K50.9', 'CROHN''S DISEASE, UNSPECIFIED');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('O80', 'SINGLE SPONTANEOUS DELIVERY');
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) VALUES ('N18.5', 'CHRONIC KIDNEY DISEASE, STAGE 5');

INSERT INTO Medicare.tbMedRVS (Node_Key, Parent_Key, Description, NewUnit, Unit) VALUES ('_10', '_0', 'INTEGUMENTARY SYSTEM', NULL, NULL);
INSERT INTO Medicare.tbMedRVS (Node_Key, Parent_Key, Description, NewUnit, Unit) VALUES ('_44', '_0', 'DIGESTIVE SYSTEM', NULL, NULL);
INSERT INTO Medicare.tbMedRVS (Node_Key, Parent_Key, Description, NewUnit, Unit) VALUES ('10060', '_10', 'INCISION AND DRAINAGE OF ABSCESS; SIMPLE', 15.00, 10.00);
INSERT INTO Medicare.tbMedRVS (Node_Key, Parent_Key, Description, NewUnit, Unit) VALUES ('11402', '_10', 'EXCISION, BENIGN LESION, TRUNK, ARMS OR LEGS', 30.00, 25.00);
INSERT INTO Medicare.tbMedRVS (Node_Key, Parent_Key, Description, NewUnit, Unit) VALUES ('44950', '_44', 'APPENDECTOMY', 120.00, 90.00);
INSERT INTO Medicare.tbMedRVS (Node_Key, Parent_Key, Description, NewUnit, Unit) VALUES ('47562', '_44', 'LAPAROSCOPIC CHOLECYSTECTOMY', 180.00, NULL);

INSERT INTO Medicare.tbMedEmployer (EmployerNum, Name, Address, ContactNum) VALUES ('20-000000101-1', 'VISAYAN CEMENT CORP', 'NORTH RECLAMATION AREA, CEBU CITY', '0322345678');
INSERT INTO Medicare.tbMedEmployer (EmployerNum, Name, Address, ContactNum) VALUES ('20-000000102-2', 'ST. JUDE''S COLLEGE', 'OSMENA BLVD, CEBU CITY', '0322551234');
INSERT INTO Medicare.tbMedEmployer (EmployerNum, Name, Address, ContactNum) VALUES ('20-000000103-3', 'CITY GOVERNMENT OF MANDAUE', 'CITY HALL, MANDAUE CITY', '0323460000');

INSERT INTO Medicare.tbMedMember (MemberNumber, Sex, MemberType, LastName, FirstName, MiddleName, HouseStreet, Barangay, Province, ZipCode, BirthDate, EmployerNum) VALUES ('01-000000501-1', 'M', '1', 'DELA CRUZ', 'JUAN', 'PEREZ', '12 MABINI ST.', 'POBLACION', 'CEBU', '6000', '1975-05-14 00:00:00.000', '20-000000101-1');
INSERT INTO Medicare.tbMedMember (MemberNumber, Sex, MemberType, LastName, FirstName, MiddleName, HouseStreet, Barangay, Province, ZipCode, BirthDate, EmployerNum) VALUES ('01-000000502-2', 'F', '1', 'O''CONNOR', 'GRACE', 'LIM', '9 GORORDO AVE', 'LAHUG', 'CEBU', '6000', '1988-02-03 00:00:00.000', '20-000000102-2');
INSERT INTO Medicare.tbMedMember (MemberNumber, Sex, MemberType, LastName, FirstName, MiddleName, HouseStreet, Barangay, Province, ZipCode, BirthDate, EmployerNum) VALUES ('02-000000503-3', 'F', '2', 'SANTOS', 'MARIA', 'LOPEZ', '45 LUNA ST.', 'SAN ROQUE', 'CEBU', '6000', '1990-11-02 00:00:00.000', '20-000000103-3');
INSERT INTO Medicare.tbMedMember (MemberNumber, Sex, MemberType, LastName, FirstName, MiddleName, HouseStreet, Barangay, Province, ZipCode, BirthDate, EmployerNum) VALUES ('05-000000504-4', 'F', '5', 'VILLANUEVA', 'ROSA', 'CRUZ', '88 BONIFACIO ST.', 'LAHUG', 'CEBU', '6000', '1962-08-30 00:00:00.000', NULL);

INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Laboratory', 'LB0001', 'COMPLETE BLOOD COUNT', 'M', '3', 'A');
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Laboratory', 'LB0002', 'URINALYSIS', 'M', '3', 'A');
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Laboratory', 'LB0003', 'FASTING BLOOD SUGAR', NULL, NULL, NULL);
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Xray', 'XR0001', 'CHEST PA', 'M', '3', 'A');
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Xray', 'XR0002', 'PLAIN ABDOMEN', 'M', '3', NULL);
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Ultrasound', 'US0001', 'WHOLE ABDOMEN ULTRASOUND', 'M', '3', NULL);
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('CTScan', 'CT0001', 'CT SCAN, CRANIAL (PLAIN)', 'M', '3', NULL);
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('DrugsSupplies', 'INV0001', 'PARACETAMOL 500 MG TABLET', 'M', '2', 'A');
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('DrugsSupplies', 'INV0002', 'IV CANNULA G18', 'M', '2', 'B');
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('DrugsSupplies', 'INV0003', 'ADULT DIAPER', 'N', NULL, NULL);
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('Others', 'OT0001', 'OXYGEN PER HOUR', 'M', '3', 'C');
INSERT INTO Build_File.tbcoMedicareItem (Centre, ItemID, Description, Coverage, MedicareType, Category) VALUES ('RevenueCenters', 'RB', 'ROOM AND BOARD', 'M', '1', NULL);
