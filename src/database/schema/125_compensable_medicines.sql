-- The medicines the insurer compensates, the claims section's checklist while slashing.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCompensableMed (
    ItemID VARCHAR(30) NOT NULL,
    Description VARCHAR(255),
    MedType VARCHAR(10),
    GenericName VARCHAR(255),
    PRIMARY KEY (ItemID)
);
