#pragma once

#include "platform/scene/object.h"

namespace vorn {

class NewMinimapController;

/// The map's camera, and its frame in the top right corner of `hud`, where a tap folds it away.
NewMinimapController& BuildMinimap(Object& hud);

}  // namespace vorn
