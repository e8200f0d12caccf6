-- Login guard: the wrong passwords typed in a row for each user code (trimmed, upper case) at the login
-- window and at the supervisor dialogs, and the time of the last one by the database server's clock, so
-- that the wait before the next try holds across restarts of the program and on every workstation.
-- An accepted password deletes the code's row.
CREATE TABLE IF NOT EXISTS Medicare.tbMedLoginRefusal (
    UserCode VARCHAR(20) NOT NULL,
    Failures INTEGER NOT NULL DEFAULT 0,
    LastRefusal @TS@,
    PRIMARY KEY (UserCode)
);
