/*
 * Drives the real game as a child process through its pipes: steps go in as text lines, and what
 * they print comes back as lines. Send follows its steps with an echo of an end mark, and Collect
 * reads up to that mark, so the two must be called in matching pairs. Where, Shot, Shows and
 * DoUntil are built on that exchange, while errors are read from the profile's log file. Journey
 * adds the server's client configuration to the launch.
 */
#include "game.h"

#include <fmt/format.h>

#include "platform/storage/utf8.h"
#include "server/store/database.h"

namespace vorn {
namespace {

constexpr float kStepSeconds = 120;
constexpr std::string_view kEndMark = "end-of-steps";

// A file that cannot be read counts as empty, so a profile without a log yet starts at length 0.
std::string TextOf(const Path& file) { return std::string(AsText(ReadFile(file).value_or(Bytes()))); }

}  // namespace

Game::Game(const Path& dataFolder, const std::string& profile, std::vector<std::string> arguments)
    : profileFolder(dataFolder / "profiles" / profile), errorFile(dataFolder / (profile + ".stderr")) {
  // A second launch on the same profile finds the earlier run's log; starting at its present
  // length keeps those old errors out of TakeErrors.
  logRead = LogText().size();
  arguments.insert(arguments.end(), {"--headless", "--data-dir", dataFolder, "--profile", profile, "--script", "-"});
  process =
      Process::Start(ProgramFolder() / "lumbrovanter", arguments,
                     {.pipeInput = true, .pipeOutput = true, .errorFile = errorFile, .environment = {"LANGUAGE=en"}});
  if (!process) throw std::runtime_error("Cannot start the game");
}

Game::~Game() {
  if (!process) return;
  // The log is checked only after the wait, so that errors written while the game shuts down count
  // too.
  process->CloseInput();
  EXPECT_EQ(process->Wait(kStepSeconds), 0) << TextOf(errorFile);
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the game's log: " << error;
}

void Game::Send(std::string_view steps) { process->Write(fmt::format("{}\necho {}\n", steps, kEndMark)); }

std::vector<std::string> Game::Collect() {
  std::vector<std::string> printed;
  while (auto line = process->ReadLine(kStepSeconds)) {
    if (*line == kEndMark) return printed;
    printed.push_back(std::move(*line));
  }
  // The exit code has to be fetched before Kill drops the process. With the process gone, the
  // destructor returns at once and adds no second failure to this exception.
  const std::optional<int> code = process->Wait(1);
  Kill();
  throw std::runtime_error(fmt::format("The game stopped{}:\n{}\n{}", code ? fmt::format(" with code {}", *code) : "",
                                       fmt::join(printed, "\n"), TextOf(errorFile)));
}

std::vector<std::string> Game::DoUntil(std::string_view steps,
                                       const std::function<bool(const std::vector<std::string>&)>& done,
                                       float seconds) {
  constexpr float kBreathSeconds = 0.25f;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  for (;;) {
    std::vector<std::string> printed = Do(steps);
    if (done(printed)) return printed;
    // The time is checked only after a failed try, so the steps run at least once, even with 0
    // seconds.
    if (std::chrono::steady_clock::now() > giveUp) {
      throw std::runtime_error(fmt::format("After {} s, still:\n{}", seconds, fmt::join(printed, "\n")));
    }
    Do(fmt::format("wait {}", kBreathSeconds));
  }
}

bool Game::Shows(std::string_view text) {
  return std::ranges::any_of(Do("dump"), [&](const std::string& line) { return line.find(text) != line.npos; });
}

void Game::CloseGifts() {
  if (Shows("For you!")) Do("tap OK");
}

Vec3 Game::Where() {
  Vec3 position;
  std::istringstream(Do("where").at(0)) >> position.x >> position.y >> position.z;
  return position;
}

Image Game::Shot(const std::string& name) {
  const char* keep = std::getenv("LUMBROVANTER_SHOTS");
  const Path file = (keep ? Path(keep) : profileFolder) / (name + ".png");
  Do(fmt::format("shot \"{}\"", file.string()));
  return Image::Decode(ReadFile(file).value()).value();
}

std::string Game::LogText() const { return TextOf(profileFolder / "game.log"); }

std::vector<std::string> Game::TakeErrors() {
  const std::string log = LogText();
  std::vector<std::string> errors;
  // The min keeps substr from throwing when the log is now shorter than what was already read.
  for (const std::string_view line : Split(std::string_view(log).substr(std::min(logRead, log.size())), '\n')) {
    const auto words = Split(line, ' ');  // Date, time, level.
    if (words.size() > 2 && words[2] == "error") errors.emplace_back(line);
  }
  logRead = log.size();
  return errors;
}

std::string EnterSteps(std::string_view name, std::string_view zone) {
  return fmt::format("signin {}@example.com password123\nenter {}", name, zone);
}

Game Journey::Launch(const std::string& profile, std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--config", server.ClientFile()});
  return Game(dataFolder.path, profile, std::move(arguments));
}

std::string Journey::WorldOf(const std::string& name) const {
  Database db(server.DatabaseFile());
  return db.First("SELECT w._id FROM worlds w JOIN users u ON u._id = w.userId WHERE u.username = ?", name)
      .value()
      .Text("_id");
}

}  // namespace vorn
