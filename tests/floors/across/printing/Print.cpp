// A printing file that reaches across to the main window.
#include "Window.h"
