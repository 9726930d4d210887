#include "platform/animation/animator.h"

#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace vorn {
namespace {

using Parameter = AnimatorController::Parameter;
using Test = AnimatorController::Condition::Test;

/// Room for a body's motion between two measures of its reach, and for the camera's between the frame's start and
/// its drawing: a share of its size, and so much in world units.
constexpr float kReachGrowth = 1.25f, kReachSlack = 1.0f;
/// Frames between two measures of a body's reach.
constexpr int kFramesBetweenMeasures = 30;

/// What one camera shows, and the volumes that its shadows are drawn from when any light casts them.
struct Sight {
  Sight(const Camera& camera, bool shadows) : view(camera, camera.target ? camera.target->Size() : Screen::Size()) {
    if (shadows) lighting.emplace(view);
  }

  View view;
  std::optional<Lighting> lighting;
};

bool Sees(const View& view, const Lighting* lighting, const Animator& animator) {
  if (!(animator.ReachLayers() & view.layers)) return false;
  const Bounds reach = animator.Reach();
  if (view.frustum.Intersects(reach)) return true;
  return lighting && std::ranges::any_of(lighting->shadowMaps,
                                         [&](const Lighting::ShadowMap& map) { return map.frustum.Intersects(reach); });
}

bool AnyLightCastsShadows() {
  return std::ranges::any_of(Light::AllLive(), [](const Light* light) { return light->shadows != Shadows::None; });
}

struct LiveAnimators : Tracked {
  static std::vector<Ref<Animator>>& Get() {
    static LiveAnimators live;
    return live.list;
  }

  LiveAnimators() {
    Runtime::On(Phase::Animation).Connect(*this, [this] { AdvanceAll(); });
    // A body that came into view since the frame's start, by a cut of the camera, is posed before it is drawn.
    Graphics::onCulling.Connect(*this, [this](const View& view, const Lighting& lighting) {
      for (size_t i = 0; i < list.size(); ++i) {
        Animator* animator = list[i];
        if (animator && animator->IsLive() && !animator->IsPosed() && Sees(view, &lighting, *animator)) {
          animator->Pose();
        }
      }
    });
  }

  void AdvanceAll() {
    // Where nothing is drawn, or no camera looks, every body is posed: something else may read its bones.
    std::vector<Sight> sights;
    if (Screen::IsOpen()) {
      const bool shadows = AnyLightCastsShadows();
      for (const Camera* camera : Camera::AllLive()) sights.emplace_back(*camera, shadows);
    }
    for (const auto snapshot = list; Animator * animator : snapshot) {
      if (!animator || !animator->IsLive()) continue;
      if (sights.empty()) {
        animator->Advance(Time::Delta());
        continue;
      }
      animator->AdvanceUnposed(Time::Delta());
      animator->MeasureReach();
      const bool seen = animator->Reach().Empty() || std::ranges::any_of(sights, [&](const Sight& sight) {
                          return Sees(sight.view, sight.lighting ? &*sight.lighting : nullptr, *animator);
                        });
      if (seen) animator->Pose();
    }
  }

  std::vector<Ref<Animator>> list;
};

/// The tracks of the clips sampled in this frame, at each time that they were sampled at. Bodies that play one clip in
/// step, a crowd that walks or townsfolk made together, take the same poses, so one of them samples each track and
/// the others copy it.
class SampledClips {
 public:
  struct Sampled {
    AnimationClipPtr clip;
    float time = 0;
    std::vector<BonePose> poses;  ///< A track's, once `sampled`.
    std::vector<size_t> keys;     ///< Where each track was sampled, for the next hint.
    std::vector<bool> sampled;
  };

  static Sampled& Of(const AnimationClipPtr& clip, float time) {
    static SampledClips clips;
    return clips.Find(clip, time);
  }

 private:
  /// Beyond this many in one frame, as when a tool plays a clip through without frames, it starts afresh.
  static constexpr size_t kMost = 256;

  Sampled& Find(const AnimationClipPtr& clip, float time) {
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount() || used == kMost) Forget();
    for (size_t i = 0; i < used; ++i) {
      if (all[i].clip == clip && all[i].time == time) return all[i];
    }
    if (used == all.size()) all.emplace_back();
    Sampled& sampled = all[used++];
    sampled.clip = clip;
    sampled.time = time;
    sampled.poses.resize(clip->tracks.size());
    sampled.keys.resize(clip->tracks.size());
    sampled.sampled.assign(clip->tracks.size(), false);
    return sampled;
  }

  void Forget() {
    for (size_t i = 0; i < used; ++i) all[i].clip.reset();
    used = 0;
  }

  std::vector<Sampled> all;
  size_t used = 0;
  int64_t frame = -1;
};

bool Holds(Test test, float value, float limit) {
  switch (test) {
    case Test::IsSet: return value != 0;
    case Test::IsClear: return value == 0;
    case Test::Greater: return value > limit;
    case Test::Less: return value < limit;
    case Test::Equals: return value == limit;
    case Test::Differs: return value != limit;
  }
  return false;
}

}  // namespace

Animator::Animator(AnimatorControllerPtr initial) { SetController(std::move(initial)); }

void Animator::OnEnable() { LiveAnimators::Get().emplace_back(this); }

void Animator::OnDisable() {
  // A body stopped out of view would otherwise keep the pose it had when it was last seen.
  Pose();
  std::erase(LiveAnimators::Get(), this);
}

void Animator::CopyTo(Object& copy, const CopyMap& copies) const {
  auto& twin = copy.Add<Animator>(controller);
  twin.speed = speed;
  twin.SetEnabled(Enabled());
  // The copy was made in mid-motion, and would take that for its rest pose.
  for (const Bone& bone : bones) {
    const auto found = copies.find(bone.object);
    if (found != copies.end()) found->second->SetLocalPose(bone.rest.offset, bone.rest.rotation, bone.rest.scale);
  }
}

void Animator::SetController(AnimatorControllerPtr replacement) {
  controller = std::move(replacement);
  names.clear();
  values.clear();
  conditionParameters.clear();
  state = nullptr;
  Rebind();
  if (!controller) return;
  for (const Parameter& parameter : controller->parameters) {
    names.emplace_back(parameter.name);
    values.push_back(parameter.initial);
  }
  for (const AnimatorController::Transition& transition : controller->transitions) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
      conditionParameters.push_back(IndexOf(condition.parameter));
    }
  }
  if (!controller->states.empty()) Play(controller->states.front().name);
}

void Animator::Rebind() {
  for (const Bone& bone : std::exchange(bones, {})) {
    if (bone.object) bone.object->SetLocalPose(bone.rest.offset, bone.rest.rotation, bone.rest.scale);
  }
  bound = false;
}

int Animator::IndexOf(NameHash parameter) const {
  const auto found = std::ranges::find(names, parameter);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void Animator::SetFloat(NameHash name, float value) {
  if (const int index = IndexOf(name); index >= 0) values[index] = value;
}

float Animator::GetFloat(NameHash name) const {
  const int index = IndexOf(name);
  return index < 0 ? 0 : values[index];
}

void Animator::SetTrigger(NameHash name) {
  if (IndexOf(name) < 0) return;
  SetTriggerSilently(name);
  onTrigger(name);
}

bool Animator::Play(NameHash stateName, float normalizedTime, float fadeSeconds) {
  if (!controller) return false;
  const auto found = std::ranges::find(controller->states, stateName, [](const auto& it) { return NameHash(it.name); });
  if (found == controller->states.end()) return false;
  // A body left unposed fades from where it would stand now, not from where it was last seen.
  if (!posed) SampleBones();
  state = &*found;
  stateHash = stateName;
  stateTime = normalizedTime;
  fadeElapsed = 0;
  fadeLength = fadeSeconds;
  // Fading from the pose on screen, not from a clip, keeps a fade that is itself interrupted free of jumps.
  for (Bone& bone : bones) bone.fadeFrom = bone.shown;
  FindTracks();
  return true;
}

std::string_view Animator::StateName() const { return state ? state->name : std::string_view(); }

float Animator::NormalizedTime() const { return stateTime; }

const AnimationClip* Animator::Clip() const { return state ? state->clip.get() : nullptr; }

bool Animator::Applies(const AnimatorController::Transition& transition, const int* parameters) const {
  if (transition.from ? *transition.from != stateHash : transition.to == stateHash) return false;
  if (transition.exitTime && stateTime < *transition.exitTime) return false;
  for (const AnimatorController::Condition& condition : transition.conditions) {
    const int index = *parameters++;
    if (!Holds(condition.test, index < 0 ? 0 : values[index], condition.value)) return false;
  }
  return true;
}

void Animator::TakeTransition() {
  const int* parameters = conditionParameters.data();
  const auto taken = std::ranges::find_if(controller->transitions, [&](const AnimatorController::Transition& it) {
    const bool applies = Applies(it, parameters);
    parameters += it.conditions.size();
    return applies;
  });
  if (taken == controller->transitions.end()) return;
  for (const AnimatorController::Condition& condition : taken->conditions) {
    const int index = IndexOf(condition.parameter);
    if (index >= 0 && controller->parameters[index].kind == Parameter::Kind::Trigger) values[index] = 0;
  }
  Play(taken->to, 0, taken->fadeSeconds);
}

void Animator::FindTracks() {
  for (Bone& bone : bones) bone.track = nullptr;
  if (!bound || !Clip()) return;
  for (const AnimationClip::Track& track : Clip()->tracks) {
    auto bone = std::ranges::find(bones, track.bone, &Bone::name);
    if (bone == bones.end()) {
      Object* found = object.Search([&](Object& candidate) { return candidate.name == track.bone; }, Hidden::Include);
      if (!found) continue;
      bone = bones.insert(bone,
                          {track.bone, found, {found->LocalPosition(), found->LocalRotation(), found->LocalScale()}});
    }
    bone->track = &track;
  }
}

void Animator::Advance(float seconds) {
  AdvanceUnposed(seconds);
  Pose();
}

void Animator::AdvanceUnposed(float seconds) {
  if (!state) return;
  if (!std::exchange(bound, true)) FindTracks();
  TakeTransition();

  const float pace = speed * state->speed * (state->speedParameter ? GetFloat(*state->speedParameter) : 1);
  const float before = stateTime;
  if (const float played = seconds * pace / (Clip() ? Clip()->length : 1); std::isfinite(played)) stateTime += played;
  fadeElapsed += seconds;
  posed = false;
  RaiseEvents(before, stateTime);
}

void Animator::Pose() {
  if (std::exchange(posed, true) || !state) return;
  PoseBones();
}

Bounds Animator::Reach() const {
  if (reachRadius < 0) return {};
  const Vec3 middle = object.Position() + kUp * reachLift;
  return {middle - Vec3(reachRadius), middle + Vec3(reachRadius)};
}

void Animator::MeasureReach(bool now) {
  if (--framesToMeasure > 0 && !now) return;
  // Bodies that came together are measured in different frames, so that no frame measures them all.
  static int measures = 0;
  framesToMeasure = kFramesBetweenMeasures + (reachRadius < 0 && !now ? measures++ % kFramesBetweenMeasures : 0);
  Bounds drawn;
  reachLayers = 0;
  for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
    const Bounds bounds = renderer->WorldBounds();
    if (bounds.Empty() || !renderer->IsLive()) continue;
    drawn.Include(bounds);
    reachLayers |= Layers::Bit(renderer->object.Layer());
  }
  if (drawn.Empty()) {
    reachRadius = -1;
    return;
  }
  // A box that holds the drawn objects however the body turns about its upright axis.
  const Vec3 feet = object.Position();
  const Vec3 middle = drawn.Center();
  reachLift = middle.y - feet.y;
  const float offCentre = glm::length(glm::vec2(middle.x - feet.x, middle.z - feet.z));
  reachRadius = (glm::length(drawn.Size()) / 2 + offCentre) * kReachGrowth + kReachSlack;
}

void Animator::SampleBones() {
  const AnimationClip* clip = Clip();
  const float time = clip ? (clip->loop ? Repeat(stateTime, 1) : Clamp01(stateTime)) * clip->length : 0;
  SampledClips::Sampled* sampled = clip ? &SampledClips::Of(state->clip, time) : nullptr;
  for (Bone& bone : bones) {
    if (bone.track && sampled) {
      const auto track = static_cast<size_t>(bone.track - clip->tracks.data());
      if (!sampled->sampled[track]) {
        sampled->poses[track] = bone.track->Sample(time, bone.key);
        sampled->keys[track] = bone.key;
        sampled->sampled[track] = true;
      }
      bone.shown = sampled->poses[track];
      bone.key = sampled->keys[track];
    } else {
      bone.shown = BonePose();
    }
    if (IsFading()) bone.shown = BonePose::Blend(bone.fadeFrom, bone.shown, SmoothStep(fadeElapsed / fadeLength));
  }
}

void Animator::PoseBones() {
  SampleBones();
  for (const Bone& bone : bones) {
    if (!bone.object) continue;
    bone.object->SetLocalPose(bone.rest.offset + bone.shown.offset, bone.rest.rotation * bone.shown.rotation,
                              bone.rest.scale * bone.shown.scale);
  }
}

void Animator::RaiseEvents(float from, float to) {
  const AnimationClipPtr clip = state->clip;  // A handler may swap the controller.
  if (!clip) return;
  for (const AnimationClip::Event& event : clip->events) {
    float at = event.time / clip->length;
    if (clip->loop) at += std::ceil(from - at);
    if (from <= at && at < to) onEvent(event.name);
  }
}

}  // namespace vorn
