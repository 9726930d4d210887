/*
 * Builds a city of boxes for drawing tests. The constructor makes the camera, the sun, the
 * walkers, and the tile and prop meshes and materials that AddSection then lays out. A section's
 * number seeds its random source, so a section looks the same on each run. Walk poses the walkers
 * from the clock, and MakeNight changes the palette and sun that the constructor made.
 */
#include "support/toy_city.h"

#include "platform/math/random.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace vorn {
namespace {

constexpr float kTile = 5;
constexpr int kSectionTiles = 9, kTileKinds = 32, kPropKinds = 40, kWalkers = 20, kRiverColumn = 6;
// Tile column 8 spans x from 40 to 45, so 42.5 is the middle of a road: (8 + 0.5) * kTile.
constexpr Vec3 kStart{42.5f, 0, 40};
constexpr Color kWindowGlow = Color::Hex(0xFFD98A);
constexpr uint32_t kPaints[] = {0xF0506E, 0xFFB020, 0x4C6FFF, 0x22B573, 0xFFFFFF, 0xF3DFA8, 0xF59E8B, 0x9ED8F5};

Color Paint(int number) { return Color::Hex(kPaints[number % std::size(kPaints)]); }

// Every vertex of the box gets the same colour, glow and bone, so differently coloured or jointed
// boxes can be appended to one mesh.
void AddBox(MeshData& mesh, Vec3 center, Vec3 size, Color color, Color glow = kBlack, uint8_t bone = 0) {
  MeshData box = MeshData::Cube();
  box.colors.assign(box.positions.size(), color);
  box.glows.assign(box.positions.size(), glow);
  box.boneWeights.assign(box.positions.size(), {.bones = {bone}});
  mesh.Append(box, Compose(center, {}, size));
}

/// Kind 0 is road, the other even ones paving and the odd ones grass.
MeshPtr MakeTile(int kind) {
  MeshData mesh;
  const Color ground = Color::Hex(kind == 0 ? 0x5B6270 : kind % 2 ? 0x8FD16A : 0xE9E2D4);
  AddBox(mesh, {0, -0.25f, 0}, {kTile, 0.5f, kTile}, ground);
  for (const float side : {-1.0f, 1.0f}) {
    // Dashes at -1.25 and 1.25 keep their spacing of 2.5 across the seam, as the next tile's first
    // one is at 3.75.
    if (kind == 0) AddBox(mesh, {0, 0, side * 1.25f}, {0.08f, 0.01f, 1}, kWhite);
    AddBox(mesh, {side * 2.1f, 0, 0}, {0.8f, 0.08f, kTile}, kind % 2 ? ground.Shaded(0.95f) : Color::Hex(0xE9E2D4));
  }
  return Mesh::Make(std::move(mesh));
}

/// Every fourth kind is a lamp, the others are trees.
MeshPtr MakeProp(int kind) {
  MeshData mesh;
  const bool lamp = kind % 4 == 0;
  const float height = 0.7f + 0.015f * kind;
  AddBox(mesh, {0, height / 2, 0}, {0.09f, height, 0.09f}, Color::Hex(lamp ? 0x3A4260 : 0x9A6B45));
  for (int layer = 0; layer < 3; ++layer) {
    const float width = (lamp ? 0.2f : 0.8f) * (1 - 0.27f * layer);
    const Color leaves = Color::Hex(kind % 7 ? 0x5DBB63 : 0xFFB7CE).Shaded(0.9f + 0.06f * layer);
    AddBox(mesh, {0, height + layer * (lamp ? 0.05f : 0.22f), 0}, {width, lamp ? 0.14f : 0.3f, width},
           lamp ? kWhite : leaves, lamp ? kWindowGlow : kBlack);
  }
  return Mesh::Make(std::move(mesh));
}

/// Coloured by the palette texture, whose last column is the glowing glass.
MeshPtr MakeBuilding(int number) {
  MeshData mesh;
  const auto add = [&](Vec3 center, Vec3 size, size_t column) {
    MeshData box = MeshData::Cube();
    // All vertices sample the centre of one texel, such as (7 + 0.5) / 8 = 0.9375 for the glass,
    // so no neighbouring colour bleeds in.
    box.uvs.assign(box.positions.size(), {(column + 0.5f) / std::size(kPaints), 0.5f});
    mesh.Append(box, Compose(center, {}, size));
  };
  const int floors = 4 + number % 7;
  for (int floor = 0; floor < floors; ++floor) {
    // The remainder stays within 0 to 6, so a wall can't take the glowing column 7.
    add({0, 0.4f + floor * 0.8f, 0}, {3.6f, 0.8f, 3.6f}, number % 7);
    add({0, 0.8f + floor * 0.8f, 0}, {3.75f, 0.08f, 3.75f}, 4);
    for (int window = 0; window < 24; ++window) {
      const Quat side = Euler(0, window / 6 * 90.0f, 0);
      // The boxes stay aligned to the axes; only their centre and size are turned. A quarter turn
      // can make a size negative, hence the absolute value.
      add(side * Vec3(window % 6 * 0.55f - 1.375f, 0.42f + floor * 0.8f, 1.8f),
          glm::abs(side * Vec3(0.3f, 0.4f, 0.05f)), 7);
    }
  }
  return Mesh::Make(std::move(mesh));
}

Object& MakeWalker(int number) {
  constexpr Vec3 kJoints[] = {{0, 0.2f, 0}, {-0.05f, 0.2f, 0}, {0.05f, 0.2f, 0}, {0.12f, 0.36f, 0}, {-0.12f, 0.36f, 0}};
  constexpr int kStrands = 60;
  Object& walker = Object::Create("Walker");
  auto& skin = walker.Add<SkinnedMeshRenderer>();
  MeshData mesh;
  for (uint8_t bone = 0; const Vec3& joint : kJoints) {
    skin.bones.emplace_back(walker.AddChild("Bone", joint));
    // A bind pose undoes its joint's offset, and has to be added in the same order as the bones
    // that the vertices index.
    mesh.bindPoses.push_back(Compose(-joint, {}));
    // The top of the box sits at the joint, so turning the bone swings the limb from there. Bone 0
    // is the body and gets no limb.
    if (bone > 0) AddBox(mesh, joint - kUp * 0.1f, {0.07f, 0.2f, 0.07f}, Paint(bone > 2 ? 5 : 2), kBlack, bone);
    ++bone;
  }
  AddBox(mesh, {0, 0.29f, 0}, {0.18f, 0.18f, 0.12f}, Paint(number));
  AddBox(mesh, {0, 0.48f, 0}, Vec3(0.22f), Color::Hex(0xFFD9B8));
  for (int strand = 0; strand < kStrands; ++strand) {
    AddBox(mesh, {strand % 6 * 0.04f - 0.1f, 0.58f, strand / 6 * 0.024f - 0.11f}, {0.04f, 0.07f, 0.024f},
           Color::Hex(0x6B4430));
  }
  skin.SetMesh(Mesh::Make(std::move(mesh)));
  // The remainder spreads the walkers over nine lanes from -1.4 to 1.4, inside the side strips
  // that begin at 1.7: number 1 gets 7 * 0.35 - 1.4 = 1.05.
  walker.SetPosition(kStart + Vec3(number == 0 ? 0 : number * 7 % 9 * 0.35f - 1.4f, 0, number * 0.6f));
  return walker;
}

}  // namespace

ToyCity::ToyCity()
    : camera(Object::Create("Camera").Add<Camera>()),
      sun(Object::Create("Sun").Add<Light>()),
      water(Material::Make({.shading = Shading::Water, .color = Color::Hex(0x56B8E6)})) {
  camera->object.SetPosition(kStart + Vec3(0, 0.9f, -1.7f));
  camera->object.SetEulerAngles({8, 12, 0});
  sun->kind = Light::Kind::Sun;
  sun->color = Light::kDaylight;
  sun->intensity = Light::kDaylightIntensity;
  sun->object.SetEulerAngles(Light::kDaylightEuler);

  Image colors(std::size(kPaints), 1), glows(std::size(kPaints), 1, kBlack);
  for (int i = 0; i < colors.Width(); ++i) colors.At(i, 0) = Paint(i);
  // Just the last texel glows, so emission lights the windows and leaves the walls dark.
  glows.Pixels().back() = kWindowGlow * Color{0.8f, 0.6f, 0.2f};
  palette = Material::Make({.mainTexture = Texture::Make(colors, {.smooth = false}),
                            .emissionTexture = Texture::Make(glows, {.smooth = false})});
  for (int kind = 0; kind < kTileKinds; ++kind) tiles.push_back(MakeTile(kind));
  for (int kind = 0; kind < kPropKinds; ++kind) props.push_back(MakeProp(kind));
  for (int number = 0; number < kWalkers; ++number) walkers.emplace_back(MakeWalker(number));
}

void ToyCity::AddSection(int section) {
  RandomSource random(section);
  Object& root = Object::Create("Section");
  const Vec2i first = Vec2i(section % 4, section / 4) * kSectionTiles;
  for (int i = 0; i < kSectionTiles * kSectionTiles; ++i) {
    const Vec2i at = first + Vec2i(i % kSectionTiles, i / kSectionTiles);
    const Vec3 center = Vec3(at.x + 0.5f, 0, at.y + 0.5f) * kTile;
    Object& tile = root.AddChild("Tile", center);
    if (at.x == kRiverColumn) {
      tile.SetLocalPose(center - kUp * 0.2f, Euler(90, 0, 0), Vec3(kTile));
      tile.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()), water).SetCastsShadows(false);
      continue;
    }
    const bool road = at.x % 4 == 0;
    tile.Add<MeshRenderer>(tiles[road ? 0 : random.Range(1, kTileKinds)]).SetCastsShadows(false);
    // Two plots a section, shifted by its column to keep off roads and river: section 0 takes i =
    // 10 and 43, which are tile columns 1 and 7, clear of road columns 0, 4 and 8 and river column
    // 6.
    if (!road && (i == kSectionTiles + (section % 4 == 0) || i == 5 * kSectionTiles - 2 - section % 4)) {
      root.AddChild("Building", center).Add<MeshRenderer>(MakeBuilding(section * 2 + i), palette);
      continue;
    }
    for (int prop = 0; prop < 2 + i % 2; ++prop) {
      // On a road x alternates between the side strips without a random draw. Braces evaluate x
      // before z, which keeps the sequence of draws fixed.
      const Vec3 offset{road ? prop % 2 * 4.2f - 2.1f : random.Range(-2.0f, 2.0f), 0, random.Range(-2.4f, 2.4f)};
      root.AddChild("Prop", center + offset).Add<MeshRenderer>(props[random.Range(0, kPropKinds)]);
    }
  }
}

void ToyCity::AddAllSections() {
  for (int section = 0; section < kSections; ++section) AddSection(section);
}

void ToyCity::Walk() {
  const auto swing = static_cast<float>(std::cos(Time::Now() * 8));
  for (Object* walker : walkers) {
    // The cosine changes sign, so the walkers sway about their start instead of wandering off.
    walker->Move(kForward * swing * 0.01f);
    // Child 0 is the body's bone and keeps still. Odd limbs swing against even ones, so leg 1 goes
    // with arm 3 on the other side.
    for (int limb = 1; limb < walker->ChildCount(); ++limb) {
      walker->Child(limb).SetLocalEuler({swing * (limb % 2 ? 35 : -35), 0, 0});
    }
  }
}

void ToyCity::MakeNight() {
  constexpr Color kHorizon = Color::Hex(0x35407F);
  // Fields not named here take their defaults. Fog shares the horizon's colour, so distant tiles
  // fade into the sky.
  Environment::Current() = {
      .sky = {.zenith = Color::Hex(0x141B3D), .horizon = kHorizon, .cloudColor = Color::Hex(0x323B6E), .stars = 1},
      .ambientAbove = Color::Hex(0x505C9E),
      .ambientBelow = Color::Hex(0x464678),
      .fogColor = kHorizon,
      .bloom = 0.8f,
      .glow = 1};
  // The buildings are all given this one material, so a single change lights their windows.
  palette->emission = kWhite;
  sun->color = Color::Hex(0xB4C4FF);
  sun->intensity = 0.12f;
  Object& lamp = Object::Create("Lamp");
  lamp.SetPosition(kStart + Vec3(0.9f, 1.4f, 0.8f));
  auto& light = lamp.Add<Light>();
  light.color = kWindowGlow;
  light.range = 3.5f;
  light.shadows = sun->shadows;
}

}  // namespace vorn
