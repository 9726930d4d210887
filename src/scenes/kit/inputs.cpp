/*
 * Builds text fields, toggles, sliders, drop-downs and a joystick by putting a control on a frame
 * or row and pointing its members at the pictures and labels made beneath it. Text fields all pass
 * through FieldIn, which adds the label, placeholder and caret to a finished frame. Switches and
 * check boxes share ToggleRow, and segments join them in using OnLook for the part shown while on.
 * Frames need their final colour and corner radius first, because the parts inside derive theirs
 * from them.
 */
#include "scenes/kit/inputs.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/texts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr Vec2 kFieldSize{560, kTapSize};
constexpr Graphic::Stroke kFieldBorder{kLine, 2};
constexpr Vec2 kCaretSize{3, 40};
constexpr Vec2 kSwitchSize{96, 56};
constexpr float kKnobSize = 44;
constexpr float kCheckSize = 48, kCheckRadius = 12;
constexpr float kTrackHeight = 12;
constexpr float kStickSize = 272, kStickHandleSize = 120, kStickMargin = 80;

Picture& FieldFrame(Object& parent, std::string name) {
  Picture& frame = Box(parent, std::move(name), kPage);
  // On a page, a frame in the page's colour would not stand out.
  if (const Picture* surface = parent.GetInParents<Picture>(); surface && surface->color == kPage) frame.color = kCard;
  frame.outline = kFieldBorder;
  // Leaves keepsSize unset, so a column may still stretch the field to its own width.
  frame.rect.SetSize(kFieldSize);
  return frame;
}

TextField& FieldIn(Picture& frame, const Localized& placeholder, float sideMargin,
                   const std::function<TextField&(Object&)>& add = {}) {
  // A given `add` must put its field on this very object, as the rest is built under the frame.
  TextField& field = add ? add(frame.object) : Tappable<TextField>(frame.object);
  // The mask cuts off text that is longer than the field. PasswordField reaches this window as the
  // label's parent.
  Object& window = Stretch(frame.object.AddChild("Window"), {sideMargin, 0});
  window.Add<UiMask>();
  field.label = Stretch(Body(window, {}));
  field.label->wrap = false;
  // Body chose the label's colour from the frame, so white here means a dark frame. Placeholder,
  // selection and caret follow that choice.
  const bool onInk = field.label->color == kWhite;
  field.placeholder = Named(Stretch(OneLine(Body(window, placeholder))), "Placeholder");
  field.placeholder->color = (onInk ? kWhite : kMuted).WithAlpha(0.7f);

  const Color accent = onInk ? kWhite : kPrimary;
  // The marks are children of the label, so they move along with the text. They start disabled,
  // for the field to switch on.
  const auto mark = [&](std::string name, Color color, Vec2 size, float y) -> Picture& {
    Picture& picture = Place(Box(field.label->object, std::move(name), color, 0), Anchor::Left, {0, y}, size);
    picture.SetEnabled(false);
    return picture;
  };
  field.selection = mark("Selection", accent.WithAlpha(0.25f), kCaretSize, 0);
  // Sits 40 / 2 = 20 below the middle, level with the caret's lower end.
  field.compositionLine = mark("Composition", accent, Vec2(kCaretSize.x), -kCaretSize.y / 2);
  field.caret = mark("Caret", accent, kCaretSize, 0);
  return field;
}

/// A row that is tapped as a whole.
Toggle& ToggleRow(Object& parent, const Localized& text, bool on) {
  Object& row = Named(Row(parent), text.en);
  LayoutOf(row).minSize.y = kTapSize;
  // Clear, but it spans the row, so a tap between the text and the switch counts too.
  row.Add<Picture>().color = kClear;
  auto& toggle = row.Add<Toggle>();
  toggle.SetOnSilently(on);
  return toggle;
}

/// Covers the toggle's face while it is on.
Object& OnLook(Toggle& toggle, Picture& face, Color color) {
  Dress(toggle, face);
  // Copies the face's radius as it is now, so a later change to the face has to be repeated on the
  // look.
  Object& look = Stretch(Box(face.object, "On", color, face.cornerRadius)).object;
  toggle.onLook = look.Add<UiGroup>();
  return look;
}

Picture& Knob(Object& rail, Color color) {
  Picture& knob = Sized(Box(rail, "Knob", color, kRound), Vec2(kKnobSize));
  knob.shadow = kKnobShadow;
  return knob;
}

ScrollView& OptionList(Object& parent) {
  ScrollView& list = ScrollList(parent, "Options", 0);
  Picture& sheet = *list.object.Get<Picture>();
  sheet.color = kCard;
  // The mask gets the sheet's radius too; otherwise rows would show beyond the round corners.
  sheet.cornerRadius = list.object.Get<UiMask>()->cornerRadius = kRadius;
  sheet.shadow = kCardShadow;
  sheet.outline = kFieldBorder;
  // ScrollList chose the thumb's colour for the surface behind a clear list. The sheet is now
  // card-coloured, so the colour is set anew.
  list.thumb->color = kInk.WithAlpha(0.2f);
  Stretch(*list.thumb->object.Parent(), {kStep, kGap});
  LayoutOf(list.content->object).padding = kStep;
  return list;
}

Button& OptionRow(Object& content, const std::string& option, bool chosen) {
  // The width of 0 leaves it to the list's column to stretch the row.
  Object& row = Sized(Box(content, option, chosen ? kPrimarySoft : kClear, kGap), {0, kTapSize}).object;
  Stretch(OneLine(chosen ? Tinted(Strong(row, Verbatim(option)), kPrimary) : Body(row, Verbatim(option))), {kGap, 0});
  return Tappable(row);
}

}  // namespace

Object& Labelled(Object& parent, const Localized& label) {
  Object& column = Column(parent, kStep);
  // Named \"Label\" because InputField gives the English text to the field itself; a search by
  // that name then finds the field and not its caption.
  Named(Caption(column, label), "Label").font = Font::Bold;
  return column;
}

TextField& InputField(Object& parent, const Localized& label, const Localized& placeholder) {
  return BareField(Labelled(parent, label), label.en, placeholder);
}

TextField& PasswordField(Object& parent, const Localized& label, const Localized& placeholder) {
  TextField& field = InputField(parent, label, placeholder);
  field.password = true;
  // Stretches the window again with a wider right margin, so that the text ends before the eye.
  Stretch(*field.label->object.Parent(), {kMargin, 0, kTapSize, 0});
  Button& eye = Place(IconButton(field.object, "visibility"), Anchor::Right);
  eye.tabStop = false;
  // The icon shows the current state: the first tap turns `password` false and the icon to
  // \"visibility_off\". Focus returns to the field so that typing can go on.
  eye.onClick.Connect(field, [&field, &icon = IconOf(eye)] {
    field.password = !field.password;
    icon.text = field.password ? "visibility" : "visibility_off";
    field.Focus();
  });
  return field;
}

TextField& BareField(Object& parent, std::string name, const Localized& placeholder) {
  return FieldIn(FieldFrame(parent, std::move(name)), placeholder, kMargin);
}

TextField& BareField(Object& parent, std::string name, const Localized& placeholder,
                     const std::function<TextField&(Object&)>& add) {
  return FieldIn(FieldFrame(parent, std::move(name)), placeholder, kMargin, add);
}

TextField& HudField(Object& parent, std::string name, const Localized& placeholder) {
  Picture& frame = Box(parent, std::move(name), kHud, kRound);
  frame.rect.SetSize(kFieldSize);
  // The wider side margin keeps the text clear of the pill's round ends.
  TextField& field = FieldIn(frame, placeholder, 4 * kStep);
  field.focusColor = kWhite;
  field.disabledAlpha = 1;
  return field;
}

void Form(std::initializer_list<std::reference_wrapper<TextField>> fields, Button& submit) {
  Control* following = &submit;
  // Runs backwards so that each field's successor is already known: for fields A and B, B.next
  // becomes the button, then A.next becomes B. An empty list changes nothing.
  for (auto field = std::rbegin(fields); field != std::rend(fields); ++field) {
    field->get().next = std::exchange(following, &field->get());
  }
}

Toggle& SwitchRow(Object& parent, const Localized& text, bool on) {
  Toggle& toggle = ToggleRow(parent, text, on);
  Flex(Body(toggle.object, text));
  Picture& track = Sized(Box(toggle.object, "Track", kLine, kRound), kSwitchSize);
  OnLook(toggle, track, kPrimary);
  // The rail is inset by 56 / 2 = 28 on both sides, so it runs from 28 to 68. A knob of 44 centred
  // on either end leaves a rim of 6, the same as above and below it.
  toggle.knob = Knob(Stretch(track.object.AddChild("Rail"), {kSwitchSize.y / 2, 0}), kWhite).rect;
  return toggle;
}

Toggle& CheckBox(Object& parent, const Localized& text, bool on) {
  Toggle& toggle = ToggleRow(parent, text, on);
  Picture& box = Sized(Box(toggle.object, "Box", kCard, kCheckRadius), Vec2(kCheckSize));
  box.outline = {kMuted.WithAlpha(0.5f), 3};
  // The tick is a child of the \"On\" look, so it appears and disappears with it.
  Icon(OnLook(toggle, box, kPrimary), "check", kCheckSize - kStep);
  Flex(Body(toggle.object, text));
  return toggle;
}

Object& Segments(Object& parent, std::string name) {
  Object& bar = Named(ButtonRow(parent), std::move(name));
  // Without spacing the segments touch, and the bar reads as one piece.
  LayoutOf(bar).spacing = 0;
  auto& track = bar.Add<Picture>();
  track.color = kPrimarySoft;
  track.cornerRadius = kRadius;
  bar.Add<ToggleGroup>();
  return bar;
}

Toggle& Segment(Object& segments, const Localized& text, bool on) {
  Picture& face = Box(segments, text.en, kClear);
  face.rect.SetSize({2 * kTapSize, kTapSize});
  auto& toggle = face.object.Add<Toggle>();
  toggle.SetOnSilently(on);
  // Each look gets a title of its own, so the text changes colour with the state without being
  // recoloured.
  const auto title = [&](Object& look, Color color) {
    Label& label = Stretch(Centred(OneLine(Tinted(Strong(look, text), color))), {kStep, 0});
    // Must follow OneLine, which sets Ellipsis: a long title shrinks instead of being cut.
    label.overflow = Label::Overflow::Shrink;
  };
  Object& offLook = Layer(face.object, "Off");
  toggle.offLook = offLook.Add<UiGroup>();
  title(offLook, kMuted);
  // Insets the look that OnLook stretched over the whole face. Its radius shrinks by the same
  // step, which keeps its corners parallel to the bar's.
  Object& onLook = Stretch(OnLook(toggle, face, kCard), kStep);
  onLook.Get<Picture>()->cornerRadius = kRadius - kStep;
  onLook.Get<Picture>()->shadow = {kInk.WithAlpha(0.12f), {0, -2}, 12};
  title(onLook, kPrimary);
  return toggle;
}

Slider& SliderBar(Object& parent, std::string name, float min, float max, float value) {
  Picture& area = Box(parent, std::move(name), kClear);
  area.rect.SetSize(kFieldSize);
  auto& slider = Tappable<Slider>(area.object);
  slider.minValue = min;
  slider.maxValue = max;
  slider.SetValueSilently(value);
  Picture& track = Box(area.object, "Track", kLine, kRound);
  track.rect.SetAnchors({0, 0.5f}, {1, 0.5f});
  // Narrower than the area by one knob: 560 - 44 = 516. At either end, half the knob overhangs the
  // track and still stays inside the area.
  track.rect.SetSizeDelta({-kKnobSize, kTrackHeight});
  slider.fill = Stretch(Box(track.object, "Fill", kPrimary, kRound)).rect;
  slider.face = Knob(track.object, kWhite);
  slider.face->outline = {kPrimary, 4};
  slider.handle = slider.face->rect;
  return slider;
}

DropDown& DropDownBox(Object& parent, std::string name, std::vector<std::string> options) {
  Object& object = FieldFrame(parent, std::move(name)).object;
  auto& dropDown = Tappable<DropDown>(object);
  dropDown.options = std::move(options);
  dropDown.caption = Stretch(OneLine(Body(object, {})), {kMargin, 0, kTapSize, 0});
  Place(Tinted(Icon(object, "expand_more"), kMuted), Anchor::Right, {kGap, 0});
  // Both functions are only stored here; the drop-down calls them when it needs its list.
  dropDown.buildList = OptionList;
  dropDown.buildRow = OptionRow;
  dropDown.SetValueSilently(0);
  return dropDown;
}

Joystick& HudJoystick(Object& parent) {
  Picture& base = Place(Box(parent, "Joystick", kInk.WithAlpha(0.35f), kRound), Anchor::BottomLeft, Vec2(kStickMargin),
                        Vec2(kStickSize));
  base.outline = {kWhite, 4};
  // Box switched this off, but the stick must catch the pointer.
  base.blocksRays = true;
  auto& stick = base.object.Add<Joystick>();
  Picture& handle = Sized(Box(base.object, "Handle", kWhite, kRound), Vec2(kStickHandleSize));
  handle.bottomColor = kLine;
  handle.shadow = {kInk.WithAlpha(0.35f), {0, -6}, 24};
  stick.handle = handle.rect;
  return stick;
}

}  // namespace vorn
