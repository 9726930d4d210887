#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/rooms/view.h"

// The small pieces of the city's traffic: decorative cars that loop recorded legs, objects placed by the minute,
// vehicles that carry whoever stands in them, and a simple bus loop of straight segments.
namespace vorn {

/// A decorative car that drives its recorded legs in a loop, from leg 0 each time it is enabled.
class CarObject : public Component {
 public:
  struct CarPath {
    float speed = 1;                     ///< Units a second.
    float positionX = 0, positionZ = 0;  ///< The leg's end, in the parent's space.
    float rotationY = 0;                 ///< Degrees about y at the leg's end.
  };
  std::vector<CarPath> carPathList;

  /// Records a leg ending where the car stands now.
  void Add();
  /// Puts the car on leg 0.
  void MTSP();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Move();
};

enum class PointType { move = 0, stop = 1, curve = 2, none = 3 };

struct PathPoint {
  PathPoint() = default;
  explicit PathPoint(Vec3 position) : point(position), type(PointType::move) {}

  Vec3 point;
  PointType type = PointType::none;
  int Time = 0;  ///< The minute of the hour at which the object stands there.
};

/// Puts its object on the recorded point of the current minute of the hour in UTC, the same on every client.
class TrafficPath : public Component {
 public:
  std::vector<PathPoint> Path;
  Ref<Object> Root;

  void SetStartPoint();
  /// Logs the world position of Root and of everything below it, to help record the points.
  void InitPath();

 protected:
  void OnCreate() override;
};

/// On a moving vehicle's trigger volume: the local player standing in it moves with the vehicle.
class CarRideSystem : public Component {
 protected:
  void OnCreate() override;

 private:
  Routine CarRide();
  void Entered(Collider& other);
  void Left(Collider& other);

  RoutineHandle carrying;
};

/// A node of a BusPath.
class BusNode : public Component {
 public:
  bool stopPoint = false;
};

/// A bus that loops straight segments between its nodes at a fixed speed, waiting at stop nodes; the master starts it.
/// With a room view of its own that shares its pose, the others see the master's bus drive.
class BusPath : public Component {
 public:
  std::vector<Ref<Object>> nodes;
  Ref<Object> nodeParent;
  std::vector<bool> isStop;
  float speed = 2;
  float stopTime = 4;
  /// The bus's room view, taken when it is created.
  Ref<RoomView> pv;
  std::vector<Vec3> properties;
  int index = 0;
  float length = 0;
  float time = 0;

  /// On the room's master only, from node 5.
  void Play();
  void PlayContinueForce() { PlayContinue(index); }
  /// From node `start`; a node with no segment logs and leaves the bus idle.
  void PlayContinue(int start);
  void Stop() { StopAllRoutines(); }
  void AddNode();
  void ReevaluatePath();
  void RecalculatePath();

 protected:
  void OnCreate() override;

 private:
  Routine MoveContinue(int start);
  void Face(int segment);
};

}  // namespace vorn
