-- The computation screens' notices read the member's confinements in other hospitals by the claim
-- key as well as by the member's number (the key's primary index answers the number): without an
-- index on the claim key every opening read the whole table.
CREATE INDEX IF NOT EXISTS ixPHICOtherHospitalIDNum ON Medicare.tbPHICOtherHospital (IDNum);
