#pragma once

#include <string>

#include "core/language.h"
#include "scenes/kit/theme.h"

// Labels wrap, fit their text, start at the left and let the pointer through. They are ink on a light surface and white
// on a HUD panel or straight over the 3D view.
//
// A label follows the language if its two texts differ. Give `{}` to one whose text the game writes.
namespace vorn {

/// The same in both languages, such as a name or a number.
inline Localized Verbatim(const std::string& text) { return {text, text}; }

Label& Heading(Object& parent, const Localized& text);
Label& Body(Object& parent, const Localized& text);
/// Body text in bold.
Label& Strong(Object& parent, const Localized& text);
Label& Caption(Object& parent, const Localized& text);
/// By its name in Material Icons. To swap it, write another name into the label's `text`.
Label& Icon(Object& parent, const std::string& name, float size = theme::kIconSize);
enum class Currency { Coin, Cash };
/// The one mark of a currency, in its colour, on every screen that shows an amount of it.
Label& CurrencyIcon(Object& parent, Currency currency, float size = theme::kIconSize);

Label& Centred(Label& label);
Label& Tinted(Label& label, Color color);
/// One line that ends in dots where it is too long.
Label& OneLine(Label& label);
/// White with a dark edge, to be read over any scene.
Label& Outlined(Label& label);
/// Gives a label another text to follow the language with.
void SetText(Label& label, const Localized& text);

/// The colour of text on the nearest surface on or above `parent`.
Color TextColorOn(const Object& parent);

}  // namespace vorn
