/*
 * The tools that script steps share: splitting a line into words, printing, waiting for a
 * condition and reading numbers. Errors are thrown, and the driver reports them with the line.
 */
#include "app/script/step.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/scene/time.h"

namespace vorn {

std::vector<std::string> Step::SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool quoted = false;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (!quoted && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      inWord = false;
      continue;
    }
    // A "#" counts as a comment at the start of a word alone: "a#b" stays one word.
    if (!inWord && line[i] == '#') break;
    // Starting the word at the quote itself lets "" give an empty argument.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (line[i] == '"') {
      quoted = !quoted;
    } else {
      // The condition adds 1 to the index to skip a backslash inside quotes, so \" gives a plain
      // quote that does not close the word.
      words.back() += line[i += quoted && line[i] == '\\' && i + 1 < line.size()];
    }
  }
  if (quoted) throw std::invalid_argument("a quote is not closed");
  return words;
}

void Step::Print(std::string_view line) {
  std::fputs(fmt::format("{}\n", line).c_str(), stdout);
  std::fflush(stdout);
}

Routine Step::Await(std::function<bool()> done, float seconds, std::string failure) {
  using Clock = std::chrono::steady_clock;
  const auto wallDeadline = Clock::now() + std::chrono::duration<double>(seconds);
  const double gameDeadline = Time::RealNow() + seconds;
  // The condition is tested before the deadlines, so it gets a check even with 0 seconds.
  while (!done()) {
    if (Clock::now() > wallDeadline && Time::RealNow() > gameDeadline) throw std::runtime_error(failure);
    co_await NextFrame();
  }
}

float Step::Number(size_t index) const {
  const std::string& word = arguments.at(index);
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up and finite: "1.5" passes, "1.5x" and "nan" do not.
  if (error == std::errc() && end == word.data() + word.size() && std::isfinite(number)) return number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
}

}  // namespace vorn
