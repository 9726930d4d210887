/*
 * Holds the named colours as compile-time constants, so that models can put them straight into
 * constexpr tables and paints. Nothing here runs or keeps state. Being inline, the constants have
 * one definition however many source files include the header. A changed value recolours
 * everything built from that name, whatever heading it stands under here.
 */
#pragma once

#include "platform/math/color.h"

/// The colours that everything in the world is made of.
namespace vorn::palette {

// Ground and water.
inline constexpr Color kGrass = Color::Hex(0x8FD16A);
inline constexpr Color kPaving = Color::Hex(0xE9E2D4);
inline constexpr Color kRoad = Color::Hex(0x5B6270);
inline constexpr Color kWater = Color::Hex(0x56B8E6);
inline constexpr Color kSand = Color::Hex(0xF3DFA8);
inline constexpr Color kSoil = Color::Hex(0xB98A5E);

// Plants.
inline constexpr Color kLeaf = Color::Hex(0x5DB75B);
inline constexpr Color kPine = Color::Hex(0x2F8F63);
inline constexpr Color kBlossom = Color::Hex(0xFFC1D6);

// Building stuffs.
inline constexpr Color kSnow = Color::Hex(0xFAFAF7);
inline constexpr Color kCream = Color::Hex(0xFFF1D6);
inline constexpr Color kStone = Color::Hex(0xC5C3BE);
inline constexpr Color kSteel = Color::Hex(0x8D99AB);
inline constexpr Color kSlate = Color::Hex(0x465069);
inline constexpr Color kInk = Color::Hex(0x262A40);
// Fireplace() in my_world_models.cpp declares its own kBrick, which hides this one, so a change
// here does not reach the hearth.
inline constexpr Color kBrick = Color::Hex(0xCF6F52);
// Also the dog's fur in pet_models.cpp, so a new shade for furniture and floors recolours the dog
// too.
inline constexpr Color kWood = Color::Hex(0xD29A5F);
inline constexpr Color kBark = Color::Hex(0x7D5539);
inline constexpr Color kGlass = Color::Hex(0x9AD6F2);

// Paint.
inline constexpr Color kRed = Color::Hex(0xEE5253);
inline constexpr Color kOrange = Color::Hex(0xFF9548);
inline constexpr Color kYellow = Color::Hex(0xFFD147);
inline constexpr Color kMint = Color::Hex(0x7FE0C0);
inline constexpr Color kTeal = Color::Hex(0x23AFA6);
inline constexpr Color kBlue = Color::Hex(0x4C86F5);
inline constexpr Color kNavy = Color::Hex(0x2D3F7C);
inline constexpr Color kViolet = Color::Hex(0x9B7BEA);
inline constexpr Color kPink = Color::Hex(0xFF86AE);

inline constexpr Color kSkin = Color::Hex(0xFFD9B8);

// Night.
inline constexpr Color kNight = Color::Hex(0x141B3D);
inline constexpr Color kWindowGlow = Color::Hex(0xFFD98A);

}  // namespace vorn::palette
