#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/command.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/signal.h"
#include "platform/scene/time.h"

namespace vorn {

/// What Component::OnObjectChanged reports.
enum class ObjectChange {
  /// The world pose changed. Told once, and not again until somebody has read the world pose: note it and read later.
  Pose,
  Layer,
  /// The object, or one above it, has a new parent.
  Ancestry,
  /// A child came, went, was shown or hidden, or changed its place.
  Children,
};

/// One behaviour of an object, made by Object::Add. Public fields are its settings: a scene or template fills them in
/// before any hook runs. An error thrown by a hook is logged and ends only that call.
class Component : public Tracked {
 public:
  Component();
  virtual ~Component();

  Object& object;

  bool Enabled() const { return enabled; }
  /// A disabled component gets no start, step or frame hooks, but its routines go on.
  void SetEnabled(bool value);
  /// True between OnEnable and OnDisable.
  bool IsLive() const { return live; }

  /// Removes this component from its object, at the end of the frame or now.
  void Remove();

  /// Runs the routine up to its first wait. It ends when the object is hidden or destroyed, and a hidden object starts
  /// none.
  RoutineHandle Start(Routine routine);
  RoutineHandle Start(std::function<Routine()> body) { return Start(Routine::From(std::move(body))); }
  /// Stops `previous`, which may be the caller itself, and starts a successor.
  RoutineHandle Restart(const RoutineHandle& previous, Routine routine);
  void StopAllRoutines();

  /// Delayed calls run on game time. Unlike routines they go on while the object is hidden.
  RoutineHandle CallAfter(float seconds, std::function<void()> call);
  RoutineHandle CallEvery(float firstSeconds, float intervalSeconds, std::function<void()> call);
  void CancelCalls();

  /// Offers an operation to scripts, as `call OBJECT LABEL ARGS`. Arguments are numbers, bools, enums or texts.
  template <class Function>
  void AddCommand(std::string label, Function operation) {
    commands.push_back(Command::Make(std::move(label), std::function(std::move(operation))));
  }
  template <class Self, class Result, class... Args>
  void AddCommand(std::string label, Result (Self::*method)(Args...)) {
    AddCommand(std::move(label), [this, method](Args... args) { (static_cast<Self*>(this)->*method)(args...); });
  }
  /// Offers a field to scripts as `call OBJECT NAME VALUE`, for the settings that a developer changes by hand while a
  /// scene runs. The value is read like a command's argument (a number, bool, enum or text) and written into the field;
  /// then OnSettingEdited(NAME) runs, so the component can act on the new value. `field` must be a member of this
  /// component, or live as long.
  template <class T>
  void AddSetting(std::string name, T& field) {
    AddCommand(name, [this, &field, name](T value) {
      field = std::move(value);
      OnSettingEdited(name);
    });
  }
  std::span<const Command> Commands() const { return commands; }

 protected:
  /// Once, as soon as the object is shown, even if the component is disabled.
  virtual void OnCreate() {}
  /// Whenever the component becomes enabled on a shown object; after the create hooks of all that was made with it.
  virtual void OnEnable() {}
  /// Once, before the first step or frame hook.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran. The rest of the object still exists.
  virtual void OnDestroy() {}
  /// When the program ends, before everything is destroyed.
  virtual void OnQuit() {}
  /// After a setting of AddSetting has been given a new value by hand.
  virtual void OnSettingEdited([[maybe_unused]] const std::string& name) {}

  /// Switches OnObjectChanged on. It is for the platform's own components, and must only take note of the change.
  void WatchObject() { watching = object.watched = true; }
  virtual void OnObjectChanged(ObjectChange) {}

  /// Components that make up a model's look add their twin to `copy`; see Object::CopyModel.
  virtual void CopyTo([[maybe_unused]] Object& copy, [[maybe_unused]] const CopyMap& copies) const {}

 private:
  friend class Object;
  friend class World;
  enum FrameHook : uint8_t { kFixedStep, kFrame, kLateFrame, kFrameHookCount };

  // Override these like the hooks above. The base versions take the component off the list, so that it costs nothing
  // per frame; they are private so that an override cannot call them by mistake.
  virtual void OnFixedStep() { unwanted[kFixedStep] = true; }
  virtual void OnFrame() { unwanted[kFrame] = true; }
  /// After routines and animation: the place to follow something.
  virtual void OnLateFrame() { unwanted[kLateFrame] = true; }

  RoutineHandle Launch(Routine routine, bool isDelayedCall);
  void StopRuns(bool delayedCalls);

  std::vector<std::weak_ptr<RoutineRun>> runs;
  std::vector<Command> commands;
  bool enabled = true;
  bool held = false;  ///< Its scene or template is still being assembled.
  bool created = false;
  bool live = false;
  bool started = false;
  bool dying = false;
  bool watching = false;
  bool unwanted[kFrameHookCount] = {};
  bool listed[kFrameHookCount] = {};
};

}  // namespace vorn
