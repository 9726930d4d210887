#pragma once

#include <array>
#include <vector>

#include "platform/rooms/view.h"
#include "platform/scene/component.h"

namespace vorn {

class CarPath;

struct NodeListClass {
  Ref<Object> Node;
  float Speed = 0;
};

/// One node of a vehicle's path: the speed towards it, and whether the vehicle stops or curves there.
class NodeScript : public Component {
 public:
  bool CurvePoint = false;
  /// Never together with CurvePoint: SetFlags clears this one.
  bool StopPoint = false;
  /// With StopPoint: the speed ramps down towards the node and up again after it.
  bool SmoothStopping = false;
  float StopTime = 1;       ///< Seconds of waiting at a stop node.
  float EntryDistance = 2;  ///< From the node to its curve's start.
  float ExitDistance = 2;   ///< From the node to its curve's end.
  /// Units a second while the vehicle drives towards this node. Ramps overwrite it while they run.
  float Speed = 15;
  Ref<Object> BefNode, AftNode;
  Vec3 CurveStartPoint, CurveEndPoint;
  Ref<Object> Car;
  NodeListClass ThisNodeClass;

  /// Sets the flags as the authoring rules have them: a curve node is no stop node, and on a looping path a plain node
  /// without a node before or after it is linked to the last or the first.
  void SetFlags(bool curve, bool stop);
  /// Lays the curve's start and end out from the neighbours; false, logged, for a curve node without an AftNode.
  bool PlaceCurve();
  void AddNode();
  void RemoveNode();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  CarPath* CarsPath() const;
};

/// Drives its vehicle along the route points of its nodes, one step a frame, waiting at stop nodes and easing in and
/// out of smooth stops. With a RoomView on its object, only the view's owner drives, from the last resume point it
/// holds, and stops driving when the view passes to another; the others keep the owner's resume point and let the
/// view's pose carry the vehicle.
class CarPath : public Component {
 public:
  std::vector<Ref<Object>> Nodes;
  std::vector<NodeListClass> NodesProperties;
  float RotationSpeed = 50;
  /// Route points sampled per curve node; below 2 counts as 2.
  int NumberOfTurnPoints = 100;
  float NodeThreshold = 0.25f;
  bool Repeat = true;
  bool ReverseDirections = false;
  bool SingleSpeedForAllNodes = false;
  float SingleSpeed = 0;
  Ref<Object> NodeParent;
  std::vector<Vec3> points;
  Quat SampledRotation;
  bool isLoaded = false;
  bool rpcCallCharged = false;
  Ref<RoomView> relmoView;
  std::vector<Ref<Object>> wheels;
  /// Degrees added to each wheel's local rotation in each frame in which the vehicle moved.
  Vec3 wheelSpeed{0, 0, 1};
  float OriginalSpeed = 0;
  int zpxNodeNumber = 0, zpxPointNumber = 0, zpxIndexNumber = 0;

  virtual void EditorUpdate() {}
  void RecalculatePath();
  void ReevaluatePath();
  void StartFollow();
  /// Stores a resume point: only from the view's owner, and only inside the path (see the receiver).
  void SendNodeNumber(int nodeNum, int pointNum, int indexNum, const RoomPlayer& sender);
  /// The city has loaded: the view is looked up, and its owner begins to share where it is.
  void OnLoadingComplete();
  /// As the room's master, tells a newcomer where the vehicle is.
  void OnPlayerEntered(const RoomPlayer& newcomer);

  // Authoring.
  void SampleRotation() { SampledRotation = object.Rotation(); }
  void MTSP();
  void AddNode();
  void RemoveNode();

  /// Route points and speed class from the nodes as they stand. For the path build and for tests.
  void BuildRoute(bool recalculation);
  NodeScript* NodeAt(int index) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  enum class Ramp { None, Stop, Restart };

  Routine Following();
  Routine FollowingZpx();
  Routine SendRPC();
  Routine WheelCheck();
  /// Drives from route point `first`, with node index `node` and point counter `counter`, to the end of the route.
  Routine DriveFrom(int node, int counter, int first);
  Ramp SetUpRamp(int node);
  void StartFollowing();

  bool lapTookFrame = false;
  RoutineHandle following;
  RoutineHandle followingZpx;
  RoutineHandle sending;
};

/// Rebuilds its CarPath from the children of the path's NodeParent when it is created.
class Deilver : public Component {
 public:
  Ref<CarPath> path;

 protected:
  void OnCreate() override;
};

}  // namespace vorn
