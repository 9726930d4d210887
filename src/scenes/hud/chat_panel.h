#pragma once

#include "chat/chatting_controller.h"
#include "ui/ui_manager.h"

namespace vorn {

/// The chat at the bottom centre: the log over the 3D view, the field and its send button. `ui` hides and shows it by
/// its state.
ChattingController& BuildChatPanel(Object& parent, UIManager& ui);

}  // namespace vorn
