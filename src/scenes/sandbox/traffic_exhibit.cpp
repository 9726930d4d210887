/*
 * Sets up a courtyard of moving vehicles and a clock marker, and hangs their controls on side
 * buttons. The builders for the node car, the bus and the beacon return the component that a
 * button later calls, while the leg car has no button and runs by itself. In the bus and beacon
 * builders the points are laid before the path component is asked to use them. BuildTrafficExhibit
 * then adds the vehicle manager and the text card, and connects each button to a method of one of
 * these components.
 */
#include "content/modelling/model.h"
#include "content/modelling/palette.h"
#include "content/vehicles/buses.h"
#include "content/vehicles/cars.h"
#include "living/traffic/car_path.h"
#include "living/traffic/looped_cars.h"
#include "living/traffic/path_view.h"
#include "living/vehicles/vehicle_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/rooms/view.h"
#include "scenes/city/traffic.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"

namespace vorn {
namespace {

using namespace theme;

constexpr float kCarScale = 0.45f, kBusScale = 0.45f, kToyScale = 0.3f;

/// A car that drives a loop rebuilt from its node parent when it is made: a smooth stop at the front, a curve at each
/// corner and a plain node at the back.
CarPath& BuildNodeCar() {
  struct Laid {
    Vec3 at;
    bool curve = false, stop = false;
  };
  // The nodes are listed in driving order, starting at the front middle, where z is negative and
  // so nearer the camera. Flags left out are false, so the fourth entry is neither a curve nor a
  // stop.
  constexpr Laid kNodes[] = {{{0, 0, -1.3f}, false, true}, {{2.4f, 0, -1.3f}, true},
                             {{2.4f, 0, 1.3f}, true},      {{0, 0, 1.3f}},
                             {{-2.4f, 0, 1.3f}, true},     {{-2.4f, 0, -1.3f}, true}};
  Object& parent = Object::Create("CarNodes");
  Object& car = Object::Create("NodeCar");
  car.SetLocalScale(Vec3(kCarScale));
  car.SetPosition(kNodes[0].at);
  car.Add<MeshRenderer>(CarModel::Body(3));
  auto& path = car.Add<CarPath>();
  path.NodeParent = parent;
  path.NumberOfTurnPoints = 12;
  std::vector<NodeScript*> scripts;
  for (const Laid& laid : kNodes) {
    auto& script = parent.AddChild("Node", laid.at).Add<NodeScript>();
    script.Speed = 2;
    script.SetFlags(laid.curve, laid.stop);
    script.SmoothStopping = laid.stop;
    script.StopTime = 2;
    // The longer sides leave 2.4 units between a corner and the middle node and the short ones 2.6
    // between corners, so 0.8 on either side of a corner does not reach into the next corner's
    // stretch.
    script.EntryDistance = script.ExitDistance = 0.8f;
    script.Car = car;
    scripts.push_back(&script);
  }
  // Neighbours are linked in a second pass, when all the nodes exist, and the remainder closes the
  // loop. With six nodes, node 0 gets (0 + 6 - 1) % 6 = 5 behind it and 1 ahead. Adding the size
  // first keeps the unsigned index from wrapping below zero.
  for (size_t i = 0; i < scripts.size(); ++i) {
    scripts[i]->BefNode = scripts[(i + scripts.size() - 1) % scripts.size()]->object;
    scripts[i]->AftNode = scripts[(i + 1) % scripts.size()]->object;
  }
  // Curves are placed in a pass of their own, once every node knows the one before and the one
  // after it.
  for (NodeScript* script : scripts) script->PlaceCurve();
  car.Add<Deilver>();
  car.Add<PathView>();
  return path;
}

/// A bus that loops eight straight segments round the yard, waiting at nodes 2 and 6, with a room view of its own.
BusPath& BuildLoopBus() {
  constexpr int kNodes = 8;
  // The straight sides of the octagon come as near the centre as 3.3 * cos(22.5°), about 3.05,
  // while the node car's corners lie about 2.73 away, so the bus's line runs round the outside of
  // the car's.
  constexpr float kRadius = 3.3f;
  Object& parent = Object::Create("BusNodes");
  for (int i = 0; i < kNodes; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kNodes;
    auto& node = parent.AddChild("Node", kRadius * Vec3(std::cos(angle), 0, std::sin(angle))).Add<BusNode>();
    // Nodes are 45 degrees apart, so node 2 lies at 90 degrees, (0, 0, 3.3), and node 6 at 270,
    // (0, 0, -3.3): the two stops face each other across the yard.
    node.stopPoint = i == 2 || i == 6;
  }
  Object& bus = Object::Create("LoopBus");
  bus.SetLocalScale(Vec3(kBusScale));
  bus.Add<MeshRenderer>(BusModel::Body(1));
  bus.Add<RoomView>("Sandbox/LoopBus").syncPose = true;
  auto& path = bus.Add<BusPath>();
  path.nodeParent = parent;
  // The path is read here, after the nodes are made and the parent is set, because the next line
  // takes the first entry of `nodes`, and front() of an empty list is undefined.
  path.ReevaluatePath();
  bus.SetPosition(path.nodes.front()->Position());
  bus.Add<PathView>();
  return path;
}

/// A small car that loops three recorded legs and carries whoever stands on it.
void BuildLegCar() {
  Object& yard = Object::Create("LegYard");
  yard.SetPosition({-0.6f, 0, -0.5f});
  Object& car = yard.AddChild("LegCar");
  car.SetLocalScale(Vec3(kToyScale));
  car.Add<MeshRenderer>(CarModel::Body(0));
  auto& legs = car.Add<CarObject>();
  legs.carPathList = {{0.6f, 0, 0, 0}, {0.6f, 1.2f, 0, 90}, {0.6f, 1.2f, 1.2f, 180}};
  // The box is given in the car's own units and lifted by half a unit; the car's scale of 0.3
  // shrinks it with the model. As a trigger it notices a rider without blocking one.
  car.Add<BoxCollider>(Vec3(1, 1, 1.8f), kUp * 0.5f).SetTrigger(true);
  car.Add<CarRideSystem>();
}

/// A beacon that stands on the point of the current minute of a ring of sixty.
TrafficPath& BuildClockBeacon() {
  Model model;
  model.Cone({}, 0.08f, 0, 0.3f, palette::kYellow);
  Object& beacon = Object::Create("ClockBeacon");
  beacon.Add<MeshRenderer>(model.Finish());
  auto& clock = beacon.Add<TrafficPath>();
  clock.Root = Object::Create("ClockRing");
  for (int minute = 0; minute < 60; ++minute) {
    // Sine goes to x and cosine to z, so minute 0 is at the far side and the minutes run clockwise
    // seen from above. Minute 15 has sine 1 and cosine 0, which gives (0.6 + 0.8, 0, 0) = (1.4, 0,
    // 0).
    const float angle = 2 * kPi * static_cast<float>(minute) / 60;
    PathPoint point(Vec3(0.6f * std::sin(angle), 0, 0.6f * std::cos(angle)) + Vec3(0.8f, 0, 0));
    point.Time = minute;
    clock.Path.push_back(point);
    // Only minutes 0, 15, 30 and 45 get an object under the ring; the path itself holds all sixty
    // points.
    if (minute % 15 == 0) clock.Root->AddChild(fmt::format("Minute{}", minute), point.point);
  }
  // Needs the full ring, so it comes after the loop. The clock button calls the same method again
  // to bring the beacon up to the current minute.
  clock.SetStartPoint();
  return clock;
}

}  // namespace

void BuildTrafficExhibit(Object& canvas) {
  Camera& camera = BuildCourtyard();
  // Looking down 42 degrees from a height of 6.5, the view meets the ground about 7.2 units ahead,
  // near z = 0.4, which is close to the middle of the loops.
  camera.object.SetLocalPose({0, 6.5f, -6.8f}, Euler(42, 0, 0), Vec3(1));
  RegisterOwnVehicleTemplates();
  CarPath& car = BuildNodeCar();
  BusPath& bus = BuildLoopBus();
  BuildLegCar();
  TrafficPath& clock = BuildClockBeacon();
  auto& vehicles = Object::Create("VehicleManager").Add<VehicleManager>();
  vehicles.Customs = OwnVehicleNames();
  vehicles.SpawnVector = {0, 0, -2.4f};

  Object& card = Place(Card(canvas, "Traffic"), Anchor::BottomLeft, Vec2(kMargin), {760, 0});
  Body(card, {.ko = "노드 자동차는 곡선과 정류장을, 버스는 여덟 구간을 돌아요. 작은 차는 기록된 길을 따라가고, "
                    "노란 표시는 지금 몇 분인지에 따라 자리를 잡아요.",
              .en = "The node car takes its curves and its stop, the bus loops eight segments, the small car drives "
                    "its recorded legs, and the yellow marker stands where the minute puts it."});
  SideButton(canvas, 0, {.ko = "버스 출발", .en = "Run the bus"}, "directions_bus")
      .onClick.Connect(bus, &BusPath::PlayContinueForce);
  SideButton(canvas, 1, {.ko = "버스 정지", .en = "Stop the bus"}, "stop").onClick.Connect(bus, &BusPath::Stop);
  SideButton(canvas, 2, {.ko = "노드 추가", .en = "Add a node"}, "add").onClick.Connect(car, &CarPath::AddNode);
  SideButton(canvas, 3, {.ko = "경로 다시 읽기", .en = "Read the path again"}, "refresh")
      .onClick.Connect(car, &CarPath::ReevaluatePath);
  SideButton(canvas, 4, {.ko = "시계로 놓기", .en = "Place by the clock"}, "schedule")
      .onClick.Connect(clock, &TrafficPath::SetStartPoint);
  SideButton(canvas, 5, {.ko = "비행선 소환", .en = "Summon the airship"}, "flight")
      .onClick.Connect(vehicles, &VehicleManager::TestCreate);
}

}  // namespace vorn
