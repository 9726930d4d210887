#pragma once

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace vorn {

/// Rebuilds the personal world's walkable surface from the floor, the theme and the placed buildings.
class MyWorldNavMeshBaker : public Component {
 public:
  Ref<NavMeshSurface> surface;
  /// When the later update of a bake has finished.
  Signal<> OnBakeComplete;

  /// Returns at once; the surface is whole at the end of this frame, and updated again in a later one.
  void Bake();

 private:
  void OnCreate() override;
  Routine Rebuild();
};

}  // namespace vorn
