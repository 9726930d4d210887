#pragma once

#include "platform/widgets/graphic.h"

/// The colours and sizes of every screen. Sizes are in canvas units.
namespace vorn::theme {

inline constexpr Color kInk = Color::Hex(0x1F2540);
inline constexpr Color kMuted = Color::Hex(0x6B7390);
inline constexpr Color kCard = Color::Hex(0xFFFFFF);
inline constexpr Color kPage = Color::Hex(0xF4F6FB);
inline constexpr Color kPrimary = Color::Hex(0x4C6FFF);
inline constexpr Color kCoin = Color::Hex(0xFFB020);
inline constexpr Color kGood = Color::Hex(0x22B573);
inline constexpr Color kBad = Color::Hex(0xF0506E);
/// Behind white text over the 3D view.
inline constexpr Color kHud = kInk.WithAlpha(0.6f);
/// Over whatever lies behind a dialog.
inline constexpr Color kDim = kInk.WithAlpha(0.55f);
inline constexpr Color kPrimarySoft = Color::Hex(0xE8EDFF);
/// Borders, dividers and empty tracks.
inline constexpr Color kLine = Color::Hex(0xDADFEC);

inline constexpr float kHeadingSize = 44, kBodySize = 32, kCaptionSize = 26;
inline constexpr float kIconSize = 48;

/// Spacing goes in steps of this.
inline constexpr float kStep = 8;
inline constexpr float kGap = 2 * kStep;
inline constexpr float kMargin = 3 * kStep;
inline constexpr float kCardPadding = 5 * kStep;
inline constexpr float kRadius = 24;
/// As a corner radius: a pill or a disc.
inline constexpr float kRound = 1e4f;
/// The least size of anything to tap.
inline constexpr float kTapSize = 88;

inline constexpr Vec2 kCitySize{1920, 1080}, kTitleSize{1080, 1920};

inline constexpr Graphic::Shadow kCardShadow{kInk.WithAlpha(0.16f), {0, -8}, 48};
inline constexpr Graphic::Shadow kKnobShadow{kInk.WithAlpha(0.3f), {0, -2}, 12};

}  // namespace vorn::theme
