/*
 * Checks the count of a script command's words and reads numbers from them, throwing
 * std::invalid_argument for what does not fit.
 */
#include "platform/scene/command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace vorn {

void Command::ExpectCount(Words words, size_t count) {
  if (words.size() != count) throw std::invalid_argument(fmt::format("needs {} values, not {}", count, words.size()));
}

double Command::ParseNumber(const std::string& word, bool whole) {
  if (whole && (word == "true" || word == "false")) return word == "true";
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The limit keeps Parse's cast to int in range, and NaN fails the comparison too. As a whole
  // number "2.0" passes and "2.5" does not.
  const bool fits = std::abs(number) <= std::numeric_limits<int>::max() && (!whole || std::trunc(number) == number);
  if (error != std::errc() || end != word.data() + word.size() || !fits) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a {}number", word, whole ? "whole " : ""));
  }
  return number;
}

}  // namespace vorn
