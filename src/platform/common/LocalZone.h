// The local time zone, read once.
#pragma once

namespace dates {

/// Has the C library read the local time zone once for the whole run. With TZ unset, glibc checks the
/// zone file again on every conversion to or from local time (a stat of /etc/localtime each), and
/// every date read from SQLite becomes a local date-time: naming that same file in TZ keeps the zone
/// and reads it once. A TZ already set is kept. Call it first in main(), before any other thread.
/// (A change of the computer's zone is seen at the next start.)
void readLocalZoneOnce();

}  // namespace dates
