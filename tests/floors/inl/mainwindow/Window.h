// A main-window header.
#pragma once
