#pragma once

#include "platform/scene/component.h"

namespace vorn {

/// Draws the nodes of the paths on its object for whoever lays them out: beside a CarPath, a cube for each node (red
/// plain, yellow stop, blue curve) with a line to the node before it and, on a curve node, its curve and the points
/// where it starts and ends; beside a BusPath, a red ring about each node and its loop.
class PathView : public Component {
 protected:
  void OnFrame() override;
};

}  // namespace vorn
