#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "core/language.h"
#include "core/on_set_language.h"
#include "platform/image/image.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "ui/effects/motion_effects.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2i kFlagPixels{150, 100};
constexpr float kFlagPixelsPerUnit = 300;

/// The same seen from behind: a red and blue disc for Korean, a red cross for English.
SpritePtr Flag(bool english) {
  constexpr float kBar = 10, kDisc = 27;
  Image image(kFlagPixels.x, kFlagPixels.y);
  for (int y = 0; y < kFlagPixels.y; ++y) {
    for (int x = 0; x < kFlagPixels.x; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5f - Vec2(kFlagPixels) / 2.0f;
      Color color = kWhite;
      if (english && std::min(std::abs(point.x), std::abs(point.y)) < kBar) color = palette::kRed;
      if (!english && glm::length(point) < kDisc) color = point.y > 0 ? palette::kRed : palette::kBlue;
      image.At(x, y) = color;
    }
  }
  SpritePtr sprite = Sprite::Make(std::move(image));
  sprite->pixelsPerUnit = kFlagPixelsPerUnit;
  return sprite;
}

/// A pole whose flag is the language's, and which swings round to face the camera.
void BuildFlagpole(Vec3 position) {
  constexpr float kHeight = 1.3f;
  Model pole;
  pole.Cylinder({}, 0.02f, kHeight, palette::kSlate).Ball({0, kHeight, 0}, Vec3(0.04f), palette::kYellow);
  Object& mast = Object::Create("Flagpole");
  mast.SetPosition(position);
  mast.Add<MeshRenderer>(pole.Finish());

  Object& swivel = mast.AddChild("Swivel", {0, kHeight - 0.2f, 0});
  swivel.Add<LookRotationMain>();
  Object& flag = swivel.AddChild("Flag", {-Vec2(kFlagPixels).x / kFlagPixelsPerUnit / 2, 0, 0});
  flag.Add<SpriteRenderer>();
  auto& language = flag.Add<OnSetLanguage3D>();
  language.sprite = {Flag(false), Flag(true)};
}

/// A ball that circles, and an arrow that keeps pointing at it.
void BuildOrbit(Vec3 centre) {
  constexpr float kRadius = 0.7f;
  Object& hub = Object::Create("Orbit");
  hub.SetPosition(centre);
  hub.SetEulerAngles({-90, 0, 0});  // Its own z axis is the world's up, about which Rotate turns it.
  hub.Add<Rotate>().speed = 60;
  Model ball;
  ball.Orb({}, Vec3(0.08f), palette::kYellow, 12);
  hub.AddChild("Ball", {kRadius, 0, 0}).Add<MeshRenderer>(ball.Finish());

  Model arrow;
  arrow.Cylinder({0, 0, 0}, 0.025f, 0.3f, palette::kBlue).Cone({0, 0.3f, 0}, 0.07f, 0, 0.14f, palette::kBlue);
  Model stand;
  stand.Cylinder({}, 0.015f, centre.y, palette::kSlate);
  Object& post = Object::Create("Pointer");
  post.SetPosition({centre.x, 0, centre.z});
  post.Add<MeshRenderer>(stand.Finish());
  Object& pointer = post.AddChild("Arrow", {0, centre.y, 0});
  auto& looking = pointer.Add<class LookRotation>();
  looking.target = hub.FindChild("Ball");
  // The arrow is built along y, and a look turns the object's z axis to the target.
  pointer.AddChild("Shaft").Add<MeshRenderer>(arrow.Finish()).object.SetLocalEuler({90, 0, 0});
}

}  // namespace

void BuildTurnersExhibit(Object& canvas) {
  Camera& camera = BuildCourtyard();
  camera.object.SetLocalPose({0, 1.2f, -3.4f}, Euler(12, 0, 0), Vec3(1));
  BuildFlagpole({-1.1f, 0, -1.2f});
  BuildOrbit({0.9f, 0.5f, -0.6f});

  Object& card = Place(Card(canvas, "Turners"), Anchor::BottomLeft, Vec2(kMargin), {760, 0});
  Body(card, {.ko = "깃발은 언제나 카메라를 보고, 화살표는 공을 따라가요.",
              .en = "The flag always faces the camera, and the arrow follows the ball."});
  Button& swap = SecondaryButton(card, {.ko = "English", .en = "한국어"});
  swap.onClick.Connect(card, [] { Language::Set(Language::IsEnglish() ? Language::kKorean : Language::kEnglish); });
}

}  // namespace vorn
