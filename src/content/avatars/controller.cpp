/*
 * Builds the state machine that chooses which motion an avatar plays. Builder turns clips into
 * states and adds the transitions between them, and Build calls it so that triggers come first,
 * then seats and boards, jumping and falling, and lastly walking and running; where several
 * transitions apply, the earlier group wins. AvatarController keeps the one finished machine, and
 * SoloController takes a single state out of it to play on its own.
 */
#include "content/avatars/motions.h"

namespace vorn {
namespace {

using Kind = AnimatorController::Parameter::Kind;
using Condition = AnimatorController::Condition;
using Test = Condition::Test;
using States = std::vector<NameHash>;

/// "MoveSpeed" is 0.1 in the air and on rides, which must not count as walking.
constexpr float kSlowestWalk = 0.2f, kSlowestRun = 1.4f;
/// "Gravity" is one frame's worth below 0 on the ground, and -1 in menus.
constexpr float kRising = 0.5f, kFalling = -1.5f, kGrounded = -1.1f;
constexpr float kQuick = 0.07f, kUsual = 0.15f, kSlow = 0.25f;

const Condition kMoving{"MoveSpeed", Test::Greater, kSlowestWalk}, kStill{"MoveSpeed", Test::Less, kSlowestWalk};
const Condition kFast{"MoveSpeed", Test::Greater, kSlowestRun}, kNotFast{"MoveSpeed", Test::Less, kSlowestRun};
// The limit is just below the -1 of menus, so an avatar shown there counts as standing on the
// ground.
const Condition kOnGround{"Gravity", Test::Greater, kGrounded};

States operator+(States first, const States& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// Transitions are tried in the order in which they are added.
struct Builder : AnimatorController {
  // Returns the names of the new states, for use as the start of later transitions. Walk and Run
  // also follow "MoveSpeed", with PaceOf as the factor, so their steps quicken as the avatar does.
  States Add(const std::vector<AnimationClipPtr>& clips) {
    States added;
    for (const AnimationClipPtr& clip : clips) {
      const bool gait = clip->name == "Walk" || clip->name == "Run";
      states.push_back(gait ? State{clip->name, clip, PaceOf(*clip), "MoveSpeed"} : State{clip->name, clip});
      added.emplace_back(clip->name);
    }
    return added;
  }

  void Go(const States& from, NameHash to, const std::vector<Condition>& conditions, float fade = kUsual) {
    for (const NameHash state : from) transitions.push_back({state, to, conditions, {}, fade});
  }

  // Has no condition but the exit time, where 1 is the end of the clip.
  void AtEnd(const States& from, NameHash to, float fade = kUsual) {
    for (const NameHash state : from) transitions.push_back({state, to, {}, 1, fade});
  }

  /// Also from that state itself, so that a trigger is never left waiting.
  void Always(NameHash to, const std::vector<Condition>& conditions, float fade = kUsual) {
    transitions.push_back({{}, to, conditions, {}, fade});
    Go({to}, to, conditions, fade);
  }

  States AddTriggered(const std::vector<AnimationClipPtr>& clips) {
    for (const AnimationClipPtr& clip : clips) {
      parameters.push_back({clip->name, Kind::Trigger});
      Always(clip->name, {{clip->name}});
    }
    return Add(clips);
  }

  // Numbers the clips from 1 in the order of the list, so the order decides which number plays
  // what. The second of the poses starts when "PoseTrigger" is set while "Pose" equals 2; with 0,
  // none of them does.
  States AddNumbered(const std::vector<AnimationClipPtr>& clips, const std::string& number) {
    const std::string trigger = number + "Trigger";
    parameters.insert(parameters.end(), {{number, Kind::Int}, {trigger, Kind::Trigger}});
    for (float value = 1; const AnimationClipPtr& clip : clips)
      Always(clip->name, {{trigger}, {number, Test::Equals, value++}});
    return Add(clips);
  }
};

AnimatorController Build() {
  Builder b;
  b.name = "Avatar";
  b.parameters = {{"MoveSpeed"},           {"Gravity"},
                  {"jumping", Kind::Bool}, {"Air", Kind::Bool},
                  {"Sitdown", Kind::Bool}, {"Boarding", Kind::Bool},
                  {"Jump", Kind::Trigger}, {"boardJump", Kind::Trigger},
                  {"Idle", Kind::Trigger}, {"SitdownTrigger", Kind::Trigger}};
  b.Add(MakeEverydayMotions());
  b.Always("SitDown", {{"SitdownTrigger"}}, kQuick);
  b.Always("SecondJump", {{"Jump"}}, kQuick);
  b.Always("BoardJump", {{"boardJump"}}, kQuick);
  b.Always("Idle", {{"Idle"}});

  const States gestures = b.AddTriggered(MakeGestures());
  const States emotions = b.AddNumbered(MakeEmotions(), "Gesture");
  const States once = gestures + emotions + b.AddNumbered(MakePoses(), "Pose");
  // Dances are left out of the motions played once, so they don't go back to Idle at their end but
  // last until another transition takes over.
  const States shows = once + b.AddTriggered(MakeDances());
  const States afoot = shows + States{"Idle", "Walk", "Run", "Land"};
  const States aloft = {"Jump", "SecondJump", "Fall"};

  b.Go(afoot + aloft + States{"Sit"}, "Ride", {{"Sitdown"}}, kQuick);
  b.Go(afoot + aloft + States{"Sit"}, "Board", {{"Boarding"}});
  b.Go({"Ride"}, "Idle", {{"Sitdown", Test::IsClear}}, kQuick);
  b.Go({"Board", "BoardJump"}, "Idle", {{"Boarding", Test::IsClear}});
  b.AtEnd({"BoardJump"}, "Board");
  // "MoveSpeed" is stale for a few frames after taking a seat, so only Sit listens to it.
  b.AtEnd({"SitDown"}, "Sit");

  // Both are needed: "jumping" alone doesn't start the motion until the avatar really moves
  // upwards, at more than 0.5.
  b.Go(afoot + States{"Fall"}, "Jump", {{"jumping"}, {"Gravity", Test::Greater, kRising}}, kQuick);
  b.Go(afoot + States{"Jump"}, "Fall", {{"Gravity", Test::Less, kFalling}}, kSlow);
  b.Go(afoot, "Fall", {{"Air"}}, kSlow);
  b.Go({"Jump"}, "Idle", {{"jumping", Test::IsClear}, {"Gravity", Test::Less, 0}}, kSlow);
  b.AtEnd({"SecondJump"}, "Fall");
  // Landing takes a "Gravity" between -1.1 and 0.5 with "Air" clear. The upper limit keeps an
  // avatar that is thrown upwards again from landing.
  b.Go({"Fall"}, "Land", {kOnGround, {"Gravity", Test::Less, kRising}, {"Air", Test::IsClear}}, kQuick);

  const States standing = shows + States{"Idle", "Land", "Sit"};
  b.Go(standing + States{"Walk"}, "Run", {kFast}, 0.1f);
  b.Go(standing + States{"Run"}, "Walk", {kMoving, kNotFast}, 0.1f);
  b.Go({"Walk", "Run"}, "Idle", {kStill});
  // Added after the transitions to Walk and Run, so an avatar that is already moving when a
  // gesture ends goes straight on to those.
  b.AtEnd(once + States{"Land"}, "Idle");
  return b;
}

}  // namespace

const AnimatorControllerPtr& AvatarController() {
  // Built on the first call and then shared; being const, it can't be altered for one avatar
  // alone.
  static const auto controller = std::make_shared<const AnimatorController>(Build());
  return controller;
}

AnimatorControllerPtr SoloController(std::string_view state) {
  constexpr float kWalkingPace = 0.9f, kRunningPace = 2, kReplayAt = 1.2f;
  const auto& states = AvatarController()->states;
  const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
  if (found == states.end()) throw std::invalid_argument("there is no such motion");
  AnimatorController solo{.name = found->name, .states = {{found->name, found->clip, found->speed}}};
  // The solo state leaves out the speed parameter, so a fixed pace takes its place. Both lie
  // within what the full machine would choose: 0.9 is between 0.2 and 1.4, and 2 is above.
  if (found->speedParameter) solo.states[0].speed *= state == "Run" ? kRunningPace : kWalkingPace;
  // A clip that doesn't loop starts again after 1.2 of its lengths, so its last pose is held for a
  // fifth of its length first.
  if (!found->clip->loop) solo.transitions = {{.from = state, .to = state, .exitTime = kReplayAt}};
  return std::make_shared<const AnimatorController>(std::move(solo));
}

}  // namespace vorn
