#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace vorn {

enum class Shadows { None, Hard, Soft };

/// A sun shines along its object's +z. Of the point lights, the ones nearest the camera are used.
class Light : public Component {
 public:
  enum class Kind { Sun, Point };

  Kind kind = Kind::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  ///< Of a point light.
  Shadows shadows = Shadows::None;
};

}  // namespace vorn
