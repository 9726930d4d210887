#pragma once

#include "scenes/kit/kit.h"
#include "ui/hud/hud_root.h"
#include "ui/ui_manager.h"

// The pieces that a HUD is put together from. Each fills in the fields of the manager that drives it.
namespace vorn {

void BuildLoadingScreen(Object& parent, UI2DVisibilityController& root);
/// Hidden. The heading welcomes the player to the city unless told otherwise; the day and night row at the top left
/// holds `skyButtons` buttons.
Object& BuildGuide(Object& parent,
                   const Localized& heading = {.ko = "도시에 오신 것을 환영해요!", .en = "Welcome to the city!"},
                   int skyButtons = 2);
PlayerPortrait& BuildPortrait(Object& parent);
/// The display board goes on `menuLayer` and the signboard on `parent`.
void BuildBoards(Object& parent, Object& menuLayer, UIManager& ui);
/// Only the scrolling signboard, which tells of the pet's mood; `menuLayer` is a sibling that lies over it.
void BuildSignboard(Object& parent, Object& menuLayer, UIManager& ui);
/// The particles in the world, and the frame that marks a change of view.
void BuildHudEffects(Object& parent, UIManager& ui);

/// Returns the dialog's card, for more rows.
Object& BuildOptions(Object& parent, UIManager& ui);
void BuildPhotoMode(Object& parent, UIManager& ui);

VornPopupManager& BuildPopups(Object& parent);
/// The templates of the alert, the question and the text window.
void SetWindowTemplates(UIManager& ui);
FadeOutText& BuildFadeOutText(Object& parent);
ToastMessage& BuildToast(Object& parent);

/// A round HudButton of a menu row, named for tests and scripts.
Button& MenuButton(Object& row, std::string name, const std::string& icon);
/// In the bottom right corner, `kJumpButtonSize` across.
Button& BuildJumpButton(Object& parent);

/// Makes every button on and below an object click.
void AddClickSounds(Object& root);

}  // namespace vorn
