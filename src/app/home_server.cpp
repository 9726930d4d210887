/*
 * Gives a data folder one local server and ties the game to it through file locks. The constructor
 * holds the start lock while it probes the server's lock, and starts the process if nobody has
 * that one. Join then waits for the ready line, reads the server's settings and lets the next game
 * in.
 */
#include "app/home_server.h"

#include <fmt/format.h>

#include "app/options.h"

namespace vorn {
namespace {

constexpr const char* kIdleSeconds = "3";
constexpr const char* kErrorFile = "server-errors.log";
constexpr float kStartSeconds = 60;

}  // namespace

HomeServer::HomeServer(const Path& dataFolder)
    : folder(dataFolder),
      playing(FileLock::Take(folder / "players.lock", FileLock::Mode::Shared)),
      starting(FileLock::Take(folder / "start.lock", FileLock::Mode::Exclusive)) {
  // The probe's lock is a temporary, gone again before the process is started.
  const bool running = !FileLock::TryTake(folder / "server.lock", FileLock::Mode::Exclusive);
  if (running) return;
  process = Process::Start(ProgramFolder() / "lumbrovanter-server",
                           {"--data-dir", folder, "--port", "0", "--exit-when-idle", kIdleSeconds},
                           {.pipeOutput = true, .errorFile = folder / kErrorFile, .ownSession = true});
  if (!process) throw std::runtime_error("Cannot start lumbrovanter-server, which belongs beside this program");
}

void HomeServer::Join() {
  if (process) {
    // If no line comes in time, the empty string fails this test as a wrong line would.
    if (!process->ReadLine(kStartSeconds).value_or("").starts_with("ready ")) {
      throw std::runtime_error(fmt::format("The local server did not start; see {}", (folder / kErrorFile).string()));
    }
    process->Detach();
  }
  ReadMissingSettings(folder / "client.toml");
  starting.reset();
}

}  // namespace vorn
