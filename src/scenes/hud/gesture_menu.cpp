/*
 * Builds the fan of buttons round the jump button, the wheel of gestures, and the card of dances,
 * emotions and poses, all of them worked by one `EmpathyController`. The builders store their
 * tiles in the controller's lists and enter each tile in an album. Once building is over, the
 * album photographs all the motions on one sheet and cuts it into the tiles' pictures. The UI
 * manager's signals open and close the menus and show the fan, and a change of character closes
 * the menus too.
 */
#include "scenes/hud/gesture_menu.h"

#include "platform/render/texture.h"
#include "player/gestures/gesture_button.h"
#include "scenes/avatar/avatar_studio.h"
#include "scenes/hud/city_hud.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kFanRadius = 184;
/// The menus stand clear of the fan, and of the chat.
constexpr Vec2 kMenuMargin{kJumpButtonMargin + kJumpButtonSize / 2 + kFanRadius + kTapSize / 2 + kGap, 160};
constexpr Vec2 kTile{124, 140};
constexpr int kColumns = 4;
// The picture starts 2 below the tile's top edge, which leaves 140 - 2 - 104 = 34 under it for the
// title.
constexpr float kPictureSide = 104;

/// A motion's name, and the moment of it that its picture shows.
struct Act {
  Localized title;
  const char* state;
  float phase;
};

// An entry's place here is its index in `dummyButton` and `danceButton`, so reordering the table
// moves a dance to another slot. The twelve entries fill three rows of four.
const Act kDanceActs[] = {
    {{"노던소울", "Soul"}, "danceSoul", 0.93f},  {{"하우스", "House"}, "danceHouse", 0.09f},
    {{"브레이크", "Break"}, "danceBreak", 0.5f}, {{"트위스트", "Twist"}, "danceTwist", 0.31f},
    {{"룸바", "Rumba"}, "danceRumba", 0.3f},     {{"막춤", "Silly"}, "danceSilly", 0.04f},
    {{"웨이브", "Wave"}, "danceWave", 0.13f},    {{"병아리", "Chick"}, "danceChick", 0.28f},
    {{"살사", "Salsa"}, "danceSalsa", 0.19f},    {{"로봇", "Robot"}, "danceRobot", 0.28f},
    {{"스텝", "Step"}, "danceStep", 0.44f},      {{"손 들어", "Hands up"}, "danceHandup", 0.06f},
};
// The fan's QuickCheer passes index 0, the place of "Cheer" here, as QuickHeart does for the first
// of the poses.
const Act kEmotionActs[] = {{{"신나요", "Cheer"}, "Cheer", 0.48f},
                            {{"슬퍼요", "Cry"}, "Cry", 0.5f},
                            {{"화나요", "Stomp"}, "Stomp", 0.31f},
                            {{"꾸벅", "Bow"}, "Bow", 0.26f}};
const Act kPoseActs[] = {{{"하트", "Heart"}, "FingerHeart", 0.5f},
                         {{"히어로", "Hero"}, "Hero", 0.5f},
                         {{"알통", "Flex"}, "Flex", 0.5f},
                         {{"발레", "Ballet"}, "Ballet", 0.5f}};
// Read by the index of the wheel's slot, so there must be one for each entry of `Empathy`.
constexpr float kGesturePhases[] = {0.44f, 0.42f, 0.5f, 0.3f};

/// Collects the tiles' pictures, to take them all in one photograph once the scene stands.
struct Album {
  // Runs in step with `frames`: the sitting at an index is the picture for the frame at the same
  // index.
  std::vector<Sitting> sittings;
  std::vector<Ref<Picture>> frames;

  Picture& Add(Object& tile, const Sitting& sitting) {
    sittings.push_back(sitting);
    return *frames.emplace_back(Place(Photo(tile, "Picture", nullptr, Vec2(kPictureSide)), Anchor::Top, {0, 2}));
  }

  void Develop() const {
    constexpr int kPixels = 128;
    const TexturePtr sheet = Texture::Make(PhotographAvatars(sittings, kFullLength, kPixels));
    // The sheet is read as one row of squares in the order of the sittings, so the third picture
    // starts at 2 * 128 = 256.
    for (float left = 0; Picture * frame : frames) {
      frame->sprite = std::make_shared<Sprite>(sheet, Rect{left, 0, kPixels, kPixels});
      left += kPixels;
    }
  }
};

Label& AddTitle(Object& tile, const Localized& title, Color color) {
  return Place(Tinted(Centred(Caption(tile, title)), color), Anchor::Bottom, {0, 4}, {kTile.x, 0});
}

Button& Tile(Object& parent, std::string name, const Localized& title) {
  Object& tile = Sized(Box(parent, std::move(name), kPrimarySoft, kGap), kTile).object;
  AddTitle(tile, title, kInk);
  return Tappable(tile);
}

Button& CloseButton(Object& parent, EmpathyController& menu) {
  Button& close = BackKey(Named(IconButton(parent, "close"), "CloseGestures"));
  close.onClick.Connect(menu, &EmpathyController::CloseEmpathy);
  return close;
}

// A cell holds two faces of one dance, the lock and the playable tile, stored under the same
// index. The tile starts hidden, and the picture hangs on it, so a locked dance shows just the
// lock and its muted title.
void AddDance(Object& grid, EmpathyController& menu, Album& album, size_t index) {
  const Act& act = kDanceActs[index];
  Object& cell = Box(grid, "Cell", kPage, kGap).object;
  Object& locked = Layer(cell, "Locked");
  Place(Tinted(Icon(locked, "lock"), kLine), Anchor::Centre, {0, kGap});
  AddTitle(locked, act.title, kMuted);
  menu.dummyButton[index] = locked;
  menu.danceButton[index] = StartHidden(Stretch(Tile(cell, act.state, act.title)));
  album.Add(menu.danceButton[index]->object, {.state = act.state, .phase = act.phase, .turn = 25});
}

Object& BuildDanceMenu(Object& parent, EmpathyController& menu, Album& album) {
  // Wide enough for four tiles, 4 * 124 = 496, with the three steps between them and a margin on
  // either side.
  Object& card = Place(Card(parent, "DanceMenu"), Anchor::BottomRight, kMenuMargin,
                       {kColumns * (kTile.x + kStep) - kStep + 2 * kMargin, 0});
  card.Get<Picture>()->blocksRays = true;
  LayoutOf(card).padding = Padding(kMargin);
  LayoutOf(card).spacing = kStep;
  Strong(card, {.ko = "댄스", .en = "Dances"});
  Spacer(card, kStep);
  Object& dances = Grid(card, kTile, kColumns, kStep);
  for (size_t index = 0; index < std::size(kDanceActs); ++index) AddDance(dances, menu, album, index);
  Strong(card, {.ko = "감정과 포즈", .en = "Emotions and poses"});
  Object& others = Grid(card, kTile, kColumns, kStep);
  // The pointers are to whole arrays, whose length is part of their type, so both tables need the
  // same number of entries, four now, for this list to compile.
  for (const auto& [acts, buttons] : {std::pair(&kEmotionActs, &menu.emotionButton), {&kPoseActs, &menu.poseButton}}) {
    for (const Act& act : *acts) {
      album.Add(buttons->emplace_back(Tile(others, act.state, act.title))->object,
                {.state = act.state, .phase = act.phase});
    }
  }
  Place(CloseButton(card, menu), Anchor::TopRight, {});
  return card;
}

/// Only the disc and its cross spin. They look the same after half a turn, where the spin ends.
Object& BuildGestureWheel(Object& parent, EmpathyController& menu, Album& album) {
  constexpr float kSide = 496, kOrbit = 148;
  Object& wheel = Place(Box(parent, "GestureMenu", kClear), Anchor::BottomRight, kMenuMargin, Vec2(kSide)).object;
  Picture& disc = Place(Box(wheel, "Disc", kCard, kRound), Anchor::Centre, {}, Vec2(kSide));
  disc.blocksRays = true;
  disc.shadow = kCardShadow;
  menu.empathyPannel = disc.object;
  menu.EmpathySub.emplace_back(Place(CloseButton(disc.object, menu), Anchor::Centre).object);
  for (size_t i = 0; i < menu.Empathy.size(); ++i) {
    // Quarter turns from the top spread four slots evenly, at 0, -90, -180 and -270 degrees. The
    // 45 added for the studs puts each halfway between two tiles, just inside the rim.
    const float angle = -90.0f * static_cast<float>(i);
    Place(Box(disc.object, "Stud", kCoin, kRound), Anchor::Centre,
          AngleAxis(angle + 45, kForward) * kUp * (kSide / 2 - kGap), Vec2(kGap));
    const char* trigger = EmpathyController::kGestureTriggers[i];
    // A child of the wheel and not of the disc, so the tile stays upright while the disc turns
    // beneath it.
    Button& tile = Place(Tile(wheel, trigger, {}), Anchor::Centre, AngleAxis(angle, kForward) * kUp * kOrbit);
    menu.Empathy[i] = tile;
    menu.EmpathyText[i] = LabelOf(tile);
    album.Add(tile.object, {.look = {}, .state = trigger, .phase = kGesturePhases[i]});
  }
  return wheel;
}

GestureButtonController& BuildFan(Object& parent, UIManager& ui, EmpathyController& menu) {
  Object& hub =
      Place(Box(parent, "GestureFan", kClear), Anchor::BottomRight, Vec2(kJumpButtonMargin), Vec2(kJumpButtonSize))
          .object;
  // The fan opens round the hub's middle, so the pivot goes there. The position is then measured
  // to the pivot, which takes the margin plus half the size to bring the hub's centre onto the
  // jump button's.
  RectOf(hub).SetPivot(Vec2(0.5f));
  RectOf(hub).SetAnchoredPosition(Vec2(-1, 1) * (kJumpButtonMargin + kJumpButtonSize / 2));
  auto& fan = hub.Add<GestureButtonController>();
  fan.radius = kFanRadius;
  fan.degree = 36;
  fan.startDegree = 108;
  fan.minDegree = 60;
  fan.maxDegree = 140;
  hub.Add<GestureButton>().controller = fan;

  // Adds a button to the fan's list, in the order of the calls, and returns its click signal for
  // the caller to connect.
  const auto add = [&](Object& holder, std::string name, const std::string& icon) -> Signal<>& {
    Button& button = Place(Named(HudButton(holder, icon, kTapSize), std::move(name)), Anchor::Centre);
    button.tabStop = false;
    fan.btns.emplace_back(button.object);
    return button.onClick;
  };
  add(hub, "Gestures", "emoji_people").Connect(ui, &UIManager::OpenEmpathy);
  // The two quick buttons have a layer of their own, so that they can be hidden while "Gestures"
  // stays.
  ui.gesture = Layer(hub, "CostumeGestures");
  add(*ui.gesture, "QuickHeart", "favorite").Connect(menu, &EmpathyController::PlayPose, 0);
  add(*ui.gesture, "QuickCheer", "celebration").Connect(menu, &EmpathyController::PlayEmotion, 0);
  return fan;
}

}  // namespace

EmpathyController& BuildGestureMenu(Object& playLayer, UIManager& ui) {
  // Its routines would end with a layer that is hidden, and the dance's tune would play on.
  auto& menu = Object::Create("EmpathyController").Add<EmpathyController>();
  Object& layer = Layer(playLayer, "GestureMenus");
  GestureButtonController& fan = BuildFan(layer, ui, menu);
  Album album;
  menu.empathyMenu = {StartHidden(BuildGestureWheel(layer, menu, album)),
                      StartHidden(BuildDanceMenu(layer, menu, album))};
  // Takes a copy, since the local album is gone by the time that this runs.
  menu.CallAfter(0, [album] { album.Develop(); });

  ui.onOpenEmpathy.Connect(menu, &EmpathyController::OpenEmpathy);
  ui.onCloseEmpathy.Connect(menu, &EmpathyController::CloseEmpathy);
  ui.onShowGestureFan.Connect(fan, &GestureButtonController::SetActive);
  OnCharacterChange.Connect(menu, &EmpathyController::CloseEmpathy);
  return menu;
}

}  // namespace vorn
