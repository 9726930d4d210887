/*
 * Sets up a stage where the avatars stand on three coloured steps in front of a fixed camera, with
 * controls to turn them, change their clothes and pick a motion. BuildSteps and the avatar loop
 * place things with the same kSpacing, so the feet stay on the steps when it changes. AvatarParade
 * holds the motions and the avatars, and the controls act through it.
 */
#include "content/avatars/motions.h"
#include "content/avatars/skeleton.h"
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "platform/physics/collider.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/sunlight.h"
#include "tools/avatar_parade.h"

namespace vorn {
namespace {

constexpr int kRows = 3, kPerRow = 8;
/// From one avatar to its neighbour, and to the one on the step behind.
constexpr Vec3 kSpacing{0.56f, 0.62f, 0.8f};

void BuildSteps() {
  constexpr Color kColors[kRows] = {palette::kPaving, palette::kMint, palette::kBlossom};
  Model steps;
  // The grass lies at -0.1 while the steps start at -0.2, so their lower edges are sunk in it and
  // no gap shows.
  steps.Patch(kUp * -0.1f, Vec2(200), palette::kGrass);
  for (int row = 0; row < kRows; ++row) {
    // Zeroing x leaves the height and depth of the step: row 2 gives y = 1.24 and z = 1.6, and its
    // box is 1.44 high, counted from -0.2.
    const Vec3 top = Vec3(0, 1, 1) * kSpacing * static_cast<float>(row);
    steps.SoftBox({0, -0.2f, top.z}, {kSpacing.x * (kPerRow + 0.6f), top.y + 0.2f, kSpacing.z}, 0.02f, kColors[row]);
  }
  Object& stage = Object::Create("Steps");
  stage.Add<MeshCollider>(stage.Add<MeshRenderer>(steps.Finish()).GetMesh());
}

}  // namespace

void BuildAvatarExhibit(Object& canvas) {
  BuildSunlight();
  BuildSteps();
  Object& eye = Object::Create("Camera");
  eye.tag = Camera::kMainTag;
  eye.SetLocalPose({0, 2.1f, -5.6f}, Euler(10, 0, 0), Vec3(1));
  eye.Add<Camera>().fieldOfView = 27;

  auto& parade = Object::Create("Parade").Add<AvatarParade>();
  // Each state of the avatar controller gets a controller of its own, so that a motion can be
  // shown by itself.
  for (const auto& state : AvatarController()->states) parade.motions.push_back(SoloController(state.name));
  for (int number = 0; number < kCharacterTypeCount; ++number) {
    const auto type = static_cast<CharacterTypes>(number);
    if (type == CharacterTypes::eCnt) continue;
    // The costumes come first, and the shorter row of modular bodies stands at the back.
    const int row = (number / kPerRow + kRows - 1) % kRows;
    // Centres the row around x = 0: eight avatars run from -3.5 to 3.5, and seven from -3 to 3.
    const float column = static_cast<float>(number % kPerRow) - (IsOneBody(type) ? 3.5f : 3);
    Object& avatar = parade.object.AddChild(NameOf(type), Vec3(column, row, row) * kSpacing);
    avatar.SetLocalScale(Vec3(skeleton::kCityScale));
    parade.avatars.emplace_back(DressAvatar(avatar, type))->SetMeshCostume(number);
  }

  Object& controls = Place(Row(canvas), Anchor::TopRight, Vec2(theme::kMargin));
  Sized(SliderBar(controls, "Turn", 0, 360), {320, 0}).onValueChanged.Connect(parade, &AvatarParade::Turn);
  HudTextButton(controls, {.ko = "갈아입기", .en = "Change clothes"}, "checkroom")
      .onClick.Connect(parade, &AvatarParade::ChangeClothes);
  parade.list = Sized(DropDownBox(controls, "Motions"), {360, 0});
}

}  // namespace vorn
