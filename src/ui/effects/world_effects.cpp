/*
 * Adjusts things in the world as they run: a material's line width in each frame, and a particle
 * list ten times a second.
 */
#include "ui/effects/world_effects.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace vorn {

float& DistanceScaling::LineSize() const {
  return renderObject->Get<Renderer>()->OwnMaterial().FloatProperty("_LineSize");
}

void DistanceScaling::OnStart() { initialSize = LineSize(); }

void DistanceScaling::OnFrame() {
  const float dist = glm::distance(object.Position(), renderObject->Position());
  // Built on the width read at the start, so nothing adds up from frame to frame. The share is not
  // capped: at twice maxDistance, twice scalingAmount is added.
  LineSize() = initialSize + scalingAmount * (dist < minDistance ? 0 : dist / maxDistance);
}

void DestroyParticlesBelow::Init() {
  m_System = object.Get<ParticleSystem>();
  // Lets Init be called again without a second timer beside the first.
  CancelCalls();
  CallEvery(0, 0.1f, [this] { DestroyParticles(); });
}

void DestroyParticlesBelow::DestroyParticles() {
  std::erase_if(m_System->particles, [&](const Particle& particle) { return particle.position.y < destroyBelow; });
}

}  // namespace vorn
