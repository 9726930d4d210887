/*
 * Runs the built program as a child process in a temporary folder and judges it by its exit code
 * and by what it wrote. Run gathers standard output first and appends standard error, so tests
 * search one string. The last test instead keeps two games open and watches the server's lock
 * file.
 */
#include <gmock/gmock.h>

#include "game.h"

namespace vorn {
namespace {

using testing::HasSubstr;

/// Starts the game as a player would, with no server configured.
class ProgramTest : public testing::Test {
 protected:
  /// The exit code; what it wrote goes to `output`.
  std::optional<int> Run(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
    // A test may call Run several times, and an earlier run's errors must not be read as this
    // one's.
    std::filesystem::remove(folder / "stderr");
    arguments.insert(arguments.end(), {"--data-dir", folder.path, "--scene", "sandbox"});
    // Errors go to a file, which leaves one pipe to drain; the child cannot stall on a full error
    // pipe while its output is being read.
    auto game = Process::Start(ProgramFolder() / "lumbrovanter", arguments,
                               {.pipeOutput = true, .errorFile = folder / "stderr", .environment = environment});
    output.clear();
    while (const auto line = game->ReadLine(kPatience)) output += *line + "\n";
    // Waiting comes after the reading, since a child blocked on a full pipe would never exit.
    const auto exitCode = game->Wait(kPatience);
    output += AsText(ReadFile(folder / "stderr").value());
    return exitCode;
  }
  // Each call overwrites the same file, so a path from an earlier call then leads to the new
  // content.
  std::string File(std::string_view content) {
    EXPECT_TRUE(WriteFile(folder / "given", AsBytes(content)));
    return folder / "given";
  }

  static constexpr float kPatience = 90;
  TempFolder folder;
  std::string output;
};

TEST_F(ProgramTest, ABadSettingIsNamed) {
  // One case is a name the program does not know, the other a known name with a value that is no
  // number.
  for (const auto& [line, name] : {std::pair{"apiHots = \"x\"", "apiHots"}, {"roomPort = \"many\"", "roomPort"}}) {
    EXPECT_EQ(Run({"--headless", "--config", File(line)}), 1);
    EXPECT_THAT(output, HasSubstr(name));
  }
  EXPECT_EQ(Run({"--headless", "--profile", "../up"}), 1);
  EXPECT_THAT(output, HasSubstr("--profile"));
}

TEST_F(ProgramTest, NoDisplayIsOneLine) {
  // Also where Wayland's library would complain of a missing runtime folder.
  for (const std::string& runtime : {folder.path.string(), std::string()}) {
    EXPECT_EQ(Run({"--apiHost", "http://127.0.0.1:1"}, {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=" + runtime}),
              1);
    // Both output streams are counted together, so a single extra line from a library fails this.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

TEST_F(ProgramTest, AFailedStepShowsItsLineAndTheScreen) {
  EXPECT_EQ(Run({"--headless", "--fast", "--script",
                 File("# A comment\necho \"a \\\"b\\\"\"\nexpect Nowhere 0.1\necho late")}),
            1);
  EXPECT_THAT(output, HasSubstr("a \"b\"\nLine 3 failed: expect Nowhere 0.1"));
  EXPECT_THAT(output, HasSubstr("\nbutton \""));
  EXPECT_THAT(output, testing::Not(HasSubstr("late\n")));
}

TEST_F(ProgramTest, TwoProfilesShareOneServerThatEndsAfterThem) {
  // Failing to get the lock means that a server holds it. A lock that is won is dropped again at
  // once.
  const auto serverRuns = [&] { return !FileLock::TryTake(folder / "server.lock", FileLock::Mode::Exclusive); };
  {
    Game first(folder.path, "a", {"--scene", "sandbox"});
    Game second(folder.path, "b", {"--scene", "sandbox"});
    first.Do("wait 0");
    second.Do("wait 0");
    EXPECT_TRUE(serverRuns());
    // Profile "a" is still held by the first game, so a plain start is refused, while the same
    // start with a world link ends with 0.
    EXPECT_EQ(Run({"--headless", "--profile", "a"}), 1);
    EXPECT_THAT(output, HasSubstr("--profile"));
    EXPECT_EQ(Run({"--headless", "--profile", "a", "lumbrovanter://world?7"}), 0);
  }
  FileLock::Take(folder / "server.lock", FileLock::Mode::Exclusive);
}

}  // namespace
}  // namespace vorn
