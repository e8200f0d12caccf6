-- The patient log search reads one claim's audit rows at a time, out of every row ever written.
CREATE INDEX IF NOT EXISTS ixMedLogsIDNum ON Medicare.tbMedLogs (IDNum, LoginPeriod);
