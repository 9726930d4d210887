#include "living/npc/dialogue.h"

namespace vorn {

std::string ReplaceText(std::string text, std::string_view what, std::string_view with) {
  if (what.empty()) return text;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::string FormatDialogLine(const std::string& line, std::string_view userName, std::string_view placeName) {
  const bool name = line.find("{0}") != std::string::npos;
  if (!name) return line;
  std::string formatted = ReplaceText(line, "{0}", userName);
  // The name may itself hold "{1}", which is the player's and not ours to fill.
  if (line.find("{1}") != std::string::npos) {
    formatted = ReplaceText(ReplaceText(line, "{1}", placeName), "{0}", userName);
  }
  return formatted;
}

}  // namespace vorn
