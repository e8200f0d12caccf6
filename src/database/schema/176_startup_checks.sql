-- Start-up's returned-claims check lists the claims returned and not refiled yet: this index holds those
-- alone, where the index of step 150 holds every claim ever returned (most of them refiled since).
CREATE INDEX IF NOT EXISTS ixMedPatientReturnedOpen ON Medicare.tbMedPatient (IDNum)
    WHERE isTagRTH = 1 AND TRIM(COALESCE(RefiledNum, '')) = '';
