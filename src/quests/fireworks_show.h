#pragma once

#include <vector>

#include "platform/render/particles.h"
#include "platform/scene/component.h"

namespace vorn {

/// A fireworks show over its object while it is shown: every `interval` seconds a shell bursts somewhere in the box
/// above, in one of the colour sets. All of it is one particle system, so it costs one draw call.
class FireworksShow : public Component {
 public:
  Ref<ParticleSystem> sparks;
  float interval = 0.6f;
  /// Where the bursts happen, round the object: half the width and depth, and the lowest and highest height.
  Vec2 halfArea{14, 4};
  float lowest = 8, highest = 16;
  int sparksPerBurst = 90;
  std::vector<std::vector<Color>> colourSets;

  /// One burst now, at a random point of the box.
  void Burst();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine Show();
};

}  // namespace vorn
