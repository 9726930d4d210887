#include "server/server.h"

#include "core/cypher_generator.h"
#include "platform/log/log.h"
#include "server/seed/seed.h"
#include "server/store/credentials.h"

namespace vorn {
namespace {

FileLock LockFolder(const Path& folder) {
  auto lock = FileLock::TryTake(folder / Server::kLockFile, FileLock::Mode::Exclusive);
  if (!lock) throw std::runtime_error(fmt::format("Another server is using {}", folder.string()));
  return std::move(*lock);
}

}  // namespace

Server::Server(const ServerOptions& options)
    : folderLock(LockFolder(options.dataFolder)),
      db(options.dataFolder / kDatabaseFile),
      router(db, CypherGenerator::Decrypt256(EncipheredSecretKey(db))),
      listener(options.listen) {
  Log::OpenFile(options.dataFolder / kLogFile);
  // The port is taken already, so a player who reads the file while we are seeding waits and is not turned away.
  WriteClientFile(options);
  Seed(db);
  SocialLoginOptions socialLogin = options.socialLogin;
  socialLogin.enabled = listener.IsLoopback();
  AddAllRoutes(router, socialLogin);
  listener.Serve(router);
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
      {"roomHost", listener.Host()},
      {"roomPort", listener.Port()},
  };
  if (const Path& certificate = options.listen.certificateFile; !certificate.empty()) {
    settings.emplace_back("caFile", std::filesystem::absolute(certificate).string());
  }
  std::string text;
  for (const auto& [key, value] : settings) text += fmt::format("{} = {}\n", key, value.Dump());
  const Path file = options.dataFolder / kClientFile;
  if (!WriteFile(file, AsBytes(text), FileAccess::OwnerOnly)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace vorn
