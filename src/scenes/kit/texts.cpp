/*
 * Makes the kit's labels and decides their colour. The functions that create a label all go
 * through Text, which fits it to its content, colours it for the surface behind it and sets its
 * words through SetText. The others change a label and return it, so calls can be nested; where
 * two set the same member, the outer one wins.
 */
#include "scenes/kit/texts.h"

#include "core/on_set_language.h"
#include "scenes/kit/placement.h"

namespace vorn {
namespace {

Label& Text(Object& parent, const Localized& text, Font font, float size) {
  auto& label = parent.AddChild(text.en.empty() ? "Text" : text.en).Add<Label>();
  label.font = font;
  label.fontSize = size;
  label.color = TextColorOn(parent);
  label.alignment = {0, 0.5f};
  label.fitWidth = label.fitHeight = true;
  label.blocksRays = false;
  SetText(label, text);
  return label;
}

}  // namespace

Color TextColorOn(const Object& parent) {
  for (const Object* above = &parent; above; above = above->Parent()) {
    const Picture* surface = above->As<Picture>();
    // Faint pictures and rings do not count as a background, so the search goes on to the next
    // parent.
    if (!surface || surface->color.a < 0.3f || surface->ringWidth > 0) continue;
    // The weights add up to 1: a grey of 0.7 gives 0.7 and gets ink, pure green gives 0.59 and
    // gets white.
    const float lightness = glm::dot(Vec3(surface->color.ToVec4()), Vec3(0.3f, 0.59f, 0.11f));
    return lightness > 0.65f ? theme::kInk : kWhite;
  }
  return kWhite;
}

void SetText(Label& label, const Localized& text) {
  label.text = text.Get();
  // A label that already has the component is updated even if both languages agree; otherwise its
  // old message would stay behind.
  if (text.ko != text.en || label.object.Get<OnSetLanguage>()) {
    label.object.GetOrAdd<OnSetLanguage>().message = {text.ko, text.en};
  }
}

Label& Heading(Object& parent, const Localized& text) { return Text(parent, text, Font::Bold, theme::kHeadingSize); }

Label& Body(Object& parent, const Localized& text) { return Text(parent, text, Font::Regular, theme::kBodySize); }

Label& Strong(Object& parent, const Localized& text) { return Text(parent, text, Font::Bold, theme::kBodySize); }

Label& Caption(Object& parent, const Localized& text) {
  Label& label = Text(parent, text, Font::Regular, theme::kCaptionSize);
  return Tinted(label, label.color == kWhite ? kWhite.WithAlpha(0.85f) : theme::kMuted);
}

Label& Icon(Object& parent, const std::string& name, float size) {
  Label& icon = Centred(Text(parent, Verbatim(name), Font::Icons, size));
  icon.Layout();  // Reports a wrong name now, and not when the icon first shows.
  // Replaces the object name that Text took from the icon's name, and fixes a square whatever the
  // glyph's own width.
  return Sized(Named(icon, "Icon"), Vec2(size));
}

Label& CurrencyIcon(Object& parent, Currency currency, float size) {
  return currency == Currency::Coin ? Tinted(Icon(parent, "monetization_on", size), theme::kCoin)
                                    : Tinted(Icon(parent, "payments", size), theme::kGood);
}

Label& Centred(Label& label) {
  label.alignment = Vec2(0.5f);
  return label;
}

Label& Tinted(Label& label, Color color) {
  label.color = color;
  return label;
}

Label& OneLine(Label& label) {
  label.wrap = false;
  label.overflow = Label::Overflow::Ellipsis;
  return label;
}

Label& Outlined(Label& label) {
  // Taken from the present font size, 2 for a size of 24, so set the size before calling this.
  label.outline = {theme::kInk, label.fontSize / 12};
  return Tinted(label, kWhite);
}

}  // namespace vorn
