#pragma once

#include "platform/scene/component.h"

namespace vorn {

class Collider;

/// A thing in the city's scenery that counts for a mission when the local player walks into it, and then goes. A
/// treasure, kind "A", shows on the minimap while it is out and also gives a potion.
class DailyQuestObject : public Component {
 public:
  std::string type = "A";
  int questType = 0;
  std::string target;
  /// The path of a template made where it was touched; empty for none.
  std::string effectParticle;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Touch(Collider& other);
};

}  // namespace vorn
