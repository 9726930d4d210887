#pragma once

#include <string>
#include <vector>

#include "core/language.h"
#include "platform/render/assets.h"

// What the floors above ask of a scene's HUD. Each does nothing in a scene without that part of the HUD.
namespace vorn::hud {

/// The portrait fetches and shows the coin and cash balances again.
void RefreshBalances();
/// A sound of the shared table.
void PlayEffect(int index);
/// The two-second alert.
void Alert(const std::string& text);
void Alert(const Localized& text);
/// The item-received popup with its message and caption.
void ShowItem(const std::vector<std::string>& texts, SpritePtr picture, bool defaultSize);

}  // namespace vorn::hud
