#include "content/modelling/motion.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "scenes/hud/hud_parts.h"

namespace vorn {
namespace {

using namespace theme;

struct Burst {
  const char* name;
  int count;
  /// About how far it flies, in world units.
  float reach;
  float gravity;
  std::vector<Color> colors;
  /// Degrees from straight up; 180 is every way.
  float spread = 180;
};
/// In the order of HudEffect.
const Burst kBursts[kHudEffectCount] = {
    // A fountain, so that it rises out of the building that it celebrates.
    {"Built", 120, 5, -4, {kCoin, kPrimary, kGood, kBad, kCard}, 40},
    {"Demolished", 80, 3, 0.5f, {kLine, kMuted, kPage}},
    {"LookPreviewed", 40, 0.5f, 0.4f, {kCoin, kCard}},
    {"Hit", 24, 0.4f, -1, {kCoin, kBad, kCard}},
};

ParticleSystem& BuildBurst(Object& parent, const Burst& burst) {
  auto& system = parent.AddChild(burst.name).Add<ParticleSystem>();
  system.playOnEnable = system.loop = false;
  system.rate = 0;
  system.burst = burst.count;
  system.spread = burst.spread;
  system.lifetime = {0.6f, 1.3f};
  system.speed = {burst.reach, 2.5f * burst.reach};
  system.size = {burst.reach / 14, burst.reach / 6};
  system.drag = 2;
  system.acceleration = kUp * burst.gravity;
  system.colors = burst.colors;
  return system;
}

/// Four white edges, which rest outside the screen and sweep out there from its middle.
Animator& BuildScreenFrame(Object& parent) {
  constexpr float kSweepSeconds = 0.4f, kStartScale = 0.4f, kRestScale = 1.1f;
  Object& holder = Layer(parent, "ScreenFrame");
  Object& frame = Layer(holder, "Frame");
  for (const Vec4& edge : {Vec4(0, 0, 1, 0), Vec4(0, 1, 1, 1), Vec4(0, 0, 0, 1), Vec4(1, 0, 1, 1)}) {
    UiRect& bar = Box(frame, "Edge", kCard.WithAlpha(0.8f), kRound).rect;
    bar.SetAnchors({edge.x, edge.y}, {edge.z, edge.w});
    bar.SetSizeDelta(Vec2(kGap));
  }
  const auto sweepFrom = [](float scale) {
    return MakeMotion("Sweep", kSweepSeconds, false, [scale](Posture& posture, float phase) {
      posture["Frame"].scale = Vec3(Lerp(scale, kRestScale, SmoothStep(phase)));
    });
  };
  return holder.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
      .name = "Frame", .states = {{"Rest", sweepFrom(kRestScale)}, {"Expand", sweepFrom(kStartScale)}}}));
}

}  // namespace

void BuildHudEffects(Object& parent, UIManager& ui) {
  Object& effects = Object::Create("HudEffects");
  effects.SetLayer(Layers::Number("Effects"));
  for (int i = 0; i < kHudEffectCount; ++i) ui.particles[i] = BuildBurst(effects, kBursts[i]);
  ui.ScreenAnimator = BuildScreenFrame(parent);
}

}  // namespace vorn
