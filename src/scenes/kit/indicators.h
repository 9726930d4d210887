#pragma once

#include <string>

#include "core/language.h"
#include "scenes/kit/theme.h"

namespace vorn {

/// Returns the filled part: write its `fillAmount`. Size, place or hide the bar by that object's parent.
Picture& ProgressBar(Object& parent, std::string name, Color color = theme::kPrimary);
/// Turns on real time, so also while the game stands still.
Object& BusySpinner(Object& parent, float size = 64);
/// A small coloured pill with a word or a number.
Label& Badge(Object& parent, const Localized& text, Color color = theme::kPrimary);
/// An icon over a sentence, for a list with nothing in it.
Object& EmptyNote(Object& parent, const std::string& icon, const Localized& text);

}  // namespace vorn
