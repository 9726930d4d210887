/*
 * Builds the vehicles a player can own and the controls for riding them. One table of designs
 * drives it: registration makes a template per row, and the name list and the mesh lookup read the
 * same rows. When a template is built, the row's kind picks the vehicle component, which is then
 * given its collider, seat, camera position and boost trail. The controls part hands a
 * VehicleManager the names, the buttons and the help panel it works with.
 */
#include "content/attractions/sights.h"
#include "content/modelling/model.h"
#include "content/modelling/motion.h"
#include "content/modelling/palette.h"
#include "content/vehicles/cars.h"
#include "living/vehicles/vehicle_manager.h"
#include "living/vehicles/vorn_vehicle.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/rooms/rooms.h"
#include "platform/scene/templates.h"
#include "player/gestures/gesture_button.h"
#include "scenes/city/traffic.h"
#include "scenes/hud/city_hud.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

using namespace palette;

// Decides the vehicle component, the heights of the seat and the trail, and whether the mesh is
// shrunk.
enum class Kind { Car, Board, Flight };

constexpr const char* kSpawnEffect = "Effects/VehicleSpawn";

// `name` serves twice: as the end of the template's path and as the text looked for in an item's
// picture name. `mesh` is a function, so the table can be constexpr and no mesh is made before one
// is wanted.
struct OwnVehicleDesign {
  const char* name;
  Kind kind;
  MeshPtr (*mesh)();
};

MeshPtr CarBody() { return CarModel::Body(1); }

// The glowing slab is 0.1 narrower and 0.2 shorter than the deck, which so overhangs it by 0.05 at
// the sides and 0.1 at the ends.
MeshPtr BoardMesh(Color deck, Color glow) {
  Model model;
  model.SoftBox({0, 0.12f, 0}, {0.5f, 0.06f, 1.3f}, 0.03f, deck);
  model.Box({0, 0.07f, 0}, {0.4f, 0.04f, 1.1f}, {glow, glow});
  return model.Finish();
}
MeshPtr PlainBoard() { return BoardMesh(kBlue, kMint); }
MeshPtr SpecialBoard() { return BoardMesh(kViolet, kPink); }

// The board names come before the plain one's, which both contain: the first name that an item's picture contains wins.
constexpr OwnVehicleDesign kDesigns[] = {
    {"VornCar", Kind::Car, CarBody},
    {"BoardSpecial", Kind::Board, SpecialBoard},
    {"VornBoard", Kind::Board, PlainBoard},
    {"Zeppelin02", Kind::Flight, AirshipMesh},
};

/// The board's hop: its deck tips its nose up and settles again.
const AnimatorControllerPtr& BoardMotions() {
  static const AnimatorControllerPtr controller = [] {
    // The sine is 0 at phases 0 and 1 and peaks at 0.5, so the hop starts and ends in the resting
    // pose, with 18 degrees of tilt and 0.08 of lift halfway. "Body" must stay the name of the
    // child that BuildOwnVehicle hangs the mesh on.
    const auto hop = MakeMotion("Jump", 0.5f, false, [](Posture& posture, float phase) {
      const float lift = std::sin(kPi * phase);
      posture["Body"].rotation = Euler(-18 * lift, 0, 0);
      posture["Body"].offset.y = 0.08f * lift;
    });
    // The way into Jump waits for the trigger; the way back has no condition but the end of the
    // motion, so nothing else has to return the board to Ride.
    return std::make_shared<AnimatorController>(
        AnimatorController{.parameters = {{"Jump", AnimatorController::Parameter::Kind::Trigger}},
                           .states = {{"Ride"}, {"Jump", hop}},
                           .transitions = {{.to = "Jump", .conditions = {{"Jump"}}, .fadeSeconds = 0.05f},
                                           {.from = "Jump", .to = "Ride", .exitTime = 1}}});
  }();
  return controller;
}

/// Streaks left behind while the vehicle boosts.
ParticleSystem& BuildBoostTrail(Object& root, float height) {
  Object& trail = root.AddChild("Boost", {0, height, -0.6f});
  auto& system = trail.Add<ParticleSystem>();
  // Quiet until something plays it; BuildOwnVehicle stores the system as the vehicle's
  // accelEffect.
  system.playOnEnable = false;
  system.rate = 45;
  system.direction = -kForward;
  system.spread = 12;
  system.boxSize = {0.3f, 0.15f, 0.05f};
  system.lifetime = {0.25f, 0.45f};
  system.speed = {2, 3.5f};
  system.size = {0.08f, 0.16f};
  system.endSizeFactor = 0.3f;
  system.stretch = 0.06f;
  system.colors = {kYellow, kCream, kMint};
  system.additive = true;
  return system;
}

/// A ring of puffs where a vehicle appears, gone within a second.
void BuildSpawnEffect(Object& root) {
  auto& system = root.Add<ParticleSystem>();
  // With no loop and no steady rate, the burst of 48 is the whole effect.
  system.loop = false;
  system.rate = 0;
  system.burst = 48;
  system.duration = 0.8f;
  system.direction = kUp;
  system.spread = 100;
  system.boxSize = {1.2f, 0.2f, 1.2f};
  system.lifetime = {0.4f, 0.9f};
  system.speed = {1, 2.2f};
  system.size = {0.2f, 0.4f};
  system.drag = 2.5f;
  system.endSizeFactor = 1.8f;
  system.colors = {kSnow, kMint, kCream};
}

void BuildOwnVehicle(Object& root, const OwnVehicleDesign& design) {
  constexpr float kRadius = 0.45f, kHeight = 1.2f;
  root.Add<RoomView>().syncPose = true;
  Object& look = root.AddChild("Body");
  look.Add<MeshRenderer>(design.mesh());
  // Shrinks the child alone, so the collider, seat and trail on the root keep their sizes.
  if (design.kind == Kind::Flight) look.SetLocalScale(Vec3(0.15f));
  // Raised by half its height, 0.6, so that the capsule stands on the root's origin.
  auto& controller = root.Add<CharacterController>(kRadius, kHeight, kUp * kHeight / 2.0f);
  controller.blockedBy = ~Layers::Mask("Player");
  VornVehicle* vehicle = design.kind == Kind::Board    ? &root.Add<BoardVehicle>()
                         : design.kind == Kind::Flight ? &root.Add<FlightVehicle>()
                                                       : &root.Add<VornVehicle>();
  vehicle->VehicleController = controller;
  // A board's 0.18 is the deck's height of 0.12 plus its thickness of 0.06 in BoardMesh; change
  // them together.
  const float seat = design.kind == Kind::Board ? 0.18f : 0.35f;
  vehicle->PlayerSitdownPosition = vehicle->PlayerSitdownPositionBase = {0, seat, 0};
  vehicle->CameraPosition = {0, 1.6f, 0};
  vehicle->accelEffect = BuildBoostTrail(root, design.kind == Kind::Board ? 0.12f : 0.4f);
  if (auto* board = dynamic_cast<BoardVehicle*>(vehicle)) {
    // With this platform's gravity the board's defaults hop about nine units and climb while held.
    board->upSpeed = 3;
    board->anim = root.Add<Animator>(BoardMotions());
  }
  if (auto* flyer = dynamic_cast<FlightVehicle*>(vehicle)) flyer->upspeed = 1;
}

}  // namespace

void RegisterOwnVehicleTemplates() {
  Templates::Register(kSpawnEffect, BuildSpawnEffect);
  for (const OwnVehicleDesign& design : kDesigns) {
    const std::string path = fmt::format("Vehicles/{}", design.name);
    // The captured reference stays good because kDesigns lives as long as the program.
    Templates::Register(path, [&design](Object& root) { BuildOwnVehicle(root, design); });
    Rooms::AllowTemplate(path);
  }
}

std::vector<std::string> OwnVehicleNames() {
  std::vector<std::string> names;
  for (const OwnVehicleDesign& design : kDesigns) names.emplace_back(design.name);
  return names;
}

// Matches by substring, in table order: "VornBoardSpecial" contains both board names and gets the
// special board, whose row comes first. Null when no design's name is in it.
MeshPtr OwnVehicleMesh(std::string_view name) {
  for (const OwnVehicleDesign& design : kDesigns) {
    if (name.find(design.name) != std::string_view::npos) return design.mesh();
  }
  return nullptr;
}

void BuildOwnVehicleControls(VehicleManager& manager, Object& playLayer, Object& windows) {
  manager.Customs = OwnVehicleNames();
  manager.SpawnEffect = kSpawnEffect;

  // Inset by the jump button's margin and width plus a gap of 40, which puts it to the left of
  // that button.
  Object& boost = Place(Named(HudButton(playLayer, "bolt", kJumpButtonSize * 0.6f), "Boost").object,
                        Anchor::BottomRight, {kJumpButtonMargin + kJumpButtonSize + 40, kJumpButtonMargin});
  boost.Add<BoostButton>();
  boost.SetActive(false);
  manager.boostButton = boost;
  // Looked up once, here, so the gesture button has to exist before the controls are built.
  manager.gestureButton = Object::FindOfType<GestureButtonController>();

  const DialogParts panel =
      Dialog(windows, "VehicleKeyinfo", {.ko = "탈것 조작법", .en = "Riding your vehicle"}, {880, 0}, Closing::Manual);
  Body(panel.body,
       {.ko = "가까이 가서 점프 버튼을 누르면 탑니다. 조이스틱으로 움직이고, 번개 버튼을 누르고 있으면 "
              "빨라집니다. 보드는 뛰어오르고, 비행체는 하늘로 올라갑니다. 다시 점프 버튼을 누르면 내립니다.",
        .en = "Walk up to it and press jump to get on. The stick steers; hold the bolt button to go faster: "
              "a board hops and a flyer climbs. Press jump again to get off, on the ground."});
  CheckBox(panel.body, {.ko = "다시 보지 않기", .en = "Don't show this again"})
      .onValueChanged.Connect(manager, &VehicleManager::changeOpen);
  panel.close.onClick.Connect(manager, &VehicleManager::offKeyInfomation);
  panel.root.Add<VehicleInfomationController>();
  panel.root.SetActive(false);
  manager.VehicleKeyinfo = panel.root;
}

}  // namespace vorn
