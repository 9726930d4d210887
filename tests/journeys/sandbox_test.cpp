/*
 * Launches the sandbox scene, with no account or room, and works its widgets and exhibits by
 * script. Each test starts a game of its own, and the expect steps in the scripts do most of the
 * checking.
 */
#include <gmock/gmock.h>

#include "game.h"

namespace vorn {
namespace {

using SandboxJourney = Journey;

TEST_F(SandboxJourney, TheRobotWalksAndEveryWidgetAnswersInBothLanguages) {
  Game game = Launch("a", {"--scene", "sandbox", "--fast"});
  // The counters are awaited before any input, kerb first and wall second. "secret" is typed with
  // no tap before it, so Enter after the name must have moved on to the next field.
  game.Do(R"(
    expect "Kerbs climbed 1 · Walls met 0"
    expect "Walls met 1"
    stick 0 -1 3
    tap Start
    expect "Pressed Start"
    tap Dialog
    expect "Leave the city?"
    key Escape
    gone "Leave the city?"
    tap Form
    tap Name
    type 민지 Kim
    key Enter
    type secret
    key Enter
    expect "Hello, 민지 Kim!"
    tap Address
    tap "No. 3 · 3번지"
    tap Values
    tap Shadows
    tap 한국어
    expect "그림자"
    tap 목록
    drag 0.85 0.15 0.85 0.7 0.3
    expect "20번 땅")");
  EXPECT_FALSE(game.Shows("secret"));
  const Image shot = game.Shot("sandbox");
  EXPECT_EQ(shot.Size(), Vec2i(1280, 720));
  // The pixel belongs to a 1280 by 720 picture. A grey or blank one fails, as with green and blue
  // both 128, which is not above 168.
  const Color32 lawn = shot.At(600, 20);
  EXPECT_GT(lawn.g, lawn.b + 40);
  EXPECT_GT(game.Stats()["triangles"].AsInteger(), 1000);
}

TEST_F(SandboxJourney, TheMapsExhibitsRunWithoutAnError) {
  Launch("a", {"--scene", "sandbox", "--fast"}).Do(R"(
    call Sandbox Show Partitions
    expect "Only the areas round the robot"
    wait 20
    call Sandbox Show Props
    expect "Skin reddens"
    call Billboard PlayVideo
    wait 15
    call Sandbox Show Turners
    tap 한국어
    expect 깃발은)");
}

TEST_F(SandboxJourney, TheTrafficExhibitRunsItsButtonsAndCommandsWithoutAnError) {
  Game game = Launch("a", {"--scene", "sandbox", "--fast"});
  game.Do(
      "call Sandbox Show Traffic\nexpect \"The node car\"\ntap \"Run the bus\"\ntap \"Summon the airship\"\nwait 3");
  // The delimiter is needed because `"Zeppelin02(Clone)"` contains a bracket and quote that would
  // end a plain raw string.
  game.Do(R"steps(
    tap "Stop the bus"
    call LoopBus AddNode
    call LoopBus ReevaluatePath
    call NodeCar AddNode
    call NodeCar RemoveNode
    tap "Read the path again"
    call NodeCar SampleRotation
    call NodeCar MTSP
    call NodeCar StartFollow
    call LegCar Add
    call LegCar MTSP
    call ClockBeacon InitPath
    tap "Place by the clock"
    call VehicleManager RegisterVehicle a
    call "Zeppelin02(Clone)" SetAnimaitorView true
    wait 1)steps");
  // Each recalculation of a path says so at the error level, as laying out paths wants.
  for (const std::string& line : game.TakeErrors()) EXPECT_THAT(line, testing::HasSubstr("RecalculatePath"));
}

}  // namespace
}  // namespace vorn
