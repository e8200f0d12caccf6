-- Computation store: the saved computation's change stamp, as the claim's. Every save of a claim's
-- computation adds one to ChangeStamp and records the employee and the server time of the save; a
-- save whose row no longer holds the stamp the screen opened it with is refused.
ALTER TABLE Medicare.tbMedActual ADD COLUMN ChangeStamp INTEGER NOT NULL DEFAULT 0;
ALTER TABLE Medicare.tbMedActual ADD COLUMN ChangedBy VARCHAR(20);
ALTER TABLE Medicare.tbMedActual ADD COLUMN ChangedAt @TS@;
