// Code-search library: connection.
#include "CodeSearch.h"

#include "Connection.h"

namespace comp {

db::Connection& CodeSearch::connection() const { return db::shared(); }

}  // namespace comp
