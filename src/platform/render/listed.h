#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace vorn {

/// A kind of component whose live ones can be had without a search of the scene.
template <class Self>
class Listed : public Component {
 public:
  /// In the order they became live.
  static std::span<Self* const> AllLive() { return List(); }

 protected:
  void OnEnable() override { List().push_back(static_cast<Self*>(this)); }
  void OnDisable() override { std::erase(List(), static_cast<Self*>(this)); }

 private:
  static std::vector<Self*>& List() {
    static auto& list = *new std::vector<Self*>;
    return list;
  }
};

}  // namespace vorn
