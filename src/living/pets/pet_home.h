#pragma once

#include "platform/math/math.h"

namespace vorn {

/// What the pets ask of the personal world that they live in. The personal world registers one while its scene runs
/// and clears it when it goes; while none is registered, the personal pet has no home to be placed in.
///
/// The personal world calls `PetManager::InitilizeMyWorldPet` after `PetManager::OnPetDataLoaded`, once its theme
/// and its walkable surface exist, to place the user's active pet.
class PetHome {
 public:
  static inline PetHome* registered = nullptr;

  /// Rebuilds the world's walkable surface; it may finish in a later frame.
  virtual void BakePetSurface() = 0;
  /// Where the active pet appears: one of the current theme's pet spawn points, a new choice each time.
  virtual Vec3 PetSpawnPoint() const = 0;

 protected:
  ~PetHome() = default;
};

}  // namespace vorn
