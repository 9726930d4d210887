/*
 * Gives each graphic its rectangle, and hands a label's text and font settings to its TextLayout
 * before every measurement.
 */
#include "platform/widgets/graphic.h"

#include "platform/widgets/text/text_layout.h"

namespace vorn {

Graphic::Graphic() : rect(object.GetOrAdd<UiRect>()) {}

Label::Label() : layout(std::make_unique<TextLayout>()) {}

// Defined here because the unique_ptr needs the complete TextLayout to delete it.
Label::~Label() = default;

TextLayout& Label::Layout() const {
  layout->SetText(text, font, fontSize, richText);
  return *layout;
}

Vec2 Label::PreferredSize(float maxWidth) const { return Layout().Measure(wrap ? maxWidth : TextLayout::kUnbounded); }

std::string Label::PlainText() const { return Layout().PlainText(); }

}  // namespace vorn
