#pragma once

#include "platform/storage/file_lock.h"
#include "server/api/api.h"
#include "server/rooms/room_server.h"

namespace vorn {

struct ServerOptions {
  Path dataFolder = DefaultDataFolder();
  ListenOptions listen;
  SocialLoginOptions socialLogin;
  /// The rooms take user ids that are not proven: for a load test, or for players of another back end.
  bool openRooms = false;
  /// The e-mail addresses of accounts that become administrators when the server starts, and may then upload the GLB
  /// of anybody's building. An account made later needs another start.
  std::vector<std::string> admins;
};

/// The back end of one data folder. It serves from its construction to its destruction.
class Server {
 public:
  // What it keeps in the data folder.
  static constexpr const char* kLockFile = "server.lock";
  static constexpr const char* kDatabaseFile = "server.db";
  static constexpr const char* kLogFile = "server.log";
  /// Each game holds a shared lock on it while it runs.
  static constexpr const char* kPlayersFile = "players.lock";
  /// The `--config` for its players.
  static constexpr const char* kClientFile = "client.toml";

  /// Throws, with a sentence for the operator, when it cannot start.
  explicit Server(const ServerOptions& options);

  std::string Origin() const { return listener.Origin(); }

 private:
  void WriteClientFile(const ServerOptions& options);
  void MakeAdmins(const std::vector<std::string>& emails);

  FileLock folderLock;
  Database db;
  Router router;
  // Last, so that requests and rooms have ended before what they use goes.
  Listener listener;
  RoomServer rooms;
};

}  // namespace vorn
