/*
 * Moves vehicles round closed loops and carries the player along with them. CarObject plays timed
 * legs in local space, BusPath runs along vectors from node to node, and CarRideSystem passes its
 * object's movement on to the local player. TrafficPath only places its object by the minute of
 * the hour. BusPath relies on index-matched lists: segment i in properties leads from node i to
 * the next, so the lists must be filled before Play.
 */
#include "living/traffic/looped_cars.h"

#include "core/local_avatar.h"
#include "living/vehicles/vehicle_manager.h"
#include "platform/log/log.h"
#include "platform/physics/character_controller.h"
#include "platform/rooms/rooms.h"
#include "player/cameras/camera_state_controller.h"
#include "player/main_player_legacy.h"
#include "ui/minimap/minimap.h"

namespace vorn {
namespace {

// Play needs at least six nodes and segments; with fewer, PlayContinue logs and nothing moves.
constexpr int kPlayStart = 5;
constexpr float kNoSegment = 1e-5f;

/// The heading of an upright object, from its forward axis: Euler angles read back near a half turn may trade yaw
/// for pitch and roll.
float YawOf(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Degrees in [0, 360).
float Wrapped(float degrees) {
  // fmod keeps the sign, so -90 stays -90 and is lifted to 270.
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void CarObject::Add() {
  // The height is not stored; playback puts the object at local height 0.
  carPathList.push_back({1, object.LocalPosition().x, object.LocalPosition().z, YawOf(object.LocalRotation())});
}

void CarObject::MTSP() {
  if (carPathList.empty()) return;
  const CarPath& first = carPathList.front();
  object.SetLocalPosition({first.positionX, 0, first.positionZ});
  object.SetLocalEuler({0, first.rotationY, 0});
}

void CarObject::OnCreate() {
  AddCommand("Add", &CarObject::Add);
  AddCommand("MTSP", &CarObject::MTSP);
}

void CarObject::OnEnable() {
  // Comes before Move, which reads its starting heading from the rotation set here.
  MTSP();
  Start(Move());
}

Routine CarObject::Move() {
  // The heading is kept here rather than read back from the rotation, where a half turn may come out either way.
  float heading = YawOf(object.LocalRotation());
  for (size_t leg = 0; !carPathList.empty(); leg = (leg + 1) % carPathList.size()) {
    const CarPath& next = carPathList[leg];
    const Vec3 target(next.positionX, 0, next.positionZ);
    const Vec3 d = target - object.LocalPosition();
    // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes a turn of
    // 20.
    float turn = Wrapped(next.rotationY) - Wrapped(heading);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    // A leg without length or without a positive speed takes no time: position and heading stay as
    // they are and the next leg follows a frame later.
    const float t = next.speed > 0 ? glm::length(d) / next.speed : 0;
    if (t > 0) {
      const float startHeading = heading;
      for (float elapsed = 0; elapsed < t;) {
        // The last step ends on the leg's end.
        const float step = std::min(Time::Delta(), t - elapsed);
        elapsed += step;
        heading += turn / t * step;
        object.SetLocalPosition(object.LocalPosition() + d / t * step);
        object.SetLocalEuler({0, heading, 0});
        co_await NextFrame();
      }
      // Set from the start again so that the rounding of the many small steps does not build up
      // from lap to lap.
      heading = startHeading + turn;
      object.SetLocalPosition(target);
      object.SetLocalEuler({0, heading, 0});
    }
    // Gives up a frame even after a leg that took no time, so a list of such legs cannot loop for
    // ever within one frame.
    co_await NextFrame();
  }
}

void TrafficPath::OnCreate() {
  AddCommand("SetStartPoint", &TrafficPath::SetStartPoint);
  AddCommand("InitPath", &TrafficPath::InitPath);
}

void TrafficPath::SetStartPoint() {
  const int minute = Calendar::Utc().minute;
  // Only an exact minute matches, the first entry winning among equals; otherwise the object stays
  // where it is.
  const auto found = std::ranges::find(Path, minute, &PathPoint::Time);
  if (found != Path.end()) object.SetPosition(found->point);
}

void TrafficPath::InitPath() {
  if (!Root) return;
  Root->Search([](Object& each) {
    const Vec3 at = each.Position();
    Log::Info("{} {} {} {}", each.name, at.x, at.y, at.z);
    return false;
  });
}

void CarRideSystem::OnCreate() {
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onTriggerEnter.Connect(*this, &CarRideSystem::Entered);
  contacts.onTriggerExit.Connect(*this, &CarRideSystem::Left);
}

void CarRideSystem::Entered(Collider& other) {
  if (other.object.tag != LocalAvatar::kTag) return;
  // Entering again replaces the running carry, so two routines do not both move the player.
  carrying = Restart(carrying, CarRide());
}

void CarRideSystem::Left(Collider& other) {
  if (other.object.tag != LocalAvatar::kTag) return;
  carrying.Stop();
  carrying = {};
}

Routine CarRideSystem::CarRide() {
  MainPlayerLegacy* players = MainPlayerLegacy::InstIfAny();
  const Ref<Object> player = players ? players->GetMainPlayer() : nullptr;
  if (!player) co_return;
  const Ref<CharacterController> controller = player->GetInChildren<CharacterController>();
  Vec3 last = object.Position();
  while (controller && controller->Enabled()) {
    co_await NextFrame();
    // Passes on only the change in position since the last frame: an object going from x 10 to
    // 10.3 moves the player by 0.3. Its turning is not passed on.
    player->Move(object.Position() - last);
    last = object.Position();
  }
  carrying = {};
}

void BusPath::OnCreate() {
  pv = object.As<RoomView>();
  CameraStateController* cameras = CameraStateController::InstIfAny();
  if (cameras && cameras->newMinimap) cameras->newMinimap->AddBus(object);
  AddCommand("Play", &BusPath::Play);
  AddCommand("PlayContinueForce", &BusPath::PlayContinueForce);
  AddCommand("Stop", &BusPath::Stop);
  AddCommand("AddNode", &BusPath::AddNode);
  AddCommand("ReevaluatePath", &BusPath::ReevaluatePath);
}

void BusPath::Play() {
  if (Rooms::IsMaster()) PlayContinue(kPlayStart);
}

void BusPath::PlayContinue(int start) {
  // Stops the bus before the check, so a refused start also leaves it standing.
  StopAllRoutines();
  if (start < 0 || start >= static_cast<int>(properties.size()) || start >= static_cast<int>(nodes.size())) {
    Log::Info("The bus has no segment from node {}", start);
    return;
  }
  Start(MoveContinue(start));
}

void BusPath::Face(int segment) {
  const Vec3 d = properties[segment];
  // A segment that is too short or vertical gives no heading, and the bus keeps the one it has.
  if (glm::length(d) > kNoSegment && glm::length(glm::cross(d, kUp)) > kNoSegment) object.SetRotation(LookRotation(d));
}

Routine BusPath::MoveContinue(int start) {
  // A stop list shorter than the nodes is allowed; a missing entry means no stop.
  const auto stops = [&](int at) { return at < static_cast<int>(isStop.size()) && isStop[at]; };
  index = start;
  time = 0;
  length = glm::length(properties[index]);
  if (nodes[index]) object.SetPosition(nodes[index]->Position());
  Face(index);
  if (stops(index)) co_await Seconds(stopTime);
  for (;;) {
    const Vec3 d = length > kNoSegment ? properties[index] / length : Vec3();
    while (time < length) {
      // Despite its name this counts distance, which is why it is compared with length: at speed
      // 10 a 0.02 s frame adds 0.2, so 50 units take 250 frames.
      time += Time::Delta() * speed;
      object.Move(d * Time::Delta() * speed);
      co_await NextFrame();
    }
    index = (index + 1) % static_cast<int>(properties.size());
    co_await NextFrame();
    if (VehicleManager* manager = VehicleManager::InstIfAny()) manager->SetBusNodeRPC(index);
    if (stops(index)) co_await Seconds(stopTime);
    // Turned after the wait, so the bus stands at a stop in the heading it arrived with.
    Face(index);
    time = 0;
    length = glm::length(properties[index]);
  }
}

void BusPath::AddNode() {
  if (!nodeParent) {
    Log::Info("Need Parent Node");
    return;
  }
  Object& node = Object::Create("Node", nodeParent);
  node.Add<BusNode>();
  node.SetPosition(!nodes.empty() && nodes.back() ? nodes.back()->Position() : object.Position());
  // The segments do not include the new node until the path is recalculated.
  nodes.emplace_back(node);
}

void BusPath::ReevaluatePath() {
  nodes.clear();
  isStop.clear();
  if (nodeParent) {
    for (Object* child : nodeParent->Children()) {
      nodes.emplace_back(child);
      const BusNode* node = child->As<BusNode>();
      // Pushed together with the node so that both lists share their indices; a child without a
      // BusNode is no stop.
      isStop.push_back(node && node->stopPoint);
    }
  }
  RecalculatePath();
}

void BusPath::RecalculatePath() {
  // Returns before the clear, so the earlier segments stay in force.
  if (nodes.size() < 2) {
    Log::Info("Need More Node");
    return;
  }
  properties.clear();
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The last node leads back to the first: nodes at x 0, 10 and 30 give segments of 10, 20 and
    // -30.
    properties.push_back(nodes[(i + 1) % nodes.size()]->Position() - nodes[i]->Position());
  }
}

}  // namespace vorn
