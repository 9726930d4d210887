/*
 * Splits a marked-up text into styled runs by going from one '<' to the next with a stack of open
 * tags. The bottom entry is the base style and is never popped; an opening tag pushes a changed
 * copy of the top. Runs and tag names are views, so the given text must outlive them.
 */
#include "platform/widgets/text/markup.h"

#include <charconv>

namespace vorn {
namespace {

constexpr uint32_t kMaxTagSize = 300;

// The whole text must be a number: "12px", "-5", an empty text and a value beyond 32 bits all give
// nothing.
std::optional<uint32_t> ParseWhole(std::string_view text, int base) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color32> ParseColor(std::string_view text) {
  static const std::map<std::string_view, uint32_t> kNames = {
      {"black", 0x000000}, {"white", 0xFFFFFF},  {"grey", 0x808080},   {"red", 0xFF0000},  {"green", 0x008000},
      {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF}, {"lime", 0x00FF00}};
  if (const auto named = kNames.find(text); named != kNames.end()) return Color::Hex(named->second);
  const auto value = text.starts_with('#') ? ParseWhole(text.substr(1), 16) : std::nullopt;
  if (value && text.size() == 7) return Color::Hex(*value);
  // #FF000080 splits into FF0000 and an alpha of 128 / 255, about 0.5.
  if (value && text.size() == 9) return Color::Hex(*value >> 8, (*value & 255) / 255.0f);
  return std::nullopt;
}

struct OpenTag {
  std::string_view name;
  TextStyle style;
};

/// False if it is no tag.
bool ApplyTag(std::string_view tag, std::vector<OpenTag>& open) {
  if (tag.starts_with('/')) {
    // Only the innermost tag can be closed, so the last tag of "<b><size=40></b>" stays as text.
    if (open.size() == 1 || open.back().name != tag.substr(1)) return false;
    open.pop_back();
    return true;
  }
  const std::string_view name = tag.substr(0, tag.find('='));
  std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

  TextStyle style = open.back().style;
  if (tag == "b") {
    style.font = Font::Bold;
  } else if (name == "color" && ParseColor(value)) {
    style.color = ParseColor(value);
  } else if (name == "size" && ParseWhole(value, 10)) {
    style.size = std::clamp(*ParseWhole(value, 10), 1u, kMaxTagSize);
  } else {
    return false;
  }
  open.push_back({name, style});
  return true;
}

}  // namespace

std::vector<StyledText> ParseMarkup(std::string_view text, const TextStyle& base) {
  std::vector<StyledText> runs;
  std::vector<OpenTag> open{{{}, base}};
  size_t runStart = 0;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const size_t end = text.find_first_of("<>", at + 1);
    // Copied before ApplyTag changes the stack, since the run that ends here has the style from
    // before the tag.
    const TextStyle before = open.back().style;
    // In "a < b <b>" the first '<' meets another '<' before any '>', so it stays as text and the
    // search goes on.
    if (end == text.npos || text[end] != '>' || !ApplyTag(text.substr(at + 1, end - at - 1), open)) continue;
    runs.push_back({text.substr(runStart, at - runStart), before});
    runStart = end + 1;
  }
  runs.push_back({text.substr(runStart), open.back().style});
  return runs;
}

}  // namespace vorn
