#pragma once

#include "core/xyz.h"
#include "platform/image/image.h"
#include "platform/scene/layers.h"

namespace vorn {

/// Quarter turns in one byte, two bits for each axis. Combine one value per axis with `|`.
enum class ByteAngleFlag : uint8_t {
  Zero = 0,
  Z_90 = 1,
  Z_180 = 2,
  Z_270 = 3,
  Y_90 = 4,
  Y_180 = 8,
  Y_270 = 12,
  X_90 = 16,
  X_180 = 32,
  X_270 = 48,
};

constexpr ByteAngleFlag operator|(ByteAngleFlag a, ByteAngleFlag b) {
  return static_cast<ByteAngleFlag>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

struct VornLayerMask {
  static constexpr LayerMask voxelLayerMask = Layers::Mask("VoxelObject");
  static constexpr LayerMask objectLayerMask = Layers::Mask("StaticObject", "VoxelObject", "VornTile");
};

/// Conversions between stored values and the scene's.
struct Extensions {
  static Vec3 XYZToVector3(XYZ xyz) { return {xyz.x, xyz.y, xyz.z}; }
  static Quat XYZWToQuaternion(XYZW xyzw) { return {xyzw.w, xyzw.x, xyzw.y, xyzw.z}; }

  static Vec3 ToEulerAngles(ByteAngleFlag byteAngles);
  /// Takes angles in [0, 360) and rounds each down: 89.9 is no turn.
  static ByteAngleFlag ToByteAngles(Vec3 rotation);

  static constexpr LayerMask GetVoxelLayerMask(LayerMask = 0) { return VornLayerMask::voxelLayerMask; }
  /// Without the ground tiles, unlike VornLayerMask::objectLayerMask.
  static constexpr LayerMask GetObjectLayerMask(LayerMask = 0) { return Layers::Mask("StaticObject", "VoxelObject"); }

  static Image ScaleTexture(const Image& source, int targetWidth, int targetHeight);
};

}  // namespace vorn
