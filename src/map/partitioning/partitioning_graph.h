#pragma once

#include <array>
#include <list>
#include <queue>
#include <unordered_set>
#include <vector>

#include "platform/scene/component.h"

namespace vorn {

class DynamicPartitioning;
class StationaryObjectPartitionAreaRoot;

/// A grid of square areas that shows those round a viewpoint and ahead of it, and hides the rest. The objects it makes
/// belong to the scene.
class EnviromentPartitioningGraph final : public Tracked {
 public:
  static constexpr float baseY = 0;
  /// Search levels below this add their neighbours without the view test.
  static constexpr int adjecentArea = 2;
  static constexpr int baseSearchArea = 8;
  static constexpr std::array<Vec2i, 8> adjecentTable{
      {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

  struct Node;
  struct Arc {
    Node* target;
  };

  /// One area.
  struct Node {
    Node(float x, float z);

    Object& GetRootTransform() const;
    void MakeMovableObjVisible() const;
    void MakeMovableObjInvisible() const;
    /// Both show or hide the object as this area is.
    void RequestImigration(DynamicPartitioning& obj);
    void RequestEmigration(DynamicPartitioning& obj);

    // The marks of the running search.
    bool isInQueue = false;
    int temporaryLevelOfSearch = 0;
    /// The area is switched on.
    bool curProccesed = false;
    float areaX, areaZ;
    Ref<StationaryObjectPartitionAreaRoot> stationaryObjectsPartitionRoot;
    std::list<Ref<DynamicPartitioning>> movableObjects;
    std::vector<Arc> arcs;
  };

  /// The first area lies at (tileOffset, tileOffset).
  EnviromentPartitioningGraph(int areaX, int areaZ, float areaSide);

  const int areaXLen, areaZLen;
  const float tileOffset;
  /// Row after row. Arcs point into it, so its length never changes.
  std::vector<Node> root;

  /// Switches on what lies up to `number` - 1 areas from `start` and, beyond its neighbours, in the pivot's view; and
  /// switches off the rest of the previous search. Without a pivot, everything counts as in view.
  void LimitedBreathFirshSearch(Node& start, int number, const Object* pivot);
  /// The same from a pose, as if its view were level.
  void LimitedBreathFirshSearch(Node& start, int number, Quat baseQuat, Vec3 basePos);
  /// Shows a square of areas round the node and hides the others.
  Routine MakeVisibleAreaInvisible(Node* node);
  /// Hides the scenery of every area, which still counts as switched on.
  void AllAreaOff();

  static void Process(Node& node);
  static void UnProcess(Node& node);
  /// Queues the node if the pivot sees it.
  void DetectVisibleSection(Node& node, const Object* pivot);
  /// The view test, for a point in the pivot's space.
  static bool CalcTemporaryWeight(Vec3 localPos, Vec3 foward);
  void MakeAllNodeStatesClean();

 private:
  std::queue<Node*> waitingQueue;
  std::unordered_set<Node*> curVisitedNodes, lastVisitedNodes;
  std::vector<Node*> allVisitedNode;
  Ref<Object> axis;
};

}  // namespace vorn
