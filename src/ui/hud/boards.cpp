/*
 * Runs a blinking signboard and a box of tips. The signboard moves its text and sets its alpha in
 * each frame; the tip manager writes the chosen tip into its first label that is not an icon and
 * sizes the box for it.
 */
#include "ui/hud/boards.h"

#include <fmt/format.h>

#include "core/ext_class.h"
#include "platform/widgets/button.h"

namespace vorn {
namespace {

constexpr float kScrollReach = 100;

struct TipBox {
  Vec2 size, position;
};
constexpr int kShortTip = 2;
constexpr TipBox kShortBox{{188, 120}, {0, -15}}, kWideBox{{600, 120}, {0, -5}};

}  // namespace

void ElectronicDispalyer::OnFrame() {
  t += Time::Delta();
  Canvas->alpha = std::abs(std::sin(kPi * FlickSpeed * t));
  const Vec3 at = MoveText->LocalPosition();
  // At 15 units a second the 200 units take about 13 seconds, and then the text jumps back to the
  // right.
  MoveText->SetLocalPosition(at.x > -kScrollReach ? at - kRight * moveSpeed * Time::Delta() : kRight * kScrollReach);
}

void ToolTipManager::OnCreate() {
  ExtClass::GetSearchComponent<Button>(object, kQuitButton)->onClick.Connect(*this, [this] { isTooltipShow = true; });
  AddCommand("Pick", &ToolTipManager::PickupToolTip);
}

void ToolTipManager::PickupToolTip(int p) {
  object.SetActive(true);
  // An index outside the list throws here, as does an object with no text label.
  FirstText(object).text = ToolTips.at(p).Get();
  const TipBox& box = p == kShortTip ? kShortBox : kWideBox;
  ToolTipSize->SetSize(box.size);
  ToolTipSize->SetAnchoredPosition(box.position);
}

Label& FirstText(Object& root) {
  for (Label* label : root.GetAllInChildren<Label>(Hidden::Include)) {
    if (label->font != Font::Icons) return *label;
  }
  throw std::logic_error(fmt::format("\"{}\" has no text", root.name));
}

}  // namespace vorn
