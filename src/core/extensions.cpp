#include "core/extensions.h"

#include "core/image_utility.h"

namespace vorn {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kTurnBits = 0b11;
constexpr Vec3i kAxisShifts{4, 2, 0};

}  // namespace

Vec3 Extensions::ToEulerAngles(ByteAngleFlag byteAngles) {
  return (Vec3i(static_cast<int>(byteAngles)) >> kAxisShifts & kTurnBits) * kQuarterTurn;
}

ByteAngleFlag Extensions::ToByteAngles(Vec3 rotation) {
  const Vec3i turns = (Vec3i(rotation) / kQuarterTurn & kTurnBits) << kAxisShifts;
  return static_cast<ByteAngleFlag>(turns.x | turns.y | turns.z);
}

Image Extensions::ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
  return ImageUtility::ScaleTexture(source, targetWidth, targetHeight);
}

}  // namespace vorn
