#pragma once

#include "platform/scene/component.h"

namespace vorn {

class Renderer;

/// Base of whatever ObjectPoolingManager hands out. A pool neither moves nor hides an object: its hooks must.
class PoolingObject : public Component {
 public:
  virtual void OnPoolOut() {}
  virtual void OnPoolIn() {}

  /// True while it waits in a pool.
  bool IsInPool() const { return inPool; }

 private:
  friend class ObjectPoolingManager;
  bool inPool = false;
};

/// A pooled object that is drawn only while it is out of its pool.
class MeshRendererObject : public PoolingObject {
 public:
  void OnPoolOut() override { EnableRenderers(true); }
  void OnPoolIn() override { EnableRenderers(false); }

  /// Those of the object and of its shown children at the time it was made.
  std::vector<Ref<Renderer>> renderers;

 protected:
  void OnCreate() override;

 private:
  void EnableRenderers(bool value);
};

}  // namespace vorn
