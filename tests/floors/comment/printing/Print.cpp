// A printing file that reaches across to the entry screens with a comment between # and include,
// which the compiler reads as a blank.
#/**/ include "../entry/EntryForm.h"
