#pragma once

#include "platform/json/record.h"
#include "platform/math/math.h"

namespace vorn {

/// A position or scale as stored records hold it.
struct XYZ {
  XYZ() = default;
  XYZ(float valueX, float valueY, float valueZ) : x(valueX), y(valueY), z(valueZ) {}
  XYZ(Vec3 vector) : XYZ(vector.x, vector.y, vector.z) {}
  bool operator==(const XYZ&) const = default;

  float x = 0, y = 0, z = 0;
  JSON_FIELDS(x, y, z)
};

/// A rotation as stored records hold it. The default is all zeros, which is not the identity.
struct XYZW {
  XYZW() = default;
  XYZW(float valueX, float valueY, float valueZ, float valueW) : x(valueX), y(valueY), z(valueZ), w(valueW) {}
  XYZW(Quat rotation) : XYZW(rotation.x, rotation.y, rotation.z, rotation.w) {}
  bool operator==(const XYZW&) const = default;

  float x = 0, y = 0, z = 0, w = 0;
  JSON_FIELDS(x, y, z, w)
};

}  // namespace vorn
