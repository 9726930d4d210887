/*
 * Divides the map into a grid of linked areas and switches them by a breadth-first search from the
 * viewer's area. The search turns on what it reaches, then compares this set with that of the
 * previous search and turns off what dropped out. Movers register with an area and take over its
 * state. Marks on the nodes steer the running search and are wiped at its end, whereas
 * curProccesed lasts from one search to the next.
 */
#include "map/partitioning/partitioning_graph.h"

#include "map/partitioning/partitioned_objects.h"

namespace vorn {
namespace {

constexpr size_t kUsualSearchSize = 400;
// The angle is measured to either side of forward, so the view is 110 degrees wide.
constexpr float kViewDegrees = 55, kViewDistance = 100;

void Show(DynamicPartitioning* mover, bool shown) {
  if (mover) shown ? mover->OnVisibleAnimation() : mover->OffVisibleAnimation();
}

}  // namespace

EnviromentPartitioningGraph::Node::Node(float x, float z)
    : areaX(x),
      areaZ(z),
      stationaryObjectsPartitionRoot(Object::Create("Partition").Add<StationaryObjectPartitionAreaRoot>()) {
  GetRootTransform().SetPosition({x, baseY, z});
}

Object& EnviromentPartitioningGraph::Node::GetRootTransform() const { return stationaryObjectsPartitionRoot->object; }

void EnviromentPartitioningGraph::Node::MakeMovableObjVisible() const {
  for (const auto& mover : movableObjects) Show(mover, true);
}

void EnviromentPartitioningGraph::Node::MakeMovableObjInvisible() const {
  for (const auto& mover : movableObjects) Show(mover, false);
}

void EnviromentPartitioningGraph::Node::RequestImigration(DynamicPartitioning& obj) {
  // A mover that arrives between searches must match the area now, since Process skips an area
  // that is already on.
  Show(&obj, curProccesed);
  movableObjects.emplace_front(obj);
}

void EnviromentPartitioningGraph::Node::RequestEmigration(DynamicPartitioning& obj) {
  // Whichever area is called last decides the mover's visibility. Joining the new area before
  // leaving the old one ends with the old one's state.
  Show(&obj, curProccesed);
  // Joining does not check for duplicates; this removes every entry of the mover.
  movableObjects.remove_if([&](const auto& mover) { return mover.Get() == &obj; });
}

EnviromentPartitioningGraph::EnviromentPartitioningGraph(int areaX, int areaZ, float areaSide)
    : areaXLen(areaX), areaZLen(areaZ), tileOffset(areaSide), axis(Object::Create("Axis")) {
  allVisitedNode.reserve(kUsualSearchSize);
  for (int row = 0; row < areaZLen; ++row) {
    for (int column = 0; column < areaXLen; ++column)
      root.emplace_back((column + 1) * tileOffset, (row + 1) * tileOffset);
  }
  // Arcs are linked in a second pass because adding areas may reallocate the vector and leave
  // earlier pointers dangling.
  for (int index = 0; index < std::ssize(root); ++index) {
    for (const Vec2i& step : adjecentTable) {
      // Column and row from the flat index: with 4 columns, index 6 is column 2, row 1. Steps off
      // the grid are dropped, so a corner area has three arcs.
      const Vec2i next = Vec2i(index % areaXLen, index / areaXLen) + step;
      if (next.x >= 0 && next.x < areaXLen && next.y >= 0 && next.y < areaZLen) {
        root[index].arcs.push_back({&root[next.y * areaXLen + next.x]});
      }
    }
  }
}

void EnviromentPartitioningGraph::LimitedBreathFirshSearch(Node& start, int number, const Object* pivot) {
  start.isInQueue = true;
  // The start is level 1. Its neighbours, at level 2, skip the view test because 1 is below
  // adjecentArea; areas found from level 2 onwards are tested.
  ++start.temporaryLevelOfSearch;
  allVisitedNode.push_back(&start);
  for (waitingQueue.push(&start); !waitingQueue.empty(); waitingQueue.pop()) {
    Node& node = *waitingQueue.front();
    Process(node);
    curVisitedNodes.insert(&node);
    const int level = node.temporaryLevelOfSearch;
    if (level >= number) continue;
    for (const auto [neighbour] : node.arcs) {
      // Marked before the view test, so an area that fails is not tried again from another side.
      // It is not expanded either.
      if (std::exchange(neighbour->isInQueue, true)) continue;
      DetectVisibleSection(*neighbour, level < adjecentArea ? nullptr : pivot);
      neighbour->temporaryLevelOfSearch = level + 1;
      // Rejected areas are recorded too, since their marks must also be wiped.
      allVisitedNode.push_back(neighbour);
    }
  }

  for (Node* node : lastVisitedNodes) {
    // Areas in both searches are left alone and do not flicker.
    if (!curVisitedNodes.contains(node)) UnProcess(*node);
  }
  // This search becomes the baseline for the next, and the older set is then emptied.
  lastVisitedNodes.swap(curVisitedNodes);
  curVisitedNodes.clear();
  MakeAllNodeStatesClean();
}

void EnviromentPartitioningGraph::LimitedBreathFirshSearch(Node& start, int number, Quat baseQuat, Vec3 basePos) {
  // Drops the pitch, so looking at the ground or the sky does not shorten the view. The position
  // below is put at the areas' height for the same reason.
  axis->SetEulerAngles(ToEuler(baseQuat) * Vec3(0, 1, 1));
  axis->SetPosition({basePos.x, baseY, basePos.z});
  LimitedBreathFirshSearch(start, number, axis);
  axis->SetLocalPose({}, {}, Vec3(1));
}

Routine EnviromentPartitioningGraph::MakeVisibleAreaInvisible(Node* node) {
  // Without a pivot no area is rejected. Eight levels reach seven areas each way, a square of 15
  // by 15 where the grid does not cut it off.
  LimitedBreathFirshSearch(*node, baseSearchArea, nullptr);
  co_await NextFrame();
}

void EnviromentPartitioningGraph::AllAreaOff() {
  // curProccesed is untouched, so scenery of an area that was on returns only after UnProcess has
  // cleared the flag.
  for (const Node& node : root) node.stationaryObjectsPartitionRoot->OffVisibleAnimation();
}

void EnviromentPartitioningGraph::Process(Node& node) {
  if (std::exchange(node.curProccesed, true)) return;
  node.stationaryObjectsPartitionRoot->OnVisibleAnimation();
  node.MakeMovableObjVisible();
}

void EnviromentPartitioningGraph::UnProcess(Node& node) {
  if (!std::exchange(node.curProccesed, false)) return;
  node.stationaryObjectsPartitionRoot->OffVisibleAnimation();
  node.MakeMovableObjInvisible();
}

void EnviromentPartitioningGraph::DetectVisibleSection(Node& node, const Object* pivot) {
  if (!pivot || CalcTemporaryWeight(pivot->ToLocal(node.GetRootTransform().Position()), kForward)) {
    waitingQueue.push(&node);
  }
}

bool EnviromentPartitioningGraph::CalcTemporaryWeight(Vec3 localPos, Vec3 foward) {
  const float cosine = glm::dot(Normalized(localPos), foward);
  // An area 40 ahead and 30 aside has cosine 0.8, above cos 55 = 0.57, and distance 50, so it is
  // seen. At 20 ahead and 40 aside the cosine is 0.45 and it is not.
  return cosine > std::cos(kViewDegrees * kDegToRad) && glm::length(localPos) < kViewDistance;
}

void EnviromentPartitioningGraph::MakeAllNodeStatesClean() {
  // Wipes just the nodes touched, not the whole grid. A mark left behind would make the next
  // search pass over that area.
  for (Node* node : allVisitedNode) {
    node->isInQueue = false;
    node->temporaryLevelOfSearch = 0;
  }
  allVisitedNode.clear();
}

}  // namespace vorn
