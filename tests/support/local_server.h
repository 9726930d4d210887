#pragma once

#include "core/build_settings.h"
#include "platform/device/process.h"
#include "platform/storage/file_lock.h"
#include "server/seed/zone_seed.h"
#include "support/temp_folder.h"

namespace vorn {

/// The real server program, on a free port and a temporary data folder. It ends with this object, and soon after the
/// test program if that crashes.
///
///     LocalServer server;
///     server.Seed(TestZone());
///     server.FillBuildSettings();
class LocalServer {
 public:
  /// Starts it. `arguments` are added to its command line.
  explicit LocalServer(std::vector<std::string> arguments = {});
  ~LocalServer();

  static Path Program() { return ProgramFolder() / "lumbrovanter-server"; }

  /// After an end, on the same data and, unless somebody has taken it, the same port. Throws when it does not start.
  void Start();
  /// As kill -9 does.
  void Kill() { process.reset(); }
  /// Asks it to end, and gives its exit code.
  std::optional<int> Stop();

  void Seed(const ZoneSeed& zone);
  /// Points the game at this server, until this object goes.
  void FillBuildSettings();

  /// Such as "http://127.0.0.1:40123".
  const std::string& Origin() const { return settings.siteUrl; }
  /// The TCP port of its web side. The rooms' UDP port has the same number unless that one was taken.
  int HttpPort() const;
  /// What its client.toml says.
  const BuildSettings& Settings() const { return settings; }
  const Path& DataFolder() const { return folder.path; }
  Path ClientFile() const;
  Path DatabaseFile() const;

 private:
  bool StartOn(int port);
  void ReadClientFile();

  std::vector<std::string> extraArguments;
  TempFolder folder;
  FileLock playing;
  std::optional<Process> process;
  BuildSettings settings;
  std::optional<BuildSettings> replacedSettings;
};

/// "zone-test": a square of square sections, with the spawn at (10, 0, 10). In each section the first row of blocks
/// is building land and the rest is concrete, and one prop "Bench" stands at the centre. The seeded user "Founder" has
/// a building "Town hall" on tile (0, 0), whose files are just words.
ZoneSeed TestZone(int sectionsPerSide = 2, int sectionLength = 4);

}  // namespace vorn
