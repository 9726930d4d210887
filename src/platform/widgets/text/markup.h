#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/widgets/graphic.h"

namespace vorn {

struct TextStyle {
  Font font = Font::Regular;
  float size = 0;
  std::optional<Color32> color;  ///< Without one, the label's.
};

struct StyledText {
  std::string_view text;
  TextStyle style;
};

/// Reads `<b>`, `<size=40>` and `<color=#RRGGBB>` (or `#RRGGBBAA`, or a basic name) with their closing tags.
/// Anything else stays as it is written.
std::vector<StyledText> ParseMarkup(std::string_view text, const TextStyle& base);

}  // namespace vorn
