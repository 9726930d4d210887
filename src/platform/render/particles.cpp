/*
 * Simulates particles on the CPU and turns them into quads or mesh instances. Each late frame
 * moves and ages the live particles, removes those whose life is over, and then lets EmitFor add
 * new ones. Play and Stop only switch the emission, while Emit adds particles at once whether or
 * not the system is playing. Positions and velocities are in world space or in the object's, as
 * `worldSpace` says, and the bounds and drawing methods convert them by the same flag.
 */
#include "platform/render/particles.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/vertex.h"

namespace vorn {
namespace {

/// The last part of its life, over which a particle fades out.
constexpr float kFadeShare = 0.4f;

const TexturePtr& SoftDot() {
  // Made on the first call and shared by the systems that have no texture.
  static const TexturePtr dot = [] {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres map to -1..1 across the image. The value passed to SmoothStep reaches 1 at
        // a third of the radius and 0 at the rim.
        const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
        image.At(x, y) = kWhite.WithAlpha(SmoothStep((1 - radius) * 1.5f));
      }
    }
    return Texture::Make(std::move(image));
  }();
  return dot;
}

}  // namespace

uint64_t ParticleSystem::NextSeed() {
  // The source starts from a fixed seed, so systems created in the same order get the same seeds
  // in each run.
  static RandomSource seeds(1);
  return seeds.Next();
}

void ParticleSystem::Play() {
  // A second Play during emission neither restarts the loop nor repeats the burst.
  if (emitting) return;
  emitting = burstDue = true;
  loopSeconds = owed = 0;
}

void ParticleSystem::Stop() { emitting = false; }

void ParticleSystem::Emit(int count) {
  const auto pick = [&](Range range) { return random.Range(range.min, range.max); };
  const Quat aim = FromToRotation(kForward, direction);
  for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them round the axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float along = random.Range(std::cos(spread * kDegToRad), 1.0f);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random.Range(0.0f, 2 * kPi);
    Particle particle{
        .position = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize,
        .velocity = aim * Vec3(across * std::cos(turn), across * std::sin(turn), along) * pick(speed),
        .color = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))],
        .size = pick(size),
        .rotation = spin.min == 0 && spin.max == 0 ? 0 : random.Range(0.0f, 360.0f),
        .spin = pick(spin),
        .lifetime = pick(lifetime),
    };
    // Converted once at birth, so later movement of the object leaves these particles alone.
    // Velocity is only rotated, so the object's scale does not change the speed.
    if (worldSpace) {
      particle.position = object.ToWorld(particle.position);
      particle.velocity = object.Rotation() * particle.velocity;
    }
    particles.push_back(particle);
  }
}

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  // Play returns early while emitting, so without this a system enabled again would not start a
  // fresh loop.
  Stop();
  particles.clear();
}

void ParticleSystem::OnLateFrame() {
  const float delta = Time::Delta();
  // Exponential decay does not depend on the frame rate: with a drag of 1, one step of 0.5 s keeps
  // about 0.61, and so do two of 0.25 s.
  const float kept = std::exp(-drag * delta);
  for (Particle& particle : particles) {
    particle.velocity = (particle.velocity + acceleration * delta) * kept;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Emitted after the move, so new particles are first seen at age 0 where they started.
  if (emitting) EmitFor(delta);
}

void ParticleSystem::EmitFor(float seconds) {
  if (std::exchange(burstDue, false)) Emit(burst);
  // Fractions carry over between frames: a rate of 10 at 0.016 s earns 0.16 a frame, so the
  // seventh frame emits one and keeps 0.12. Without looping, time past the end of the duration
  // earns nothing.
  owed += rate * (loop ? seconds : std::min(seconds, duration - loopSeconds));
  const int due = static_cast<int>(owed);
  owed -= due;
  Emit(due);
  loopSeconds += seconds;
  if (loopSeconds < duration) return;
  // Keeps the overshoot, so loops do not drift. A duration of 0 ends a loop on each frame.
  loopSeconds = duration > 0 ? Repeat(loopSeconds, duration) : 0;
  // A looping system owes its next burst on the following frame; any other stops here.
  emitting = burstDue = loop;
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  float reach = 0;
  for (const Particle& particle : particles) {
    bounds.Include(particle.position);
    reach = std::max(reach, particle.size * std::max(endSizeFactor, 1.0f) + glm::length(particle.velocity) * stretch);
  }
  if (bounds.Empty()) return bounds;
  if (mesh) {
    const Bounds& shape = mesh->LocalBounds();
    reach *= std::max(glm::length(shape.min), glm::length(shape.max));
  }
  if (!worldSpace) bounds = bounds.Transformed(object.WorldMatrix());
  return {bounds.min - reach, bounds.max + reach};
}

const MaterialPtr& ParticleSystem::GetMaterial() {
  const TexturePtr& picture = texture ? texture : SoftDot();
  const Blend blend = additive ? Blend::Additive : Blend::Alpha;
  // The material is made again only when the picture or blend has changed, so repeated calls
  // return the same one.
  if (!material || material->mainTexture != picture || material->blend != blend) {
    material = Material::Flat(picture, blend);
  }
  return material;
}

void ParticleSystem::AddInstances(std::vector<Mat4>& placements, std::vector<Vec4>& tints) const {
  const Mat4 toWorld = worldSpace ? Mat4() : object.WorldMatrix();
  for (const Particle& particle : particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float scale = particle.size * Lerp(1.0f, endSizeFactor, life);
    placements.push_back(toWorld * Compose(particle.position, Euler(0, particle.rotation, 0), Vec3(scale)));
    tints.push_back(particle.color.WithAlpha(1).ToVec4());
  }
}

void ParticleSystem::AddQuads(MergedTriangles& triangles, Quat cameraRotation) const {
  const Mat4 toWorld = worldSpace ? Mat4() : object.WorldMatrix();
  const Vec3 cameraRight = cameraRotation * kRight, cameraUp = cameraRotation * kUp;
  for (const Particle& particle : particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float half = particle.size * Lerp(1.0f, endSizeFactor, life) / 2;
    Vec2 up{0, 1};
    float length = half;
    if (stretch > 0) {
      const Vec3 path = TransformVector(toWorld, particle.velocity) * stretch;
      const Vec2 seen{glm::dot(path, cameraRight), glm::dot(path, cameraUp)};
      // A particle flying straight at or away from the camera has no direction on the screen and
      // stays upright.
      if (Normalized(seen) != Vec2()) up = Normalized(seen);
      // Half the visible path is added to each end: a size of 0.1 and a path of 1 give a quad 1.1
      // long.
      length += glm::length(seen) / 2;
    } else if (particle.rotation != 0) {
      up = {std::sin(particle.rotation * kDegToRad), std::cos(particle.rotation * kDegToRad)};
    }
    // Full until 60% of the life has gone, then falling evenly: at 80% it is 0.2 / 0.4, or half.
    const float alpha = particle.color.a * (fadeOut ? Clamp01((1 - life) / kFadeShare) : 1);
    // The first axis is `up` turned by a quarter, so the quad keeps its right angles however it is
    // turned.
    triangles.AddQuad(TransformPoint(toWorld, particle.position), (cameraRight * up.y - cameraUp * up.x) * half,
                      (cameraRight * up.x + cameraUp * up.y) * length, particle.color.WithAlpha(alpha));
  }
}

}  // namespace vorn
