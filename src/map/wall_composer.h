#pragma once

#include <array>

#include "platform/scene/component.h"

namespace vorn {

/// Stretches four walls round the zone once its size is known.
class WallComposer : public Component {
 public:
  /// South, north, west and east. Each starts at the zone's first corner, with no length along its side.
  std::array<Ref<Object>, 4> wallPrefab;

  /// Adds this extent along x and z to the walls as they stand.
  void SetWallSize(int x, int y);

 private:
  void OnStart() override;
};

}  // namespace vorn
