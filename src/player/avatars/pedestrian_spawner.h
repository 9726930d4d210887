#pragma once

#include "backend/records/avatar.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace vorn {

class Customizer;

/// The template that the room shares for a body type; "Human" for all that are not costumes.
std::string AvatarPath(CharacterTypes type);

/// Makes the local avatar for everyone in the room, and publishes its look, name and id.
struct PedestrianSpawner {
  /// A new local avatar has been dressed, here or in a scene without a room. The shop's preview copies the look.
  static inline Signal<Customizer&> onDressed;

  /// Waits until the room is joined. Raises OnCharacterChange.
  static Routine MakePedestrian(UserAvatarData custom, Vec3 position);
  /// For a change of body: the caller destroys the old avatar, and raises OnCharacterChange.
  static void MakePedestrianSync(const UserAvatarData& custom, Vec3 position);

  /// Gives a fresh avatar its first look.
  static void Dress(Customizer& customizer, const UserAvatarData& custom);
};

}  // namespace vorn
