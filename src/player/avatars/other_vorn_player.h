#pragma once

#include "platform/math/color.h"
#include "player/avatars/vorn_player.h"

namespace vorn {

class Renderer;

/// Another player's avatar. Its room view moves and animates it.
class OtherVornPlayer : public VornPlayer {
 public:
  static constexpr const char* kTag = "OtherPlayer";
  static constexpr const char* kLayer = "PseudoAmbient";

  /// A player's name, and whether that player got on the bus or off it. The bus shows a copy of each rider.
  static inline Signal<const std::string&, bool> onRideBus;

  void rideOn() override;
  void rideOff() override;
  void rideOnBoard() override;
  void rideOffBoard() override;
  /// A rider's own avatar is hidden.
  void RideBus(bool isOn);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// On each avatar that is shared with the room: gives our own the controller, and makes the rest OtherVornPlayers.
class VornPlayerSpawner : public Component {
 public:
  Ref<Renderer> MinimapIconOthers;
  Color MinimapIconColorOthers = kWhite;

 private:
  void OnStart() override;
};

}  // namespace vorn
