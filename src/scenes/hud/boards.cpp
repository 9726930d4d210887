#include "scenes/hud/hud_layout.h"
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2 kBoardSize{560, 64};
/// The boards sit in the middle of the room that the portrait on the left and the two rows of menu buttons on the
/// right leave at the top, not in the middle of the screen, which the buttons reach past.
constexpr float kRoomLeft = kMargin + kPortraitWidest;
constexpr float kRoomRight = kCitySize.x - kMenuRowCorner.x - MenuRowWidth(kFirstRowButtons);
constexpr float kBoardShift = (kRoomLeft + kRoomRight) / 2 - kCitySize.x / 2;
static_assert(kRoomRight - kRoomLeft >= kBoardSize.x, "the boards fit between the portrait and the menus");
/// The signboard's text travels 100 of its own units to either side.
constexpr float kSignZoom = 3;

}  // namespace

void BuildBoards(Object& parent, Object& menuLayer, UIManager& ui) {
  Object& board =
      Place(HudPill(menuLayer, "DisplayBoard"), Anchor::Top, {kBoardShift, kMargin + kStep * 1.5f}, kBoardSize);
  Tinted(Icon(board, "campaign", 5 * kStep), kCoin);
  Label& news = Flex(Sized(Centred(Strong(board, {})), {0, kBoardSize.y}));
  news.fontSize = kCaptionSize;
  // Other players write here too, and what they write is shown as they typed it.
  news.richText = false;
  news.overflow = Label::Overflow::Shrink;
  news.wrap = false;  // A long stop name shrinks the line rather than breaking it.
  ui.Electronicdiplay = news;
  BuildSignboard(parent, menuLayer, ui);
}

void BuildSignboard(Object& parent, Object& menuLayer, UIManager& ui) {
  Object& sign =
      Place(Box(parent, "Signboard", kHud, kRound), Anchor::Top, {kBoardShift, kTapSize + kMargin}, kBoardSize).object;
  // Beneath the menus, so that an open dance card covers the scrolling text.
  sign.SetSiblingIndex(menuLayer.SiblingIndex());
  Object& window = Stretch(sign.AddChild("Window"), {kMargin, 0});
  window.Add<UiMask>();
  Object& lane = Sized(window.AddChild("Lane"), Vec2(1));
  lane.SetLocalScale(Vec3(kSignZoom));
  Label& text = Centred(Tinted(Strong(lane, {}), kCoin));
  text.fontSize = kBodySize / kSignZoom;
  text.wrap = false;

  ui.electronicDisplayer = StartHidden(sign).Add<ElectronicDispalyer>();
  ui.electronicDisplayer->Canvas = sign.Add<UiGroup>();
  ui.electronicDisplayer->MoveText = text.object;
  ui.electronicDisplayer->tmpText = text;
}

}  // namespace vorn
