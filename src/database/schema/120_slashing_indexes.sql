-- Slashing: a tag changes the claim's work rows of one charge line for every user (the key leads with
-- the user), and the dump charges of a claim are summed by category and rebuilt as a whole.
CREATE INDEX IF NOT EXISTS ixDumpCompensableLine ON Medicare.Medic_DumpCompensable (IDNum, Code, RevenueID, RefNum);
CREATE INDEX IF NOT EXISTS ixDumpChargesClaim ON Medicare.Medic_DumpCharges (IDNum, Position);
CREATE INDEX IF NOT EXISTS ixMedicareItemItem ON Build_File.tbcoMedicareItem (ItemID);
