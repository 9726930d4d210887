#pragma once

#include "scenes/hud/city_hud.h"

namespace vorn {

/// The land view and its rig, the building card, the my-estate panel and their templates. Needs the city's HUD and
/// player rig.
void BuildEstate(const CityHud& hud);

/// The particles of the built (gravity -6) and demolished (-2) effects on `holder`, stopped: a burst of 14 small
/// copies of a building, whose mesh `PlayShapes` gives them.
ParticleSystem& AddShapeBurst(Object& holder, float gravity);

}  // namespace vorn
