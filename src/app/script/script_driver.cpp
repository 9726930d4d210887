/*
 * Plays a script inside the game's own frame loop. The constructor loads a file's lines or opens
 * standard input; Play takes the lines in turn and Run finds and awaits the matching step. The
 * first exception prints the line and the screen, and the end of the script asks the game to quit.
 */
#include "app/script/script_driver.h"

#include <fmt/format.h>

#include "app/script/step.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/utf8.h"

namespace vorn {

ScriptDriver::ScriptDriver(const std::string& source) {
  if (source == "-") {
    input.emplace();
    return;
  }
  const auto content = ReadFile(source);
  if (!content) throw std::runtime_error(fmt::format("Cannot read the script {}", source));
  for (const std::string_view line : Split(AsText(*content), '\n')) lines.emplace_back(line);
}

Routine ScriptDriver::Play() {
  co_await NextFrame();
  for (int number = 1; !failed; ++number) {
    // Standard input is polled once a frame while the queue is empty, so the game keeps running
    // between lines. The idle flag lets RunFrames slow a fast run meanwhile.
    while (lines.empty() && input && !input->Ended()) {
      const auto line = input->ReadLine();
      if (line) lines.push_back(*line);
      idle = !line;
      if (idle) co_await NextFrame();
    }
    if (lines.empty()) break;
    try {
      co_await Run(Step::SplitWords(lines.front()));
    } catch (const std::exception& error) {
      // A line that signs in is shown without its password.
      const std::string_view shown = Trim(lines.front()).starts_with("signin") ? "signin" : Trim(lines.front());
      Step::Print(fmt::format("Line {} failed: {}\n  {}\nOn screen:", number, shown, error.what()));
      PrintVisibleWidgets();
      failed = true;
    }
    // Removed after it has run, so that Failed sees a line left over if the game quits in the
    // middle of a step.
    lines.pop_front();
  }
  Runtime::RequestQuit();
}

Routine ScriptDriver::Run(std::vector<std::string> words) {
  // Blank lines and comments give no words; they still count in the line numbers.
  if (words.empty()) co_return;
  const Step step{{words.begin() + 1, words.end()}, stats};
  for (const auto kinds : {InputSteps(), ObservingSteps(), VisitSteps()}) {
    const auto kind = std::ranges::find(kinds, words.front(), &StepKind::name);
    if (kind == kinds.end()) continue;
    if (step.arguments.size() < kind->fewestArguments || step.arguments.size() > kind->mostArguments) {
      throw std::invalid_argument("wrong number of arguments");
    }
    co_return co_await kind->run(step);
  }
  throw std::invalid_argument("there is no such step");
}

}  // namespace vorn
