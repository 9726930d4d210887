#pragma once

#include "player/cameras/building_pointer.h"

namespace vorn {

/// A camera that watches the avatar from a fixed offset, and marks the tile of the building under the pointer.
class RealCamController : public Component {
 public:
  static inline Ref<Object> Target;
  Vec3 Offset;
  BuildingPointer pointer;

  /// Takes the local avatar, if there is one.
  static void FindTarget();
  void UpdateMailBoxRaycast();

 private:
  void OnFrame() override { UpdateMailBoxRaycast(); }
  void OnFixedStep() override;
};

}  // namespace vorn
