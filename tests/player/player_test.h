/*
 * Builds a small scene with the managers, HUD parts, floor and camera rig that avatar tests need,
 * and offers helpers for input, obstacles and reading the avatar's state. The constructor
 * registers Build under the scene's name and loads the scene at once, which fills the shared
 * references. No avatar is made at that point: a test calls Spawn or starts one through
 * `registry`, and Player may be used only after that, as it dereferences what the registry holds.
 */
#pragma once

#include "backend/server_manager.h"
#include "core/update_manager.h"
#include "multiplayer/rpc_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "player/cameras/third_person_camera.h"
#include "player/control/main_vorn_player.h"
#include "player/main_player_legacy.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/kit/kit.h"
#include "scenes/player/player_parts.h"
#include "support/scene_test.h"
#include "ui/ui_manager.h"

namespace vorn {

/// The real avatar and camera rig on a flat floor, with as much of a HUD as they touch. The user is "Mina", and the
/// camera looks along +z.
class PlayerTest : public SceneTest {
 protected:
  explicit PlayerTest(const std::string& scene = "Field") {
    RegisterAvatarLooks();
    RegisterAvatarTemplates();
    // The builder captures this fixture, so the scene must not be loaded again once the fixture is
    // gone.
    Scenes::Register(scene, [this] { Build(); });
    Scenes::LoadNow(scene);
    Step();
  }

  /// Stands an avatar that is in no room on the origin.
  void Spawn() {
    registry->MakeSinglePlayAvatar(CharacterTypes::eOneBodyJ, {}, {});
    Step(3);
  }
  MainVornPlayer& Player() const { return *registry->GetMainVornPlayer(); }
  Vec3 Position() const { return Player().object.Position(); }
  float Parameter(NameHash name) const { return Player().animator->GetFloat(name); }

  // Raises the HUD's own signal instead of a key press, then steps once so that the jump has begun
  // when the caller looks.
  void PressJump() {
    hud->onJumpPressed();
    Step();
  }
  static void Hold(Key key, float seconds) {
    InputFeed::KeyPress(key, true);
    Pass(seconds);
    InputFeed::KeyPress(key, false);
    // The extra step lets the release be seen before the test goes on.
    Step();
  }
  static Object& Block(Vec3 center, Vec3 size) {
    Object& block = Object::Create("Block");
    block.SetPosition(center);
    block.Add<BoxCollider>(size);
    return block;
  }

  Ref<MainPlayerLegacy> registry;
  Ref<ThirdPersonCamera> camera;
  Ref<UIManager> hud;
  Ref<Object> floor;

 private:
  void Build() {
    Object::Create("ServerManager").Add<ServerManager>().loginedUserInfo = {.id = "Mina", .username = "Mina"};
    Object::Create("UpdateManager").Add<UpdateManager>();
    Object& calls = Object::Create("RPCManager");
    calls.Add<RPCManager>().pv = calls.Add<RoomView>("RPCManager");
    // A block is placed by its center: at y = -0.5 with a height of 1, its top lies exactly at y =
    // 0.
    floor = Block({0, -0.5f, 0}, {100, 1, 100});

    Object& canvas = CityCanvas("HUD");
    hud = canvas.Add<UIManager>();
    hud->portrait = StartHidden(Layer(canvas, "Portrait")).Add<PlayerPortrait>();
    hud->portrait->buff.buffImage = StartHidden(Box(canvas, "Buff", kWhite, 0));
    hud->portrait->buff.buffImageMask = Box(hud->portrait->buff.buffImage->object, "Mask", kWhite, 0);
    camera = BuildPlayerRig(&HudJoystick(canvas));
    camera->curYRot = 0;
    registry = MainPlayerLegacy::Inst();
  }
};

}  // namespace vorn
