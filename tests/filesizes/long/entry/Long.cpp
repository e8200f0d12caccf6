// A file one line longer than the sample's limit of three lines.
int first() { return 1; }
int second() { return 2; }
int third() { return 3; }
