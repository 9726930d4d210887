#include "content/modelling/palette.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/rooms/view.h"
#include "platform/scene/templates.h"
#include "player/avatars/vorn_player.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/kit/kit.h"
#include "scenes/sunlight.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/load_test/relmo_dummy.h"

namespace vorn {
namespace {

/// The middle of the square where the dummies appear, on the floor they stand on.
constexpr Vec3 kFloorCentre{69.5f, 2, 19.5f};
constexpr float kFloorSide = 32;

/// A body that others see and nobody steers: no player component, so it only stands where it was spawned.
void BuildHumanDummy(Object& avatar) {
  DressAvatar(avatar, CharacterTypes::eManA);
  avatar.SetLocalScale(Vec3(VornPlayer::kScale));
  auto& view = avatar.Add<RoomView>();
  view.syncPose = true;
  view.SyncAnimator(avatar.Get<Animator>());
}

}  // namespace

void RegisterLoadTestTemplate() {
  Templates::Register(RelmoDummy::kTemplate, BuildHumanDummy);
  Rooms::AllowTemplate(RelmoDummy::kTemplate);
}

void BuildLoadTestScene() {
  BuildSunlight();
  Object& floor = Object::Create("Floor");
  floor.SetLocalPose(kFloorCentre, Euler(90, 0, 0), Vec3(kFloorSide));
  floor.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()), Material::Make({.color = palette::kGrass}))
      .SetCastsShadows(false);

  Object& eye = Object::Create("Camera");
  eye.tag = Camera::kMainTag;
  eye.SetPosition(kFloorCentre + Vec3(0, 2.5f, 9));
  // From the side that the dummies face, which is +z.
  eye.LookAt(kFloorCentre + Vec3(0, 0, 2));
  eye.Add<Camera>();

  Object& canvas = CityCanvas("LoadTest");
  Object& panel = Place(HudPanel(canvas, "Status"), Anchor::TopLeft, Vec2(theme::kMargin), {520, 0});
  auto& dummy = Object::Create("RelmoDummy").Add<RelmoDummy>();
  dummy.Info = Strong(panel, {});
  // Until the first room is joined; the status that replaces it is the same in both languages.
  dummy.Info->text = Localized{.ko = "방에 들어가는 중…", .en = "Joining a test room…"}.Get();
}

}  // namespace vorn
