// Lines of Form.cpp kept in another file; through them the entry screens reach the main window.
#include "Window.h"
