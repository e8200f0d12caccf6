-- Tables and columns of the component libraries: patient, zip codes, member types, company accounts,
-- charge-item classification, examination results and the Claim Form 4 entries.
-- Every statement ends with ';' at the end of a line; no line inside a statement does.

-- The two address lines the transmittal letter prints for a member type.
ALTER TABLE Medicare.tbMedType ADD COLUMN Address1 VARCHAR(150);
ALTER TABLE Medicare.tbMedType ADD COLUMN Address2 VARCHAR(150);

-- The admission system's condition code ('4' = expired) and attending doctor of an admission.
ALTER TABLE Patient_Data.tbPatient ADD COLUMN ConditionCode VARCHAR(2);
ALTER TABLE Patient_Data.tbPatient ADD COLUMN AttendingDoctorID VARCHAR(20);

-- The company account billed for an out-patient visit.
ALTER TABLE Patient_Data.tbOutPatient ADD COLUMN AccountNum VARCHAR(20);

-- Company accounts (charge accounts of companies). Only this step creates the table (older databases
-- may hold it from step 10, which once created it too, 150 wide); step 41 gives Company one width, 150.
CREATE TABLE IF NOT EXISTS Patient_Data.tbCompanyAccount (
    AccountNum VARCHAR(20) NOT NULL,
    Company VARCHAR(100),
    PRIMARY KEY (AccountNum)
);

-- Zip codes with their town or city and province.
CREATE TABLE IF NOT EXISTS Build_File.tbcoZipCode (
    ZipCode VARCHAR(10) NOT NULL,
    Town VARCHAR(100),
    Province VARCHAR(100),
    PRIMARY KEY (ZipCode)
);

-- Charge items of the revenue centres with their PhilHealth classification:
-- Coverage 'M' Medicare / 'N' non-Medicare, MedicareType '1'..'4', Category 'A'..'D'.
CREATE TABLE IF NOT EXISTS Build_File.tbcoMedicareItem (
    Centre VARCHAR(20) NOT NULL,
    ItemID VARCHAR(30) NOT NULL,
    Description VARCHAR(255),
    Coverage VARCHAR(1),
    MedicareType VARCHAR(1),
    Category VARCHAR(1),
    PRIMARY KEY (Centre, ItemID)
);

-- Examination results released for a confinement or visit.
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatientExamResult (
    ResultID @ID@,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ExamDate @TS@,
    Section VARCHAR(50),
    ExamName VARCHAR(150),
    Result TEXT,
    NormalValues VARCHAR(100),
    ReleasedBy VARCHAR(100)
);

-- Claim Form 4 entries of a claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCF4 (
    IDNum VARCHAR(20) NOT NULL,
    StationID VARCHAR(10),
    ChiefComplaint TEXT,
    HistoryOfIllness TEXT,
    PertinentFindings TEXT,
    EncodedBy VARCHAR(20),
    EncodedDate @TS@,
    PRIMARY KEY (IDNum)
);

-- Claim Form 4 course in the ward: one row per date and doctor's order or action.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCF4Course (
    IDNum VARCHAR(20) NOT NULL,
    OrderNum INTEGER NOT NULL,
    CourseDate @TS@,
    DoctorsAction TEXT,
    PRIMARY KEY (IDNum, OrderNum)
);
