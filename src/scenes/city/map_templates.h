#pragma once

#include "content/city/scenery_kit.h"

namespace vorn {

class Object;

/// The templates of all ground tiles, minimap tiles and fixed props. Lamps come with their lights and benches with
/// their seats.
void RegisterMapTemplates();

/// Gives the object a renderer for each of the model's parts, and nothing else.
void ShowScenery(Object& object, const SceneryModel& model);

}  // namespace vorn
