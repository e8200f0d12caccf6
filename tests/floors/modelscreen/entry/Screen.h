// An entry header beside the screens.
#pragma once
