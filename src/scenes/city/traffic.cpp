#include "scenes/city/traffic.h"

#include "content/vehicles/cars.h"
#include "content/zones/traffic_lanes.h"
#include "living/traffic/car_path.h"
#include "multiplayer/relmo_manager.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "ui/hud/hud_root.h"

namespace vorn {
namespace {

/// Curve nodes are sampled this finely: a U-turn of a lane's width needs no more.
constexpr int kTurnPoints = 8;
/// Degrees a frame about the axle while the car moves.
constexpr Vec3 kWheelSpin{14, 0, 0};

void BuildLane(Object& holder, const TrafficLane& lane, const std::string& name, int style) {
  Object& parent = holder.AddChild(name + "/Nodes");
  Object& car = holder.AddChild(name);
  car.SetPosition(lane.nodes.front().position);
  car.SetRotation(LookRotation(lane.nodes[1].position - lane.nodes[0].position));
  car.Add<MeshRenderer>(CarModel::Body(style));
  auto& path = car.Add<CarPath>();
  path.NodeParent = parent;
  path.NumberOfTurnPoints = kTurnPoints;
  path.wheelSpeed = kWheelSpin;
  for (const float x : {-CarModel::kWheelX, CarModel::kWheelX}) {
    for (const float z : CarModel::kWheelZ) {
      Object& wheel = car.AddChild("Wheel", {x, CarModel::kWheelRadius, z});
      wheel.Add<MeshRenderer>(CarModel::Wheel());
      path.wheels.emplace_back(wheel);
    }
  }
  std::vector<NodeScript*> scripts;
  for (const LaneNode& node : lane.nodes) {
    Object& object = parent.AddChild("Node", node.position);
    auto& script = object.Add<NodeScript>();
    script.Speed = node.speed;
    script.SetFlags(node.curve, false);
    script.EntryDistance = script.ExitDistance = TrafficLane::kTurnDistance;
    script.Car = car;
    path.Nodes.emplace_back(object);
    scripts.push_back(&script);
  }
  // A loop: each node's neighbours, the first's before it being the last.
  for (size_t i = 0; i < scripts.size(); ++i) {
    scripts[i]->BefNode = scripts[(i + scripts.size() - 1) % scripts.size()]->object;
    scripts[i]->AftNode = scripts[(i + 1) % scripts.size()]->object;
  }
  for (NodeScript* script : scripts) script->PlaceCurve();

  car.Add<RoomView>(name).syncPose = true;
  if (UI2DVisibilityController* hud = UI2DVisibilityController::InstIfAny()) {
    hud->OnLoadingComplete.Connect(path, &CarPath::OnLoadingComplete);
  }
  if (RelmoManager* manager = RelmoManager::Inst) {
    manager->OnPlayerEnteredRoomAction.Connect(path, &CarPath::OnPlayerEntered);
  }
}

}  // namespace

void BuildTraffic(const VornZoneData& zone) {
  const ZoneLayout* layout = ZoneLayout::Find(zone.name);
  if (!layout) return;
  Object& holder = Object::Create("Traffic");
  const std::vector<TrafficLane> lanes = TrafficLanes(*layout);
  for (int index = 0; const TrafficLane& lane : lanes) {
    BuildLane(holder, lane, fmt::format("Traffic/{}/{}", zone.name, index), index);
    ++index;
  }
  Log::Info("Traffic: {} cars", lanes.size());
}

}  // namespace vorn
