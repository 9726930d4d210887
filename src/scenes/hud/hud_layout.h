#pragma once

#include "scenes/kit/theme.h"

// Where the corners of a HUD are, on the 1920 x 1080 layout. The city and the personal world share them, and what
// sits between the corners is placed from these figures.
namespace vorn {

/// The minimap's frame, in the top right corner.
inline constexpr float kMinimapSide = 280;
/// The player's picture in the top left corner; the portrait is as tall as it.
inline constexpr float kFaceSize = 128;
/// The longest player name before it shrinks, and the buff's icon, both on the portrait's row.
inline constexpr float kLongestName = 320, kBuffSize = 72;
/// The portrait's row at its widest: the picture, the name and balances at the longest name, and a buff.
inline constexpr float kPortraitWidest =
    kFaceSize + theme::kStep + (2 * theme::kMargin + kLongestName) + theme::kStep + kBuffSize;

inline constexpr float kJumpButtonSize = 176, kJumpButtonMargin = 88;

/// The first row of menu buttons grows to the left from beside the minimap; a second row lies under it.
inline constexpr Vec2 kMenuRowCorner{theme::kMargin + kMinimapSide + theme::kGap, theme::kMargin};
inline constexpr Vec2 kSecondMenuRowCorner{kMenuRowCorner.x, kMenuRowCorner.y + theme::kTapSize + theme::kGap};
/// Photo, options and leaving, under the minimap.
inline constexpr Vec2 kSubMenuRowCorner{theme::kMargin, theme::kMargin + kMinimapSide + theme::kGap};
/// The city's first row holds the news, the land view, the player's buildings and the event.
inline constexpr int kFirstRowButtons = 4;

/// How wide a row of `buttons` menu buttons is.
constexpr float MenuRowWidth(int buttons) { return buttons * theme::kTapSize + (buttons - 1) * theme::kStep; }

}  // namespace vorn
