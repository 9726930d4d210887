#pragma once

#include "platform/render/graphics.h"

namespace vorn {

/// Draws the screen's canvases, or those in the world that the pass's camera sees.
void DrawWidgets(const OverlayPass& pass);

}  // namespace vorn
