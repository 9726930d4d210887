#pragma once

#include "platform/scene/component.h"

namespace vorn {

/// Holds a zone's cars and bus. `call Traffic Park` hides them all, so that the city can be measured without them.
class TrafficSet : public Component {
 protected:
  void OnCreate() override {
    AddCommand("Park", [this] { object.SetActive(false); });
  }
};

}  // namespace vorn
