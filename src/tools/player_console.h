#pragma once

#include <string>

#include "backend/records/avatar.h"
#include "platform/scene/component.h"

namespace vorn {

class MainVornPlayer;

/// Does to the local avatar what items do, without owning them:
///
///     call Player Potion speed | jump | fly | giant | mini
///     call Player Body TYPE             (0 to 6, or a costume from 8 to 23)
///     call Player Part SLOT INDEX
///     call Player Place X Y Z | Teleport INDEX | Face YAW
///     call Player Chair NAME            (stands by the nearest seat under an object of that name; "" for any)
///     call Player Show 0 | 1
///     call Player List                  (prints every avatar: name, type, scale, motion, x y z, parts)
class PlayerConsole : public Component {
 public:
  void Potion(const std::string& kind);
  void Body(CharacterTypes type);
  void Part(Parts slot, int index);
  void Chair(const std::string& name);
  void List();

 private:
  void OnCreate() override;
  /// Throws while there is none.
  static MainVornPlayer& Player();
};

}  // namespace vorn
