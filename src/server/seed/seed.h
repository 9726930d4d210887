#pragma once

#include "server/store/database.h"

namespace vorn {

/// Puts in what the game ships with. It runs at every start, and keeps what players and operators have changed.
void Seed(Database& db);

}  // namespace vorn
