/*
 * Exercises object lifetime and the component features tied to it: hooks, deferred destruction,
 * scene changes, signals, delayed calls, parenting and commands. Probe components append each hook
 * they receive to one shared string, and a test takes that string to compare the exact order.
 * Taking also empties it, so each comparison covers only what happened since the last one, and
 * tests discard setup hooks that way.
 */
#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "support/scene_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

/// Writes each hook to the trace, and destroys `victim` in the hook named `fatalHook`.
struct Probe : Component {
  // Writes before it destroys, so the hook that kills appears ahead of the disable and destroy it
  // causes. The reference turns false once the victim is gone, which prevents a second attempt.
  void Note(std::string_view hook) {
    trace += fmt::format("{}.{} ", label, hook);
    if (hook == fatalHook && victim) victim->DestroyNow();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  // Copies the object's name at construction; a test may replace it afterwards, as the template
  // below does.
  std::string label = object.name;
  std::string fatalHook;
  Ref<Object> victim;
};

class LifecycleTest : public SceneTest {
 protected:
  LifecycleTest() { trace.clear(); }
  static std::string Take() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, ATemplateIsWholeBeforeItsHooksRunInOrder) {
  Templates::Register("Things/Pair", [](Object& root) {
    root.Add<Probe>().label = "a";
    root.AddChild("b").Add<Probe>();
    Object& hidden = root.AddChild("c");
    hidden.Add<Probe>();
    // Hidden while the template is still being built, so none of its hooks run until it is first
    // activated.
    hidden.SetActive(false);
  });
  const Ref copy = Instantiate("Things/Pair");
  EXPECT_EQ(copy->name, "Pair(Clone)");
  EXPECT_EQ(Take(), "a.create b.create a.enable b.enable ");
  Step();
  // The hooks go phase by phase across the objects, not object by object.
  EXPECT_EQ(Take(), "a.start b.start a.step b.step a.frame b.frame a.late b.late ");
  copy->FindChild("c")->SetActive(true);
  EXPECT_EQ(Take(), "c.create c.enable ");
  copy->DestroyNow();
  // All disables come before the first destroy. The late child gets both although it never reached
  // its start hook.
  EXPECT_EQ(Take(), "a.disable b.disable c.disable a.destroy b.destroy c.destroy ");
  EXPECT_FALSE(copy);
  EXPECT_FALSE(Instantiate("Things/Missing"));
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfOrItsParentInAnyHook) {
  for (const char* hook : {"create", "enable", "start", "step", "frame", "late", "disable", "destroy"}) {
    for (const bool takesParent : {false, true}) {
      SCOPED_TRACE(hook);
      const Ref parent = Object::Create("parent");
      const Ref child = parent->AddChild("a");
      // The create hook must find fatalHook and victim already set, so the probe is configured
      // inside Assemble, which holds its hooks back until the function returns.
      Assemble([&] {
        auto& probe = child->Add<Probe>();
        probe.fatalHook = hook;
        probe.victim = takesParent ? parent : child;
      });
      Step();
      // In the disable and destroy cases nothing has been triggered yet, and this call sets them
      // off.
      if (child) child->DestroyNow();
      Step();
      const std::string hooks = Take();
      // "a.destroy " has 10 characters, and find returns the first match. The check thus demands
      // that destroy ran exactly once and that no hook followed it.
      EXPECT_EQ(hooks.find("a.destroy "), hooks.size() - 10) << hooks;
      EXPECT_EQ(!parent, takesParent);
    }
  }

  // At quit, one object may destroy itself or one whose quit hook has not run yet.
  auto& first = Object::Create("a").Add<Probe>();
  auto& second = Object::Create("b").Add<Probe>();
  auto& third = Object::Create("c").Add<Probe>();
  first.fatalHook = second.fatalHook = "quit";
  first.victim = third.object;
  second.victim = second.object;
  Take();
  Runtime::Shutdown();
  // The first quit hook destroys c, whose own quit therefore never appears; b then removes itself,
  // and a is torn down last.
  EXPECT_EQ(Take(), "a.quit c.disable c.destroy b.quit b.disable b.destroy a.disable a.destroy ");
}

TEST_F(LifecycleTest, DestroyWaitsForTheFrameEndOrItsDelay) {
  const Ref soon = Object::Create("soon");
  const Ref later = Object::Create("later");
  soon->Destroy();
  later->Destroy(1);
  EXPECT_TRUE(soon);
  Pass(0.9f);
  EXPECT_FALSE(soon);
  EXPECT_TRUE(later);
  Pass(0.2f);
  EXPECT_FALSE(later);
  EXPECT_THROW(later->SetActive(true), EmptyRefError);
}

TEST_F(LifecycleTest, TheOldSceneIsGoneBeforeTheNewOneButForWhatIsKept) {
  Scenes::Register("First", [] {
    Object::Create("old").Add<Probe>();
    Object::Create("kept").KeepAcrossScenes();
  });
  Scenes::Register("Second", [] { Object::Create("new").Add<Probe>(); });
  Scenes::LoadNow("First");
  const auto load = Scenes::LoadAsync("Second");
  // Holds the load at kReady, with the first scene still current, until activation is allowed.
  load->allowActivation = false;
  Step(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_EQ(Scenes::CurrentName(), "First");
  Take();

  load->allowActivation = true;
  Step();
  // Only the beginning is compared, because the same step goes on to run the new object's frame
  // hooks.
  EXPECT_THAT(Take(), testing::StartsWith("old.disable old.destroy new.create new.enable new.start "));
  EXPECT_TRUE(load->done);
  EXPECT_TRUE(Object::Find("kept"));
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  Runtime::Shutdown();
  EXPECT_EQ(Take(), "new.quit new.disable new.destroy ");
}

TEST_F(LifecycleTest, ASignalBearsChangesAndDropsDeadOwners) {
  auto signal = std::make_unique<Signal<int>>();
  auto& a = Object::Create("a").Add<Probe>();
  auto& b = Object::Create("b").Add<Probe>();
  auto& c = Object::Create("c").Add<Probe>();
  // Connected inside Assemble, this handler survives the DisconnectAll below, which is why
  // "a.bound" appears again at the end. The ordinary "late" one does not.
  Assemble([&] { signal->Connect(a, &Probe::Note, "bound"); });
  signal->Connect(a, [&](int) {
    signal->Disconnect(b);
    signal->Connect(a, &Probe::Note, "late");
    c.object.DestroyNow();
  });
  signal->Connect(b, &Probe::Note, "called");
  signal->Connect(c, &Probe::Note, "called");
  Take();
  (*signal)(1);
  // Changes made during a call count at once for removals: b was disconnected and c destroyed, so
  // neither is called. The handler added meanwhile waits for a later call.
  EXPECT_EQ(Take(), "a.bound c.disable c.destroy ");

  signal->DisconnectAll();
  // Destroys the signal from within its own call, which must still return normally.
  signal->Connect(a, [&] { signal.reset(); });
  (*signal)(2);
  EXPECT_EQ(Take(), "a.bound ");
}

TEST_F(LifecycleTest, AHandlerOrADelayedCallMayDestroyItsOwnOwner) {
  Signal<> signal;
  auto& a = Object::Create("a").Add<Probe>();
  auto& b = Object::Create("b").Add<Probe>();
  signal.Connect(a, [&] { a.object.DestroyNow(); });
  signal.Connect(a, &Probe::Note, "called");
  signal.Connect(b, &Probe::Note, "called");
  Take();
  signal();
  // The second handler of a is skipped because its owner is gone, while b is still served.
  EXPECT_EQ(Take(), "a.disable a.destroy b.called ");

  Callback<int> callback(b, [&](int) {
    b.object.DestroyNow();
    b.Note("after");
  });
  callback(1);
  callback(2);
  // The running call finishes after destroying its owner, and the second call does nothing.
  EXPECT_EQ(Take(), "b.disable b.destroy b.after ");

  auto& c = Object::Create("c").Add<Probe>();
  int calls = 0;
  c.CallEvery(0, 1, [&] {
    if (++calls == 2) c.object.Destroy();
  });
  Pass(5);
  EXPECT_EQ(calls, 2);
  Step();
  EXPECT_THAT(Take(), testing::EndsWith("c.disable c.destroy "));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
  Object& parent = Object::Create("parent");
  parent.SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(2));
  Object& child = Object::Create("child");
  child.SetLocalPose({1, 2, 1}, Euler(0, 180, 0), Vec3(1));
  child.SetParent(&parent);
  // The child is (0, 0, -2) away from the parent. Undoing the quarter turn and the scale of 2
  // gives (1, 0, 0), and likewise 180 - 90 = 90 degrees and 1 / 2 = 0.5.
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
  EXPECT_EQ(child.LocalEuler(), Vec3(0, 90, 0));
  EXPECT_NEAR(child.LocalScale().x, 0.5f, 1e-5f);
  parent.Move(kUp);
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 3, 1)), 1e-5f);

  parent.SetParent(&child);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_FALSE(parent.Parent());
}

TEST_F(LifecycleTest, CommandsParseTheirWords) {
  auto& probe = Make<Probe>();
  std::string got;
  probe.AddCommand("Set",
                   [&](int a, float b, bool c, const std::string& d) { got = fmt::format("{}{}{}{}", a, b, c, d); });
  const auto run = [&](const std::vector<std::string>& words) { probe.Commands()[0].run(words); };
  run({"-3", "0.5", "true", "x"});
  EXPECT_EQ(got, "-30.5truex");
  EXPECT_THROW(run({"1"}), std::invalid_argument);
  // Too few words are refused, and so is a fraction where a whole number is wanted.
  EXPECT_THROW(run({"1.5", "0", "0", "x"}), std::invalid_argument);
}

/// Counts its edits, as a tool that rebuilds after a hand-made change.
struct Tunable : Component {
  int size = 170;
  std::string path;
  std::vector<std::string> edits;
  void OnCreate() override {
    AddSetting("size", size);
    AddSetting("path", path);
  }
  // Records both fields as they stand when the hook runs, so an edit announced before its value
  // was stored would show the old one.
  void OnSettingEdited(const std::string& name) override { edits.push_back(fmt::format("{}={}/{}", name, size, path)); }
};

TEST_F(LifecycleTest, ASettingTakesItsValueBeforeTheEditHookRuns) {
  auto& tool = Make<Tunable>();
  const auto call = [&](std::string_view label, const std::vector<std::string>& words) {
    for (const Command& command : tool.Commands()) {
      if (command.label == label) command.run(words);
    }
  };
  call("size", {"256"});
  call("path", {"Shots/"});
  EXPECT_THAT(tool.edits, ElementsAre("size=256/", "path=256/Shots/"));
  EXPECT_THROW(call("size", {"wide"}), std::invalid_argument);
  EXPECT_THROW(call("size", {}), std::invalid_argument);
  EXPECT_EQ(tool.size, 256);
  // The refused calls neither changed the value nor ran the edit hook.
  EXPECT_EQ(tool.edits.size(), 2u);
}

}  // namespace
}  // namespace vorn
