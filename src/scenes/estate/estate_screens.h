#pragma once

#include "scenes/hud/city_hud.h"

namespace vorn {

/// The land view and its rig, the building card, the my-estate panel and their templates. Needs the city's HUD and
/// player rig.
void BuildEstate(const CityHud& hud);

}  // namespace vorn
