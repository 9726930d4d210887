#pragma once

#include <optional>
#include <string>

#include "platform/storage/files.h"

namespace vorn {

/// How the game was started. What the operator decides goes to `buildSettings`.
struct Options {
  Path dataFolder = DefaultDataFolder();
  std::string profile = "default";
  std::string language;  ///< "ko", "en", or empty for the stored choice.
  std::string scene;     ///< Empty for the first.
  bool headless = false;
  bool fast = false;
  std::string script;  ///< A file, or "-" for standard input.
  std::string link;

  Path ProfileFolder() const { return dataFolder / "profiles" / profile; }

  /// Reads the command line and the settings file that it names. Gives an exit code when the program should end: after
  /// the help, or after an error that names the bad setting.
  std::optional<int> Parse(int argc, const char* const* argv);
};

/// Takes from a server's client.toml the settings that nobody has given. Throws for a missing or bad file.
void ReadMissingSettings(const Path& file);

}  // namespace vorn
