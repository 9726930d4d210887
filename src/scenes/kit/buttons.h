#pragma once

#include <string>

#include "core/language.h"
#include "platform/widgets/controls.h"
#include "scenes/kit/theme.h"

// A button with a text fits it until a column, Flex or Sized says otherwise. `icon` is a name for Icon, and goes before
// the text.
namespace vorn {

/// The one thing that a screen is for.
Button& PrimaryButton(Object& parent, const Localized& text, const std::string& icon = {});
Button& SecondaryButton(Object& parent, const Localized& text, const std::string& icon = {});
/// Deletes or leaves.
Button& DangerButton(Object& parent, const Localized& text, const std::string& icon = {});
/// A link: only its text shows.
Button& TextButton(Object& parent, const Localized& text, const std::string& icon = {});
/// A translucent ink pill over the 3D view.
Button& HudTextButton(Object& parent, const Localized& text, const std::string& icon = {});

/// Only its icon shows.
Button& IconButton(Object& parent, const std::string& icon);
/// A translucent ink disc over the 3D view.
Button& HudButton(Object& parent, const std::string& icon, float size = theme::kTapSize + theme::kStep);

/// Gives any control the kit's focus ring, and its picture the pointer.
void Dress(Control& control, Picture& face);
/// Makes a card, a row or a picture a button; `T` may be a class derived from Button.
template <std::derived_from<Control> T = Button>
T& Tappable(Object& object) {
  T& control = object.Add<T>();
  Dress(control, *object.Get<Picture>());
  return control;
}

/// Lets Escape press it while nothing covers it.
Button& BackKey(Button& button);
/// A control's first text, and its first icon. They throw if there is none.
Label& LabelOf(Control& control);
Label& IconOf(Control& control);

}  // namespace vorn
