-- Tables behind the core lookups that the baseline does not hold.

-- The hospital's package list (admission packages), searched by code.
CREATE TABLE IF NOT EXISTS Patient_Data.tbAdmPackage (
    Code VARCHAR(10) NOT NULL,
    Description VARCHAR(200),
    PRIMARY KEY (Code)
);

-- The company accounts the lookups read (Patient_Data.tbCompanyAccount) belong to the component
-- libraries: step 40 creates the table and step 41 gives its company name one width.

-- The dated copies of the case-rate table: admissions from ValidFrom up to (not including) ValidTo
-- read Medicare.tbmedpackage_New<DateValue>; admissions outside every period read the current table.
CREATE TABLE IF NOT EXISTS Medicare.tbMedDatedCaseRate (
    DateValue VARCHAR(20) NOT NULL,
    ValidFrom @TS@ NOT NULL,
    ValidTo @TS@,
    PRIMARY KEY (DateValue)
);
