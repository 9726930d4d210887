#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/frame_stats.h"
#include "platform/device/standard_input.h"
#include "platform/scene/component.h"

namespace vorn {

/// Plays a script, a step a line, and ends the game at its end or at the first step that fails.
class ScriptDriver : public Component {
 public:
  /// "-" is standard input. Throws for a file that cannot be read.
  explicit ScriptDriver(const std::string& source);

  FrameStats stats;

  /// Also true if the game ended in the middle of the script.
  bool Failed() const { return failed || !lines.empty(); }
  /// Waiting for the next line to arrive.
  bool IsIdle() const { return idle; }

 private:
  void OnStart() override { Start(Play()); }
  Routine Play();
  Routine Run(std::vector<std::string> words);

  std::deque<std::string> lines;
  std::optional<StandardInput> input;
  bool failed = false;
  bool idle = false;
};

}  // namespace vorn
