-- Tables of the medical-records viewers.
-- Every statement ends with ';' at the end of a line; no line inside a statement does.

-- The procedures the medical records section wrote down for an admission or visit, in the order
-- entered (the procedures viewer shows the first).
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatientWrittenProcedure (
    IDNum VARCHAR(20) NOT NULL,
    Seq INTEGER NOT NULL,
    Procedures TEXT,
    PRIMARY KEY (IDNum, Seq)
);

-- The procedures the medical records section coded for an admission or visit, in the order coded.
CREATE TABLE IF NOT EXISTS Patient_Data.tbPatientICDProcedure (
    IDNum VARCHAR(20) NOT NULL,
    Seq INTEGER NOT NULL,
    ProcedureCode VARCHAR(20),
    Description TEXT,
    PRIMARY KEY (IDNum, Seq)
);
