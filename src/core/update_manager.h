#pragma once

#include <vector>

#include "core/singleton.h"

namespace vorn {

/// Something with work to do each frame. It registers when enabled and must unregister when disabled.
class IUpdateable {
 public:
  virtual void Tick() = 0;

 protected:
  ~IUpdateable() = default;
};

/// Ticks every registered object once a frame. The registry is emptied when the scene's manager is disabled.
class UpdateManager : public Manager<UpdateManager> {
 public:
  /// Both throw std::invalid_argument for null, and may be called from inside a Tick.
  static void Register(IUpdateable* obj);
  static void Unregister(IUpdateable* obj);

 private:
  void OnFrame() override;
  void OnDisable() override;

  /// An unregistered entry is null until the pass is over.
  static inline std::vector<IUpdateable*> table;
};

}  // namespace vorn
