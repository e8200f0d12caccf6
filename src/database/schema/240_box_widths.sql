-- Columns narrower than the boxes that write them: the accounts-payable voucher number of a payment
-- holds 100 characters (both payment entry screens take 100), and the illness code and the relative
-- value scale of a claim hold 5000 (the old-format entry screen takes 5000 in each).
-- Each statement widens one column through Dialect::widenColumn: PostgreSQL alters the column and
-- keeps its rows; SQLite keeps no width and runs nothing. database::columnWidth() reads the widths
-- from here, so the boxes take them. docs/column-widths.md lists every box checked.
ALTER TABLE Medicare.tbMedPayment ALTER COLUMN APVNum TYPE VARCHAR(100);
ALTER TABLE Medicare.tbMedPatient ALTER COLUMN IllnessCode TYPE VARCHAR(5000);
ALTER TABLE Medicare.tbMedPatient ALTER COLUMN RVS TYPE VARCHAR(5000);
