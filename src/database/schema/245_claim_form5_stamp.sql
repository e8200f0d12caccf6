-- Claim Form 5: the change stamp of a claim's codes (one row per claim whose codes were saved since
-- this step; 1 at the first save, one more at each save), who made the last save and when. The codes
-- themselves are replaced at each save, so the stamp lives beside them: a save that another
-- workstation's save of the same claim's codes overtook after the form was opened is refused and
-- writes nothing. The codes stored before keep their rows; their claim has no stamp row until its
-- next save.
CREATE TABLE IF NOT EXISTS Medicare.tbMedCF5Stamp (
    IDNum VARCHAR(20) NOT NULL PRIMARY KEY,
    ChangeStamp INTEGER NOT NULL DEFAULT 0,
    ChangedBy VARCHAR(20),
    ChangedAt @TS@
);
