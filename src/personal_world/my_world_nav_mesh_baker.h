#pragma once

#include "living/pets/pet_home.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace vorn {

/// Rebuilds the personal world's walkable surface from the floor, the theme and the placed buildings. It is the pets'
/// home while it lives: they bake through it and appear at the current theme's pet spawn points.
class MyWorldNavMeshBaker : public Component, public PetHome {
 public:
  Ref<NavMeshSurface> surface;
  /// When the later update of a bake has finished.
  Signal<> OnBakeComplete;

  /// Returns at once; the surface is whole at the end of this frame, and updated again in a later one.
  void Bake();
  /// The surface has been built once since the baker came.
  bool HasSurface() const { return surface && surface->HasData(); }

  void BakePetSurface() override { Bake(); }
  /// The origin while no theme is shown.
  Vec3 PetSpawnPoint() const override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine Rebuild();
};

}  // namespace vorn
