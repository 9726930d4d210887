/*
 * Moves a vehicle along route points sampled from a list of nodes. BuildRoute flattens the nodes
 * into points and takes turning speed and reach threshold from their mean speed; DriveFrom then
 * walks the points a step a frame. Without a RoomView, Following repeats that drive; with one,
 * FollowingZpx drives only while the view is owned here, and SendRPC shares the three resume
 * indices so that a later owner can go on from them. Nodes are linked to each other as well as
 * listed in the path. BuildRoute reads curve ends as PlaceCurve last stored them.
 */
#include "living/traffic/car_path.h"

#include <algorithm>

#include "living/traffic/car_route.h"
#include "platform/log/log.h"
#include "platform/rooms/rooms.h"

namespace vorn {
namespace {

// Above zero because a restart ramp begins at the node itself, where a speed of zero would never
// move the vehicle off.
constexpr float kRestartSpeed = 2;
// A stop ramp only approaches zero, so below this speed the point counts as reached. From speed 15
// over a 30-unit segment that is about 0.1 units short of the node, unless NodeThreshold ends the
// drive sooner.
constexpr float kHalted = 0.05f;
constexpr float kSendInterval = 2;
constexpr const char* kSendNodeNumber = "SendNodeNumber";

/// The normalised linear blend, the shorter way round.
Quat Nlerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative keeps the blend off the long arc.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(Quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                             from.z + (to.z - from.z) * t));
}

}  // namespace

// Nodes.

void NodeScript::SetFlags(bool curve, bool stop) {
  CurvePoint = curve;
  StopPoint = stop && !curve;
  ThisNodeClass = {object, Speed};
  // On a loop a plain node at an end of the list is linked round to the other end.
  const CarPath* path = CarsPath();
  if (!path || !path->Repeat || CurvePoint || StopPoint || path->Nodes.empty()) return;
  // The comparison with the object itself keeps the only node of a list from being linked to
  // itself.
  if (!BefNode && path->Nodes.back() != &object) BefNode = path->Nodes.back();
  if (!AftNode && path->Nodes.front() != &object) AftNode = path->Nodes.front();
}

bool NodeScript::PlaceCurve() {
  if (!CurvePoint) return true;
  if (!AftNode) {
    Log::Error("There must be another node after the curve node");
    return false;
  }
  const Vec3 here = object.Position();
  // Without a BefNode the start falls on the node, which is also the control point, so the sampled
  // curve becomes a straight run to CurveEndPoint.
  CurveStartPoint = BefNode ? car_route::CurveEnd(here, BefNode->Position(), EntryDistance) : here;
  CurveEndPoint = car_route::CurveEnd(here, AftNode->Position(), ExitDistance);
  return true;
}

CarPath* NodeScript::CarsPath() const { return Car ? Car->As<CarPath>() : nullptr; }

void NodeScript::AddNode() {
  if (CarPath* path = CarsPath()) path->AddNode();
}

void NodeScript::RemoveNode() {
  // Has to run while Car is still set, since the path is found through it; otherwise the node
  // would stay listed and its neighbours would keep pointing at it.
  OnDestroy();
  Car = nullptr;  // Unlinked already: its destroy hook has nothing left to do.
  object.Destroy();
}

void NodeScript::OnStart() {
  ThisNodeClass = {object, Speed};
  CarPath* path = CarsPath();
  // A node that the path already lists is left as it is. Only an unlisted one hooks itself between
  // its neighbours and has the list read again.
  if (!path || std::ranges::any_of(path->Nodes, [&](const Ref<Object>& node) { return node.Get() == &object; })) return;
  if (NodeScript* after = AftNode ? AftNode->As<NodeScript>() : nullptr; after && after->BefNode != &object)
    after->BefNode = object;
  if (NodeScript* before = BefNode ? BefNode->As<NodeScript>() : nullptr; before && before->AftNode != &object)
    before->AftNode = object;
  if (!path->NodeParent) return;
  // Reading the children again gives the list their order, rather than putting the new node last.
  // The route points stay as they are until BuildRoute runs.
  path->Nodes.clear();
  for (Object* child : path->NodeParent->Children()) path->Nodes.emplace_back(child);
}

void NodeScript::OnDestroy() {
  CarPath* path = CarsPath();
  if (!path) return;
  std::erase_if(path->Nodes, [&](const Ref<Object>& node) { return node.Get() == &object; });
  std::erase_if(path->NodesProperties, [&](const NodeListClass& entry) { return entry.Node.Get() == &object; });
  NodeScript* before = BefNode ? BefNode->As<NodeScript>() : nullptr;
  NodeScript* after = AftNode ? AftNode->As<NodeScript>() : nullptr;
  // The neighbours are joined over the gap: removing B from A, B, C leaves A and C pointing at
  // each other. A missing neighbour passes on as an empty link.
  if (before) before->AftNode = AftNode;
  if (after) after->BefNode = BefNode;
}

// The path.

NodeScript* CarPath::NodeAt(int index) const {
  // An index outside the list or an empty entry gives null, so callers may ask for the node before
  // the first without a check of their own.
  if (index < 0 || index >= static_cast<int>(Nodes.size()) || !Nodes[index]) return nullptr;
  return Nodes[index]->As<NodeScript>();
}

void CarPath::BuildRoute(bool recalculation) {
  if (NodesProperties.empty() || recalculation) {
    NodesProperties.clear();
    for (int i = 0; i < static_cast<int>(Nodes.size()); ++i) {
      if (const NodeScript* node = NodeAt(i)) NodesProperties.push_back(node->ThisNodeClass);
    }
  }
  float total = 0;
  // A missing node adds 0 but still counts in the divisor. Speeds 15, 15 and 30 give a mean of 20,
  // which reaches the band with rotation speed 100 and threshold 0.95.
  for (int i = 0; i < static_cast<int>(Nodes.size()); ++i) total += NodeAt(i) ? NodeAt(i)->Speed : 0;
  if (!Nodes.empty()) {
    const auto moment = recalculation ? car_route::Moment::Recalculation : car_route::Moment::Build;
    const car_route::SpeedClass speedClass = car_route::ClassOf(total / static_cast<float>(Nodes.size()), moment);
    RotationSpeed = speedClass.rotationSpeed.value_or(RotationSpeed);
    NodeThreshold = speedClass.threshold.value_or(NodeThreshold);
  }
  points.clear();
  for (int i = 0; i < static_cast<int>(Nodes.size()); ++i) {
    const NodeScript* node = NodeAt(i);
    if (!node) continue;
    // A curve node adds many points and a plain node one, so point and node indices drift apart.
    // Three nodes with a 100-point curve in the middle give 102 points: 0, then 1 to 100, then
    // 101.
    if (node->CurvePoint) {
      car_route::AppendCurve(node->CurveStartPoint, node->object.Position(), node->CurveEndPoint, NumberOfTurnPoints,
                             points);
    } else {
      points.push_back(node->object.Position());
    }
  }
  if (ReverseDirections) std::ranges::reverse(points);
}

void CarPath::StartFollowing() {
  if (Nodes.size() > 1) {
    following = Restart(following, Following());
  } else {
    Log::Info("Too few nodes to follow");
  }
}

void CarPath::OnStart() {
  BuildRoute(false);
  StartFollowing();
}

void CarPath::OnCreate() {
  // The authoring operations, for laying out a path from a script.
  AddCommand("AddNode", &CarPath::AddNode);
  AddCommand("RemoveNode", &CarPath::RemoveNode);
  AddCommand("SampleRotation", &CarPath::SampleRotation);
  AddCommand("MTSP", &CarPath::MTSP);
  AddCommand("StartFollow", &CarPath::StartFollow);
  AddCommand("ReevaluatePath", &CarPath::ReevaluatePath);
}

void CarPath::OnEnable() {
  Start(WheelCheck());
  // A zone's set is shown when the zone loads, which may come after the city has loaded.
  if (isLoaded && relmoView) sending = Restart(sending, SendRPC());
}

void CarPath::RecalculatePath() {
  Log::Error("RecalculatePath");
  // The running drive holds indices into points across frames, so it must be stopped before
  // BuildRoute clears and refills them.
  StopAllRoutines();
  BuildRoute(true);
  StartFollowing();
}

void CarPath::ReevaluatePath() {
  Nodes.clear();
  if (NodeParent) {
    for (Object* child : NodeParent->Children()) Nodes.emplace_back(child);
  }
  RecalculatePath();
}

void CarPath::StartFollow() { following = Restart(following, Following()); }

// Chooses the ramp for the drive towards `node` and saves that node's speed in OriginalSpeed, from
// which DriveFrom computes the ramp and restores the speed. Stopping is tested first, so between
// two smooth stops the vehicle only eases down.
CarPath::Ramp CarPath::SetUpRamp(int node) {
  NodeScript* here = NodeAt(node);
  if (!here) return Ramp::None;
  // A smooth stop at the first node has no segment to ease along, and is driven as a plain stop.
  if (here->StopPoint && here->SmoothStopping) {
    if (node == 0) return Ramp::None;
    OriginalSpeed = here->Speed;
    return Ramp::Stop;
  }
  const NodeScript* before = NodeAt(node - 1);
  if (before && before->StopPoint && before->SmoothStopping) {
    OriginalSpeed = here->Speed;
    here->Speed = kRestartSpeed;
    return Ramp::Restart;
  }
  return Ramp::None;
}

// Three counters run side by side: `i` is the point driven to, `k` the point faced, and `n` the
// node whose speed applies. `n` moves on only when a point matches a node.
Routine CarPath::DriveFrom(int n, int k, int first) {
  // The single speed outlasts only a restart ramp; after a stop ramp the code below the frame loop
  // puts OriginalSpeed back.
  const auto rampEnd = [this] { return SingleSpeedForAllNodes ? SingleSpeed : OriginalSpeed; };
  for (int i = first; i < static_cast<int>(points.size()); ++i) {
    const Vec3 p = points[i];
    const Ramp ramp = SetUpRamp(n);
    if (relmoView) {
      rpcCallCharged = true;
      // Stored before the drive towards the point, so a new owner heads for this same point and
      // skips none.
      zpxNodeNumber = n, zpxPointNumber = k, zpxIndexNumber = i;
    }
    bool reached = false;
    // Points already within the threshold take no frame, so several close points of a curve can
    // pass in one.
    while (!reached && glm::distance(object.Position(), p) > NodeThreshold) {
      if (relmoView && !relmoView->IsMine()) co_return;
      NodeScript* node = NodeAt(n);
      const float speed = node ? node->Speed : SingleSpeed;
      const Vec3 from = object.Position();
      // Capped at the distance left so that a long frame lands on the point instead of passing it:
      // speed 15 over 0.02 s is 0.3, but with 0.28 left the step is 0.28.
      const float step = std::min(speed * Time::Delta(), glm::distance(from, p));
      object.SetPosition(from + glm::normalize(p - from) * std::max(step, 0.0f));

      const Vec3 at = object.Position();
      const Vec3* target = k >= 0 && k < static_cast<int>(points.size()) ? &points[k] : nullptr;
      if (target && car_route::Same(at, *target))
        target = k + 1 < static_cast<int>(points.size()) ? &points[k + 1] : nullptr;
      // A zero or vertical direction has no heading to turn to, so the rotation is kept.
      if (target && glm::length(glm::cross(*target - at, kUp)) > 1e-6f) {
        // The blend share is capped at 1: in a 0.02 s frame a RotationSpeed of 30 turns 0.6 of the
        // way, while 100 would give 2 and so turns fully at once.
        object.SetRotation(
            Nlerp(object.Rotation(), LookRotation(*target - at), std::min(1.0f, Time::Delta() * RotationSpeed)));
      }

      const NodeScript* before = NodeAt(n - 1);
      if (node && before && ramp != Ramp::None) {
        // Progress is measured in a straight line between the two nodes. Halfway with
        // OriginalSpeed 15, a stop ramp gives 7.5 and a restart ramp 2 + 13 * 0.5 = 8.5. Nodes in
        // the same place give 0 rather than a division by zero.
        const float span = glm::distance(before->object.Position(), node->object.Position());
        const float f = span > 0 ? std::min(1.0f, glm::distance(at, before->object.Position()) / span) : 0;
        const bool ramping = ramp == Ramp::Stop ? node->Speed > kHalted : node->Speed < OriginalSpeed;
        if (!ramping) {
          node->Speed = rampEnd();
          reached = true;
        } else {
          node->Speed =
              ramp == Ramp::Stop ? OriginalSpeed * (1 - f) : kRestartSpeed + (OriginalSpeed - kRestartSpeed) * f;
        }
      }
      if (!reached) {
        lapTookFrame = true;
        co_await NextFrame();
      }
    }
    if (NodeScript* node = NodeAt(n)) {
      // The threshold can end the drive in mid-ramp. The speed must be restored here, because
      // SetUpRamp would otherwise save the ramped value as the node's OriginalSpeed next time.
      if (ramp == Ramp::Stop && node->Speed != OriginalSpeed) node->Speed = OriginalSpeed;
      if (ramp == Ramp::Restart && node->Speed < OriginalSpeed) node->Speed = rampEnd();
    }
    ++k;
    // A curve node is reached at its curve's end, any other at its own place.
    for (int j = 0; j < static_cast<int>(Nodes.size()); ++j) {
      // Points inside a curve match no node, so `n` stays on the curve node until its end point,
      // which AppendCurve stores exactly. In the 102-point example `n` becomes 1 after point 0 and
      // 2 after point 100.
      const NodeScript* match = NodeAt(j);
      if (!match || !(car_route::Same(match->object.Position(), p) ||
                      (match->CurvePoint && car_route::Same(match->CurveEndPoint, p))))
        continue;
      // Held at the last node so that the speed lookup stays valid to the end of the route.
      if (n < static_cast<int>(Nodes.size()) - 1) ++n;
      if (match->StopPoint) {
        lapTookFrame = true;
        co_await Seconds(match->StopTime);
      }
      break;
    }
  }
}

Routine CarPath::Following() {
  if (object.As<RoomView>()) {
    followingZpx = Restart(followingZpx, FollowingZpx());
    co_return;
  }
  for (;;) {
    lapTookFrame = false;
    co_await DriveFrom(0, 0, 0);
    // A lap ends after its last point, and a lap that took no time waits a frame, so that no path spins for ever.
    if (!Repeat) co_return;
    if (!lapTookFrame) co_await NextFrame();
  }
}

Routine CarPath::FollowingZpx() {
  // These may change during the waits below, when the owner's messages store newer values; the
  // drive reads them only once the view is owned here.
  zpxNodeNumber = zpxPointNumber = zpxIndexNumber = 0;
  for (;;) {
    while (!isLoaded) co_await NextFrame();
    while (!relmoView || !relmoView->IsMine()) co_await NextFrame();
    lapTookFrame = false;
    co_await DriveFrom(zpxNodeNumber, zpxPointNumber, zpxIndexNumber);
    // Handed to another owner on the way (a player who entered the room after the city loaded hands its cars to the
    // master): wait to own it again, and go on from the latest resume point then.
    if (relmoView && !relmoView->IsMine()) continue;
    if (!Repeat) co_return;
    if (!lapTookFrame) co_await NextFrame();
    // The drive leaves these at the last point; without the reset the next lap would begin there.
    zpxNodeNumber = zpxPointNumber = zpxIndexNumber = 0;
  }
}

Routine CarPath::WheelCheck() {
  Vec3 last = object.Position();
  for (;;) {
    co_await NextFrame();
    // Compares positions instead of asking the driver, so the wheels also turn where the view's
    // pose carries the vehicle.
    if (car_route::Same(object.Position(), last)) continue;
    last = object.Position();
    for (Object* wheel : wheels) {
      if (wheel) wheel->Rotate(wheelSpeed);
    }
  }
}

// Between players.

void CarPath::OnLoadingComplete() {
  isLoaded = true;
  relmoView = object.As<RoomView>();
  if (!relmoView) return;
  relmoView->Handle(kSendNodeNumber, *this, &CarPath::SendNodeNumber);
  // An inactive object is left to OnEnable, which starts the sending once isLoaded and the view
  // are set.
  if (object.IsActive()) sending = Restart(sending, SendRPC());
}

Routine CarPath::SendRPC() {
  for (;;) {
    co_await Seconds(kSendInterval);
    // Taking the flag and clearing it sends at most one message an interval, with the latest
    // indices, and none while no new point was begun.
    if (!std::exchange(rpcCallCharged, false) || !relmoView) continue;
    relmoView->Call(kSendNodeNumber, RoomView::Target::All, {zpxNodeNumber, zpxPointNumber, zpxIndexNumber});
  }
}

void CarPath::OnPlayerEntered(const RoomPlayer& newcomer) {
  if (!relmoView || !object.IsActive() || !Rooms::IsMaster()) return;
  // Sent at once, because SendRPC stays silent while the vehicle waits at a stop.
  relmoView->Call(kSendNodeNumber, newcomer, {zpxNodeNumber, zpxPointNumber, zpxIndexNumber});
}

void CarPath::SendNodeNumber(int nodeNum, int pointNum, int indexNum, const RoomPlayer& sender) {
  // The driver indexes with these: a point from anybody but the view's owner, or outside the path, is dropped.
  const RoomPlayer* owner = relmoView ? relmoView->Owner() : nullptr;
  const int nodes = static_cast<int>(Nodes.size()), route = static_cast<int>(points.size());
  if (!owner || owner->actor != sender.actor) return;
  // With 3 nodes and 102 points, node 0 to 2 and points 0 to 101 pass. Before the route is built,
  // no index does.
  if (nodeNum < 0 || nodeNum >= nodes || pointNum < 0 || pointNum >= route || indexNum < 0 || indexNum >= route) {
    return;
  }
  zpxNodeNumber = nodeNum, zpxPointNumber = pointNum, zpxIndexNumber = indexNum;
}

// Authoring.

void CarPath::MTSP() {
  if (Nodes.empty() || !Nodes.front()) return;
  object.SetPosition(Nodes.front()->Position());
  // The rotation is the one last stored by SampleRotation, not one worked out from the path.
  object.SetRotation(SampledRotation);
}

void CarPath::AddNode() {
  if (!NodeParent) {
    Log::Info("No Node Parent set, creating one automatically");
    NodeParent = Object::Create("NodeParent");
  }
  Object& node = Object::Create("Node", NodeParent);
  auto& script = node.Add<NodeScript>();
  script.Car = object;
  // The new node goes after the last, and the first node's BefNode is turned to it, closing the
  // ring backwards. Its own AftNode stays empty until SetFlags links it on a looping path.
  if (!Nodes.empty() && Nodes.back() && Nodes.front()) {
    node.SetPosition(Nodes.back()->Position());
    script.BefNode = Nodes.back();
    Nodes.back()->As<NodeScript>()->AftNode = node;
    Nodes.front()->As<NodeScript>()->BefNode = node;
  } else {
    node.SetPosition(object.Position());
  }
  Nodes.emplace_back(node);
}

void CarPath::RemoveNode() {
  if (Nodes.empty()) {
    Log::Info("No nodes to remove");
    return;
  }
  if (Object* last = Nodes.back()) {
    // With Car cleared, the node's destroy hook returns early and leaves the list alone, so
    // pop_back below removes this node and no other.
    last->As<NodeScript>()->Car = nullptr;
    last->Destroy();
  }
  Nodes.pop_back();
  NodeScript* first = NodeAt(0);
  NodeScript* last = NodeAt(static_cast<int>(Nodes.size()) - 1);
  // A curve at either end clears the flag at both, since the removal changes what follows the new
  // last node.
  if ((first && first->CurvePoint) || (last && last->CurvePoint)) {
    if (first) first->CurvePoint = false;
    if (last) last->CurvePoint = false;
  }
}

void Deilver::OnCreate() {
  path = object.As<CarPath>();
  if (path) path->ReevaluatePath();
}

}  // namespace vorn
