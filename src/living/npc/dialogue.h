#pragma once

#include <string>
#include <string_view>

// The people's lines, with their places for names. Braces elsewhere in a line are kept as they stand.
namespace vorn {

/// Every `what` in `text` becomes `with`.
std::string ReplaceText(std::string text, std::string_view what, std::string_view with);

/// A line of the dialogue file as the people say it: with "{0}" and "{1}" both present, the user's name and
/// `placeName`; with "{0}" alone, the user's name; otherwise the line unchanged.
std::string FormatDialogLine(const std::string& line, std::string_view userName, std::string_view placeName);

}  // namespace vorn
