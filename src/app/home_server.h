#pragma once

#include <optional>

#include "platform/device/process.h"
#include "platform/storage/file_lock.h"

namespace vorn {

/// The local server of a data folder, shared by all the games that use the folder. It ends soon after the last of them.
class HomeServer {
 public:
  /// Starts it unless it is running, and does not wait.
  explicit HomeServer(const Path& dataFolder);

  /// Waits until it serves, and takes its addresses into `buildSettings`. Throws if it does not start.
  void Join();

 private:
  Path folder;
  FileLock playing;
  /// Keeps a second game from reading the settings of a server that is still starting.
  std::optional<FileLock> starting;
  std::optional<Process> process;
};

}  // namespace vorn
