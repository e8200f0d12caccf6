// An entry file that includes an .inl file: its lines are compiled here, but no check reads them.
#include "Form.inl"
