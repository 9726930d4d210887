/*
 * Registers two templates for each body type from `eCnt` upwards: one that rooms share, and a
 * plain twin for local use. Both are built by BuildAvatar, which gives the look, name tag,
 * collision and footsteps. The shared one then adds what others need to see it move: a room view,
 * a spawner and a minimap icon.
 */
#include "content/modelling/model.h"
#include "content/sounds/footstep.h"
#include "platform/render/renderer.h"
#include "player/avatars/other_vorn_player.h"
#include "player/avatars/pedestrian_spawner.h"
#include "player/control/my_vorn_player.h"
#include "player/main_player_legacy.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/hud/bubbles.h"
#include "scenes/kit/theme.h"
#include "scenes/player/player_parts.h"

namespace vorn {
namespace {

// In the avatar's own units, before its scale.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kHighestStep = 0.5f;
constexpr float kNameTagHeight = 2.3f;

void BuildAvatar(Object& avatar, CharacterTypes type) {
  avatar.SetLayer(Layers::Number(OtherVornPlayer::kLayer));
  DressAvatar(avatar, type);
  avatar.SetLocalScale(Vec3(VornPlayer::kScale));
  BuildNameTag(avatar, kUp * kNameTagHeight);

  // The centre at 1.8 / 2 = 0.9 puts the capsule's foot at the avatar's origin.
  auto& body = avatar.Add<CharacterController>(kRadius, kHeight, kUp * kHeight / 2.0f);
  body.stepOffset = kHighestStep;
  // Everybody arrives on the same spot, and nobody should be able to bar a door.
  body.blockedBy = ~Layers::Mask(OtherVornPlayer::kLayer, MyVornPlayer::kLayer);

  auto& steps = avatar.Add<AnimationSoundEvent>();
  steps.walk = avatar.Add<AudioSource>();
  steps.walk->clip = FootstepSound();
}

Renderer& BuildMinimapIcon(Object& avatar) {
  // Made on the first call and shared by all later icons.
  static const MeshPtr disc = Model().Cylinder({}, 2, 0.1f, kWhite, 12).Finish();
  Object& icon = avatar.AddChild("MinimapIcon", kUp * kNameTagHeight);
  // The main camera's mask leaves this layer out, so the disc does not hover over heads in the
  // normal view.
  icon.SetLayer(Layers::Number("Minimap"));
  auto& renderer = icon.Add<MeshRenderer>(disc);
  renderer.SetCastsShadows(false);
  return renderer;
}

void BuildSharedAvatar(Object& avatar, CharacterTypes type) {
  BuildAvatar(avatar, type);
  auto& view = avatar.Add<RoomView>();
  view.syncPose = true;
  // The animator is looked up on the avatar, so this must follow BuildAvatar.
  view.SyncAnimator(avatar.Get<Animator>());
  auto& spawner = avatar.Add<VornPlayerSpawner>();
  spawner.MinimapIconOthers = BuildMinimapIcon(avatar);
  spawner.MinimapIconColorOthers = theme::kBad;
}

}  // namespace

void RegisterAvatarTemplates() {
  // `eCnt` is no costume, and so stands for all the bodies that are made of parts.
  for (int number = static_cast<int>(CharacterTypes::eCnt); number < kCharacterTypeCount; ++number) {
    const auto type = static_cast<CharacterTypes>(number);
    Templates::Register(AvatarPath(type), [type](Object& avatar) { BuildSharedAvatar(avatar, type); });
    Rooms::AllowTemplate(AvatarPath(type));
    // The twin is not passed to Rooms::AllowTemplate.
    Templates::Register(MainPlayerLegacy::GetAvatarPathByType(type),
                        [type](Object& avatar) { BuildAvatar(avatar, type); });
  }
}

}  // namespace vorn
