#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vorn {

/// A developer's way into a personal world: a button loads a scene with this world's id waiting for it.
class TestLoadScene : public Component {
 public:
  /// Empty opens the signed-in player's own world.
  std::string worldID;

  /// The scene changes at the next frame, so the id is in place when the new scene's components are made.
  void LoadScene(const std::string& sceneName);
};

}  // namespace vorn
