-- Baseline schema of PHIC Claims: every table of the eight databases.
-- Medicare is the claims section's own database; the others mirror the hospital systems
-- the program reads and writes, so that the embedded database and the tests can hold them.
-- Tokens: @ID@ = identity key column, @TS@ = timestamp type (replaced per engine).
-- Every statement ends with ';' at the end of a line; no line inside a statement does.

-- ===================== Medicare =====================

-- One row per claim; for directly filed claims ("D" keys) also the admission record.
CREATE TABLE IF NOT EXISTS Medicare.tbMedPatient (
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    MemberNumber VARCHAR(20),
    AdmDate @TS@,
    DcrDate @TS@,
    Age VARCHAR(10),
    PatientDays INTEGER,
    MemberType VARCHAR(2),
    TransMemberType VARCHAR(1),
    isFiled INTEGER DEFAULT 0,
    isCashMeds INTEGER DEFAULT 0,
    isForm2Printed INTEGER DEFAULT 0,
    Form2Printed VARCHAR(100),
    SOAFooter TEXT,
    IllnessCode VARCHAR(20),
    RVS VARCHAR(20),
    FirstICDRVS VARCHAR(20),
    SecondICDRVS VARCHAR(20),
    FirstICDRVSAddOn VARCHAR(20),
    SecondICDRVSAddOn VARCHAR(20),
    isPBEF INTEGER,
    isTBDotsPatient INTEGER DEFAULT 0,
    AprDateSigned @TS@,
    AprRelCode VARCHAR(10),
    AprReasonCode VARCHAR(10),
    AprRelDesc VARCHAR(100),
    AprReasonDesc VARCHAR(100),
    AprThumbmarkedBy VARCHAR(100),
    APRSignedBy VARCHAR(100),
    APRAuthRep VARCHAR(100),
    TrackingNumber VARCHAR(30),
    TagTransmittal INTEGER DEFAULT 0,
    TagRefiled INTEGER DEFAULT 0,
    TransmittalNum VARCHAR(20),
    TransDate @TS@,
    TransUserID VARCHAR(20),
    TransBatch INTEGER,
    RefiledBatch INTEGER,
    BatchType VARCHAR(1),
    RefiledNum VARCHAR(20),
    RefiledDeniedNum VARCHAR(20),
    RefiledDate @TS@,
    RefiledDeniedDate @TS@,
    IndexNumber VARCHAR(20),
    SubmissionDate @TS@,
    PHICReceived @TS@,
    PHICRefiledReceived @TS@,
    PaymentDenied INTEGER DEFAULT 0,
    isTagRTH INTEGER DEFAULT 0,
    RTHDate @TS@,
    RTHRemarks TEXT,
    RTHReason TEXT,
    isLetterPrinted INTEGER DEFAULT 0,
    isLetterPrintedRTH INTEGER DEFAULT 0,
    TotalRefunded NUMERIC(14,2),
    DoctorRefunded NUMERIC(14,2),
    VoucherNum VARCHAR(30),
    DebitMemo VARCHAR(30),
    isRefunded INTEGER DEFAULT 0,
    RefundDate @TS@,
    LateSubmission INTEGER DEFAULT 0,
    FooterRemarks TEXT,
    DateDenied @TS@,
    DateAppealMain @TS@,
    DateApproved @TS@,
    DateDeniedMain @TS@,
    ReasonDenied TEXT,
    ReasonDeniedMain TEXT,
    directFreason TEXT,
    DirectIdnum VARCHAR(20),
    ForPurging VARCHAR(1),
    UpdateUserID VARCHAR(20),
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    Street VARCHAR(100),
    Barangay VARCHAR(100),
    ZipCode VARCHAR(10),
    Sex VARCHAR(1),
    Condition VARCHAR(50),
    CaseCode VARCHAR(20),
    DischargeText VARCHAR(50),
    PTBFlag VARCHAR(1),
    ClaimDate @TS@,
    EncoderUserID VARCHAR(20),
    AdmDiagnosis TEXT,
    PRIMARY KEY (IDNum)
);

-- Saved computation of a claim: case rates, actual bill, insurer and patient shares.
CREATE TABLE IF NOT EXISTS Medicare.tbMedActual (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    HospNum VARCHAR(20),
    PackageID VARCHAR(10),
    PackageIDSecondary VARCHAR(10),
    FirstICDRVS VARCHAR(20),
    SecondICDRVS VARCHAR(20),
    FirstICDRVSAddOn VARCHAR(20),
    SecondICDRVSAddOn VARCHAR(20),
    FirstMultiplier NUMERIC(9,2),
    SecondMultiplier NUMERIC(9,2),
    FirstICDRVSAmount NUMERIC(14,2),
    SecondICDRVSAmount NUMERIC(14,2),
    ActualRoomBoard NUMERIC(14,2),
    ActualDrug NUMERIC(14,2),
    ActualOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    PatRoomBoard NUMERIC(14,2),
    PatDrug NUMERIC(14,2),
    PatOthers NUMERIC(14,2),
    PatOR NUMERIC(14,2),
    RUV NUMERIC(9,2),
    RVS VARCHAR(20),
    FilingCode VARCHAR(1),
    PatientType VARCHAR(1),
    CaseType VARCHAR(1),
    OperationType VARCHAR(1),
    isPTB VARCHAR(1),
    isMaximize INTEGER DEFAULT 0,
    isCataract INTEGER DEFAULT 0,
    PaidBy VARCHAR(3),
    DocPaidBy VARCHAR(3),
    DrugsOutside NUMERIC(14,2),
    LabOutside NUMERIC(14,2),
    CountPrinting INTEGER,
    PRIMARY KEY (IDNum)
);

-- Case-rate copy of a split-case computation.
CREATE TABLE IF NOT EXISTS Medicare.tbMedActual_Package (
    IDNum VARCHAR(20) NOT NULL,
    PackageID VARCHAR(10),
    PackageIDSecondary VARCHAR(10),
    FirstMultiplier NUMERIC(9,2),
    SecondMultiplier NUMERIC(9,2),
    FirstICDRVS VARCHAR(20),
    SecondICDRVS VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Doctors' fees of a saved computation.
CREATE TABLE IF NOT EXISTS Medicare.tbMedActualDoctor (
    IDNum VARCHAR(20) NOT NULL,
    DoctorID VARCHAR(20) NOT NULL,
    DocType VARCHAR(4),
    ActualPF NUMERIC(14,2),
    MedicarePF NUMERIC(14,2),
    FirstCase NUMERIC(14,2),
    SecondCase NUMERIC(14,2),
    TotalActualPF NUMERIC(14,2),
    PF1 NUMERIC(14,2),
    PF2 NUMERIC(14,2),
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum, DoctorID)
);

-- Credit memo of a computation.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCM (
    IDNum VARCHAR(20) NOT NULL,
    CMRoomBoard NUMERIC(14,2),
    CMDrug NUMERIC(14,2),
    CMOthers NUMERIC(14,2),
    CMOR NUMERIC(14,2),
    CMNumber VARCHAR(30),
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Charge breakdown of a claim: five categories, each actual / hospital claim / patient.
CREATE TABLE IF NOT EXISTS Medicare.tbMedClaim (
    IDNum VARCHAR(20) NOT NULL,
    ActualRoomBoard NUMERIC(14,2),
    ActualDrug NUMERIC(14,2),
    ActualOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    ActualOutside NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOutside NUMERIC(14,2),
    PatRoomBoard NUMERIC(14,2),
    PatDrug NUMERIC(14,2),
    PatOthers NUMERIC(14,2),
    PatOR NUMERIC(14,2),
    PatOutside NUMERIC(14,2),
    PRIMARY KEY (IDNum)
);

-- Coded diagnoses and procedures of a claim, one row per diagnosis line.
CREATE TABLE IF NOT EXISTS Medicare.tbMedDiagnosis (
    IDNum VARCHAR(20) NOT NULL,
    DiagID INTEGER NOT NULL,
    Laterality VARCHAR(1),
    RVSCode VARCHAR(20),
    RelatedOperation VARCHAR(255),
    DateOfOperation VARCHAR(255),
    Diagnosis TEXT,
    ICDCode VARCHAR(20),
    PRIMARY KEY (IDNum, DiagID)
);

-- Doctors of a claim with their fees and fee payments.
CREATE TABLE IF NOT EXISTS Medicare.tbMedDoctors (
    IDNum VARCHAR(20) NOT NULL,
    DocCode VARCHAR(20) NOT NULL,
    DocType VARCHAR(4),
    ActualPF NUMERIC(14,2),
    MedicarePF NUMERIC(14,2),
    PatientPF NUMERIC(14,2),
    ServicePerformed TEXT,
    DatePerformed @TS@,
    OrderNum INTEGER,
    OrNumber VARCHAR(30),
    Payment NUMERIC(14,2),
    DatePaid @TS@,
    TaxRate NUMERIC(5,2),
    WTax NUMERIC(14,2),
    Net NUMERIC(14,2),
    VAT NUMERIC(14,2),
    TaxablePF NUMERIC(14,2),
    SurgeonOperationDate @TS@,
    PRIMARY KEY (IDNum, DocCode)
);

-- Daily-discharge (session) dates per doctor of an out-patient claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedicOutDischarges (
    IDNum VARCHAR(20) NOT NULL,
    DocID VARCHAR(20) NOT NULL,
    OrderNum INTEGER NOT NULL,
    GroupNum INTEGER,
    DateDischarges @TS@,
    PRIMARY KEY (IDNum, DocID, OrderNum)
);

-- Confinement details of a claim: referral, disposition, procedures, packages, newborn care.
CREATE TABLE IF NOT EXISTS Medicare.tbMedConfinementInfo (
    IDNum VARCHAR(20) NOT NULL,
    isPatientReferred INTEGER DEFAULT 0,
    ReferredByHCIName VARCHAR(200),
    pReferredIHCPAccreCode VARCHAR(20),
    NameOfReferralHCI VARCHAR(200),
    ReferralAddress VARCHAR(200),
    ReferralReason TEXT,
    PatientDisposition VARCHAR(1),
    AccomodationType VARCHAR(1),
    isHemoProcedure INTEGER DEFAULT 0,
    isPDProcedure INTEGER DEFAULT 0,
    isRLINACProcedure INTEGER DEFAULT 0,
    isRCOBALTProcedure INTEGER DEFAULT 0,
    isBTProcedure INTEGER DEFAULT 0,
    isBrachyProcedure INTEGER DEFAULT 0,
    isChemoProcedure INTEGER DEFAULT 0,
    isSDProcedure INTEGER DEFAULT 0,
    isIMRTProcedure INTEGER DEFAULT 0,
    HemoProcedureDates TEXT,
    PDProcedureDates TEXT,
    RLINACProcedureDates TEXT,
    RCOBALTProcedureDates TEXT,
    BTProcedureDates TEXT,
    BrachyProcedureDates TEXT,
    ChemoProcedureDates TEXT,
    SDProcedureDates TEXT,
    IMRTProcedureDates TEXT,
    ZBPCode VARCHAR(20),
    ABPackageDayZero @TS@,
    ABPackageDayThree @TS@,
    ABPackageDaySeven @TS@,
    ABPackageRIG @TS@,
    ABPackageOthers @TS@,
    MCPPackageFirst @TS@,
    MCPPackageSecond @TS@,
    MCPPackageThird @TS@,
    MCPPackageFourth @TS@,
    LMPPackage @TS@,
    TBDotsPackge VARCHAR(1),
    NTPCardNo VARCHAR(30),
    LaboratoryNumber VARCHAR(30),
    ENewbornCareIDON VARCHAR(1),
    ENewbornCareEStSC VARCHAR(1),
    ENewbornCareTCC VARCHAR(1),
    ENewbornCareEP VARCHAR(1),
    ENewbornCareWotN VARCHAR(1),
    ENewbornCareVkA VARCHAR(1),
    ENewbornCareBCGV VARCHAR(1),
    ENewbornCareNsoMBfEBFI VARCHAR(1),
    ENewbornCareHepaB VARCHAR(1),
    NewbornCarePackge VARCHAR(3),
    NCPFilterCardNo VARCHAR(30),
    NewbornHearingScreeningTestRightEar VARCHAR(1),
    NewbornHearingScreeningTestLeftEar VARCHAR(1),
    NewbornHearingScreeningRegistryCardNo VARCHAR(30),
    CataractPreAuth VARCHAR(30),
    LeftEyeIOLStickerNumber VARCHAR(30),
    RightEyeIOLStickerNumber VARCHAR(30),
    LeftEyeIOLExpiryDate @TS@,
    RightEyeIOLExpiryDate @TS@,
    PRIMARY KEY (IDNum)
);

-- Claim Form 5 diagnosis and procedure codes of a claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCF5Diagnosis (
    IdNum VARCHAR(20) NOT NULL,
    DiagID INTEGER NOT NULL,
    ICDCode VARCHAR(20),
    RVSCode VARCHAR(20),
    Laterality VARCHAR(1),
    Sites VARCHAR(50),
    Times VARCHAR(50),
    IsNewBorn VARCHAR(1),
    NewBornWeight1 VARCHAR(20),
    NewBornWeight2 VARCHAR(20),
    NewBornWeight3 VARCHAR(20),
    PRIMARY KEY (IdNum, DiagID)
);

-- Insurer's share allocated to each bill item of a claim (column order kept as the old layout).
CREATE TABLE IF NOT EXISTS Medicare.tbMedSOA (
    RevenueID VARCHAR(10) NOT NULL,
    PHICAmount NUMERIC(14,2),
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(30) NOT NULL,
    AllocationDate @TS@,
    LocationID VARCHAR(10) NOT NULL,
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum, RevenueID, ItemID, LocationID)
);

-- Audit trail of user actions on claims.
CREATE TABLE IF NOT EXISTS Medicare.tbMedLogs (
    LogID @ID@,
    UserID VARCHAR(20),
    Remarks TEXT,
    LoginPeriod @TS@,
    IDNum VARCHAR(20)
);

-- Insurer payments of a claim, numbered per claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedPayment (
    IDNum VARCHAR(20) NOT NULL,
    PaymentOrder INTEGER NOT NULL,
    ORNumber VARCHAR(30),
    Amount NUMERIC(14,2),
    Tax NUMERIC(14,2),
    RoomBoardAmt NUMERIC(14,2),
    DrugAmt NUMERIC(14,2),
    OthersAmt NUMERIC(14,2),
    ORAmt NUMERIC(14,2),
    APVNum VARCHAR(30),
    RefundAmount NUMERIC(14,2),
    DatePaid @TS@,
    OverPayment NUMERIC(14,2),
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum, PaymentOrder)
);

-- Petty-cash allocation of a claim's refund.
CREATE TABLE IF NOT EXISTS Medicare.tbmedpettycash (
    IDNum VARCHAR(20) NOT NULL,
    ORNumber VARCHAR(30),
    DatePaid @TS@,
    paymentfor VARCHAR(100),
    Entry VARCHAR(50),
    RefundAmount NUMERIC(14,2),
    Payment NUMERIC(14,2),
    PatientName VARCHAR(150),
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Letter templates.
CREATE TABLE IF NOT EXISTS Medicare.tbMedDefaultDocument (
    code VARCHAR(1) NOT NULL,
    Description VARCHAR(100),
    Document TEXT,
    PRIMARY KEY (code)
);

-- Underpayment letter of a claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedLetterOfUnderpaid (
    IDNum VARCHAR(20) NOT NULL,
    Document TEXT,
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Claim Form 1 record of a claim, with its cancellation.
CREATE TABLE IF NOT EXISTS Medicare.tbMedForm1 (
    IDNum VARCHAR(20) NOT NULL,
    MemberNumber VARCHAR(20),
    MemberType VARCHAR(2),
    doctorid VARCHAR(20),
    employernum VARCHAR(20),
    Form1User VARCHAR(20),
    Form1date @TS@,
    Cancelled VARCHAR(1),
    CancelledRemarks TEXT,
    CancelledBy VARCHAR(20),
    UncancelledBy VARCHAR(20),
    CancelledDate @TS@,
    UncancelledDate @TS@,
    PRIMARY KEY (IDNum)
);

-- PhilHealth members.
CREATE TABLE IF NOT EXISTS Medicare.tbMedMember (
    MemberNumber VARCHAR(20) NOT NULL,
    Sex VARCHAR(1),
    MemberType VARCHAR(2),
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    HouseStreet VARCHAR(100),
    Barangay VARCHAR(100),
    Province VARCHAR(100),
    ZipCode VARCHAR(10),
    BirthDate @TS@,
    EmployerNum VARCHAR(20),
    HospNum VARCHAR(20),
    UserID VARCHAR(20),
    LandlineNo VARCHAR(50),
    MobileNo VARCHAR(50),
    EmailAddress VARCHAR(50),
    PRIMARY KEY (MemberNumber)
);

-- Members' employers.
CREATE TABLE IF NOT EXISTS Medicare.tbMedEmployer (
    EmployerNum VARCHAR(20) NOT NULL,
    Name VARCHAR(150),
    Address VARCHAR(200),
    ContactNum VARCHAR(30),
    PRIMARY KEY (EmployerNum)
);

-- Patient's relation to the member, per claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedRelationship (
    IDNum VARCHAR(20) NOT NULL,
    Relationship VARCHAR(1),
    MemberNumber VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Member's confinements in other hospitals.
CREATE TABLE IF NOT EXISTS Medicare.tbPHICOtherHospital (
    MemberNumber VARCHAR(20) NOT NULL,
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    OrderNum INTEGER NOT NULL,
    ConfinementPeriod VARCHAR(50),
    HospitalName VARCHAR(150),
    FirstICDRVS VARCHAR(20),
    SecondICDRVS VARCHAR(20),
    FirstDx TEXT,
    SecondDx TEXT,
    Remarks TEXT,
    RoomAndBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    ORFee NUMERIC(14,2),
    PhysicianFee NUMERIC(14,2),
    SurgeonFee NUMERIC(14,2),
    AnesFee NUMERIC(14,2),
    EncodedBy VARCHAR(20),
    PRIMARY KEY (MemberNumber, OrderNum)
);

-- Quality-objective trail of a claim: who did each step and when.
CREATE TABLE IF NOT EXISTS Medicare.tbQualityObjective (
    IDNum VARCHAR(20) NOT NULL,
    Remarks TEXT,
    CancelForm1 VARCHAR(1),
    MemberNumber VARCHAR(20),
    Step1By VARCHAR(20),
    Step1Date @TS@,
    Step2By VARCHAR(20),
    Step2Date @TS@,
    Step3By VARCHAR(20),
    Step3Date @TS@,
    TransmittalBy VARCHAR(20),
    TransmittalDate @TS@,
    PRIMARY KEY (IDNum)
);

-- Transmittal and index counters (a single row).
CREATE TABLE IF NOT EXISTS Medicare.tbMedIndexNumber (
    Sequence INTEGER,
    YearNow INTEGER,
    TransNum INTEGER,
    RefiledNum INTEGER,
    RefiledDeniedNum INTEGER,
    TransNumFFS INTEGER,
    RefiledNumFFS INTEGER,
    TransNumCaseRate INTEGER,
    RefiledNumCaseRate INTEGER
);

-- Transmittals each user picked for the electronic claims file.
CREATE TABLE IF NOT EXISTS Medicare.tbmed_dumpXMLTransmittal (
    TransmittalNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    PRIMARY KEY (UserID, TransmittalNum)
);

-- Staging rows of the transmittal report.
CREATE TABLE IF NOT EXISTS Medicare.Medic_DumpTransmittal (
    EntryID @ID@,
    IdNum VARCHAR(20),
    PatientName VARCHAR(150),
    MemberName VARCHAR(150),
    PackageID VARCHAR(10),
    TrackingNumber VARCHAR(30),
    isRefiled VARCHAR(1),
    MemberType VARCHAR(2),
    ishemo INTEGER DEFAULT 0,
    isMemberType5 INTEGER DEFAULT 0,
    UserID VARCHAR(20)
);

-- Hospital settings and program switches (a single row).
CREATE TABLE IF NOT EXISTS Medicare.tbMedHospital (
    HospitalName VARCHAR(100),
    Address VARCHAR(200),
    AccreditationNum VARCHAR(20),
    Beds VARCHAR(5),
    Category VARCHAR(1),
    PCF NUMERIC(12,2),
    HospitalCode VARCHAR(20),
    AccountNum VARCHAR(10),
    NewBornPackageID VARCHAR(10),
    Administrator VARCHAR(50),
    AdminTitle VARCHAR(50),
    MSSD VARCHAR(50),
    AuthorizedBeds INTEGER,
    region VARCHAR(20),
    WardRate NUMERIC(14,2),
    DaysToPromptPFExpiry INTEGER,
    isAutoComputeVatPF INTEGER NOT NULL DEFAULT 0,
    isAutoComputeTaxPF INTEGER NOT NULL DEFAULT 0,
    isPart34onEntry INTEGER NOT NULL DEFAULT 0,
    isAllowNewTransmital INTEGER NOT NULL DEFAULT 0,
    isAlloSeniorDiscountPhic INTEGER NOT NULL DEFAULT 0,
    ActivatePhase1 INTEGER NOT NULL DEFAULT 0,
    ActivatePhase2 INTEGER NOT NULL DEFAULT 0,
    ActivatePhase1_2 INTEGER NOT NULL DEFAULT 0,
    isAllowShowReportDescription INTEGER NOT NULL DEFAULT 0,
    FormsImplementationDate @TS@,
    ACRFormsImplementationDate @TS@,
    BenefitsImplementationDate @TS@,
    isAllowCashMeds INTEGER NOT NULL DEFAULT 0,
    isAllowOperationDate INTEGER NOT NULL DEFAULT 0,
    isAllowUpdateSlashingCharges INTEGER NOT NULL DEFAULT 0,
    isAllowDistributeSlashing INTEGER NOT NULL DEFAULT 0,
    isAllowPrintOutDiagnosis INTEGER NOT NULL DEFAULT 0,
    AllowedPrintOutDiagnosis INTEGER,
    isAllowTentativeTransmittal INTEGER NOT NULL DEFAULT 0,
    isAllowShowElapsedClaims INTEGER NOT NULL DEFAULT 0,
    isAllowShowRTHClaims INTEGER NOT NULL DEFAULT 0,
    isAllowMaximize INTEGER NOT NULL DEFAULT 0,
    isAllowPrintPartV INTEGER NOT NULL DEFAULT 0,
    isAllowUpdateDoctorPF INTEGER NOT NULL DEFAULT 0,
    isAllowLateSubmission INTEGER NOT NULL DEFAULT 0,
    isAllowTransmittalRefiled INTEGER NOT NULL DEFAULT 0,
    SlashingForm VARCHAR(1),
    isAllowSlashing INTEGER NOT NULL DEFAULT 0,
    isAllowSignatoryUserAccount INTEGER NOT NULL DEFAULT 0,
    isAllowPatientAutomaticCompute INTEGER NOT NULL DEFAULT 0,
    isAllowEntryAutomaticCompute INTEGER NOT NULL DEFAULT 0,
    isAllowBuildFileNew INTEGER NOT NULL DEFAULT 0,
    IsAllowIndexNumber INTEGER NOT NULL DEFAULT 0,
    isAllowDirectAutomaticCompute INTEGER NOT NULL DEFAULT 0,
    IsAllowDeleteTransmittal INTEGER NOT NULL DEFAULT 0,
    IsAllowShowPerformedDate INTEGER NOT NULL DEFAULT 0,
    IsAllowLockedFormsPrinting INTEGER NOT NULL DEFAULT 0,
    IsAllowSeparatePart45 INTEGER NOT NULL DEFAULT 0,
    IsAllowEditPatientDays INTEGER NOT NULL DEFAULT 0,
    IsAllowPart23Signatory INTEGER NOT NULL DEFAULT 0,
    isAllowNewSearchingCaseRate INTEGER NOT NULL DEFAULT 0,
    isPBEFImplementationDate @TS@,
    EnablePBEF INTEGER NOT NULL DEFAULT 0,
    isAllowCaseRateTerms INTEGER NOT NULL DEFAULT 0,
    AllowCaseRateTermsImplementationDate @TS@,
    isAllowFieldsCF2 INTEGER NOT NULL DEFAULT 0,
    EnablePFPHICValidCF1 INTEGER NOT NULL DEFAULT 0,
    isValidate90daysCaserate INTEGER NOT NULL DEFAULT 0,
    isallowSplitCaserate INTEGER NOT NULL DEFAULT 0,
    isDistributeWholeCaserate INTEGER NOT NULL DEFAULT 0
);

-- Numbered on/off switches.
CREATE TABLE IF NOT EXISTS Medicare.tbMedSwitch (
    IDKey VARCHAR(10) NOT NULL,
    KeyValue INTEGER,
    PRIMARY KEY (IDKey)
);

-- User rights: one row per employee and menu item.
CREATE TABLE IF NOT EXISTS Medicare.tbMedUserSetting (
    EmployeeID VARCHAR(20) NOT NULL,
    MenuID VARCHAR(5) NOT NULL,
    Status INTEGER DEFAULT 0,
    PRIMARY KEY (EmployeeID, MenuID)
);

-- Menu catalogue and its visibility in this installation.
CREATE TABLE IF NOT EXISTS Medicare.tbMedMenu (
    MenuID VARCHAR(5) NOT NULL,
    Status INTEGER DEFAULT 0,
    Description VARCHAR(100),
    GroupLetter VARCHAR(1),
    Level INTEGER,
    SortOrder INTEGER,
    PRIMARY KEY (MenuID)
);

-- Report names and descriptions.
CREATE TABLE IF NOT EXISTS Medicare.tbReportsDescription (
    ReportID INTEGER NOT NULL,
    Name VARCHAR(100),
    Description TEXT,
    PRIMARY KEY (ReportID)
);

-- Report signatories.
CREATE TABLE IF NOT EXISTS Medicare.tbMedSignatory (
    Code INTEGER NOT NULL,
    Name VARCHAR(100),
    Capacity VARCHAR(100),
    isActive INTEGER DEFAULT 0,
    isTransmittal INTEGER DEFAULT 0,
    isCurrent INTEGER DEFAULT 0,
    PRIMARY KEY (Code)
);

-- Log of changes to doctors' accreditation.
CREATE TABLE IF NOT EXISTS Medicare.tbmedLogs_BuildfileDoctors (
    LogID @ID@,
    UserID VARCHAR(20),
    Remarks TEXT,
    TransDate @TS@
);

-- Case rates in force: one row per case-rate code and package.
CREATE TABLE IF NOT EXISTS Medicare.tbmedpackage_New (
    PackageID VARCHAR(10) NOT NULL,
    Code VARCHAR(20) NOT NULL,
    Package TEXT,
    Amount NUMERIC(14,2),
    PF NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    HCIPercentage NUMERIC(7,2),
    PFPercentage NUMERIC(7,2),
    CaseRatePercentage NUMERIC(7,2),
    Status INTEGER DEFAULT 0,
    Type VARCHAR(1),
    isACR INTEGER DEFAULT 0,
    isAllowSlashing INTEGER DEFAULT 0,
    isallowSecondCR INTEGER DEFAULT 0,
    isAllowBothCR INTEGER DEFAULT 0,
    isZBenefit INTEGER DEFAULT 0,
    canMultiple INTEGER DEFAULT 0,
    isAllowFistCR INTEGER DEFAULT 0,
    caseratecode VARCHAR(20),
    PRIMARY KEY (Code, PackageID)
);

-- Older package and case-rate table.
CREATE TABLE IF NOT EXISTS Medicare.tbMedPackage (
    PackageID VARCHAR(10) NOT NULL,
    Package TEXT,
    Amount NUMERIC(14,2),
    PF NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrugs NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    HCIPercentage NUMERIC(7,2),
    PFPercentage NUMERIC(7,2),
    Status INTEGER DEFAULT 0,
    isAllowSecondCR INTEGER DEFAULT 0,
    IsAllowSlashing INTEGER DEFAULT 0,
    isZBenefit INTEGER DEFAULT 0,
    PRIMARY KEY (PackageID)
);

-- Age and length-of-stay terms of a case rate.
CREATE TABLE IF NOT EXISTS Medicare.tbmed_CaseRateTerms (
    CRcode VARCHAR(20) NOT NULL,
    TermNum INTEGER NOT NULL,
    CaseType VARCHAR(1),
    Age INTEGER,
    Terms INTEGER,
    Hours INTEGER,
    Status INTEGER DEFAULT 0,
    PRIMARY KEY (CRcode, TermNum)
);

-- Dated benefit rates by member type and case category.
CREATE TABLE IF NOT EXISTS Medicare.tbMedNewRates (
    Type VARCHAR(2) NOT NULL,
    Category VARCHAR(1) NOT NULL,
    AppliedDate @TS@ NOT NULL,
    RoomAndBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    PRIMARY KEY (Type, Category, AppliedDate)
);

-- Dated operating-room rates by RUV band.
CREATE TABLE IF NOT EXISTS Medicare.tbMedNewORRates (
    Type VARCHAR(2) NOT NULL,
    AppliedDate @TS@ NOT NULL,
    FromRUV NUMERIC(9,2) NOT NULL,
    ToRUV NUMERIC(9,2),
    RUVRate NUMERIC(14,2),
    PRIMARY KEY (Type, AppliedDate, FromRUV)
);

-- First-schedule operating-room rates by RUV band.
CREATE TABLE IF NOT EXISTS Medicare.tbMedORRates (
    Type VARCHAR(2) NOT NULL,
    FromRUV NUMERIC(9,2) NOT NULL,
    ToRUV NUMERIC(9,2),
    RUVRate NUMERIC(14,2),
    PRIMARY KEY (Type, FromRUV)
);

-- First-schedule benefit rates by member type and case category.
CREATE TABLE IF NOT EXISTS Medicare.tbMedRates (
    Type VARCHAR(2) NOT NULL,
    Category VARCHAR(1) NOT NULL,
    RoomAndBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    PRIMARY KEY (Type, Category)
);

-- Doctors' fee ceilings by claim group and case category.
CREATE TABLE IF NOT EXISTS Medicare.tbMedDoctorRates (
    GroupCode VARCHAR(10) NOT NULL,
    CaseType VARCHAR(1) NOT NULL,
    MaxDailyVisit NUMERIC(14,2),
    DailyVisit NUMERIC(14,2),
    SurgeonBelow500 NUMERIC(14,2),
    SurgeonUp500 NUMERIC(14,2),
    AnesBelow500 NUMERIC(14,2),
    AnesUp500 NUMERIC(14,2),
    PRIMARY KEY (GroupCode, CaseType)
);

-- Relative value scale tree.
CREATE TABLE IF NOT EXISTS Medicare.tbMedRVS (
    Node_Key VARCHAR(20) NOT NULL,
    Parent_Key VARCHAR(20),
    Description TEXT,
    NewUnit NUMERIC(9,2),
    Unit NUMERIC(9,2),
    PRIMARY KEY (Node_Key)
);

-- Member types, by their ordinal code.
CREATE TABLE IF NOT EXISTS Medicare.tbMedType (
    Code INTEGER NOT NULL,
    Name VARCHAR(50),
    ReportWord VARCHAR(20),
    PRIMARY KEY (Code)
);

-- Case types used in place of member types by some hospitals.
CREATE TABLE IF NOT EXISTS Medicare.tbCaseType (
    Code VARCHAR(2) NOT NULL,
    Name VARCHAR(50),
    PRIMARY KEY (Code)
);

-- Membership types chosen at admission.
CREATE TABLE IF NOT EXISTS Medicare.tbAdmPHICTable (
    PHICCode VARCHAR(10) NOT NULL,
    PHICDescription VARCHAR(100),
    Sequence INTEGER,
    Member INTEGER DEFAULT 0,
    PRIMARY KEY (PHICCode)
);

-- Slashing work rows: one per bill item, claim and user.
CREATE TABLE IF NOT EXISTS Medicare.Medic_DumpCompensable (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    Code VARCHAR(30) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    RefNum VARCHAR(30) NOT NULL,
    LocationID VARCHAR(10),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    Position VARCHAR(1),
    ItemValue VARCHAR(30),
    CaseType VARCHAR(1),
    MedType VARCHAR(2),
    isCompensable INTEGER DEFAULT 0,
    QtyAllowed NUMERIC(12,2),
    AmountAllowed NUMERIC(14,2),
    SlashedDate @TS@,
    isHMO VARCHAR(1),
    PRIMARY KEY (IDNum, UserID, Code, RevenueID, RefNum)
);

-- Compensable items of a claim after slashing, with the insurer's share.
CREATE TABLE IF NOT EXISTS Medicare.Medic_Compensable (
    IDNum VARCHAR(20) NOT NULL,
    Code VARCHAR(30) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    LocationID VARCHAR(10) NOT NULL,
    Position VARCHAR(1),
    isCompensable INTEGER DEFAULT 0,
    PHICAmount NUMERIC(14,2),
    isDistribute INTEGER,
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    ItemType VARCHAR(10),
    PRIMARY KEY (IDNum, Code, RevenueID, LocationID)
);

-- Charge totals after slashing, per claim, user and item.
CREATE TABLE IF NOT EXISTS Medicare.Medic_DumpCharges (
    EntryID @ID@,
    Code VARCHAR(30),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    RevenueID VARCHAR(10),
    Position VARCHAR(1),
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    ActualDrug NUMERIC(14,2),
    ActualOthers NUMERIC(14,2),
    PatDrug NUMERIC(14,2),
    PatOthers NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    TotalActualDed NUMERIC(14,2),
    ClaimMedDrug NUMERIC(14,2),
    ClaimMedOthers NUMERIC(14,2),
    Category VARCHAR(10),
    Counter INTEGER,
    TotalAmount NUMERIC(14,2),
    PHICAmount NUMERIC(14,2),
    PHICAmount2 NUMERIC(14,2)
);

-- Charge rows of a claim for the allocation dialog.
CREATE TABLE IF NOT EXISTS Medicare.Medic_DumpTable (
    IDNum VARCHAR(20),
    RevenueID VARCHAR(10),
    Code VARCHAR(30),
    Position VARCHAR(1),
    UserID VARCHAR(20)
);

-- Tentative computation rows of a claim, per user.
CREATE TABLE IF NOT EXISTS Medicare.Medic_DumpActual (
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    UserID VARCHAR(20),
    ActualRoomBoard NUMERIC(14,2),
    ActualDrug NUMERIC(14,2),
    ActualOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    PatRoomBoard NUMERIC(14,2),
    PatDrug NUMERIC(14,2),
    PatOthers NUMERIC(14,2),
    PatOR NUMERIC(14,2),
    CaseType VARCHAR(1),
    RVS VARCHAR(20),
    RUV NUMERIC(9,2),
    MemberType VARCHAR(2),
    isMaximize INTEGER DEFAULT 0
);

-- Payment-status report rows, per user.
CREATE TABLE IF NOT EXISTS Medicare.Medic_Underpaid (
    IDNum VARCHAR(20),
    PatientName VARCHAR(150),
    HospitalClaim NUMERIC(14,2),
    Payments NUMERIC(14,2),
    Balance NUMERIC(14,2),
    Confinement VARCHAR(25),
    MemberNumber VARCHAR(20),
    UserID VARCHAR(20)
);

-- Statistics and mandatory-report figures of a period, by letter and row.
CREATE TABLE IF NOT EXISTS Medicare.tbMedStatisticsReport (
    StartDate @TS@ NOT NULL,
    EndDate @TS@ NOT NULL,
    TransType VARCHAR(1) NOT NULL,
    Description VARCHAR(255),
    NHIP INTEGER,
    NONNHIP INTEGER,
    RowNum INTEGER NOT NULL,
    PRIMARY KEY (StartDate, EndDate, TransType, RowNum)
);

-- Newborn mandatory-report figures per month.
CREATE TABLE IF NOT EXISTS Medicare.Medic_NewBornMandatory (
    ReportMonth @TS@ NOT NULL,
    NHIP INTEGER,
    NONNHIP INTEGER,
    PRIMARY KEY (ReportMonth)
);

-- Monthly summary of activities, per month and figure code.
CREATE TABLE IF NOT EXISTS Medicare.Medic_SummaryMonthlyActivities (
    StartMonth @TS@ NOT NULL,
    Code VARCHAR(1) NOT NULL,
    PHICBenefit NUMERIC(14,2),
    NoAdmitted INTEGER,
    NoDischarge INTEGER,
    NoRemaining INTEGER,
    NoPrevMonth INTEGER,
    PRIMARY KEY (StartMonth, Code)
);

-- Quality-objective rows of a month for the quality-objective report.
CREATE TABLE IF NOT EXISTS Medicare.tbmedQO (
    EntryID @ID@,
    ReportMonth @TS@,
    IDNum VARCHAR(20),
    PatientName VARCHAR(150),
    MemberNumber VARCHAR(20),
    Step1By VARCHAR(20),
    Step1Date @TS@,
    Step2By VARCHAR(20),
    Step2Date @TS@,
    Step3By VARCHAR(20),
    Step3Date @TS@,
    TransmittalBy VARCHAR(20),
    TransmittalDate @TS@,
    ElapsedDays INTEGER,
    Remarks TEXT
);

-- Transmittal entries of claims (original and refiled).
CREATE TABLE IF NOT EXISTS Medicare.tbMedTransmittal (
    IDNum VARCHAR(20),
    TransmittalNum VARCHAR(20),
    TransDate @TS@,
    UserID VARCHAR(20),
    isRefiled INTEGER DEFAULT 0,
    BatchKind INTEGER,
    TransmittalKind VARCHAR(1),
    RefiledKind VARCHAR(1),
    isReprint INTEGER DEFAULT 0
);

-- Log of claims taken out of a transmittal.
CREATE TABLE IF NOT EXISTS Medicare.tbMedTransmittalLog (
    LogID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    isRefiled INTEGER DEFAULT 0,
    RefiledKind VARCHAR(1),
    LogDate @TS@
);

-- Log of saved computations.
CREATE TABLE IF NOT EXISTS Medicare.tbMedComputedLog (
    LogID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    Remarks TEXT,
    LogDate @TS@
);

-- Case category (O/I/C/D) chosen for a claim.
CREATE TABLE IF NOT EXISTS Medicare.tbMedPatientCase (
    IDNum VARCHAR(20) NOT NULL,
    CaseType VARCHAR(1),
    PRIMARY KEY (IDNum)
);

-- Maternity record of a claim: prenatal, delivery and postpartum data.
CREATE TABLE IF NOT EXISTS Medicare.tbMedMaternity (
    IDNum VARCHAR(20) NOT NULL,
    PrenatalDate @TS@,
    PrenatalVitalSigns TEXT,
    PrenatalAscertain TEXT,
    MenstrualHistLMP TEXT,
    MenarcheAge TEXT,
    ObstetricHist TEXT,
    ObstetricRisk TEXT,
    MedSurgRisk TEXT,
    AdmDiagnosis TEXT,
    BenefitsAvailment TEXT,
    ExpectedDeliveryDate @TS@,
    VisitDate @TS@,
    AOG TEXT,
    Weight TEXT,
    CR TEXT,
    RR TEXT,
    BP TEXT,
    Temperature TEXT,
    DeliveryDate @TS@,
    ObstetricIndex TEXT,
    AOGbyLMP TEXT,
    DeliveryManner TEXT,
    Presentation TEXT,
    FetalOutcome TEXT,
    Sex TEXT,
    BirthWeight TEXT,
    APGARScore TEXT,
    PostpartumDate @TS@,
    DCRDate @TS@,
    PostpartumCare TEXT,
    PospartumRemarks TEXT,
    PRIMARY KEY (IDNum)
);

-- Log of changes to the item master files.
CREATE TABLE IF NOT EXISTS Medicare.tbMedBuildFileLog (
    LogID @ID@,
    Code VARCHAR(30),
    LogCode VARCHAR(10),
    EmployeeCode VARCHAR(20),
    Remarks TEXT,
    ChangeDate @TS@,
    UserName VARCHAR(100)
);

-- First-schedule operating-room fixed rates.
CREATE TABLE IF NOT EXISTS Medicare.tbMedORFixedRates (
    Type VARCHAR(2) NOT NULL,
    CaseType VARCHAR(1) NOT NULL,
    Item INTEGER NOT NULL,
    Amount NUMERIC(14,2),
    PRIMARY KEY (Type, CaseType, Item)
);

-- ICD codes restricted on Claim Form 5.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCF5Restriction (
    ICDCode VARCHAR(20) NOT NULL,
    PRIMARY KEY (ICDCode)
);

-- Case-rate codes exempt from the minimum-stay rule.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCaseRateNoHours (
    Code VARCHAR(20) NOT NULL,
    PRIMARY KEY (Code)
);

-- Register of printed claim forms.
CREATE TABLE IF NOT EXISTS Medicare.tbMedPrintRegister (
    LogID @ID@,
    IDNum VARCHAR(20),
    FormID VARCHAR(20),
    PrintedBy VARCHAR(20),
    PrintedAt @TS@
);

-- ===================== Patient_Data =====================

-- In-patient admissions.
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatient (
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    AdmDate @TS@,
    DcrDate @TS@,
    AccountNum VARCHAR(20),
    MedicareType VARCHAR(10),
    RoomID VARCHAR(20),
    InvoiceNumber VARCHAR(30),
    isAdjust INTEGER DEFAULT 0,
    IsHemodialysis INTEGER DEFAULT 0,
    IsChemo INTEGER DEFAULT 0,
    IsRadiotherapy INTEGER DEFAULT 0,
    Used_PHICMemberNumber VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Out-patient visits.
CREATE TABLE IF NOT EXISTS Patient_Data.tbOutPatient (
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    AdmDate @TS@,
    DcrDate @TS@,
    MedicareType VARCHAR(10),
    HemoNum VARCHAR(20),
    ERNum VARCHAR(20),
    isHemodialysis INTEGER DEFAULT 0,
    IsChemo INTEGER DEFAULT 0,
    IsRadiotherapy INTEGER DEFAULT 0,
    PackageID VARCHAR(10),
    InvoiceNumber VARCHAR(30),
    isAdjust INTEGER DEFAULT 0,
    Used_PHICMemberNumber VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Package chosen for an admission.
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatient2 (
    IDNum VARCHAR(20) NOT NULL,
    PackageID VARCHAR(10),
    PRIMARY KEY (IDNum)
);

-- Patient master.
CREATE TABLE IF NOT EXISTS Patient_Data.tbMaster (
    HospNum VARCHAR(20) NOT NULL,
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    BirthDate @TS@,
    Age VARCHAR(10),
    Sex VARCHAR(1),
    Own_PHICMemberNumber VARCHAR(20),
    HouseStreet VARCHAR(100),
    Barangay VARCHAR(100),
    ZipCode VARCHAR(10),
    Address VARCHAR(200),
    PRIMARY KEY (HospNum)
);

-- Admitting and final diagnoses of an admission.
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatientHistory (
    IDNum VARCHAR(20) NOT NULL,
    AdmDiagnosis TEXT,
    FinalDiagnosis TEXT,
    PRIMARY KEY (IDNum)
);

-- Findings and diagnosis code of an out-patient visit.
CREATE TABLE IF NOT EXISTS Patient_Data.tbOutPatientHistory (
    IDNum VARCHAR(20) NOT NULL,
    Findings TEXT,
    DiagnosisID1 VARCHAR(20),
    PRIMARY KEY (IDNum)
);

-- Hospital name, address and client code (a single row).
CREATE TABLE IF NOT EXISTS Patient_Data.tbHospitalInfo (
    Company VARCHAR(100),
    Address1 VARCHAR(200),
    ClientName VARCHAR(20)
);

-- Change log of the admission and patient fields this program writes.
CREATE TABLE IF NOT EXISTS Patient_Data.tbAdmPatientInfoUpdate (
    LogID @ID@,
    Hospnum VARCHAR(20),
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    TransDate @TS@,
    Remarks TEXT,
    Module VARCHAR(20),
    Version VARCHAR(20)
);

-- Daily-discharge report rows of a date.
CREATE TABLE IF NOT EXISTS Patient_Data.rpt_DailyDischarges (
    EntryID @ID@,
    ReportDate @TS@,
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    AdmDate @TS@,
    DcrDate @TS@,
    RoomID VARCHAR(20),
    MedicareType VARCHAR(10),
    AccountNum VARCHAR(20),
    DoctorID VARCHAR(20)
);

-- ===================== Billing =====================

-- In-patient bill lines.
CREATE TABLE IF NOT EXISTS Billing.tbBillDailyBill (
    IDNum VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(30) NOT NULL,
    RefNum VARCHAR(30) NOT NULL,
    Amount NUMERIC(14,2),
    Quantity NUMERIC(12,2),
    PRIMARY KEY (IDNum, RevenueID, ItemID, RefNum)
);

-- Out-patient bill lines.
CREATE TABLE IF NOT EXISTS Billing.tbBillOPDailyOut (
    IDNum VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(30) NOT NULL,
    RefNum VARCHAR(30) NOT NULL,
    Amount NUMERIC(14,2),
    Quantity NUMERIC(12,2),
    TransDate @TS@,
    PRIMARY KEY (IDNum, RevenueID, ItemID, RefNum)
);

-- HMO share of bill items, per claim.
CREATE TABLE IF NOT EXISTS Billing.tbBillHMOChargesDetailed (
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(30) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    HMO NUMERIC(14,2),
    PRIMARY KEY (IDNum, ItemID, RevenueID)
);

-- Examination list with each exam's benefit category.
CREATE TABLE IF NOT EXISTS Billing.tbBillExamListing (
    ItemID VARCHAR(30) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    NM_MedicareType VARCHAR(2),
    PRIMARY KEY (ItemID, RevenueID)
);

-- Statement-of-account footers of a claim.
CREATE TABLE IF NOT EXISTS Billing.tbBillFooter (
    IDNUM VARCHAR(20) NOT NULL,
    Footer5 TEXT,
    PRIMARY KEY (IDNUM)
);

-- Cashier's receipts by payer.
CREATE TABLE IF NOT EXISTS Billing.tbCashORMaster (
    RefNum VARCHAR(30) NOT NULL,
    RevenueID VARCHAR(10) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    Amount NUMERIC(14,2),
    CheckAmount NUMERIC(14,2),
    PRIMARY KEY (RefNum, IDNum, RevenueID)
);

-- Lump-sum receipts.
CREATE TABLE IF NOT EXISTS Billing.tbCashLumpSum (
    RefNum VARCHAR(30) NOT NULL,
    Amount NUMERIC(14,2),
    PRIMARY KEY (RefNum)
);

-- Statement-of-account rows of a claim, per user.
CREATE TABLE IF NOT EXISTS Billing.rpt_SOA (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    LineGroup VARCHAR(100),
    SortOrder INTEGER,
    TransDate @TS@,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(30),
    RefNum VARCHAR(30),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    Discount NUMERIC(14,2),
    PHICAmount NUMERIC(14,2),
    HMO NUMERIC(14,2),
    Balance NUMERIC(14,2)
);

-- ===================== Build_File =====================

-- Master-file settings (a single row).
CREATE TABLE IF NOT EXISTS Build_File.tbcoBuildFileSetting (
    isAllowUserVerification INTEGER DEFAULT 0
);

-- Doctor master with PhilHealth accreditation and tax data.
CREATE TABLE IF NOT EXISTS Build_File.tbcoDoctor (
    DoctorID VARCHAR(20) NOT NULL,
    PMCC VARCHAR(20),
    PHICExpireDate @TS@,
    PHICValidFrom @TS@,
    PhilHealthNum VARCHAR(20),
    PHICClaimGroup VARCHAR(10),
    vat INTEGER DEFAULT 0,
    taxwithheld NUMERIC(5,2),
    DoctorName VARCHAR(100),
    Specialization VARCHAR(50),
    TinNumber VARCHAR(20),
    PRIMARY KEY (DoctorID)
);

-- Revenue (charge) codes.
CREATE TABLE IF NOT EXISTS Build_File.tbcoRevenueCode (
    RevenueID VARCHAR(10) NOT NULL,
    ItemName VARCHAR(100),
    LGRP VARCHAR(1),
    LocationID VARCHAR(10),
    PRIMARY KEY (RevenueID)
);

-- Laboratory exams with their benefit category.
CREATE TABLE IF NOT EXISTS Build_File.tbCoLabExam (
    LabExamID VARCHAR(30) NOT NULL,
    MedicareType VARCHAR(2),
    PRIMARY KEY (LabExamID)
);

-- Other revenue items with their compensable mark.
CREATE TABLE IF NOT EXISTS Build_File.tbCoOtherRevenue (
    OtherRevenueID VARCHAR(30) NOT NULL,
    OtherSectionID VARCHAR(10),
    SectionID VARCHAR(10),
    NM_Compensable VARCHAR(1),
    PRIMARY KEY (OtherRevenueID)
);

-- Hospital sections.
CREATE TABLE IF NOT EXISTS Build_File.tbCoSection (
    SectionID VARCHAR(10) NOT NULL,
    SectionName VARCHAR(100),
    RevenueID VARCHAR(10),
    PRIMARY KEY (SectionID)
);

-- ICD-10 diagnosis master.
CREATE TABLE IF NOT EXISTS Build_File.tbIcdDiagMain (
    Code VARCHAR(20) NOT NULL,
    Description TEXT,
    PRIMARY KEY (Code)
);

-- Fixed emergency-room fees by urgency code.
CREATE TABLE IF NOT EXISTS Build_File.ESOA_ER (
    code VARCHAR(1) NOT NULL,
    fixedfee NUMERIC(14,2),
    PRIMARY KEY (code)
);

-- ===================== Station =====================

-- Nurses' discharge notices: operation date and note on fees.
CREATE TABLE IF NOT EXISTS Station.tbNurseDischargeNotice (
    IDNum VARCHAR(20) NOT NULL,
    OperationDate @TS@,
    MedicalFees TEXT,
    PRIMARY KEY (IDNum)
);

-- Nursing station settings.
CREATE TABLE IF NOT EXISTS Station.tbNurseSetup (
    Field VARCHAR(50) NOT NULL,
    Value VARCHAR(100),
    Status INTEGER DEFAULT 0,
    PRIMARY KEY (Field)
);

-- Operating-room records of admissions.
CREATE TABLE IF NOT EXISTS Station.tbORMasterFile (
    IdNum VARCHAR(20) NOT NULL,
    PRIMARY KEY (IdNum)
);

-- ===================== Password =====================

-- Hospital's password table: login, department and rights.
CREATE TABLE IF NOT EXISTS Password.tbPasswordMain (
    EmployeeID VARCHAR(20) NOT NULL,
    Password VARCHAR(100),
    DepartmentID VARCHAR(10),
    Right_Code1 VARCHAR(1),
    Right_Code2 VARCHAR(1),
    LastName VARCHAR(50),
    PRIMARY KEY (EmployeeID)
);

-- Employee names.
CREATE TABLE IF NOT EXISTS Password.tbPasswordMaster (
    EmployeeID VARCHAR(20) NOT NULL,
    LastName VARCHAR(50),
    FirstName VARCHAR(50),
    Initial VARCHAR(5),
    PRIMARY KEY (EmployeeID)
);

-- ===================== Inventory =====================

-- Stock issued to admissions.
CREATE TABLE IF NOT EXISTS Inventory.TBINVSTOCKCARD (
    IDNUM VARCHAR(20),
    Quantity NUMERIC(12,2),
    LocationID VARCHAR(10),
    RevenueID VARCHAR(10),
    PackageID VARCHAR(10),
    Status VARCHAR(10),
    RefNum VARCHAR(30)
);

-- ===================== REPORTS =====================

-- Per-user charge rows of a claim prepared for the computation.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_ChargeWork (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    TransDate @TS@,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(30),
    RefNum VARCHAR(30),
    LocationID VARCHAR(10),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    Position VARCHAR(1)
);

-- Per-user rows of a patient's charges report.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_Charges (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    TransDate @TS@,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(30),
    RefNum VARCHAR(30),
    LocationID VARCHAR(10),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    Position VARCHAR(1),
    PHICAmount NUMERIC(14,2)
);

-- Per-user doctor rows of a claim for the doctors' fee reports.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_DoctorDump (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    DoctorID VARCHAR(20),
    DoctorName VARCHAR(100),
    DocType VARCHAR(4),
    Specialization VARCHAR(50),
    PhilHealthNum VARCHAR(20),
    TinNumber VARCHAR(20),
    ServicePerformed TEXT,
    DatePerformed @TS@,
    ActualPF NUMERIC(14,2),
    MedicarePF NUMERIC(14,2),
    PatientPF NUMERIC(14,2)
);

-- Discount and HMO amounts of a claim's items for the discount report.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_DiscountHMO (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    RevenueID VARCHAR(10),
    ItemID VARCHAR(30),
    Description VARCHAR(255),
    Position VARCHAR(1),
    Discount NUMERIC(14,2),
    HMO NUMERIC(14,2)
);

-- Per-user rows of the daily PhilHealth claims reports.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_DailyMedicare (
    EntryID @ID@,
    UserID VARCHAR(20),
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    MemberNumber VARCHAR(20),
    MemberType VARCHAR(2),
    PatientType VARCHAR(1),
    AdmDate @TS@,
    DcrDate @TS@,
    PackageID VARCHAR(10),
    ActualRoomBoard NUMERIC(14,2),
    ActualDrug NUMERIC(14,2),
    ActualOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    PF NUMERIC(14,2),
    TotalActual NUMERIC(14,2),
    TotalMedicare NUMERIC(14,2)
);

-- Per-user rows of the laboratory, X-ray and operating-room logbooks.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_LogBook (
    EntryID @ID@,
    UserID VARCHAR(20),
    LogBookKind VARCHAR(10),
    IDNum VARCHAR(20),
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    MemberNumber VARCHAR(20),
    TransDate @TS@,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(30),
    RefNum VARCHAR(30),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2),
    PHICAmount NUMERIC(14,2),
    DoctorID VARCHAR(20)
);

-- Per-user Claim Form 5 rows of a claim.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_CF5 (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    Age VARCHAR(10),
    Sex VARCHAR(1),
    AdmDate @TS@,
    DcrDate @TS@,
    DiagID INTEGER,
    ICDCode VARCHAR(20),
    RVSCode VARCHAR(20),
    Description TEXT,
    Laterality VARCHAR(1),
    Sites VARCHAR(50),
    Times VARCHAR(50)
);

-- Per-user emergency-room billing rows of a claim.
CREATE TABLE IF NOT EXISTS REPORTS.rpt_ER (
    EntryID @ID@,
    IDNum VARCHAR(20),
    UserID VARCHAR(20),
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    ERCode VARCHAR(1),
    FixedFee NUMERIC(14,2),
    TransDate @TS@,
    RevenueID VARCHAR(10),
    ItemID VARCHAR(30),
    Description VARCHAR(255),
    Quantity NUMERIC(12,2),
    Amount NUMERIC(14,2)
);
