/*
 * Runs ordinary Unix programs as children and checks their pipes, arguments, environment and ways
 * of ending.
 */
#include "platform/device/process.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// An upper limit for waits that should succeed much sooner.
constexpr float kPatience = 30;

TEST(Process, TalksLineByLineAndReportsTheExitCode) {
  auto cat = Process::Start("cat", {}, {.pipeInput = true, .pipeOutput = true});
  ASSERT_TRUE(cat);
  ASSERT_TRUE(cat->Write("one\ntw"));
  EXPECT_EQ(cat->ReadLine(kPatience), "one");
  // "tw" has no line break yet, so the read times out but must keep the text for the later "two",
  // which the end of input completes.
  EXPECT_EQ(cat->ReadLine(0.01f), std::nullopt);
  EXPECT_EQ(cat->Wait(0), std::nullopt);
  ASSERT_TRUE(cat->Write("o"));
  cat->CloseInput();
  EXPECT_EQ(cat->ReadLine(kPatience), "two");
  EXPECT_TRUE(cat->OutputEnded());
  EXPECT_EQ(cat->Wait(kPatience), 0);
}

TEST(Process, PassesArgumentsAndEnvironmentUntouched) {
  EXPECT_EQ(Process::Start("echo", {"$HOME; *"}, {.pipeOutput = true})->ReadLine(kPatience), "$HOME; *");
  EXPECT_EQ(
      Process::Start("printenv", {"HOME"}, {.pipeOutput = true, .environment = {"HOME=a b"}})->ReadLine(kPatience),
      "a b");
  EXPECT_FALSE(Process::Start("/no/such/program", {}));
}

TEST(Process, EndsBySignalOrWithItsObject) {
  auto first = Process::Start("cat", {}, {.pipeInput = true});
  first->Signal(SIGTERM);
  // A death by signal is reported as a shell does it: 128 plus the signal number.
  EXPECT_EQ(first->Wait(kPatience), 128 + SIGTERM);
  EXPECT_FALSE(first->Write("nobody reads this"));

  // The temporary object dies with this statement and must take its child along. Signal 0 only
  // asks whether the process exists, and an ended child that nobody has waited for would still
  // count.
  const int id = Process::Start("sleep", {"600"})->Id();
  EXPECT_NE(kill(id, 0), 0);
}

}  // namespace
}  // namespace vorn
