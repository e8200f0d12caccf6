-- Payments: the over-payment entry adds one allocation of a claim's refund at each save, so the
-- allocations are keyed by the claim and the allocation's number (the claim alone kept one row,
-- which each save replaced). The rows kept become each claim's allocation 1.
ALTER TABLE Medicare.tbmedpettycash RENAME TO tbmedpettycash_byclaim;
CREATE TABLE Medicare.tbmedpettycash (
    IDNum VARCHAR(20) NOT NULL,
    AllocationNo INTEGER NOT NULL,
    ORNumber VARCHAR(30),
    DatePaid @TS@,
    paymentfor VARCHAR(100),
    Entry VARCHAR(50),
    RefundAmount NUMERIC(14,2),
    Payment NUMERIC(14,2),
    PatientName VARCHAR(150),
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum, AllocationNo)
);
INSERT INTO Medicare.tbmedpettycash (IDNum, AllocationNo, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, Payment, PatientName, UserID)
    SELECT IDNum, 1, ORNumber, DatePaid, paymentfor, Entry, RefundAmount, Payment, PatientName, UserID FROM Medicare.tbmedpettycash_byclaim;
DROP TABLE Medicare.tbmedpettycash_byclaim;
