#pragma once

#include "backend/Database.h"

namespace backend {

/// Sets the connection up and creates the tables in a new file. Throws DatabaseError, leaving the file as it is, when
/// it belongs to another program or to another version of the schema.
void prepareSchema(Database& database);

} // namespace backend
