// An entry source file.
int entryForm() { return 1; }
