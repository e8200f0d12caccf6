// A printing file that includes an entry source file: the entry screens' code compiled into printing.
#include "../entry/Form.cpp"
