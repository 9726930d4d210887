/*
 * Builds the exhibit of interface and world effects in the shared courtyard. Cell lays out a
 * captioned tile and returns the stage inside it, Token puts an icon on that stage, and
 * TappableCell goes back up to make the whole tile a button; BuildAnimations and BuildWidgets
 * combine these for each effect. Beside the board stand a speaking robot and its pet, whose
 * bubbles are started by a row of buttons through the EmoticonManager, and a drizzle of particles.
 */
#include "content/modelling/palette.h"
#include "content/sandbox/courtyard.h"
#include "core/build_settings.h"
#include "core/object_pooling_manager.h"
#include "core/scene_loader.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "scenes/hud/bubbles.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/effects/motion_effects.h"
#include "ui/effects/pop_up_effect.h"
#include "ui/effects/text_effects.h"
#include "ui/effects/ui_animation_efx.h"
#include "ui/effects/world_effects.h"
#include "ui/widgets/billboards.h"
#include "ui/widgets/inputs.h"
#include "ui/widgets/state_toggler.h"

namespace vorn {
namespace {

using namespace theme;

constexpr const char* kHeartSprite = "Sandbox/Heart";

SpritePtr Heart() {
  constexpr int kSide = 96;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 point = (Vec2(x, y) / Vec2(kSide) - Vec2(0.5f, 0.42f)) * 2.6f;
      // The square root term bends a circle into a heart, and points with a reach below 1 lie
      // inside. For pixel (48, 48) the point is (0, 0.208) and the reach about 0.45; for pixel (0,
      // 0) it is about 2.3, well outside.
      const float reach = glm::length(Vec2(point.x, 1.2f * point.y - 0.7f * std::sqrt(std::abs(point.x)) + 0.2f));
      // The factor is 96 / 3 = 32, so alpha falls from 1 to 0 over the last 1/32 of the reach. A
      // pixel is 2.6 / 96, or about 0.027 wide, so the soft edge is roughly one pixel.
      image.At(x, y) = kBad.WithAlpha(Clamp01((1 - reach) * kSide / 3));
    }
  }
  return Sprite::Make(std::move(image));
}

/// A tile of the board with a caption; gives the room above that.
Object& Cell(Object& grid, const Localized& caption) {
  Object& tile = Box(grid, caption.en + " cell", kPage).object;
  Place(Centred(OneLine(Caption(tile, caption))), Anchor::Bottom, {0, kStep}, {190, 0});
  // The stage ends four steps above the tile's bottom, which keeps the caption clear of the
  // tokens.
  return Stretch(Layer(tile, "Stage"), {0, 0, 0, 4 * kStep});
}

// The icon's name also names the token's object.
Object& Token(Object& stage, const std::string& icon, Color color = kPrimary, Vec2 position = {}) {
  Object& token = Place(Box(stage, icon, color), Anchor::Centre, position, Vec2(72)).object;
  Place(Tinted(Icon(token, icon), kCard), Anchor::Centre);
  return token;
}

/// A cell whose tile can be tapped.
template <class T = Button>
T& TappableCell(Object& stage) {
  // Expects the stage that Cell returned, since the tile to be tapped is its direct parent.
  // Passing a token would make the stage tappable instead.
  return Tappable<T>(*stage.Parent());
}

void BuildAnimations(Object& grid) {
  const std::pair<int, Localized> kOpenings[] = {
      {PopUpEffect::SizeUp | PopUpEffect::AlphaFade, {.ko = "커지기", .en = "Size up"}},
      {PopUpEffect::Fold, {.ko = "펼치기", .en = "Fold"}},
      {PopUpEffect::Rotate, {.ko = "흔들기", .en = "Rotate"}}};
  for (const auto& [effects, caption] : kOpenings) {
    Object& stage = Cell(grid, caption);
    Object& token = Token(stage, "touch_app");
    token.Add<PopUpEffect>(effects);
    auto& tile = TappableCell(stage);
    // Two handlers on one click: the token is hidden and then shown, so its opening effect plays
    // afresh. In the reverse order a tap would leave it hidden.
    for (const bool shown : {false, true}) tile.onClick.Connect(token, &Object::SetActive, shown);
  }

  auto& tween = Token(Cell(grid, {.ko = "곡선", .en = "Curves"}), "favorite", kBad).Add<UIAnimationEfx>();
  tween.efx = UIAnimationEfx::Scale | UIAnimationEfx::Rotation;
  // The curve goes from 0 up to 1 at 0.3 and back to 0 at 0.6, so the heart swells from its own
  // size to 1.3 times that and returns.
  tween.scale = {{{{0, 0}, {0.3f, 1}, {0.6f, 0}}}, Vec3(1), Vec3(1.3f), true, 0.4f};
  // A full 360 degrees ends in the pose it began with, so repeating it shows no jump.
  tween.rotation = {Curve::EaseInOut(0, 0, 1, 1), {}, {0, 0, 360}, true, 2};

  auto& slide = Token(Cell(grid, {.ko = "미끄러지기", .en = "Slide"}), "directions_bus", kGood).Add<KeyFrameUI>();
  // The inner assignment sets the end to (48, 0) and its negation gives the start, (-48, 0), so
  // the slide is even about the centre.
  slide.start = -(slide.end = {48, 0});
  slide.repeated = true;
  slide.density = 30;

  Object& turning = Cell(grid, {.ko = "돌기", .en = "Spin"});
  turning.Add<Spinner>().Progress = Token(turning, "sync", kCoin, {-46, 0}).Get<UiRect>();
  Token(turning, "settings", kMuted, {46, 0}).Add<Rotate>().speed = -30;

  auto& twinkle = Cell(grid, {.ko = "깜빡임", .en = "Twinkle"}).Add<TextTwinkleEffect>();
  twinkle.text = Place(Strong(twinkle.object, Verbatim("Zzz")), Anchor::Centre);
  twinkle.alphaEfx = twinkle.loadingEfx = true;

  auto& fan = Cell(grid, {.ko = "부채", .en = "Fan"}).Add<ClickUIAnimationController>();
  for (const float x : {-56.0f, 0.0f, 56.0f}) {
    // The height 24 - |x| / 2 puts the middle dot at 24 and the outer two at -4, which makes the
    // arc of a fan.
    fan.animationTargets.emplace_back(
        Place(Box(fan.object, "Dot", kCoin, kRound), Anchor::Centre, {x, 24 - std::abs(x) / 2}, Vec2(40)).object);
  }
  TappableCell(fan.object).onClick.Connect(fan, &ClickUIAnimationController::OnAnimation);

  Object& brief = Cell(grid, {.ko = "3초 표시", .en = "Three seconds"});
  Object& timer = Token(brief, "timer");
  timer.Add<DisableOnActive>();
  // DisableOnActive takes the token away again, so a tap only has to switch it on.
  TappableCell(brief).onClick.Connect(timer, &Object::SetActive, true);
}

void BuildWidgets(Object& grid, Object& canvas) {
  Object& latch = Cell(grid, {.ko = "걸쇠", .en = "Latch"});
  Token(latch, "lock_open", kMuted);
  // The closed lock lies exactly over the open one, so showing or hiding this one token is enough
  // to change the picture.
  Object& locked = StartHidden(Token(latch, "lock"));
  auto& button = TappableCell<IButton>(latch);
  button.onToggleDown.Connect(locked, &Object::SetActive, true);
  button.onToggleUp.Connect(locked, &Object::SetActive, false);

  auto& ring = Cell(grid, {.ko = "차례로", .en = "In turn"}).Add<SequantialStateToggler>();
  for (const char* icon : {"looks_one", "looks_two", "looks_3"})
    ring.states.emplace_back(StartHidden(Token(ring.object, icon, kGood)));
  TappableCell(ring.object).onClick.Connect(ring, &SequantialStateToggler::ToggleUI);

  Token(Cell(grid, {.ko = "끌기", .en = "Drag"}), "open_with", kCoin)
      .Add<Dragable>()
      .object.Get<Picture>()
      ->blocksRays = true;
  // Token returns the token itself, so Parent() is needed here to get back to the stage that
  // TappableCell expects.
  TappableCell<ButtonDown>(*Token(Cell(grid, {.ko = "전체 화면", .en = "Full screen"}), "fullscreen").Parent());
  TappableCell(*Token(Cell(grid, {.ko = "웹 사이트", .en = "Web site"}), "link").Parent()).object.Add<URLLinker>().url =
      buildSettings.siteUrl;

  // The alert is a child of the canvas, not of a cell, so it can be moved anywhere on the screen.
  // Box and word both start fully transparent.
  auto& alert =
      Place(Box(canvas, "Alert", kCoin.WithAlpha(0)), Anchor::Centre, {}, {240, 72}).object.Add<AlertMessage>();
  alert.alertWord =
      Place(Tinted(Strong(alert.object, {.ko = "여기예요!", .en = "Over here!"}), kInk.WithAlpha(0)), Anchor::Centre);
  auto& caller = TappableCell(*Token(Cell(grid, {.ko = "알림", .en = "Alert"}), "campaign", kBad).Parent());
  // Uses the press rather than the click because the handler needs the event's pointer position to
  // put the alert there.
  caller.onDown.Connect(alert, [&alert](const PointerEvent& event) { alert.SetPosition(Vec3(event.position, 0)); });

  Object& loading = Cell(grid, {.ko = "장면 열기", .en = "Load a scene"});
  auto& loader = Object::Create("SceneLoader").Add<SceneLoader>();
  loader.text = Place(Strong(loading, Verbatim("0")), Anchor::Top, {0, kGap});
  loader.LoadingImage = ProgressBar(loading, "Scene bar");
  loader.LoadingImage->fillAmount = 0;
  // ProgressBar returns the part that fills, so its parent, the whole bar, is what gets placed.
  Place(*loader.LoadingImage->object.Parent(), Anchor::Bottom, {0, kMargin}, {150, kGap});
  TappableCell(loading).onClick.Connect(loader, &SceneLoader::LoadVoxelLoader);
  // It outlives scenes, and so would pile up with each visit here.
  Scenes::OnUnloaded().Connect(loader.object, &Object::DestroyNow);
}

Object& Speaker(Camera& camera) {
  Object& robot = Object::Create("Speaker");
  robot.SetLocalPose({-0.85f, 0, -1.9f}, Euler(0, 160, 0), Vec3(1));
  robot.Add<MeshRenderer>(RobotMesh());
  robot.Add<Outline>().width = 1;
  BuildNameTag(robot, kUp * 0.74f).MakeNameLabel("로봇 Robot");
  // The scaling component sits on the camera and is pointed at the robot, so the camera must exist
  // before the speaker is built.
  auto& line = camera.object.Add<DistanceScaling>();
  line.renderObject = robot;
  line.scalingAmount = 1;
  return robot;
}

void BuildBubbleButtons(Object& canvas, Object& speaker) {
  // Pools and bubbles come first, because the EmoticonManager is dereferenced below and must exist
  // by then.
  Object::Create("Pools").Add<ObjectPoolingManager>();
  BuildBubbles();
  // The mood button asks for the heart by this name, so it is registered before the button can be
  // tapped.
  Resources<Sprite>::Register(kHeartSprite, Heart);
  EmoticonManager& bubbles = *EmoticonManager::Inst();
  Object& pet = Object::Create("Pet");
  pet.SetLocalPose({-0.15f, 0, -1.9f}, Euler(0, 200, 0), Vec3(0.45f));
  pet.Add<MeshRenderer>(RobotMesh());

  Object& row = Place(Row(canvas), Anchor::BottomLeft, Vec2(kMargin));
  // The handlers run long after this function has returned. What they capture by reference are
  // scene objects, which live on; a local value captured in this way would dangle.
  const auto offer = [&](const Localized& title, auto show) {
    HudTextButton(row, title).onClick.Connect(bubbles, show);
  };
  offer({.ko = "말하기", .en = "Speak"}, [&] {
    bubbles.PopupBubbleText(
        Localized{.ko = "안녕하세요! 오늘 날씨가 참 좋네요.", .en = "Hello! What a lovely day it is."}.Get(), speaker);
  });
  offer({.ko = "내 월드", .en = "At home"}, [&] { bubbles.PopupBubbleTextMyWorld("^^", speaker); });
  offer({.ko = "기분", .en = "Mood"}, [&] { bubbles.PopupBubbleImage(kHeartSprite, pet); });
  offer({.ko = "산책", .en = "Walk"}, [&] { bubbles.PopupBubbleSlider(pet); });
}

void BuildDrizzle() {
  auto& drizzle = Object::Create("Drizzle").Add<ParticleSystem>();
  drizzle.object.SetPosition({-2, 2, 0});
  drizzle.boxSize = {1, 0, 1};
  drizzle.direction = -kUp;
  drizzle.spread = 0;
  drizzle.rate = 60;
  // Meant to be longer than the fall: particles start at y = 2 and are removed on passing 0.6, so
  // height and not age should end them.
  drizzle.lifetime = {5, 5};
  drizzle.size = {0.04f, 0.06f};
  drizzle.colors = {palette::kBlossom};
  drizzle.object.Add<DestroyParticlesBelow>().destroyBelow = 0.6f;
}

}  // namespace

void BuildEffectsExhibit(Object& canvas) {
  Camera& camera = BuildCourtyard();
  // Replaces the courtyard's usual view with a lower one, closer to the speaker and the pet.
  camera.object.SetLocalPose({0.4f, 0.9f, -3.9f}, Euler(8, 0, 0), Vec3(1));
  BuildDrizzle();
  BuildBubbleButtons(canvas, Speaker(camera));

  Object& board = Place(Card(canvas, "Effects"), Anchor::Right, {kMargin, 0}, {920, 0});
  Heading(board, {.ko = "효과", .en = "Effects"});
  // Nine cells from BuildAnimations and seven from BuildWidgets make sixteen, which fills the grid
  // in fours; a further cell would start a new line.
  Object& grid = Grid(board, {0, 176}, 4);
  BuildAnimations(grid);
  BuildWidgets(grid, canvas);
}

}  // namespace vorn
