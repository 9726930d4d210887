#pragma once

#include "content/zones/zone_layout.h"
#include "server/seed/zone_seed.h"

namespace vorn {

/// A layout as the server stores it: its sections' files, and its buildings with their owners. Only a zone with a
/// spawn gets a pool cache, so that the others show how the game does without.
ZoneSeed CitySeed(const ZoneLayout& layout);

}  // namespace vorn
