#pragma once

#include "player/gestures/empathy_controller.h"
#include "ui/ui_manager.h"

namespace vorn {

/// The fan round the jump button, and the menus that it opens.
EmpathyController& BuildGestureMenu(Object& playLayer, UIManager& ui);

}  // namespace vorn
