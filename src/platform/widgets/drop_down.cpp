/*
 * Opens a list of options on a canvas of its own and closes it when a row, or anything outside the
 * list, is operated. OnOperate builds the popup, connects each row to Choose with its index, and
 * has PlaceList fit the list beside the control. A set `popup` means open, and Close is the one
 * place that clears it.
 */
#include "platform/widgets/drop_down.h"

#include "platform/storage/utf8.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout.h"

namespace vorn {
namespace {

constexpr int kAboveEverything = 30000;
constexpr float kListGap = 8;

}  // namespace

void DropDown::SetValueSilently(int index) {
  chosen = index;
  // Value() clamps what was just stored: index 7 of 3 options becomes 2.
  chosen = Value();
  if (caption) caption->text = options.empty() ? "" : options[chosen];
}

void DropDown::SetValue(int index) {
  const int before = Value();
  SetValueSilently(index);
  if (chosen != before) onValueChanged(chosen);
}

void DropDown::UpdateLook() {
  Control::UpdateLook();
  // Follows changes to `options`. While they are empty the old index is kept, so clearing and
  // refilling them does not lose the choice.
  if (!options.empty()) SetValueSilently(chosen);
}

void DropDown::OnOperate() {
  const Canvas* home = Canvas::Of(object);
  if (popup || !home || options.empty() || !buildList || !buildRow) return;
  popup = Object::Create(object.name + " options");
  auto& canvas = popup->Add<Canvas>();
  canvas.referenceSize = home->referenceSize;
  canvas.sortOrder = kAboveEverything;
  // Needed now, since PlaceList measures against this rectangle before the next frame.
  canvas.FitToScreen();

  // The whole screen is a button that closes the list.
  popup->Add<Picture>().color = kClear;
  auto& outside = popup->Add<Button>();
  outside.showsHighlight = false;
  outside.answersBackKey = true;
  outside.tabStop = false;
  outside.onClick.Connect(*this, &DropDown::Close);

  openList = buildList(*popup);
  Ref<UiRect> chosenRow;
  for (int i = 0; i < std::ssize(options); ++i) {
    // OnKeystroke looks up option i as child i of the content, so `buildRow` must add one object
    // per option, in order.
    Button& row = buildRow(openList->content->object, options[i], i == Value());
    row.onClick.Connect(*this, &DropDown::Choose, i);
    if (i == Value()) chosenRow = row.rect;
  }
  PlaceList(*openList, canvas.rect);
  openList->Reveal(*chosenRow);
}

void DropDown::PlaceList(ScrollView& list, const UiRect& screen) const {
  const Vec2 min = screen.ScreenToLocal(rect.LocalToScreen(rect.LocalRect().Min()));
  const Vec2 max = screen.ScreenToLocal(rect.LocalToScreen(rect.LocalRect().Max()));
  list.rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  list.rect.SetSize({max.x - min.x, maxListHeight});
  // The width is set first and the layout run, so that the content's height is known below.
  UpdateLayout(list.object);

  const float wanted = std::min(list.content->Size().y, maxListHeight);
  // One gap lies next to the control, the other at the screen's edge.
  const float below = min.y - screen.LocalRect().y - 2 * kListGap;
  const float above = screen.LocalRect().Max().y - max.y - 2 * kListGap;
  // Down is preferred if the list fits there or has no less room than above. With 560 wanted, 300
  // below and 500 above, it opens upwards and is cut to 500.
  const bool opensDown = below >= wanted || below >= above;
  list.rect.SetPivot({0, opensDown ? 1 : 0});
  list.rect.SetAnchoredPosition({min.x, opensDown ? min.y - kListGap : max.y + kListGap});
  list.rect.SetSize({max.x - min.x, std::min(wanted, opensDown ? below : above)});
}

void DropDown::OnKeystroke(const Keystroke& stroke) {
  // In a long list, a letter jumps to the first option that starts with it.
  if (!openList || stroke.key > Key::Z) return Control::OnKeystroke(stroke);
  Input::Consume(stroke.key);
  const std::string letter(1, 'a' + static_cast<int>(stroke.key));
  const auto found = std::ranges::find_if(
      options, [&](const auto& option) { return EqualsIgnoringCase(option.substr(0, 1), letter); });
  // Without a match this is the number of options, for which there is no row.
  const int index = static_cast<int>(found - options.begin());
  if (index >= openList->content->object.ChildCount()) return;
  openList->SetNormalizedPosition({0, 0});
  openList->Reveal(*openList->content->object.Child(index).Get<UiRect>());
}

void DropDown::Choose(int index) {
  // Closed first, so that handlers of the change find the list gone.
  Close();
  SetValue(index);
}

void DropDown::Close() {
  if (!popup) return;
  popup->SetActive(false);
  // `popup` is emptied before Destroy runs, so a nested Close does nothing.
  std::exchange(popup, {})->Destroy();
  openList = nullptr;
}

}  // namespace vorn
