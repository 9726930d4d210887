/*
 * Adds compile-time colours to the namespace that the shared palette already uses, so callers name
 * them just like the general ones, and a name that is taken there would not compile.
 */
#pragma once

#include "content/modelling/palette.h"

/// Skin, hair and cloth that only avatars have.
namespace vorn::palette {

inline constexpr Color kFair = Color::Hex(0xFFE6D2), kTan = Color::Hex(0xEDB587), kBronze = Color::Hex(0xC98B5E),
                       kUmber = Color::Hex(0x9A6444);
inline constexpr Color kRaven = Color::Hex(0x37344A), kCocoa = Color::Hex(0x5E3D2E), kChestnut = Color::Hex(0x9A5B34),
                       kGinger = Color::Hex(0xE07B39), kBlond = Color::Hex(0xF5CE73), kSilver = Color::Hex(0xD5D9E6);
inline constexpr Color kDenim = Color::Hex(0x4470B8), kKhaki = Color::Hex(0xC9B083), kWine = Color::Hex(0xA52F4A),
                       kGold = Color::Hex(0xF7BE38), kStraw = Color::Hex(0xF2D488);

}  // namespace vorn::palette
