#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "platform/log/log.h"
#include "server/server.h"

namespace vorn {
namespace {

constexpr int kUsualPort = 7350;
constexpr timespec kIdleCheckPause = {.tv_nsec = 200'000'000};

struct CommandLine {
  void Declare(CLI::App& app) {
    ListenOptions& listen = server.listen;
    app.add_option("--data-dir", server.dataFolder, "Where the database and client.toml lie");
    app.add_option("--listen", listen.address, "The IP address; any but loopback needs a certificate")
        ->capture_default_str();
    app.add_option("--port", listen.port, "0 picks a free one")
        ->check(CLI::Range(0, UINT16_MAX))
        ->capture_default_str();
    auto* certificate = app.add_option("--cert", listen.certificateFile, "The certificate for HTTPS, as PEM");
    certificate->needs(app.add_option("--key", listen.keyFile, "Its private key, as PEM")->needs(certificate));
    app.add_flag("--open-rooms", server.openRooms, "Let anyone into the rooms, without proof of the user id");
    app.add_option("--admin", server.admins,
                   "Make the account of this e-mail an administrator, who may re-export any building's GLB");
    app.add_option("--exit-when-idle", idleSeconds, "End once no game has used the data folder for this many seconds")
        ->check(CLI::NonNegativeNumber);

    SocialLoginOptions& social = server.socialLogin;
    app.add_option("--discord-api", social.discordApi, "Where Discord's login codes are redeemed");
    app.add_option("--discord-client-id", social.discordClientId);
    app.add_option("--discord-client-secret", social.discordClientSecret)->envname("LUMBROVANTER_DISCORD_SECRET");
    app.add_option("--discord-redirect-uri", social.discordRedirectUri);
  }

  ServerOptions server{.listen = {.port = kUsualPort}};
  std::optional<double> idleSeconds;
};

/// Returns on one of `stopSignals`, or when the players have been gone for long enough. Then it gives the players'
/// lock, so that a game which starts just now waits for the end and does not join a server that is closing.
std::optional<FileLock> WaitForTheEnd(const CommandLine& command, const sigset_t& stopSignals) {
  using Clock = std::chrono::steady_clock;
  auto lastPlayed = Clock::now();
  while (sigtimedwait(&stopSignals, nullptr, command.idleSeconds ? &kIdleCheckPause : nullptr) < 0) {
    if (!command.idleSeconds) continue;
    auto alone = FileLock::TryTake(command.server.dataFolder / Server::kPlayersFile, FileLock::Mode::Exclusive);
    if (!alone) lastPlayed = Clock::now();
    if (alone && Clock::now() - lastPlayed >= std::chrono::duration<double>(*command.idleSeconds)) return alone;
  }
  return std::nullopt;
}

void Run(const CommandLine& command) {
  umask(S_IRWXG | S_IRWXO);
  std::signal(SIGPIPE, SIG_IGN);
  // Blocked before any thread starts, so that only WaitForTheEnd sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  Log::SetTerminalLevel(LogLevel::Warning);

  std::optional<FileLock> playersKeptOut;  // Outlives the server.
  const Server server(command.server);
  Log::Info("Serving {}", server.Origin());
  std::printf("ready %s\n", server.Origin().c_str());
  std::fflush(stdout);
  playersKeptOut = WaitForTheEnd(command, stopSignals);
  Log::Info("Stopping");
}

}  // namespace
}  // namespace vorn

int main(int argc, char** argv) {
  CLI::App app("Lumbrovanter's back end, for this machine or for friends.");
  vorn::CommandLine command;
  command.Declare(app);
  CLI11_PARSE(app, argc, argv);
  try {
    vorn::Run(command);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
