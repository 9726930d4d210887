#include "server/server.h"

#include "core/cypher_generator.h"
#include "platform/log/log.h"
#include "server/api/stand_in_provider.h"
#include "server/api/stand_in_text_service.h"
#include "server/seed/seed.h"
#include "server/store/credentials.h"
#include "server/store/users.h"

namespace vorn {
namespace {

FileLock LockFolder(const Path& folder) {
  auto lock = FileLock::TryTake(folder / Server::kLockFile, FileLock::Mode::Exclusive);
  if (!lock) throw std::runtime_error(fmt::format("Another server is using {}", folder.string()));
  return std::move(*lock);
}

/// The room library speaks IPv4 only, so IPv6's loopback and "any" stand for IPv4's.
std::string RoomAddress(const std::string& address) {
  return address == "::1" ? "127.0.0.1" : address == "::" ? "0.0.0.0" : address;
}

NetHost ListenForRooms(const ListenOptions& options, int port) {
  const auto address = NetHost::Resolve(RoomAddress(options.address));
  if (!address) throw std::runtime_error(fmt::format("The rooms need an IPv4 address, not {}", options.address));
  auto host = NetHost::Listen(*address, port, RoomServer::kMaxPlayers);
  // A port that was picked as free for TCP need not be for UDP.
  if (!host && options.port == 0) host = NetHost::Listen(*address, 0, RoomServer::kMaxPlayers);
  if (!host) throw std::runtime_error(fmt::format("UDP port {} is in use", port));
  return std::move(*host);
}

std::optional<std::string> AdmitToRooms(Database& db, bool open, const wire::Hello& hello, ByteSpan nonce) {
  for (const Digest& tokenHash : LiveTokenHashes(db, hello.userId)) {
    if (ConstantTimeEquals(hello.proof, wire::Proof(tokenHash, nonce, hello.userId))) {
      return UserById(db, hello.userId).Text("username");
    }
  }
  return open ? RoomServer::AdmitAnyone(hello, nonce) : std::nullopt;
}

}  // namespace

Server::Server(const ServerOptions& options)
    : folderLock(LockFolder(options.dataFolder)),
      db(options.dataFolder / kDatabaseFile),
      router(db, CypherGenerator::Decrypt256(EncipheredSecretKey(db))),
      listener(options.listen),
      rooms(ListenForRooms(options.listen, listener.Port()),
            std::bind_front(AdmitToRooms, std::ref(db), options.openRooms)) {
  Log::OpenFile(options.dataFolder / kLogFile);
  // The port is taken already, so a player who reads the file while we are seeding waits and is not turned away.
  WriteClientFile(options);
  Seed(db);
  MakeAdmins(options.admins);
  SocialLoginOptions socialLogin = options.socialLogin;
  socialLogin.enabled = listener.IsLoopback();
  AddAllRoutes(router, socialLogin);
  listener.Serve(router);
}

void Server::MakeAdmins(const std::vector<std::string>& emails) {
  for (const std::string& email : emails) {
    // The address stays out of the log, as every player's does.
    if (!db.First("SELECT _id FROM users WHERE email = ?", email))
      Log::Warning("An --admin address has no account yet");
    db.Run("UPDATE users SET type = ? WHERE email = ?", kAdminType, email);
  }
}

void Server::WriteClientFile(const ServerOptions& options) {
  const std::string origin = Origin();
  Json::Object settings = {
      {"apiHost", origin + "/api"},
      {"apiHostv2", origin + "/api/v2"},
      {"authHost", origin + "/auth"},
      {"internalHost", origin + "/internal"},
      {"streamingAssetsPath", origin + "/StreamingAssets"},
      {"siteUrl", origin},
      {"secretKey", EncipheredSecretKey(db)},
      {"roomHost", RoomAddress(listener.Host())},
      {"roomPort", rooms.Port()},
  };
  // Providers' logins are for a server on loopback only, and there the stand-in provider answers for them.
  if (listener.IsLoopback()) std::ranges::move(StandInProviderSettings(origin), std::back_inserter(settings));
  std::ranges::move(StandInTextServiceSettings(db, origin), std::back_inserter(settings));
  if (const Path& certificate = options.listen.certificateFile; !certificate.empty()) {
    settings.emplace_back("caFile", std::filesystem::absolute(certificate).string());
  }
  std::string text;
  for (const auto& [key, value] : settings) text += fmt::format("{} = {}\n", key, value.Dump());
  const Path file = options.dataFolder / kClientFile;
  if (!WriteFile(file, AsBytes(text), FileAccess::OwnerOnly)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace vorn
