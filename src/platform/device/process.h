#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace vorn {

struct ProcessOptions {
  /// Without a pipe, the child reads an empty input.
  bool pipeInput = false;
  /// Without a pipe, the child shares our standard output.
  bool pipeOutput = false;
  /// Takes the child's standard error, appended. Empty: it shares ours.
  Path errorFile;
  /// "NAME=value" entries that override our environment.
  std::vector<std::string> environment;
  /// Keeps the terminal's Ctrl+C and hang-up away from the child.
  bool ownSession = false;
};

/// A child program, started with an argument list and never through a shell. It is killed with this object unless it
/// was detached. Times are real seconds.
class Process {
 public:
  /// A program without a slash is looked up in PATH. Empty when it cannot be started.
  static std::optional<Process> Start(const Path& program, const std::vector<std::string>& arguments,
                                      const ProcessOptions& options = {});
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  ~Process();

  /// Waits until all is written. False once the child has stopped reading.
  bool Write(std::string_view text);
  void CloseInput();

  /// The next line of output without its line feed. Empty on a time-out, and at the end of the output.
  std::optional<std::string> ReadLine(float timeoutSeconds);
  void CloseOutput();
  /// Every line has been read, and no more will come.
  bool OutputEnded() const { return child.output < 0 && child.unread.empty(); }

  void Signal(int number = SIGTERM);
  /// The exit code, or 128 plus the signal that ended it. Empty while it still runs.
  std::optional<int> Wait(float timeoutSeconds);
  /// Closes the pipes and lets the child live on.
  void Detach();

  int Id() const { return child.id; }

 private:
  Process() = default;

  struct Child {
    int id = 0;
    int input = -1;
    int output = -1;
    std::string unread;
    std::optional<int> exitCode;
  } child;
};

}  // namespace vorn
