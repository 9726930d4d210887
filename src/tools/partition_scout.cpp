/*
 * Turns its object about the field's centre, searches the partitioning graph from the area nearest
 * to it, and turns the movers the opposite way, looking up each one's area before and after its
 * step.
 */
#include "tools/partition_scout.h"

#include "map/partitioning/partitioned_objects.h"

namespace vorn {

EnviromentPartitioningGraph::Node& PartitionScout::AreaAt(Vec3 position) const {
  // Area i is centred on (i + 1) x tileOffset: at an offset of 10, x = 24 rounds to 2 and gives
  // area 1.
  const Vec2i nearest(glm::round(Vec2(position.x, position.z) / graph->tileOffset) - 1.0f);
  const Vec2i area = glm::clamp(nearest, Vec2i(0), Vec2i(graph->areaXLen, graph->areaZLen) - 1);
  return graph->root[area.y * graph->areaXLen + area.x];
}

void PartitionScout::OnFrame() {
  constexpr float kDegreesPerSecond = 20;
  constexpr int kSearchDepth = 6;
  const float turn = kDegreesPerSecond * Time::Delta();
  object.RotateAround(FieldCenter(), kUp, turn);
  graph->LimitedBreathFirshSearch(AreaAt(object.Position()), kSearchDepth, object.Rotation(), object.Position());

  for (const Ref<DynamicPartitioning>& mover : movers) {
    AreaAt(mover->object.Position()).RequestEmigration(*mover);
    mover->object.RotateAround(FieldCenter(), kUp, -turn);
    mover->RequestEmigration(AreaAt(mover->object.Position()));
  }
}

}  // namespace vorn
