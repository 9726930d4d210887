#pragma once

#include "server/store/database.h"

namespace vorn {

/// The residents' personal worlds, for the browser to show: most public, two private, their buildings on the plots,
/// likes and visits. A resident who has a world keeps it as it is.
void SeedWorlds(Database& db);

}  // namespace vorn
