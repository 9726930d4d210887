#pragma once

#include "content/zones/zone_layout.h"
#include "platform/math/shapes.h"

namespace vorn {

class Object;

/// Builds a zone's look straight from its layout, for pictures: no server, no colliders, no behaviour. `area` is in the
/// world's x and z; without one, all of the zone is built. Rides and picture panels are not part of it.
void BuildZoneScenery(const ZoneLayout& layout, Object& parent, std::optional<Rect> area = {});

/// Puts a camera's object at one of the layout's views, lets it see all details, and gives the area that is worth
/// building for it. Every zone has the view "postcard". Throws std::out_of_range for an unknown name.
Rect TakeView(const ZoneLayout& layout, Object& camera, std::string_view name = "postcard");

}  // namespace vorn
