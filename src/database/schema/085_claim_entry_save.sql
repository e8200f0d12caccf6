-- The newborn hearing-test result of an ear is the letters of every box ticked ("P", "R", "X",
-- as many as three: "PRX"); the baseline kept one letter.
ALTER TABLE Medicare.tbMedConfinementInfo ALTER COLUMN NewbornHearingScreeningTestRightEar TYPE VARCHAR(3);
ALTER TABLE Medicare.tbMedConfinementInfo ALTER COLUMN NewbornHearingScreeningTestLeftEar TYPE VARCHAR(3);
