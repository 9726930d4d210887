/*
 * Builds the game's name on an arch under a row of towers, from plain boxes and one label per
 * letter. BuildLogo makes the skyline first, then runs BuildLetters twice, so that the later layer
 * covers the earlier: ink edges and shadow beneath, coloured faces on top. Both layers must keep
 * the same letter sizes, or the faces would slip off their edges.
 */
#include "scenes/title/title_parts.h"

namespace vorn {
namespace {

using namespace theme;

// One label is made per byte, so the name must stay ASCII.
constexpr std::string_view kName = "Lumbrovanter";
/// The letters from here on are golden.
constexpr size_t kSecondHalf = 6;
constexpr Vec2 kLogoSize{1000, 440};
constexpr float kLetterSize = 136, kInitialSize = 176, kEdge = 16, kDepth = 16;
/// The name lies on a circle of this radius, with its top at this height.
constexpr float kArchRadius = 2600, kArchTop = -80;
constexpr Color kWindow = Color::Hex(0xFFF3CF);

void BuildSkyline(Object& logo) {
  struct Tower {
    float x;
    Vec2 size;
    Color color;
  };
  // Outer towers come first and the tallest last, because neighbours overlap: the leftmost reaches
  // to -156, the next begins at -164.
  constexpr Tower kTowers[] = {{-204, {96, 150}, kGood},
                               {204, {96, 170}, kBad},
                               {-108, {112, 220}, kCoin},
                               {108, {112, 200}, Color::Hex(0x56B8E6)},
                               {0, {128, 280}, kPrimary}};
  constexpr Vec2 kPane{20, 24}, kPanePitch{36, 44};
  constexpr float kGround = 130;
  for (const auto& [x, size, color] : kTowers) {
    Picture& tower = Place(Box(logo, "Tower", color, kGap), Anchor::Bottom, {x, kGround}, size);
    tower.outline = {kInk, kStep + 2};
    for (float down = 4 * kStep; down < size.y - kTapSize; down += kPanePitch.y) {
      for (const float side : {-0.5f, 0.5f}) {
        Place(Box(tower.object, "Window", kWindow, kStep / 2), Anchor::Top, {side * kPanePitch.x, down}, kPane);
      }
    }
  }
}

/// One layer of all the letters, so that no letter's edge cuts into its neighbour.
void BuildLetters(Object& logo, const std::function<void(Label&, size_t index)>& paint) {
  std::vector<Label*> letters;
  float width = 0;
  for (size_t i = 0; i < kName.size(); ++i) {
    Label& letter = Centred(Strong(logo, Verbatim(std::string(1, kName[i]))));
    letter.fontSize = i == 0 ? kInitialSize : kLetterSize;
    letter.wrap = false;
    paint(letter, i);
    width += letter.PreferredSize().x;
    letters.push_back(&letter);
  }
  // The line starts half its width left of the middle, so all the widths had to be summed in a
  // loop of their own.
  float x = -width / 2;
  for (Label* letter : letters) {
    const float advance = letter->PreferredSize().x;
    // A letter centred 260 along the line gets 0.1 rad: it sits about 13 below the arch's top and
    // leans 5.7 degrees clockwise.
    const float angle = (x + advance / 2) / kArchRadius;
    // Lifts the larger initial by 40 / 3, about 13, and the other letters by nothing, so that
    // their feet meet.
    const float toBaseline = (letter->fontSize - kLetterSize) / 3;
    Place(*letter, Anchor::Centre,
          {kArchRadius * std::sin(angle), kArchTop + kArchRadius * (std::cos(angle) - 1) + toBaseline});
    letter->object.SetLocalEuler({0, 0, -glm::degrees(angle)});
    x += advance;
  }
}

}  // namespace

Object& BuildLogo(Object& parent, float scale) {
  Object& logo = Sized(parent.AddChild("Logo"), kLogoSize);
  logo.SetLocalScale(Vec3(scale));
  BuildSkyline(logo);
  BuildLetters(logo, [](Label& letter, size_t) {
    letter.outline = {Tinted(letter, kInk).color, kEdge};
    letter.shadow = {kInk, {0, -kDepth}};
  });
  BuildLetters(logo, [](Label& letter, size_t index) {
    // An edge in its own colour makes a letter fatter and rounder.
    letter.outline = {Tinted(letter, index < kSecondHalf ? kCard : kCoin).color, kEdge / 5};
  });
  return logo;
}

}  // namespace vorn
