// An entry file that takes a lower header with #import, which includes it as #include does.
#import "Lower.h"
