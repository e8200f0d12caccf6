// The doctors' master file (Build_File.tbcoDoctor) and its accreditation..
#include "DoctorsData.h"

#include "Connection.h"
#include "Recordset.h"

namespace database::doctors {}  // namespace database::doctors
