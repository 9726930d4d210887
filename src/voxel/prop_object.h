#pragma once

#include "platform/scene/component.h"
#include "voxel/sections.h"

namespace vorn {

/// A ready-made ornament on a building.
class VornPropObject : public Component {
 public:
  /// Followed by the prop's number.
  static constexpr const char* kTemplateFolder = "Prefabs/Prop/";

  /// Sets the local pose.
  void SetPropData(const VornPropData& record);
  /// With the position and rotation that it has in the world.
  const VornPropData& GetPropData();
  bool CheckPropObject() const { return true; }

 private:
  VornPropData vornPropData;
};

}  // namespace vorn
