#pragma once

#include <memory>

#include "map/partitioning/partitioning_graph.h"

namespace vorn {

/// Walks a circle over a partitioned field, and shows the areas that it would see.
class PartitionScout : public Component {
 public:
  std::unique_ptr<EnviromentPartitioningGraph> graph;
  /// These circle the other way, and move house as they go.
  std::vector<Ref<DynamicPartitioning>> movers;

  /// The area nearest to a point.
  EnviromentPartitioningGraph::Node& AreaAt(Vec3 position) const;
  Vec3 FieldCenter() const { return Vec3(graph->areaXLen + 1, 0, graph->areaZLen + 1) * graph->tileOffset / 2.0f; }

 private:
  void OnStart() override { graph->AllAreaOff(); }
  void OnFrame() override;
};

}  // namespace vorn
