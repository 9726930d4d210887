/*
 * Builds the full-screen guide to the controls: pills that point at parts of the HUD, round a
 * central card of hints. `Callouts` works out where the pills go from the HUD's layout constants
 * and the number of sky buttons, and `BuildGuide` lays them over a dimmed view, fills the card
 * from `kHints` and returns the guide hidden.
 */
#include <array>

#include "scenes/hud/hud_layout.h"
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

/// A pill with an arrow toward the part of the HUD that it names.
struct Callout {
  Anchor corner;
  // Measured inward from `corner`, so the pill keeps its distance from the widget when the
  // screen's shape changes.
  Vec2 margin;
  const char* arrow;
  Localized text;
};
/// The day and night row, under the portrait, has `skyButtons` buttons.
std::array<Callout, 4> Callouts(int skyButtons) {
  constexpr float kSkyRowTop = kMargin + kFaceSize + kGap;
  // Beside a short row; under a longer one, which leaves no room beside it before the guide's card.
  const bool beside = skyButtons <= 2;
  // With two buttons the pill stands past the end of the row and points west at it; with three it
  // drops to a gap below the row and points north.
  const Vec2 sky =
      beside ? Vec2(kMargin + MenuRowWidth(skyButtons) + kGap, 184) : Vec2(kMargin, kSkyRowTop + kTapSize + kGap);
  return {{
      {Anchor::TopLeft, sky, beside ? "west" : "north", {.ko = "낮과 밤, 날씨", .en = "Day, night and weather"}},
      {Anchor::TopRight,
       {kMargin, kSubMenuRowCorner.y + kTapSize + kGap},
       "north",
       {.ko = "사진, 설정, 나가기", .en = "Photo, options, leave"}},
      {Anchor::BottomLeft, {136, 376}, "south", {.ko = "움직이기", .en = "Move"}},
      {Anchor::BottomRight,
       {kMargin, kJumpButtonMargin + kJumpButtonSize + kGap},
       "south",
       {.ko = "점프", .en = "Jump"}},
  }};
}

struct Hint {
  const char* icon;
  Localized what, how;
};
const Hint kHints[] = {
    {"directions_run",
     {.ko = "걷고 달리기", .en = "Walk and run"},
     {.ko = "조이스틱, WASD 또는 방향키", .en = "The stick, WASD or the arrow keys"}},
    {"keyboard_double_arrow_up",
     {.ko = "뛰어오르기", .en = "Jump"},
     {.ko = "점프 버튼 또는 스페이스", .en = "The jump button or Space"}},
    {"swipe", {.ko = "둘러보기", .en = "Look around"}, {.ko = "화면을 끌어 보세요", .en = "Drag across the view"}},
    {"zoom_in",
     {.ko = "가까이, 멀리", .en = "Closer and farther"},
     {.ko = "두 손가락 또는 마우스 휠", .en = "Pinch, or turn the mouse wheel"}},
};

}  // namespace

Object& BuildGuide(Object& parent, const Localized& heading, int skyButtons) {
  Object& guide = Backdrop(parent, "Guide");
  guide.Get<Picture>()->color = kDim.WithAlpha(0.3f);
  // The whole backdrop takes taps. It has no highlight, which would flash across the screen, and
  // no tab stop, which leaves the keyboard's focus to the card's button.
  auto& anywhere = guide.Add<Button>();
  anywhere.showsHighlight = anywhere.tabStop = false;

  for (const auto& [corner, margin, arrow, text] : Callouts(skyButtons)) {
    Object& pill = Place(HudPill(guide, "Callout"), corner, margin);
    pill.Get<Picture>()->color = kPrimary;
    Icon(pill, arrow, kBodySize);
    Strong(pill, text).fontSize = kCaptionSize;
  }

  Object& card = Card(guide, "Card", Anchor::Centre, {680, 0});
  Centred(Heading(card, heading));
  for (const auto& [icon, what, how] : kHints) {
    Object& row = Row(card, kMargin);
    Tinted(Icon(Sized(Box(row, "Disc", kPrimarySoft, kRound), Vec2(kTapSize)).object, icon), kPrimary);
    Object& words = Flex(Column(row, 0));
    Strong(words, what);
    Caption(words, how);
  }
  BackKey(PrimaryButton(card, {.ko = "시작하기", .en = "Let's go"}));
  return StartHidden(guide);
}

}  // namespace vorn
