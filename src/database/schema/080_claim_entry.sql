-- Tables of the all-case-rates claim entry screen.
-- Every statement ends with ';' at the end of a line; no line inside a statement does.

-- The medical records' coded diagnoses of an admission or visit, in the order the records section
-- entered them (the entry screen puts them beside the final diagnosis of a new claim).
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatientDiagnosis (
    IDNum VARCHAR(20) NOT NULL,
    Seq INTEGER NOT NULL,
    ICDCode VARCHAR(20),
    RVSCode VARCHAR(20),
    PRIMARY KEY (IDNum, Seq)
);
