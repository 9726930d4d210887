#pragma once

#include "platform/math/color.h"
#include "platform/render/listed.h"

namespace vorn {

enum class Shadows { None, Hard, Soft };

/// A sun shines along its object's +z; the brightest one counts. Of the point lights that reach a surface, the four
/// nearest the camera are used, and only the nearest that has shadows casts them, downward like a street lamp.
class Light : public Listed<Light> {
 public:
  enum class Kind { Sun, Point };

  /// With Environment's own ambient light, this sun shows level ground in exactly its colours. More light than that
  /// does not wash them out: the picture is dimmed to match, and only the shade gets deeper.
  static constexpr Color kDaylight = Color::Hex(0xFFEABC);
  static constexpr float kDaylightIntensity = 0.8f;
  static constexpr Vec3 kDaylightEuler{50, -35, 0};

  Kind kind = Kind::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  ///< Of a point light.
  Shadows shadows = Shadows::None;
};

}  // namespace vorn
