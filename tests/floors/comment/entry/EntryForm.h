// An entry header.
#pragma once
