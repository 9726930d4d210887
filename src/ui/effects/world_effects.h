#pragma once

#include "platform/render/particles.h"

namespace vorn {

/// Widens the line of another object's material with the distance from its own object, which is usually the camera.
class DistanceScaling : public Component {
 public:
  Ref<Object> renderObject;
  /// Nearer than the first, nothing is added; at the second, `scalingAmount` is.
  float minDistance = 0, maxDistance = 1;
  float scalingAmount = 0;

 private:
  void OnStart() override;
  void OnFrame() override;
  float& LineSize() const;

  float initialSize = 0;
};

/// Ends the particles of its object that have fallen below a height.
class DestroyParticlesBelow : public Component {
 public:
  float destroyBelow = 0;

  /// From now on it looks ten times a second.
  void Init();
  void DestroyParticles();

 private:
  void OnStart() override { Init(); }

  Ref<ParticleSystem> m_System;
};

}  // namespace vorn
