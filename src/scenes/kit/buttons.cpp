/*
 * Makes the kit's buttons from two builders, one for a text with an optional icon and one for a
 * round icon. The public functions mostly choose colours, and both builders end in Tappable, which
 * adds the control and dresses it. LabelOf and IconOf find the parts of a finished control again
 * by their font.
 */
#include "scenes/kit/buttons.h"

#include "scenes/kit/containers.h"
#include "scenes/kit/texts.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kInlineIconSize = 40;
/// Of a disc's width.
constexpr float kIconShare = 0.54f;

Button& TitledButton(Object& parent, const Localized& text, const std::string& icon, Color face, Color ink,
                     float radius = kRadius) {
  // The name comes from the English text, so it is the same in every language.
  Object& object = Box(parent, text.en.empty() ? "Button" : text.en, face, radius).object;
  auto& layout = object.Add<UiLayout>();
  layout.flow = UiLayout::Flow::Row;
  layout.spacing = kStep;
  // A clear face has no visible edge, so it needs less room at the sides.
  layout.padding = {face == kClear ? kGap : 4 * kStep, 0};
  layout.alignment = Vec2(0.5f);
  layout.fitWidth = true;
  // The button grows with its text but never gets narrower than a finger needs.
  layout.minSize = Vec2(kTapSize);
  layout.rect.SetSize(Vec2(kTapSize));
  if (!icon.empty()) Tinted(Icon(object, icon, kInlineIconSize), ink);
  Label& label = Named(Centred(Tinted(Strong(object, text), ink)), "Text");
  label.wrap = false;
  // The text stays on one line, and shrinks when a column or Flex makes the button narrower than
  // it.
  label.overflow = Label::Overflow::Shrink;
  return Tappable(object);
}

Button& DiscButton(Object& parent, const std::string& icon, float size, Color face, Color ink) {
  Object& object = Sized(Box(parent, icon, face, kRound), Vec2(size)).object;
  // Rounded to a whole size: a disc of 176 gives 95.04, so the icon is 95.
  Tinted(Icon(object, icon, std::round(size * kIconShare)), ink);
  return Tappable(object);
}

Label& FirstLabel(Control& control, bool icon) {
  // Hidden labels count too, since BuildOptions asks for labels in a dialog that is already
  // hidden.
  for (Label* label : control.object.GetAllInChildren<Label>(Hidden::Include)) {
    // The icon font is the only mark of an icon, so a text set in that font would be taken for
    // one.
    if ((label->font == Font::Icons) == icon) return *label;
  }
  throw std::logic_error(fmt::format("\"{}\" has no {}", control.object.name, icon ? "icon" : "text"));
}

}  // namespace

Button& PrimaryButton(Object& parent, const Localized& text, const std::string& icon) {
  Button& button = TitledButton(parent, text, icon, kPrimary, kWhite);
  button.face->shadow = {kPrimary.WithAlpha(0.3f), {0, -6}, 20};
  // Replaces the colour that Dress has set, as a ring in kPrimary would be lost against a face of
  // the same colour.
  button.focusColor = kInk;
  return button;
}

Button& SecondaryButton(Object& parent, const Localized& text, const std::string& icon) {
  return TitledButton(parent, text, icon, kPrimarySoft, kPrimary);
}

Button& DangerButton(Object& parent, const Localized& text, const std::string& icon) {
  return TitledButton(parent, text, icon, kBad, kWhite);
}

Button& TextButton(Object& parent, const Localized& text, const std::string& icon) {
  // White on a parent whose text is white, and otherwise kPrimary so that it reads as a link.
  return TitledButton(parent, text, icon, kClear, TextColorOn(parent) == kWhite ? kWhite : kPrimary);
}

Button& HudTextButton(Object& parent, const Localized& text, const std::string& icon) {
  return TitledButton(parent, text, icon, kHud, kWhite, kRound);
}

Button& IconButton(Object& parent, const std::string& icon) {
  return DiscButton(parent, icon, kTapSize, kClear, TextColorOn(parent) == kWhite ? kWhite : kMuted);
}

Button& HudButton(Object& parent, const std::string& icon, float size) {
  Button& button = DiscButton(parent, icon, size, kHud, kWhite);
  // The disc alone would be lost in the night sky.
  button.face->outline = {kWhite.WithAlpha(0.4f), 2};
  return button;
}

void Dress(Control& control, Picture& face) {
  // Without this the picture would let the pointer through and the control would get no taps.
  face.blocksRays = true;
  control.face = face;
  control.focusColor = kPrimary;
}

Button& BackKey(Button& button) {
  // Returns the same button, so the call can be wrapped around a builder.
  button.answersBackKey = true;
  return button;
}

Label& LabelOf(Control& control) { return FirstLabel(control, false); }

Label& IconOf(Control& control) { return FirstLabel(control, true); }

}  // namespace vorn
