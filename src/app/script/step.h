#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/routine.h"

namespace vorn {

class FrameStats;

/// One line of a script. A step fails by throwing.
struct Step {
  /// Splits at blanks; "..." keeps them, and inside quotes a backslash takes the next character as it is.
  /// A "#" in place of a word starts a comment.
  static std::vector<std::string> SplitWords(std::string_view line);
  /// Writes a line to standard output at once.
  static void Print(std::string_view line);
  /// Waits until `done`, and throws `failure` when that many seconds have passed both on the game's clock and on the
  /// wall's, so that neither a fast run nor a slow machine cuts the wait short.
  static Routine Await(std::function<bool()> done, float seconds, std::string failure);

  /// Throws unless that argument is a number.
  float Number(size_t index) const;

  std::vector<std::string> arguments;
  FrameStats& stats;
};

struct StepKind {
  std::string_view name;
  size_t fewestArguments;
  size_t mostArguments;
  Routine (*run)(Step step);
};

/// Fingers and keys.
std::span<const StepKind> InputSteps();
/// Waiting, looking and commands.
std::span<const StepKind> ObservingSteps();
/// Short cuts past the title.
std::span<const StepKind> VisitSteps();

/// One line for each widget that the player can see.
void PrintVisibleWidgets();

}  // namespace vorn
