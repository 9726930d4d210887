/*
 * Dresses the kit's HUD button for two uses: a named button in a menu row, and the jump button in
 * its corner.
 */
#include "scenes/hud/hud_layout.h"
#include "scenes/hud/hud_parts.h"

namespace vorn {

using namespace theme;

Button& MenuButton(Object& row, std::string name, const std::string& icon) {
  return Named(HudButton(row, icon, kTapSize), std::move(name));
}

Button& BuildJumpButton(Object& parent) {
  Button& jump = Named(HudButton(parent, "keyboard_double_arrow_up", kJumpButtonSize), "Jump");
  jump.face->outline = {kWhite, 4};
  // Keeps the keyboard's focus from stopping here.
  jump.tabStop = false;
  return Place(jump, Anchor::BottomRight, Vec2(kJumpButtonMargin));
}

}  // namespace vorn
