#pragma once

#include "platform/scene/object.h"

namespace vorn {

/// A panel with every widget of the kit, on the right third of a 1920 x 1080 canvas.
void BuildWidgetGallery(Object& canvas);

}  // namespace vorn
