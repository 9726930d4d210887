#pragma once

#include "content/city/scenery_kit.h"
#include "platform/math/random.h"

// Pieces that several tiles and props share.
namespace vorn {

inline constexpr Color kFlowerColors[] = {palette::kPink, palette::kYellow, palette::kSnow, palette::kRed,
                                          palette::kViolet};
inline constexpr Color kBrightColors[] = {palette::kRed,  palette::kTeal,   palette::kOrange, palette::kBlue,
                                          palette::kPink, palette::kViolet, palette::kPine};
inline constexpr Color kPastels[] = {Color::Hex(0xFFB3B8), Color::Hex(0xA8E6CF), Color::Hex(0xFFE08A),
                                     Color::Hex(0xA9D3FF), Color::Hex(0xFFF1D6), Color::Hex(0xD5BFF7),
                                     Color::Hex(0xFFC49B), Color::Hex(0x8FDDE3)};
inline constexpr Color kFoam = Color::Hex(0xEAF9FF);
inline const Paint kLitWindow{Color::Hex(0x86C5EC), palette::kWindowGlow.Shaded(0.85f)};
inline const Paint kDarkWindow{Color::Hex(0x79B4E0)};

void Flower(Model& model, Vec3 ground, Color color);
/// Along x, and an obstacle.
void Railing(SceneryKit& kit, float length, Paint paint);
/// A striped canopy that slopes out from a wall, hung by the middle of its upper edge.
void Awning(Model& model, Vec3 top, float width, float reach, Color color);
/// A striped cone.
void Canopy(Model& model, Vec3 rim, float radius, float height, Color color);
/// A flat, convex shape that is seen from both sides.
void Sheet(Model& model, std::vector<Vec3> corners, Paint paint);
/// A board with shining Hangul, on a wall.
void Signboard(SceneryKit& kit, std::string_view text, Vec3 center, Vec2 size, Color color);

}  // namespace vorn
