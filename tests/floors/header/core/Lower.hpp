// A core header named .hpp: no library globs it and the floors are not checked through it.
#pragma once
