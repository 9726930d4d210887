#pragma once

#include "multiplayer/relmo_manager.h"

namespace vorn {

class UIManager;

/// Answers what the floors below ask of the players: the HUD's buttons, the map's spawn point, the scene's remote
/// calls and the connection's wish for an avatar. It takes whichever of these its scene has.
class PlayerLinks : public LocalAvatarMaker {
 public:
  bool IsRecordDownloaded() const override;
  Routine MakeFromRecord() override;
  void MakeNow(const UserAvatarData& look, Vec3 position) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void LinkHud();
  void LinkRemoteCalls();

  Ref<UIManager> hud;
};

}  // namespace vorn
