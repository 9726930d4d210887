#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/widgets/text_field.h"

namespace vorn {

/// A caption, and under it room for a control: add that to the result.
Object& Labelled(Object& parent, const Localized& label);

/// A field under its label. The field's object has the label's English text as its name; place or hide the two
/// together by its parent.
TextField& InputField(Object& parent, const Localized& label, const Localized& placeholder = {});
/// Masked, with an eye that shows it.
TextField& PasswordField(Object& parent, const Localized& label, const Localized& placeholder = {});
/// Without a label.
TextField& BareField(Object& parent, std::string name, const Localized& placeholder);
/// The same for a field of a kind of its own, which `add` puts on the frame it is given: Tappable<MyField>.
TextField& BareField(Object& parent, std::string name, const Localized& placeholder,
                     const std::function<TextField&(Object&)>& add);
/// A translucent ink pill over the 3D view.
TextField& HudField(Object& parent, std::string name, const Localized& placeholder);
/// Lets Enter lead from each field to the next, and from the last to the button.
void Form(std::initializer_list<std::reference_wrapper<TextField>> fields, Button& submit);

/// A text with a sliding switch at its right; the whole row is tapped.
Toggle& SwitchRow(Object& parent, const Localized& text, bool on = false);
Toggle& CheckBox(Object& parent, const Localized& text, bool on = false);
/// A bar of choices of which one is on: add them with Segment.
Object& Segments(Object& parent, std::string name);
Toggle& Segment(Object& segments, const Localized& text, bool on = false);

Slider& SliderBar(Object& parent, std::string name, float min = 0, float max = 1, float value = 0);
/// The game may fill in or change `options` later.
DropDown& DropDownBox(Object& parent, std::string name, std::vector<std::string> options = {});

/// At the bottom left of the screen.
Joystick& HudJoystick(Object& parent);

}  // namespace vorn
