#pragma once

#include <span>

#include "platform/animation/controller.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace vorn {

/// Plays a controller on the objects below its own, on game time. Their poses when it first plays are the rest pose.
/// A parameter that the controller lacks reads as 0, and setting it does nothing.
///
/// While a screen is open and a camera is live, a body that no camera and no shadow of it can show keeps its clock,
/// its state and its events, but its bones stand still until it comes into view; it is posed in the frame in which it
/// does, before anything of it is drawn. An animator with nothing drawn below it is posed every frame, and one that is
/// switched off is posed for the moment at which it stops.
class Animator : public Component {
 public:
  explicit Animator(AnimatorControllerPtr initial = {});

  float speed = 1;
  /// A clip passed one of its events.
  Signal<const std::string&> onEvent;
  /// Raised by SetTrigger, for whoever mirrors this animator elsewhere.
  Signal<NameHash> onTrigger;

  const AnimatorControllerPtr& Controller() const { return controller; }
  /// Starts afresh, with the parameters at their initial values.
  void SetController(AnimatorControllerPtr replacement);
  /// Looks for the bones again, after objects were added below.
  void Rebind();

  void SetFloat(NameHash name, float value);
  void SetInteger(NameHash name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(NameHash name, bool value) { SetFloat(name, value); }
  void SetTrigger(NameHash name);
  /// SetTrigger for one that came from elsewhere.
  void SetTriggerSilently(NameHash name) { SetFloat(name, 1); }
  void ResetTrigger(NameHash name) { SetFloat(name, 0); }
  float GetFloat(NameHash name) const;
  int GetInteger(NameHash name) const { return static_cast<int>(GetFloat(name)); }
  bool GetBool(NameHash name) const { return GetFloat(name) != 0; }
  /// In the order of the controller's parameters.
  std::span<float> ParameterValues() { return values; }

  /// Jumps to a state, or with `fadeSeconds` blends into it. False for an unknown one.
  bool Play(NameHash stateName, float normalizedTime = 0, float fadeSeconds = 0);
  /// During a cross-fade, the state that is being entered.
  std::string_view StateName() const;
  /// Clip lengths played in this state; it goes on past 1.
  float NormalizedTime() const;
  bool IsFading() const { return fadeElapsed < fadeLength; }

  /// Runs the machine and poses the bones now. Each frame does this for every live animator that may be seen.
  void Advance(float seconds);
  /// Runs the machine, its clock and its events, and leaves the bones where they are until Pose.
  void AdvanceUnposed(float seconds);
  /// Brings the bones to the machine's present moment; nothing if they are there already.
  void Pose();
  /// Whether the bones show the machine's present moment.
  bool IsPosed() const { return posed; }
  /// A box round the drawn objects below, with room for their motion, as they stood when last measured; empty while
  /// nothing below is drawn. Measured again every few frames by MeasureReach.
  Bounds Reach() const;
  /// The layers of those drawn objects.
  LayerMask ReachLayers() const { return reachLayers; }
  /// Counts a frame, and measures the reach again when it is due or `now`.
  void MeasureReach(bool now = false);

 private:
  struct Bone {
    std::string name;
    Ref<Object> object;
    BonePose rest;
    BonePose shown;
    BonePose fadeFrom;
    const AnimationClip::Track* track = nullptr;  ///< In the current state's clip.
    size_t key = 0;                               ///< Where the track was last sampled.
  };

  void OnEnable() override;
  void OnDisable() override;
  void CopyTo(Object& copy, const CopyMap& copies) const override;

  int IndexOf(NameHash parameter) const;
  const AnimationClip* Clip() const;
  /// `parameters` are the places of its conditions' parameters in `values`, -1 for one the controller lacks.
  bool Applies(const AnimatorController::Transition& transition, const int* parameters) const;
  void TakeTransition();
  void FindTracks();
  /// Works out the pose of the present moment without moving the bones.
  void SampleBones();
  void PoseBones();
  void RaiseEvents(float from, float to);

  AnimatorControllerPtr controller;
  std::vector<NameHash> names;
  std::vector<float> values;
  /// The place in `values` of every transition's conditions' parameters, one transition after another, so that the
  /// checks each frame need no search by name.
  std::vector<int> conditionParameters;
  std::vector<Bone> bones;
  bool bound = false;
  const AnimatorController::State* state = nullptr;
  NameHash stateHash;
  float stateTime = 0;
  float fadeElapsed = 0;
  float fadeLength = 0;
  bool posed = true;
  /// The reach: its middle above the object, and its half size, in world units.
  float reachLift = 0;
  float reachRadius = -1;
  LayerMask reachLayers = 0;
  int framesToMeasure = 0;
};

}  // namespace vorn
