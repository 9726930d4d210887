#pragma once

#include <cstdio>

#include "living/traffic/vorn_traffic.h"
#include "platform/rooms/view.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace vorn {

/// Holds the zones' sets of cars and buses, one child each. `call Traffic Park` hides them all, so that the city can be
/// measured without them; `call Traffic List` prints each vehicle's name and place, a line each, of the sets that are
/// shown: the objects that drive, which are those with a room view, and not their node lists or the stops' shelters;
/// `call Traffic Stops` prints the English name and place of each stop of those sets.
class TrafficSet : public Component {
 protected:
  void OnCreate() override {
    AddCommand("Park", [this] { object.SetActive(false); });
    AddCommand("List", [this] {
      for (Object* set : object.Children()) {
        if (!set->IsActive()) continue;
        for (Object* child : set->Children()) {
          if (!child->As<RoomView>()) continue;
          const Vec3 at = child->Position();
          std::printf("%s %.3f %.3f %.3f\n", child->name.c_str(), at.x, at.y, at.z);
        }
      }
      std::fflush(stdout);
    });
    AddCommand("Stops", [this] {
      for (Object* set : object.Children()) {
        if (!set->IsActive()) continue;
        for (Object* child : set->Children()) {
          const BusStop* stop = child->As<BusStop>();
          if (!stop) continue;
          const Vec3 at = child->Position();
          std::printf("%s %.3f %.3f %.3f\n", stop->BusStopNameEng.c_str(), at.x, at.y, at.z);
        }
      }
      std::fflush(stdout);
    });
  }
};

}  // namespace vorn
