#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/random.h"
#include "platform/math/shapes.h"
#include "platform/render/assets.h"
#include "platform/render/listed.h"

namespace vorn {

struct MergedTriangles;

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color = kWhite;
  float size = 1;
  float rotation = 0;
  float spin = 0;  ///< Degrees a second.
  float age = 0;
  float lifetime = 1;
};

/// Emits, moves and draws small pictures that face the camera, on game time.
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  /// Each new particle takes a random value between the two.
  struct Range {
    float min = 0, max = 0;
  };

  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;
  float rate = 10;  ///< Particles a second.
  int burst = 0;    ///< At the start of each loop.
  int maxParticles = 1000;
  bool worldSpace = true;  ///< Otherwise the particles move with the object.

  Vec3 boxSize;  ///< They start anywhere in this box round the object.
  Vec3 direction = kUp;
  float spread = 25;  ///< Degrees from `direction`; 180 is every way.
  Range lifetime{1, 1}, speed{1, 1}, size{0.1f, 0.1f}, spin;
  std::vector<Color> colors{kWhite};  ///< One is picked for each particle.

  Vec3 acceleration;
  float drag = 0;
  float endSizeFactor = 1;
  bool fadeOut = true;
  float stretch = 0;  ///< Seconds of its path that a particle is drawn along: rain.

  TexturePtr texture;  ///< A soft dot if empty.
  /// When set, each particle is this mesh in place of a quad: lit, in its vertex colours times the particle's, turned
  /// about y by its rotation and scaled by its size (its alpha and `texture` are not used). All the particles of a
  /// system are one instanced draw of the one mesh, however many there are.
  MeshPtr mesh;
  /// What `mesh` is drawn with, such as the palette that its texture coordinates point into; the default if empty.
  MaterialPtr meshMaterial;
  bool additive = false;

  /// The live ones, free to read and change.
  std::vector<Particle> particles;

  void Play();
  /// Ends the emission; the live particles go on.
  void Stop();
  void Emit(int count);
  /// Emitting, or with particles left.
  bool IsPlaying() const { return emitting || !particles.empty(); }

  // For the platform's own drawing.
  Bounds WorldBounds() const;
  const MaterialPtr& GetMaterial();
  /// A quad for each particle, as seen by a camera with this rotation.
  void AddQuads(MergedTriangles& triangles, Quat cameraRotation) const;
  /// For a mesh: each particle's placement in the world, and its colour.
  void AddInstances(std::vector<Mat4>& placements, std::vector<Vec4>& tints) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateFrame() override;
  void EmitFor(float seconds);

  bool emitting = false;
  bool burstDue = false;
  float loopSeconds = 0;
  float owed = 0;  ///< The part of a particle that `rate` has earned so far.
  MaterialPtr material;
  /// Its own, so that effects do not change the game's random numbers.
  RandomSource random{NextSeed()};
  static uint64_t NextSeed();
};

}  // namespace vorn
