/*
 * Turns lists of draws into GPU work in three passes: shadow maps for the sun and one lamp,
 * surfaces, and outlines. Paint derives a set of feature bits for each draw, and Variant keeps one
 * program for each set it meets. Shadow maps and outlines go through PaintShapes instead, with
 * simpler programs picked by how the vertices are placed. SetView binds the maps that
 * PaintShadowMaps fills, so for a view with shadows that method has to run before Paint, with the
 * same lighting.
 */
#include "platform/render/surface_painter.h"

#include "platform/render/material.h"
#include "platform/render/posed_meshes.h"
#include "platform/render/sky.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

// A bit's number is also its index in kFeatureNames, so a new feature needs its name at the same
// position: kWater is bit 2 and "WATER" is entry 2.
enum Feature : unsigned {
  kPlaced = 1 << 0,
  kUnlit = 1 << 1,
  kWater = 1 << 2,
  kMainTexture = 1 << 3,
  kEmissionTexture = 1 << 4,
  kBlended = 1 << 5,
  kSunShadows = 1 << 6,
  kSoftShadows = 1 << 7,
  kLamps = 1 << 8,
  kLampShadows = 1 << 9,
  kEditing = 1 << 10,
  kPosed = 1 << 11,
  kInstanced = 1 << 12,
  kGrid = 1 << 13,
};
constexpr const char* kFeatureNames[] = {"PLACED",  "UNLIT",       "WATER",        "MAIN_TEXTURE", "EMISSION_TEXTURE",
                                         "BLENDED", "SUN_SHADOWS", "SOFT_SHADOWS", "LAMPS",        "LAMP_SHADOWS",
                                         "EDITING", "POSED",       "INSTANCED",    "GRID"};

// Each purpose has a texture unit of its own, so one draw can have all of them bound at once. The
// same numbers go into the sampler uniforms.
enum Slot { kMainSlot, kEmissionSlot, kNoiseSlot, kSunMapSlot, kLampMapSlot, kPosesSlot, kInstancesSlot };

/// For a shader with instance.glsl: where the draw's copies are.
void SetInstances(gpu::Program& program, const Draw& draw) {
  program.Set("uInstances", kInstancesSlot);
  program.Set("uFirstInstance", static_cast<int>(draw.firstInstance));
  draw.instanceTexels->Bind(kInstancesSlot);
}

/// The shape programs of a draw: in place, posed, or instanced.
size_t ShapeKind(const Draw& draw) { return draw.posed ? 1 : draw.Instanced() ? 2 : 0; }

/// The lamps that reach one draw, as the shader takes them.
struct NearLamps {
  static constexpr int kMax = 4;

  NearLamps(const Lighting& lighting, const Bounds& bounds) {
    for (const Lighting::Lamp& lamp : lighting.lamps) {
      // Clamping the lamp's position to the box gives the nearest point of the box. A lamp 5 above
      // the top with a range of 4 is skipped, and one inside the box has distance 0.
      if (glm::distance(lamp.position, glm::clamp(lamp.position, bounds.min, bounds.max)) >= lamp.range) continue;
      // Only the first lamp of the lighting can have a shadow map. If it does not reach this draw,
      // `shadows` stays None and the draw gets a program without lamp shadows.
      if (&lamp == &lighting.lamps.front()) shadows = lamp.shadows;
      // The fourth component is the inverse square of the range: 0.0625 for a range of 4.
      places[count] = {lamp.position, 1 / (lamp.range * lamp.range)};
      lights[count] = {lamp.light, 0};
      // Lamps are taken in the order of the lighting, not by nearness to the draw, so a fifth one
      // in reach is ignored.
      if (++count == kMax) break;
    }
  }

  int count = 0;
  Shadows shadows = Shadows::None;
  std::array<Vec4, kMax> places, lights;
};

/// Whether any of a draw lies in the fog. Fog is a uniform rather than a variant, which would double the programs.
bool IsFogged(const Draw& draw, const View& view) {
  const Vec3 forward = view.Forward();
  // The depth of the box's centre plus its half size projected onto the view direction gives the
  // depth of its farthest corner. Looking along an axis at a box 4 deep whose centre is 20 ahead,
  // that is 22, so fog that starts at 21 touches it.
  const float farthest =
      glm::dot(draw.bounds.Center() - view.eye, forward) + glm::dot(draw.bounds.Size() / 2.0f, glm::abs(forward));
  return draw.material->fogged && view.environment.fog && farthest > view.environment.fogStart;
}

/// Where the fog begins and how deep it is, as a plane that the shader measures from; all zero for no fog.
Vec4 FogPlane(const Draw& draw, const View& view) {
  if (!IsFogged(draw, view)) return {};
  const Environment& environment = view.environment;
  // The dot product of this plane with a point is the point's depth past the start of the fog.
  // After the division it is 0 at the start and 1 at the end: with fog from 10 to 30, a point 20
  // ahead gives 0.5.
  const Vec4 pastFogStart{view.Forward(), -glm::dot(view.Forward(), view.eye) - environment.fogStart};
  // The lower limit keeps the division finite when the fog starts and ends at the same depth.
  return pastFogStart / std::max(environment.fogEnd - environment.fogStart, 1e-3f);
}

unsigned FeaturesOf(const Draw& draw, const Lighting& lighting, const NearLamps& lamps) {
  const Material& material = *draw.material;
  const bool lit = material.shading == Shading::Lit || material.shading == Shading::Water;
  const bool sunShadows = lit && lighting.sunShadows != Shadows::None;
  // A bit stays off where its feature could not show, such as an emission texture under black
  // emission, or shadows on a surface that is not lit. That keeps down the number of different
  // programs.
  const std::pair<bool, Feature> wanted[] = {
      {draw.placement, kPlaced},
      {draw.posed, kPosed},
      {draw.Instanced(), kInstanced},
      {!lit, kUnlit},
      {material.shading == Shading::Water, kWater},
      {material.mainTexture != nullptr, kMainTexture},
      {material.emissionTexture && Vec3(material.emission.ToVec4()) != Vec3(), kEmissionTexture},
      {material.blend != Blend::Opaque, kBlended},
      {sunShadows, kSunShadows},
      {sunShadows && lighting.sunShadows == Shadows::Soft, kSoftShadows},
      {lit && lamps.count > 0, kLamps},
      {lit && lamps.shadows != Shadows::None, kLampShadows},
      {material.editing, kEditing},
      {material.shading == Shading::Grid, kGrid},
  };
  unsigned features = 0;
  for (const auto& [on, feature] : wanted) features |= on ? feature : 0u;
  return features;
}

gpu::State StateOf(const Material& material) {
  // Indexed by the number of the material's blend, so the order has to follow that enum.
  constexpr gpu::Blending kBlendings[] = {gpu::Blending::Off, gpu::Blending::Alpha, gpu::Blending::Additive};
  // Blended surfaces test depth but do not write it, so they cannot hide what is painted after
  // them.
  return {.blending = kBlendings[static_cast<int>(material.blend)],
          .depthTest = material.depthTest,
          .depthWrite = material.blend == Blend::Opaque,
          .cullBack = !material.twoSided};
}

// `features` has to be the set that the program was built from, since textures and editing colours
// are set only for bits that are on.
void SetMaterial(gpu::Program& program, unsigned features, const Material& material) {
  program.Set("uColor", material.color.ToVec4());
  program.Set("uEmission", Vec3(material.emission.ToVec4()));
  program.Set("uUvTransform", Vec4(material.uvScale, material.uvOffset));
  // What adds light only fades in the fog, and takes none of its colour.
  program.Set("uFogTint", material.blend == Blend::Additive ? 0.0f : 1.0f);
  if (features & kEditing) {
    program.Set("uOverrideColor", material.overrideColor.ToVec4());
    program.Set("uFade", material.faded ? Material::kFadeColor.ToVec4() : Vec4(0));
  }
  if (features & kMainTexture) material.mainTexture->Bind(kMainSlot);
  if (features & kEmissionTexture) material.emissionTexture->Bind(kEmissionSlot);
}

/// `programs` are for vertices in place and for posed ones; `prepare` sets what else the one in use needs.
template <class Prepare>
void PaintShapes(std::span<gpu::Program, 3> programs, const Prepare& prepare, const Mat4& worldToClip,
                 std::span<const Draw> draws, int copies = 1) {
  // Starting from null makes each call prepare its first program anew. PaintOutlines depends on
  // this, because its colour and spread change from call to call while the programs stay the same.
  gpu::Program* current = nullptr;
  for (const Draw& draw : draws) {
    gpu::Program& program = programs[ShapeKind(draw)];
    if (std::exchange(current, &program) != &program) {
      program.Use();
      prepare(program);
      if (draw.posed) {
        program.Set("uPoses", kPosesSlot);
        PosedMeshes::Get().BindPoses(kPosesSlot);
      }
    }
    if (draw.Instanced()) SetInstances(program, draw);
    // Without a placement only the view's transform applies, so the vertices have to be in world
    // space by then.
    program.Set("uToClip", draw.placement ? worldToClip * *draw.placement : worldToClip);
    draw.Submit(copies);
  }
}

}  // namespace

void SurfacePainter::PaintShadowMaps(const Lighting& lighting, const SceneDraws& list) {
  constexpr int kIdleViews = 60;
  const auto keep = [&](bool wanted, int& idle, gpu::Target& maps, unsigned readers) {
    idle = wanted ? 0 : idle + 1;
    // Equality rather than "at least" makes the release happen once, on the 60th view in a row
    // without these shadows. The next view that wants them sets the count back to 0.
    if (idle != kIdleViews) return;
    // The programs that read the maps go with them, and those that paint maps once neither kind is wanted.
    maps.Release();
    std::erase_if(variants, [&](const auto& variant) { return (variant.first & readers) != 0; });
    // The depth programs serve both kinds of map, so the later count to run out releases them. If
    // both reach 60 in the same view, the sun's call still sees 59 for the lamp, and the lamp's
    // call does the release.
    if (viewsWithoutSun >= kIdleViews && viewsWithoutLamp >= kIdleViews) {
      for (gpu::Program& program : depthPrograms) program.Release();
    }
  };
  keep(lighting.sunShadows != Shadows::None, viewsWithoutSun, sunMaps, kSunShadows);
  keep(lighting.LampCastsShadows(), viewsWithoutLamp, lampMap, kLampShadows);
  const auto paint = [&](size_t map) {
    gpu::Apply({.depthTest = true, .depthWrite = true, .cullBack = true});
    // A map and its casters share an index: 0 and 1 are the sun's, the last is the lamp's.
    PaintShapes(depthPrograms, [](gpu::Program&) {}, lighting.shadowMaps[map].worldToClip, list.casters[map]);
  };
  if (lighting.sunShadows != Shadows::None) {
    constexpr float kSize = Lighting::kSunMapSize;
    sunMaps.Configure(gpu::Target::Kind::Shadow, {2 * kSize, kSize});
    sunMaps.Bind();
    // One clear serves both halves, so it has to come before either is painted.
    gpu::Clear({});
    for (const int map : {0, 1}) {
      gpu::SetViewport({map * kSize, 0, kSize, kSize});
      paint(map);
    }
  }
  if (lighting.LampCastsShadows()) {
    lampMap.Configure(gpu::Target::Kind::Shadow, Vec2i(Lighting::kLampMapSize));
    lampMap.Bind();
    gpu::Clear({});
    paint(lighting.shadowMaps.size() - 1);
  }
}

void SurfacePainter::Paint(const View& view, const Lighting& lighting, std::span<const Draw> draws) {
  // Empty rather than 0 at first, because 0 is a valid set: a lit, opaque draw with no extras.
  std::optional<unsigned> current;
  for (const Draw& draw : draws) {
    const NearLamps lamps(lighting, draw.bounds);
    const unsigned features = FeaturesOf(draw, lighting, lamps);
    gpu::Program& program = Variant(features);
    // View uniforms are set once for each run of draws with equal features. Draws are not
    // reordered here, so the caller's order decides how often programs switch.
    if (std::exchange(current, features) != features) {
      program.Use();
      SetView(program, features, view, lighting);
    }
    SetMaterial(program, features, *draw.material);
    program.Set("uFogPlane", FogPlane(draw, view));
    if (draw.placement) {
      program.Set("uPlacement", *draw.placement);
      program.Set("uNormalPlacement", Mat4(NormalMatrix(*draw.placement)));
    }
    if (features & kLamps) {
      program.Set("uLampCount", lamps.count);
      program.Set("uLampPlaces", lamps.places);
      program.Set("uLampLights", lamps.lights);
    }
    if (draw.Instanced()) SetInstances(program, draw);
    // Applied for each draw, since materials with equal features can still differ in depth test,
    // culling, or alpha against additive blending.
    gpu::Apply(StateOf(*draw.material));
    draw.Submit();
  }
}

void SurfacePainter::PaintOutlines(const View& view, const SceneDraws& list) {
  // All shapes are marked before the first outline is painted, so an outline is tested against the
  // marks of each outlined shape and not just its own.
  for (const gpu::Stencil stencil : {gpu::Stencil::Mark, gpu::Stencil::Unmarked}) {
    const bool marking = stencil == gpu::Stencil::Mark;
    for (const SceneDraws::Outlined& outlined : list.outlines) {
      gpu::Apply({.blending = gpu::Blending::Alpha, .depthTest = true, .depthWrite = !marking, .stencil = stencil});
      const auto prepare = [&](gpu::Program& program) {
        program.Set("uColor", outlined.color.ToVec4());
        // Clip space is 2 units across, hence the factor: a width of 3 in a view 1200 pixels wide
        // becomes 0.005. Marking uses the plain shape, with no spread and a single copy.
        program.Set("uSpread", marking ? Vec2() : 2 * outlined.width / view.pixels.Size());
      };
      PaintShapes(outlinePrograms, prepare, view.worldToClip, outlined.draws, marking ? 1 : SceneDraws::kOutlineCopies);
    }
  }
}

gpu::Program& SurfacePainter::Variant(unsigned features) {
  if (const auto found = variants.find(features); found != variants.end()) return found->second;
  std::vector<std::string> defines;
  for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    // The shift binds tighter than the mask. A set of 9, bits 0 and 3, yields PLACED and
    // MAIN_TEXTURE.
    if (features >> bit & 1) defines.emplace_back(kFeatureNames[bit]);
  }
  // A std::map does not move its elements, so the reference outlives later insertions, until
  // PaintShadowMaps erases that variant.
  return variants.try_emplace(features, "surface", std::move(defines)).first->second;
}

void SurfacePainter::SetView(gpu::Program& program, unsigned features, const View& view, const Lighting& lighting) {
  const Environment& environment = view.environment;
  SetAir(program, view, lighting);
  program.Set("uWorldToClip", view.worldToClip);
  program.Set("uEye", view.eye);
  program.Set("uAmbientAbove", lighting.ambientAbove);
  program.Set("uAmbientBelow", lighting.ambientBelow);
  program.Set("uGlow", environment.glow);
  program.Set("uMainTexture", kMainSlot);
  program.Set("uEmissionTexture", kEmissionSlot);
  if (features & kWater) {
    program.Set("uNoise", kNoiseSlot);
    NoiseTexture().Bind(kNoiseSlot);
  }
  if (features & kSunShadows) {
    const auto& maps = lighting.shadowMaps;
    program.Set("uNearMap", maps[0].worldToClip);
    program.Set("uFarMap", maps[1].worldToClip);
    program.Set("uSunTexels", Vec3(maps[0].texelSize, maps[1].texelSize, 1.0f / Lighting::kSunMapSize));
    program.Set("uSunDepths", kSunMapSlot);
    sunMaps.BindAsTexture(kSunMapSlot);
  }
  if (features & kPosed) {
    program.Set("uPoses", kPosesSlot);
    PosedMeshes::Get().BindPoses(kPosesSlot);
  }
  if (features & kLampShadows) {
    // The lamp list cannot be empty here, because kLampShadows is set only when its first lamp
    // reaches the draw. Softness is a uniform for the lamp, while the sun has a feature bit for
    // it.
    const bool soft = lighting.lamps.front().shadows == Shadows::Soft;
    program.Set("uLampMap", lighting.shadowMaps.back().worldToClip);
    program.Set("uLampTexel",
                Vec2(lighting.shadowMaps.back().texelSize, (soft ? 1.2f : 0.3f) / Lighting::kLampMapSize));
    program.Set("uLampDepths", kLampMapSlot);
    lampMap.BindAsTexture(kLampMapSlot);
  }
}

}  // namespace vorn
