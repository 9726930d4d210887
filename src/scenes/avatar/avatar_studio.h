#pragma once

#include "backend/records/avatar.h"
#include "platform/image/image.h"
#include "platform/render/assets.h"

namespace vorn {

/// One avatar, caught at a moment of a motion.
struct Sitting {
  UserAvatarData look{.charType = UserAvatarData::kDefaultCharType};
  std::string state = "Idle";
  float phase = 0;
  /// Degrees away from facing the camera.
  float turn = 12;
};

/// What a square picture shows, in the avatar's own units.
struct Framing {
  float middle = 0;
  float height = 0;
};
inline constexpr Framing kHeadAndShoulders{1.42f, 1.3f}, kFullLength{1.05f, 2.3f};

/// A row of square pictures on a clear ground. It takes them at once, so not while a scene or template is being built.
Image PhotographAvatars(std::span<const Sitting> sittings, Framing framing, int pixels);
/// A model seen from the front and a little above and to the side, filling a square picture on a clear ground; at
/// once, like PhotographAvatars.
Image PhotographModel(const MeshPtr& mesh, int pixels);

}  // namespace vorn
