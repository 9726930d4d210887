/*
 * Puts looping cars and buses on the zones' streets and creates the vehicle manager that keeps
 * track of them. BuildVehicleManager makes the manager, sets up the riding controls and then has
 * BuildTraffic go through the zone layouts. Cars and buses share one driver: an object with a
 * CarPath that follows a ring of nodes made from a lane. BuildOwnVehicleManager is for a scene
 * with the player's own vehicles but no traffic.
 */
#include "scenes/city/traffic.h"

#include "content/vehicles/buses.h"
#include "content/vehicles/cars.h"
#include "content/zones/traffic_lanes.h"
#include "living/traffic/car_path.h"
#include "living/traffic/traffic_set.h"
#include "living/traffic/vorn_traffic.h"
#include "living/vehicles/vehicle_manager.h"
#include "multiplayer/relmo_manager.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/templates.h"
#include "player/cameras/camera_state_controller.h"
#include "scenes/hud/bubbles.h"
#include "scenes/hud/city_hud.h"
#include "ui/hud/hud_root.h"
#include "ui/minimap/minimap.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

/// Curve nodes are sampled this finely: a U-turn of a lane's width needs no more.
constexpr int kTurnPoints = 8;
/// Degrees a frame about the axle while the car moves.
constexpr Vec3 kWheelSpin{14, 0, 0};

/// The car's object, driving the lane, with a room view of the name.
CarPath& BuildDriver(Object& holder, const TrafficLane& lane, const std::string& name, MeshPtr body) {
  // The nodes hang beside the car and not under it, so they stay put while it drives.
  Object& parent = holder.AddChild(name + "/Nodes");
  Object& car = holder.AddChild(name);
  car.SetPosition(lane.nodes.front().position);
  // Faces the second node from the first, so a lane needs at least two.
  car.SetRotation(LookRotation(lane.nodes[1].position - lane.nodes[0].position));
  car.Add<MeshRenderer>(std::move(body));
  auto& path = car.Add<CarPath>();
  path.NodeParent = parent;
  path.NumberOfTurnPoints = kTurnPoints;
  std::vector<NodeScript*> scripts;
  for (const LaneNode& node : lane.nodes) {
    Object& object = parent.AddChild("Node", node.position);
    auto& script = object.Add<NodeScript>();
    script.Speed = node.speed;
    script.SetFlags(node.curve, node.stop);
    script.SmoothStopping = node.stop;
    script.StopTime = TrafficLane::kStopSeconds;
    script.EntryDistance = script.ExitDistance = TrafficLane::kTurnDistance;
    script.Car = car;
    path.Nodes.emplace_back(object);
    scripts.push_back(&script);
  }
  // A loop: each node's neighbours, the first's before it being the last.
  for (size_t i = 0; i < scripts.size(); ++i) {
    // With four nodes, node 0 gets (0 + 4 - 1) % 4 = 3 before it, and node 3 gets 4 % 4 = 0 after
    // it. The size is added first because the index is unsigned and would wrap below zero.
    scripts[i]->BefNode = scripts[(i + scripts.size() - 1) % scripts.size()]->object;
    scripts[i]->AftNode = scripts[(i + 1) % scripts.size()]->object;
  }
  // A pass of its own, so that both neighbours of a node are linked by the time its curve is
  // placed.
  for (NodeScript* script : scripts) script->PlaceCurve();

  car.Add<RoomView>(name).syncPose = true;
  // The HUD and the room manager may each be absent, and the car is then left unconnected to it.
  // Nothing here connects it later, so they have to exist before the traffic is built if the car
  // is to hear from them.
  if (UI2DVisibilityController* hud = UI2DVisibilityController::InstIfAny()) {
    hud->OnLoadingComplete.Connect(path, &CarPath::OnLoadingComplete);
  }
  if (RelmoManager* manager = RelmoManager::Inst) {
    manager->OnPlayerEnteredRoomAction.Connect(path, &CarPath::OnPlayerEntered);
  }
  return path;
}

void BuildCar(Object& holder, const TrafficLane& lane, const std::string& name, int style) {
  CarPath& path = BuildDriver(holder, lane, name, CarModel::Body(style));
  path.wheelSpeed = kWheelSpin;
  for (const float x : {-CarModel::kWheelX, CarModel::kWheelX}) {
    for (const float z : CarModel::kWheelZ) {
      // Raised by its own radius, so that the wheel rests on the ground.
      Object& wheel = path.object.AddChild("Wheel", {x, CarModel::kWheelRadius, z});
      wheel.Add<MeshRenderer>(CarModel::Wheel());
      path.wheels.emplace_back(wheel);
    }
  }
}

/// A shelter whose trigger reaches over the kerb to the bus's lane, and the stop's two names above it.
void BuildStop(Object& holder, const Place& place) {
  // The box spans y 0 to 2.5 and z -3.45 to 1.05, mostly on the shelter's -z side. It takes on the
  // place's scale along with the shelter.
  constexpr Vec3 kReach{4, 2.5f, 4.5f}, kReachCentre{0, 1.25f, -1.2f};
  const BusStopNames names = NamesOfStop(place);
  Object& shelter = holder.AddChild("BusStop");
  shelter.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
  shelter.Add<MeshRenderer>(BusModel::Shelter());
  auto& stop = shelter.Add<BusStop>();
  stop.BusStopName = names.korean;
  stop.BusStopNameEng = names.english;
  shelter.Add<BoxCollider>(kReach, kReachCentre).SetTrigger(true);
  BuildNameTag(shelter, {0, 2.6f, 0}).MakeNameLabel(names.korean + "  " + names.english);
}

// A zone without a bus route gets no stops either, as the return comes before both.
void BuildBus(Object& holder, const ZoneLayout& layout, VehicleManager& manager) {
  const std::optional<TrafficLane> route = BusRoute(layout);
  if (!route) return;
  for (const Place& place : layout.PlacesOf(place_kind::kBusStop)) BuildStop(holder, place);
  const bool busan = layout.zone.name == "busan";
  CarPath& path = BuildDriver(holder, *route, fmt::format("Bus/{}", layout.zone.name), BusModel::Body(busan ? 1 : 0));
  Object& bus = path.object;
  bus.tag = "Ridable";
  bus.Add<BoxCollider>(BusModel::kSize, kUp * BusModel::kSize.y / 2.0f).SetTrigger(true);
  auto& traffic = bus.Add<VornTraffic>();
  // Seat 0 belongs to the local rider; BuildVehicleManager gives the remaining seats to the
  // manager.
  traffic.PlayerSitdownPosition = BusModel::kSeats[0];
  traffic.CameraPosition = BusModel::kCamera;
  (busan ? manager.bus_busan : manager.bus_seoul) = path;
}

/// The zone's cars and bus, hidden until the zone is loaded: the zones share their coordinates.
Object& BuildZoneTraffic(Object& root, const ZoneLayout& layout, VehicleManager& manager) {
  Object& holder = root.AddChild(fmt::format("Traffic/{}", layout.zone.name));
  // Switched off before anything is added, so the cars and the bus are built under an inactive
  // parent.
  holder.SetActive(false);
  const std::vector<TrafficLane> lanes = TrafficLanes(layout);
  for (int index = 0; const TrafficLane& lane : lanes) {
    // The index goes into the name, which keeps the room views apart, and also picks the body
    // style: Seoul's first car is "Traffic/seoul/0" in style 0.
    BuildCar(holder, lane, fmt::format("Traffic/{}/{}", layout.zone.name, index), index);
    ++index;
  }
  BuildBus(holder, layout, manager);
  Log::Info("Traffic of {}: {} cars", layout.zone.name, lanes.size());
  return holder;
}

}  // namespace

// Each zone's holder goes into the manager's list for that zone, through which it can be shown
// later. A layout with another name has no list and gets no traffic.
void BuildTraffic(VehicleManager& manager) {
  Object& root = Object::Create("Traffic");
  root.Add<TrafficSet>();
  for (const ZoneLayout& layout : ZoneLayout::All()) {
    const std::string& zone = layout.zone.name;
    std::vector<Ref<Object>>* sets = zone == "seoul"        ? &manager.seoulVehicles
                                     : zone == "busan"      ? &manager.busanVehicles
                                     : zone == "myeongdong" ? &manager.myeongdongVehicles
                                                            : nullptr;
    if (sets) sets->emplace_back(BuildZoneTraffic(root, layout, manager));
  }
}

void BuildVehicleManager(CityHud& hud) {
  Object& holder = Object::Create("VehicleManager");
  auto& manager = holder.Add<VehicleManager>();
  manager.pv = holder.Add<RoomView>("VehicleManager");
  manager.busSitPos.assign(BusModel::kSeats.begin() + 1, BusModel::kSeats.end());  // The first is the local rider's.
  // Looks the minimap up when a bus appears, so it need not exist yet; without one the bus is not
  // added to it.
  manager.onBusSpwan.Connect(manager, [](Object& bus) {
    CameraStateController* cameras = CameraStateController::InstIfAny();
    if (cameras && cameras->newMinimap) cameras->newMinimap->AddBus(bus);
  });
  BuildOwnVehicleControls(manager, hud.playLayer, hud.windows);
  // Comes last, since it fills in the bus and zone fields of a manager that is already set up.
  BuildTraffic(manager);
}

// Leaves out the bus seats, the minimap link and the traffic, so the manager's bus and zone fields
// are not filled in here.
void BuildOwnVehicleManager(Object& playLayer, Object& windows) {
  Object& holder = Object::Create("VehicleManager");
  auto& manager = holder.Add<VehicleManager>();
  manager.pv = holder.Add<RoomView>("VehicleManager");
  BuildOwnVehicleControls(manager, playLayer, windows);
}

void RegisterTrafficTemplates() {
  // An empty offset puts the tag at the template's own origin, so its height is up to whoever
  // places it.
  Templates::Register(VehicleManager::kNameTag, [](Object& root) { BuildNameTag(root, {}); });
  RegisterOwnVehicleTemplates();
}

}  // namespace vorn
