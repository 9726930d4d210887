/*
 * Builds two sandbox scenes from generated models. In the first, a 13 by 13 grid of areas owns the
 * still scenery while a robot scout and eight cars move over it. In the second, a bather circles
 * over a trigger of hot sand beside a video billboard. The builders only create objects and wire
 * their components together; the components do the rest.
 */
#include "content/attractions/sights.h"
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "content/sandbox/courtyard.h"
#include "map/partitioning/partitioned_objects.h"
#include "map/props/red_skin_efx.h"
#include "map/props/video_props.h"
#include "map/rides/rides.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/video/video_player.h"
#include "scenes/city/attractions.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/sunlight.h"
#include "tools/partition_scout.h"

namespace vorn {
namespace {

constexpr int kFieldAreas = 13;
constexpr float kAreaSide = 2;

// The slab is 1.9 wide on an area of 2, so a gap of 0.1 marks each border. Indices 0, 3, 6 and so
// on get a house, the others a tree.
MeshPtr AreaMesh(int index) {
  Model model;
  model.Box(kUp * -0.2f, {kAreaSide - 0.1f, 0.2f, kAreaSide - 0.1f}, palette::kGrass);
  if (index % 3 == 0) {
    model.Box({0.5f, 0, 0.5f}, {0.6f, 0.5f, 0.6f}, palette::kCream);
    model.Taper({0.5f, 0.5f, 0.5f}, {0.7f, 0.3f, 0.7f}, {0.7f, 0}, palette::kRed);
  } else {
    model.Cone({-0.5f, 0, 0.4f}, 0.3f, 0, 0.9f, palette::kPine);
  }
  return model.Finish();
}

void Explain(Object& canvas, const Localized& text) {
  Body(Place(HudPill(canvas, "Explanation"), Anchor::Bottom, {0, theme::kMargin}), text);
}

}  // namespace

void BuildPartitionExhibit(Object& canvas) {
  auto& scout = Object::Create("Scout").Add<PartitionScout>();
  scout.graph = std::make_unique<EnviromentPartitioningGraph>(kFieldAreas, kFieldAreas, kAreaSide);
  for (int index = 0; const auto& area : scout.graph->root) {
    Object& scenery = Object::Create("Area");
    scenery.SetPosition(area.GetRootTransform().Position());
    scenery.Add<MeshRenderer>(AreaMesh(index++));
    area.stationaryObjectsPartitionRoot->Immigrate(scenery);
  }

  const Vec3 center = scout.FieldCenter();
  // 14 areas' worth, 28 units under a field of 26, so the board shows one unit beyond each edge.
  // Its top is 0.2 below the centre, level with the underside of the slabs.
  const float side = (kFieldAreas + 1) * kAreaSide;
  Object::Create("Board").Add<MeshRenderer>(
      Model().SoftBox(center - kUp, {side, 0.8f, side}, 0.2f, palette::kSlate).Finish());
  scout.object.SetLocalPose(center - kRight * 4.0f, {}, Vec3(3));
  scout.object.Add<MeshRenderer>(RobotMesh());
  // A compass that points north however the scout turns.
  Object& compass = scout.object.AddChild("Compass", kUp * 0.75f);
  compass.Add<MeshRenderer>(Model().Taper({}, {0.2f, 0.03f, 0.1f}, {}, palette::kRed, {0, 0.4f}).Finish());
  compass.Add<VisibleAreaDetector>();
  // Eight cars, at 0, 45 and so on up to 315 degrees. Each is put 7 units from the centre first,
  // because the turn swings it round from there.
  for (int turn = 0; turn < 360; turn += 45) {
    Object& car = Object::Create("Car");
    car.SetPosition(center - kRight * 7.0f);
    car.RotateAround(center, kUp, static_cast<float>(turn));
    car.Add<MeshRenderer>(LoopCarMesh());
    scout.movers.emplace_back(car.Add<DynamicPartitioning>());
  }

  BuildSunlight();
  auto& camera = Object::Create("Camera").Add<Camera>();
  camera.object.tag = Camera::kMainTag;
  camera.object.SetPosition(center + Vec3(0, 19, -15));
  camera.object.LookAt(center - kForward * 2.0f);
  camera.object.Add<DisableFrustrumCulling>();
  Explain(canvas, {.ko = "로봇의 주변과 앞쪽 구역만 보입니다",
                   .en = "Only the areas round the robot and ahead of it are shown"});
}

void BuildPropExhibit(Object& canvas) {
  BuildCourtyard();
  Object& screen = Object::Create("Billboard");
  screen.SetLocalPose({-1.6f, 0.1f, 3.3f}, {}, Vec3(0.6f));
  auto& billboard = screen.Add<VornPlayerVideoBillboard>();
  billboard.videoplayer = BuildVideoScreen(screen);
  billboard.loop = true;
  screen.Add<Outline>().SetEnabled(false);

  // Shared by the bather's renderer and RedSkinEfx below, so a change of the material shows on the
  // bather.
  const MaterialPtr skin = Material::Make({.name = "Skin"});
  Object& orbit = Object::Create("Orbit");
  orbit.SetPosition({0, 0.09f, -0.6f});
  orbit.Add<RotateObject>().rotateSpeed = 25;
  Object& bather = orbit.AddChild("Bather", -kRight);
  bather.Add<MeshRenderer>(RobotMesh(), skin);
  bather.Add<SphereCollider>(0.2f);

  Object& sand = Object::Create("HotSand");
  sand.SetPosition({0.9f, 0.09f, -0.6f});
  sand.Add<MeshRenderer>(Model().Cylinder(kUp * -0.09f, 1.2f, 0.09f, palette::kSand, 20).Finish());
  // A trigger, so the bather passes through. It touches within 1.2 + 0.2 = 1.4 of the sand's
  // centre: at x -1 the bather is 1.9 away, at x 1 only 0.1, so each lap enters and leaves.
  sand.Add<SphereCollider>(1.2f).SetTrigger(true);
  sand.Add<RedSkinEfx>().skinMaterial = {skin};
  Explain(canvas, {.ko = "뜨거운 모래 위에서는 피부가 빨개집니다", .en = "Skin reddens on the hot sand"});
}

}  // namespace vorn
