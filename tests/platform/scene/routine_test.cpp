/*
 * Tests coroutines that components run across frames: when each kind of wait resumes, how routines
 * nest, and what ends them. Runner supplies small routines whose counters show how far they got. A
 * routine runs up to its first wait as soon as it is started, so the expected counts include that
 * first pass.
 */
#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Runner : Component {
  Routine Count(Wait wait) {
    while (true) {
      ++count;
      co_await wait;
    }
  }
  Routine Relay(int left) {
    ++count;
    co_await NextFrame();
    // Restarting through its own handle stops the routine that is running, so its tail is never
    // reached. Relay(3) therefore counts 4 times, but only the last one adds to tails.
    if (left > 0) handle = Restart(handle, Relay(left - 1));
    co_await NextFrame();
    ++tails;
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  int count = 0;
  int tails = 0;
  RoutineHandle handle;
};

class RoutineTest : public SceneTest {
 protected:
  Runner& runner = Make<Runner>();
};

TEST_F(RoutineTest, EachWaitFollowsItsOwnClock) {
  const struct {
    Wait wait;
    int running, paused;
  } cases[] = {{NextFrame(), 30, 30},    {Seconds(0.1f), 10, 0}, {RealSeconds(0.5f), 2, 2},
               {NextFixedStep(), 50, 0}, {EndOfFrame(), 30, 30}, {Seconds(0), 30, 30}};
  // The figures are resumptions per second at 30 frames and 50 fixed steps. At scale 0 the game
  // clock stands still, yet Seconds(0) still resumes each frame.
  for (const auto& [wait, running, paused] : cases) {
    Time::scale = 1;
    runner.count = 0;
    runner.handle = runner.Restart(runner.handle, runner.Count(wait));
    EXPECT_EQ(runner.count, 1);
    Pass(1);
    EXPECT_EQ(runner.count, 1 + running);
    Time::scale = 0;
    Pass(1);
    EXPECT_EQ(runner.count, 1 + running + paused);
  }
}

TEST_F(RoutineTest, NestedAndAwaitedRoutinesReturnInTheFrameTheyEnd) {
  std::vector<int64_t> frames;
  const int64_t first = Time::FrameCount();
  const auto inner = [&]() -> Routine { co_await NextFrame(); };
  runner.Start([&]() -> Routine {
    co_await inner();
    frames.push_back(Time::FrameCount() - first);
    co_await runner.Start(inner());
    frames.push_back(Time::FrameCount() - first);
    co_await Until([] { return true; });
    frames.push_back(Time::FrameCount() - first);
  });
  Step(5);
  // Each inner routine costs one frame, and a condition that already holds costs none.
  EXPECT_THAT(frames, ElementsAre(1, 2, 2));
}

TEST_F(RoutineTest, GoesOnWhenDisabledAndEndsWhenHiddenWhileDelayedCallsGoOn) {
  int calls = 0;
  runner.Start(runner.Count(NextFrame()));
  runner.CallEvery(1, 1, [&] { ++calls; });
  runner.CallAfter(500, [&] { calls = -1; });
  runner.SetEnabled(false);
  Step();
  EXPECT_EQ(runner.count, 2);
  runner.object.SetActive(false);
  // A hidden object refuses new routines before their first line runs, so count stays at 2.
  EXPECT_FALSE(runner.Start(runner.Count(NextFrame())).Running());
  Pass(180);
  runner.object.SetActive(true);
  runner.CancelCalls();
  // Runs past the 500 seconds, when the cancelled call would have set calls to -1.
  Pass(400);
  EXPECT_EQ(runner.count, 2);
  EXPECT_EQ(calls, 180);
}

TEST_F(RoutineTest, StopsItselfAndStartsASuccessor) {
  runner.handle = runner.Start(runner.Relay(3));
  Step(10);
  EXPECT_EQ(runner.count, 4);
  EXPECT_EQ(runner.tails, 1);
}

TEST_F(RoutineTest, RunByAnotherComponentEndsWithItsSubject) {
  auto& subject = Make<Runner>();
  const RoutineHandle direct = runner.Start(subject.Count(NextFrame()));
  const RoutineHandle nested = runner.Start([&]() -> Routine { co_await subject.Count(NextFrame()); });
  Step();
  // Two routines, each counted once at the start and once after the step.
  EXPECT_EQ(subject.count, 4);
  subject.object.DestroyNow();
  Step(2);
  EXPECT_FALSE(direct.Running());
  EXPECT_FALSE(nested.Running());
}

TEST_F(RoutineTest, MayDestroyItsOwnObjectAndReleasesItsLocals) {
  const auto local = std::make_shared<int>();
  runner.Start([this, local]() -> Routine {
    co_await NextFrame();
    runner.object.DestroyNow();
    *local = ++runner.count;
    co_await NextFrame();
    *local = -1;
  });
  Step(3);
  // The code after DestroyNow still ran up to the next wait, but the routine was not resumed from
  // there. The use count of 1 shows that its captures were released.
  EXPECT_EQ(*local, 1);
  EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsRoutine) {
  runner.Start([&]() -> Routine {
    co_await runner.Fail();
    ++runner.tails;
  });
  runner.Start(runner.Count(NextFrame()));
  Step(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_EQ(runner.tails, 0);
  EXPECT_EQ(runner.count, 4);
}

}  // namespace
}  // namespace vorn
